// Sarvinel — highlighted verses: per book and chapter, the list of marked verse numbers in
// "MarcaTexto.ini" of the user's folder, written ",3,16,1," in the order they were marked.
#pragma once

#include <QColor>
#include <QString>

class StyledText;

namespace MarcaTexto {

inline const QColor Cor(0, 0, 255);

// Documents folder + "Radudo/MarcaTexto.ini".
QString Arquivo();

QString Valor(const QString &file, const QString &book, int chapter);
// True when the chapter's list holds at least one verse number.
bool TemMarcas(const QString &file, const QString &book, int chapter);

enum class Resultado { JaMarcado, Acrescentado, PrimeiroDoCapitulo, Falhou };
// Adds a verse; PrimeiroDoCapitulo when the chapter had no list yet (its picker label turns bold).
Resultado GravaMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse);
// Removes every occurrence of the verse from the list; false when nothing was written.
bool RetiraMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse);

// Blue italics over the marked verse lines of a composed chapter page.
void Aplica(StyledText &page, const QString &file, const QString &book, int chapter);

} // namespace MarcaTexto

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

// The chapter's list, whole whatever its length (a long list is never cut).
QString Valor(const QString &file, const QString &book, int chapter);
// True when the chapter's list holds at least one verse number.
bool TemMarcas(const QString &file, const QString &book, int chapter);

enum class Resultado { Nada, JaMarcado, Acrescentado, PrimeiroDoCapitulo, Retirado, Falhou };
// Adds a verse; PrimeiroDoCapitulo when the chapter had no list yet (its picker label turns bold).
// Both changes read, change and write the file under a lock, so marks made at the same time by
// another copy of the program are kept; the file's folder is created when missing. Falhou,
// with the reason in \a error, when the change could not be kept.
Resultado GravaMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse,
                          QString *error = nullptr);
// Removes every occurrence of the verse from the list; Nada when the chapter has no list.
Resultado RetiraMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse,
                           QString *error = nullptr);

// Blue italics over the marked verse lines of a composed chapter page.
void Aplica(StyledText &page, const QString &file, const QString &book, int chapter);

} // namespace MarcaTexto

// Sarvinel — the user's notes: one rich-text file per reader page in the documents folder.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class StyledText;

namespace Notas {

inline const QString Placeholder = QStringLiteral("Faça sua anotação ou comentário aqui");

// Every blank of a page title as "_".
QString TiraEspaco(const QString &title);
// Documents folder + "Radudo/Notas".
QString Pasta();
// The note file of a page title: Pasta() + "/" + TiraEspaco(title) + ".rtf".
QString NomeNota(const QString &title);
bool Existe(const QString &title);

enum class Resultado { Nada, Salva, Excluida, Falhou };
// Saves the note shown for a page: the untouched placeholder counts as empty; an empty (or
// blank) note deletes the page's file; anything else replaces it atomically. Folders are
// created first. Falhou when the file could not be written or deleted.
Resultado Salva(const StyledText &note, bool panelVisible, const QString &title);
// Deletes the page's note; true when no file is left.
bool Exclui(const QString &title);

// A page of the reader: its line in the book list (0-based, 39 is the separator) and chapter
// (0 for the comment page).
struct Pagina {
    int linha;
    int capitulo;
    bool operator==(const Pagina &o) const { return linha == o.linha && capitulo == o.capitulo; }
};
// The title of a page: upper case of the book's name, then " " + chapter unless 0.
QString TituloDe(const Pagina &page);
// The previous / next page that has a note, or none ("Não há mais capítulos comentados").
using TemNota = std::function<bool(const QString &title)>;
std::optional<Pagina> AnotadaAnterior(Pagina from, const TemNota &temNota);
std::optional<Pagina> AnotadaSeguinte(Pagina from, const TemNota &temNota);

} // namespace Notas

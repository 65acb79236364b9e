// Sarvinel — the user's notes: one rich-text file per reader page in the documents folder.
#pragma once

#include <QByteArray>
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

// Notes larger than this open read-only: the pane would freeze on them.
constexpr qint64 LimiteEditavel = 16 * 1024 * 1024;
// Of a note too large to edit, only this much is shown.
constexpr qint64 TrechoMostrado = 1024 * 1024;

// A note file as read from the disk.
struct Lida {
    enum class Estado { Ausente, Lida, Ilegivel, Grande };
    Estado estado = Estado::Ausente;
    // The file held content the pane cannot show (pictures, tables, other formatting) or was
    // cut short: writing the pane back would lose it.
    bool perdeConteudo = false;
    qint64 tamanho = 0;
    // Of the bytes read, to tell later whether another program changed the file.
    QByteArray assinatura;
};
// Reads \a file into \a texto. A file over LimiteEditavel gives Grande with its beginning only.
Lida Carrega(const QString &file, StyledText *texto);
// The signature of the file now on disk; empty when there is none.
QByteArray Assinatura(const QString &file);

// The folder for the copies of notes that a save or a replacement would otherwise destroy;
// the annotated-page look-ups never see it.
QString PastaCopias();
// Copies (or moves) \a file into PastaCopias() under a name of its own, never over another
// copy; the copy's path, or the empty text with the reason in \a error.
QString GuardaCopia(const QString &file, bool move, QString *error = nullptr);

enum class Resultado { Nada, Salva, Excluida, Falhou };
// Saves the note shown for a page: the untouched placeholder counts as empty; an empty (or
// blank) note deletes the page's file; anything else replaces it atomically. Folders are
// created first. Falhou, with the reason in \a error, when the file could not be written or
// deleted; the file on disk is then as it was.
Resultado Salva(const StyledText &note, bool panelVisible, const QString &title, QString *error = nullptr);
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

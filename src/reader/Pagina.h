// Sarvinel — composing and styling a reader page: a chapter with its section titles, or a
// book's introduction (its comment page).
#pragma once

#include <QString>

#include "scripture/BookTable.h"
#include "shell/StyledText.h"

class TestamentText;

namespace Pagina {

// Colours of the page.
inline const QColor CorTituloVelho(0, 0, 192);
inline const QColor CorTituloNovo(0, 0, 128);
inline const QColor CorSecao(128, 0, 0);
inline const QColor CorRotuloComentario(0, 0, 128);
inline const QColor CorTexto(1, 0, 0);
inline constexpr int RecuoEsquerdo = 200;
inline constexpr int RecuoDireito = 160;

// Marker name + " " + chapter; the marker name alone for the comment page (chapter 0).
QString TituloDaPagina(int ordinal, int chapter);
// Point size of the page title label: 10 for the four longest names, 14 otherwise.
int TamanhoDoTitulo(const QString &markerName);

// Empties a pane leaving Arial, \a size points, regular, colour 1,0,0 as its typing format.
void Reinicia(StyledText &pane, qint16 size);

// Section of a book in "Titulos.dat": "v" + ordinal (Old Testament), "n" + (ordinal − 39).
QString SecaoDosTitulos(int ordinal);
// The section title before verse line P of a chapter, unscrambled, " * " turned into CR LF.
QString Titulo(const QString &titulosDat, int ordinal, int chapter, int verseLine);
// The chapter body with its lines doubled → the page body with the titles inserted.
QString AddTitulos(const QString &doubledBody, int ordinal, int chapter, const QString &titulosDat);

struct Comentario {
    bool lido = false;       // "livros.dat" could be read
    bool encontrado = false; // the book has a complete comment block
    QString texto;           // LF + name + LF + the block's lines, each followed by LF
};
// Reads the comment block of a book from the scrambled "livros.dat".
Comentario LeComentario(const QString &displayName, const QString &livrosDat);

// Styles a chapter page: heading, verse numbers (each searched after the previous one, so a
// digit sequence in the text can take the next number's place), section titles.
void EstilizaCapitulo(StyledText &pane, const QString &title, Testamento testament, qint16 size);
// Styles a comment page: the book's name and the labels "Autor:", "Comentário:", "Chave:"
// and, in the New Testament, "Comentário de:".
void EstilizaComentario(StyledText &pane, const QString &displayName, Testamento testament, qint16 size);
// Indents every paragraph 200 / 160 twips.
void AplicaRecuos(StyledText &pane);

// Files a page is composed from.
struct Fontes {
    QString livrosDat;
    QString titulosDat;
    QString marcaTexto; // highlights; empty for none
};
Fontes FontesDoPrograma();

// The composed page of a book and chapter (0 asks for the comment page).
struct Composta {
    StyledText texto;
    bool erroDeLeitura = false; // "livros.dat" unreadable: the comment page is skipped
    bool comentario = false;    // the page shown is the comment page
    int capitulo = 0;           // the chapter shown (a book without comment shows 1)
    QString titulo;             // new page title; empty when the page could not be cut out
    QString legenda;            // window caption
};
Composta Compor(int ordinal, int chapter, TestamentText &doc, const Fontes &fontes, qint16 size);

} // namespace Pagina

// Sarvinel — the 66 books of the Bible in the order and spelling every window uses.
#pragma once

#include <QString>
#include <QStringList>

enum class Testamento { Velho, Novo };

struct Livro {
    int ordinal;         // 1..66
    QString nome;        // display name, "Gênesis"
    QString marcador;    // upper case with accents, "GÊNESIS": how the texts name the book
    QString abreviatura; // "Gn"
    qint16 capitulos;
    Testamento testamento;
    int posicaoLista;    // line of the reader's 67-line book list
};

namespace BookTable {

inline constexpr int NumLivros = 66;
inline constexpr int NumLivrosVelho = 39;
inline constexpr int PosicaoSeparador = 40;
// The separator line between the testaments in the book list: 34 underscores.
inline const QString Separador = QString(34, u'_');

// Row of ordinal 1..66; nullptr outside.
const Livro *PorOrdinal(int ordinal);
// The chapters of the whole Bible (1,189).
int TotalDeCapitulos();

// Chapters of the book at a list position: 40 or more is first reduced by one and then read
// as an ordinal, so the separator answers 4 (Malaquias); beyond 67 answers 0.
qint16 NumCapitulos(int posicaoLista);

// Ordinal whose abbreviation equals the whole text (both upper-cased), first in ordinal
// order; 0 when none.
int LivroPorAbreviatura(const QString &text);

// Ordinal whose marker name is exactly \a marker ("I SAMUEL"); 0 when none.
int LivroPorMarcador(const QString &marker);

// Ordinal whose display name, marker name or abbreviation equals the text without regard to
// letter case; 0 when none.
int LivroPorNome(const QString &text);
// The same, with accents and letter case ignored ("exodo", "JOAO"): for names typed by users,
// after the exact look-up found nothing; 0 when none.
int LivroSemAcentos(const QString &text);

// List position <-> ordinal; 0 for the separator or out of range.
int OrdinalDaPosicao(int posicaoLista);
int PosicaoDoOrdinal(int ordinal);

QString NomeMarcador(int ordinal);
Testamento TestamentoDe(int ordinal);

// The 67 lines of the reader's book list.
QStringList LinhasDaLista();
// Columns as lists, index 0 holding ordinal 1 (or 40 for NomesNovo).
QStringList NomesVelho();
QStringList NomesNovo();
QStringList Abreviaturas();

} // namespace BookTable

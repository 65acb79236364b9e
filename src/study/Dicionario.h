// Sarvinel — the mini dictionary's data: the word list with its short texts ("\nomes2.dat")
// and the entries ("\nomes.dat"), both scrambled files of the program folder, and the
// routines that build them from their plain sources.
#pragma once

#include <QString>
#include <QStringList>

namespace Dicionario {

// The listed words in file order; empty when the list cannot be read.
QStringList Lista();
// What the window and the terminal say about the data: "Arquivo do dicionário não encontrado:
// nomes2.dat" (or nomes.dat, or both names) when a file is missing or cannot be read; empty
// when both can be read.
QString Problema();
// True when the word list holds the word (letter case ignored): the hand shows over it.
bool EhPalavra(const QString &word);
// The word's short text, unscrambled; empty when none.
QString TextoCurto(const QString &word);
// The word's entry: the lines after its header ">" + word, each followed by CR LF, up to the
// next header. Null when the word has no block, when its block is not closed by a header, or
// when the file cannot be read.
QString Verbete(const QString &word);

// The line of the (sorted) list that begins with \a text, searched as the list box does from
// the selected line: Portuguese alphabetical order, letter case ignored, each word cut to the
// length of the text. 0 for an empty text; -1 when none matches.
int SearchListBox(const QStringList &list, const QString &text, int selected);
// Compares as the list is sorted (Portuguese, letter case ignored).
int Compara(const QString &a, const QString &b);
// The first line beginning with \a text (letter case ignored), else the first that does so once
// accents are set aside too; -1 when none.
int PrimeiraQueComeca(const QStringList &list, const QString &text);

// One of the first 50 of the start words, for a random number in [0, 1).
QString PalavraInicial(double random);

// The hidden maintenance buttons and the build: "Compilar Nomes", "Decompilar Nomes",
// "Compilar Nomes2". Sources are Windows-1252 text files; false with the reason in \a error,
// also for a character the scrambling cannot carry or a short text over 254 characters.
bool CompilaNomes(const QString &nomesTxt, const QString &nomesDat, QString *error = nullptr);
bool DecompilaNomes(const QString &nomesDat, const QString &nomesTxt, QString *error = nullptr);
bool CompilaNomes2(const QString &nomes2Txt, const QString &nomes2Dat, QString *error = nullptr);

} // namespace Dicionario

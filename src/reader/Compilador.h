// Sarvinel — building the scrambled data files from their plain sources (the build runs
// these, and so do the reader's hidden maintenance buttons).
#pragma once

#include <QString>

namespace Compilador {

// Every line of "livros.txt" scrambled into "livros.dat", one line for one line.
bool CompilaLivros(const QString &livrosTxt, const QString &livrosDat, QString *error = nullptr);
// "titulos.ini" into "Titulos.dat": section lines as they are, key lines as key + "=" +
// the scrambled value (the text between the first "=" and the next); blank lines dropped.
bool CompilaTitulos(const QString &titulosIni, const QString &titulosDat, QString *error = nullptr);
// "init.txt": "[init]", then for each book "case i: r = " + (position of its first chapter
// marker − 5000).
bool DefineInit(const QString &initTxt, QString *error = nullptr);

inline const QString Concluido = QStringLiteral("Concluído");

} // namespace Compilador

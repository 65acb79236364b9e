// Sarvinel — the five collections of Bible topics and the reading of a topic: its title and up
// to four passages read from the "Temas" file.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/StyledText.h"

namespace Topicos {

inline constexpr int NumColecoes = 5;

// "Grandes Momentos", "Parábolas de Jesus", "Parábolas do Antigo Testamento", "Os milagres de
// Jesus", "Os milagres do Antigo Testamento".
QString NomeDaColecao(int colecao);
// The titles of a collection in list order; each is also its key in the "Temas" file.
QStringList Titulos(int colecao);
// All 148, collection after collection.
QStringList TodosOsTitulos();

// The four references of a topic as the file holds them ("Temas", "Repete1".."Repete3"), empty
// where there is none.
QStringList Referencias(const QString &title, const QString &file);

// The composed reading: a line break, the title in capitals, the passages with three line breaks
// between them (kept where a passage is missing); the title in dark red, each passage's heading
// in dark blue up to the first topic slot left empty; margins of 300 twips. When \a file cannot
// be read, the title is followed by the line of Problema instead.
StyledText Leitura(const QString &title, const QString &file, const FormatoTexto &base = FormatoTexto());
// "Arquivo de temas não encontrado: Temas" when \a file is missing or cannot be read; empty
// when it can.
QString Problema(const QString &file);
// The program's "Temas" file.
QString Arquivo();

// The build: from "título|ref1|…" lines (UTF-8; "#" comments) to the "Temas" file (Windows-1252,
// CR LF, four sections). Refuses an unknown, repeated or missing title, a topic without a
// reference or with more than four, and a malformed reference, naming the line.
bool CompilaTemas(const QString &source, const QString &temas, QString *error = nullptr);

} // namespace Topicos

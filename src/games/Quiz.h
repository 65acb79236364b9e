// Sarvinel — the quiz's questions: the "biblia.tes" file of fixed-size records, and the build
// that makes it from its plain source.
#pragma once

#include <QString>

#include <optional>

namespace Quiz {

// Each record: question (100), right answer, three wrong ones (35 each), passage (50), blank-padded
// Windows-1252.
inline constexpr int TamanhoDoRegistro = 290;

struct Pergunta {
    QString pergunta;
    QString certa;
    QString erradas[3];
    QString referencia; // a structured reference of the passage that answers it
};

// The program's question file.
QString Arquivo();
// How many whole records \a path holds (0 when it is missing or shorter than one).
int Quantas(const QString &path);
// Record \a n (from 1), its fields without their padding; none outside the file.
std::optional<Pergunta> Le(const QString &path, int n);

// The build: one "pergunta|certa|errada|errada|errada|referência" line per question (UTF-8) to the
// records. Refuses, naming the line, a line without six fields, an empty or over-long field, a
// character outside Windows-1252 and a malformed reference: nothing is ever cut.
bool Compila(const QString &source, const QString &dest, QString *error = nullptr);

} // namespace Quiz

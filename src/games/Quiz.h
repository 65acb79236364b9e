// Sarvinel — the quiz's questions: the "biblia.tes" file of fixed-size records, and the build
// that makes it from its plain source.
#pragma once

#include <QString>

#include <functional>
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

// The asked list: numbers of the recently asked questions, each followed by a comma, in the
// "quiz.dat" of the user's data folder (section "QUIZ", key "MV").
QString ArquivoDaLista();
QString LeLista(const QString &file = ArquivoDaLista());

struct Sorteio {
    int registro = 0;     // the question drawn (from 1)
    int posicaoCerta = 0; // 1..4: where the right answer stands
    QString erro;         // why the asked list could not be saved; empty when it was
};
// Draws a question not in the asked list (cut to its last 150 characters) and records it there
// at once; a list that holds every question is emptied first, so a small file never stops the
// draw. Then draws the right answer's position. \a u gives numbers in [0, 1). None for an empty
// file. \a lista, when given, carries the list from one draw to the next (it starts, null, as
// the file's): a list the folder will not take still keeps one quiz from asking twice.
std::optional<Sorteio> SorteiaPergunta(int count, const std::function<double()> &u, const QString &file = ArquivoDaLista(),
                                       QString *lista = nullptr);
// The four answers in screen order for a right position p: the right one stands at p.
QStringList Respostas(const Pergunta &q, int p);
// The score: whole part of 100 × hits ÷ answered, divided by 10.
double Pontuacao(int hits, int answered);

// The build: one "pergunta|certa|errada|errada|errada|referência" line per question (UTF-8) to the
// records. Refuses, naming the line, a line without six fields, an empty or over-long field, a
// character outside Windows-1252 and a malformed reference: nothing is ever cut.
bool Compila(const QString &source, const QString &dest, QString *error = nullptr);

} // namespace Quiz

// Sarvinel — the verse selection: every verse that holds a text, or any or all of several
// texts, in the whole Bible or one testament, under its chapter title.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class TestamentText;

namespace Selecao {

enum class Escopo { Biblia, Velho, Novo };
QString CodigoDoEscopo(Escopo e);   // "BI", "VT", "NT"
QString RotuloDoEscopo(Escopo e);   // "BÍBLIA INTEIRA", ...
QString NomeDoEscopo(Escopo e);     // "Bíblia inteira", "Velho Testamento", "Novo Testamento"
QString NaoEncontrada(Escopo e);    // "Ocorrência não encontrada em: ..."
Escopo Proximo(Escopo e);
Escopo Anterior(Escopo e);

inline const QString TextosInvalidos = QStringLiteral(
    "Multiplos textos para pesquisa informado incorretamente.\rInforme textos com pelomenos duas letras, separados "
    "por '/'\rEx:  'Moisés/Elias/Jesus Cristo'");
inline const QString NotaSemVelho = QStringLiteral("Nenhuma ocorrência no Antigo Testemento");
inline const QString NotaSemNovo = QStringLiteral("Nenhuma ocorrência no Novo Testemento");
inline constexpr int MaximoDeTextos = 10;

// The box split at "/" into its texts, each trimmed (an empty box gives one empty text). More
// than MaximoDeTextos texts is an error the window reports.
QStringList ApuraVarias(const QString &box);
// Every text at least \a minimo characters long.
bool ValidaVarias(const QStringList &texts, int minimo = 2);

// The chapter title of a marker line: "·MATEUS  (cap. 5)·"; empty without "[".
QString Entitula(const QString &markerLine);

// The tests on one verse line (bytes as in the text file, already lower-cased when letter case
// is ignored): the whole-word test looks only at the first blank + text of the line.
bool TestaPalavra(const QByteArray &line, const QByteArray &text);
bool TestaSimples(const QByteArray &line, const QByteArray &text);
// The line as in the text file, the text already folded without accents: some occurrence of
// the text, compared through the fold, with no letter on either side.
bool TestaPalavraSemAcentos(const QByteArray &line, const QByteArray &text);

struct Versiculo {
    QString titulo;
    QString linha;
};

struct Criterios {
    Escopo escopo = Escopo::Biblia;
    bool maiusculas = false;   // match case
    bool palavraInteira = true;
    bool todos = false;        // several texts: all (else any)
    bool substituicao = true;  // name substitution, one-text path only
    // Accents and letter case forgiven: texts and lines compared folded, a whole word decided
    // by the letters on both sides of any occurrence in the line; no name substitution.
    bool semAcentos = false;
};

// The options of the searches in the loaded texts for these criteria.
int OpcoesDe(const Criterios &c);
// The shortest text a search takes: two characters, one when accents are forgiven.
int MinimoDeLetras(bool semAcentos);
// What a typed text is searched as: trimmed, and folded when accents are forgiven. Empty when
// nothing is left (only blanks or accents).
QString TermoDe(const QString &typed, bool semAcentos);

struct Resultado {
    bool invalido = false;      // the multiple-texts message
    bool encontrado = false;
    QVector<Versiculo> versiculos;
    QString nota;
    bool variosTextos = false;  // produced by the several-texts path
    QString substituto;         // the name the substitution table put in the box, if any
};

// Progress of a scan: steps done (about 100 for a full scan), verses selected so far, and the
// chapter title being read at that step.
using Progresso = std::function<void(int step, int selected, const QString &title)>;

// A search over the two loaded testaments (the same lines, order and titles as a reading of
// the text files). The scan works on the loaded text; \a progress is called at every step of
// the file reading it stands for.
Resultado Pesquisa(const QString &box, const Criterios &c, TestamentText &velho, TestamentText &novo,
                   const QString &nomesSA, const Progresso &progress = {});

} // namespace Selecao

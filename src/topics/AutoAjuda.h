// Sarvinel — Bible readings for twenty situations of life: the fixed table and the reading of
// one passage.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "topics/Referencias.h"

namespace AutoAjuda {

inline constexpr int NumSituacoes = 20;

struct Entrada {
    QString rotulo;     // the side list's text, "Salmos 37:3-5"
    QString referencia; // its passage reference
};
struct Situacao {
    QString nome; // "Ansioso e impaciente"
    QList<Entrada> passagens;
};

// Situations 0..19 in the drop-down list's order.
const QList<Situacao> &Situacoes();
QStringList Nomes();
// The passages' list texts of situation 0..19 (none for another number).
QStringList Rotulos(int situacao);

// The window's caption, which heads every reading.
QString Legenda();

// Passage \a passagem (from 1) of situation \a situacao (0..19): a line break, the caption, the
// situation, a blank line, then the passage's block; without the block when the reference names
// nothing, and empty when there is no such passage.
QString TextoDaLeitura(int situacao, int passagem);

// The entry a draw u in [0, 1) picks among \a count: u × (count − 1) to the nearest whole
// number, halves to the even one, so the first and last entries come half as often.
int Sorteio(double u, int count);

QList<Referencia> Referencias();

} // namespace AutoAjuda

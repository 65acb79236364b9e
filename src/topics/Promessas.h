// Sarvinel — the promise box's 131 verses, the draw, and the setting that opens the box at start.
#pragma once

#include <QList>
#include <QString>

#include "topics/Referencias.h"

namespace Promessas {

inline constexpr int NumPromessas = 131;

// Entry 1..131 as shown to the user ("Salmos 1:1"); empty for another number. Some labels occur
// twice and so come up twice as often.
QString Rotulo(int n);
// The verse's text of entry n, without its number or line end; empty when it names no verse.
QString Verso(int n);
// A new draw from the clock: 1..131.
int Sorteia();

// The setting "Promessas": the box opens at start only when it is "sim".
bool ExibeAoIniciar();
// Writes "sim" or "não".
void GravaExibeAoIniciar(bool exibe);

QList<Referencia> Referencias();

} // namespace Promessas

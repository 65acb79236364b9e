// Sarvinel — the program's random numbers.
#pragma once

#include <functional>

// A uniform generator u in [0, 1), reseeded from the clock by the routines before they draw;
// n × u, whole part, plus 1 gives 1..n. Tests replace the source with a fixed sequence.
namespace Aleatorio {

void Semeia();            // reseed from the clock
double Proximo();         // u in [0, 1)
int DeUmA(int n);         // 1..n (n < 1 gives 1)

// Test double: every draw calls \a source instead of the generator; an empty function restores it.
void DefineFonte(std::function<double()> source);

} // namespace Aleatorio

// Sarvinel — the program's random numbers.
#include "common/Aleatorio.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64 &engine()
{
    // Built on the first call and seeded from random_device, so draws work even before Semeia.
    static std::mt19937_64 e(std::random_device{}());
    return e;
}

std::function<double()> &fonte()
{
    static std::function<double()> f;
    return f;
}

} // namespace

namespace Aleatorio {

void Semeia()
{
    engine().seed(std::chrono::steady_clock::now().time_since_epoch().count() ^
                  std::chrono::system_clock::now().time_since_epoch().count());
}

double Proximo()
{
    // A replaced source wins over the generator, so reseeding has no effect on it.
    if (fonte())
        return fonte()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

int DeUmA(int n)
{
    if (n < 1)
        return 1;
    const int r = int(n * Proximo()) + 1;
    // Holds a source that returns 1.0 in range: with n = 6, r would be 7 and becomes 6.
    return r > n ? n : r;
}

void DefineFonte(std::function<double()> source)
{
    fonte() = std::move(source);
}

} // namespace Aleatorio

// Sarvinel — short sounds of the program folder, played without waiting.
#pragma once

#include <QString>

namespace Sons {
// Plays a WAV file of the program folder ("\Click.wav"); a missing file or no sound device is silent.
void Toca(const QString &programFile);
} // namespace Sons

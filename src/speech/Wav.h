// Sarvinel — the spoken chapter as a WAV file (16-bit mono PCM).
#pragma once

#include <QByteArray>
#include <QString>

namespace Fala {

// The 44-byte RIFF header of \a amostras 16-bit mono samples at \a taxa per second.
QByteArray CabecalhoWav(int taxa, qint64 amostras);

// Header and samples, written through the program's checked save.
bool GravaWav(const QString &caminho, int taxa, const QByteArray &pcm, QString *erro = nullptr);

} // namespace Fala

// Sarvinel — where a reading's sound goes: the sound card, or a test's stand-in.
#pragma once

#include <QByteArray>
#include <QString>

namespace Fala {

// Takes 16-bit mono samples a little at a time and says how many it has played; the reading
// never waits on it, it only offers what fits.
class SaidaDeFala
{
public:
    virtual ~SaidaDeFala() = default;
    // False, with the reason for the user, when there is nowhere to play.
    virtual bool Abre(int taxa, QString *erro) = 0;
    // Bytes it takes now.
    virtual qint64 Livre() const = 0;
    // Bytes taken of \a pcm.
    virtual qint64 Escreve(const QByteArray &pcm) = 0;
    // Samples played since Abre.
    virtual qint64 Tocadas() const = 0;
    // A failure while playing (the device went away); empty while it plays.
    virtual QString Erro() const { return QString(); }
    virtual void Pausa() = 0;
    virtual void Continua() = 0;
    virtual void Fecha() = 0;
};

} // namespace Fala

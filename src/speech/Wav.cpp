// Sarvinel — the spoken chapter as a WAV file.
#include "speech/Wav.h"

#include <QtEndian>

#include "common/Gravacao.h"

namespace Fala {

namespace {

// RIFF numbers are little-endian, so the bytes are laid out that way whatever the host's order.
void poe32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void poe16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

} // namespace

QByteArray CabecalhoWav(int taxa, qint64 amostras)
{
    // The RIFF size below adds the 36 header bytes that follow that field, and the cap keeps the
    // sum within 32 bits. For 22050 samples this is 44100, and the RIFF size 44136.
    const quint32 dados = quint32(qMin<qint64>(amostras * 2, 0xFFFFFFFFLL - 36));
    QByteArray b;
    b.reserve(44);
    b.append("RIFF", 4);
    poe32(b, 36 + dados);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    poe32(b, 16);
    poe16(b, 1); // PCM
    poe16(b, 1); // mono
    poe32(b, quint32(taxa));
    // Bytes per second, at two bytes a sample.
    poe32(b, quint32(taxa) * 2);
    poe16(b, 2);
    poe16(b, 16);
    b.append("data", 4);
    poe32(b, dados);
    return b;
}

bool GravaWav(const QString &caminho, int taxa, const QByteArray &pcm, QString *erro)
{
    return GravaArquivo(caminho, CabecalhoWav(taxa, pcm.size() / 2) + pcm, erro);
}

} // namespace Fala

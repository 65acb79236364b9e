// Sarvinel — a reading's sound on this computer's default audio output.
#include "speech/SaidaDeAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "speech/Fala.h"

namespace Fala {

SaidaDeAudio::SaidaDeAudio() = default;

// The call resolves to this class's own Fecha, so a sink still playing is stopped before the
// members go.
SaidaDeAudio::~SaidaDeAudio()
{
    Fecha();
}

bool SaidaDeAudio::HaSaida()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool SaidaDeAudio::Abre(int taxa, QString *erro)
{
    Fecha();
    const QAudioDevice saida = QMediaDevices::defaultAudioOutput();
    if (saida.isNull()) {
        if (erro)
            *erro = SemSaida;
        return false;
    }
    QAudioFormat formato;
    formato.setSampleRate(taxa);
    formato.setChannelCount(1);
    formato.setSampleFormat(QAudioFormat::Int16);
    m_taxa = taxa;
    // A new sink's processed time starts from zero, so the count of samples written must too, or
    // Tocadas would mix two readings.
    m_escritas = 0;
    m_sink = std::make_unique<QAudioSink>(saida, formato);
    // A quarter of a second in the device: short enough that pause and stop act at once.
    m_sink->setBufferSize(taxa / 2);
    m_dispositivo = m_sink->start();
    if (!m_dispositivo || m_sink->error() != QAudio::NoError) {
        m_sink.reset();
        m_dispositivo = nullptr;
        if (erro)
            *erro = SemSaida;
        return false;
    }
    return true;
}

qint64 SaidaDeAudio::Livre() const
{
    return m_sink ? m_sink->bytesFree() : 0;
}

qint64 SaidaDeAudio::Escreve(const QByteArray &pcm)
{
    if (!m_dispositivo)
        return 0;
    const qint64 n = m_dispositivo->write(pcm);
    // The device may take fewer bytes than offered; two bytes make one sample, so 4410 bytes count
    // as 2205. A negative result is passed on uncounted.
    if (n > 0)
        m_escritas += n / 2;
    return n;
}

qint64 SaidaDeAudio::Tocadas() const
{
    if (!m_sink)
        return 0;
    // Everything written has been played once the sink ran dry.
    if (m_sink->state() == QAudio::IdleState)
        return m_escritas;
    // Processed time becomes samples: 500000 µs at 22050 Hz is 11025. The cap keeps the answer
    // from passing what Escreve counted.
    return qMin(m_escritas, m_sink->processedUSecs() * m_taxa / 1000000);
}

QString SaidaDeAudio::Erro() const
{
    if (!m_sink)
        return QString();
    const QAudio::Error e = m_sink->error();
    // An underrun is left out: the sink merely ran out of samples and can go on with the next
    // write.
    return e == QAudio::OpenError || e == QAudio::FatalError || e == QAudio::IOError
               ? QStringLiteral("A leitura em voz alta parou: a saída de áudio deixou de responder.")
               : QString();
}

void SaidaDeAudio::Pausa()
{
    if (m_sink)
        m_sink->suspend();
}

void SaidaDeAudio::Continua()
{
    if (m_sink)
        m_sink->resume();
}

void SaidaDeAudio::Fecha()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    // The device belonged to the sink just destroyed; with the pointer cleared, a later Escreve
    // returns 0 instead of using it.
    m_dispositivo = nullptr;
}

} // namespace Fala

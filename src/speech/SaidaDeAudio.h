// Sarvinel — a reading's sound on this computer's default audio output.
#pragma once

#include "speech/SaidaDeFala.h"

#include <memory>

class QAudioSink;
class QIODevice;

namespace Fala {

// Qt Multimedia's sink in push mode: the reading writes what fits, the sink plays it.
class SaidaDeAudio : public SaidaDeFala
{
public:
    SaidaDeAudio();
    ~SaidaDeAudio() override;

    // False with SemSaida when the computer has no audio output.
    bool Abre(int taxa, QString *erro) override;
    qint64 Livre() const override;
    qint64 Escreve(const QByteArray &pcm) override;
    qint64 Tocadas() const override;
    QString Erro() const override;
    void Pausa() override;
    void Continua() override;
    void Fecha() override;

    static bool HaSaida();
    static std::unique_ptr<SaidaDeFala> Nova() { return std::make_unique<SaidaDeAudio>(); }

private:
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_dispositivo = nullptr;
    int m_taxa = 22050;
    qint64 m_escritas = 0;
};

} // namespace Fala

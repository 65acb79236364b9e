// Sarvinel tests — a sound output with no device: it takes what it is given and plays exactly
// as far as the test says.
#pragma once

#include <memory>

#include "speech/Fala.h"
#include "speech/Leitor.h"
#include "speech/SaidaDeFala.h"

class SaidaDeTeste : public Fala::SaidaDeFala
{
public:
    bool semDispositivo = false;
    QByteArray recebido;
    qint64 tocadas = 0;
    bool pausada = false;
    QString erro;
    int aberturas = 0;
    qint64 *bytes = nullptr; // the bytes taken, counted where the test still reads them after Fecha

    bool Abre(int, QString *motivo) override
    {
        ++aberturas;
        if (semDispositivo) {
            *motivo = Fala::SemSaida;
            return false;
        }
        recebido.clear();
        tocadas = 0;
        return true;
    }
    qint64 Livre() const override { return 1 << 20; }
    qint64 Escreve(const QByteArray &pcm) override
    {
        recebido += pcm;
        if (bytes)
            *bytes += pcm.size();
        return pcm.size();
    }
    qint64 Tocadas() const override { return qMin<qint64>(tocadas, recebido.size() / 2); }
    QString Erro() const override { return erro; }
    void Pausa() override { pausada = true; }
    void Continua() override { pausada = false; }
    void Fecha() override {}
};

// A reading's factory of test outputs; \a ultima points at the last one made.
inline Fala::Leitor::Fabrica FabricaDeTeste(SaidaDeTeste *&ultima)
{
    return [&ultima] {
        auto nova = std::make_unique<SaidaDeTeste>();
        ultima = nova.get();
        return nova;
    };
}

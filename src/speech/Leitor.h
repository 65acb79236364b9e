// Sarvinel — a chapter read aloud, following its verses: synthesis in the background, the
// sound offered to the output a little at a time, and the verse being heard.
#pragma once

#include <QObject>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

#include "speech/SaidaDeFala.h"
#include "speech/Sintetizador.h"

class QTimer;

namespace Fala {

struct Producao;

// The synthesis runs a few seconds ahead of the sound and no further, whatever the chapter's
// length: the memory of a reading stays small and a stop or a jump to another verse is
// immediate (the synthesis starts again from that verse). One reading plays at a time in the
// program; starting one stops the other.
class Leitor : public QObject
{
    Q_OBJECT
public:
    using Fabrica = std::function<std::unique_ptr<SaidaDeFala>()>;
    enum class Estado { Parado, Lendo, Pausado };

    explicit Leitor(Fabrica fabrica, QObject *parent = nullptr);
    ~Leitor() override;

    // Reads a chapter from verse \a desde (0: from its heading). False, with the reason
    // for the user, when the chapter's text, the voice or the sound output is missing.
    bool Le(int ordinal, int capitulo, int desde = 0, QString *erro = nullptr);
    // The pace and voice of the readings, instead of the settings'. The reading under way
    // takes them from its next verse; what was already made plays as it was, a few seconds
    // at most.
    void DefineOpcoes(const Sintetizador::Opcoes &opcoes);
    // The settings' pace or voice changed: the reading under way, when it follows them,
    // takes them from its next verse as above.
    void ConfiguracoesMudaram();
    void Pausa();
    void Continua();
    void AlternaPausa();
    // Stops; the verse reached stays known.
    void Para();
    // The verse before or after the one being heard; false when there is none.
    bool VersiculoAnterior();
    bool VersiculoSeguinte();

    Estado EstadoAtual() const { return m_estado; }
    int Versiculo() const { return m_versiculo; }
    int Ordinal() const { return m_ordinal; }
    int Capitulo() const { return m_capitulo; }
    SaidaDeFala *Saida() const { return m_saida.get(); }
    // Where each verse begins in the sound handed to the output so far.
    const QVector<Marca> &Marcas() const { return m_marcas; }

    // One step of the reading, run by its timer every few milliseconds: the sound made so far
    // goes to the output, and the verse heard is updated. Tests call it themselves.
    void Avanca();

Q_SIGNALS:
    void VersiculoMudou(int versiculo);
    void EstadoMudou(Fala::Leitor::Estado estado);
    // The chapter was read to its end.
    void Terminou();
    // The reading stopped on a fault, the verse reached kept.
    void Falhou(const QString &motivo);

private:
    void paraProducao();
    void mudaEstado(Estado e);
    void falha(const QString &motivo);

    Fabrica m_fabrica;
    std::optional<Sintetizador::Opcoes> m_opcoes;
    std::unique_ptr<SaidaDeFala> m_saida;
    std::shared_ptr<Producao> m_producao;
    QTimer *m_relogio;
    Estado m_estado = Estado::Parado;
    int m_ordinal = 0;
    int m_capitulo = 0;
    int m_versiculo = 0;
    QVector<int> m_versiculos; // the chapter's verse numbers, in order
    QVector<Marca> m_marcas;   // where each verse begins in the sound written
    QByteArray m_pendente;     // made, not yet taken by the output
    qint64 m_escritas = 0;     // samples taken by the output
};

} // namespace Fala

// Sarvinel — a chapter read aloud, following its verses.
#include "speech/Leitor.h"

#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWaitCondition>

#include <deque>
#include <thread>

#include "scripture/FrmBib.h"

namespace Fala {

namespace {

// How far the synthesis runs ahead of the sound.
constexpr int SegundosAdiante = 8;
constexpr int IntervaloMs = 20;

// The reader that started last, shared by the whole program so that two never speak at once. The
// QPointer turns null when that reader is destroyed.
QPointer<Leitor> &ativo()
{
    static QPointer<Leitor> leitor;
    return leitor;
}

} // namespace

// What the synthesis thread hands over, and how it is told to stop.
struct Producao {
    explicit Producao(const Sintetizador::Opcoes &o) : opcoes(o) {}
    OpcoesVivas opcoes;
    // Guards fila, bytesNaFila, fim and erro, which both threads touch. limite is set before the
    // thread starts, and cancelado is atomic because the synthesis also gets it outside the lock.
    QMutex trava;
    QWaitCondition espaco;
    std::deque<Pedaco> fila;
    qint64 bytesNaFila = 0;
    qint64 limite = 0;
    bool fim = false;
    QString erro;
    std::atomic_bool cancelado{false};
    // Must be joined before the last reference to this object goes: destroying a joinable
    // std::thread ends the program.
    std::thread linha;
};

Leitor::Leitor(Fabrica fabrica, QObject *parent) : QObject(parent), m_fabrica(std::move(fabrica)), m_relogio(new QTimer(this))
{
    m_relogio->setInterval(IntervaloMs);
    connect(m_relogio, &QTimer::timeout, this, &Leitor::Avanca);
}

// Stops the thread and the output without Para(), so no EstadoMudou is emitted from a reader being
// destroyed.
Leitor::~Leitor()
{
    paraProducao();
    if (m_saida)
        m_saida->Fecha();
}

// Stops whatever is being read, then checks text, synthesis and output before starting the thread.
// A failure leaves the reader stopped and is told through the return value and erro, not through
// Falhou. With desde 0 the heading is spoken first.
bool Leitor::Le(int ordinal, int capitulo, int desde, QString *erro)
{
    if (ativo() && ativo() != this)
        ativo()->Para();
    Para();
    auto falhaAoComecar = [erro](const QString &motivo) {
        if (erro)
            *erro = motivo;
        return false;
    };
    std::optional<QVector<Trecho>> trechos =
        TrechosDoCapitulo(ordinal, capitulo, FrmBib::instance().DocumentoDoLivro(ordinal));
    if (!trechos)
        return falhaAoComecar(CapituloAusente(ordinal, capitulo));
    QString motivo;
    if (!Sintetizador::Prepara(&motivo))
        return falhaAoComecar(motivo);
    // Filled before the cut below, so a reading that starts at verse 5 can still step back to
    // verse 4.
    m_versiculos.clear();
    for (const Trecho &t : *trechos)
        if (t.versiculo > 0)
            m_versiculos.append(t.versiculo);
    if (desde >= 1) {
        trechos->erase(std::remove_if(trechos->begin(), trechos->end(),
                                      [desde](const Trecho &t) { return t.versiculo < desde; }),
                       trechos->end());
        if (trechos->isEmpty())
            return falhaAoComecar(CapituloAusente(ordinal, capitulo));
    }
    const int taxa = Sintetizador::Taxa();
    if (!m_saida)
        m_saida = m_fabrica ? m_fabrica() : nullptr;
    if (!m_saida || !m_saida->Abre(taxa, &motivo)) {
        m_saida.reset();
        return falhaAoComecar(motivo.isEmpty() ? SemSaida : motivo);
    }

    m_ordinal = ordinal;
    m_capitulo = capitulo;
    m_versiculo = desde >= 1 ? desde : 0;
    m_marcas.clear();
    m_pendente.clear();
    m_escritas = 0;
    auto p = std::make_shared<Producao>(m_opcoes.value_or(Sintetizador::DasConfiguracoes()));
    // Two bytes per sample, one channel: at 22050 samples a second the limit is 22050 × 2 × 8 =
    // 352800 bytes.
    p->limite = qint64(taxa) * 2 * SegundosAdiante;
    // The thread owns a copy of the pieces and a share of the Producao, and never touches the
    // Leitor itself.
    p->linha = std::thread([p, trechos = *trechos] {
        QString falhou;
        const bool ok = Sintetizador::Sintetiza(
            trechos, p->opcoes,
            [&p](Pedaco &&pedaco) {
                QMutexLocker lock(&p->trava);
                // Tested before the piece is added, so the queue may pass the limit by one piece.
                // Cancelling also ends the wait, or the join in paraProducao would never return.
                while (p->bytesNaFila > p->limite && !p->cancelado.load())
                    p->espaco.wait(&p->trava);
                if (p->cancelado.load())
                    return false;
                p->bytesNaFila += pedaco.pcm.size();
                p->fila.push_back(std::move(pedaco));
                return true;
            },
            &falhou, &p->cancelado);
        QMutexLocker lock(&p->trava);
        p->fim = true;
        if (!ok)
            p->erro = falhou.isEmpty() ? QStringLiteral("A leitura em voz alta parou.") : falhou;
    });
    m_producao = p;
    ativo() = this;
    mudaEstado(Estado::Lendo);
    m_relogio->start();
    // Avanca announces just changes, and m_versiculo already holds the starting verse, so it has
    // to be announced here.
    if (m_versiculo > 0)
        Q_EMIT VersiculoMudou(m_versiculo);
    return true;
}

void Leitor::DefineOpcoes(const Sintetizador::Opcoes &opcoes)
{
    m_opcoes = opcoes;
    if (m_producao)
        m_producao->opcoes.Define(opcoes);
}

// Options given through DefineOpcoes take precedence: once set, changed settings no longer reach
// the reading.
void Leitor::ConfiguracoesMudaram()
{
    if (m_producao && !m_opcoes)
        m_producao->opcoes.Define(Sintetizador::DasConfiguracoes());
}

void Leitor::paraProducao()
{
    if (!m_producao)
        return;
    {
        // Cancelling under the lock keeps the thread from missing the wake-up between its test and
        // its wait. The lock is released before the join because the thread needs it to finish.
        QMutexLocker lock(&m_producao->trava);
        m_producao->cancelado = true;
        m_producao->espaco.wakeAll();
    }
    if (m_producao->linha.joinable())
        m_producao->linha.join();
    m_producao.reset();
}

void Leitor::Para()
{
    m_relogio->stop();
    paraProducao();
    if (m_saida)
        m_saida->Fecha();
    m_saida.reset();
    m_pendente.clear();
    mudaEstado(Estado::Parado);
}

// The synthesis is not stopped: it goes on until the queue is over its limit and then waits there.
void Leitor::Pausa()
{
    if (m_estado != Estado::Lendo)
        return;
    m_relogio->stop();
    if (m_saida)
        m_saida->Pausa();
    mudaEstado(Estado::Pausado);
}

void Leitor::Continua()
{
    if (m_estado != Estado::Pausado)
        return;
    if (m_saida)
        m_saida->Continua();
    mudaEstado(Estado::Lendo);
    m_relogio->start();
}

void Leitor::AlternaPausa()
{
    if (m_estado == Estado::Lendo)
        Pausa();
    else if (m_estado == Estado::Pausado)
        Continua();
}

bool Leitor::VersiculoAnterior()
{
    // While the heading is spoken the verse is 0, which is not in the list, so i is -1 and there
    // is nothing to go back to.
    const qsizetype i = m_versiculos.indexOf(m_versiculo);
    if (m_estado == Estado::Parado || i <= 0)
        return false;
    return Le(m_ordinal, m_capitulo, m_versiculos.at(i - 1));
}

bool Leitor::VersiculoSeguinte()
{
    const qsizetype i = m_versiculos.indexOf(m_versiculo);
    // From the heading the next is the first verse. Past the last one value() gives 0, refused
    // below: with verses 1, 2, 3 and verse 3 current, value(3) is 0.
    const int seguinte = i < 0 ? m_versiculos.value(0) : m_versiculos.value(i + 1);
    if (m_estado == Estado::Parado || seguinte <= 0)
        return false;
    return Le(m_ordinal, m_capitulo, seguinte);
}

void Leitor::mudaEstado(Estado e)
{
    if (m_estado == e)
        return;
    m_estado = e;
    Q_EMIT EstadoMudou(e);
}

void Leitor::falha(const QString &motivo)
{
    // Stopped first, so that whoever receives Falhou finds the reader at rest and may start
    // another reading.
    Para();
    Q_EMIT Falhou(motivo);
}

// One tick of the clock: takes pieces from the queue, writes what fits, finds the verse being
// heard, then looks for errors and for the end.
void Leitor::Avanca()
{
    if (m_estado != Estado::Lendo || !m_saida || !m_producao)
        return;
    bool fim = false;
    QString erro;
    {
        Producao &p = *m_producao;
        QMutexLocker lock(&p.trava);
        // Only what the output takes soon is moved out of the queue, so the synthesis stays
        // a few seconds ahead.
        while (!p.fila.empty() && m_pendente.size() < qMax<qint64>(m_saida->Livre(), 4096)) {
            Pedaco &pedaco = p.fila.front();
            m_pendente += pedaco.pcm;
            m_marcas += pedaco.marcas;
            p.bytesNaFila -= pedaco.pcm.size();
            p.fila.pop_front();
        }
        p.espaco.wakeAll();
        // Taken under the same lock as the queue, so no piece can arrive between the two tests.
        fim = p.fim && p.fila.empty();
        erro = p.erro;
    }
    while (!m_pendente.isEmpty()) {
        // Rounded down to an even count so that no two-byte sample is split: room for 4097 bytes
        // takes 4096.
        const qint64 cabe = qMin<qint64>(m_saida->Livre(), m_pendente.size()) & ~qint64(1);
        if (cabe <= 0)
            break;
        const qint64 foram = m_saida->Escreve(m_pendente.left(cabe)) & ~qint64(1);
        if (foram <= 0)
            break;
        m_pendente.remove(0, foram);
        m_escritas += foram / 2;
    }

    // The verse follows the samples played, not those written, which run ahead of the ear. With
    // marks at 0 for verse 1 and 44100 for verse 2, 50000 samples played give verse 2. The loop
    // stops at the first later mark, so marks must come in ascending order.
    const qint64 tocadas = m_saida->Tocadas();
    int versiculo = m_versiculo;
    for (const Marca &m : std::as_const(m_marcas)) {
        if (m.amostra > tocadas)
            break;
        versiculo = m.versiculo;
    }
    if (versiculo != m_versiculo) {
        m_versiculo = versiculo;
        Q_EMIT VersiculoMudou(versiculo);
    }
    if (!m_saida->Erro().isEmpty()) {
        falha(m_saida->Erro());
        return;
    }
    // Tested before the end, because a failed synthesis sets fim as well and must not be reported
    // as Terminou.
    if (!erro.isEmpty()) {
        falha(erro);
        return;
    }
    // Everything written must also have been heard: with 100000 samples written and 95000 played
    // the clock keeps ticking. Para() comes before the signal, so a reading started in answer to
    // Terminou is not stopped by it.
    if (fim && m_pendente.isEmpty() && tocadas >= m_escritas) {
        Para();
        Q_EMIT Terminou();
    }
}

} // namespace Fala

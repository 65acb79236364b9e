// Sarvinel — Portuguese speech through the espeak-ng library.
#include "speech/Sintetizador.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include "scripture/FrmBib.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace Fala {

namespace {

// Verses joined into one call of the library: long enough that the calls cost nothing, short
// enough that a stop or a seek never waits on a long text.
constexpr int CaracteresPorVez = 600;

struct Estado {
    QMutex trava;
    QString pastaPedida;   // empty: the library's own
    QString pastaIniciada; // the folder the library was started with
    bool iniciada = false;
    int taxa = 22050;
    QString vozAtual;
    int velocidadeAtual = 0;
    // The voices, listed when the library starts. A synthesis holds the main lock for as long
    // as the reading waits for the sound to be played, so the list has its own.
    QMutex travaVozes;
    QStringList vozes;
    bool vozesListadas = false;
};

Estado &estado()
{
    static Estado e;
    return e;
}

// What one call of the library is doing: its text's verses, and where they begin.
struct Chamada {
    struct Inicio {
        qsizetype caractere; // 0-based, in the call's text
        int versiculo;
        qsizetype trecho; // its place among the reading's
        bool marcado = false;
    };
    QVector<Inicio> inicios;
    qint64 base = 0;      // samples made before this call
    qint64 amostras = 0;  // samples made by this call so far
    qint64 ultimaMarca = 0;
    const std::function<bool(Pedaco &&)> *entrega = nullptr;
    const std::atomic_bool *cancelado = nullptr;
    bool parar = false;
    int taxa = 22050;
    const OpcoesVivas *opcoes = nullptr;
    int versao = 0;        // of the options this call was started with
    qsizetype retoma = -1; // the reading's piece to make again with new options

    bool opcoesMudaram() const { return opcoes && opcoes->Versao() != versao; }
    // The verse after the call's first that an event at \a ate begins, if any.
    const Inicio *comeca(qsizetype ate) const
    {
        for (qsizetype k = 1; k < inicios.size(); ++k)
            if (!inicios.at(k).marcado)
                return inicios.at(k).caractere <= ate ? &inicios.at(k) : nullptr;
        return nullptr;
    }

    void marca(Pedaco &p, qsizetype ate, qint64 amostra)
    {
        // Every verse up to the one the event falls in, so none is skipped.
        for (Inicio &i : inicios) {
            if (i.caractere > ate)
                break;
            if (i.marcado)
                continue;
            i.marcado = true;
            ultimaMarca = qMax(ultimaMarca, amostra);
            if (i.versiculo > 0)
                p.marcas.append({ultimaMarca, i.versiculo});
        }
    }
};

Chamada *g_chamada = nullptr; // under the lock

int aoSintetizar(short *wav, int n, espeak_EVENT *eventos)
{
    Chamada *c = g_chamada;
    if (!c)
        return 1;
    Pedaco p;
    for (espeak_EVENT *e = eventos; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_WORD && e->type != espeakEVENT_SENTENCE)
            continue;
        const qint64 amostra = c->base + qint64(e->audio_position) * c->taxa / 1000;
        const qsizetype ate = qsizetype(e->text_position) - 1;
        if (c->opcoesMudaram()) {
            if (const Chamada::Inicio *novo = c->comeca(ate)) {
                // The sound up to where that verse begins is kept; the rest is made again.
                const qint64 corte = qBound(qint64(0), qMax(c->ultimaMarca, amostra) - c->base - c->amostras, qint64(n));
                if (wav && corte > 0) {
                    p.pcm = QByteArray(reinterpret_cast<const char *>(wav), qsizetype(corte) * 2);
                    c->amostras += corte;
                }
                c->retoma = novo->trecho;
                if ((!p.pcm.isEmpty() || !p.marcas.isEmpty()) && !(*c->entrega)(std::move(p)))
                    c->parar = true;
                return 1;
            }
        }
        c->marca(p, ate, amostra);
    }
    if (wav && n > 0) {
        p.pcm = QByteArray(reinterpret_cast<const char *>(wav), qsizetype(n) * 2);
        c->amostras += n;
    }
    if ((c->cancelado && c->cancelado->load()) || c->parar)
        return 1;
    if (!p.pcm.isEmpty() || !p.marcas.isEmpty()) {
        if (!(*c->entrega)(std::move(p))) {
            c->parar = true;
            return 1;
        }
    }
    return 0;
}

QString pastaDaBiblioteca()
{
    espeak_ng_InitializePath(nullptr);
    const char *pasta = nullptr;
    espeak_Info(&pasta);
    return pasta ? QString::fromLocal8Bit(pasta) : QString();
}

// Under the main lock, the library started.
QStringList listaVozes()
{
    QStringList vozes;
    for (const espeak_VOICE **v = espeak_ListVoices(nullptr); v && *v; ++v) {
        // languages: a priority byte, then the language name, zero-terminated.
        const QString lingua = QString::fromLatin1((*v)->languages + 1);
        if (lingua == QLatin1String("pt-br") || lingua == QLatin1String("pt"))
            vozes.append(lingua);
    }
    vozes.sort();
    vozes.removeDuplicates();
    if (vozes.removeAll(VozPadrao))
        vozes.prepend(VozPadrao);
    espeak_VOICE variantes{};
    variantes.languages = "variant";
    QStringList nomes;
    for (const espeak_VOICE **v = espeak_ListVoices(&variantes); v && *v; ++v) {
        const QString id = QString::fromLatin1((*v)->identifier);
        const QString nome = id.mid(id.lastIndexOf(u'/') + 1);
        if (!nome.isEmpty())
            nomes.append(VozPadrao + u'+' + nome);
    }
    nomes.sort();
    if (vozes.contains(VozPadrao))
        vozes += nomes;
    return vozes;
}

void guardaVozes(Estado &s, const QStringList &vozes, bool listadas)
{
    QMutexLocker lista(&s.travaVozes);
    s.vozes = vozes;
    s.vozesListadas = listadas;
}

bool temAVoz(const QString &pasta)
{
    return !pasta.isEmpty() && QFileInfo::exists(pasta + QStringLiteral("/phontab"))
           && QFileInfo::exists(pasta + QStringLiteral("/pt_dict"));
}

// Under the lock.
bool prepara(Estado &s, QString *erro)
{
    const QString pasta = s.pastaPedida.isEmpty() ? pastaDaBiblioteca() : s.pastaPedida;
    if (!temAVoz(pasta)) {
        guardaVozes(s, {}, false);
        if (erro)
            *erro = VozAusente;
        return false;
    }
    if (s.iniciada && s.pastaIniciada == pasta) {
        bool listadas = false;
        {
            QMutexLocker lista(&s.travaVozes);
            listadas = s.vozesListadas;
        }
        if (!listadas)
            guardaVozes(s, listaVozes(), true);
        return true;
    }
    if (s.iniciada)
        espeak_Terminate();
    s.iniciada = false;
    // Never the library's own exit on missing data: the program says so and goes on.
    const int taxa = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, QFile::encodeName(pasta).constData(),
                                       espeakINITIALIZE_DONT_EXIT);
    if (taxa <= 0) {
        guardaVozes(s, {}, false);
        if (erro)
            *erro = VozAusente;
        return false;
    }
    espeak_SetSynthCallback(aoSintetizar);
    s.iniciada = true;
    s.pastaIniciada = pasta;
    s.taxa = taxa;
    s.vozAtual.clear();
    s.velocidadeAtual = 0;
    guardaVozes(s, listaVozes(), true);
    return true;
}

bool ajusta(Estado &s, const Sintetizador::Opcoes &o, QString *erro)
{
    if (s.vozAtual != o.voz) {
        if (espeak_SetVoiceByName(o.voz.toUtf8().constData()) != EE_OK
            && espeak_SetVoiceByName(VozPadrao.toUtf8().constData()) != EE_OK) {
            s.vozAtual.clear();
            if (erro)
                *erro = VozAusente;
            return false;
        }
        s.vozAtual = o.voz;
        s.velocidadeAtual = 0; // a new voice starts at its own pace
    }
    if (s.velocidadeAtual != o.velocidade) {
        espeak_SetParameter(espeakRATE, qBound(VelocidadeMinima, o.velocidade, VelocidadeMaxima), 0);
        s.velocidadeAtual = o.velocidade;
    }
    return true;
}

} // namespace

void Sintetizador::DefinePastaDosDados(const QString &pasta)
{
    QMutexLocker lock(&estado().trava);
    estado().pastaPedida = pasta;
    guardaVozes(estado(), {}, false);
}

bool Sintetizador::Prepara(QString *erro)
{
    Estado &s = estado();
    QMutexLocker lock(&s.trava);
    return prepara(s, erro) && ajusta(s, Opcoes{}, erro);
}

int Sintetizador::Taxa()
{
    QMutexLocker lock(&estado().trava);
    return estado().taxa;
}

QStringList Sintetizador::Vozes()
{
    Estado &s = estado();
    {
        QMutexLocker lista(&s.travaVozes);
        if (s.vozesListadas)
            return s.vozes;
    }
    QMutexLocker lock(&s.trava);
    prepara(s, nullptr);
    QMutexLocker lista(&s.travaVozes);
    return s.vozes;
}

void OpcoesVivas::Define(const Sintetizador::Opcoes &opcoes)
{
    QMutexLocker lock(&m_trava);
    if (m_opcoes == opcoes)
        return;
    m_opcoes = opcoes;
    ++m_versao;
}

Sintetizador::Opcoes OpcoesVivas::Atuais(int *versao) const
{
    QMutexLocker lock(&m_trava);
    if (versao)
        *versao = m_versao.load();
    return m_opcoes;
}

bool Sintetizador::Sintetiza(const QVector<Trecho> &trechos, const Opcoes &opcoes,
                             const std::function<bool(Pedaco &&)> &pedaco, QString *erro,
                             const std::atomic_bool *cancelado)
{
    const OpcoesVivas fixas(opcoes);
    return Sintetiza(trechos, fixas, pedaco, erro, cancelado);
}

bool Sintetizador::Sintetiza(const QVector<Trecho> &trechos, const OpcoesVivas &opcoes,
                             const std::function<bool(Pedaco &&)> &pedaco, QString *erro,
                             const std::atomic_bool *cancelado)
{
    Estado &s = estado();
    qint64 feitas = 0;
    qsizetype i = 0;
    while (i < trechos.size()) {
        if (cancelado && cancelado->load())
            return true;
        // The heading alone first, so that the first sound comes at once; then a few verses.
        Chamada c;
        QString texto;
        do {
            if (!texto.isEmpty())
                texto += u' ';
            c.inicios.append({texto.size(), trechos.at(i).versiculo, i});
            texto += trechos.at(i).texto;
            ++i;
        } while (i < trechos.size() && trechos.at(i - 1).versiculo > 0
                 && texto.size() + trechos.at(i).texto.size() < CaracteresPorVez);
        const QByteArray utf8 = texto.toUtf8();

        const Opcoes agora = opcoes.Atuais(&c.versao);
        QMutexLocker lock(&s.trava);
        if (!prepara(s, erro) || !ajusta(s, agora, erro))
            return false;
        c.base = feitas;
        c.entrega = &pedaco;
        c.cancelado = cancelado;
        c.taxa = s.taxa;
        c.opcoes = &opcoes;
        g_chamada = &c;
        const espeak_ERROR r = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
        g_chamada = nullptr;
        lock.unlock();
        if (c.parar || (cancelado && cancelado->load()))
            return true;
        if (c.retoma >= 0) {
            // The options changed: on from the verse that had not begun, with the new ones.
            // (The library reports the call it was told to end as stopped, not as failed.)
            feitas = c.base + c.amostras;
            i = c.retoma;
            continue;
        }
        if (r != EE_OK) {
            if (erro)
                *erro = QStringLiteral("A leitura em voz alta parou: erro na síntese da fala.");
            return false;
        }
        // A verse that made no word (a lone mark) still begins, where the next would.
        Pedaco resto;
        c.marca(resto, texto.size(), c.base + c.amostras);
        feitas = c.base + c.amostras;
        if (!resto.marcas.isEmpty() && !pedaco(std::move(resto)))
            return true;
    }
    return true;
}

std::optional<QByteArray> PcmDoCapitulo(int ordinal, int capitulo, QString *erro,
                                        const std::optional<Sintetizador::Opcoes> &opcoes)
{
    const auto trechos = TrechosDoCapitulo(ordinal, capitulo, FrmBib::instance().DocumentoDoLivro(ordinal));
    if (!trechos) {
        if (erro)
            *erro = CapituloAusente(ordinal, capitulo);
        return std::nullopt;
    }
    QByteArray pcm;
    const bool ok = Sintetizador::Sintetiza(
        *trechos, opcoes.value_or(Sintetizador::DasConfiguracoes()),
        [&pcm](Pedaco &&p) {
            pcm += p.pcm;
            return true;
        },
        erro);
    if (!ok)
        return std::nullopt;
    return pcm;
}

} // namespace Fala

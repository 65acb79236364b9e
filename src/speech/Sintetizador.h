// Sarvinel — Portuguese speech from our own text, through the espeak-ng library.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <optional>

#include "speech/Fala.h"

namespace Fala {

// Where a verse begins in the sound of a reading, counted in samples from its start.
struct Marca {
    qint64 amostra = 0;
    int versiculo = 0;
};

// A piece of the reading as it comes out of the synthesis: 16-bit mono samples at
// Sintetizador::Taxa(), and the verses that begin in it.
struct Pedaco {
    QByteArray pcm;
    QVector<Marca> marcas;
};

class OpcoesVivas;

// The library keeps one synthesis for the whole process and is not reentrant: every call
// goes through one lock, a few verses at a time, so that two readings take turns instead of
// corrupting each other. The sound comes out in pieces of a tenth of a second as it is made,
// so the first piece of the longest chapter is ready as soon as its heading is.
class Sintetizador
{
public:
    struct Opcoes {
        int velocidade = VelocidadePadrao;
        QString voz = VozPadrao;
        bool operator==(const Opcoes &o) const { return velocidade == o.velocidade && voz == o.voz; }
        bool operator!=(const Opcoes &o) const { return !(*this == o); }
    };
    // The settings' pace and voice.
    static Opcoes DasConfiguracoes() { return {Velocidade(), Voz()}; }

    // The voices' data folder: empty for the library's own. Tests point it elsewhere.
    static void DefinePastaDosDados(const QString &pasta);
    // Ready to speak: false, with VozAusente, when the Portuguese voice or its data are missing.
    static bool Prepara(QString *erro = nullptr);
    // Samples per second of every piece (valid after Prepara).
    static int Taxa();
    // The Portuguese voices installed ("pt-br", "pt", and the variants, "pt-br+f3").
    static QStringList Vozes();

    // Synthesises \a trechos in order, handing each piece to \a pedaco as soon as it is made;
    // the marks name every verse, in order, none skipped. Stops early, returning true, when
    // \a pedaco returns false or \a cancelado becomes true. False with the reason on failure.
    static bool Sintetiza(const QVector<Trecho> &trechos, const Opcoes &opcoes,
                          const std::function<bool(Pedaco &&)> &pedaco, QString *erro = nullptr,
                          const std::atomic_bool *cancelado = nullptr);
    // The same, with a pace and voice that may change while it runs (see OpcoesVivas).
    static bool Sintetiza(const QVector<Trecho> &trechos, const OpcoesVivas &opcoes,
                          const std::function<bool(Pedaco &&)> &pedaco, QString *erro = nullptr,
                          const std::atomic_bool *cancelado = nullptr);
};

// The pace and voice of a reading under way, which the user may change while it is made.
// Every call of the library takes the latest; a change in the middle of a call ends that call
// where its next verse begins, and that verse is made again with them, so the change is heard
// from the next verse on and no verse is lost or said twice. Shared between threads.
class OpcoesVivas
{
public:
    explicit OpcoesVivas(const Sintetizador::Opcoes &opcoes) : m_opcoes(opcoes) {}
    void Define(const Sintetizador::Opcoes &opcoes);
    Sintetizador::Opcoes Atuais(int *versao = nullptr) const;
    // Changes at every Define that changed something.
    int Versao() const { return m_versao.load(); }

private:
    mutable QMutex m_trava;
    Sintetizador::Opcoes m_opcoes;
    std::atomic_int m_versao{0};
};

// A whole chapter's sound at the settings' pace and voice, for a file: the routine of the
// terminal's WAV and of the local site's MP3. Empty, with the reason, when the chapter's text
// or the voice is missing.
std::optional<QByteArray> PcmDoCapitulo(int ordinal, int capitulo, QString *erro = nullptr,
                                        const std::optional<Sintetizador::Opcoes> &opcoes = std::nullopt);

} // namespace Fala

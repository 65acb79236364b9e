// Sarvinel — the terminal's spoken chapter: read aloud on this computer, or written as a WAV.
#include "cli/Manipuladores.h"

#include <QEventLoop>

#include "cli/Comum.h"
#include "speech/Fala.h"
#include "speech/Leitor.h"
#include "speech/SaidaDeAudio.h"
#include "speech/Sintetizador.h"
#include "speech/Wav.h"

namespace Cli {

// Speaks a chapter through one of two paths: with --wav the whole sound is made in memory and
// written to a file, otherwise a Leitor plays it while an event loop keeps the command alive. Both
// share the same checked options, which start from the saved settings and are overridden only by
// what was typed. The options must come out of the list before LivroDoComando reads the book and
// chapter from the rest.
int falar(QStringList args, QTextStream &out, QTextStream &err)
{
    const char *usage = "Uso: sarvinel-cli falar LIVRO CAP [--wav ARQUIVO] [--velocidade N] [--voz VOZ]";
    // Whether each option was typed is noted before Valor takes it out of the list. Afterwards an
    // option without a value could not be told from one that was not given.
    const bool pediuWav = args.contains(QStringLiteral("--wav"));
    const QString wav = Valor(args, "--wav");
    const bool pediuVelocidade = args.contains(QStringLiteral("--velocidade"));
    const QString velocidade = Valor(args, "--velocidade");
    const bool pediuVoz = args.contains(QStringLiteral("--voz"));
    const QString voz = Valor(args, "--voz");
    // Stays 0 unless --velocidade was typed and is within range; the test further down reads 0 as
    // "keep the speed from the settings".
    int wpm = 0;
    if ((pediuWav && wav.isEmpty()) || (pediuVoz && voz.isEmpty())
        || (pediuVelocidade && !NumeroEntre(velocidade, Fala::VelocidadeMinima, Fala::VelocidadeMaxima, &wpm))) {
        err << usage << "\n(velocidade: " << Fala::VelocidadeMinima << " a " << Fala::VelocidadeMaxima
            << " palavras por minuto)\n";
        return 2;
    }
    int ordinal = 0, capitulo = 0;
    if (const auto status = LivroDoComando(args, usage, err, &ordinal, &capitulo))
        return *status;
    // The options stand for this command only; the settings stay as they are.
    Fala::Sintetizador::Opcoes opcoes = Fala::Sintetizador::DasConfiguracoes();
    if (wpm > 0)
        opcoes.velocidade = wpm;
    if (pediuVoz)
        opcoes.voz = voz;

    if (pediuWav) {
        QString erro;
        const std::optional<QByteArray> pcm = Fala::PcmDoCapitulo(ordinal, capitulo, &erro, opcoes);
        if (!pcm) {
            err << erro << '\n';
            return 1;
        }
        // The rate has to be the synthesizer's own, because the samples carry no rate of their
        // own; another number here would change the speed and pitch of the recording.
        if (!Fala::GravaWav(wav, Fala::Sintetizador::Taxa(), *pcm, &erro)) {
            err << "Não foi possível gravar " << wav << ": " << erro << '\n';
            return 1;
        }
        out << wav << '\n';
        return 0;
    }

    // The reader and the loop below are locals, so both must outlive the playing; that holds
    // because the function does not return until exec does.
    Fala::Leitor leitor(&Fala::SaidaDeAudio::Nova);
    leitor.DefineOpcoes(opcoes);
    QString erro;
    if (!leitor.Le(ordinal, capitulo, 0, &erro)) {
        err << erro << '\n';
        return 1;
    }
    QEventLoop espera;
    // Changed only by the failure handler, which captures it by reference. A chapter read to its
    // end leaves it at 0.
    int status = 0;
    QObject::connect(&leitor, &Fala::Leitor::Terminou, &espera, &QEventLoop::quit);
    QObject::connect(&leitor, &Fala::Leitor::Falhou, &espera, [&](const QString &motivo) {
        err << motivo << '\n';
        status = 1;
        espera.quit();
    });
    // Leitor reports by signals, so the function waits here until one of the two connections calls
    // quit. Returning earlier would destroy the reader in the middle of the chapter.
    espera.exec();
    return status;
}

} // namespace Cli

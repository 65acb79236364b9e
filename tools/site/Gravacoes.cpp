// Sarvinel — the local site's chapter recordings made on first request.
#include "Gravacoes.h"

#include <QProcess>

#include "speech/Sintetizador.h"
#include "speech/Wav.h"

namespace SiteInterno {

std::optional<QByteArray> Mp3DoCapitulo(int ordinal, int capitulo, QString *erro)
{
    const std::optional<QByteArray> pcm = Fala::PcmDoCapitulo(ordinal, capitulo, erro);
    if (!pcm)
        return std::nullopt;
    // The WAV goes in through a pipe and the MP3 comes out through another: no file on the way.
    QProcess lame;
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("--noreplaygain"), QStringLiteral("-m"),
                                        QStringLiteral("m"), QStringLiteral("-b"), QStringLiteral("32"), QStringLiteral("--cbr"),
                                        QStringLiteral("-"), QStringLiteral("-")});
    if (!lame.waitForStarted(10000)) {
        if (erro)
            *erro = QStringLiteral("lame não encontrado (instale-o: scripts/setup.sh)");
        return std::nullopt;
    }
    lame.write(Fala::CabecalhoWav(Fala::Sintetizador::Taxa(), pcm->size() / 2));
    lame.write(*pcm);
    lame.closeWriteChannel();
    if (!lame.waitForFinished(300000) || lame.exitStatus() != QProcess::NormalExit || lame.exitCode() != 0) {
        lame.kill();
        if (erro)
            *erro = QStringLiteral("lame falhou: ") + QString::fromLocal8Bit(lame.readAllStandardError()).trimmed();
        return std::nullopt;
    }
    const QByteArray mp3 = lame.readAllStandardOutput();
    if (mp3.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("lame não produziu áudio");
        return std::nullopt;
    }
    return mp3;
}

} // namespace SiteInterno

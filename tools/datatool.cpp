// Sarvinel — build-time compiler of the data files we write (sources in UTF-8 under data/)
// into the program folder's Windows-1252 files.
#include <QCoreApplication>

#include <cmath>

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "common/Cp1252.h"
#include "reader/Compilador.h"
#include "study/Dicionario.h"
#include "topics/Temas.h"

namespace {

int falha(const QString &message)
{
    QTextStream(stderr) << "sarvinel-datatool: " << message << '\n';
    return 1;
}

// UTF-8 with LF (or CR LF) in, Windows-1252 with CR LF out; a character the code page lacks
// stops the build rather than turning into '?'.
int texto(const QString &in, const QString &out)
{
    QFile src(in);
    if (!src.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("não foi possível ler ") + in);
    QString text = QString::fromUtf8(src.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Cp1252::encodeChar(text[i]) < 0) {
            const int line = int(text.left(i).count(u'\n')) + 1;
            return falha(QStringLiteral("%1:%2: caractere fora do Windows-1252: U+%3")
                             .arg(in)
                             .arg(line)
                             .arg(text[i].unicode(), 4, 16, QLatin1Char('0')));
        }
    }
    QSaveFile dst(out);
    if (!dst.open(QIODevice::WriteOnly))
        return falha(QStringLiteral("não foi possível escrever ") + out);
    dst.write(Cp1252::encode(text));
    return dst.commit() ? 0 : falha(QStringLiteral("não foi possível gravar ") + out);
}

// A short, soft click: a few milliseconds of a decaying tone, 16-bit mono WAV.
int clique(const QString &out)
{
    const int rate = 22050, samples = rate * 35 / 1000;
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        const double v = std::sin(2 * M_PI * 1900 * t) * std::exp(-t * 160) * 0.55;
        const qint16 s = qint16(v * 32767);
        pcm.append(char(s & 0xFF));
        pcm.append(char((s >> 8) & 0xFF));
    }
    auto le = [](quint32 v, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
        return out;
    };
    auto le32 = [&le](quint32 v) { return le(v, 4); };
    auto le16 = [&le](quint16 v) { return le(v, 2); };
    QByteArray wav = QByteArray("RIFF") + le32(36 + quint32(pcm.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
                     le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(quint32(pcm.size())) + pcm;
    QSaveFile dst(out);
    if (!dst.open(QIODevice::WriteOnly))
        return falha(QStringLiteral("não foi possível escrever ") + out);
    dst.write(wav);
    return dst.commit() ? 0 : falha(QStringLiteral("não foi possível gravar ") + out);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString error;
    if (args.size() == 3 && args[0] == QLatin1String("texto"))
        return texto(args[1], args[2]);
    if (args.size() == 2 && args[0] == QLatin1String("clique"))
        return clique(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("livros"))
        return Compilador::CompilaLivros(args[1], args[2], &error) ? 0 : falha(error);
    if (args.size() == 3 && args[0] == QLatin1String("titulos"))
        return Compilador::CompilaTitulos(args[1], args[2], &error) ? 0 : falha(error);
    if (args.size() == 3 && args[0] == QLatin1String("nomes"))
        return Dicionario::CompilaNomes(args[1], args[2], &error) ? 0 : falha(error);
    if (args.size() == 3 && args[0] == QLatin1String("nomes2"))
        return Dicionario::CompilaNomes2(args[1], args[2], &error) ? 0 : falha(error);
    if (args.size() == 3 && args[0] == QLatin1String("decompila-nomes"))
        return Dicionario::DecompilaNomes(args[1], args[2], &error) ? 0 : falha(error);
    if (args.size() == 3 && args[0] == QLatin1String("temas"))
        return Topicos::CompilaTemas(args[1], args[2], &error) ? 0 : falha(error);
    return falha(QStringLiteral("uso: sarvinel-datatool texto|livros|titulos|nomes|nomes2|decompila-nomes|temas ENTRADA SAIDA"));
}

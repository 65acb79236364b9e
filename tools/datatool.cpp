// Sarvinel — build-time compiler of the data files we write (sources in UTF-8 under data/)
// into the program folder's Windows-1252 files.
#include <QCoreApplication>

#include <cmath>

#include <QFile>
#include <QHash>
#include <QVector>
#include <QTextStream>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/TextoUtil.h"
#include "scripture/BookTable.h"
#include "reader/Compilador.h"
#include "plans/Planos.h"
#include "study/Cronologia.h"
#include "study/Dicionario.h"
#include "topics/Temas.h"
#include "games/CacaPalavras.h"
#include "games/Quiz.h"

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
    QString why;
    return GravaArquivo(out, Cp1252::encode(text), &why) ? 0 : falha(QStringLiteral("não foi possível gravar %1: %2").arg(out, why));
}

// One tone of a sound: frequency from \a f0 to \a f1 (a glide), starting at \a start seconds,
// lasting \a length, decaying at \a decay per second, with some of its octave for colour.
struct Tom {
    double start, length, f0, f1, decay, amplitude, octave;
};

// The program's short sounds, 16-bit mono WAV at 22050 Hz, all under 0.3 s: the click of the
// buttons, the soft pluck of a found letter, the rising chime of a right answer and the two low
// misses.
int som(const QString &name, const QString &out)
{
    static const QHash<QString, QVector<Tom>> sons = {
        {QStringLiteral("clique"), {{0, 0.035, 1900, 1900, 160, 0.55, 0}}},
        {QStringLiteral("cbl"), {{0, 0.18, 660, 655, 22, 0.5, 0.35}}},
        {QStringLiteral("e2"), {{0, 0.09, 880, 880, 18, 0.35, 0.2}, {0.08, 0.2, 1320, 1320, 14, 0.35, 0.2}}},
        {QStringLiteral("e1"), {{0, 0.11, 220, 180, 25, 0.5, 0}, {0.13, 0.12, 180, 150, 25, 0.5, 0}}},
        {QStringLiteral("blip"), {{0, 0.07, 160, 140, 35, 0.45, 0}, {0.09, 0.07, 140, 120, 35, 0.45, 0}}},
    };
    const auto it = sons.constFind(name);
    if (it == sons.constEnd())
        return falha(QStringLiteral("som desconhecido: ") + name);
    const int rate = 22050;
    double total = 0;
    for (const Tom &t : *it)
        total = qMax(total, t.start + t.length);
    const int samples = int(total * rate);
    QVector<double> mix(samples, 0.0);
    for (const Tom &t : *it) {
        const int first = int(t.start * rate), count = int(t.length * rate);
        double phase = 0;
        for (int i = 0; i < count && first + i < samples; ++i) {
            const double x = double(i) / rate;
            const double f = t.f0 + (t.f1 - t.f0) * x / t.length;
            phase += 2 * M_PI * f / rate;
            // A few milliseconds of attack and release keep the edges from clicking.
            const double edge = qMin(1.0, qMin(x / 0.004, (t.length - x) / 0.006));
            mix[first + i] += (std::sin(phase) + t.octave * std::sin(2 * phase)) * std::exp(-x * t.decay) * t.amplitude * edge;
        }
    }
    QByteArray pcm;
    for (double v : mix) {
        const qint16 s = qint16(qBound(-1.0, v, 1.0) * 32767);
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
    QString why;
    return GravaArquivo(out, wav, &why) ? 0 : falha(QStringLiteral("não foi possível gravar %1: %2").arg(out, why));
}

// The bash completion of the terminal tool: the template with the books' names, and the same
// names without accents to compare what is typed with, from the program's own table.
int completar(const QString &in, const QString &out)
{
    QFile src(in);
    if (!src.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("não foi possível ler ") + in);
    QString text = QString::fromUtf8(src.readAll());
    QStringList nomes, chaves;
    for (int ordinal = 1; ordinal <= BookTable::NumLivros; ++ordinal) {
        const QString nome = BookTable::PorOrdinal(ordinal)->nome;
        nomes << QStringLiteral("    '%1'").arg(nome);
        chaves << QStringLiteral("    '%1'").arg(SemAcentos(nome));
    }
    text.replace(QStringLiteral("@LIVROS@"), nomes.join(u'\n'));
    text.replace(QStringLiteral("@CHAVES@"), chaves.join(u'\n'));
    QString why;
    return GravaArquivo(out, text.toUtf8(), &why) ? 0 : falha(QStringLiteral("não foi possível gravar %1: %2").arg(out, why));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString error;
    if (args.size() == 3 && args[0] == QLatin1String("texto"))
        return texto(args[1], args[2]);
    // The chronological plan's order: every chapter of the Bible once, or the build stops.
    if (args.size() == 3 && args[0] == QLatin1String("planos")) {
        if (const int status = texto(args[1], args[2]))
            return status;
        QFile out(args[2]);
        if (out.open(QIODevice::ReadOnly) && Planos::LeCronologica(out.readAll(), args[1], &error))
            return 0;
        out.close();
        QFile::remove(args[2]); // a wrong order never reaches the program folder
        return falha(error.isEmpty() ? QStringLiteral("não foi possível ler ") + args[2] : error);
    }
    if (args.size() == 3 && args[0] == QLatin1String("cronologia"))
        return Cronologia::Compila(args[1], args[2], &error) ? 0 : falha(error);
    if (args.size() == 3 && args[0] == QLatin1String("completar"))
        return completar(args[1], args[2]);
    if (args.size() == 3 && args[0] == QLatin1String("som"))
        return som(args[1], args[2]);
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
    if (args.size() == 3 && args[0] == QLatin1String("perguntas"))
        return Quiz::Compila(args[1], args[2], &error) ? 0 : falha(error);
    if (args.size() == 3 && args[0] == QLatin1String("palavras"))
        return CacaPalavras::CompilaPalavras(args[1], args[2], &error) ? 0 : falha(error);
    return falha(QStringLiteral("uso: sarvinel-datatool texto|cronologia|livros|titulos|nomes|nomes2|decompila-nomes|temas|"
                                "perguntas|palavras|completar ENTRADA SAIDA, ou som NOME SAIDA"));
}

// Sarvinel — the word search's ranking.
#include "games/Ranking.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"

namespace Ranking {

namespace {

QString secao(int level)
{
    return QStringLiteral("Nivel%1").arg(level);
}

} // namespace

QString Arquivo()
{
    return PastaPrograma::ArquivoDoUsuario(QStringLiteral("Ranking.dat"));
}

QString LeNomeRecord(int level, int position, const QString &file)
{
    return LeIniInteiro(secao(level), QStringLiteral("N%1").arg(position), file).trimmed();
}

QString LeTempoRecord(int level, int position, const QString &file)
{
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    const QString t = LeIniInteiro(secao(level), QStringLiteral("P%1").arg(position), file).trimmed();
    return time.match(t).hasMatch() ? t : QStringLiteral("99:99:99");
}

int Posicao(const QString &time, int level, const QString &file)
{
    for (int p = 1; p <= 10; ++p) {
        if (time < LeTempoRecord(level, p, file))
            return p;
    }
    return 0;
}

QString LimpaNome(const QString &name)
{
    QString out;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || Cp1252::encodeChar(c) < 0)
            continue;
        out += c;
    }
    return out.trimmed().left(40).trimmed();
}

bool GravaRecord(const QString &name, const QString &time, int level, int position, const QString &file, QString *error)
{
    QString names[11], times[11];
    for (int i = 1; i <= 10; ++i) {
        names[i] = LeNomeRecord(level, i, file);
        times[i] = LeTempoRecord(level, i, file);
    }
    for (int i = 10; i > position; --i) {
        names[i] = names[i - 1];
        times[i] = times[i - 1];
    }
    names[position] = LimpaNome(name);
    times[position] = time;

    // The file as it is, with this level's section written anew and every other line kept.
    QStringList lines;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        lines = Cp1252::decode(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList section{u'[' + secao(level) + u']'};
    for (int i = 1; i <= 10; ++i)
        section << QStringLiteral("N%1=%2").arg(i).arg(names[i]) << QStringLiteral("P%1=%2").arg(i).arg(times[i]);
    QStringList out;
    bool inside = false, written = false;
    for (const QString &line : lines) {
        if (line.startsWith(u'[')) {
            inside = line.section(u']', 0, 0).mid(1).compare(secao(level), Qt::CaseInsensitive) == 0;
            if (inside && !written) {
                out << section;
                written = true;
            }
            if (inside)
                continue;
        }
        if (!inside)
            out << line;
    }
    if (!written)
        out << section;
    if (file == Arquivo())
        PastaPrograma::ArquivoDoUsuario(QString(), true); // the folder, on first write
    return GravaArquivo(file, Cp1252::encode(out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), error);
}

} // namespace Ranking

// Sarvinel — the word search's ranking.
#include "games/Ranking.h"

#include <QRegularExpression>

#include "common/Cp1252.h"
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

bool Tabela::Le(const QString &file, QString *error)
{
    m_arquivo = file;
    // The path is kept even when the read fails, so that GravaRecord can try the same file again.
    m_lida = m_ini.Le(file, error);
    return m_lida;
}

QString Tabela::Nome(int level, int position) const
{
    return m_lida ? m_ini.Valor(secao(level), QStringLiteral("N%1").arg(position), QString(), -1).trimmed() : QString();
}

QString Tabela::Tempo(int level, int position) const
{
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    const QString t =
        m_lida ? m_ini.Valor(secao(level), QStringLiteral("P%1").arg(position), QString(), -1).trimmed() : QString();
    return time.match(t).hasMatch() ? t : QStringLiteral("99:99:99");
}

int Tabela::Posicao(const QString &time, int level) const
{
    for (int p = 1; p <= 10; ++p) {
        // A tie does not take the place: a time equal to the third is compared with the fourth
        // next.
        if (time < Tempo(level, p))
            return p;
    }
    return 0;
}

bool Tabela::GravaRecord(const QString &name, const QString &time, int level, int position, QString *error)
{
    // This also refuses the 0 that Posicao gives for a time outside the ten, before anything is
    // read; \a error is left as it was.
    if (position < 1 || position > 10)
        return false;
    // Someone else's change since the first read (another window, another copy of the
    // program) is kept: the entries move down from what is on disk now.
    if ((!m_lida || m_ini.MudouNoDisco()) && !Le(m_arquivo, error))
        return false;
    // Entry 0 is unused, so that an index is a position.
    QString names[11], times[11];
    for (int i = 1; i <= 10; ++i) {
        names[i] = Nome(level, i);
        times[i] = Tempo(level, i);
    }
    // The move goes from the bottom up, so each entry is copied before it is overwritten: for
    // position 3, 9 goes to 10, then 8 to 9, and at last 3 to 4.
    for (int i = 10; i > position; --i) {
        names[i] = names[i - 1];
        times[i] = times[i - 1];
    }
    names[position] = LimpaNome(name);
    times[position] = time;
    QList<QPair<QString, QString>> values;
    for (int i = 1; i <= 10; ++i)
        values << qMakePair(QStringLiteral("N%1").arg(i), names[i]) << qMakePair(QStringLiteral("P%1").arg(i), times[i]);
    // The change is made on a copy, which replaces m_ini only after the save succeeds; after a
    // failure the table still shows what was read.
    ArquivoIni changed = m_ini;
    changed.Define(secao(level), values);
    if (m_arquivo == Arquivo())
        PastaPrograma::ArquivoDoUsuario(QString(), true); // the folder, on first write
    if (!changed.Grava(error))
        return false;
    m_ini = changed;
    return true;
}

QString LeNomeRecord(int level, int position, const QString &file)
{
    Tabela t;
    // The result can be ignored: after a failed read Nome answers with an empty name.
    t.Le(file);
    return t.Nome(level, position);
}

QString LeTempoRecord(int level, int position, const QString &file)
{
    Tabela t;
    t.Le(file);
    return t.Tempo(level, position);
}

int Posicao(const QString &time, int level, const QString &file)
{
    Tabela t;
    t.Le(file);
    return t.Posicao(time, level);
}

QString LimpaNome(const QString &name)
{
    QString out;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || Cp1252::encodeChar(c) < 0)
            continue;
        out += c;
    }
    // The second trim is for a cut that falls just after a blank, which would leave that blank at
    // the end.
    return out.trimmed().left(40).trimmed();
}

bool GravaRecord(const QString &name, const QString &time, int level, int position, const QString &file, QString *error)
{
    Tabela t;
    // Le comes first because it gives the table its path; when it fails, nothing is written.
    return t.Le(file, error) && t.GravaRecord(name, time, level, position, error);
}

} // namespace Ranking

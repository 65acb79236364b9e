// Sarvinel fuzzing — the word search's ranking file, read and written through the one INI
// routine: a record saved on any file the reader takes lands where the reader then finds it,
// the entries below it move down one place, and nothing else the reader saw changes.
#include <QString>

#include "Apoio.h"
#include "games/Ranking.h"

namespace {

struct Lugar {
    QString nome, tempo;
};

void Le(const QString &file, Lugar (&lugares)[4][11])
{
    Ranking::Tabela t;
    EXIGE(t.Le(file), file);
    for (int level = 1; level <= 3; ++level) {
        for (int p = 1; p <= 10; ++p)
            lugares[level][p] = {t.Nome(level, p), t.Tempo(level, p)};
    }
}

QString Lugares(const Lugar (&l)[4][11], int level)
{
    QString out;
    for (int p = 1; p <= 10; ++p)
        out += QStringLiteral("%1 %2 %3\n").arg(p).arg(l[level][p].nome, l[level][p].tempo);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose the level and the place; the rest is the file.
    const int level = 1 + data[0] % 3;
    const int position = 1 + data[1] % 10;
    const QString file = Apoio::ComoArquivo(QStringLiteral("Ranking.dat"), data + 2, size - 2);
    Lugar before[4][11];
    Le(file, before);
    // One read answers like the single look-ups.
    EXIGE(Ranking::LeNomeRecord(level, position, file) == before[level][position].nome, file);
    EXIGE(Ranking::LeTempoRecord(level, position, file) == before[level][position].tempo, file);
    const QString time = QStringLiteral("00:%1:%2").arg(data[0] % 60, 2, 10, QLatin1Char('0')).arg(data[1] % 60, 2, 10, QLatin1Char('0'));
    const QString name = QStringLiteral("Maria %1").arg(position);
    EXIGE(Ranking::GravaRecord(name, time, level, position, file), file);
    Lugar after[4][11];
    Le(file, after);
    const QString report = Lugares(before, level) + QStringLiteral("→\n") + Lugares(after, level);
    EXIGE(after[level][position].nome == name && after[level][position].tempo == time, report);
    for (int p = 1; p < position; ++p)
        EXIGE(after[level][p].nome == before[level][p].nome && after[level][p].tempo == before[level][p].tempo, report);
    for (int p = position + 1; p <= 10; ++p)
        EXIGE(after[level][p].nome == before[level][p - 1].nome && after[level][p].tempo == before[level][p - 1].tempo, report);
    for (int other = 1; other <= 3; ++other) {
        if (other == level)
            continue;
        for (int p = 1; p <= 10; ++p)
            EXIGE(after[other][p].nome == before[other][p].nome && after[other][p].tempo == before[other][p].tempo,
                  Lugares(before, other) + QStringLiteral("→\n") + Lugares(after, other));
    }
    return 0;
}

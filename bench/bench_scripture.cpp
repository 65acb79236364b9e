// Sarvinel benchmarks — loading the testaments and the lookups made in them.
// Runs on the full Bible text of the build's program folder; report medians with
//   bench_scripture --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include "bench/BenchSupport.h"
#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"

namespace {

FrmBib &loaded()
{
    static bool once = [] {
        PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
        FrmBib::instance().Carrega();
        return true;
    }();
    Q_UNUSED(once)
    return FrmBib::instance();
}

void LoadBothTexts(benchmark::State &state)
{
    PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
    for (auto _ : state) {
        FrmBib bib;
        bib.Carrega();
        benchmark::DoNotOptimize(bib.RichNovo.Length());
    }
}
BENCHMARK(LoadBothTexts)->Unit(benchmark::kMillisecond);

// Everything a search of either kind needs before it starts: the texts checked and the line
// tables of the verse selection (a search that ignores letter case needs no folded copy).
void LoadBothTextsReadyForAnySearch(benchmark::State &state)
{
    PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
    for (auto _ : state) {
        FrmBib bib;
        bib.Carrega();
        benchmark::DoNotOptimize(bib.RichVelho.IndiceDeLinhas().inicio.size());
        benchmark::DoNotOptimize(bib.RichNovo.IndiceDeLinhas().inicio.size());
    }
}
BENCHMARK(LoadBothTextsReadyForAnySearch)->Unit(benchmark::kMillisecond);

void OpenMalaquias4(benchmark::State &state)
{
    TestamentText &doc = loaded().RichVelho;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.ChapterBody(39, 4));
}
BENCHMARK(OpenMalaquias4)->Unit(benchmark::kMicrosecond);

void OpenApocalipse22(benchmark::State &state)
{
    TestamentText &doc = loaded().RichNovo;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.ChapterBody(66, 22));
}
BENCHMARK(OpenApocalipse22)->Unit(benchmark::kMicrosecond);

// A rare word near the end of the Old Testament, and one that is not there at all: both scan
// from 0 through (almost) all of it, case-insensitively and whole-word.
void FindRareWordWholeText(benchmark::State &state)
{
    TestamentText &doc = loaded().RichVelho;
    const QString word = state.range(0) ? QStringLiteral("zorobabel") : QStringLiteral("xilofone");
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.Find(word, 0, TextSearch::PalavraInteira));
}
BENCHMARK(FindRareWordWholeText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MemoryOfLoadedTexts(benchmark::State &state)
{
    PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
    const double files = QFileInfo(QStringLiteral(PROGRAM_DIR "/Velho.txt")).size() +
                         QFileInfo(QStringLiteral(PROGRAM_DIR "/Novo.txt")).size();
    for (auto _ : state) {
        const long before = RssKiB("VmRSS:");
        auto *bib = new FrmBib;
        bib->Carrega();
        const long after = RssKiB("VmRSS:");
        state.counters["rss_growth_x_file_size"] = (after - before) * 1024.0 / files;
        delete bib;
    }
}
BENCHMARK(MemoryOfLoadedTexts)->Iterations(1);

} // namespace

BENCHMARK_MAIN();

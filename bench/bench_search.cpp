// Sarvinel benchmarks — searching the full Bible: verse selection (beside a plain memmem scan
// of the same bytes folded, and the scan through the lower-case table that the selection
// makes), counting, the quick search through a testament, a long report. Run:
//   QT_QPA_PLATFORM=offscreen bench_search --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QApplication>

#include <cstring>

#include "common/CaixaBaixa.h"
#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "search/BuscaRapida.h"
#include "search/Contagem.h"
#include "search/Relatorio.h"
#include "search/Selecao.h"
#include "shell/windows/RichTextPane.h"

namespace {

// The one shared instance. Nothing in the benchmarks loads it: they count on the lambda given to
// ExecutaComJanelas in main having filled both testaments first.
FrmBib &bib()
{
    return FrmBib::instance();
}

// Gathers the two options into Criterios, whose other fields keep their defaults, and hands both
// testaments to the selection. The Resultado comes back by value, so a benchmark that calls this
// in its loop also times building and freeing the verse list.
Selecao::Resultado pesquisa(const QString &box, bool all, bool semAcentos = false)
{
    Selecao::Criterios c;
    c.todos = all;
    c.semAcentos = semAcentos;
    return Selecao::Pesquisa(box, c, bib().RichVelho, bib().RichNovo, QString());
}

// The floor: one memmem pass over both testaments' lower-case bytes for the same word.
void MemmemScanSenhor(benchmark::State &state)
{
    // Seven bytes: the space and six letters. The space keeps out words that merely end in these
    // letters, but also skips a word that follows a line break or a quotation mark; longer words
    // such as "senhores" do count.
    const char *needle = " senhor";
    // The lower-case bytes, made once outside the timing: only the scan is measured.
    const QByteArray folded[] = {CaixaBaixa::Dobra(bib().RichVelho.Bytes()), CaixaBaixa::Dobra(bib().RichNovo.Bytes())};
    // Declared outside the loop because the counter reads it afterwards; each iteration sets it
    // back to zero, so the figure is that of one pass and not a running total.
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const QByteArray &hay : folded) {
            const char *p = hay.constData(), *end = p + hay.size();
            // The length shrinks with p: after a hit at offset 100 the scan goes on from 107 with
            // 107 bytes fewer. Once fewer than seven bytes remain memmem returns null, which ends
            // this testament.
            while (const void *hit = memmem(p, size_t(end - p), needle, 7)) {
                ++hits;
                p = static_cast<const char *>(hit) + 7;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(MemmemScanSenhor)->Unit(benchmark::kMillisecond);

// The same pass over the bytes as loaded, letter case ignored through the table.
void CaseInsensitiveScanSenhor(benchmark::State &state)
{
    const char *needle = " senhor";
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        // The list holds addresses because a braced list of the objects themselves would copy both
        // texts.
        for (const TestamentText *doc : {&bib().RichVelho, &bib().RichNovo}) {
            const QByteArray &hay = doc->Bytes();
            // The base pointer and full size are passed every time and only the start moves, so
            // the position returned counts from the beginning of the text. A hit at 100 resumes at
            // 107, and a negative result ends the loop.
            for (qsizetype at = 0; (at = CaixaBaixa::Busca(hay.constData(), hay.size(), needle, 7, at)) >= 0; at += 7)
                ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(CaseInsensitiveScanSenhor)->Unit(benchmark::kMillisecond);

void SelectSenhor(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = int(pesquisa(QStringLiteral("Senhor"), false).versiculos.size());
    state.counters["verses"] = n;
}
BENCHMARK(SelectSenhor)->Unit(benchmark::kMillisecond);

// Accents and case forgiven, beside the accent-sensitive selections of the same words.
void SelectSenhorWithoutAccents(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = int(pesquisa(QStringLiteral("Senhor"), false, true).versiculos.size());
    state.counters["verses"] = n;
}
BENCHMARK(SelectSenhorWithoutAccents)->Unit(benchmark::kMillisecond);

void SelectMisericordia(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = int(pesquisa(QStringLiteral("misericórdia"), false).versiculos.size());
    state.counters["verses"] = n;
}
BENCHMARK(SelectMisericordia)->Unit(benchmark::kMillisecond);

// The word is typed without its accent here and with it in SelectMisericordia, so this run finds
// the accented spelling only through semAcentos. Compare the "verses" counters as well as the
// times.
void SelectMisericordiaWithoutAccents(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = int(pesquisa(QStringLiteral("misericordia"), false, true).versiculos.size());
    state.counters["verses"] = n;
}
BENCHMARK(SelectMisericordiaWithoutAccents)->Unit(benchmark::kMillisecond);

void SelectFiveTextsAny(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = int(pesquisa(QStringLiteral("Moisés/Elias/Davi/Jerusalém/Jesus"), false).versiculos.size());
    state.counters["verses"] = n;
}
BENCHMARK(SelectFiveTextsAny)->Unit(benchmark::kMillisecond);

void SelectThreeTextsAll(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = int(pesquisa(QStringLiteral("Senhor/Deus/Israel"), true).versiculos.size());
    state.counters["verses"] = n;
}
BENCHMARK(SelectThreeTextsAll)->Unit(benchmark::kMillisecond);

void CountSenhor(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = Contagem::Conta(bib().RichVelho, QStringLiteral("Senhor"), 0) +
            Contagem::Conta(bib().RichNovo, QStringLiteral("Senhor"), 0);
    state.counters["occurrences"] = n;
}
BENCHMARK(CountSenhor)->Unit(benchmark::kMillisecond);

void QuickSearchThroughOldTestament(benchmark::State &state)
{
    int chapters = 0;
    for (auto _ : state) {
        // A new object for each iteration: the arguments of Proximo are the same at every call, so
        // the progress through the text is held in here. Reused, it would begin the next iteration
        // where the last one ended.
        BuscaRapida::Busca search;
        chapters = 0;
        for (;;) {
            const auto step = search.Proximo(Testamento::Velho, bib().RichVelho, QStringLiteral("Senhor"), 0, QString());
            if (step.resultado != BuscaRapida::Busca::Resultado::Bloco)
                break;
            // Composing each block for display is part of the measured time, not just finding it.
            benchmark::DoNotOptimize(BuscaRapida::MostraBloco(step.bloco, QStringLiteral("Senhor"), 0).Length());
            ++chapters;
        }
    }
    state.counters["chapters"] = chapters;
}
BENCHMARK(QuickSearchThroughOldTestament)->Unit(benchmark::kMillisecond);

void ReportOf5000VersesFormattedAndShown(benchmark::State &state)
{
    Selecao::Resultado r = pesquisa(QStringLiteral("Senhor"), false);
    // Fixes the amount of work whatever the selection found: a longer list is cut to 5000 entries,
    // a shorter one is filled up with default-made ones.
    r.versiculos.resize(5000);
    // Filled by position, so reordering the fields of Dados would change what these values mean,
    // and the two neighbouring flags could swap without a compile error.
    const Relatorio::Dados d{QStringLiteral("Senhor"), QStringLiteral("Bíblia inteira"), false, true, QString()};
    RichTextPane pane;
    pane.resize(900, 700);
    for (auto _ : state) {
        pane.Mostra(Relatorio::Formatar(Relatorio::Texto(d, r.versiculos), QStringLiteral("Senhor"), 2));
        QApplication::processEvents();
    }
}
BENCHMARK(ReportOf5000VersesFormattedAndShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] {
        // The line tables are asked for along with the texts, so that no selection benchmark has
        // to pay for making them in its first iteration.
        bib().Carrega();
        bib().RichVelho.IndiceDeLinhas();
        bib().RichNovo.IndiceDeLinhas();
    });
}

// Sarvinel benchmarks — the reader: composing pages, showing them, opening a reader, the
// chapter picker. Full text and data files of the build's program folder; run offscreen:
//   QT_QPA_PLATFORM=offscreen bench_reader --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardPaths>
#include <QToolButton>

#include "bench/BenchJanelas.h"
#include "common/PastaPrograma.h"
#include "reader/Pagina.h"
#include "reader/windows/Radudo.h"
#include "scripture/FrmBib.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/RichTextPane.h"

namespace {

// (ordinal, chapter): Gênesis 1, Salmos 119 (the longest page), Mateus 5, Apocalipse 22.
const int kPaginas[][2] = {{1, 1}, {19, 119}, {40, 5}, {66, 22}};

void ComposeChapter(benchmark::State &state)
{
    const int ordinal = kPaginas[state.range(0)][0], chapter = kPaginas[state.range(0)][1];
    TestamentText &doc = FrmBib::instance().DocumentoDoLivro(ordinal);
    const Pagina::Fontes fontes = Pagina::FontesDoPrograma();
    for (auto _ : state)
        benchmark::DoNotOptimize(Pagina::Compor(ordinal, chapter, doc, fontes, 13).texto.Length());
    state.SetLabel(Pagina::TituloDaPagina(ordinal, chapter).toStdString());
}
BENCHMARK(ComposeChapter)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void ShowChapterInPane(benchmark::State &state)
{
    const Pagina::Composta page =
        Pagina::Compor(19, 119, FrmBib::instance().RichVelho, Pagina::FontesDoPrograma(), 13);
    RichTextPane pane;
    pane.resize(900, 600);
    pane.show();
    for (auto _ : state) {
        pane.Mostra(page.texto);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowChapterInPane)->Unit(benchmark::kMillisecond);

void OpenReaderOnGenesis(benchmark::State &state)
{
    for (auto _ : state) {
        auto *reader = new Radudo;
        reader->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete reader;
        state.ResumeTiming();
    }
}
BENCHMARK(OpenReaderOnGenesis)->Unit(benchmark::kMillisecond);

void BuildPickerForPsalms(benchmark::State &state)
{
    Radudo reader;
    reader.SelecionaLinha(18);
    for (auto _ : state) {
        reader.SalvarNota(); // rebuilds the picker, as leaving a page does
        QApplication::processEvents();
    }
}
BENCHMARK(BuildPickerForPsalms)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] {
        FrmBib::instance().Carrega();
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"));
    });
}

// Sarvinel benchmarks — the topical readings on the full text: each reading shown in its pane
// (the longest, "Páscoa", on its own) and each window opened with its first reading. Run:
//   QT_QPA_PLATFORM=offscreen bench_leituras --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "scripture/FrmBib.h"
#include "shell/windows/RichTextPane.h"
#include "topics/AutoAjuda.h"
#include "topics/Comemorativos.h"
#include "topics/Profecias.h"
#include "topics/Promessas.h"
#include "topics/windows/FrmAutoAjuda.h"
#include "topics/windows/FrmComemorativos.h"
#include "topics/windows/FrmPromessas.h"
#include "topics/windows/Profecias.h"

namespace {

// Each iteration shows the next prophecy of the list, both panes.
void ShowAProphecy(benchmark::State &state)
{
    Profecias w;
    w.resize(900, 650);
    w.show();
    QApplication::processEvents();
    const QStringList rows = Profecia::Lista();
    int i = 0;
    for (auto _ : state) {
        w.Rexibe(rows[i++ % rows.size()]);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowAProphecy)->Unit(benchmark::kMillisecond);

// Each iteration shows the next of the 101 passages of the situations.
void ShowASelfHelpPassage(benchmark::State &state)
{
    FrmAutoAjuda w;
    w.resize(900, 650);
    w.show();
    QApplication::processEvents();
    QList<std::pair<int, int>> all;
    for (int s = 0; s < AutoAjuda::NumSituacoes; ++s)
        for (int p = 1; p <= AutoAjuda::Situacoes()[s].passagens.size(); ++p)
            all.append({s, p});
    int i = 0;
    for (auto _ : state) {
        const auto [s, p] = all[i++ % all.size()];
        state.PauseTiming();
        w.Combo1->setCurrentIndex(s);
        state.ResumeTiming();
        w.MostraPassagem(p);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowASelfHelpPassage)->Unit(benchmark::kMillisecond);

// Day 6 is "Páscoa", five passages, three of them whole chapters; -1 goes through all ten days.
void ShowADayReading(benchmark::State &state)
{
    FrmComemorativos w;
    w.resize(900, 650);
    w.show();
    QApplication::processEvents();
    const int fixed = int(state.range(0));
    int i = 0;
    for (auto _ : state) {
        w.MostraDia(fixed >= 0 ? fixed : i++ % Comemorativos::NumDias);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowADayReading)->Arg(6)->Arg(-1)->Unit(benchmark::kMillisecond);

void DrawAPromise(benchmark::State &state)
{
    FrmPromessas box;
    box.show();
    QApplication::processEvents();
    for (auto _ : state) {
        box.ExibeVerso();
        QApplication::processEvents();
    }
    box.hide();
}
BENCHMARK(DrawAPromise)->Unit(benchmark::kMillisecond);

// A window created, shown with its first reading, painted.
template <typename W>
void OpenWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = new W;
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        w->hide();
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenWindow<Profecias>)->Name("OpenProfecias")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow<FrmAutoAjuda>)->Name("OpenFrmAutoAjuda")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow<FrmComemorativos>)->Name("OpenFrmComemorativos")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow<FrmPromessas>)->Name("OpenFrmPromessas")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] { FrmBib::instance().Carrega(); });
}

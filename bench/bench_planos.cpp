// Sarvinel benchmarks — reading plans on the full text: each plan computed afresh (the sizes
// read from the text, the chronological file read, the days divided), and the plan window
// opened on an active plan. Run:
//   QT_QPA_PLATFORM=offscreen bench_planos --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QApplication>

#include "plans/PlanoAtivo.h"
#include "plans/Planos.h"
#include "plans/windows/FrmPlano.h"
#include "scripture/FrmBib.h"

namespace {

// Everything a first use of the plan costs: sizes, order, days.
void ComputeAPlan(benchmark::State &state)
{
    const Planos::Definicao &d = Planos::Catalogo()[int(state.range(0))];
    state.SetLabel(d.nome.toStdString());
    for (auto _ : state) {
        const Planos::Tamanhos t = Planos::Tamanhos::DoTexto(FrmBib::instance().RichVelho, FrmBib::instance().RichNovo);
        std::optional<QVector<Planos::Capitulo>> order;
        if (d.id == Planos::Id::Cronologica)
            order = Planos::CarregaCronologica(Planos::ArquivoCronologico(), nullptr);
        const auto plan = Planos::Calcula(d, t, order.value_or(QVector<Planos::Capitulo>()));
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(ComputeAPlan)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The window opened and shown on the one-year plan started a month ago (the plan computed
// afresh each time, as at the first opening of a run).
void OpenThePlanWindow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PlanoAtivo::Instancia().Esquece();
        state.ResumeTiming();
        PlanoAtivo::Instancia().Estado().chave = QStringLiteral("ano");
        PlanoAtivo::Instancia().Estado().inicio = QDate::currentDate().addDays(-30);
        FrmPlano w;
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(OpenThePlanWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The isolated home has no plan file: nothing of the user's is read or written.
    return ExecutaComJanelas(argc, argv, [] { FrmBib::instance().Carrega(); });
}

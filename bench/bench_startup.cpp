// Sarvinel benchmarks — starting the program: from creating the frame to the first reader
// shown (the splash window's wait left out), and the memory of the idle program with one
// reader open. Run offscreen:
//   QT_QPA_PLATFORM=offscreen bench_startup --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// Later starts in one process find the text's pages already touched; the first start of a fresh
// process, as a user meets it, is one iteration alone (run it a few times, take the median):
//   QT_QPA_PLATFORM=offscreen bench_startup --benchmark_filter=StartToFirstReader --benchmark_min_time=0.0001
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QSignalSpy>

#include "bench/BenchJanelas.h"
#include "common/PastaPrograma.h"
#include "reader/windows/Radudo.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Apresenta.h"
#include "shell/windows/Principal.h"

namespace {

void StartToFirstReader(benchmark::State &state)
{
    for (auto _ : state) {
        auto *frame = new Principal;
        frame->RegistraJanela(1, [] { return new Radudo; });
        QSignalSpy ready(frame, &Principal::PrimeiraAtivacao);
        frame->Load();
        frame->resize(1366, 740);
        frame->show();
        ready.wait(5000);
        QApplication::processEvents();
        state.counters["rss_MiB"] = RssKiB() / 1024.0;
        state.PauseTiming();
        frame->MdiArea()->closeAllSubWindows();
        delete frame;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstReader)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] {
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"));
        Apresenta::EsperaMs = 0; // the splash window's fixed wait is not start-up work
    });
}

// Sarvinel benchmarks — the Bible topics on the full text: composing each topic, showing it,
// opening the window, and what a hundred windows opened and closed leave behind. Run:
//   QT_QPA_PLATFORM=offscreen bench_temas --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include "scripture/FrmBib.h"
#include "shell/windows/RichTextPane.h"
#include "topics/Temas.h"
#include "topics/windows/Temas.h"

namespace {

QString g_lento; // the topic that takes longest to compose

void procuraOMaisLento()
{
    qint64 worst = -1;
    for (const QString &title : Topicos::TodosOsTitulos()) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 3; ++i)
            Topicos::Leitura(title, Topicos::Arquivo());
        if (t.nsecsElapsed() > worst) {
            worst = t.nsecsElapsed();
            g_lento = title;
        }
    }
}

void ComposeTheSlowestTopic(benchmark::State &state)
{
    state.SetLabel(g_lento.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(Topicos::Leitura(g_lento, Topicos::Arquivo()).Length());
}
BENCHMARK(ComposeTheSlowestTopic)->Unit(benchmark::kMillisecond);

void ShowTheSlowestTopic(benchmark::State &state)
{
    Temas w;
    w.resize(680, 560);
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.MostraTema(g_lento);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowTheSlowestTopic)->Unit(benchmark::kMillisecond);

void OpenTheWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = new Temas;
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheWindow)->Unit(benchmark::kMillisecond);

long residenteKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toLong() * 4;
}

// Resident memory grown by opening and closing 100 windows, after a first round that fills the
// caches (reported as a counter, in KB).
void HundredWindowsOpenedAndClosed(benchmark::State &state)
{
    auto ronda = [] {
        for (int i = 0; i < 100; ++i) {
            auto *w = new Temas;
            w->show();
            QApplication::processEvents();
            w->close();
            delete w;
            QApplication::processEvents();
        }
    };
    ronda();
    for (auto _ : state) {
        const long before = residenteKb();
        ronda();
        state.counters["growth_kb"] = double(residenteKb() - before);
    }
}
BENCHMARK(HundredWindowsOpenedAndClosed)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] {
        FrmBib::instance().Carrega();
        procuraOMaisLento();
    });
}

// Sarvinel benchmarks — arranging the frame's windows with a huge report among them. Run:
//   QT_QPA_PLATFORM=offscreen bench_janelas --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/Ferramentas.h"
#include "scripture/FrmBib.h"
#include "search/windows/FrmSelecionar.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"

namespace {

Principal *g_frame = nullptr;

// Six windows: the "Senhor" report of the whole Bible, formatted, a second report, two readers,
// a quick search and a count window, in a 1366×768 frame.
void preparaFrame()
{
    FrmBib::instance().Carrega();
    Registro().WriteString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"), true); // no modal tip
    static Mensagens::Gancho yes; // "show it formatted?" — yes
    Mensagens::DefineGancho(&yes);
    g_frame = new Principal;
    RegistraFerramentas(*g_frame);
    g_frame->resize(1366, 728);
    g_frame->show();
    QApplication::processEvents();
    g_frame->MdiArea()->closeAllSubWindows();
    for (const int code : {3, 1, 2, 9, 1, 3}) {
        QWidget *w = g_frame->AbreFerramenta(code);
        if (auto *sel = qobject_cast<FrmSelecionar *>(w)) {
            sel->Text1->setText(QStringLiteral("Senhor"));
            sel->Pesquisar();
        }
        QApplication::processEvents();
    }
}

void arranja(benchmark::State &state, const char *caption)
{
    QAction *action = nullptr;
    for (QAction *a : g_frame->findChildren<QAction *>()) {
        if (a->text() == QLatin1String(caption))
            action = a;
    }
    QAction *cascade = nullptr;
    for (QAction *a : g_frame->findChildren<QAction *>()) {
        if (a->text() == QLatin1String("Em cascata"))
            cascade = a;
    }
    for (auto _ : state) {
        state.PauseTiming();
        cascade->trigger(); // from a different layout each time
        QApplication::processEvents();
        state.ResumeTiming();
        action->trigger();
        QApplication::processEvents();
    }
}

void TileSideBySideWithHugeReport(benchmark::State &state)
{
    arranja(state, "Lado a lado");
}
BENCHMARK(TileSideBySideWithHugeReport)->Unit(benchmark::kMillisecond)->Iterations(3);

void TileHorizontallyWithHugeReport(benchmark::State &state)
{
    arranja(state, "Horizontal");
}
BENCHMARK(TileHorizontallyWithHugeReport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] { preparaFrame(); });
}

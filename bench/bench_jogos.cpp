// Sarvinel benchmarks — the games on the full data: a new word search generated and shown, the
// quiz opened on its first question, a wrong answer's passage shown. Run:
//   QT_QPA_PLATFORM=offscreen bench_jogos --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QApplication>

#include "games/CacaPalavras.h"
#include "games/Quiz.h"
#include "games/windows/FrmCP.h"
#include "games/windows/Perguntas.h"
#include "scripture/FrmBib.h"
#include "scripture/Passagem.h"
#include "shell/StyledText.h"
#include "shell/windows/RichTextPane.h"

namespace {

void GenerateLevel3(benchmark::State &state)
{
    // Seeds run 1, 2, 3 and so on, so iterations generate different games while each call of the
    // benchmark repeats the same sequence.
    quint64 seed = 1;
    for (auto _ : state) {
        const auto r = CacaPalavras::NovoJogo(3, CacaPalavras::ArquivoDePalavras(), seed++);
        benchmark::DoNotOptimize(r.ok);
    }
}
BENCHMARK(GenerateLevel3)->Unit(benchmark::kMillisecond);

void NewGameShown(benchmark::State &state)
{
    // One window serves all iterations, so its construction and first showing stay out of the
    // time.
    FrmCP w;
    w.show();
    QApplication::processEvents();
    quint64 seed = 1;
    for (auto _ : state) {
        w.Comeca(3, seed++);
        // repaint() paints at once instead of queueing, which puts the drawing inside the timed
        // part.
        w.repaint();
    }
}
BENCHMARK(NewGameShown)->Unit(benchmark::kMillisecond);

void QuizOpensOnItsFirstQuestion(benchmark::State &state)
{
    for (auto _ : state) {
        Perguntas *w = Perguntas::Abre(nullptr);
        QApplication::processEvents();
        state.PauseTiming();
        // Abre can return null, so only an actual window is closed, with the clock stopped.
        if (w)
            w->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(QuizOpensOnItsFirstQuestion)->Unit(benchmark::kMillisecond);

void WrongAnswerPassageShown(benchmark::State &state)
{
    int n = 1;
    for (auto _ : state) {
        const auto q = Quiz::Le(Quiz::Arquivo(), n);
        // Steps by 7 and wraps, staying within 1 to 406: 1, 8 and on to 400, then 7, 14 and on to
        // 406, then 13.
        n = n % 400 + 7;
        // Built and destroyed inside the loop, so both count in the time.
        Frmtrecho w;
        StyledText text;
        text.SetText(Passagem::ExtraiPassagem(q->referencia).texto);
        w.Rich1->Mostra(text);
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(WrongAnswerPassageShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] { FrmBib::instance().Carrega(); });
}

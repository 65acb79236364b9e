// Sarvinel benchmarks — the study aids on the full text: passages of references, the decision
// under the pointer, showing an entry and opening the dictionary. Run:
//   QT_QPA_PLATFORM=offscreen bench_estudo --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include "scripture/FrmBib.h"
#include "scripture/Passagem.h"
#include "shell/windows/RichTextPane.h"
#include "study/windows/ConsultaSobMouse.h"
#include "study/windows/FrmDic.h"

namespace {

// References spread over both testaments, the last chapters among them (the longest searches).
const char *const kReferencias[] = {"Gn.1:1", "Sl.119:105-112", "Ml.4:6", "Mt.5:3e9", "Ap.22:21", "Jd.1:24a25"};

void TextoDaReferencia(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        QString ref = QLatin1String(kReferencias[i++ % 6]);
        benchmark::DoNotOptimize(Passagem::TextoDaReferencia(ref).size());
    }
}
BENCHMARK(TextoDaReferencia)->Unit(benchmark::kMicrosecond);

void ExtraiPassagem(benchmark::State &state)
{
    const QString refs[] = {QStringLiteral("SALMOS,119,1,X,119,176,V"), QStringLiteral("APOCALIPSE,21,1,X,22,21,N"),
                            QStringLiteral("MATEUS,5,43,MATEUS,6,4,NOVO")};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Passagem::ExtraiPassagem(refs[i++ % 3]).texto.size());
}
BENCHMARK(ExtraiPassagem)->Unit(benchmark::kMicrosecond);

// The pointer moving onto a new word of an entry: the word, the reference, the list look-up.
void HoverOnANewWord(benchmark::State &state)
{
    FrmDic dic;
    dic.resize(900, 700);
    dic.show();
    dic.Text1->setText(QStringLiteral("Abraão"));
    QApplication::processEvents();
    RichTextPane *pane = dic.RichTextBox1;
    const QString text = pane->Text();
    QVector<QPoint> points;
    for (qsizetype at = 0; at < text.size() && points.size() < 64; at += 37) {
        QTextCursor c(pane->document());
        c.setPosition(int(pane->ParaDocumento(at)));
        if (pane->viewport()->rect().contains(pane->cursorRect(c).center()))
            points << pane->cursorRect(c).center() + QPoint(2, 0);
    }
    int i = 0;
    for (auto _ : state)
        dic.Consulta->Passa(pane, points[i++ % points.size()]);
}
BENCHMARK(HoverOnANewWord)->Unit(benchmark::kMicrosecond);

void ShowAnEntry(benchmark::State &state)
{
    FrmDic dic;
    dic.resize(900, 700);
    dic.show();
    QApplication::processEvents();
    int row = 0;
    for (auto _ : state) {
        dic.List1->setCurrentRow(row);
        row = (row + 97) % dic.List1->count();
        QApplication::processEvents();
    }
}
BENCHMARK(ShowAnEntry)->Unit(benchmark::kMillisecond);

void OpenTheDictionary(benchmark::State &state)
{
    for (auto _ : state) {
        auto *dic = new FrmDic;
        dic->resize(900, 700);
        dic->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete dic;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheDictionary)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv, [] { FrmBib::instance().Carrega(); });
}

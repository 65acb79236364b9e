// Sarvinel benchmarks — a long styled text (a 5,000-verse search report): styling it in the
// model, showing it in a pane, and writing and reading it as RTF.
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_richtext --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"
#include "bench/BenchSupport.h"

#include <QApplication>
#include <QFile>

#include <malloc.h>
#include <QTextDocument>

#include "shell/Rtf.h"
#include "shell/StyledText.h"
#include "shell/windows/RichTextPane.h"

namespace {

// About 1 MB: chapter titles, verse lines and the word "Senhor" in them.
QString relatorio()
{
    QString text;
    const QString verse = QStringLiteral(
        " E disse o Senhor a Moisés: Fala aos filhos de Israel, e dize-lhes que o Senhor vosso Deus é santo, "
        "e guardareis os meus estatutos e os meus juízos, os quais fazendo o homem viverá.");
    for (int i = 0; i < 5000; ++i) {
        if (i % 10 == 0)
            text += QStringLiteral("LEVÍTICO %1\r\n").arg(i / 10 + 1);
        text += QString::number(i % 40 + 1) + verse + QStringLiteral("\r\n");
    }
    return text;
}

StyledText estiliza(const QString &text)
{
    StyledText t;
    t.SetFontName(QStringLiteral("Arial"));
    t.SetBaseFontSize(12);
    t.SetText(text);
    for (qsizetype at = t.Find(QStringLiteral("LEVÍTICO"), 0, 4); at >= 0; at = t.Find(QStringLiteral("LEVÍTICO"), at + 1, 4)) {
        t.Span(QStringLiteral("\n"), true);
        t.SetSelBold(true);
        t.SetSelColor(QColor(128, 0, 0));
    }
    for (qsizetype at = t.Find(QStringLiteral("Senhor"), 0, 2); at >= 0; at = t.Find(QStringLiteral("Senhor"), at + 1, 2)) {
        t.SetSelBold(true);
        t.SetSelColor(QColor(0, 0, 255));
    }
    t.SetSelection(0, t.Length() + 1000);
    t.SetSelIndent(200, 160);
    return t;
}

void ModelStyling(benchmark::State &state)
{
    const QString text = relatorio();
    for (auto _ : state)
        benchmark::DoNotOptimize(estiliza(text).Length());
    state.counters["bytes"] = text.size();
}
BENCHMARK(ModelStyling)->Unit(benchmark::kMillisecond);

void ShowInPane(benchmark::State &state)
{
    const StyledText t = estiliza(relatorio());
    RichTextPane pane;
    pane.resize(800, 600);
    for (auto _ : state) {
        pane.Mostra(t);
        benchmark::DoNotOptimize(pane.document()->blockCount());
    }
}
BENCHMARK(ShowInPane)->Unit(benchmark::kMillisecond);

void RtfWrite(benchmark::State &state)
{
    const StyledText t = estiliza(relatorio());
    for (auto _ : state)
        benchmark::DoNotOptimize(Rtf::Escreve(t).size());
}
BENCHMARK(RtfWrite)->Unit(benchmark::kMillisecond);

void RtfRead(benchmark::State &state)
{
    const QByteArray rtf = Rtf::Escreve(estiliza(relatorio()));
    for (auto _ : state) {
        StyledText back;
        Rtf::Le(rtf, &back);
        benchmark::DoNotOptimize(back.Length());
    }
}
BENCHMARK(RtfRead)->Unit(benchmark::kMillisecond);

// A note of 5 MB of RTF: the styled report, repeated, with accents, bold and colour.
const QByteArray &notaGrande()
{
    static const QByteArray rtf = [] {
        // The report's RTF per character of text gives the length wanted, cut at a line end.
        const QString parte = relatorio();
        const double rtfPorCaractere = double(Rtf::Escreve(estiliza(parte)).size()) / parte.size();
        const qsizetype wanted = qsizetype(5e6 / rtfPorCaractere);
        QString text;
        while (text.size() < wanted)
            text += parte;
        text.truncate(text.lastIndexOf(QStringLiteral("\r\n"), wanted) + 2);
        return Rtf::Escreve(estiliza(text));
    }();
    return rtf;
}

void NoteRead5MB(benchmark::State &state)
{
    const QByteArray &rtf = notaGrande();
    for (auto _ : state) {
        StyledText back;
        Rtf::Le(rtf, &back);
        benchmark::DoNotOptimize(back.Length());
    }
    state.counters["rtf_MB"] = rtf.size() / 1e6;
}
BENCHMARK(NoteRead5MB)->Unit(benchmark::kMillisecond);

void NoteWrite5MB(benchmark::State &state)
{
    StyledText note;
    Rtf::Le(notaGrande(), &note);
    for (auto _ : state)
        benchmark::DoNotOptimize(Rtf::Escreve(note).size());
}
BENCHMARK(NoteWrite5MB)->Unit(benchmark::kMillisecond);

// Peak memory of reading the note, as a multiple of its file size: the high-water mark is
// reset first (writing 5 to clear_refs), so each repetition measures its own read.
void NoteReadPeakMemory(benchmark::State &state)
{
    const QByteArray &rtf = notaGrande();
    for (auto _ : state) {
        malloc_trim(0); // what earlier runs freed leaves the resident set first
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        const long before = RssKiB("VmRSS:");
        StyledText back;
        Rtf::Le(rtf, &back);
        const long peak = RssKiB("VmHWM:");
        state.counters["peak_x_file_size"] = (peak - before) * 1024.0 / rtf.size();
        benchmark::DoNotOptimize(back.Length());
    }
}
BENCHMARK(NoteReadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv);
}

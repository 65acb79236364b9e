// Sarvinel benchmarks — the study windows made of pictures: opening and scrolling the
// chronology, showing a map and a 24-megapixel photo. Run:
//   QT_QPA_PLATFORM=offscreen bench_estudo_figuras --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench/BenchJanelas.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>

#include <memory>

#include "common/PastaPrograma.h"
#include "study/windows/Form2.h"
#include "study/windows/FrmCrono.h"

namespace {

bool TemArquivo(const char *name)
{
    return QFile::exists(PastaPrograma::Arquivo(QString::fromUtf8(name)));
}

// Linux keeps a peak of the resident memory; writing 5 here starts a new peak.
void ReiniciaPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void OpenChronology(benchmark::State &state)
{
    if (!TemArquivo("\\cronologia.txt")) {
        state.SkipWithError("the program folder has no cronologia.txt");
        return;
    }
    for (auto _ : state) {
        auto w = std::make_unique<FrmCrono>();
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenChronology)->Unit(benchmark::kMillisecond);

void ScrollChronology(benchmark::State &state)
{
    FrmCrono w;
    w.resize(700, 600);
    w.show();
    QApplication::processEvents();
    const int max = w.VScroll1->maximum();
    int value = 0;
    for (auto _ : state) {
        value = (value + w.VScroll1->pageStep() / 3 + 1) % (max + 1);
        w.VScroll1->setValue(value);
        w.repaint();
    }
}
BENCHMARK(ScrollChronology)->Unit(benchmark::kMillisecond);

void ShowMap(benchmark::State &state)
{
    if (!TemArquivo("\\map1.jpg") || !TemArquivo("\\map2.jpg")) {
        state.SkipWithError("the program folder has no maps");
        return;
    }
    Form2 w(QStringLiteral("Mapas"), QStringLiteral("mapas:1"));
    w.resize(1000, 700);
    w.show();
    QApplication::processEvents();
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        w.List1->setCurrentRow(row);
        w.repaint();
    }
}
BENCHMARK(ShowMap)->Unit(benchmark::kMillisecond);

// A photo of a 24-megapixel camera, opened in a new viewer; the peak of memory while it shows
// is reported against the size of the decoded picture.
void ShowLargePhoto(benchmark::State &state)
{
    QTemporaryDir dir;
    const QSize size(6000, 4000);
    {
        // Not one flat colour: a JPEG that decodes like a photograph.
        QImage photo(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, ((x ^ y) >> 3) & 255);
        }
        photo.save(dir.filePath(QStringLiteral("ararate.jpg")), "JPG", 85);
    }
    const QString before = PastaPrograma::Caminho();
    PastaPrograma::Define(dir.path());
    const double decoded = double(size.width()) * size.height() * 4 / 1024;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::processEvents();
        ReiniciaPico();
        const long base = RssKiB();
        state.ResumeTiming();
        {
            Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
            w.resize(1000, 700);
            w.show();
            w.repaint();
            state.PauseTiming();
            worst = qMax(worst, (RssKiB("VmHWM:") - base) / decoded);
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["pico_sobre_decodificada"] = worst;
    PastaPrograma::Define(before);
}
BENCHMARK(ShowLargePhoto)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaComJanelas(argc, argv);
}

// Sarvinel benchmarks — the transfers, the whole-Bible download and the audio window, against
// the program's local site on 127.0.0.1.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "SiteLocal.h"
#include "common/PastaPrograma.h"
#include "online/Atualizacao.h"
#include "online/Audio.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "online/windows/FrmAudio.h"

namespace {
// Not owned: it points at the site on main's stack, set before the benchmarks run because
// endereco() dereferences it.
SiteLocal *g_site = nullptr;

QString endereco(const char *path)
{
    // Plain concatenation, so the path brings its own leading slash.
    return g_site->Base() + QString::fromLatin1(path);
}

void PegaPaginaCurta(benchmark::State &state)
{
    const QString url = endereco("/update.php?tradu=padrao&prog=Sarvinel");
    for (auto _ : state)
        benchmark::DoNotOptimize(Transferencia::PegaPagina(url, 5, Transferencia::CabecalhoPadrao));
}
BENCHMARK(PegaPaginaCurta)->Unit(benchmark::kMillisecond);

void GetConteudoCurto(benchmark::State &state)
{
    const QString url = endereco("/lista.php?prog=Sarvinel&versao=3.8.3");
    // One DL is reused by all iterations here, whereas Download10MB builds a new one each time.
    DL dl;
    for (auto _ : state)
        benchmark::DoNotOptimize(dl.GetConteudo(url));
}
BENCHMARK(GetConteudoCurto)->Unit(benchmark::kMillisecond);

// A 10 MB file to disk; the counter is how much the resident memory grew over the run.
void Download10MB(benchmark::State &state)
{
    // 10485760 is 10 × 1024 × 1024 bytes.
    const QString url = endereco("/bytes/10485760");
    const QString file = QDir::tempPath() + QStringLiteral("/sarvinel-bench-10mb.bin");
    const long before = RssKiB();
    // Starting from the first reading keeps the growth from going below zero; if /proc cannot be
    // read, both readings are -1 and the counter is 0.
    long peak = before;
    for (auto _ : state) {
        DL dl;
        if (dl.Download(url, file) != DL::Concluido)
            state.SkipWithError("download failed");
        // Sampled after the transfer returns, while dl is still alive.
        peak = qMax(peak, RssKiB());
    }
    state.counters["rss_growth_KiB"] = double(peak - before);
    QFile::remove(file);
}
BENCHMARK(Download10MB)->Unit(benchmark::kMillisecond);

// Every chapter of the Bible into an empty folder (the site's notice for the chapters it does
// not read aloud).
void TodosOsCapitulos(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the folder happens with the clock stopped, so only the download is timed.
        QDir(Audio::PastaLocal()).removeRecursively();
        QDir().mkpath(Audio::PastaLocal());
        state.ResumeTiming();
        BaixadorDeAudio baixador(endereco("/audio/mp3/"));
        // Both conditions matter: the run must end as finished and count 1189 chapters, 929 of the
        // Old Testament plus 260 of the New.
        if (baixador.Executa() != BaixadorDeAudio::Resultado::Concluido || baixador.Baixados() != 1189)
            state.SkipWithError("download incomplete");
    }
}
BENCHMARK(TodosOsCapitulos)->Unit(benchmark::kMillisecond)->Iterations(1);

// From "Ouvir" on a downloaded chapter to the player playing with a known duration.
void AudioBaixadoAteTocar(benchmark::State &state)
{
    QDir().mkpath(Audio::PastaLocal());
    const QString local = Audio::ArquivoLocal(QStringLiteral("Gênesis"), 1);
    QFile::remove(local);
    QFile::copy(g_site->Raiz() + QStringLiteral("/audio/gen_01.mp3"), local);
    for (auto _ : state) {
        FrmAudio::Ouvir(QStringLiteral("Gênesis"), 1, 50);
        FrmAudio *w = FrmAudio::Existente();
        // This timer only limits the wait to 10 seconds; the benchmark's own clock also covers the
        // call to Ouvir.
        QElapsedTimer t;
        t.start();
        // Events are pumped in slices of up to 5 ms, because the player's state changes arrive
        // through the event loop.
        while (!(w->Player->playbackState() == QMediaPlayer::PlayingState && w->Player->duration() > 0)
               && t.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        w->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(AudioBaixadoAteTocar)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    IsolaHome(home);
    // IsolaHome covers home and configuration only; the data folders are redirected here, before
    // the application exists. The system folders stay in the search list.
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/share")).toUtf8());
    qputenv("XDG_DATA_DIRS", ("/usr/local/share:/usr/share:" + home.path() + QStringLiteral("/comum")).toUtf8());
    QDir().mkpath(home.path() + QStringLiteral("/comum"));
    // Only a default: a backend already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Qt requires this attribute to be set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
    // Declared after app, so it is destroyed first, and it outlives every benchmark run.
    SiteLocal site;
    if (!site.Inicia(0))
        return 1;
    g_site = &site;
    Site::Define(site.Base());
    Atualizacao::JaVerificado = true; // the update check is not what is measured
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

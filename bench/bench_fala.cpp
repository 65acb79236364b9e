// Sarvinel benchmarks — the chapter read aloud: how soon the first sound of the longest chapter
// is ready, how much faster than real time the whole of it is made, and what a reading of it
// costs in memory above the program's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "BenchSupport.h"
#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "speech/Leitor.h"
#include "speech/Sintetizador.h"

namespace {

constexpr int Salmos = 19;

// From the request (the chapter's text cut out) to the first piece of sound.
void PrimeiroPedacoSalmo119(benchmark::State &state)
{
    for (auto _ : state) {
        const auto trechos = Fala::TrechosDoCapitulo(Salmos, 119, FrmBib::instance().RichVelho);
        qint64 bytes = 0;
        Fala::Sintetizador::Sintetiza(*trechos, {}, [&bytes](Fala::Pedaco &&p) {
            bytes += p.pcm.size();
            return bytes == 0; // stop at the first sound
        });
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(PrimeiroPedacoSalmo119)->Unit(benchmark::kMillisecond);

// The whole chapter; "xTempoReal" is seconds of speech made per second of work.
void Salmo119Inteiro(benchmark::State &state)
{
    const auto trechos = Fala::TrechosDoCapitulo(Salmos, 119, FrmBib::instance().RichVelho);
    double segundos = 0;
    for (auto _ : state) {
        qint64 amostras = 0;
        Fala::Sintetizador::Sintetiza(*trechos, {}, [&amostras](Fala::Pedaco &&p) {
            amostras += p.pcm.size() / 2;
            return true;
        });
        segundos += double(amostras) / Fala::Sintetizador::Taxa();
    }
    state.counters["xTempoReal"] = benchmark::Counter(segundos, benchmark::Counter::kIsRate);
    state.counters["minutos"] = segundos / state.iterations() / 60.0;
}
BENCHMARK(Salmo119Inteiro)->Unit(benchmark::kMillisecond);

// An output that plays as fast as it is fed, a few kilobytes at a time, like a sound card.
class SaidaRapida : public Fala::SaidaDeFala
{
public:
    qint64 escritas = 0;
    bool Abre(int, QString *) override { return true; }
    qint64 Livre() const override { return 16384; }
    qint64 Escreve(const QByteArray &pcm) override
    {
        escritas += pcm.size() / 2;
        return pcm.size();
    }
    qint64 Tocadas() const override { return escritas; }
    void Pausa() override {}
    void Continua() override {}
    void Fecha() override {}
};

// The most memory above the program's while the whole of Salmos 119 is read.
void MemoriaLendoSalmo119(benchmark::State &state)
{
    long pico = 0;
    for (auto _ : state) {
        const long antes = RssKiB();
        Fala::Leitor leitor([] { return std::make_unique<SaidaRapida>(); });
        bool fim = false;
        QObject::connect(&leitor, &Fala::Leitor::Terminou, [&fim] { fim = true; });
        leitor.Le(Salmos, 119);
        while (!fim) {
            leitor.Avanca();
            pico = qMax(pico, RssKiB() - antes);
            QThread::usleep(200);
        }
    }
    state.counters["MBacima"] = double(pico) / 1024.0;
}
BENCHMARK(MemoriaLendoSalmo119)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    IsolaHome(home);
    PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
    FrmBib::instance().Carrega();
    if (FrmBib::instance().RichVelho.IsEmpty() || !Fala::Sintetizador::Prepara()) {
        std::fprintf(stderr, "bench_fala: needs the Bible text in %s and the pt-br voice\n", PROGRAM_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

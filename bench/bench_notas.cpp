// Sarvinel benchmarks — the notes as one document, the backup file and its restore, on a study of
// years: a 2 KB note on each of the 1,189 chapters and 2,000 highlighted verses, with the full
// text for the quoted verses. Run offscreen:
//   QT_QPA_PLATFORM=offscreen bench_notas --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Each benchmark reports the process's peak resident memory so far (PicoMiB).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/BenchSupport.h"
#include "common/Cp1252.h"
#include "common/PastaPrograma.h"
#include "notes/CopiaDeSeguranca.h"
#include "notes/Exportacao.h"
#include "reader/Notas.h"
#include "reader/Pagina.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"

namespace {

QString g_raiz;

CopiaDeSeguranca::Local local(const QString &root)
{
    return {root + QStringLiteral("/Notas"), root + QStringLiteral("/MarcaTexto.ini"), root + QStringLiteral("/jogos")};
}

// 1,189 notes of about 2 KB with some formatting, and 2,000 highlights spread over the chapters.
void preparaEstudo(const QString &root)
{
    const CopiaDeSeguranca::Local l = local(root);
    QDir().mkpath(l.pastaNotas);
    QByteArray ini;
    int marks = 0, chapterIndex = 0;
    for (int o = 1; o <= BookTable::NumLivros; ++o) {
        const Livro *book = BookTable::PorOrdinal(o);
        ini += Cp1252::encode(u'[' + book->marcador + QStringLiteral("]\r\n"));
        for (int c = 1; c <= BookTable::NumCapitulos(book->posicaoLista); ++c, ++chapterIndex) {
            QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}\\f0\\fs22 ";
            while (rtf.size() < 2000)
                rtf += "Estudo do cap\\'edtulo: {\\b o que diz}, {\\i a quem diz} e {\\cf1 por qu\\'ea}.\\par ";
            rtf += "}";
            QFile f(l.pastaNotas + u'/' + Notas::TiraEspaco(Pagina::TituloDaPagina(o, c)) + QStringLiteral(".rtf"));
            f.open(QIODevice::WriteOnly);
            f.write(rtf);
            // Two verses on most chapters, until there are 2,000.
            QByteArray list = ",";
            for (int v = 1; v <= 2 && marks < 2000; ++v, ++marks)
                list += QByteArray::number(v + chapterIndex % 5) + ',';
            if (list.size() > 1)
                ini += QByteArray::number(c) + '=' + list + "\r\n";
        }
    }
    QFile f(l.marcaTexto);
    f.open(QIODevice::WriteOnly);
    f.write(ini);
}

void Pico(benchmark::State &state)
{
    state.counters["PicoMiB"] = double(RssKiB("VmHWM:")) / 1024.0;
}

void ExportPdf(benchmark::State &state)
{
    const QString out = g_raiz + QStringLiteral("/anotacoes.pdf");
    const CopiaDeSeguranca::Local l = local(g_raiz + QStringLiteral("/estudo"));
    for (auto _ : state) {
        Exportacao::Resultado r;
        Exportacao::Exporta(out, Exportacao::Formato::Pdf, {}, {l.pastaNotas, l.marcaTexto, {}}, &r);
        benchmark::DoNotOptimize(r.anotacoes);
    }
    Pico(state);
}
BENCHMARK(ExportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void Backup(benchmark::State &state)
{
    const QString out = g_raiz + QStringLiteral("/copia.sarvinel");
    for (auto _ : state)
        CopiaDeSeguranca::Guarda(out, local(g_raiz + QStringLiteral("/estudo")));
    Pico(state);
}
BENCHMARK(Backup)->Unit(benchmark::kMillisecond);

// Into an empty place (every note written) and over the same study (every note compared).
void Restore(benchmark::State &state)
{
    const QString file = g_raiz + QStringLiteral("/copia.sarvinel");
    CopiaDeSeguranca::Guarda(file, local(g_raiz + QStringLiteral("/estudo")));
    const bool empty = state.range(0) == 0;
    const QString target = empty ? g_raiz + QStringLiteral("/vazio") : g_raiz + QStringLiteral("/estudo");
    for (auto _ : state) {
        if (empty) {
            state.PauseTiming();
            QDir(target).removeRecursively();
            state.ResumeTiming();
        }
        const auto plan = CopiaDeSeguranca::Prepara(file, local(target));
        if (plan)
            CopiaDeSeguranca::Aplica(*plan, local(target));
    }
    state.SetLabel(empty ? "em pasta vazia" : "sobre o mesmo estudo");
    Pico(state);
}
BENCHMARK(Restore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    IsolaHome(home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
    FrmBib::instance().Carrega();
    g_raiz = home.path();
    preparaEstudo(g_raiz + QStringLiteral("/estudo"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

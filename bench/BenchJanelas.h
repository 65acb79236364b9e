// Sarvinel benchmarks — the start of the benchmarks that need windows.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchSupport.h"
#include "common/PastaPrograma.h"

// The benchmarks that need windows: an isolated home, the application, the build's program
// folder, then \a prepare, then the benchmarks.
inline int ExecutaComJanelas(int argc, char **argv, const std::function<void()> &prepare = {})
{
    QTemporaryDir home;
    IsolaHome(home);
    QApplication app(argc, argv);
    PastaPrograma::Define(QStringLiteral(PROGRAM_DIR));
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The main of a benchmark whose code draws on surfaces or windows: the Qt
// application exists around the runs.
#pragma once
#include <benchmark/benchmark.h>

#include "platform/widgets/aplicacao.h"

inline int executarBenchmarksComAplicacao(int argc, char** argv) {
    int argcQt = 1;
    plataforma::iniciarAplicacao(argcQt, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plataforma::finalizarAplicacao();
    return 0;
}

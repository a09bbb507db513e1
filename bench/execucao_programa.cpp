// The program loader's cost: splitting a program text into line records with
// their positions, for growing programs (a run reloads the whole file).
#include <benchmark/benchmark.h>

#include "windows/editor/execucao_programa.h"

namespace {

void BM_SepararLinhas(benchmark::State& estado) {
    std::string texto;
    for (int64_t i = 0; i < estado.range(0); ++i) texto += "P" + std::to_string(i + 1) + ", X10.5, Y-3\r\n";
    Programa programa;
    for (auto _ : estado) {
        separarLinhasPrograma(texto, programa);
        benchmark::DoNotOptimize(programa.ultimaLinha);
    }
    estado.SetComplexityN(estado.range(0));
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_SepararLinhas)->RangeMultiplier(8)->Range(64, 262144)->Complexity();

}  // namespace

BENCHMARK_MAIN();

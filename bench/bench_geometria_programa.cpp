// A generated program of 100,000 point, line and circle statements run as a
// program file through executarPrograma without drawing (reload, reset and
// every line through the interpreter and the geometry statement handlers),
// as reopening a large drawing does.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ambiente_bench.h"
#include "bench/programa_geometria.h"
#include "windows/editor/execucao_programa.h"
#include "model/documento.h"

namespace {

void BM_ProgramaGeometria(benchmark::State& estado) {
    ambiente_bench::Instalacao instalacao("geometria", gerarProgramaGeometria(static_cast<int32_t>(estado.range(0))));

    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the generated program failed");
    if (documentoAtual.numPontos == 0) estado.SkipWithError("nothing was built");
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_ProgramaGeometria)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

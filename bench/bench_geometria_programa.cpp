// A generated program of point, line and circle statements run as a program
// file through executarPrograma without drawing (reload, reset and every line
// through the interpreter and the geometry statement handlers), as reopening
// a large drawing does: at 10,000, 100,000 and 1,000,000 statements, the
// first run of a process alone (cold), and the heap a statement leaves in use.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench/ambiente_bench.h"
#include "bench/programa_geometria.h"
#include "windows/editor/execucao_programa.h"
#include "model/documento.h"
#include "windows/editor/editor_programa.h"
#include "wiring/nova_sessao.h"

namespace {

void rodar(benchmark::State& estado) {
    ambiente_bench::Instalacao instalacao("geometria", gerarProgramaGeometria(static_cast<int32_t>(estado.range(0))));
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the generated program failed");
    if (documentoAtual.numPontos == 0) estado.SkipWithError("nothing was built");
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

void BM_ProgramaGeometria(benchmark::State& estado) { rodar(estado); }
BENCHMARK(BM_ProgramaGeometria)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The first run of the process, run alone (--benchmark_filter): the tables,
// the line store and the editor's text are made from nothing, as when the
// desktop program opens a program at its start.
void BM_ProgramaGeometriaFria(benchmark::State& estado) { rodar(estado); }
BENCHMARK(BM_ProgramaGeometriaFria)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes a statement leaves in use after a run, from an empty session: the element tables, the line records and their texts,
// the editor's text (no document tree here: the desktop program adds its
// node per object).
void BM_BytesPorInstrucao(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    ambiente_bench::Instalacao instalacao("geometria", gerarProgramaGeometria(n));
    // Whatever an earlier case of the process left is let go first.
    iniciarNovaSessao();
    documentoAtual.programa = Programa{};
    editorPrograma().rtb.definirTexto("");
    malloc_trim(0);
    const size_t antes = ambiente_bench::bytesEmUso();
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the generated program failed");
    estado.counters["bytes_por_instrucao"] =
        (static_cast<double>(ambiente_bench::bytesEmUso()) - static_cast<double>(antes)) / n;
}
BENCHMARK(BM_BytesPorInstrucao)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

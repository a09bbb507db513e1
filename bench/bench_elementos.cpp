// Storing a million points and a million lines through the element stores
// (no sketch, no tree), as a long generated program would.
#include <benchmark/benchmark.h>

#include <cmath>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "model/documento.h"
#include "vocabulary/palavras_chave.h"

namespace {

void ligarPalavras() {
    servicosGeometria::desligarTodos();
    montarTabelaPalavrasChave();
}

void BM_GuardarPontosERetas(benchmark::State& estado) {
    ligarPalavras();
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        documentoAtual = Documento{};
        estado.ResumeTiming();
        for (int32_t i = 1; i <= quantidade; ++i) {
            Elemento p = criarPontoXY(i * 0.5, i * 0.25);
            p.marca = i;
            p.definicao = "PXY";
            benchmark::DoNotOptimize(guardarPonto(p, false));
            Elemento l;
            l.x = 0.6;  // direction: sin, cos
            l.y = 0.8;
            l.raio = i * 0.1;
            l.inicio = 0;
            l.fim = 10;
            l.marca = i;
            l.definicao = "LPP";
            benchmark::DoNotOptimize(guardarReta(l, false));
        }
    }
    estado.SetItemsProcessed(estado.iterations() * quantidade * 2);
}
BENCHMARK(BM_GuardarPontosERetas)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The first-free search walks the table, so numbering by mark 0 is quadratic:
// shown on a smaller table for the record.
void BM_GuardarPontosPrimeiroLivre(benchmark::State& estado) {
    ligarPalavras();
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        documentoAtual = Documento{};
        estado.ResumeTiming();
        for (int32_t i = 1; i <= quantidade; ++i) {
            Elemento p = criarPontoXY(i, i);
            benchmark::DoNotOptimize(guardarPonto(p, false));
        }
    }
    estado.SetItemsProcessed(estado.iterations() * quantidade);
}
BENCHMARK(BM_GuardarPontosPrimeiroLivre)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

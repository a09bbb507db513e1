// Tokenizing statements: a typical short statement and very long lines, which
// must stay linear in the length of the line.
#include <benchmark/benchmark.h>

#include "language/linha.h"
#include "language/vocabulary/palavras_chave.h"
#include "texts/ini_sistema.h"

namespace {

void prepararTabela() {
    if (tabelaPalavrasChave.empty()) {
        idioma = 2;
        montarTabelaPalavrasChave();
    }
}

void BM_StatementCurta(benchmark::State& estado) {
    prepararTabela();
    LinhaPrograma linha;
    for (auto _ : estado) {
        linha.texto = "PF12, P1, L-3, C4, R 12.5, X&HFF, T\"a, b\"";
        benchmark::DoNotOptimize(analisarLinha(linha, false));
    }
}
BENCHMARK(BM_StatementCurta);

void BM_LinhaLonga(benchmark::State& estado) {
    prepararTabela();
    std::string texto = "PF1";
    for (int64_t i = 0; i < estado.range(0); ++i) texto += ", P" + std::to_string(i + 1);
    LinhaPrograma linha;
    for (auto _ : estado) {
        linha.texto = texto;
        benchmark::DoNotOptimize(analisarLinha(linha, false));
    }
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_LinhaLonga)->RangeMultiplier(8)->Range(8, 32768)->Complexity();

}  // namespace

BENCHMARK_MAIN();

// Tokenizing statements: a typical short statement and very long lines, which
// must stay linear in the length of the line; and the common statement of
// keyword and number tokens, which should allocate nothing once the line
// record has its room (counted by replacing the global allocator here).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "texts/ini_sistema.h"

namespace {
std::atomic<int64_t> alocacoes{0};
}  // namespace

void* operator new(std::size_t tamanho) {
    alocacoes.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(tamanho == 0 ? 1 : tamanho)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

// Statements as a drawing program holds them, each longer than a short
// string: reported with the allocations per statement.
void BM_InstrucaoComum(benchmark::State& estado) {
    prepararTabela();
    const char* textos[] = {"P12345 = X996.5, Y990", "L23456 = P12345, A45, D12.5", "C3456 = P12344, R10.5",
                            "A7 = X10, Y20, R10, A0, A90"};
    LinhaPrograma linha;
    int64_t linhas = 0;
    const int64_t antes = alocacoes.load();
    for (auto _ : estado) {
        linha.texto = textos[linhas++ % 4];
        benchmark::DoNotOptimize(analisarLinha(linha, false));
    }
    estado.counters["alocacoes/instrucao"] =
        static_cast<double>(alocacoes.load() - antes) / static_cast<double>(std::max<int64_t>(linhas, 1));
}
BENCHMARK(BM_InstrucaoComum);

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

// Lookups in the profile table at n and 10n held entries, as the cut makes
// them: whether a profile exists (a const read), then the profile itself
// through the table the statements write (a non-const read), in an order
// that jumps about the table. The numbers held are dense (1..n), spaced (one
// in 37) or far apart (anywhere below 2^30); every held entry is looked up
// 20 times. Also the heap one profile under a high number takes alone.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "model/tabela_perfis.h"

namespace {

enum Espaco { densos, espacados, distantes };

std::vector<int32_t> numerosGuardados(int32_t n, Espaco espaco) {
    std::vector<int32_t> numeros;
    numeros.reserve(static_cast<size_t>(n));
    std::mt19937 aleatorio(12345);
    if (espaco == distantes) {
        std::uniform_int_distribution<int32_t> d(1, 1 << 30);
        while (numeros.size() < static_cast<size_t>(n)) numeros.push_back(d(aleatorio));
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    } else {
        const int32_t passo = espaco == densos ? 1 : 37;
        for (int32_t i = 1; i <= n; ++i) numeros.push_back(i * passo);
    }
    return numeros;
}

void consultas(benchmark::State& estado, Espaco espaco) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const std::vector<int32_t> numeros = numerosGuardados(n, espaco);
    TabelaPerfis tabela;
    for (const int32_t k : numeros) {
        Perfil& p = tabela[static_cast<size_t>(k)];
        p.elementosAtivos = 1 + k % 3;
    }
    std::vector<int32_t> ordem;
    ordem.reserve(numeros.size() * 20);
    for (int r = 0; r < 20; ++r) ordem.insert(ordem.end(), numeros.begin(), numeros.end());
    std::shuffle(ordem.begin(), ordem.end(), std::mt19937(777));
    int64_t soma = 0;
    for (auto _ : estado) {
        for (const int32_t k : ordem) {
            const size_t i = static_cast<size_t>(k);
            if (std::as_const(tabela)[i].elementosAtivos > 0) soma += tabela[i].elementosAtivos;
        }
        benchmark::DoNotOptimize(soma);
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(ordem.size()));
}

void BM_TabelaConsultasDensas(benchmark::State& estado) { consultas(estado, densos); }
void BM_TabelaConsultasEspacadas(benchmark::State& estado) { consultas(estado, espacados); }
void BM_TabelaConsultasDistantes(benchmark::State& estado) { consultas(estado, distantes); }
BENCHMARK(BM_TabelaConsultasDensas)->Arg(8000)->Arg(80000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabelaConsultasEspacadas)->Arg(8000)->Arg(80000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabelaConsultasDistantes)->Arg(8000)->Arg(80000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes one profile under number 999,998 takes, table and all: a
// thousand such tables, so that the allocator's caches of freed blocks do not
// hide the cost.
void BM_TabelaBytesNumeroAlto(benchmark::State& estado) {
    constexpr size_t tabelas = 1000;
    double bytes = 0;
    for (auto _ : estado) {
        malloc_trim(0);
        const size_t antes = mallinfo2().uordblks;
        {
            std::vector<TabelaPerfis> todas(tabelas);
            for (TabelaPerfis& tabela : todas) tabela[999'998].elementosAtivos = 1;
            bytes = static_cast<double>(mallinfo2().uordblks - antes) / tabelas;
            benchmark::DoNotOptimize(todas.data());
        }
    }
    estado.counters["bytes"] = bytes;
}
BENCHMARK(BM_TabelaBytesNumeroAlto)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();

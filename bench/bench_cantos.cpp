// Corner chamfers at every corner of a profile (PF n, CH, D d), the walk
// round the corners that fillets share: a regular polygon of n sides through
// the statement, at n and 10 n corners.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "apoio_bench.h"
#include "bench/ambiente_bench.h"
#include "kernel/profiles/perfis.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "wiring/nova_sessao.h"

namespace {

// A regular polygon of `n` sides round a circle of radius 1000.
Perfil poligono(int32_t n) {
    std::vector<std::array<double, 2>> v;
    for (int32_t k = 0; k < n; ++k) {
        const double a = 2 * 3.14159265358979 * k / n;
        v.push_back({1000 * std::cos(a), 1000 * std::sin(a)});
    }
    return poligonoBench(v);
}

void medirCantos(benchmark::State& estado, const std::string& linha) {
    static ambiente_bench::Instalacao instalacao("cantos", "");
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const Perfil p = poligono(n);
    int32_t elementos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarNovaSessao();
        Perfil copia = p;
        guardarPerfil(1, copia, "PF");
        estado.ResumeTiming();
        benchmark::DoNotOptimize(executarLinha(linha, ModoLinha::executar));
        elementos = documentoAtual.tabelaPerfis[1].elementosAtivos;
    }
    estado.counters["elementos"] = elementos;
    estado.SetComplexityN(n);
}

// Each side of 2000 sin(pi / n) loses a little at both ends.
void BM_ChanfrosEmTodosOsCantos(benchmark::State& estado) { medirCantos(estado, "PF1, CH, D0.01"); }
BENCHMARK(BM_ChanfrosEmTodosOsCantos)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();

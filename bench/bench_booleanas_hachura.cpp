// The union of a row of overlapping slotted circles (100 to 1,000 profiles,
// accumulated one by one as the SUM statement does) and the hatching of a
// sheet-size profile at spacing 1.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "apoio_bench.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/hachura.h"

namespace {

constexpr double pi = 3.14159265358979;

// A counter-clockwise circle of radius 5 round (cx, 0) with a slot 3.4 wide
// cut into its right side to 1 mm from the centre.
Perfil circuloComRanhura(double cx) {
    const double a = 20 * pi / 180;
    Elemento arco = arcoBench(5, a, 2 * pi - a);
    arco.x = cx;
    const double xb = cx + 5 * std::cos(a), yb = 5 * std::sin(a);
    Perfil p;
    p.elementos = {arco, retaBench(xb, -yb, cx + 1, -yb), retaBench(cx + 1, -yb, cx + 1, yb),
                   retaBench(cx + 1, yb, xb, yb)};
    p.numElementos = 4;
    return p;
}

void BM_UniaoCirculosComRanhura(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::vector<Perfil> perfis;
    for (int32_t i = 0; i < n; ++i) perfis.push_back(circuloComRanhura(7.0 * i));
    Perfil acumulado;
    for (auto _ : estado) {
        acumulado = perfis[0];
        for (int32_t i = 1; i < n; ++i) {
            Perfil r;
            aplicarOperacaoBooleana(acumulado, perfis[static_cast<size_t>(i)], r, 1, 1, false);
            acumulado = std::move(r);
        }
        benchmark::DoNotOptimize(acumulado.numElementos);
    }
    estado.counters["elementos"] = acumulado.numElementos;
    estado.SetComplexityN(n);
}
BENCHMARK(BM_UniaoCirculosComRanhura)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HachuraChapa(benchmark::State& estado) {
    Perfil p;
    p.elementos = {retaBench(0, 0, 2000, 0), retaBench(2000, 0, 2000, 1000), retaBench(2000, 1000, 0, 1000),
                   retaBench(0, 1000, 0, 0)};
    p.numElementos = 4;
    p.tipoHachura = 1;
    p.passoHachura = 1;
    for (auto _ : estado) {
        gerarLinhasHachura(p);
        benchmark::DoNotOptimize(p.numAuxiliares);
    }
    estado.counters["linhas"] = p.numAuxiliares;
}
BENCHMARK(BM_HachuraChapa)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

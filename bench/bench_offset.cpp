// The profile offset on gear-like outlines of lines and arcs: one outline of
// 1,000 to 100,000 elements (also with the progress display connected as the
// program connects it), and 1,000 outlines of 100 elements; a circle drawn
// as 10,000 and 100,000 short sides; and a row of
// chambers joined by waists narrower than the kerf, whose offset parts into
// one loop per chamber (100 to 10,000 chambers).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "apoio_bench.h"
#include "kernel/profiles/offset.h"
#include "language/interrupcao.h"
#include "principal_qt.h"
#include "kernel/profiles/perfis.h"

namespace {

constexpr double pi = 3.14159265358979;

// A counter-clockwise gear of n / 4 teeth, 1 mm apart along its root circle
// and 0.5 mm high: per tooth a root arc, a rising flank, a tip arc and a
// falling flank.
Perfil engrenagem(int32_t n) {
    const int32_t dentes = n / 4;
    const double passo = 2 * pi / dentes;
    const double raiz = dentes / (2 * pi), topo = raiz + 0.5;
    Perfil p;
    p.elementos.clear();
    p.elementos.reserve(static_cast<size_t>(n));
    auto polar = [](double r, double a, double& x, double& y) {
        x = r * std::cos(a);
        y = r * std::sin(a);
    };
    for (int32_t k = 0; k < dentes; ++k) {
        const double a = k * passo;
        double x1, y1, x2, y2;
        p.elementos.push_back(arcoBench(raiz, a, a + 0.3 * passo));
        polar(raiz, a + 0.3 * passo, x1, y1);
        polar(topo, a + 0.45 * passo, x2, y2);
        p.elementos.push_back(retaBench(x1, y1, x2, y2));
        p.elementos.push_back(arcoBench(topo, a + 0.45 * passo, a + 0.85 * passo));
        polar(topo, a + 0.85 * passo, x1, y1);
        polar(raiz, a + passo, x2, y2);
        p.elementos.push_back(retaBench(x1, y1, x2, y2));
    }
    p.elementosAtivos = static_cast<int32_t>(p.elementos.size());
    return p;
}

void BM_OffsetEngrenagem(benchmark::State& estado) {
    const Perfil p = engrenagem(static_cast<int32_t>(estado.range(0)));
    Perfil r;
    for (auto _ : estado) {
        const bool impossivel = calcularPerfilParalelo(p, 0.1, r, false);
        benchmark::DoNotOptimize(impossivel);
    }
    estado.counters["elementos"] = p.elementosAtivos;
    estado.counters["resultado"] = r.elementosAtivos;
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_OffsetEngrenagem)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The same with the clearance pass showing its progress.
void BM_OffsetEngrenagemComProgresso(benchmark::State& estado) {
    servicosPerfis::progresso = [](int32_t atual, int32_t total) { return atualizarProgresso(atual, total, false); };
    const Perfil p = engrenagem(static_cast<int32_t>(estado.range(0)));
    Perfil r;
    for (auto _ : estado) {
        const bool impossivel = calcularPerfilParalelo(p, 0.1, r, false);
        benchmark::DoNotOptimize(impossivel);
    }
    servicosPerfis::progresso = nullptr;
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_OffsetEngrenagemComProgresso)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// A circle of diameter 100 about the origin drawn as a regular polygon of n
// short sides, offset inwards by 1 with sharp corners, as a kerf cuts it
// (10,000 and 100,000 sides).
void BM_OffsetPoligonoRegular(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::vector<std::array<double, 2>> v;
    for (int32_t k = 0; k < n; ++k) v.push_back({50 * std::cos(2 * pi * k / n), 50 * std::sin(2 * pi * k / n)});
    const Perfil p = poligonoBench(v);
    Perfil r;
    for (auto _ : estado) {
        const bool impossivel = calcularPerfilParalelo(p, -1, r, true);
        if (impossivel) estado.SkipWithError("the offset must be possible");
    }
    estado.counters["resultado"] = r.elementosAtivos;
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_OffsetPoligonoRegular)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OffsetMilPerfis(benchmark::State& estado) {
    std::vector<Perfil> perfis(1000);
    for (size_t i = 0; i < perfis.size(); ++i) perfis[i] = engrenagem(100);
    Perfil r;
    for (auto _ : estado)
        for (const Perfil& p : perfis) benchmark::DoNotOptimize(calcularPerfilParalelo(p, 0.1, r, false));
}
BENCHMARK(BM_OffsetMilPerfis)->Unit(benchmark::kMillisecond);

// A row of `n` chambers 4 x 4 joined by waists 1 wide, counter-clockwise.
Perfil camaras(int32_t n) {
    std::vector<std::array<double, 2>> v;
    for (int32_t i = 0; i < n; ++i) {
        v.push_back({5.0 * i, 0});
        v.push_back({5.0 * i + 4, 0});
        if (i + 1 < n) {
            v.push_back({5.0 * i + 4, 1.5});
            v.push_back({5.0 * i + 5, 1.5});
        }
    }
    for (int32_t i = n - 1; i >= 0; --i) {
        v.push_back({5.0 * i + 4, 4});
        v.push_back({5.0 * i, 4});
        if (i > 0) {
            v.push_back({5.0 * i, 2.5});
            v.push_back({5.0 * i - 1, 2.5});
        }
    }
    return poligonoBench(v);
}

void BM_OffsetEmLacos(benchmark::State& estado) {
    const Perfil p = camaras(static_cast<int32_t>(estado.range(0)));
    std::vector<Perfil> lacos;
    for (auto _ : estado) {
        const bool impossivel = calcularLacosParalelos(p, -0.6, lacos, true);
        benchmark::DoNotOptimize(impossivel);
    }
    if (static_cast<int64_t>(lacos.size()) != estado.range(0)) estado.SkipWithError("one loop per chamber expected");
    estado.counters["lacos"] = static_cast<double>(lacos.size());
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_OffsetEmLacos)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return executarBenchmarksComAplicacao(argc, argv); }

// Drawings whose outlines nest, imported with their profiles (`DXF, ..., NDT,
// GPF`) and cut with a kerf (`TOOL, D0.2, LASER` and `CUT1 = ALL, OFF0.1,
// RGT`): the cut asks which outline holds which (levels, the holes'
// directions, the outlines round each hole, the cut order) and measures each
// path's clearance from the others. Nested outlines have nested boxes, all
// overlapping, so every question a box answers costs the whole nest; these
// grow with what lies near instead. Coordinates are written to 4 decimals,
// as CAD programs write them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <numbers>
#include <string>

#include "bench/ambiente_bench.h"
#include "bench/entidades_dxf_bench.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "windows/editor/execucao_programa.h"

namespace {

using dxf_bench::par;

const char* const corte = "TOOL, D0.2, LASER\r\nCUT1 = ALL, OFF0.1, RGT\r\n";

std::string quatro(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

void inicio(std::string& t) {
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
}

void fim(std::string& t) {
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
}

// A closed LWPOLYLINE of m points about (cx, cy): radius r, wobbling by
// `onda` (a contour line of a map when onda is not 0).
void anel(std::string& t, double cx, double cy, double r, int32_t m, double onda, double fase) {
    par(t, 0, "LWPOLYLINE");
    par(t, 8, "0");
    par(t, 90, std::to_string(m));
    par(t, 70, "1");
    for (int32_t j = 0; j < m; ++j) {
        const double a = 2 * std::numbers::pi * j / m;
        const double raio = r + onda * (0.6 * std::sin(9 * a + fase) + 0.3 * std::sin(23 * a));
        par(t, 10, quatro(cx + raio * std::cos(a)));
        par(t, 20, quatro(cy + raio * std::sin(a)));
    }
}

// The drawing imported and cut once a run (imported only where `cortar` is
// false); `perfis` outlines must become profiles.
void importarECortar(benchmark::State& estado, const char* nome, const std::string& desenho, int32_t perfis,
                     bool cortar = true) {
    const ambiente_bench::ImportacaoDXF importacao(nome, desenho, true, cortar ? corte : "");
    // A warning of the cut (a slot too narrow for its lead) is answered.
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    int32_t contornos = 0;
    for (int32_t k = 1; k <= documentoAtual.maiorNumeroPerfil; ++k)
        if (documentoAtual.tabelaPerfis[static_cast<size_t>(k)].elementosAtivos > 0) ++contornos;
    if (contornos < perfis) estado.SkipWithError("not every outline became a profile");
    estado.counters["perfis"] = contornos;
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// A topographic map: n nested wobbly contour lines of m points, 3 apart.
void cortarMapa(benchmark::State& estado, int32_t n, int32_t m) {
    std::string t;
    inicio(t);
    for (int32_t k = 0; k < n; ++k) anel(t, 500, 400, 10 + 3 * k, m, 1, 0.3 * k);
    fim(t);
    importarECortar(estado, "mapa", t, n);
}

void BM_MapaTopograficoCortado(benchmark::State& estado) {
    cortarMapa(estado, static_cast<int32_t>(estado.range(0)), static_cast<int32_t>(estado.range(1)));
}
BENCHMARK(BM_MapaTopograficoCortado)
    ->Args({4, 2000})->Args({40, 2000})->Args({5, 500})->Args({50, 500})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// The same map grown in m: (m, n), 10 contour lines.
void BM_MapaTopograficoDeMPontosCortado(benchmark::State& estado) {
    cortarMapa(estado, static_cast<int32_t>(estado.range(1)), static_cast<int32_t>(estado.range(0)));
}
BENCHMARK(BM_MapaTopograficoDeMPontosCortado)->Args({200, 10})->Args({2000, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

// n nested contours of m points 2 apart, grown in n and in m apart; cut, or
// imported only.
void cortarAninhados(benchmark::State& estado, int32_t n, int32_t m, bool cortar = true) {
    std::string t;
    inicio(t);
    for (int32_t k = 0; k < n; ++k) anel(t, 0, 0, 5 + 2 * k, m, 0.5, k);
    fim(t);
    importarECortar(estado, "aninhados", t, n, cortar);
}

void BM_ContornosAninhadosCortados(benchmark::State& estado) {
    cortarAninhados(estado, static_cast<int32_t>(estado.range(0)), static_cast<int32_t>(estado.range(1)));
}
BENCHMARK(BM_ContornosAninhadosCortados)->Args({10, 100})->Args({100, 100})->Unit(benchmark::kMillisecond)->Iterations(1);

// The same grown in m: (m, n).
void BM_ContornosDeMPontosCortados(benchmark::State& estado) {
    cortarAninhados(estado, static_cast<int32_t>(estado.range(1)), static_cast<int32_t>(estado.range(0)));
}
BENCHMARK(BM_ContornosDeMPontosCortados)->Args({100, 10})->Args({1000, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

// The same imported only (GPF), grown in n, and in m: (m, n).
void BM_ContornosAninhadosImportados(benchmark::State& estado) {
    cortarAninhados(estado, static_cast<int32_t>(estado.range(0)), static_cast<int32_t>(estado.range(1)), false);
}
BENCHMARK(BM_ContornosAninhadosImportados)->Args({10, 100})->Args({100, 100})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ContornosDeMPontosImportados(benchmark::State& estado) {
    cortarAninhados(estado, static_cast<int32_t>(estado.range(1)), static_cast<int32_t>(estado.range(0)), false);
}
BENCHMARK(BM_ContornosDeMPontosImportados)->Args({100, 10})->Args({1000, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

// n holes of m points in a grid inside an outer outline of 4,096 sides
// (range 2 0: a rectangle plate of four sides instead).
void BM_FurosNaPlacaCortados(benchmark::State& estado) {
    const auto n = static_cast<int32_t>(estado.range(0)), m = static_cast<int32_t>(estado.range(1));
    const bool redonda = estado.range(2) != 0;
    const int32_t lado = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    const double passo = 12, meia = passo * lado / 2 + 10;
    std::string t;
    inicio(t);
    if (redonda) {
        anel(t, 0, 0, meia * std::numbers::sqrt2 + 2, 4096, 0, 0);
    } else {
        par(t, 0, "LWPOLYLINE");
        par(t, 8, "0");
        par(t, 90, "4");
        par(t, 70, "1");
        for (const auto& [x, y] : {std::pair{-meia, -meia}, {meia, -meia}, {meia, meia}, {-meia, meia}}) {
            par(t, 10, quatro(x));
            par(t, 20, quatro(y));
        }
    }
    for (int32_t k = 0; k < n; ++k)
        anel(t, -meia + 10 + passo * (k % lado) + passo / 2, -meia + 10 + passo * (k / lado) + passo / 2, 4, m, 0, 0);
    fim(t);
    importarECortar(estado, "furos", t, n + 1);
}
BENCHMARK(BM_FurosNaPlacaCortados)
    ->Args({50, 64, 1})->Args({500, 64, 1})
    ->Args({50, 8, 0})->Args({500, 8, 0})->Args({50, 64, 0})->Args({500, 64, 0})->Args({50, 512, 0})->Args({500, 512, 0})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// Spirals of concentric rings: n circles of 64 sides, each inside the one
// before, their centres turning along a spiral, so that each ring comes
// near its neighbours on one side and far on the other.
void espiralDeAneis(benchmark::State& estado, bool cortar) {
    const auto n = static_cast<int32_t>(estado.range(0));
    std::string t;
    inicio(t);
    for (int32_t k = 0; k < n; ++k) {
        const double r = 5 + 2.5 * (n - k), a = 0.7 * k;
        anel(t, 1.2 * std::cos(a), 1.2 * std::sin(a), r, 64, 0, 0);
    }
    fim(t);
    importarECortar(estado, "espiral", t, n, cortar);
}

void BM_EspiraisDeAneisCortadas(benchmark::State& estado) { espiralDeAneis(estado, true); }
BENCHMARK(BM_EspiraisDeAneisCortadas)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same imported only (GPF).
void BM_EspiraisDeAneisImportadas(benchmark::State& estado) { espiralDeAneis(estado, false); }
BENCHMARK(BM_EspiraisDeAneisImportadas)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// Diagonal hatching inside a plate: n slots 0.5 wide at 45 degrees, 2
// apart, each ending 1 inside the plate's square outline; the slots are
// long diagonal parts whose boxes all overlap.
void BM_HachuraDiagonalNaPlacaCortada(benchmark::State& estado) {
    const auto n = static_cast<int32_t>(estado.range(0));
    const double l = 2.0 * n / std::numbers::sqrt2 + 10;
    std::string t;
    inicio(t);
    const auto fechada = [&t](std::initializer_list<std::pair<double, double>> pontos) {
        par(t, 0, "LWPOLYLINE");
        par(t, 8, "0");
        par(t, 90, std::to_string(pontos.size()));
        par(t, 70, "1");
        for (const auto& [x, y] : pontos) {
            par(t, 10, quatro(x));
            par(t, 20, quatro(y));
        }
    };
    fechada({{0, 0}, {l, 0}, {l, l}, {0, l}});
    int32_t fendas = 0;
    for (int32_t k = 1; k <= n; ++k) {
        // The slot along x - y = c inside the square, c from -l to l.
        const double c = -l + 2 * l * k / (n + 1);
        const double x0 = std::max(0.0, c) + 2, x1 = std::min(l, l + c) - 2;
        if (!(x1 > x0 + 1)) continue;
        const double d = 0.25 / std::numbers::sqrt2;
        fechada({{x0 + d, x0 - c - d}, {x1 + d, x1 - c - d}, {x1 - d, x1 - c + d}, {x0 - d, x0 - c + d}});
        ++fendas;
    }
    fim(t);
    importarECortar(estado, "hachura", t, fendas + 1);
}
BENCHMARK(BM_HachuraDiagonalNaPlacaCortada)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

// Storing ten thousand profiles of a hundred elements through the profile
// store (chaining, boxes, names, colour, polygon), one profile under a high
// number, and a million point-in-polygon tests against a polygon of a
// thousand vertices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "apoio_bench.h"
#include "kernel/geometry/servicos_geometria.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "model/documento.h"
#include "vocabulary/palavras_chave.h"

namespace {

// A closed profile of `n` elements round a circle of radius 50: lines and
// arcs alternating, listed in their order.
Perfil perfilFechado(int32_t n) {
    Perfil p;
    p.elementos.clear();
    const double passo = 2 * 3.14159265358979 / n;
    for (int32_t k = 0; k < n; ++k) {
        const double a1 = k * passo, a2 = (k + 1) * passo;
        if (k % 2 == 0) {
            p.elementos.push_back(retaBench(50 * std::cos(a1), 50 * std::sin(a1), 50 * std::cos(a2), 50 * std::sin(a2)));
        } else {
            Elemento arco;
            arco.tipo = tipoCirculo;
            arco.raio = 50;
            arco.inicio = a1;
            arco.fim = a2;
            p.elementos.push_back(arco);
        }
    }
    p.elementosAtivos = n;
    return p;
}

void BM_GuardarPerfis(benchmark::State& estado) {
    servicosGeometria::desligarTodos();
    montarTabelaPalavrasChave();
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    const Perfil modelo = perfilFechado(100);
    for (auto _ : estado) {
        estado.PauseTiming();
        documentoAtual = Documento{};
        estado.ResumeTiming();
        for (int32_t i = 1; i <= quantidade; ++i) {
            Perfil p = modelo;
            benchmark::DoNotOptimize(guardarPerfil(i, p, ""));
        }
    }
    estado.SetItemsProcessed(estado.iterations() * quantidade);
}
BENCHMARK(BM_GuardarPerfis)->Arg(10000)->Unit(benchmark::kMillisecond);

// One profile stored under a high number (a program may write PF1000000):
// the table grows to hold it. Run at n and 10n to see how the cost grows with
// the number alone.
void BM_PerfilDeNumeroAlto(benchmark::State& estado) {
    servicosGeometria::desligarTodos();
    montarTabelaPalavrasChave();
    const int32_t numero = static_cast<int32_t>(estado.range(0));
    const Perfil modelo = perfilFechado(4);
    for (auto _ : estado) {
        estado.PauseTiming();
        documentoAtual = Documento{};
        estado.ResumeTiming();
        Perfil p = modelo;
        benchmark::DoNotOptimize(guardarPerfil(numero, p, ""));
        estado.PauseTiming();
        documentoAtual = Documento{};
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_PerfilDeNumeroAlto)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PontoNoPoligono(benchmark::State& estado) {
    // A star-shaped polygon of 1,000 vertices: 1,000 segments in the
    // table's layout, each corner stored twice.
    const int32_t vertices = 1000;
    PoligonoPerfil poligono;
    poligono.pontos.clear();
    for (int32_t k = 0; k < vertices; ++k) {
        const double a1 = 2 * 3.14159265358979 * k / vertices, a2 = 2 * 3.14159265358979 * (k + 1) / vertices;
        const double r1 = k % 2 ? 40 : 50, r2 = (k + 1) % 2 ? 40 : 50;
        poligono.pontos.push_back({r1 * std::cos(a1), r1 * std::sin(a1)});
        poligono.pontos.push_back({r2 * std::cos(a2), r2 * std::sin(a2)});
    }
    poligono.numPontos = static_cast<int32_t>(poligono.pontos.size());
    poligono.xMin = poligono.yMin = -50;
    poligono.xMax = poligono.yMax = 50;
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    std::mt19937 gerador(1);
    std::uniform_real_distribution<double> coordenada(-55, 55);
    std::vector<std::array<double, 2>> pontos(static_cast<size_t>(quantidade));
    for (auto& p : pontos) p = {coordenada(gerador), coordenada(gerador)};
    for (auto _ : estado) {
        int64_t dentro = 0;
        for (const auto& p : pontos) dentro += localizarPontoNoPoligono(poligono, p[0], p[1]) > 0;
        benchmark::DoNotOptimize(dentro);
    }
    estado.SetItemsProcessed(estado.iterations() * quantidade);
}
BENCHMARK(BM_PontoNoPoligono)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

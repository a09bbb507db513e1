// Speed of the kernel's hot routines (intersections, projections,
// point-on-element tests), each over one million random cases.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "geometry/nucleo.h"

namespace {

constexpr int numeroCasos = 1000000;

Elemento retaAleatoria(std::mt19937_64& g) {
    std::uniform_real_distribution<double> u(-100, 100);
    Elemento r;
    Elemento a = criarPontoXYZ(u(g), u(g), 0), b = criarPontoXYZ(u(g), u(g), 0);
    criarRetaPorDoisPontos(a, b, r);
    r.nome = "L12";
    return r;
}

Elemento arcoAleatorio(std::mt19937_64& g) {
    std::uniform_real_distribution<double> u(-100, 100), r(1, 60), a(-3, 3);
    Elemento c;
    c.tipo = tipoCirculo;
    c.x = u(g);
    c.y = u(g);
    c.raio = r(g) * (u(g) < 0 ? -1 : 1);
    c.inicio = a(g);
    c.fim = a(g);
    c.nome = "C7";
    return c;
}

struct Casos {
    std::vector<Elemento> retas, outrasRetas, arcos, outrosArcos, pontos;
    Casos() {
        std::mt19937_64 g(12345);
        std::uniform_real_distribution<double> u(-120, 120);
        for (int i = 0; i < numeroCasos; ++i) {
            retas.push_back(retaAleatoria(g));
            outrasRetas.push_back(retaAleatoria(g));
            arcos.push_back(arcoAleatorio(g));
            outrosArcos.push_back(arcoAleatorio(g));
            pontos.push_back(criarPontoXYZ(u(g), u(g), 0));
        }
    }
};

const Casos& casos() {
    static const Casos c;
    return c;
}

template <class F>
void percorrer(benchmark::State& state, F f) {
    const Casos& c = casos();
    for (auto _ : state) {
        for (int i = 0; i < numeroCasos; ++i) f(c, i);
    }
    state.SetItemsProcessed(state.iterations() * numeroCasos);
}

void intersecaoRetas(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s;
        double tol = 0;
        benchmark::DoNotOptimize(calcularIntersecaoRetas(c.retas[i], c.outrasRetas[i], s, tol));
        benchmark::DoNotOptimize(s.x);
    });
}

void intersecaoRetaCirculo(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s;
        double tol = 0;
        benchmark::DoNotOptimize(calcularIntersecaoRetaCirculo(1, c.retas[i], c.arcos[i], s, tol));
        benchmark::DoNotOptimize(s.x);
    });
}

void intersecaoCirculos(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s;
        double tol = 0;
        benchmark::DoNotOptimize(calcularIntersecaoCirculos(1, c.arcos[i], c.outrosArcos[i], s, tol));
        benchmark::DoNotOptimize(s.x);
    });
}

// The general intersection with named solutions and the on-element mask.
void intersecaoDeElementosRetaArco(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = 0;
        benchmark::DoNotOptimize(
            calcularIntersecaoDeElementos(c.retas[i], c.arcos[i], s1, s2, mascara, tol, false));
        benchmark::DoNotOptimize(mascara);
    });
}

void intersecaoDeElementosArcos(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = 0;
        benchmark::DoNotOptimize(
            calcularIntersecaoDeElementos(c.arcos[i], c.outrosArcos[i], s1, s2, mascara, tol, false));
        benchmark::DoNotOptimize(mascara);
    });
}

void projecaoNaReta(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento f;
        benchmark::DoNotOptimize(projetarPontoNoElemento(c.pontos[i], c.retas[i], f));
    });
}

void projecaoNoArco(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento f;
        benchmark::DoNotOptimize(projetarPontoNoElemento(c.pontos[i], c.arcos[i], f));
    });
}

void pontoNaReta(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        double d = 0;
        benchmark::DoNotOptimize(testarPontoNoElemento(0.001, c.pontos[i], c.retas[i], d));
    });
}

void pontoNoArco(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        double d = 0;
        benchmark::DoNotOptimize(testarPontoNoElemento(0.001, c.pontos[i], c.arcos[i], d));
    });
}

void distanciaNoArco(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        benchmark::DoNotOptimize(calcularDistanciaNoElemento(c.arcos[i], c.pontos[i], c.pontos[numeroCasos - 1 - i]));
    });
}

}  // namespace

BENCHMARK(intersecaoRetas)->Unit(benchmark::kMillisecond);
BENCHMARK(intersecaoRetaCirculo)->Unit(benchmark::kMillisecond);
BENCHMARK(intersecaoCirculos)->Unit(benchmark::kMillisecond);
BENCHMARK(intersecaoDeElementosRetaArco)->Unit(benchmark::kMillisecond);
BENCHMARK(intersecaoDeElementosArcos)->Unit(benchmark::kMillisecond);
BENCHMARK(projecaoNaReta)->Unit(benchmark::kMillisecond);
BENCHMARK(projecaoNoArco)->Unit(benchmark::kMillisecond);
BENCHMARK(pontoNaReta)->Unit(benchmark::kMillisecond);
BENCHMARK(pontoNoArco)->Unit(benchmark::kMillisecond);
BENCHMARK(distanciaNoArco)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

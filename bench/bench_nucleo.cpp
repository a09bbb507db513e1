// Speed of the kernel's hot routines (intersections, projections,
// point-on-element tests), each over one million random cases.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "kernel/nucleo/nucleo.h"

namespace {

// Both the length of the index lists in Casos and the loop bound in percorrer. The accessors of
// Casos do not check their index, so the two uses must keep the same value.
constexpr int numeroCasos = 1000000;

// Both ends fall in the square from -100 to 100 at z = 0, so lengths and directions vary freely.
Elemento retaAleatoria(std::mt19937_64& g) {
    std::uniform_real_distribution<double> u(-100, 100);
    Elemento r;
    Elemento a = criarPontoXYZ(u(g), u(g), 0), b = criarPontoXYZ(u(g), u(g), 0);
    criarRetaPorDoisPontos(a, b, r);
    r.nome = "L12";
    return r;
}

// The fields are filled directly, with no constructor routine. About half the radii come out
// negative, so that arcs of either sense are measured: a drawn radius of 20 with a sign draw of -5
// is stored as -20. The two angles are drawn independently, so fim may be smaller than inicio.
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

// One million random cases drawn over pools of 4096 lines, arcs and points
// (a million whole records of each kind would take more than a gigabyte; the
// pools stay in cache, so the figures measure the computation).
constexpr int tamanhoReserva = 4096;

// A case is a number i that picks pool entries through i1, i2 and i3. Elements used together in
// one case must come through different lists, or their pairing would be fixed: reta uses i1, arco
// i2 and ponto i3. Two lists can still agree by chance, in about 1 case of 4096, so some 244 of
// the million cases intersect a line with itself.
struct Casos {
    std::vector<Elemento> retasReserva, arcosReserva, pontosReserva;
    std::vector<int32_t> i1, i2, i3;
    Casos() {
        // The fixed seed repeats the same cases from run to run of one build. Everything is drawn
        // from this one generator, so an added or moved draw changes all the cases after it.
        std::mt19937_64 g(12345);
        std::uniform_real_distribution<double> u(-120, 120);
        for (int i = 0; i < tamanhoReserva; ++i) {
            retasReserva.push_back(retaAleatoria(g));
            arcosReserva.push_back(arcoAleatorio(g));
            pontosReserva.push_back(criarPontoXYZ(u(g), u(g), 0));
        }
        // This distribution includes its upper bound, hence the - 1.
        std::uniform_int_distribution<int32_t> indice(0, tamanhoReserva - 1);
        for (int i = 0; i < numeroCasos; ++i) {
            i1.push_back(indice(g));
            i2.push_back(indice(g));
            i3.push_back(indice(g));
        }
    }
    const Elemento& reta(int i) const { return retasReserva[i1[i]]; }
    const Elemento& outraReta(int i) const { return retasReserva[i2[i]]; }
    const Elemento& arco(int i) const { return arcosReserva[i2[i]]; }
    const Elemento& outroArco(int i) const { return arcosReserva[i3[i]]; }
    const Elemento& ponto(int i) const { return pontosReserva[i3[i]]; }
    const Elemento& outroPonto(int i) const { return pontosReserva[i1[i]]; }
};

// Built on the first call and then shared, read-only, by the benchmarks that run in the process.
const Casos& casos() {
    static const Casos c;
    return c;
}

// Fetches the cases before the timed loop, so building them is not measured. One iteration is the
// whole million calls, so a figure of 50 ms means 50 ns per case.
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
        benchmark::DoNotOptimize(calcularIntersecaoRetas(c.reta(i), c.outraReta(i), s, tol));
        // The solution is consumed as well as the return value, so the compiler cannot drop the
        // work that computes it.
        benchmark::DoNotOptimize(s.x);
    });
}

void intersecaoRetaCirculo(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s;
        double tol = 0;
        benchmark::DoNotOptimize(calcularIntersecaoRetaCirculo(1, c.reta(i), c.arco(i), s, tol));
        benchmark::DoNotOptimize(s.x);
    });
}

void intersecaoCirculos(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s;
        double tol = 0;
        benchmark::DoNotOptimize(calcularIntersecaoCirculos(1, c.arco(i), c.outroArco(i), s, tol));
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
            calcularIntersecaoDeElementos(c.reta(i), c.arco(i), s1, s2, mascara, tol, false));
        benchmark::DoNotOptimize(mascara);
    });
}

void intersecaoDeElementosArcos(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = 0;
        benchmark::DoNotOptimize(
            calcularIntersecaoDeElementos(c.arco(i), c.outroArco(i), s1, s2, mascara, tol, false));
        benchmark::DoNotOptimize(mascara);
    });
}

void projecaoNaReta(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento f;
        benchmark::DoNotOptimize(projetarPontoNoElemento(c.ponto(i), c.reta(i), f));
    });
}

void projecaoNoArco(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        Elemento f;
        benchmark::DoNotOptimize(projetarPontoNoElemento(c.ponto(i), c.arco(i), f));
    });
}

// Point and line are drawn independently, so the figure is almost entirely that of points off the
// line.
void pontoNaReta(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        double d = 0;
        benchmark::DoNotOptimize(testarPontoNoElemento(0.001, c.ponto(i), c.reta(i), d));
    });
}

void pontoNoArco(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        double d = 0;
        benchmark::DoNotOptimize(testarPontoNoElemento(0.001, c.ponto(i), c.arco(i), d));
    });
}

// The two points are taken as drawn, not first placed on the arc.
void distanciaNoArco(benchmark::State& state) {
    percorrer(state, [](const Casos& c, int i) {
        benchmark::DoNotOptimize(calcularDistanciaNoElemento(c.arco(i), c.ponto(i), c.outroPonto(i)));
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

// The exact least distance between lines and arcs against a measure of its
// own: both traces walked in fine steps, the nearest pair refined.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "kernel/geometry/distancia_tracos.h"

namespace {

constexpr double pi = std::numbers::pi;

// Points along the trace, `n` steps.
std::vector<std::array<double, 2>> pontos(const Traco& t, int n) {
    // The n steps give n + 1 points with both ends included, so n must be at least 1. A zero n
    // would divide zero by zero below.
    std::vector<std::array<double, 2>> v;
    for (int k = 0; k <= n; ++k) {
        const double u = static_cast<double>(k) / n;
        if (t.arco) {
            // The sweep runs from a1 to a2 as given, so an end angle beyond pi needs no wrapping.
            const double a = t.a1 + (t.a2 - t.a1) * u;
            v.push_back({t.cx + t.r * std::cos(a), t.cy + t.r * std::sin(a)});
        } else {
            v.push_back({t.x0 + (t.x1 - t.x0) * u, t.y0 + (t.y1 - t.y0) * u});
        }
    }
    return v;
}

// The least distance between two traces by sampling both: never below the
// true one, and within the samples' spacing of it.
double amostrada(const Traco& a, const Traco& b, int n) {
    const auto pa = pontos(a, n), pb = pontos(b, n);
    // Starting at infinity lets the first pair set the minimum. Each pair of samples is compared,
    // so 1500 steps cost 1501 x 1501, about 2.25 million distances a case.
    double menor = INFINITY;
    for (const auto& p : pa)
        for (const auto& q : pb) menor = std::min(menor, std::hypot(p[0] - q[0], p[1] - q[1]));
    return menor;
}

double comprimento(const Traco& t) {
    // The arc length is positive only when a2 is greater than a1, which aoAcaso keeps by adding a
    // sweep of at least 0.05.
    return t.arco ? t.r * (t.a2 - t.a1) : std::hypot(t.x1 - t.x0, t.y1 - t.y0);
}

Traco aoAcaso(std::mt19937& g) {
    std::uniform_real_distribution<double> lugar(-5, 5), raio(0.2, 4), angulo(-pi, pi), varredura(0.05, 2 * pi);
    // C++ leaves the order of these draws within the call open, so the same seed may give other
    // traces under another compiler.
    if (g() % 2 == 0) return tracoReto(lugar(g), lugar(g), lugar(g), lugar(g));
    const double a1 = angulo(g);
    return tracoArco(lugar(g), lugar(g), raio(g), a1, a1 + varredura(g));
}

TEST(DistanciaTracos, SeededPairsAgreeWithDenseSampling) {
    std::mt19937 g(20261217);
    constexpr int passos = 1500;
    int cruzados = 0;
    for (int caso = 0; caso < 400; ++caso) {
        const Traco a = aoAcaso(g), b = aoAcaso(g);
        const double exata = distanciaEntreTracos(a, b);
        // The true nearest point of a trace lies within half a step of a sample; folga below
        // allows a full step of each trace, twice that bound.
        const double medida = amostrada(a, b, passos);
        // Sampling can only overestimate, by at most half a step of each.
        const double folga = (comprimento(a) + comprimento(b)) / passos;
        EXPECT_LE(exata, medida + 1e-9) << caso;
        EXPECT_GE(exata, medida - folga) << caso;
        EXPECT_NEAR(exata, distanciaEntreTracos(b, a), 1e-12) << caso;
        // Only an exact zero counts as crossing, so a tiny rounding residue would be tallied as
        // separate.
        cruzados += exata == 0;
    }
    // Both crossing and separate pairs were asked about.
    EXPECT_GT(cruzados, 20);
    EXPECT_LT(cruzados, 380);
}

TEST(DistanciaTracos, TouchingParallelAndConcentricCases) {
    struct Caso {
        const char* nome;
        Traco a, b;
        double esperada;
    };
    // The expected values follow by hand: the disc reaches 0.2 + 4 = 4.2 in a hole of 5, leaving
    // 0.8; the arcs apart share one circle, and their ends (0, 3) and (-3, 0) lie 3√2 apart.
    const Caso casos[] = {
        {"parallel lines", tracoReto(0, 0, 10, 0), tracoReto(2, 0.4, 8, 0.4), 0.4},
        {"lines end to end", tracoReto(0, 0, 1, 0), tracoReto(1, 0, 2, 1), 0},
        {"crossing lines", tracoReto(0, -1, 0, 1), tracoReto(-1, 0, 1, 0), 0},
        {"circles tangent outside", tracoArco(0, 0, 1, 0, 2 * pi), tracoArco(3, 0, 2, 0, 2 * pi), 0},
        {"circle tangent inside", tracoArco(0, 0, 5, 0, 2 * pi), tracoArco(3, 0, 2, 0, 2 * pi), 0},
        {"disc in its hole", tracoArco(0, 0, 5, 0, 2 * pi), tracoArco(0.2, 0, 4, 0, 2 * pi), 0.8},
        {"concentric arcs sharing angles", tracoArco(0, 0, 3, 0, 1), tracoArco(0, 0, 2, 0.5, 2), 1},
        {"concentric arcs apart", tracoArco(0, 0, 3, 0, pi / 2), tracoArco(0, 0, 3, pi, 3 * pi / 2), 3 * std::sqrt(2.0)},
        {"line along an arc's middle", tracoReto(-2, 1.5, 2, 1.5), tracoArco(0, 0, 1, 0, pi), 0.5},
        {"line past an arc's ends", tracoReto(-2, -1.5, 2, -1.5), tracoArco(0, 0, 1, 0, pi), 1.5},
        {"line crossing the circle off the arc", tracoReto(-2, -0.5, 2, -0.5), tracoArco(0, 0, 1, 0, pi), 0.5},
        {"point on an arc", tracoReto(0, 1, 0, 1), tracoArco(0, 0, 1, 0, pi), 0},
    };
    for (const Caso& c : casos) {
        // Both argument orders are asked, so a mixed pair is measured line first and arc first.
        EXPECT_NEAR(distanciaEntreTracos(c.a, c.b), c.esperada, 1e-9) << c.nome;
        EXPECT_NEAR(distanciaEntreTracos(c.b, c.a), c.esperada, 1e-9) << c.nome;
    }
}

}  // namespace

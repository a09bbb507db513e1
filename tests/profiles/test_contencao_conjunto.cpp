// Which outline of a list holds which, decided for the whole list at once:
// every pair must be answered as the pair test answers it, on every form the
// cut meets (rings nested far apart and near, spirals, long diagonal slots in
// a plate along both diagonals and some crossing it, outlines with gaps,
// arcs, outlines that run over themselves, numbers listed twice), at scales
// from 0.05 to 10; nested circles are checked against their radii too.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/profiles/poligonos.h"

namespace {

// A closed ring of m sides about (cx, cy), wobbling by `onda`.
Perfil anel(double cx, double cy, double raio, int32_t m, double onda, bool horario, double fase = 0) {
    std::vector<std::pair<double, double>> v;
    for (int32_t k = 0; k < m; ++k) {
        const double a = 2 * std::numbers::pi * k / m * (horario ? -1 : 1);
        const double r = raio + onda * std::sin(7 * a + fase);
        v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return poligonoFechado(v);
}

// A slot `largura` wide from (x0, y0) to (x1, y1).
Perfil rasgo(double x0, double y0, double x1, double y1, double largura) {
    const double l = std::hypot(x1 - x0, y1 - y0), nx = -(y1 - y0) / l * largura / 2, ny = (x1 - x0) / l * largura / 2;
    return poligonoFechado({{x0 + nx, y0 + ny}, {x0 - nx, y0 - ny}, {x1 - nx, y1 - ny}, {x1 + nx, y1 + ny}});
}

class ContencaoEmConjunto : public AmbientePerfis {
protected:
    int32_t guardar(Perfil p) {
        ++numero_;
        EXPECT_EQ(guardarPerfil(numero_, p, ""), numero_);
        calcularPoligonoPerfil(numero_);
        return numero_;
    }

    // The holders of each place by the pair test, asked pair by pair with
    // no memory: the answer the whole-list decision must give.
    static std::vector<std::vector<int32_t>> parAPar(const std::vector<int32_t>& numeros) {
        std::vector<std::vector<int32_t>> donos(numeros.size());
        for (size_t i = 0; i < numeros.size(); ++i)
            for (size_t j = 0; j < numeros.size(); ++j)
                if (j != i && testarPoligonoDentroDePoligono(numeros[i], numeros[j]))
                    donos[i].push_back(static_cast<int32_t>(j));
        return donos;
    }

    static std::vector<std::vector<int32_t>> deUmaVez(const std::vector<int32_t>& numeros) {
        const ContencaoNoConjunto contencao(numeros);
        std::vector<std::vector<int32_t>> donos(numeros.size());
        for (size_t i = 0; i < numeros.size(); ++i) {
            const auto lista = contencao.donos(i);
            donos[i].assign(lista.begin(), lista.end());
        }
        return donos;
    }

    // The list answered alone, within a statement's memory (twice, the
    // second from what the first kept) and reversed in that memory.
    static void conferir(const std::vector<int32_t>& numeros, const std::string& forma) {
        SCOPED_TRACE(forma);
        const auto esperados = parAPar(numeros);
        EXPECT_EQ(deUmaVez(numeros), esperados);
        const MemoriaContencao memoria;
        EXPECT_EQ(deUmaVez(numeros), esperados);
        EXPECT_EQ(deUmaVez(numeros), esperados);
        std::vector<int32_t> invertidos(numeros.rbegin(), numeros.rend());
        const auto donosInvertidos = deUmaVez(invertidos);
        const auto n = static_cast<int32_t>(numeros.size());
        for (int32_t i = 0; i < n; ++i) {
            std::vector<int32_t> traduzidos;
            for (const int32_t j : donosInvertidos[static_cast<size_t>(n - 1 - i)]) traduzidos.push_back(n - 1 - j);
            std::sort(traduzidos.begin(), traduzidos.end());
            EXPECT_EQ(traduzidos, esperados[static_cast<size_t>(i)]) << "place " << i << " of the reversed list";
        }
    }

    int32_t numero_ = 0;
};

}  // namespace

// Rings nested far apart, near each other (closer than twice the chord
// height, where points are weighed one by one) and a hair apart, of 8 and
// 64 sides, turning either way, about one centre and along a spiral, at
// scales 0.05 to 10: far apart, each ring is held by every larger one.
TEST_F(ContencaoEmConjunto, NestedRingsAnswerAsEveryPair) {
    for (const double escala : {0.05, 1.0, 10.0})
        for (const double passo : {3.0, 1.5, 0.3})
            for (const int32_t lados : {8, 64})
                for (const bool espiral : {false, true}) {
                    std::vector<int32_t> numeros;
                    const int32_t n = 24;  // more than a point meets through boxes alone
                    for (int32_t k = 0; k < n; ++k) {
                        const double a = 0.7 * k, desvio = espiral ? 0.4 * passo : 0;
                        numeros.push_back(guardar(anel(escala * (100 + desvio * std::cos(a)), escala * (50 + desvio * std::sin(a)),
                                                       escala * (4 + passo * (n - k)), lados, escala * 0.1 * passo,
                                                       k % 3 == 1, k)));
                    }
                    conferir(numeros, "scale " + std::to_string(escala) + " step " + std::to_string(passo) + " sides " +
                                          std::to_string(lados) + (espiral ? " spiral" : ""));
                    if (escala == 10.0 && !espiral) {
                        // Measured from outside: ring k lies in each ring drawn before it.
                        const auto donos = deUmaVez(numeros);
                        for (int32_t k = 0; k < n; ++k)
                            EXPECT_EQ(donos[static_cast<size_t>(k)].size(), static_cast<size_t>(k)) << k;
                    }
                }
}

// Nested rings of few long sides where one ring's corner pokes through the
// middle of a side of the ring round it, or stops just short of it (a hair
// inside, a little farther than the near distance): the two meet, or come
// near, far from every corner of the outer ring and from either's first
// point.
TEST_F(ContencaoEmConjunto, ACornerThroughALongSideAnswersAsEveryPair) {
    for (const double escala : {0.05, 1.0, 10.0})
        for (const double alcance : {0.5, -0.01, -1.0, -3.0})
            for (const int32_t lados : {6, 8}) {
                std::vector<int32_t> numeros;
                const int32_t n = 24;
                for (int32_t k = 0; k < n; ++k) {
                    const double raio = 10 + 5.0 * (n - k);
                    std::vector<std::pair<double, double>> v;
                    for (int32_t j = 0; j < lados; ++j) {
                        const double a = 2 * std::numbers::pi * (j + 0.5) / lados;
                        // The corner of ring 11 nearest the middle of ring
                        // 10's side reaches out to it (the side's middle lies
                        // at the outer radius times cos(pi / sides)).
                        v.emplace_back(escala * raio * std::cos(a), escala * raio * std::sin(a));
                        if (k == 11 && j == 2) {
                            const double r = (raio + 5) * std::cos(std::numbers::pi / lados) + alcance;
                            v.emplace_back(escala * r * std::cos(2 * std::numbers::pi * 3 / lados),
                                           escala * r * std::sin(2 * std::numbers::pi * 3 / lados));
                        }
                    }
                    numeros.push_back(guardar(poligonoFechado(v)));
                }
                conferir(numeros, "scale " + std::to_string(escala) + " reach " + std::to_string(alcance) + " sides " +
                                      std::to_string(lados));
            }
}

// Long slots along both diagonals in a square plate (their boxes all
// overlap each other and the plate's), some reaching past the plate's
// outline, some crossing each other, slots 2 apart (near) and 6 apart, and
// squares with a hole each beside them.
TEST_F(ContencaoEmConjunto, LongDiagonalSlotsAnswerAsEveryPair) {
    for (const double escala : {0.05, 1.0, 10.0})
        for (const double passo : {2.0, 6.0}) {
            std::vector<int32_t> numeros;
            const double l = 120;
            numeros.push_back(guardar(quadrado(0, 0, escala * l)));
            for (int32_t k = 1; k < 12; ++k) {
                const double c = passo * k;
                numeros.push_back(guardar(rasgo(escala * (c + 2), escala * 2, escala * (l - 2), escala * (l - c - 2), escala * 0.5)));
                numeros.push_back(guardar(rasgo(escala * 3, escala * (c + 3), escala * (l - c - 3), escala * (l - 3), escala * 0.5)));
            }
            // Past the outline, and across the others.
            numeros.push_back(guardar(rasgo(escala * -5, escala * 60, escala * 125, escala * 61, escala * 1)));
            numeros.push_back(guardar(rasgo(escala * 10, escala * 110, escala * 110, escala * 10, escala * 1)));
            for (int32_t k = 0; k < 3; ++k) {
                numeros.push_back(guardar(quadrado(escala * (140 + 20 * k), 0, escala * 15)));
                numeros.push_back(guardar(quadrado(escala * (143 + 20 * k), escala * 3, escala * 9, true)));
            }
            conferir(numeros, "scale " + std::to_string(escala) + " step " + std::to_string(passo));
        }
}

// Rings of many short sides nested close together, so that the band round
// a ray's point meets hundreds of edges whichever way it runs (the rays take
// a second direction midway through the list), inside a plate with long
// slots along a diagonal beside them.
TEST_F(ContencaoEmConjunto, RaysThroughManyEdgesAnswerAsEveryPair) {
    for (const double escala : {0.05, 1.0, 10.0}) {
        std::vector<int32_t> numeros;
        numeros.push_back(guardar(quadrado(0, 0, escala * 200)));
        const int32_t n = 40;
        for (int32_t k = 0; k < n; ++k)
            numeros.push_back(guardar(anel(escala * 60, escala * 60, escala * (4 + 0.15 * (n - k)), 128, escala * 0.01,
                                           k % 2 == 1, k)));
        for (int32_t k = 0; k < 6; ++k) {
            const double c = 110 + 12 * k;
            numeros.push_back(guardar(rasgo(escala * c, escala * 5, escala * 195, escala * (200 - c), escala * 0.5)));
        }
        conferir(numeros, "scale " + std::to_string(escala));
        if (escala == 10.0) {
            // Measured from outside: ring k lies in the plate and in each ring
            // drawn before it; each slot in the plate alone.
            const auto donos = deUmaVez(numeros);
            for (int32_t k = 0; k < n; ++k) EXPECT_EQ(donos[static_cast<size_t>(k) + 1].size(), static_cast<size_t>(k) + 1) << k;
            for (size_t k = n + 1; k < numeros.size(); ++k) EXPECT_EQ(donos[k], std::vector<int32_t>{0}) << k;
        }
    }
}

namespace {

using Vertices = std::vector<std::pair<double, double>>;

// Where a point lies against a polygon by the even-odd rule, apart from the
// kernel: 1 inside, -1 outside, 0 on a side (within `tol`).
int32_t parOuImpar(const Vertices& v, double x, double y, double tol) {
    bool dentro = false;
    for (size_t k = 0; k < v.size(); ++k) {
        const auto [ax, ay] = v[k];
        const auto [bx, by] = v[(k + 1) % v.size()];
        const double l = std::hypot(bx - ax, by - ay);
        const double t = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / (l * l);
        const double px = ax + std::clamp(t, 0.0, 1.0) * (bx - ax), py = ay + std::clamp(t, 0.0, 1.0) * (by - ay);
        if (std::hypot(x - px, y - py) <= tol) return 0;
        if ((ay > y) != (by > y) && x < ax + (y - ay) * (bx - ax) / (by - ay)) dentro = !dentro;
    }
    return dentro ? 1 : -1;
}

// Whether polygon a lies in polygon b, read from their vertices: none of a
// outside b and one inside (the middles of its sides where every vertex
// lies on b), and none of b inside a.
bool dentroPorVertices(const Vertices& a, const Vertices& b, double tol) {
    bool algum = false;
    for (const auto& [x, y] : a) {
        const int32_t lugar = parOuImpar(b, x, y, tol);
        if (lugar < 0) return false;
        algum = algum || lugar > 0;
    }
    for (size_t k = 0; !algum && k < a.size(); ++k) {
        const auto& [ax, ay] = a[k];
        const auto& [bx, by] = a[(k + 1) % a.size()];
        const int32_t lugar = parOuImpar(b, (ax + bx) / 2, (ay + by) / 2, tol);
        if (lugar < 0) return false;
        algum = lugar > 0;
    }
    if (!algum) return false;
    for (const auto& [x, y] : b)
        if (parOuImpar(a, x, y, tol) > 0) return false;
    return true;
}

Vertices quadradoV(double x, double y, double lado) { return {{x, y}, {x + lado, y}, {x + lado, y + lado}, {x, y + lado}}; }

}  // namespace

// Holes in holes in holes in a plate, islands in a hole (one touching it at
// a corner), two holes meeting at a corner, a square in a corner of another
// along two of its sides: every outline from each of its corners, turning
// either way, listed in two orders, at scales 0.05 to 10, checked against
// the even-odd rule read apart from the kernel.
TEST_F(ContencaoEmConjunto, HolesIslandsAndTouchingCornersAnswerAsTheEvenOddRule) {
    const std::vector<Vertices> formas = {
        quadradoV(0, 0, 200),
        // Five deep.
        quadradoV(20, 20, 80), quadradoV(30, 30, 60), quadradoV(40, 40, 40), quadradoV(50, 50, 20), quadradoV(56, 56, 8),
        // A hole with islands, one touching its right side at a corner.
        quadradoV(110, 20, 80), quadradoV(115, 25, 20), quadradoV(150, 25, 20), quadradoV(115, 60, 30),
        {{170, 80}, {180, 70}, {190, 80}, {180, 90}},
        // Two holes meeting at a corner.
        quadradoV(20, 120, 30), quadradoV(50, 150, 30),
        // A square in a corner of another, along two of its sides.
        quadradoV(110, 110, 60), quadradoV(110, 110, 20)};
    for (const double escala : {0.05, 1.0, 10.0})
        for (int32_t variante = 0; variante < 8; ++variante) {
            std::vector<Vertices> desenhadas;
            std::vector<int32_t> numeros;
            for (size_t f = 0; f < formas.size(); ++f) {
                Vertices v;
                for (const auto& [x, y] : formas[f]) v.emplace_back(escala * x, escala * y);
                std::rotate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>((f + static_cast<size_t>(variante)) % v.size()), v.end());
                if ((variante + static_cast<int32_t>(f)) % 2 == 1) std::reverse(v.begin(), v.end());
                desenhadas.push_back(v);
                numeros.push_back(guardar(poligonoFechado(v)));
            }
            if (variante >= 4) {
                std::reverse(numeros.begin(), numeros.end());
                std::reverse(desenhadas.begin(), desenhadas.end());
            }
            std::vector<std::vector<int32_t>> esperados(numeros.size());
            for (size_t i = 0; i < numeros.size(); ++i)
                for (size_t j = 0; j < numeros.size(); ++j)
                    if (j != i && dentroPorVertices(desenhadas[i], desenhadas[j], 1e-9 * escala))
                        esperados[i].push_back(static_cast<int32_t>(j));
            SCOPED_TRACE("scale " + std::to_string(escala) + " variant " + std::to_string(variante));
            if (variante == 0) {
                // The rule's own reading: the fifth square deep lies in the
                // plate and the four round it; the island at the corner in
                // its hole and the plate; each of the two meeting holes in
                // the plate alone; the square in the corner in the other.
                EXPECT_EQ(esperados[5], (std::vector<int32_t>{0, 1, 2, 3, 4}));
                EXPECT_EQ(esperados[10], (std::vector<int32_t>{0, 6}));
                EXPECT_EQ(esperados[11], std::vector<int32_t>{0});
                EXPECT_EQ(esperados[12], std::vector<int32_t>{0});
                EXPECT_EQ(esperados[14], (std::vector<int32_t>{0, 13}));
            }
            EXPECT_EQ(deUmaVez(numeros), esperados);
            const MemoriaContencao memoria;
            EXPECT_EQ(deUmaVez(numeros), esperados);
        }
}

// Outlines that are not one closed loop (a square whose sides miss each
// other by more than the chaining allows, an open line), outlines of arcs
// (circles, two half discs sharing their straight side), one that runs over
// itself (a figure of eight with a ring in one lobe and a ring round it
// all), outlines that cross, and numbers listed twice; then many rings and
// squares at random places and sizes.
TEST_F(ContencaoEmConjunto, GapsArcsCrossingsAndRepeatsAnswerAsEveryPair) {
    std::vector<int32_t> numeros;
    numeros.push_back(guardar(quadrado(0, 0, 200)));
    numeros.push_back(guardar(perfilDe({reta(10, 10, 60, 10), reta(60, 13, 60, 60), reta(60, 60, 10, 60), reta(10, 60, 10, 13)})));
    numeros.push_back(guardar(quadrado(20, 20, 10)));
    numeros.push_back(guardar(perfilDe({reta(5, 150, 190, 151)})));
    numeros.push_back(guardar(perfilDe({arco(120, 60, 30, 0, 2 * std::numbers::pi)})));
    numeros.push_back(guardar(perfilDe({arco(120, 60, 27, 0, 2 * std::numbers::pi)})));
    numeros.push_back(guardar(perfilDe({arco(120, 60, 10, 0, std::numbers::pi), reta(110, 60, 130, 60)})));
    numeros.push_back(guardar(perfilDe({arco(120, 60, 10, std::numbers::pi, 2 * std::numbers::pi), reta(130, 60, 110, 60)})));
    // A figure of eight: two lobes crossing at (100, 120).
    numeros.push_back(guardar(poligonoFechado({{70, 100}, {130, 140}, {130, 100}, {70, 140}})));
    numeros.push_back(guardar(quadrado(75, 115, 6)));
    numeros.push_back(guardar(quadrado(60, 90, 80)));
    // Two squares crossing, and one drawn over another.
    numeros.push_back(guardar(quadrado(150, 10, 20)));
    numeros.push_back(guardar(quadrado(160, 20, 20)));
    numeros.push_back(guardar(quadrado(150, 10, 20)));
    numeros.push_back(numeros[2]);
    numeros.push_back(numeros[0]);
    conferir(numeros, "gaps, arcs, crossings, repeats");

    numeros.clear();
    std::mt19937 gerador(11);
    std::uniform_real_distribution<double> lugar(0, 300), tamanho(1, 120);
    for (int32_t k = 0; k < 120; ++k) {
        const double x = lugar(gerador), y = lugar(gerador), t = tamanho(gerador);
        numeros.push_back(guardar(k % 2 == 0 ? anel(x, y, t, 24 + k % 40, 0.05 * t, k % 4 == 0) : quadrado(x, y, t, k % 3 == 0)));
    }
    conferir(numeros, "at random");
}

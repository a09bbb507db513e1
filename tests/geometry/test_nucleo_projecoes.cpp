// Kernel projections, distances, travel along lines and arcs in both senses,
// nearest points and the circle tangent to three elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "construtores_nucleo.h"
#include "kernel/nucleo/distancia_trechos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/lado_perfil.h"
#include "model/angulos.h"

using namespace teste_nucleo;

TEST(NucleoProjecoes, FootOfThePoint) {
    Elemento f;
    f.nome = "guardado";
    EXPECT_NEAR(projetarPontoNoElemento(ponto(3, -4), reta(0, 0, 10, 0), f), 4, 1e-12);  // right: +
    EXPECT_NEAR(f.x, 3, 1e-12);
    EXPECT_NEAR(f.y, 0, 1e-12);
    EXPECT_EQ(f.nome, "guardado");
    EXPECT_EQ(projetarPontoNoElemento(ponto(3, 0), reta(0, 0, 10, 0), f), 0);
    EXPECT_NEAR(projetarPontoNoElemento(ponto(0, 8), circulo(0, 0, 5), f), 3, 1e-12);
    EXPECT_NEAR(projetarPontoNoElemento(ponto(0, 8), circulo(0, 0, -5), f), -3, 1e-12);
    EXPECT_NEAR(projetarPontoNoElemento(ponto(0, 1), circulo(0, 0, 5), f), -4, 1e-12);
    EXPECT_NEAR(projetarPontoNoElemento(ponto(1, 1), ponto(4, 5), f), 5, 1e-12);
    // at the centre (within 0.01) the foot is the arc's middle point
    EXPECT_NEAR(projetarPontoNoElemento(ponto(0.005, 0), arco(0, 0, 5, 0, meioPiSistema, "C4"), f), -5,
                1e-2);
    EXPECT_NEAR(f.x, 5 * std::cos(piSistema / 4), 1e-12);
    EXPECT_EQ(f.nome, "(pm,C4)");
    // no extent: a line variant has no foot, a circle without radius its centre
    EXPECT_EQ(projetarPontoNoElemento(ponto(1, 1), circulo(3, 3, 0), f), 0);
    EXPECT_EQ(f.x, 3);
    Elemento variante = reta(0, 0, 10, 0);
    variante.tipo = 4;
    EXPECT_EQ(projetarPontoNoElemento(ponto(1, 1), variante, f), 0);
    Elemento p = ponto(3, 4);
    projetarPontoNoElemento(p, reta(0, 0, 10, 0), p);  // into itself
    EXPECT_NEAR(p.y, 0, 1e-12);
}

TEST(NucleoProjecoes, PathOnLineAndArc) {
    struct Caso {
        Elemento elemento;
        double px, py, s, x, y;
    } casos[] = {
        {reta(0, 0, 10, 0), 2, 3, 4, 6, 0},
        {reta(10, 0, 0, 0), 2, 3, 4, -2, 0},
        {reta(0, 0, 10, 0), 2, 3, -4, -2, 0},
        {circulo(0, 0, 5), 5, 0, 5 * meioPiSistema, 0, 5},
        {circulo(0, 0, -5), 5, 0, 5 * meioPiSistema, 0, -5},
        {circulo(0, 0, 5), 10, 0, -5 * meioPiSistema, 0, -5},  // the point need not be on the arc
        {circulo(2, 2, 0), 5, 0, 3, 2, 2},                    // no radius: the centre, never NaN
    };
    for (const auto& c : casos) {
        const Elemento r = calcularPontoADistanciaNoElemento(c.elemento, ponto(c.px, c.py, "P1"), c.s);
        EXPECT_NEAR(r.x, c.x, 1e-9);
        EXPECT_NEAR(r.y, c.y, 1e-9);
        EXPECT_EQ(r.tipo, tipoPonto);
        EXPECT_EQ(r.nome, "P1");
    }
}

TEST(NucleoProjecoes, DistanceAlongTheElement) {
    const double quarto = 5 * meioPiSistema;
    struct Caso {
        Elemento elemento;
        double x1, y1, x2, y2, esperado;
    } casos[] = {
        {reta(0, 0, 10, 0), 2, 1, 7, -1, 5},
        {reta(0, 0, 10, 0), 7, 1, 2, -1, -5},  // behind: negative
        {reta(0, 10, 0, 0), 0, 2, 0, 7, -5},   // dominant component of a vertical line
        {reta(0, 0, 10, 0), 3, 1, 3, 5, 0},
        {circulo(0, 0, 5), 5, 0, 0, 5, quarto},
        {circulo(0, 0, 5), 5, 0, 0, -5, 3 * quarto},  // a full circle: always ahead
        {arco(0, 0, 5, 0, piSistema), 0, 5, 5, 0, -quarto},
        {arco(0, 0, 5, 0, 1), 5, 0, 5 * std::cos(0.5), 5 * std::sin(0.5), 2.5},
        // clockwise full circle from 0 to -2pi is taken as an arc, with the middle-point rule
        {circulo(0, 0, -5), 5 * std::cos(-piSistema / 4), 5 * std::sin(-piSistema / 4),
         5 * std::cos(-3 * piSistema / 4), 5 * std::sin(-3 * piSistema / 4), quarto},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(calcularDistanciaNoElemento(c.elemento, ponto(c.x1, c.y1), ponto(c.x2, c.y2)),
                    c.esperado, 1e-9)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
    EXPECT_EQ(calcularDistanciaNoElemento(ponto(0, 0), ponto(1, 1), ponto(2, 2)), 1);
}

// Along slanted lines, forwards and backwards, the fraction is the foot's
// distance from the start over the length, as plane geometry gives it; and
// it is the very number the element's road gives (the end moved to the
// point, the two lengths divided), since crossings are sorted by it.
TEST(NucleoProjecoes, FractionAlongLinesIsTheFootsShareOfTheLength) {
    std::mt19937 sorte(11);
    std::uniform_real_distribution<double> coordenada(-500, 500);
    for (int k = 0; k < 2000; ++k) {
        const double x1 = coordenada(sorte), y1 = coordenada(sorte), x2 = coordenada(sorte), y2 = coordenada(sorte);
        const double px = coordenada(sorte), py = coordenada(sorte);
        const Elemento l = reta(x1, y1, x2, y2);
        const double comprimento = std::hypot(x2 - x1, y2 - y1);
        const double ao = ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / comprimento;
        const double fracao = calcularFracaoNoElemento(l, ponto(px, py));
        EXPECT_NEAR(fracao, std::fabs(ao) / comprimento, 1e-9 * (1 + std::fabs(ao) / comprimento)) << k;
        Elemento inteiro = l, parte = l;
        ajustarLimiteDoElemento(2, parte, ponto(px, py), true);
        EXPECT_EQ(fracao, calcularComprimentoDoElemento(parte) / calcularComprimentoDoElemento(inteiro)) << k;
    }
}

TEST(NucleoProjecoes, FractionAndPointAtFraction) {
    const Elemento l = reta(0, 0, 10, 0);
    EXPECT_NEAR(calcularFracaoNoElemento(l, ponto(2.5, 4)), 0.25, 1e-12);
    EXPECT_NEAR(calcularFracaoNoElemento(l, ponto(-2.5, 0)), 0.25, 1e-12);  // behind the start: positive
    EXPECT_NEAR(calcularFracaoNoElemento(arco(0, 0, 2, 0, piSistema), ponto(0, 3)), 0.5, 1e-12);
    Elemento zero = l;
    zero.fim = zero.inicio;
    EXPECT_EQ(calcularFracaoNoElemento(zero, ponto(1, 1)), 0);  // no length: 0, not NaN

    Elemento p = obterPontoNaFracaoDoElemento(l, 0.3);
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_TRUE(p.nome.empty());
    p = obterPontoNaFracaoDoElemento(arco(0, 0, 2, 0, piSistema), 0.5);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 2, 1e-12);
    EXPECT_EQ(obterPontoNaFracaoDoElemento(ponto(1, 2, "P1"), 0.5).nome, "P1");
}

TEST(NucleoProjecoes, SignOfTheSense) {
    const Elemento l = reta(0, 0, 10, 0);
    EXPECT_EQ(obterSinalDoSentido(l, ponto(5, 1), ponto(7, -3)), "");
    EXPECT_EQ(obterSinalDoSentido(l, ponto(5, 1), ponto(3, -3)), "-");
    const Elemento c = circulo(0, 0, 5);
    EXPECT_EQ(obterSinalDoSentido(c, ponto(5, 0), ponto(5, 1)), "");
    EXPECT_EQ(obterSinalDoSentido(c, ponto(5, 0), ponto(5, -1)), "-");
    EXPECT_EQ(obterSinalDoSentido(circulo(0, 0, -5), ponto(5, 0), ponto(5, 1)), "-");
    EXPECT_EQ(obterSinalDoSentido(ponto(0, 0), ponto(5, 0), ponto(5, -1)), "");
    EXPECT_EQ(obterSinalDoSentido(circulo(0, 0, 0), ponto(5, 0), ponto(5, -1)), "");
}

TEST(NucleoProjecoes, AdjustReferenceSign) {
    struct Caso {
        const char* ref;
        int32_t sinal;
        const char* esperado;
    } casos[] = {{"-L3", 1, "L3"}, {"L3", 0, "-L3"}, {"L3", 1, "L3"}, {"-L3", -1, "-L3"}};
    for (const auto& c : casos) {
        std::string r = c.ref;
        ajustarSinalReferencia(r, c.sinal);
        EXPECT_EQ(r, c.esperado);
    }
    // a variable holding a reversed reference is toggled on its unevaluated text
    std::string a = "A";
    ajustarSinalReferencia(a, 1, [](const std::string& t) { return t == "A" ? std::string("-L3") : t; });
    EXPECT_EQ(a, "-A");
}

TEST(NucleoProjecoes, NearestPointOfProfile) {
    const std::vector<Elemento> perfil = {reta(0, 0, 10, 0, "L1"), reta(10, 0, 10, 10, "L2")};
    double dist = 0;
    int32_t indice = -1;
    Elemento p = procurarPontoMaisProximo(ponto(5, 1), perfil, dist, indice);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_EQ(p.nome, "L1");
    EXPECT_EQ(indice, 0);
    EXPECT_NEAR(dist, 1, 1e-12);
    p = procurarPontoMaisProximo(ponto(9.5, 6), perfil, dist, indice);
    EXPECT_EQ(p.nome, "L2");
    EXPECT_EQ(indice, 1);
    // a start point wins over a foot at the same distance
    p = procurarPontoMaisProximo(ponto(0, 0), perfil, dist, indice);
    EXPECT_EQ(p.nome, "L1,pi");
    EXPECT_EQ(dist, 0);
    // a foot outside the element's extent does not count
    p = procurarPontoMaisProximo(ponto(20, 15), perfil, dist, indice);
    EXPECT_EQ(p.nome, "L2,pi");
    p = procurarPontoMaisProximo(ponto(1, 1), std::vector<Elemento>{}, dist, indice);
    EXPECT_EQ(dist, valorAusente);
    EXPECT_EQ(indice, -1);
    EXPECT_EQ(p.tipo, 0);
}

// However far a point lies from a contour, and wherever the two are drawn,
// every nearest search finds the contour's nearest place at its true distance.
TEST(NucleoProjecoes, NearestSearchesReachAnyDistance) {
    // A counter-clockwise 10 x 10 square from (x, y): bottom, right, top, left.
    const auto quadrado = [](double x, double y) {
        Perfil p;
        p.elementos = {reta(x, y, x + 10, y), reta(x + 10, y, x + 10, y + 10), reta(x + 10, y + 10, x, y + 10),
                       reta(x, y + 10, x, y)};
        p.elementosAtivos = 4;
        return p;
    };
    for (const double s : {0.0, 1e6, -3e6, 1e7}) {
        for (const double longe : {50.0, 999998.0, 2e6, 3e7}) {
            SCOPED_TRACE(::testing::Message() << "square at " << s << ", point " << longe << " off");
            const Perfil perfil = quadrado(s, s);
            // Left of the square, level with its middle.
            const Elemento q = ponto(s - longe, s + 5);
            const double tol = 1e-6 * (1 + std::fabs(s) + longe) * 1e-3;
            double dist = 0;
            int32_t indice = -2;
            const Elemento p = procurarPontoMaisProximo(q, perfil.elementos, dist, indice);
            EXPECT_EQ(indice, 3);
            EXPECT_NEAR(dist, longe, tol);
            EXPECT_NEAR(p.x, s, tol);
            EXPECT_NEAR(p.y, s + 5, tol);
            // The nearest starts: the left side's and the bottom's, equally far.
            indice = -2;
            EXPECT_NEAR(std::fabs(procurarInicioMaisProximo(q, perfil, indice)), std::hypot(longe, 5), tol);
            EXPECT_EQ(indice, 0);
            Elemento r = q;
            indice = -2;
            EXPECT_NEAR(std::fabs(procurarElementoMaisProximo(r, perfil, indice, valorAusente, -1)), longe, tol);
            EXPECT_EQ(indice, 3);
            EXPECT_NEAR(std::fabs(calcularDistanciaComLado(q, perfil, 1)), longe, tol);
            // Two squares as far apart.
            Elemento emA, emB;
            EXPECT_NEAR(calcularMenorDistanciaPerfis(quadrado(s - longe - 10, s), perfil, emA, emB), longe, tol);
            EXPECT_NEAR(emA.x, s - longe, tol);
            EXPECT_NEAR(emB.x, s, tol);
        }
    }
}

TEST(NucleoProjecoes, DistancesBetweenElements) {
    double dx = 0, dy = 0;
    struct Caso {
        Elemento a, b;
        bool separados;
        double d;
    } casos[] = {
        {ponto(0, 0), ponto(3, 4), false, 5},
        {circulo(0, 0, 5), ponto(0, 0), false, -5},   // negative inside
        {ponto(0, 0), circulo(0, 0, 5), false, 5},    // never negative
        {reta(0, 3, 10, 3), reta(10, 3, 0, 3), false, 0},  // the same carrier reversed
        {reta(0, 0, 10, 0), reta(0, 5, 10, 5), false, 5},
        {reta(0, 0, 10, 0), reta(0, 0, 10, 10), false, 0},   // crossing
        {reta(0, 0, 10, 0), circulo(0, 10, 3), false, 7},
        {circulo(0, 10, 3), reta(0, 0, 10, 0), false, 7},
        {reta(0, 0, 10, 0), circulo(0, 1, 3), false, -2},
        {reta(0, 0, 10, 0), circulo(0, 1, 3), true, 0},
        {circulo(0, 0, 5), circulo(20, 0, 5), true, 10},
        {circulo(0, 0, 10), circulo(2, 0, 3), true, 5},    // gap of nested circles
        {circulo(0, 0, 5), circulo(6, 0, 5), true, 0},     // crossing
        {circulo(0, 0, 5), circulo(6, 0, 5), false, 6},  // |c + smaller - larger|
        {Elemento{}, ponto(1, 1), false, 0},
    };
    for (const auto& c : casos) {
        const double d = calcularDistanciaEntreElementos(c.a, c.b, dx, dy, c.separados);
        EXPECT_NEAR(d, c.d, 1e-9) << c.a.tipo << " " << c.b.tipo;
        EXPECT_NEAR(std::hypot(dx, dy), std::fabs(d), 1e-9);
    }
    calcularDistanciaEntreElementos(ponto(1, 1), reta(0, 5, 10, 5), dx, dy, true);
    EXPECT_NEAR(dx, 0, 1e-12);
    EXPECT_NEAR(dy, 4, 1e-12);  // from the point towards its foot
    calcularDistanciaEntreElementos(reta(0, 0, 10, 0), reta(0, 5, 10, 5), dx, dy, true);
    EXPECT_NEAR(dy, -5, 1e-12);  // along the right normal of the first line
    EXPECT_NEAR(calcularDistanciaPontoElemento(ponto(0, 8), circulo(0, 0, 5)), 3, 1e-12);
    EXPECT_NEAR(calcularDistanciaPontoElemento(ponto(0, 1), circulo(0, 0, -5)), 4, 1e-12);
    EXPECT_NEAR(calcularDistanciaPontoElemento(ponto(20, 8), reta(0, 0, 10, 0)), 8, 1e-12);
}

// Whether a circle touches an element: the chord it cuts is (nearly) nothing.
static bool tangente(const Elemento& k, const Elemento& e) {
    if (e.tipo == tipoPonto) return std::fabs(std::hypot(e.x - k.x, e.y - k.y) - std::fabs(k.raio)) < 1e-6;
    if (e.tipo == tipoReta) return std::fabs(std::fabs(k.x * e.x - k.y * e.y - e.raio) - std::fabs(k.raio)) < 1e-6;
    const double d = std::hypot(e.x - k.x, e.y - k.y);
    return std::fabs(d - std::fabs(k.raio) - std::fabs(e.raio)) < 1e-6 ||
           std::fabs(d - std::fabs(std::fabs(k.raio) - std::fabs(e.raio))) < 1e-6;
}

TEST(NucleoProjecoes, CircleTangentToThreeElements) {
    const Elemento a = reta(0, 0, 10, 0), b = reta(10, 0, 10, 10), c = reta(10, 10, 0, 10);
    Elemento k = circulo(4, 6, 1);
    ASSERT_EQ(calcularCirculoTangenteTresElementos(a, b, c, k), 0);
    EXPECT_NEAR(k.x, 5, 1e-9);
    EXPECT_NEAR(k.y, 5, 1e-9);
    EXPECT_NEAR(k.raio, 5, 1e-9);
    EXPECT_EQ(k.inicio, 0);
    EXPECT_EQ(k.fim, doisPiSistema);

    // points, a line and a circle, from rough starting circles
    struct Caso {
        Elemento a, b, c, inicial;
    } casos[] = {
        {ponto(0, 0), ponto(10, 0), reta(10, 8, -10, 8), circulo(5, 3, 2)},
        {ponto(0, 0), circulo(20, 0, 4), reta(20, 10, -10, 10), circulo(8, 3, 2)},
        {circulo(0, 0, 2), circulo(12, 0, 2), circulo(6, 9, 2), circulo(6, 3, 1)},
    };
    for (const auto& caso : casos) {
        Elemento r = caso.inicial;
        ASSERT_EQ(calcularCirculoTangenteTresElementos(caso.a, caso.b, caso.c, r), 0);
        EXPECT_TRUE(tangente(r, caso.a));
        EXPECT_TRUE(tangente(r, caso.b));
        EXPECT_TRUE(tangente(r, caso.c));
    }
}

TEST(NucleoProjecoes, CircleTangentToThreeElementsOppositeSide) {
    // a circle with a negative mark is touched on its far side: the tangent
    // circle between the two lines then encloses it instead of lying beside it
    const Elemento acima = reta(-10, 5, 10, 5), abaixo = reta(-10, -5, 10, -5);
    Elemento perto = circulo(0, 0, 2), longe = perto;
    longe.marca = -1;
    Elemento k = circulo(6, 0, 1);
    ASSERT_EQ(calcularCirculoTangenteTresElementos(perto, acima, abaixo, k), 0);
    EXPECT_NEAR(k.x, 7, 1e-9);
    EXPECT_NEAR(std::fabs(k.raio), 5, 1e-9);
    k = circulo(6, 0, 1);
    ASSERT_EQ(calcularCirculoTangenteTresElementos(longe, acima, abaixo, k), 0);
    EXPECT_NEAR(k.x, 3, 1e-9);
    EXPECT_NEAR(std::fabs(k.raio), 5, 1e-9);
}

TEST(NucleoProjecoes, CircleTangentToThreeElementsImpossible) {
    // three parallel lines: the tangency points stay aligned
    Elemento k = circulo(1, 1, 1);
    EXPECT_EQ(calcularCirculoTangenteTresElementos(reta(0, 0, 10, 0), reta(0, 3, 10, 3), reta(0, 6, 10, 6), k),
              erroTangenciaImpossivel);
    // three coincident points
    k = circulo(1, 1, 1);
    EXPECT_EQ(calcularCirculoTangenteTresElementos(ponto(2, 2), ponto(2, 2), ponto(2, 2), k),
              erroTangenciaImpossivel);
    EXPECT_FALSE(std::isnan(k.x));
    // two points and a line through both: no circle
    k = circulo(1, 1, 1);
    EXPECT_EQ(calcularCirculoTangenteTresElementos(ponto(0, 0), ponto(5, 0), reta(-1, 0, 9, 0), k),
              erroTangenciaImpossivel);
}

namespace {

// A point at the fraction t along a segment or an arc (its raw angles, the
// sweep taken its way round within one turn), by the test's own formulas.
struct PontoT {
    double x, y;
};
PontoT pontoDoTrecho(const Elemento& e, double x1, double y1, double x2, double y2, double t) {
    if (e.tipo != tipoCirculo) return {x1 + t * (x2 - x1), y1 + t * (y2 - y1)};
    double s = e.fim - e.inicio;
    if (e.raio > 0 && s < 0) s += doisPiSistema;
    if (e.raio < 0 && s > 0) s -= doisPiSistema;
    const double a = e.inicio + t * s, r = std::fabs(e.raio);
    return {e.x + r * std::cos(a), e.y + r * std::sin(a)};
}

}  // namespace

// Seeded pairs of segments and arcs of every size, crossing, touching, apart,
// concentric and nearly so: the exact least distance is never more than the
// least between 400 points along each (sampling can only overestimate it),
// and never less than that by more than the points' spacing allows.
TEST(DistanciaEntreTrechos, TheLeastDistanceIsThatOfDenseSamplesWithinTheirSpacing) {
    std::mt19937 gerador(4242);
    std::uniform_real_distribution<double> u(0, 1);
    int32_t zeros = 0, casos = 0;
    for (int32_t k = 0; k < 400; ++k) {
        Elemento e[2];
        double ext[2][4] = {};
        double passo[2] = {};
        constexpr int n = 400;
        for (int j = 0; j < 2; ++j) {
            const double escala = k % 3 == 0 ? 0.01 : (k % 3 == 1 ? 1 : 100);
            const double cx = (u(gerador) - 0.5) * 4 * escala, cy = (u(gerador) - 0.5) * 4 * escala;
            if (u(gerador) < 0.5) {
                const double x2 = cx + (u(gerador) - 0.5) * 6 * escala, y2 = cy + (u(gerador) - 0.5) * 6 * escala;
                e[j] = reta(cx, cy, x2, y2);
                ext[j][0] = cx, ext[j][1] = cy, ext[j][2] = x2, ext[j][3] = y2;
                passo[j] = std::hypot(x2 - cx, y2 - cy) / n;
            } else {
                // Concentric with the other one now and then.
                const bool mesmoCentro = j == 1 && e[0].tipo == tipoCirculo && u(gerador) < 0.2;
                const double r = (0.2 + u(gerador) * 2) * escala * (u(gerador) < 0.5 ? 1 : -1);
                const double varredura = u(gerador) < 0.1 ? doisPiSistema - 1e-3 : u(gerador) * 5.5 + 0.01;
                const double a0 = (u(gerador) - 0.5) * 4 * piSistema;
                e[j] = arco(mesmoCentro ? e[0].x : cx, mesmoCentro ? e[0].y : cy, r, a0,
                            a0 + (r > 0 ? varredura : -varredura));
                passo[j] = std::fabs(r) * varredura / n;
            }
        }
        double amostrada = 1e300;
        std::vector<PontoT> b;
        for (int i = 0; i <= n; ++i) b.push_back(pontoDoTrecho(e[1], ext[1][0], ext[1][1], ext[1][2], ext[1][3], double(i) / n));
        for (int i = 0; i <= n; ++i) {
            const PontoT p = pontoDoTrecho(e[0], ext[0][0], ext[0][1], ext[0][2], ext[0][3], double(i) / n);
            for (const PontoT& q : b) amostrada = std::min(amostrada, std::hypot(p.x - q.x, p.y - q.y));
        }
        const double exata = calcularDistanciaEntreTrechos(e[0], e[1]);
        SCOPED_TRACE(k);
        EXPECT_LE(exata, amostrada + 1e-9);
        EXPECT_GE(exata, amostrada - passo[0] - passo[1] - 1e-9);
        EXPECT_NEAR(calcularDistanciaEntreTrechos(e[1], e[0]), exata, 1e-9);
        zeros += exata == 0;
        ++casos;
    }
    // Both crossing and separated pairs were met.
    EXPECT_GT(zeros, casos / 10);
    EXPECT_LT(zeros, casos * 9 / 10);
}

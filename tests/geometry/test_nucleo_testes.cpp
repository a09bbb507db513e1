// Kernel point-on-element tests, intersections with named solutions and
// masks, and mirrors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "construtores_nucleo.h"
#include "model/angulos.h"

using namespace teste_nucleo;

TEST(NucleoTestes, PointOnSegmentAtTheToleranceLimit) {
    const Elemento l = reta(0, 0, 10, 0, "L1");
    const double t = toleranciaGeometrica;
    struct Caso {
        double tol, x;
        bool dentro;
    } casos[] = {
        {0, 10, true},
        {0, 10 + 0.5 * t, true},   // within tolG of the end snaps onto it
        {0, 10 + 2 * t, false},
        {0.01, 10.009, true},
        {0.01, 10.011, false},
        {0.01, -0.009, true},
        {0, -2 * t, false},
    };
    for (const auto& c : casos) {
        double dist = 0;
        EXPECT_EQ(testarPontoNoElemento(c.tol, ponto(c.x, 3), l, dist), c.dentro) << c.x;
        EXPECT_NEAR(dist, -3, 1e-12);  // on the left of the line: negative
    }
}

TEST(NucleoTestes, PointOnArc) {
    const Elemento a = arco(0, 0, 10, graus(350), graus(10));  // across the 0 angle
    struct Caso {
        double angulo;
        bool dentro;
    } casos[] = {{5, true}, {355, true}, {-5, true}, {20, false}, {180, false}, {9.99, true}};
    for (const auto& c : casos) {
        double dist = 1;
        const Elemento p = ponto(12 * std::cos(graus(c.angulo)), 12 * std::sin(graus(c.angulo)));
        EXPECT_EQ(testarPontoNoElemento(0, p, a, dist), c.dentro) << c.angulo;
        EXPECT_NEAR(dist, 2, 1e-9);  // outside a counter-clockwise circle: positive
    }
    double dist = 0;
    // a clockwise circle: outside is on the left of travel, negative
    EXPECT_TRUE(testarPontoNoElemento(0, ponto(12, 0), circulo(0, 0, -10), dist));
    EXPECT_NEAR(dist, -2, 1e-12);
    // the centre: within, distance -radius
    EXPECT_TRUE(testarPontoNoElemento(0, ponto(0, 0), a, dist));
    EXPECT_EQ(dist, -10);
    // the retry of the plain-coordinate form finds angles one turn away
    EXPECT_FALSE(testarPontoNoArcoCoord(0, 0, -10, 0, 0, 10, graus(180), graus(300), dist, false));
    EXPECT_TRUE(testarPontoNoArcoCoord(0, 0, -10, 0, 0, 10, graus(180), graus(300), dist, true));
}

// The arc test normalises the element's angles once, where it used to
// normalise them a second time inside the coordinate form: for every arc,
// with angles at the turns, their neighbours by one unit in the last place
// and by a fraction of the tolerance, negative zeros, near-full and vanished
// sweeps, huge and non-finite values, under the usual and a coarse
// tolerance, the answer and the distance must be bit for bit the ones of
// normalising, then calling the coordinate form as the test used to.
TEST(NucleoTestes, ArcTestAnswersAsNormalisingTwice) {
    const double v = doisPiSistema, pi = piSistema;
    std::vector<double> angulos = {0.0, -0.0, pi, -pi, v, -v, 2 * v, -2 * v, 0.5, -0.5, 3.0, -3.0,
                                   1e3, -1e3, 1e7, 1e18, -1e18, INFINITY, -INFINITY, NAN};
    for (const double base : {0.0, pi, -pi, v, -v, 2 * v})
        for (const double passo : {1e-5, 4e-5, 6e-5, 2e-4, 0.4})
            for (const double s : {-1.0, 1.0}) angulos.push_back(base + s * passo);
    for (const double base : {pi, -pi, v, -v}) {
        angulos.push_back(std::nextafter(base, INFINITY));
        angulos.push_back(std::nextafter(base, -INFINITY));
    }
    std::mt19937_64 gerador(57);
    std::uniform_real_distribution<double> qualquer(-4 * v, 4 * v);
    for (int32_t k = 0; k < 16; ++k) angulos.push_back(qualquer(gerador));
    Tolerancias grossa = toleranciasEmVigor();
    grossa.geometrica = 0.5;
    int32_t casos = 0, dentro = 0;
    for (const Tolerancias& tolerancias : {toleranciasEmVigor(), grossa})
        for (const double raio : {10.0, -10.0, 1e-3})
            for (const double inicio : angulos)
                for (const double fim : angulos) {
                    const Elemento a = arco(1, -2, raio, inicio, fim);
                    for (const double direcao : {inicio, fim, qualquer(gerador)})
                        for (const double afastamento : {0.0, 1e-5, -3.0}) {
                            const double rho = std::fabs(raio) + afastamento;
                            const double cd = std::isfinite(direcao) ? direcao : 1.0;
                            const Elemento p = ponto(1 + rho * std::cos(cd), -2 + rho * std::sin(cd));
                            for (const double tol : {0.0, 1e-4}) {
                                double esperada = 7, obtida = 7;
                                bool antes = false;
                                double i = a.inicio, f = a.fim;
                                normalizarAngulos(i, f, a.raio, tolerancias);
                                if (std::fabs(f - i) * std::fabs(a.raio) > 0)
                                    antes = testarPontoNoArcoCoord(tol, p.x, p.y, a.x, a.y, a.raio, i, f, esperada,
                                                                   true, tolerancias);
                                const bool agora = testarPontoNoElemento(tol, p, a, obtida, false, tolerancias);
                                ASSERT_EQ(agora, antes) << inicio << " " << fim << " " << raio;
                                ASSERT_EQ(std::memcmp(&obtida, &esperada, sizeof(double)), 0)
                                    << inicio << " " << fim << " " << raio << ": " << obtida << " " << esperada;
                                ++casos;
                                dentro += agora;
                            }
                        }
                }
    // Both answers came up often.
    EXPECT_GT(dentro, casos / 10);
    EXPECT_LT(dentro, casos - casos / 10);
}

TEST(NucleoTestes, DegenerateElementsNeverInside) {
    double dist = 5;
    Elemento zero = reta(0, 0, 10, 0);
    zero.fim = zero.inicio;
    EXPECT_FALSE(testarPontoNoElemento(1, ponto(0, 0), zero, dist));
    EXPECT_EQ(dist, 5);  // left unchanged
    EXPECT_FALSE(testarPontoNoElemento(1, ponto(0, 0), circulo(0, 0, 0), dist));
    EXPECT_FALSE(testarPontoNoElemento(1, ponto(0, 0), arco(0, 0, 5, 1, 1), dist));
    EXPECT_FALSE(testarPontoNoSegmentoCoord(1, 0, 0, 3, 3, 3, 3, dist));
    EXPECT_EQ(dist, valorAusente);
    EXPECT_FALSE(testarPontoNoArcoCoord(1, 0, 0, 0, 0, 0, 0, 1, dist, true));
    EXPECT_EQ(dist, valorAusente);
    EXPECT_TRUE(testarPontoNoElemento(0, ponto(3, 4), ponto(0, 0), dist));
    EXPECT_EQ(dist, 5);
}

TEST(NucleoTestes, ExtendedGeometry) {
    double dist = 0;
    const Elemento l = reta(0, 0, 10, 0);
    EXPECT_FALSE(testarPontoNoElemento(0, ponto(100, 3), l, dist));
    EXPECT_TRUE(testarPontoNoElemento(0, ponto(100, 3), l, dist, true));
    EXPECT_NEAR(dist, -3, 1e-12);  // its true perpendicular distance
    EXPECT_TRUE(testarPontoNoElemento(0, ponto(-12, 0), arco(0, 0, 10, 0, 1), dist, true));
}

TEST(NucleoTestes, SegmentInCoordinates) {
    double dist = 0;
    EXPECT_TRUE(testarPontoNoSegmentoCoord(0, 5, -2, 0, 0, 10, 0, dist));
    EXPECT_NEAR(dist, 2, 1e-12);  // on the right: positive
    EXPECT_TRUE(testarPontoNoSegmentoCoord(0.5, 5, 0.3, 0, 0, 10, 0, dist));
    EXPECT_EQ(dist, 0);  // within tol is cleared
    EXPECT_FALSE(testarPontoNoSegmentoCoord(0.5, 10.6, 0, 0, 0, 10, 0, dist));
}

TEST(NucleoTestes, SegmentIntersection) {
    bool achou = false;
    Elemento p = calcularIntersecaoSegmentos(ponto(0, 0), ponto(10, 10), ponto(0, 10), ponto(10, 0), achou);
    EXPECT_TRUE(achou);
    EXPECT_NEAR(p.x, 5, 1e-12);
    p = calcularIntersecaoSegmentos(ponto(0, 0), ponto(10, 10), ponto(0, 10), ponto(20, 10), achou);
    EXPECT_TRUE(achou);  // an end point counts
    p = calcularIntersecaoSegmentos(ponto(0, 0), ponto(4, 4), ponto(0, 10), ponto(10, 0), achou);
    EXPECT_FALSE(achou);
    EXPECT_EQ(p.tipo, 0);
    calcularIntersecaoSegmentos(ponto(0, 0), ponto(1, 0), ponto(0, 1), ponto(1, 1), achou);
    EXPECT_FALSE(achou);  // parallel
    calcularIntersecaoSegmentos(ponto(0, 0), ponto(0, 0), ponto(0, 1), ponto(1, 1), achou);
    EXPECT_FALSE(achou);  // zero length
}

TEST(NucleoTestes, LineCircleIntersectionNamesAndOrder) {
    const Elemento l = reta(-10, 0, 10, 0, "L1"), c = circulo(0, 0, 5, "C1");
    Elemento s1, s2;
    int32_t mascara = -1;
    double tol = 0;
    ASSERT_EQ(calcularIntersecaoDeElementos(l, c, s1, s2, mascara, tol, false), 2);
    EXPECT_NEAR(s1.x, -5, 1e-12);  // behind the centre along the line
    EXPECT_EQ(s1.nome, "(i,L1,C1)");
    EXPECT_NEAR(s2.x, 5, 1e-12);
    EXPECT_EQ(s2.nome, "(i,-L1,C1)");
    EXPECT_EQ(mascara, 15);
    // called the other way round: the line still comes first
    ASSERT_EQ(calcularIntersecaoDeElementos(c, l, s1, s2, mascara, tol, false), 2);
    EXPECT_NEAR(s1.x, -5, 1e-12);
    EXPECT_EQ(s1.nome, "(i,L1,C1)");
    EXPECT_EQ(s2.nome, "(i,-L1,C1)");
    // the line as a short segment holds only the first crossing
    ASSERT_EQ(calcularIntersecaoDeElementos(reta(-10, 0, 0, 0, "L2"), c, s1, s2, mascara, tol, false), 2);
    EXPECT_EQ(mascara, mascaraS1EmA | mascaraS1EmB | mascaraS2EmB);
    // semTestes leaves the mask alone
    mascara = 99;
    calcularIntersecaoDeElementos(l, c, s1, s2, mascara, tol, true);
    EXPECT_EQ(mascara, 99);
}

// Callers that only want the points ask for unnamed solutions: every pair of
// kinds gives the same count, points and mask as the named call, and names
// nothing (not even a name left in the records from before).
TEST(NucleoTestes, UnnamedIntersectionsGiveTheNamedPoints) {
    const Elemento p = ponto(3, 0, "P1"), l = reta(-10, 0, 10, 0, "L1"), m = reta(2, -5, 4, 5, "L2");
    const Elemento c = circulo(0, 0, 5, "C1"), d = circulo(6, 1, 4, "C2");
    const std::pair<Elemento, Elemento> pares[] = {{p, l}, {l, p}, {l, m}, {l, c}, {c, l}, {c, d}, {d, c}};
    for (const auto& [a, b] : pares) {
        SCOPED_TRACE(std::string(a.nome) + " x " + std::string(b.nome));
        Elemento n1, n2, s1 = ponto(9, 9, "velho"), s2 = ponto(9, 9, "velho");
        int32_t mascaraNomes = -1, mascara = -1;
        double tolNomes = 0, tol = 0;
        const int32_t n = calcularIntersecaoDeElementos(a, b, n1, n2, mascaraNomes, tolNomes, false);
        ASSERT_GE(n, 1);
        EXPECT_FALSE(n1.nome.empty());
        ASSERT_EQ(calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, false, false, true), n);
        EXPECT_EQ(mascara, mascaraNomes);
        EXPECT_EQ(tol, tolNomes);
        EXPECT_EQ(s1.x, n1.x);
        EXPECT_EQ(s1.y, n1.y);
        EXPECT_EQ(s2.x, n2.x);
        EXPECT_EQ(s2.y, n2.y);
        EXPECT_TRUE(s1.nome.empty());
        EXPECT_TRUE(s2.nome.empty());
    }
}

TEST(NucleoTestes, TangentAndCircleIntersections) {
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    ASSERT_EQ(calcularIntersecaoDeElementos(reta(-10, 5, 10, 5, "L1"), circulo(0, 0, 5, "C1"), s1, s2,
                                            mascara, tol, false),
              2);
    EXPECT_EQ(s1.x, s2.x);  // one point, twice
    EXPECT_EQ(mascara, 15);

    const Elemento a = circulo(0, 0, 5, "C1"), b = circulo(6, 0, 5, "C2");
    ASSERT_EQ(calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, false), 2);
    EXPECT_EQ(s1.nome, "(i,C1,C2)");
    EXPECT_EQ(s2.nome, "(i,C2,C1)");
    const double y1 = s1.y, y2 = s2.y;
    ASSERT_EQ(calcularIntersecaoDeElementos(b, a, s1, s2, mascara, tol, false), 2);
    EXPECT_EQ(s1.nome, "(i,C2,C1)");
    EXPECT_NEAR(s1.y, y2, 1e-12);  // the same two points in the other order
    EXPECT_NEAR(s2.y, y1, 1e-12);
    EXPECT_EQ(calcularIntersecaoDeElementos(a, circulo(0, 0, 3), s1, s2, mascara, tol, false), 0);
    EXPECT_EQ(mascara, 0);
}

TEST(NucleoTestes, IntersectionOfLinesAndPoints) {
    Elemento s1, s2;
    int32_t mascara = -1;
    double tol = 0;
    // crossing outside both segments: one solution, on neither
    ASSERT_EQ(calcularIntersecaoDeElementos(reta(0, 0, 1, 0, "L1"), reta(5, 1, 5, 2, "L2"), s1, s2,
                                            mascara, tol, false),
              1);
    EXPECT_EQ(s1.nome, "(i,L1,L2)");
    EXPECT_EQ(s2.nome, "(i,L1,L2)");
    EXPECT_EQ(mascara, 0);
    EXPECT_EQ(calcularIntersecaoDeElementos(reta(0, 0, 1, 0), reta(0, 1, 1, 1), s1, s2, mascara, tol, false), 0);

    // the point cases use tol as passed: with 0 only an exact hit counts
    tol = 0;
    EXPECT_EQ(calcularIntersecaoDeElementos(ponto(5, 0.00001, "P1"), reta(0, 0, 10, 0, "L1"), s1, s2,
                                            mascara, tol, false),
              0);
    EXPECT_EQ(tol, 0);
    tol = 0.001;
    ASSERT_EQ(calcularIntersecaoDeElementos(ponto(5, 0.00001, "P1"), reta(0, 0, 10, 0, "L1"), s1, s2,
                                            mascara, tol, false),
              1);
    EXPECT_EQ(s1.nome, "(i,P1,L1)");
    EXPECT_NEAR(s1.y, 0, 1e-15);  // the foot on the line
    EXPECT_EQ(mascara, 5);
    ASSERT_EQ(calcularIntersecaoDeElementos(circulo(0, 0, 5, "C1"), ponto(0, 5, "P2"), s1, s2, mascara,
                                            tol, false),
              1);
    EXPECT_EQ(s1.nome, "(i,C1,P2)");
}

TEST(NucleoTestes, MirrorOfPoints) {
    Elemento r;
    EXPECT_NEAR(espelharPonto(ponto(3, 4), reta(0, 0, 10, 0), r), -8, 1e-12);  // 2 x signed distance
    EXPECT_NEAR(r.x, 3, 1e-12);
    EXPECT_NEAR(r.y, -4, 1e-12);
    espelharPonto(ponto(3, 4), ponto(1, 1), r);
    EXPECT_NEAR(r.x, -1, 1e-12);
    EXPECT_NEAR(r.y, -2, 1e-12);
    espelharPonto(ponto(0, 7), circulo(0, 0, 5), r);  // through the circle's nearest point
    EXPECT_NEAR(r.y, 3, 1e-12);
    const Elemento e = espelharNoEixoX(ponto(3, 4, "P1"));
    EXPECT_NEAR(e.x, -3, 1e-12);
    EXPECT_NEAR(e.y, 4, 1e-12);
    EXPECT_EQ(e.nome, "P1");
    Elemento p = ponto(3, 4);
    espelharPonto(p, reta(0, 0, 10, 0), p);  // into itself
    EXPECT_NEAR(p.y, -4, 1e-12);
}

TEST(NucleoTestes, MirrorOfLinesAndArcs) {
    const Elemento eixoY = reta(0, -10, 0, 10);
    Elemento r;
    espelharReta(reta(1, 1, 3, 2), eixoY, r);
    Elemento s, f;
    obterPontoDoElemento(1, r, s);
    obterPontoDoElemento(2, r, f);
    EXPECT_NEAR(s.x, -1, 1e-12);
    EXPECT_NEAR(s.y, 1, 1e-12);
    EXPECT_NEAR(f.x, -3, 1e-12);
    EXPECT_NEAR(f.y, 2, 1e-12);

    // a counter-clockwise arc becomes clockwise, from the image of its start to that of its end
    Elemento a;
    espelharCirculo(arco(5, 0, 2, 0, meioPiSistema, "C1"), eixoY, a);
    EXPECT_EQ(a.tipo, tipoCirculo);
    EXPECT_NEAR(a.x, -5, 1e-12);
    EXPECT_EQ(a.raio, -2);
    obterPontoDoElemento(1, a, s);
    obterPontoDoElemento(2, a, f);
    EXPECT_NEAR(s.x, -7, 1e-9);
    EXPECT_NEAR(s.y, 0, 1e-9);
    EXPECT_NEAR(f.x, -5, 1e-9);
    EXPECT_NEAR(f.y, 2, 1e-9);
    Elemento comprimento = a;
    EXPECT_NEAR(calcularComprimentoDoElemento(comprimento), piSistema, 1e-9);

    // a full circle's image has both angles 0 (stored as a full circle)
    espelharCirculo(circulo(5, 0, 2), eixoY, a);
    EXPECT_EQ(a.inicio, 0);
    EXPECT_EQ(a.fim, 0);
    EXPECT_EQ(a.raio, -2);

    // by kind, and about the vertical axis
    const Elemento l = espelharNoEixoX(reta(1, 1, 3, 2));
    obterPontoDoElemento(2, l, f);
    EXPECT_NEAR(f.x, -3, 1e-12);
    Elemento intocado = ponto(9, 9);
    Elemento vazio;
    espelharPorTipo(vazio, eixoY, intocado);
    EXPECT_EQ(intocado.x, 9);
}

TEST(NucleoTestes, PointTransforms) {
    Elemento p = ponto(1, 0);
    girarTransladarPonto(p, meioPiSistema, ponto(2, 3));
    EXPECT_NEAR(p.x, 2, 1e-12);
    EXPECT_NEAR(p.y, 4, 1e-12);
    const Elemento q = calcularPontoCurvaQuadratica(0.5, ponto(0, 0), ponto(1, 2), ponto(2, 0));
    EXPECT_NEAR(q.x, 1, 1e-12);
    EXPECT_NEAR(q.y, 1, 1e-12);
    EXPECT_EQ(q.tipo, tipoPonto);
}

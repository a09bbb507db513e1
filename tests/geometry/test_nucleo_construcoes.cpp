// Kernel constructions: circles and lines from points and circles, arc
// normalisation, angle senses, bisectors, Bezier controls and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "construtores_nucleo.h"
#include "model/angulos.h"

using namespace teste_nucleo;

TEST(NucleoConstrucoes, CircleThroughThreePoints) {
    Elemento c;
    c.nome = "C9";
    ASSERT_EQ(criarCirculoPorTresPontos(ponto(1, 0), ponto(0, 1), ponto(-1, 0), c), 0);
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    EXPECT_NEAR(c.raio, 1, 1e-12);
    EXPECT_EQ(c.fim, doisPiSistema);
    EXPECT_EQ(c.tipo, tipoCirculo);
    EXPECT_EQ(c.nome, "C9");  // other fields are left as they were

    // clockwise order: negative radius and -2pi
    ASSERT_EQ(criarCirculoPorTresPontos(ponto(-1, 0), ponto(0, 1), ponto(1, 0), c), 0);
    EXPECT_NEAR(c.raio, -1, 1e-12);
    EXPECT_EQ(c.fim, -doisPiSistema);

    c.raio = 7;
    EXPECT_EQ(criarCirculoPorTresPontos(ponto(0, 0), ponto(1, 1), ponto(3, 3), c), erroPontosAlinhados);
    EXPECT_EQ(c.raio, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(criarCirculoPorTresPontos(ponto(nan, 0), ponto(1, 1), ponto(3, 0), c), erroPontosAlinhados);
}

TEST(NucleoConstrucoes, LineTangentToTwoCircles) {
    struct Caso {
        double ax, ay, ra, bx, by, rb;
    } casos[] = {
        {0, 0, 2, 10, 0, 2},    // outer tangent, both on the left
        {0, 0, 2, 10, 0, -3},   // crossing tangent
        {0, 0, -1, 7, 4, -2},   // outer tangent, both on the right
        {0, 0, 0, 3, 4, 0},     // two points
        {0, 0, 5, 2, 0, 3},     // internally touching: the single tangent
    };
    for (const auto& c : casos) {
        Elemento a = circulo(c.ax, c.ay, c.ra), b = circulo(c.bx, c.by, c.rb), r;
        ASSERT_EQ(criarRetaTangenteDoisCirculos(a, b, r), 0);
        EXPECT_EQ(r.tipo, tipoReta);
        EXPECT_NEAR(r.x * r.x + r.y * r.y, 1, 1e-12);
        // each centre lies at signed distance -radius from the line
        EXPECT_NEAR(c.ax * r.x - c.ay * r.y - r.raio, -c.ra, 1e-9);
        EXPECT_NEAR(c.bx * r.x - c.by * r.y - r.raio, -c.rb, 1e-9);
        // from the tangent point on a to the one on b
        EXPECT_NEAR(r.inicio, c.ax * r.y + c.ay * r.x, 1e-9);
        EXPECT_NEAR(r.fim, c.bx * r.y + c.by * r.x, 1e-9);
    }
    Elemento r;
    r.raio = 42;
    EXPECT_EQ(criarRetaTangenteDoisCirculos(circulo(1, 1, 2), circulo(1, 1, 3), r), erroTangenciaImpossivel);
    EXPECT_EQ(criarRetaTangenteDoisCirculos(circulo(0, 0, 5), circulo(1, 0, 2), r), erroTangenciaImpossivel);
    EXPECT_EQ(r.raio, 42);  // untouched on failure
    // a line from a point to itself is "Tangence impossible.", not "Coincident points."
    EXPECT_EQ(criarRetaPorDoisPontos(ponto(2, 2), ponto(2, 2), r), erroTangenciaImpossivel);
}

TEST(NucleoConstrucoes, LineThroughPointAndAngle) {
    Elemento r;
    criarRetaPorPontoEAngulo(ponto(1, 1), meioPiSistema, 5, r);
    EXPECT_NEAR(r.inicio, 1, 1e-12);
    EXPECT_NEAR(r.fim, 6, 1e-12);
    criarRetaPorPontoEAngulo(ponto(1, 1), meioPiSistema, -5, r);  // runs from q to p
    EXPECT_NEAR(r.inicio, -4, 1e-12);
    EXPECT_NEAR(r.fim, 1, 1e-12);
    // a circle given as the point yields its tangent of that direction
    criarRetaPorPontoEAngulo(circulo(0, 0, 2), 0, 3, r);
    EXPECT_NEAR(r.raio, 2, 1e-12);  // y = -2: the circle on its left
}

TEST(NucleoConstrucoes, NormaliseAngles) {
    const double p = piSistema, d = doisPiSistema;
    struct Caso {
        double inicio, fim, raio, inicioEsperado, fimEsperado;
    } casos[] = {
        {0, d, 5, 0, d},
        {-0.5, -0.5 + d - 0.00001, 5, -0.5, -0.5},
        {d, d, 5, 0, 0},
        {3 * p, 4 * p, 5, p, d},
        {0, 1, -5, 0, 1 - d},
        {1, 0.5, -5, 1, 0.5},
        {1, 0.5, 5, 1 - d, 0.5},
        {0, -d, -5, 0, -d},
        {-7 * p, -6.5 * p, 5, -p, -p / 2},
    };
    for (const auto& c : casos) {
        double i = c.inicio, f = c.fim;
        normalizarAngulos(i, f, c.raio);
        EXPECT_NEAR(i, c.inicioEsperado, 1e-9) << c.inicio << " " << c.fim << " " << c.raio;
        EXPECT_NEAR(f, c.fimEsperado, 1e-9) << c.inicio << " " << c.fim << " " << c.raio;
    }
}

TEST(NucleoConstrucoes, NormalisingHostileValuesTerminates) {
    double i = 1e300, f = 0;
    normalizarAngulos(i, f, 5);  // must return, whatever it leaves
    EXPECT_TRUE(std::isfinite(i));
    i = 0;
    f = 1e9;  // far, but representable: still normalised properly
    normalizarAngulos(i, f, 5);
    EXPECT_LE(f - i, doisPiSistema);
    EXPECT_GE(f - i, 0);
    i = std::numeric_limits<double>::quiet_NaN();
    f = 1;
    normalizarAngulos(i, f, 5);
    EXPECT_EQ(f, 1);
    EXPECT_TRUE(std::isfinite(calcularDiferencaAngular(0, 1e300)));
}

TEST(NucleoConstrucoes, DifferenceAndTurnSense) {
    EXPECT_EQ(calcularSentidoDeGiro(0, piSistema), -1);  // a half turn reverses its sign
    EXPECT_EQ(calcularSentidoDeGiro(0, -piSistema), 1);
    EXPECT_EQ(calcularSentidoDeGiro(0, 0), 0);
    EXPECT_EQ(calcularSentidoDeGiro(0.1, 0.2), 1);
    EXPECT_EQ(calcularSentidoDeGiro(0.1, 0.1 + doisPiSistema - 0.5), -1);
    EXPECT_NEAR(calcularDiferencaAngular(0, 3 * piSistema), piSistema, 1e-9);
    EXPECT_NEAR(calcularDiferencaAngular(1, 1 + doisPiSistema - 0.00005), 0 - 0.00005, 1e-9);
}

TEST(NucleoConstrucoes, AngleAtVertex) {
    double a = 0;
    EXPECT_EQ(calcularAnguloVerticeCoord(0, 0, 1, 0, 0, 1, a), 1);
    EXPECT_NEAR(a, meioPiSistema, 1e-12);
    EXPECT_EQ(calcularAnguloVerticeCoord(0, 0, 1, 0, 0, -1, a), -1);
    EXPECT_NEAR(a, 3 * meioPiSistema, 1e-12);
    EXPECT_EQ(calcularAnguloVerticeCoord(0, 0, 1, 0, -1, -0.0005, a), 1);  // near pi becomes +pi
    EXPECT_EQ(a, piSistema);
    EXPECT_EQ(calcularAnguloVerticeCoord(0, 0, 1, 0, 1, 0.0005, a), 0);
    EXPECT_EQ(a, 0);
    double varredura = 0, inicio = 0;
    calcularVarreduraArcoCoord(0, 0, -3, 3, 0, 0, 3, varredura, inicio);
    EXPECT_NEAR(varredura, -3 * meioPiSistema, 1e-12);
}

TEST(NucleoConstrucoes, ArcTangentThroughTwoPoints) {
    const Elemento tangente = reta(0, 0, 1, 0);
    Elemento a;
    calcularArcoTangenteDoisPontos(ponto(0, 0), tangente, ponto(10, 10), a);
    EXPECT_EQ(a.tipo, tipoCirculo);
    EXPECT_NEAR(a.x, 0, 1e-9);
    EXPECT_NEAR(a.y, 10, 1e-9);
    EXPECT_NEAR(a.raio, 10, 1e-9);
    EXPECT_NEAR(a.inicio, -meioPiSistema, 1e-9);
    EXPECT_NEAR(a.fim, 0, 1e-9);
    // to the right: a clockwise arc, still leaving p1 along the tangent
    calcularArcoTangenteDoisPontos(ponto(0, 0), tangente, ponto(10, -10), a);
    EXPECT_NEAR(a.raio, -10, 1e-9);
    EXPECT_NEAR(a.y, -10, 1e-9);
    // straight ahead: a line from p1 to p2
    calcularArcoTangenteDoisPontos(ponto(0, 0), tangente, ponto(7, 0), a);
    EXPECT_EQ(a.tipo, tipoReta);
    EXPECT_NEAR(a.inicio, 0, 1e-9);
    EXPECT_NEAR(a.fim, 7, 1e-9);
    // a tangent record without direction: the line from p1 to p2, not a guess
    calcularArcoTangenteDoisPontos(ponto(1, 1), Elemento{}, ponto(4, 5), a);
    EXPECT_EQ(a.tipo, tipoReta);
    EXPECT_NEAR(a.x, 0.8, 1e-12);
    EXPECT_NEAR(a.fim - a.inicio, 5, 1e-12);
}

TEST(NucleoConstrucoes, Bisector) {
    // parallel lines: the mean line in the first line's direction, whichever the directions
    for (const Elemento& segunda : {reta(0, -10, 5, -10), reta(5, -10, 0, -10)}) {
        const Elemento b = calcularBissetrizDeRetas(reta(0, 10, 5, 10), segunda);
        EXPECT_EQ(b.tipo, tipoReta);
        EXPECT_NEAR(b.raio, 0, 1e-12);
        EXPECT_NEAR(b.y, 1, 1e-12);
    }
    const Elemento b = calcularBissetrizDeRetas(reta(0, 0, 10, 0), reta(0, 0, 0, 10));
    EXPECT_NEAR(b.x, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(b.y, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(b.raio, 0, 1e-9);
    EXPECT_NEAR(b.inicio, 0, 1e-9);
    EXPECT_NEAR(b.fim, std::sqrt(50.0), 1e-9);
}

TEST(NucleoConstrucoes, BezierControlsOfAQuarterCircle) {
    Elemento c1 = ponto(1, 1), c2 = ponto(1, 1);
    ASSERT_EQ(calcularControlesBezier(ponto(1, 0), c1, c2, ponto(0, 1)), 0);
    const double k = 4.0 / 3.0 * std::tan(piSistema / 8);  // the classic 0.5523
    EXPECT_NEAR(c1.x, 1, 1e-9);
    EXPECT_NEAR(c1.y, k, 1e-9);
    EXPECT_NEAR(c2.x, k, 1e-9);
    EXPECT_NEAR(c2.y, 1, 1e-9);
    const Elemento meio = calcularPontoBezier(0.5, ponto(1, 0), c1, c2, ponto(0, 1));
    EXPECT_NEAR(std::hypot(meio.x, meio.y), 1, 3e-4);
    EXPECT_EQ(calcularControlesBezier(ponto(1, 0), c1, c2, ponto(1, 0)), erroPontosCoincidentes);
    Elemento sobreP0 = ponto(1, 0);
    EXPECT_EQ(calcularControlesBezier(ponto(1, 0), sobreP0, c2, ponto(0, 1)), erroPontosCoincidentes);
}

TEST(NucleoConstrucoes, DifferentElementsAndBoxes) {
    const Elemento c = circulo(1, 2, 3);
    Elemento invertido = c;
    inverterElemento(invertido);
    EXPECT_FALSE(testarElementosDiferentes(c, invertido, false, 1e-6));
    EXPECT_TRUE(testarElementosDiferentes(c, invertido, true, 1e-6));
    Elemento l = reta(0, 1, 5, 1), li = l;
    inverterElemento(li);
    EXPECT_FALSE(testarElementosDiferentes(l, li, false, 1e-6));
    EXPECT_TRUE(testarElementosDiferentes(l, li, true, 1e-6));
    EXPECT_TRUE(testarElementosDiferentes(ponto(1, 1), ponto(1, 1), false, 1));
    EXPECT_TRUE(testarElementosDiferentes(l, c, false, 100));

    Elemento a, b;
    a.xMin = 0, a.xMax = 10, a.yMin = 0, a.yMax = 10;
    b.xMin = 10.5, b.xMax = 20, b.yMin = 0, b.yMax = 10;
    EXPECT_FALSE(testarCruzamentoCaixas(a, b, 0));
    EXPECT_TRUE(testarCruzamentoCaixas(a, b, 0.5));
}

// The same stretch either way round, against a shared carrier with other
// ends, a shifted carrier and another kind.
TEST(NucleoConstrucoes, SameStretchEitherWayRound) {
    Elemento invertida = reta(0, 0, 10, 0);
    inverterElemento(invertida);
    Elemento arcoInvertido = arco(5, 5, 2, 0, 1);
    inverterElemento(arcoInvertido);
    const struct {
        const char* nome;
        Elemento a, b;
        bool mesmo;
    } casos[] = {
        {"a line drawn twice", reta(0, 0, 10, 0), reta(0, 0, 10, 0), true},
        {"a line drawn back", reta(0, 0, 10, 0), invertida, true},
        {"a line and its copy within the tolerance", reta(0, 0, 10, 0), reta(0.0005, 0, 10, 0.0004), true},
        {"a shorter piece of the same carrier", reta(0, 0, 10, 0), reta(0, 0, 6, 0), false},
        {"a parallel line", reta(0, 0, 10, 0), reta(0, 0.1, 10, 0.1), false},
        {"an arc drawn back", arco(5, 5, 2, 0, 1), arcoInvertido, true},
        {"an arc and a longer one", arco(5, 5, 2, 0, 1), arco(5, 5, 2, 0, 1.5), false},
        {"a line and a circle", reta(0, 0, 10, 0), circulo(5, 0, 5), false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(testarMesmoTraco(c.a, c.b, 0.001), c.mesmo) << c.nome;
        EXPECT_EQ(testarMesmoTraco(c.b, c.a, 0.001), c.mesmo) << c.nome;
    }
}

TEST(NucleoConstrucoes, RotateAndTranslateElement) {
    Elemento l = reta(0, 0, 10, 0);
    girarTransladarElemento(l, meioPiSistema, 0, 0, 1, 1);
    Elemento s, e;
    obterPontoDoElemento(1, l, s);
    obterPontoDoElemento(2, l, e);
    EXPECT_NEAR(s.x, 1, 1e-9);
    EXPECT_NEAR(s.y, 1, 1e-9);
    EXPECT_NEAR(e.x, 1, 1e-9);
    EXPECT_NEAR(e.y, 11, 1e-9);

    Elemento a = arco(5, 5, 2, 0, 1);
    girarTransladarElemento(a, 0.5, 5, 5, 0, 0);
    EXPECT_NEAR(a.x, 0, 1e-12);
    EXPECT_NEAR(a.inicio, 0.5, 1e-12);
    EXPECT_NEAR(a.fim, 1.5, 1e-12);
    Elemento c = circulo(5, 5, 2);
    girarTransladarElemento(c, 0.5, 0, 0, 0, 0);
    EXPECT_EQ(c.inicio, 0);  // a full circle keeps its angles
    EXPECT_EQ(c.fim, doisPiSistema);

    // a zero-length line keeps its geometry
    Elemento z = reta(0, 0, 10, 0);
    z.fim = z.inicio;
    const Elemento antes = z;
    girarTransladarElemento(z, 1, 0, 0, 0, 0);
    EXPECT_EQ(z.x, antes.x);
    EXPECT_EQ(z.raio, antes.raio);
}

TEST(NucleoConstrucoes, Rotations3D) {
    double x = 1, y = 0, z = 0;
    rotacionarPonto3D(x, y, z, 0, 0, meioPiSistema, x, y, z);  // outputs may be the inputs
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    girarTransladarPonto3D(0, 1, 0, meioPiSistema, 0, 0, 1, 2, 3, x, y, z);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    EXPECT_NEAR(z, 4, 1e-12);
    double nx, ny, nz;
    calcularNormalUnitaria(2, 0, 0, 0, 3, 0, nx, ny, nz);
    EXPECT_NEAR(nz, 1, 1e-12);
    calcularNormalUnitaria(1, 0, 0, 2, 0, 0, nx, ny, nz);  // parallel: the zero vector stays
    EXPECT_EQ(nx, 0);
    EXPECT_EQ(nz, 0);
}

// The measuring length reads the record without changing it: a line from
// its ends by Pythagoras, an arc by its radius times its sweep the way the
// in-place length normalises it; other kinds have none.
TEST(NucleoConstrucoes, MeasuredLengthsLeaveTheRecord) {
    struct Caso {
        Elemento e;
        double esperado;
    };
    const Caso casos[] = {
        {reta(1, 1, 4, 5), 5},
        {reta(-2, 7, -2, -1), 8},
        {arco(0, 0, 3, 0, piSistema / 2), 3 * piSistema / 2},
        {arco(0, 0, -2, 0, 0.5), 2 * (doisPiSistema - 0.5)},  // clockwise the long way
        {arco(1, 1, 2, 1, 1), 0},                             // no sweep
        {ponto(1, 1), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.e.tipo);
        const Elemento antes = c.e;
        EXPECT_NEAR(medirComprimentoDoElemento(c.e), c.esperado, 1e-9);
        Elemento copia = c.e;
        EXPECT_EQ(medirComprimentoDoElemento(c.e), calcularComprimentoDoElemento(copia));
        EXPECT_EQ(c.e.inicio, antes.inicio);
        EXPECT_EQ(c.e.fim, antes.fim);
    }
}

TEST(NucleoConstrucoes, Lengths) {
    Elemento l = reta(1, 1, 4, 5);
    EXPECT_NEAR(calcularComprimentoDoElemento(l), 5, 1e-12);
    Elemento a = arco(0, 0, -2, 0, 0.5);  // normalised in place: clockwise the long way
    EXPECT_NEAR(calcularComprimentoDoElemento(a), 2 * (doisPiSistema - 0.5), 1e-9);
    EXPECT_NEAR(a.fim, 0.5 - doisPiSistema, 1e-12);
    Elemento cheio = arco(0, 0, 2, 1, 1);
    EXPECT_EQ(calcularComprimentoDoElemento(cheio), 0);
    Elemento p = ponto(1, 1);
    EXPECT_EQ(calcularComprimentoDoElemento(p), 0);
    EXPECT_NEAR(calcularFlechaDoArco(arco(0, 0, 10, 0, piSistema)), 10, 1e-9);
}

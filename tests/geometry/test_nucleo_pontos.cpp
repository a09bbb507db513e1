// Kernel, element level: points of elements, angles, turn senses, reversal.
#include <gtest/gtest.h>

#include <cmath>

#include "construtores_nucleo.h"
#include "model/angulos.h"

using namespace teste_nucleo;

TEST(NucleoPontos, VectorAngle) {
    struct Caso {
        double dx, dy, esperado;
    } casos[] = {
        {1, 0, 0},
        {-1, 0, piSistema},            // along -x is +pi, never -pi
        {0, -1, -meioPiSistema},
        {0, 0, 0},
        {1e-9, 2, meioPiSistema},      // |dx| below tolG squared
        {-1, -1, -3 * piSistema / 4},
        {-1, 1, 3 * piSistema / 4},
        {1, 1, piSistema / 4},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(calcularAnguloDoVetor(c.dx, c.dy), c.esperado, 1e-12) << c.dx << "," << c.dy;
}

TEST(NucleoPontos, VectorAngleWithoutTolerance) {
    const ParametrosGuardados guardados;
    toleranciaGeometrica = 0;  // TOL 0: no division by a zero dx
    EXPECT_NEAR(calcularAnguloDoVetor(0, 3), meioPiSistema, 1e-15);
    EXPECT_EQ(calcularAnguloDoVetor(0, 0), 0);
}

TEST(NucleoPontos, ElementPointsWithNames) {
    Elemento p;
    const Elemento l = reta(0, 0, 10, 0, "L3");
    obterPontoDoElemento(1, l, p);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_EQ(p.nome, "(pi,L3)");
    obterPontoDoElemento(2, l, p);
    EXPECT_NEAR(p.x, 10, 1e-12);
    EXPECT_EQ(p.nome, "(pe,L3)");
    obterPontoDoElemento(3, l, p);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_EQ(p.nome, "(pm,L3)");
    EXPECT_EQ(p.tipo, tipoPonto);

    // the middle of a full counter-clockwise circle is opposite its start
    obterPontoDoElemento(3, circulo(1, 1, 2, "C1"), p);
    EXPECT_NEAR(p.x, -1, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    EXPECT_EQ(p.nome, "(pm,C1)");

    // a point gives itself with its own name
    obterPontoDoElemento(1, ponto(4, 5, "P12"), p);
    EXPECT_EQ(p.nome, "P12");
    EXPECT_EQ(p.x, 4);
}

TEST(NucleoPontos, SetLimitOfLineAndArc) {
    Elemento l = reta(0, 0, 10, 0);
    ajustarLimiteDoElemento(2, l, ponto(7, 3));  // the foot is taken
    EXPECT_NEAR(l.fim, 7, 1e-12);
    Elemento a = arco(0, 0, 5, 0, 1);
    ajustarLimiteDoElemento(2, a, ponto(0, -9), true);
    // -pi/2 normalised for a counter-clockwise arc from 0: three quarters of a turn
    EXPECT_NEAR(a.inicio, 0, 1e-12);
    EXPECT_NEAR(a.fim, 3 * meioPiSistema, 1e-12);
}

TEST(NucleoPontos, TangentAnglesAndAnglesBetweenElements) {
    const Elemento l = reta(0, 0, 10, 10);
    EXPECT_NEAR(calcularAnguloTangenteNoPonto(l, ponto(0, 0)), piSistema / 4, 1e-12);
    EXPECT_NEAR(calcularAnguloTangenteNoPonto(circulo(0, 0, 5), ponto(5, 0)), meioPiSistema, 1e-12);
    EXPECT_NEAR(calcularAnguloTangenteNoPonto(circulo(0, 0, -5), ponto(5, 0)), -meioPiSistema, 1e-12);
    // left turn of 90 degrees at the junction
    EXPECT_NEAR(calcularAnguloEntreElementos(reta(0, 0, 10, 0), reta(10, 0, 10, 10)), meioPiSistema,
                1e-12);
    EXPECT_NEAR(calcularAnguloEntreElementos(reta(0, 0, 10, 0), reta(10, 0, 10, -10)),
                -meioPiSistema, 1e-12);
    EXPECT_NEAR(calcularAnguloEntreTresPontos(ponto(0, 0), ponto(1, 0), ponto(-1, -1e-3)),
                -piSistema + 1e-3, 1e-6);
    // An arc of negative radius from 1 to 2 rad: the angle at the end asked
    // for, less a quarter turn.
    EXPECT_NEAR(calcularAnguloTangenteTrecho(3, 0, 0, -2, 1, 2, ExtremoTrecho::fim), 2 - meioPiSistema, 1e-12);
    EXPECT_NEAR(calcularAnguloTangenteTrecho(3, 0, 0, -2, 1, 2, ExtremoTrecho::inicio), 1 - meioPiSistema, 1e-12);
    EXPECT_NEAR(calcularAnguloTangenteTrecho(2, 1, 0, 0, 0, 0, ExtremoTrecho::inicio), meioPiSistema, 1e-12);
}

TEST(NucleoPontos, ThreePointSenseWithoutTolerance) {
    EXPECT_EQ(obterSentidoTresPontos(ponto(0, 0), ponto(1, 0), ponto(1, 1e-12)), 1);
    EXPECT_EQ(obterSentidoTresPontos(ponto(0, 0), ponto(1, 0), ponto(1, -1)), -1);
    EXPECT_EQ(obterSentidoTresPontos(ponto(0, 0), ponto(1, 0), ponto(2, 0)), 0);
}

TEST(NucleoPontos, TangentSenseDecidedByTheProbes) {
    const Elemento p = ponto(0, 0);
    const Elemento l = reta(-10, 0, 10, 0);
    const Elemento c = circulo(0, 5, 5);  // tangent to l at p, running the same way
    EXPECT_EQ(obterSentidoTangentesNoPonto(p, l, c, false), 0);
    EXPECT_EQ(obterSentidoTangentesNoPonto(p, l, c, true), 1);  // the arc turns left
    EXPECT_EQ(obterSentidoTangentesNoPonto(p, l, reta(0, 0, 0, 5), false), 1);
    // two lines with exactly opposite tangents: the probes are collinear too
    EXPECT_EQ(obterSentidoTangentesNoPonto(p, l, reta(10, 0, -10, 0), true), 0);

    // an arc that ends at p: the probe beyond its end is replaced by one along
    // the tangent just before p, which here points slightly right of +x
    const Elemento terminaEmP = arco(0, 5, 5, -meioPiSistema - 1, -meioPiSistema);
    EXPECT_EQ(obterSentidoElementosNoPonto(p, l, terminaEmP), -1);
    // with the extended geometry the forward probe counts as on the arc
    EXPECT_EQ(obterSentidoElementosNoPonto(p, l, terminaEmP, true), 1);
    // a point at an arc's centre has no direction
    EXPECT_EQ(obterSentidoElementosNoPonto(ponto(0, 5), l, c), 0);
}

TEST(NucleoPontos, ReversingTwiceRestores) {
    for (Elemento e : {reta(1, 2, 5, 7, "L1"), arco(1, 1, 3, 0.5, 2, "C2")}) {
        e.numero = 4;
        e.linhaOrigem = 11;
        e.marca = 12;
        const Elemento original = e;
        inverterElemento(e);
        EXPECT_EQ(e.numero, -4);
        EXPECT_EQ(e.linhaOrigem, 12);
        EXPECT_EQ(e.raio, -original.raio);
        inverterElemento(e);
        EXPECT_EQ(e.x, original.x);
        EXPECT_EQ(e.y, original.y);
        EXPECT_EQ(e.raio, original.raio);
        EXPECT_EQ(e.inicio, original.inicio);
        EXPECT_EQ(e.fim, original.fim);
        EXPECT_EQ(e.numero, original.numero);
        EXPECT_EQ(e.marca, original.marca);
    }
    // a reversed line is the same carrier run the other way
    Elemento l = reta(0, 1, 10, 1);
    inverterElemento(l);
    Elemento s;
    obterPontoDoElemento(1, l, s);
    EXPECT_NEAR(s.x, 10, 1e-12);
    EXPECT_NEAR(s.y, 1, 1e-12);
}

// Moving an end lengthens a line by the distance and turns an arc's end
// further along its travel by atan(d / r), for either sense of travel;
// the result is checked by the end points and the span.
TEST(NucleoPontos, MovingAnEndExtendsAlongThePath) {
    const double tolerancia = toleranciaGeometrica;
    toleranciaGeometrica = 0.0001;
    auto extremo = [](int32_t qual, const Elemento& e) {
        Elemento p;
        obterPontoDoElemento(qual, e, p);
        return p;
    };
    Elemento r = reta(1, 1, 4, 5);  // length 5, direction (0.6, 0.8)
    deslocarExtremo(2, r, 2);
    EXPECT_NEAR(extremo(2, r).x, 4 + 1.2, 1e-12);
    EXPECT_NEAR(extremo(2, r).y, 5 + 1.6, 1e-12);
    deslocarExtremo(1, r, -5);  // the distance counts without its sign
    EXPECT_NEAR(extremo(1, r).x, 1 - 3, 1e-12);
    EXPECT_NEAR(extremo(1, r).y, 1 - 4, 1e-12);
    EXPECT_NEAR(r.fim - r.inicio, 12, 1e-12);

    const double d = 3, raio = 10, giro = std::atan(d / raio);
    struct Caso {
        double raio, inicio, fim;  // degrees
        int32_t qual;
        double inicioEsperado, fimEsperado;  // radians
    } casos[] = {
        {raio, 0, 90, 2, 0, graus(90) + giro},
        {raio, 0, 90, 1, -giro, graus(90)},
        {-raio, 90, 0, 2, graus(90), -giro},
        {-raio, 90, 0, 1, graus(90) + giro, 0},
    };
    for (const Caso& c : casos) {
        Elemento a = arco(2, -1, c.raio, graus(c.inicio), graus(c.fim));
        deslocarExtremo(c.qual, a, d);
        for (int32_t qual : {1, 2}) {
            const double angulo = qual == 1 ? c.inicioEsperado : c.fimEsperado;
            const Elemento p = extremo(qual, a);
            EXPECT_NEAR(p.x, 2 + raio * std::cos(angulo), 1e-9) << c.raio << " " << c.qual << " " << qual;
            EXPECT_NEAR(p.y, -1 + raio * std::sin(angulo), 1e-9) << c.raio << " " << c.qual << " " << qual;
        }
        EXPECT_NEAR(std::fabs(a.fim - a.inicio), graus(90) + giro, 1e-9) << c.raio << " " << c.qual;
    }

    // Nothing to move on a point or on an arc without radius.
    Elemento p = ponto(3, 4);
    const Elemento copia = p;
    deslocarExtremo(1, p, 2);
    EXPECT_EQ(p.x, copia.x);
    EXPECT_EQ(p.inicio, copia.inicio);
    Elemento nulo = arco(0, 0, 0, 0, 0);
    deslocarExtremo(2, nulo, 2);
    EXPECT_EQ(nulo.fim, 0);
}

// Exchanging the ends gives the complementary arc, run the same way.
TEST(NucleoPontos, ReversingTheEndsGivesTheComplementaryArc) {
    const double tolerancia = toleranciaGeometrica;
    toleranciaGeometrica = 0.0001;
    Elemento a = arco(0, 0, 5, graus(0), graus(90));
    inverterExtremos(a);
    EXPECT_NEAR(std::fmod(a.inicio + doisPiSistema, doisPiSistema), graus(90), 1e-12);
    EXPECT_NEAR(a.fim - a.inicio, graus(270), 1e-12);
    Elemento h = arco(0, 0, -5, graus(90), graus(0));
    inverterExtremos(h);
    EXPECT_NEAR(h.fim - h.inicio, -graus(270), 1e-12);
}

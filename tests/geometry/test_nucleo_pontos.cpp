// Kernel, element level: points of elements, angles, turn senses, reversal.
#include <gtest/gtest.h>

#include "construtores_nucleo.h"
#include "geometry/angulos.h"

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
    const double tolerancia = toleranciaGeometrica;
    toleranciaGeometrica = 0;  // TOL 0: no division by a zero dx
    EXPECT_NEAR(calcularAnguloDoVetor(0, 3), meioPiSistema, 1e-15);
    EXPECT_EQ(calcularAnguloDoVetor(0, 0), 0);
    toleranciaGeometrica = tolerancia;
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
    EXPECT_NEAR(calcularAnguloTangenteTrecho(3, 0, 0, -2, 1, 2, 2), 2 - meioPiSistema, 1e-12);
    EXPECT_NEAR(calcularAnguloTangenteTrecho(2, 1, 0, 0, 0, 0, 1), meioPiSistema, 1e-12);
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

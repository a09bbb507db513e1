// Re-fitting of nearly tangent arcs as exact fillets, with a stand-in of the
// intersection-point service that names tangencies and crossings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/ajuste_arcos.h"

namespace {

constexpr double tolSistema = 0.01;

Elemento pontoEm(double x, double y) {
    Elemento p = criarPontoXYZ(x, y, 0);
    p.tipo = tipoPonto;
    return p;
}

Elemento peNo(const Elemento& p, const Elemento& e) {
    Elemento r = p;
    projetarPontoNoElemento(p, e, r);
    r.tipo = tipoPonto;
    return r;
}

// Crossing lines "(i0"; a secant "(s1" / "(s2"; two crossing points closer
// than the chord limit, or a miss by at most the system tolerance, a
// tangency: "(t0" when the feet coincide, else "(t1".
int32_t pontosIntersecao(const Elemento& a, const Elemento& b, Elemento& p1, Elemento& p2, bool) {
    Elemento x1, x2;
    int32_t mascara = 0;
    double tol = 0;
    const int32_t n = calcularIntersecaoDeElementos(a, b, x1, x2, mascara, tol, true);
    if (a.tipo == tipoReta && b.tipo == tipoReta) {
        if (n == 0) return 0;
        p1 = pontoEm(x1.x, x1.y);
        p1.nome = "(i0,)";
        return 1;
    }
    if (n > 0) {
        if (n == 1) x2 = x1;
        double r = 1e300;
        for (const Elemento* e : {&a, &b})
            if (e->tipo != tipoReta) r = std::min(r, std::fabs(e->raio));
        const double corda = r >= tolSistema ? std::sqrt(2 * r * tolSistema - tolSistema * tolSistema) : 0;
        if (calcularDistanciaEntrePontos(x1, x2) >= corda) {
            p1 = pontoEm(x1.x, x1.y);
            p1.nome = "(s1,)";
            p2 = pontoEm(x2.x, x2.y);
            p2.nome = "(s2,)";
            return 2;
        }
        p1 = pontoEm(x1.x, x1.y);
        const double afastamento = calcularDistanciaEntrePontos(peNo(p1, a), peNo(p1, b));
        p1.nome = afastamento >= toleranciaGeometrica ? "(t1,)" : "(t0,)";
        return 1;
    }
    const Elemento& reta = a.tipo == tipoReta ? a : b;
    const Elemento& arco = a.tipo == tipoReta ? b : a;
    if (reta.tipo != tipoReta) return 0;
    const Elemento x = peNo(pontoEm(arco.x, arco.y), reta);
    if (calcularDistanciaEntrePontos(x, peNo(x, arco)) > tolSistema) return 0;
    p1 = x;
    p1.nome = "(t1,)";
    return 1;
}

class AjusteArcos : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        servicosAjuste::calcularPontosIntersecao = pontosIntersecao;
    }
    void TearDown() override {
        servicosAjuste::desligarTodos();
        AmbientePerfis::TearDown();
    }
    static void pontoFinal(const Elemento& e, int32_t qual, double& x, double& y) {
        Elemento p;
        obterPontoDoElemento(qual, e, p);
        x = p.x;
        y = p.y;
    }
};

TEST_F(AjusteArcos, ExactFilletsStayAsTheyAre) {
    Perfil p = perfilDe({reta(2, 0, 18, 0), arco(18, 2, 2, -90, 0), reta(20, 2, 20, 18), arco(18, 18, 2, 0, 90),
                         reta(18, 20, 2, 20), arco(2, 18, 2, 90, 180), reta(0, 18, 0, 2), arco(2, 2, 2, 180, 270)});
    const Perfil antes = p;
    ASSERT_TRUE(ajustarArcosTangentes(p));
    for (size_t i = 1; i < 8; i += 2) {
        EXPECT_NEAR(p.elementos[i].x, antes.elementos[i].x, 1e-9);
        EXPECT_NEAR(p.elementos[i].y, antes.elementos[i].y, 1e-9);
        EXPECT_NEAR(p.elementos[i].raio, 2, 1e-9);
    }
}

TEST_F(AjusteArcos, NearTangentArcMovesItsCentreToTheExactFillet) {
    // The arc misses the bottom line by 0.005 and touches the right line.
    Perfil p = perfilDe({reta(0, 0, 18, 0), arco(18, 2.005, 2, -90, 0), reta(20, 2.005, 20, 18)});
    ASSERT_TRUE(ajustarArcosTangentes(p));
    const Elemento& a = p.elementos[1];
    EXPECT_NEAR(a.x, 18, 1e-9);
    EXPECT_NEAR(a.y, 2, 1e-9);
    EXPECT_NEAR(a.raio, 2, 1e-9);
    double x, y;
    pontoFinal(p.elementos[0], 2, x, y);
    EXPECT_NEAR(x, 18, 1e-9);
    pontoFinal(a, 2, x, y);
    EXPECT_NEAR(x, 20, 1e-9);
    EXPECT_NEAR(y, 2, 1e-9);
}

TEST_F(AjusteArcos, ArcNarrowerThanItsTangentPointsGrowsToHalfTheirDistance) {
    // A U-turn between lines 10 apart, the arc 0.005 short of both.
    Perfil p = perfilDe({reta(0, 0, 20, 0), arco(20, 5, 4.995, -90, 90), reta(20, 10, 0, 10)});
    ASSERT_TRUE(ajustarArcosTangentes(p));
    EXPECT_NEAR(p.elementos[1].raio, 5, 1e-9);
    EXPECT_NEAR(p.elementos[1].x, 20, 1e-9);
    EXPECT_NEAR(p.elementos[1].y, 5, 1e-9);
}

TEST_F(AjusteArcos, SecantAndOpenEndedArcsAreNotRefitted) {
    Perfil secante = perfilDe({reta(0, 0, 18, 0), arco(18, 1.5, 2, -90, 0), reta(20, 1.5, 20, 18)});
    ASSERT_TRUE(ajustarArcosTangentes(secante));
    EXPECT_NEAR(secante.elementos[1].y, 1.5, 1e-9);
    EXPECT_NEAR(secante.elementos[1].raio, 2, 1e-9);

    Perfil aberto = perfilDe({reta(0, 0, 18, 0), arco(18, 2.005, 2, -90, 0)});
    ASSERT_TRUE(ajustarArcosTangentes(aberto));
    EXPECT_NEAR(aberto.elementos[1].y, 2.005, 1e-9);

    Perfil circulo = perfilDe({arco(0, 0, 3, 0, 360)});
    ASSERT_TRUE(ajustarArcosTangentes(circulo));
    EXPECT_NEAR(circulo.elementos[0].raio, 3, 1e-9);
}

TEST_F(AjusteArcos, WithoutTheIntersectionServiceNothingIsFitted) {
    servicosAjuste::desligarTodos();
    Perfil p = perfilDe({reta(0, 0, 18, 0), arco(18, 2.005, 2, -90, 0), reta(20, 2.005, 20, 18)});
    EXPECT_FALSE(ajustarArcosTangentes(p));
    EXPECT_NEAR(p.elementos[1].y, 2.005, 1e-9);
}

}  // namespace

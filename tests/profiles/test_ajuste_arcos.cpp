// Re-fitting of nearly tangent arcs as exact fillets, on the kernel's own
// intersection points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/ajuste_arcos.h"

namespace {

// Each test builds a short chain of lines and arcs with perfilDe, lets ajustarArcosTangentes
// change it in place, and reads the arc's centre and radius back to within 1e-9. Where an arc
// moves, the ends it shares with its neighbours are read through pontoFinal, since they must move
// with it.
class AjusteArcos : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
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
    ajustarArcosTangentes(p);
    // The arcs sit at the odd indices 1, 3, 5 and 7, between the four sides.
    for (size_t i = 1; i < 8; i += 2) {
        EXPECT_NEAR(p.elementos[i].x, antes.elementos[i].x, 1e-9);
        EXPECT_NEAR(p.elementos[i].y, antes.elementos[i].y, 1e-9);
        EXPECT_NEAR(p.elementos[i].raio, 2, 1e-9);
    }
}

TEST_F(AjusteArcos, NearTangentArcMovesItsCentreToTheExactFillet) {
    // The arc misses the bottom line by 0.005 and touches the right line.
    Perfil p = perfilDe({reta(0, 0, 18, 0), arco(18, 2.005, 2, -90, 0), reta(20, 2.005, 20, 18)});
    ajustarArcosTangentes(p);
    const Elemento& a = p.elementos[1];
    EXPECT_NEAR(a.x, 18, 1e-9);
    EXPECT_NEAR(a.y, 2, 1e-9);
    EXPECT_NEAR(a.raio, 2, 1e-9);
    double x, y;
    // The line's end and the arc's end must land on the new tangent points (18, 0) and (20, 2), or
    // the contour would no longer join.
    pontoFinal(p.elementos[0], 2, x, y);
    EXPECT_NEAR(x, 18, 1e-9);
    pontoFinal(a, 2, x, y);
    EXPECT_NEAR(x, 20, 1e-9);
    EXPECT_NEAR(y, 2, 1e-9);
}

TEST_F(AjusteArcos, ArcNarrowerThanItsTangentPointsGrowsToHalfTheirDistance) {
    // A U-turn between lines 10 apart, the arc 0.005 short of both.
    Perfil p = perfilDe({reta(0, 0, 20, 0), arco(20, 5, 4.995, -90, 90), reta(20, 10, 0, 10)});
    ajustarArcosTangentes(p);
    // The tangent points (20, 0) and (20, 10) are 10 apart, so the radius grows from 4.995 to 5.
    EXPECT_NEAR(p.elementos[1].raio, 5, 1e-9);
    EXPECT_NEAR(p.elementos[1].x, 20, 1e-9);
    EXPECT_NEAR(p.elementos[1].y, 5, 1e-9);
}

TEST_F(AjusteArcos, SecantAndOpenEndedArcsAreNotRefitted) {
    // This arc reaches down to y = -0.5, far past a near touch.
    Perfil secante = perfilDe({reta(0, 0, 18, 0), arco(18, 1.5, 2, -90, 0), reta(20, 1.5, 20, 18)});
    ajustarArcosTangentes(secante);
    EXPECT_NEAR(secante.elementos[1].y, 1.5, 1e-9);
    EXPECT_NEAR(secante.elementos[1].raio, 2, 1e-9);

    // The same 0.005 gap as in the refitted case, but no element follows the arc.
    Perfil aberto = perfilDe({reta(0, 0, 18, 0), arco(18, 2.005, 2, -90, 0)});
    ajustarArcosTangentes(aberto);
    EXPECT_NEAR(aberto.elementos[1].y, 2.005, 1e-9);

    Perfil circulo = perfilDe({arco(0, 0, 3, 0, 360)});
    ajustarArcosTangentes(circulo);
    EXPECT_NEAR(circulo.elementos[0].raio, 3, 1e-9);
}

}  // namespace

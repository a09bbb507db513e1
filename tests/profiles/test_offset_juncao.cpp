// The trimming of two consecutive parallels that cross twice: the joint
// takes one crossing and shortens both, so whether the other still lies on
// both must be asked of the shortened parallels. A line through an arc's
// circle, in both directions of travel and both turns of the arc, each
// crossing taken first, the source far away (no point is too close).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/offset.h"

namespace {

class OffsetJuncao : public AmbientePerfis {};

struct Ponto {
    double x, y;
};

Ponto ponta(int32_t qual, const Elemento& e) {
    Ponto p{};
    obterCoordenadasDoElemento(qual, e, p.x, p.y);
    return p;
}

TEST_F(OffsetJuncao, TheSecondCrossingIsAskedOfTheShortenedParallels) {
    // The line y = 0.5 meets the circle of radius 2 about the origin at
    // x = -s and x = s.
    const double s = std::sqrt(4 - 0.25);
    const Perfil fonte = perfilDe({reta(0, 1000, 10, 1000)});
    const struct {
        const char* nome;
        Elemento linha, arco;
        // The pieces: the joint at the first crossing along the line ends
        // the line there and starts the arc there; the other crossing
        // splits what still holds it.
        int32_t pecas;
    } casos[] = {
        // Along the line -s comes first: the line ends at -s; the arc,
        // counter-clockwise from -s (165.5 degrees) past s (374.5), still
        // holds s, the line does not: nothing splits.
        {"rightwards, counter-clockwise arc through both", reta(-5, 0.5, 5, 0.5), arco(0, 0, 2, 90, 400), 2},
        // The same leftwards: the line ends at s (first along it); the arc
        // clockwise from s (14.5) down past -s (-194.5) holds -s.
        {"leftwards, clockwise arc through both", reta(5, 0.5, -5, 0.5), arco(0, 0, -2, 90, -220), 2},
        // An arc that leaves both crossings behind the joint: nothing else
        // to split either.
        {"rightwards, short arc", reta(-5, 0.5, 5, 0.5), arco(0, 0, 2, 150, 200), 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Perfil q = perfilDe({caso.linha, caso.arco});
        const Perfil r = apararParalelas(q, fonte, 1, false);
        ASSERT_EQ(emUso(r), caso.pecas);
        // The pieces meet where the joint put them.
        const Ponto fim = ponta(2, r.elementos[0]), inicio = ponta(1, r.elementos[1]);
        EXPECT_LT(std::hypot(fim.x - inicio.x, fim.y - inicio.y), 1e-9);
        EXPECT_NEAR(std::fabs(fim.x), s, 1e-9);
        EXPECT_NEAR(fim.y, 0.5, 1e-9);
    }
}

}  // namespace

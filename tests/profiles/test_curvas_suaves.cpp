// A smooth curve replaced by arcs and lines, measured against the curve
// itself: where the curve hardly moves and turns back over itself (as a
// spline span of control points bunched within a hair does), no arc may go
// the long way round its circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/curvas_suaves.h"

namespace {

// Points along a line or arc, its ends among them.
std::vector<PontoCurva> pontosDaPeca(const Elemento& e, int n = 32) {
    std::vector<PontoCurva> r;
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    for (int k = 0; k <= n; ++k) {
        if (e.tipo == tipoReta) {
            r.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
        } else {
            const double t = e.inicio + (e.fim - e.inicio) * k / n;
            r.push_back({e.x + std::fabs(e.raio) * std::cos(t), e.y + std::fabs(e.raio) * std::sin(t)});
        }
    }
    return r;
}

}  // namespace

// A curve along a circle of radius R that runs on from angle 0, turns back
// and ends behind its start: its start, middle and end lie on that circle
// in the order that makes the arc through them go the long way round. For
// circles from 0.1 to 100 and turns from a hair to a few tolerances, every
// piece stays within the tolerance of the curve and the pieces run from
// the curve's start to its end.
TEST(CurvasSuaves, ACurveThatTurnsBackGetsNoArcTheLongWayRound) {
    const double tolerancia = 0.0001;
    for (const double raio : {0.1, 1.0, 100.0})
        for (const double volta : {2e-4, 1e-3, 4e-3}) {
            SCOPED_TRACE("radius " + std::to_string(raio) + ", turn " + std::to_string(volta));
            // Forward to about 1.5 times the turn, then back to minus it.
            const double ida = 1.5 * volta / raio * 0.1, fim = volta / raio * 0.1;
            const CurvaParametrica P = [=](double t) {
                const double ang = ida * std::sin(M_PI * t) - fim * t;
                return PontoCurva{raio * std::cos(ang), raio * std::sin(ang)};
            };
            std::vector<Elemento> pecas;
            aproximarCurvaPorArcos(P, {0, 1}, 1, false, tolerancia, 0.01, [&](const Elemento& e) { pecas.push_back(e); });
            ASSERT_FALSE(pecas.empty());
            std::vector<PontoCurva> curva;
            for (int i = 0; i <= 20000; ++i) curva.push_back(P(i / 20000.0));
            double pior = 0;
            for (const Elemento& e : pecas)
                for (const PontoCurva& q : pontosDaPeca(e)) {
                    double d = 1e300;
                    for (const PontoCurva& c : curva) d = std::min(d, std::hypot(c.x - q.x, c.y - q.y));
                    pior = std::max(pior, d);
                }
            EXPECT_LE(pior, tolerancia);
            Elemento inicio, termino;
            obterPontoDoElemento(1, pecas.front(), inicio);
            obterPontoDoElemento(2, pecas.back(), termino);
            EXPECT_LT(std::hypot(inicio.x - P(0).x, inicio.y - P(0).y), 1e-12);
            EXPECT_LT(std::hypot(termino.x - P(1).x, termino.y - P(1).y), 1e-9);
        }
}

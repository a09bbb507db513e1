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

namespace {

// The points where two pieces (lines or arcs) cross, away from their ends
// by more than `margem` (independent formulas: circle by circle, line by
// circle, line by line).
std::vector<PontoCurva> cruzamentos(const Elemento& a, const Elemento& b, double margem) {
    const auto pontas = [](const Elemento& e) {
        Elemento p, q;
        obterPontoDoElemento(1, e, p);
        obterPontoDoElemento(2, e, q);
        return std::pair{PontoCurva{p.x, p.y}, PontoCurva{q.x, q.y}};
    };
    // Whether x, a point on e's carrier, lies on e away from its ends.
    const auto dentro = [&](const Elemento& e, PontoCurva x) {
        const auto [p, q] = pontas(e);
        if (std::hypot(x.x - p.x, x.y - p.y) <= margem || std::hypot(x.x - q.x, x.y - q.y) <= margem) return false;
        if (e.tipo == tipoReta) {
            const double t = ((x.x - p.x) * (q.x - p.x) + (x.y - p.y) * (q.y - p.y)) /
                             ((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
            return t > 0 && t < 1;
        }
        const double ang = std::atan2(x.y - e.y, x.x - e.x);
        const double varrida = std::fabs(e.fim - e.inicio);
        const double feita = e.raio > 0 ? std::remainder(ang - e.inicio - M_PI, 2 * M_PI) + M_PI
                                        : std::remainder(e.inicio - ang - M_PI, 2 * M_PI) + M_PI;
        return feita > 0 && feita < varrida;
    };
    std::vector<PontoCurva> candidatos;
    if (a.tipo == tipoReta && b.tipo == tipoReta) {
        const auto [p, q] = pontas(a);
        const auto [r, s] = pontas(b);
        const double d = (q.x - p.x) * (s.y - r.y) - (q.y - p.y) * (s.x - r.x);
        if (d != 0) {
            const double t = ((r.x - p.x) * (s.y - r.y) - (r.y - p.y) * (s.x - r.x)) / d;
            candidatos.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    } else if (a.tipo == tipoReta || b.tipo == tipoReta) {
        const Elemento& l = a.tipo == tipoReta ? a : b;
        const Elemento& c = a.tipo == tipoReta ? b : a;
        const auto [p, q] = pontas(l);
        const double dx = q.x - p.x, dy = q.y - p.y, fx = p.x - c.x, fy = p.y - c.y;
        const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - c.raio * c.raio;
        const double disc = B * B - 4 * A * C;
        if (disc >= 0)
            for (const double t : {(-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A)})
                candidatos.push_back({p.x + t * dx, p.y + t * dy});
    } else {
        const double r1 = std::fabs(a.raio), r2 = std::fabs(b.raio);
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        if (d > 0 && d <= r1 + r2 && d >= std::fabs(r1 - r2)) {
            const double m = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(std::max(0.0, r1 * r1 - m * m));
            const double ux = (b.x - a.x) / d, uy = (b.y - a.y) / d;
            candidatos.push_back({a.x + m * ux - h * uy, a.y + m * uy + h * ux});
            candidatos.push_back({a.x + m * ux + h * uy, a.y + m * uy - h * ux});
        }
    }
    std::vector<PontoCurva> r;
    for (const PontoCurva& x : candidatos)
        if (dentro(a, x) && dentro(b, x)) r.push_back(x);
    return r;
}

// The direction in which a piece runs at its start (qual 1) or end (2),
// from its own centre.
double rumoDaPeca(const Elemento& e, int32_t qual) {
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    if (e.tipo == tipoReta) return std::atan2(b.y - a.y, b.x - a.x);
    const Elemento& p = qual == 1 ? a : b;
    const double rx = p.x - e.x, ry = p.y - e.y;
    return e.raio > 0 ? std::atan2(rx, -ry) : std::atan2(-rx, ry);
}

double distanciaAoSegmento(PontoCurva q, PontoCurva a, PontoCurva b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy);
}

}  // namespace

// Two clamped cubic splines leave one point along one tangent (the sides of
// a cusp, as a drawing's two smooth halves meet at a logo's tip), their
// third control points a hair to a good way apart, so that the sides run
// within the tolerance of each other near the tip. At scales from 0.05 to
// 10, turned several ways and each drawn from the tip or towards it, the
// piece of each side at the tip runs along the drawn tangent there, every
// piece stays within the tolerance of its curve, and no piece of one side
// crosses a piece of the other (arcs each through three points of their own
// side leave the tip a hair apart and cross beside it).
TEST(CurvasSuaves, SidesLeavingATipAlongOneTangentLeaveItSoAndNeverCross) {
    const double tolerancia = 0.0001;
    for (const double escala : {0.05, 0.4, 1.0, 3.0, 10.0})
        for (const double giro : {0.0, 2.0, 3.9})
            for (const double abertura : {0.002, 0.02, 0.2})
                for (const double mesmoLado : {0.0, 0.05})
                for (const bool paraAPonta : {false, true}) {
                    SCOPED_TRACE("scale " + std::to_string(escala) + ", turn " + std::to_string(giro) + ", opening " +
                                 std::to_string(abertura) + (paraAPonta ? ", drawn to the tip" : ", drawn from the tip"));
                    const double c = std::cos(giro), s = std::sin(giro);
                    const auto ponto = [&](double x, double y) {
                        return PontoEspaco{escala * (x * c - y * s) + 7.12345, escala * (x * s + y * c) - 3.5432, 0};
                    };
                    std::vector<std::vector<Elemento>> lados;
                    for (const double sinal : {1.0, -1.0}) {
                        // From the tip along the turned +x, the side bending
                        // away by its own amount.
                        DadosSpline d;
                        d.grau = 3;
                        d.controles = {ponto(0, 0), ponto(0.15, 0), ponto(0.3, sinal * abertura + mesmoLado),
                                       ponto(0.6, sinal * 2 * abertura + 4 * mesmoLado), ponto(1, 0.3 + sinal * 0.1)};
                        if (paraAPonta) std::reverse(d.controles.begin(), d.controles.end());
                        CurvaNURBS curva;
                        ASSERT_EQ(CurvaNURBS::montar(d, curva), DefeitoSpline::nenhum);
                        const std::vector<double> quebras = curva.quebras();
                        std::vector<Elemento> pecas;
                        aproximarCurvaPorArcos([&curva](double u) { return curva.ponto(u); }, quebras, 1, false,
                                               tolerancia, 0.01, [&](const Elemento& e) { pecas.push_back(e); },
                                               curva.rumos());
                        ASSERT_FALSE(pecas.empty());
                        const double rumo = paraAPonta ? rumoDaPeca(pecas.back(), 2) + M_PI : rumoDaPeca(pecas.front(), 1);
                        EXPECT_NEAR(std::remainder(rumo - giro, 2 * M_PI), 0, 1e-9);
                        std::vector<PontoCurva> verdadeira;
                        for (int i = 0; i <= 4000; ++i)
                            verdadeira.push_back(curva.ponto(quebras.front() + (quebras.back() - quebras.front()) * i / 4000));
                        double pior = 0;
                        for (const Elemento& e : pecas)
                            for (const PontoCurva& q : pontosDaPeca(e, 16)) {
                                double dm = 1e300;
                                for (size_t i = 0; i + 1 < verdadeira.size(); ++i)
                                    dm = std::min(dm, distanciaAoSegmento(q, verdadeira[i], verdadeira[i + 1]));
                                pior = std::max(pior, dm);
                            }
                        EXPECT_LE(pior, tolerancia);
                        lados.push_back(std::move(pecas));
                    }
                    // No crossing but at the tip itself (where two arcs
                    // tangent there meet within what rounding leaves of
                    // their tangency).
                    size_t cruzados = 0;
                    for (const Elemento& a : lados[0])
                        for (const Elemento& b : lados[1]) cruzados += cruzamentos(a, b, 1e-6 * escala).size();
                    EXPECT_EQ(cruzados, 0u);
                }
}

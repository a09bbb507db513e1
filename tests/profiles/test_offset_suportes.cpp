// The clearance test on circles and arcs drawn with very many short sides,
// where whole runs of sides are left out by the distances of their carriers:
// its answer against the plain reading of every element in order (each
// element's side test and nearness test, as the walk defines them), for
// points on the parallel at the offset distance either way (as the pieces
// of an offset stand), just inside and outside it, and far off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perto_do_raio.h"

namespace {

class OffsetSuportes : public AmbientePerfis {};

// The answer of the clearance test read element by element: the first
// element with a point nearer than the radius by more than the margin,
// else the last one whose foot lies within the radius, by more than the
// geometric tolerance, on the side other than the circle's (none when its
// neighbour towards the point is a corner arc of the calculation
// tolerance). Entry elements never count.
int32_t leituraSimples(const Perfil& p, double x, double y, double raio) {
    const int32_t n = emUso(p);
    const double r = std::fabs(raio), lado = sinal(raio), tol = toleranciaGeometrica, margem = 0.001;
    Elemento ponto;
    ponto.tipo = tipoPonto;
    ponto.x = x;
    ponto.y = y;
    int32_t resposta = -1;
    for (int32_t k = 0; k < n; ++k) {
        const Elemento& e = p.elementos[static_cast<size_t>(k)];
        if (e.marcaEntrada != 0) continue;
        double x0, y0, x1, y1, xm, ym;
        obterCoordenadasDoElemento(1, e, x0, y0);
        obterCoordenadasDoElemento(2, e, x1, y1);
        obterCoordenadasDoElemento(3, e, xm, ym);
        double delta = 0;
        const bool peDentro = testarPontoNoElemento(tol, ponto, e, delta);
        if (peDentro && r - std::fabs(delta) > tol && sinal(delta) != lado) {
            const bool anterior = std::hypot(x - x1, y - y1) > std::hypot(x - x0, y - y0);
            const Elemento& v = p.elementos[static_cast<size_t>(anterior ? (k - 1 + n) % n : (k + 1) % n)];
            resposta = v.tipo == tipoCirculo && std::fabs(v.raio) == toleranciaCalculo ? -1 : k;
        }
        const bool algumPerto = pertoDoRaio(x - x0, y - y0, r, margem) || pertoDoRaio(x - x1, y - y1, r, margem) ||
                                pertoDoRaio(x - xm, y - ym, r, margem);
        if (!peDentro && !algumPerto) continue;
        Elemento pe;
        if (r - std::fabs(projetarPontoNoElemento(ponto, e, pe)) > margem) return k;
    }
    return resposta;
}

// `lados` sides on the circle of radius `raio` about (cx, cy) from angle a0
// through `varredura` (radians; a whole turn closes it), clockwise when
// `varredura` is negative.
Perfil arcoDeLados(double cx, double cy, double raio, double a0, double varredura, int32_t lados) {
    std::vector<Elemento> e;
    auto em = [&](int32_t k, double& x, double& y) {
        const double a = a0 + varredura * k / lados;
        x = cx + raio * std::cos(a);
        y = cy + raio * std::sin(a);
    };
    const bool fechado = std::fabs(std::fabs(varredura) - 2 * piSistema) < 1e-12;
    for (int32_t k = 0; k < lados; ++k) {
        double xa, ya, xb, yb;
        em(k, xa, ya);
        em(fechado && k + 1 == lados ? 0 : k + 1, xb, yb);
        e.push_back(reta(xa, ya, xb, yb));
    }
    Perfil p = perfilDe(e);
    encadearElementosPerfil(p, 0.1);
    return p;
}

TEST_F(OffsetSuportes, RunsOfShortSidesAnswerAsThePlainReading) {
    const struct {
        const char* nome;
        Perfil perfil;
    } fontes[] = {
        {"circle of 2,000 sides, radius 3", arcoDeLados(0, 0, 3, 0, 2 * piSistema, 2000)},
        {"circle of 6,000 sides, radius 20, clockwise", arcoDeLados(4, -7, 20, 0.3, -2 * piSistema, 6000)},
        {"circle of 4,000 sides, radius 8, far from the origin", arcoDeLados(1500, 800, 8, 1, 2 * piSistema, 4000)},
        {"arc of 3,000 sides, radius 12, a third of a turn", arcoDeLados(0, 0, 12, 0.5, 2 * piSistema / 3, 3000)},
        {"arc of 2,500 sides, radius 5, clockwise", arcoDeLados(-3, 2, 5, 2, -1.5 * piSistema, 2500)},
        // Sides so short that runs of dozens of them are left out at once.
        {"circle of 8,000 sides, radius 2", arcoDeLados(0.5, 0.25, 2, 0, 2 * piSistema, 8000)},
        {"arc of 6,000 sides, radius 1.5, half a turn clockwise", arcoDeLados(-40, 30, 1.5, 1, -piSistema, 6000)},
    };
    std::mt19937 gerador(20261216);
    auto entre = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    int32_t casos = 0, achados = 0;
    for (const auto& fonte : fontes) {
        SCOPED_TRACE(fonte.nome);
        const Perfil& p = fonte.perfil;
        const int32_t n = emUso(p);
        for (int32_t k = 0; k < 420; ++k) {
            // A point off a side at the distance (the right of travel when
            // positive), a little nearer or farther, or far off.
            const double d = std::vector<double>{1.0, -1.0, 0.5, -0.5, 0.05, -0.05}[static_cast<size_t>(k % 6)];
            const Elemento& e = p.elementos[static_cast<size_t>((k * 7919) % n)];
            double x0, y0, x1, y1;
            obterCoordenadasDoElemento(1, e, x0, y0);
            obterCoordenadasDoElemento(2, e, x1, y1);
            const double comprimentoLado = std::hypot(x1 - x0, y1 - y0);
            const double nx = (y1 - y0) / comprimentoLado, ny = -(x1 - x0) / comprimentoLado;
            const double t = entre(0, 1);
            // About the inner edge of the margin for either radius below
            // (where the side test starts to turn a carrier away), and
            // about the radius on the far side of the sides.
            const int32_t forma = (k / 6) % 7;
            const double margem = 0.001 * (1 + (k / 42) % 2);
            const double afastamento = forma == 0   ? d
                                       : forma == 1 ? d * (1 + entre(-2e-3, 2e-3))
                                       : forma == 2 ? d + entre(-3e-4, 3e-4)
                                       : forma == 3 ? d * entre(-1.5, 1.5)
                                       : forma == 4 ? d * entre(5, 40)
                                       : forma == 5 ? d - sinal(d) * (margem + entre(-1e-4, 1e-4))
                                                    : -d * (1 + entre(-1e-4, 5e-4));
            const double x = x0 + t * (x1 - x0) + afastamento * nx, y = y0 + t * (y1 - y0) + afastamento * ny;
            // The radii the offset asks with: the distance, and the distance
            // less ten tolerances.
            for (const double raio : {d, d - sinal(d) * 10 * toleranciaGeometrica}) {
                const int32_t esperado = leituraSimples(p, x, y, raio);
                ASSERT_EQ(procurarElementoNoRaio(arco(x, y, raio, 0, 360), p), esperado)
                    << "case " << k << " radius " << raio << " at " << x << ", " << y;
                ++casos;
                if (esperado >= 0) ++achados;
            }
        }
    }
    // Both answers occur often.
    EXPECT_EQ(casos, 7 * 420 * 2);
    EXPECT_GT(achados, casos / 10);
    EXPECT_LT(achados, casos - casos / 10);
}

}  // namespace

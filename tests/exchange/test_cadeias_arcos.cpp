// Profiles of imported drawings whose outlines hold several arcs of one
// circle with undrawn spans between them (a leaf of two quarters of a circle
// and two hollow arcs, a gear's rim between its teeth, a disc with flats,
// loose arcs of one circle): drawings made at random from seeds and measured
// here, apart from the import, by the distance from points along every
// profile to the entities written. A profile runs only where something was
// drawn, every closed outline is one profile of its own area, and arcs that
// close nothing make no profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "statements/profiles/encadeamento_perfis.h"
#include "support/ambiente_teste.h"
#include "support/gerador_contornos.h"
#include "support/sistema_teste.h"

// Its own namespace: built in a batch with the other exchange tests, its
// helpers would meet theirs of the same names (arco).
namespace cadeias_arcos {
namespace {

using gerador::Aleatorio;
using gerador::numero;
using gerador::par;
using gerador::pi;

// A piece of an outline as the test draws it: a line from (x1, y1) to
// (x2, y2), or an arc about (cx, cy) of radius r from angle a1 to a2
// (radians), counter-clockwise when a2 > a1.
struct Peca {
    bool arco = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;
    std::pair<double, double> ponto(double t) const {
        if (!arco) return {x1 + t * (x2 - x1), y1 + t * (y2 - y1)};
        const double a = a1 + t * (a2 - a1);
        return {cx + r * std::cos(a), cy + r * std::sin(a)};
    }
    // The least distance from (x, y) to the piece.
    double distancia(double x, double y) const {
        if (!arco) {
            const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0;
            return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
        }
        // Within the arc's run of angles: off its circle; else to its ends.
        const double de = std::min(a1, a2), ate = std::max(a1, a2);
        double a = std::atan2(y - cy, x - cx);
        while (a < de) a += 2 * pi;
        while (a >= de + 2 * pi) a -= 2 * pi;
        if (a <= ate) return std::fabs(std::hypot(x - cx, y - cy) - r);
        const auto [px, py] = ponto(0);
        const auto [qx, qy] = ponto(1);
        return std::min(std::hypot(x - px, y - py), std::hypot(x - qx, y - qy));
    }
};

Peca linha(double x1, double y1, double x2, double y2) {
    Peca p;
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    return p;
}

Peca arco(double cx, double cy, double r, double a1, double a2) {
    Peca p;
    p.arco = true;
    p.cx = cx, p.cy = cy, p.r = r, p.a1 = a1, p.a2 = a2;
    return p;
}

// The arc about (cx, cy) from the point of angle a1 to that of a2 on it.
std::pair<double, double> noCirculo(double cx, double cy, double r, double a) {
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// An arc from p to q whose centre lies on the far side of the chord from
// (ox, oy) at distance `d` from the chord's middle: the arc nearer
// (ox, oy), hollow as seen from it; run from p to q.
Peca arcoOco(std::pair<double, double> p, std::pair<double, double> q, double ox, double oy, double d) {
    const double mx = (p.first + q.first) / 2, my = (p.second + q.second) / 2;
    double nx = mx - ox, ny = my - oy;
    const double l = std::hypot(nx, ny);
    nx /= l, ny /= l;
    const double cx = mx + nx * d, cy = my + ny * d;
    const double r = std::hypot(p.first - cx, p.second - cy);
    double a1 = std::atan2(p.second - cy, p.first - cx), a2 = std::atan2(q.second - cy, q.first - cx);
    // The short way round, which passes nearer (ox, oy).
    while (a2 - a1 > pi) a2 -= 2 * pi;
    while (a1 - a2 > pi) a2 += 2 * pi;
    return arco(cx, cy, r, a1, a2);
}

// An arc from p to q bulging away from (ox, oy) by the bulge b (0 < b <= 1,
// 1 a half circle); run from p to q.
Peca arcoSaliente(std::pair<double, double> p, std::pair<double, double> q, double ox, double oy, double b) {
    const double corda = std::hypot(q.first - p.first, q.second - p.second);
    const double mx = (p.first + q.first) / 2, my = (p.second + q.second) / 2;
    double nx = mx - ox, ny = my - oy;
    const double l = std::hypot(nx, ny);
    nx /= l, ny /= l;
    // The centre lies towards (ox, oy) from the chord's middle (behind it
    // for a half circle or less).
    const double d = (corda / 2) * (1 - b * b) / (2 * b);
    const double cx = mx - nx * d, cy = my - ny * d;
    const double r = std::hypot(p.first - cx, p.second - cy);
    double a1 = std::atan2(p.second - cy, p.first - cx), a2 = std::atan2(q.second - cy, q.first - cx);
    // The way round through the point farthest from (ox, oy).
    const double meio = std::atan2(ny, nx);
    const auto passa = [&](double de, double ate) {
        double m = meio;
        while (m < de) m += 2 * pi;
        while (m >= de + 2 * pi) m -= 2 * pi;
        return m <= ate;
    };
    if (a2 < a1) a2 += 2 * pi;
    if (!passa(a1, a2)) a2 -= 2 * pi;
    return arco(cx, cy, r, a1, a2);
}

// One outline of the drawing: its pieces in order round it (closed) or
// loose arcs (open).
struct Figura {
    std::vector<Peca> pecas;
    bool fechada = true;
    std::string nome;
};

// A leaf: two quarters of one circle (or arcs of other spans) facing each
// other, and two hollow arcs across the undrawn spans between them.
Figura folha(Aleatorio& g, double cx, double cy) {
    const double r = g.uniforme(5, 30), giro = g.uniforme(-pi, pi);
    const double vao1 = g.uniforme(0.25, 0.6) * pi, vao2 = g.uniforme(0.25, 0.6) * pi;
    const double q1 = g.uniforme(0.3, 0.7) * (2 * pi - vao1 - vao2);
    const double a = giro, b = a + q1, c = b + vao1, d = a + 2 * pi - vao2;
    Figura f;
    f.nome = "leaf";
    f.pecas.push_back(arco(cx, cy, r, a, b));
    f.pecas.push_back(arcoOco(noCirculo(cx, cy, r, b), noCirculo(cx, cy, r, c), cx, cy, g.uniforme(0.3, 2.0) * r));
    f.pecas.push_back(arco(cx, cy, r, c, d));
    f.pecas.push_back(arcoOco(noCirculo(cx, cy, r, d), noCirculo(cx, cy, r, a + 2 * pi), cx, cy, g.uniforme(0.3, 2.0) * r));
    return f;
}

// A gear: the rim's arcs, all of one circle, and between each two a tooth
// (an arc bulging out) or a notch (a hollow arc).
Figura engrenagem(Aleatorio& g, double cx, double cy) {
    const int n = g.inteiro(3, 14);
    const double r = g.uniforme(8, 30), giro = g.uniforme(-pi, pi), passo = 2 * pi / n;
    const double parte = g.uniforme(0.3, 0.7);
    const bool dentes = g.sorte(0.6);
    Figura f;
    f.nome = dentes ? "gear" : "notched disc";
    for (int i = 0; i < n; ++i) {
        const double a = giro + i * passo, b = a + parte * passo, c = a + passo;
        f.pecas.push_back(arco(cx, cy, r, a, b));
        const auto p = noCirculo(cx, cy, r, b), q = noCirculo(cx, cy, r, c);
        f.pecas.push_back(dentes ? arcoSaliente(p, q, cx, cy, g.uniforme(0.3, 1.0))
                                 : arcoOco(p, q, cx, cy, g.uniforme(0.5, 2.0) * r));
    }
    return f;
}

// A disc with flats: arcs of one circle and the chords across the spans
// between them.
Figura discoComFaces(Aleatorio& g, double cx, double cy) {
    const int n = g.inteiro(2, 8);
    const double r = g.uniforme(5, 30), giro = g.uniforme(-pi, pi), passo = 2 * pi / n;
    const double parte = g.uniforme(0.3, 0.8);
    Figura f;
    f.nome = "disc with flats";
    for (int i = 0; i < n; ++i) {
        const double a = giro + i * passo, b = a + parte * passo, c = a + passo;
        f.pecas.push_back(arco(cx, cy, r, a, b));
        const auto p = noCirculo(cx, cy, r, b), q = noCirculo(cx, cy, r, c);
        f.pecas.push_back(linha(p.first, p.second, q.first, q.second));
    }
    return f;
}

// Arcs of one circle with undrawn spans between them, nothing across.
Figura arcosSoltos(Aleatorio& g, double cx, double cy) {
    const int n = g.inteiro(2, 6);
    const double r = g.uniforme(5, 30), giro = g.uniforme(-pi, pi), passo = 2 * pi / n;
    const double parte = g.uniforme(0.2, 0.8);
    Figura f;
    f.nome = "loose arcs";
    f.fechada = false;
    for (int i = 0; i < n; ++i) f.pecas.push_back(arco(cx, cy, r, giro + i * passo, giro + (i + parte) * passo));
    return f;
}

// The piece as an entity: an ARC runs counter-clockwise, so a piece run
// clockwise is written from its end; a LINE either way.
void escrever(std::string& t, Aleatorio& g, const Peca& p) {
    if (!p.arco) {
        const bool trocar = g.sorte(0.5);
        par(t, 0, "LINE");
        par(t, 8, "0");
        par(t, 10, numero(trocar ? p.x2 : p.x1));
        par(t, 20, numero(trocar ? p.y2 : p.y1));
        par(t, 11, numero(trocar ? p.x1 : p.x2));
        par(t, 21, numero(trocar ? p.y1 : p.y2));
        return;
    }
    const double de = std::min(p.a1, p.a2), ate = std::max(p.a1, p.a2);
    // The start angle as any of its turns.
    const double volta = 360.0 * g.inteiro(-1, 1);
    par(t, 0, "ARC");
    par(t, 8, "0");
    par(t, 10, numero(p.cx));
    par(t, 20, numero(p.cy));
    par(t, 40, numero(p.r));
    par(t, 50, numero(de * 180 / pi + volta));
    par(t, 51, numero(ate * 180 / pi + volta));
}

// The area a closed figure encloses, by the shoelace over 2,000 steps of
// every piece.
double areaFigura(const Figura& f) {
    double a = 0;
    for (const Peca& p : f.pecas)
        for (int k = 0; k < 2000; ++k) {
            const auto [x1, y1] = p.ponto(k / 2000.0);
            const auto [x2, y2] = p.ponto((k + 1) / 2000.0);
            a += (x1 * y2 - x2 * y1) / 2;
        }
    return std::fabs(a);
}

// A point `t` of the way along a profile's element, read from the record
// as the model keeps it: an arc's angle and a line's abscissa run evenly
// from its start to its end.
std::pair<double, double> pontoDoElemento(const Elemento& e, double t) {
    const double s = e.inicio + t * (e.fim - e.inicio);
    if (e.tipo == tipoCirculo) return {e.x + std::fabs(e.raio) * std::cos(s), e.y + std::fabs(e.raio) * std::sin(s)};
    return {e.raio * e.x + s * e.y, -e.raio * e.y + s * e.x};
}

class CadeiasDeArcos : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;
};

// Drawings of one to four figures apart on a grid, their entities in an
// order at random: every profile keeps within 0.02 of what was drawn at 33
// points along every element of it; every closed figure is one profile of
// its area within 0.1 %; loose arcs make none, and are named.
TEST_F(CadeiasDeArcos, ProfilesRunOnlyWhereSomethingWasDrawn) {
    const std::vector<Figura (*)(Aleatorio&, double, double)> formas = {folha, engrenagem, discoComFaces, arcosSoltos};
    for (uint64_t semente = 1; semente <= 120; ++semente) {
        Aleatorio g(semente);
        std::vector<Figura> figuras;
        const int quantas = g.inteiro(1, 4);
        // The first drawings: one leaf alone, the issue's own case.
        for (int k = 0; k < quantas; ++k) {
            const auto forma = semente <= 10 ? folha : formas[static_cast<size_t>(g.inteiro(0, 3))];
            figuras.push_back(forma(g, 100.0 * k, 50.0 * (k % 2)));
        }
        std::vector<const Peca*> todas;
        for (const Figura& f : figuras)
            for (const Peca& p : f.pecas) todas.push_back(&p);
        for (size_t i = todas.size(); i > 1; --i)
            std::swap(todas[i - 1], todas[static_cast<size_t>(g.inteiro(0, static_cast<int>(i) - 1))]);
        std::string dxf;
        par(dxf, 0, "SECTION");
        par(dxf, 2, "ENTITIES");
        for (const Peca* p : todas) escrever(dxf, g, *p);
        par(dxf, 0, "ENDSEC");
        par(dxf, 0, "EOF");

        documentoAtual = Documento{};
        plataforma::roteiro::limpar();
        plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
        const std::string caminho = pasta / "arcos.dxf";
        std::ofstream(caminho, std::ios::binary) << dxf;
        ASSERT_EQ(executarLinha("DXF, \"" + caminho + "\", NDT, GPF", ModoLinha::executar), 0);

        std::string formasDesenhadas;
        for (const Figura& f : figuras) formasDesenhadas += f.nome + "; ";
        SCOPED_TRACE("seed " + std::to_string(semente) + ": " + formasDesenhadas);
        std::vector<double> areas;
        double pior = 0;
        for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n) {
            const Perfil& perfil = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
            if (perfil.elementosAtivos <= 0) continue;
            double a = 0;
            for (int32_t i = 0; i < perfil.elementosAtivos; ++i) {
                const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
                for (int k = 0; k <= 32; ++k) {
                    const auto [x, y] = pontoDoElemento(e, k / 32.0);
                    double perto = 1e300;
                    for (const Peca* p : todas) perto = std::min(perto, p->distancia(x, y));
                    pior = std::max(pior, perto);
                }
                for (int k = 0; k < 200; ++k) {
                    const auto [x1, y1] = pontoDoElemento(e, k / 200.0);
                    const auto [x2, y2] = pontoDoElemento(e, (k + 1) / 200.0);
                    a += (x1 * y2 - x2 * y1) / 2;
                }
            }
            areas.push_back(std::fabs(a));
        }
        EXPECT_LE(pior, 0.02) << "a profile runs where nothing was drawn";
        std::vector<double> esperadas;
        size_t soltas = 0;
        for (const Figura& f : figuras) {
            if (f.fechada) esperadas.push_back(areaFigura(f));
            else soltas += f.pecas.size();
        }
        std::sort(areas.begin(), areas.end());
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(areas.size(), esperadas.size()) << "profiles for the closed figures";
        if (areas.size() == esperadas.size())
            for (size_t i = 0; i < areas.size(); ++i)
                EXPECT_NEAR(areas[i], esperadas[i], esperadas[i] * 0.001) << "area " << i;
        // The loose arcs, each its own outline that cannot close, named one
        // by one.
        size_t nomeadas = 0;
        for (const std::string& linhaDeixada : contornosDeixadosNaImportacao()) {
            const size_t virgula = linhaDeixada.find(", "), dois = linhaDeixada.find(": ");
            if (virgula != std::string::npos && dois != std::string::npos && dois > virgula)
                nomeadas += std::stoul(linhaDeixada.substr(virgula + 2, dois - virgula - 2));
        }
        EXPECT_EQ(nomeadas, soltas) << "pieces named left out";
    }
}

}  // namespace
}  // namespace cadeias_arcos

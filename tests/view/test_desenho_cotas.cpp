// The drawing of dimensions checked on a recording surface: dimension and
// extension lines, arrows, angle arcs, leaders and texts at the places the
// geometry gives them, computed here from the points by hand; which
// dimensions a redraw shows, and their pen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "language/interpretador.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "support/sistema_teste.h"
#include "drawing/caneta.h"
#include "drawing/desenho_cotas.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"

namespace {

using Tipo = plataforma::SuperficieGravacao::Tipo;

struct P {
    double x, y;
};

class DesenhoCotas : public ::testing::Test {
protected:
    SistemaTeste sistema;
    plataforma::SuperficieGravacao superficie{800, 600};
    double a = 0, b = 0;
    void SetUp() override {
        botoesExibicao = BotoesExibicao{};
        contextoDesenho().superficie = &superficie;
        vistaAtual = 0;
        vistas[0] = Vista{};
        vistas[0].altura = 120;
        vistas[0].centroY = 10;
        prepararVista();
        a = parametrosSistema.estiloCota.comprimentoSeta;
        b = parametrosSistema.estiloCota.larguraSeta;
        for (const char* linha : {"P1 = X0, Y0", "P2 = X40, Y10", "P3 = X40, Y0", "P4 = X0, Y10",
                                  "L1 = X0, Y0, X50, Y0", "L2 = X0, Y0, X0, Y50", "C1 = X0, Y0, R10, A0, A90"})
            EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        parametrosSistema = ParametrosSistema{};
        contextoDesenho().imprimindo = false;
    }
    // Runs the statement and draws its dimension alone on a clean surface.
    Cota& desenhar(const std::string& linha) {
        EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        Cota& c = documentoAtual.tabelaCotas[static_cast<size_t>(documentoAtual.maiorNumeroCota)];
        superficie.limpar();
        desenharCotaNaVista(c);
        return c;
    }
    std::pair<int, int> pixel(P p) {
        double x, y, z;
        rotacionarParaVista(p.x, p.y, 0, x, y, z, 1);
        return {converterXParaTela(x), converterYParaTela(y)};
    }
    static bool perto(std::pair<int, int> u, int x, int y) { return std::abs(u.first - x) <= 1 && std::abs(u.second - y) <= 1; }
    // A recorded line from p to q (either way), to a pixel.
    bool temLinha(P p, P q) {
        const auto u = pixel(p), v = pixel(q);
        for (const auto& l : superficie.linhas())
            if ((perto(u, l.x1, l.y1) && perto(v, l.x2, l.y2)) || (perto(u, l.x2, l.y2) && perto(v, l.x1, l.y1)))
                return true;
        return false;
    }
    // The outline of an arrow with its tip at `ponta` and its body along (ux, uy).
    bool temSeta(P ponta, double ux, double uy) {
        const P base{ponta.x + a * ux, ponta.y + a * uy};
        const P c1{base.x - b * uy, base.y + b * ux}, c2{base.x + b * uy, base.y - b * ux};
        return temLinha(ponta, c1) && temLinha(c1, c2) && temLinha(c2, ponta);
    }
    std::vector<plataforma::SuperficieGravacao::Primitiva> textos() {
        std::vector<plataforma::SuperficieGravacao::Primitiva> lista;
        for (const auto& p : superficie.primitivas())
            if (p.tipo == Tipo::texto) lista.push_back(p);
        return lista;
    }
};

TEST_F(DesenhoCotas, HorizontalDimensionLinesAndExtensions) {
    Cota& c = desenhar("DIM1, PP1, P1, P2, TH20, TL0.5");
    // The dimension line at y = 20 with its arrows pointing outward onto
    // the extension lines; each extension line starts a off its point and
    // ends a beyond the dimension line.
    EXPECT_TRUE(temSeta({0, 20}, 1, 0));
    EXPECT_TRUE(temSeta({40, 20}, -1, 0));
    EXPECT_TRUE(temLinha({0, a}, {0, 20 + a}));
    EXPECT_TRUE(temLinha({40, 10 + a}, {40, 20 + a}));
    EXPECT_TRUE(temLinha({2 * a, 20}, {20, 20}));
    EXPECT_TRUE(temLinha({20, 20}, {40 - 2 * a, 20}));
    EXPECT_EQ(c.pontoTexto.x, 20);
    EXPECT_EQ(c.pontoTexto.y, 20);
    const auto t = textos();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].texto, "40");
    EXPECT_EQ(t[0].angulo, 0);
}

TEST_F(DesenhoCotas, BaseLineAlignmentLeavesAGapForTheText) {
    parametrosSistema.estiloCota.alinhamento = 0;
    desenhar("DIM1, PP1, P1, P3, TH20, TL0.5");
    EXPECT_FALSE(temLinha({2 * a, 20}, {20, 20}));
    // The two pieces stop short of the middle on both sides alike.
    int antes = 0, depois = 0;
    for (const auto& l : superficie.linhas()) {
        if (l.y1 != l.y2 || l.y1 != pixel({0, 20}).second) continue;
        if (std::max(l.x1, l.x2) < pixel({20, 20}).first) ++antes;
        if (std::min(l.x1, l.x2) > pixel({20, 20}).first) ++depois;
    }
    EXPECT_GE(antes, 2);
    EXPECT_GE(depois, 2);
}

TEST_F(DesenhoCotas, TextBeyondTheEndPutsTheArrowsOutside) {
    desenhar("DIM1, PP1, P1, P3, TH10, TL1.5");
    EXPECT_TRUE(temSeta({0, 10}, -1, 0));
    EXPECT_TRUE(temSeta({40, 10}, 1, 0));
    EXPECT_TRUE(temLinha({-a, 10}, {-2 * a, 10}));
    EXPECT_TRUE(temLinha({40 + a, 10}, {40 + 2 * a, 10}));
    // Joined to the text after the second arrow; nothing between the arrows.
    const double h = parametrosSistema.estiloCota.alturaTexto;
    EXPECT_TRUE(temLinha({60 - h / 4, 10}, {40 + 2 * a, 10}));
    const int y = pixel({0, 10}).second, x1 = pixel({a + 1, 10}).first, x2 = pixel({40 - a - 1, 10}).first;
    for (const auto& l : superficie.linhas())
        EXPECT_FALSE(l.y1 == y && l.y2 == y && std::min(l.x1, l.x2) >= x1 && std::max(l.x1, l.x2) <= x2);
}

TEST_F(DesenhoCotas, TextsReadFromBelowOrStayHorizontal) {
    desenhar("DIM1, PP3, P4, P1, TH5, TL0.5");  // pointing straight down
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_NEAR(textos()[0].angulo, 90, 1e-9);
    desenhar("DIM1, PP3, P2, P1, TH5, TL0.5");  // pointing left and down
    // The font turns in whole tenths of a degree.
    EXPECT_NEAR(textos()[0].angulo, std::atan2(10.0, 40.0) * 180 / 3.14159265358979, 0.05);
    parametrosSistema.estiloCota.unidirecional = true;
    desenhar("DIM1, PP3, P4, P1, TH5, TL0.5");
    EXPECT_EQ(textos()[0].angulo, 0);
}

TEST_F(DesenhoCotas, AngleArcsAndExtensionLines) {
    const double r = std::sqrt(200.0);
    Cota& c = desenhar("DIM1, ANG1, L1, L2, TH-10, TL10");
    EXPECT_EQ(c.pontoTexto.x, 10);
    EXPECT_EQ(c.pontoTexto.y, 10);
    // Both ends on the segments: no extension line; the arrows lie inside
    // the arc with their tips on the lines.
    EXPECT_TRUE(temSeta({r, 0}, 0, 1));
    EXPECT_TRUE(temSeta({0, r}, 1, 0));
    // After the two arrows only the arc's chords, on the circle through the
    // arrows' bases, within the first quarter.
    const auto linhas = superficie.linhas();
    ASSERT_GT(linhas.size(), 6u);
    const auto centro = pixel({0, 0});
    const double raioPixels = std::sqrt(r * r + a * a) / vistas[0].escala;
    for (size_t i = 6; i < linhas.size(); ++i) {
        EXPECT_NEAR(std::hypot(linhas[i].x1 - centro.first, linhas[i].y1 - centro.second), raioPixels, 1.5);
        EXPECT_GE(linhas[i].x1, centro.first - 1);
        EXPECT_LE(linhas[i].y1, centro.second + 1);
    }

    c = desenhar("DIM1, ANG1, L1, L2, TH-10, TL-10");
    EXPECT_EQ(c.pontoTexto.x, -10);
    EXPECT_EQ(c.pontoTexto.y, 10);
    EXPECT_TRUE(temLinha({-a, 0}, {-r - a, 0}));

    c = desenhar("DIM1, ANG2, L1, L2, TH-10, TL10");
    EXPECT_EQ(c.pontoTexto.x, -10);
    EXPECT_EQ(c.pontoTexto.y, -10);
    // The arrows outside the first quarter.
    EXPECT_TRUE(temSeta({r, 0}, 0, -1));
    EXPECT_TRUE(temSeta({0, r}, -1, 0));
}

TEST_F(DesenhoCotas, LeadersOfNotesAndRadii) {
    // A note whose text lies within an arrow's length of its point: text only.
    desenhar("DIM1, NOTE, P1, TH1, TL1");
    EXPECT_TRUE(superficie.linhas().empty());
    EXPECT_EQ(textos().size(), 1u);
    // A note further away: arrow at the point moved by the gap, then the leader.
    const double g = parametrosSistema.estiloCota.afastamento;
    desenhar("DIM1, NOTE, P1, TH30, TL0");
    EXPECT_TRUE(temSeta({g, 0}, 1, 0));
    EXPECT_TRUE(temLinha({g + a, 0}, {30, 0}));
    // A radius leader beyond the end of its arc: the arc goes on 10 degrees
    // either side of it.
    desenhar("DIM1, RADIUS, C1, A-90, D20");
    EXPECT_TRUE(temSeta({0, -10}, 0, -1));
    const double pi = 3.14159265358979;
    bool inicio = false, fim = false;
    for (const auto& l : superficie.linhas()) {
        inicio = inicio || perto(pixel({10 * std::cos(-pi / 2 - pi / 18), 10 * std::sin(-pi / 2 - pi / 18)}), l.x1, l.y1);
        fim = fim || perto(pixel({10 * std::cos(-pi / 2 + pi / 18), 10 * std::sin(-pi / 2 + pi / 18)}), l.x2, l.y2);
    }
    EXPECT_TRUE(inicio);
    EXPECT_TRUE(fim);
    // Within the arc's range no extension.
    desenhar("DIM1, RADIUS, C1, A45, D20");
    EXPECT_TRUE(temSeta({10 * std::cos(pi / 4), 10 * std::sin(pi / 4)}, std::cos(pi / 4), std::sin(pi / 4)));
    EXPECT_EQ(superficie.linhas().size(), 4u);
}

TEST_F(DesenhoCotas, RedrawShowsVisibleDimensionsInTheirPen) {
    ASSERT_EQ(executarLinha("DIM1, PP1, P1, P2, TH20, TL0.5", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("DIM2, TEXT, P2, TH4, TL255, \"free\"", ModoLinha::executar), 0);
    Documento& d = documentoAtual;
    auto contar = [this] {
        superficie.limpar();
        desenhandoLayerAtual = true;
        desenharTodasCotas();
        return superficie.primitivas().size();
    };
    const size_t todas = contar();
    EXPECT_GT(todas, 10u);
    for (const auto& p : superficie.linhas()) EXPECT_EQ(p.caneta.cor, parametrosSistema.coresSistema[10]);
    const auto t = textos();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].texto, "free");
    EXPECT_EQ(t[1].caneta.cor, 255);
    // While printing the pen takes the dimensions' print width.
    contextoDesenho().imprimindo = true;
    contextoDesenho().largurasImpressao[6] = 3;
    contar();
    for (const auto& p : superficie.linhas()) EXPECT_EQ(p.caneta.largura, 3);
    contextoDesenho().imprimindo = false;
    // Other layer pass, hidden layer, deleted slot: not drawn.
    desenhandoLayerAtual = false;
    superficie.limpar();
    desenharTodasCotas();
    EXPECT_TRUE(superficie.primitivas().empty());
    d.tabelaCotas[1].layer = 3;
    d.tabelaCotas[2].nome.clear();
    EXPECT_EQ(contar(), 0u);
}

}  // namespace

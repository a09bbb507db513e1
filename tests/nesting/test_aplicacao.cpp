// The apply statement's expansion, the composite of a repetition line and
// the deletion of placements, run through the interpreter; coordinates are
// checked against corners computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "language/linha.h"
#include "model/documento.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colisoes.h"
#include "profiles/apoio_perfis.h"
#include "kernel/profiles/transformacoes.h"
#include "statements/technology/estado_cl.h"

namespace {

class Aplicacao : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        estadoAplicacao = EstadoAplicacao{};
        esvaziarGeometriaAplicada();
    }
    void TearDown() override {
        estadoAplicacao = EstadoAplicacao{};
        esvaziarGeometriaAplicada();
        estadoCorte.margemColisao = 0;
        AmbientePerfis::TearDown();
    }
    static void programa(const std::vector<std::string>& linhas) {
        for (const std::string& l : linhas) ASSERT_EQ(executar(l), 0) << l;
    }
    // The start point of element i of profile n.
    static std::pair<double, double> inicio(int32_t n, int32_t i) {
        Elemento p;
        obterPontoDoElemento(1, perfil(n).elementos.at(static_cast<size_t>(i)), p);
        return {p.x, p.y};
    }
    static LinhaPrograma analisada(const std::string& texto) {
        LinhaPrograma l;
        l.texto = texto;
        EXPECT_EQ(analisarLinha(l, true), 0) << texto;
        return l;
    }
};

// The box of a 20 x 10 rectangle with its lower left corner at the origin,
// turned by `graus` about the origin and moved by (dx, dy).
void esperarCaixa(const Perfil& p, double graus, double dx, double dy) {
    const double a = graus * piSistema / 180;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 10.0}, {0.0, 10.0}}) {
        const double xr = x * std::cos(a) - y * std::sin(a) + dx, yr = x * std::sin(a) + y * std::cos(a) + dy;
        x0 = std::min(x0, xr), y0 = std::min(y0, yr), x1 = std::max(x1, xr), y1 = std::max(y1, yr);
    }
    EXPECT_NEAR(p.xMin, x0, 1e-9);
    EXPECT_NEAR(p.yMin, y0, 1e-9);
    EXPECT_NEAR(p.xMax, x1, 1e-9);
    EXPECT_NEAR(p.yMax, y1, 1e-9);
}

// Two positions with a start angle and a step: one copy at each, the
// second turned by the step more; the source stays.
TEST_F(Aplicacao, ApplyPlacesOneCopyPerPositionWithTheAngleStep) {
    programa({"P1 = X0, Y0", "P2 = X50, Y20", "P3 = X-30, Y40", "PF1, PFRET, B20, H10, P1"});
    ASSERT_EQ(executar("PUT, PF1, P2, P3, A10, AI15"), 0);
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, 3);
    esperarCaixa(perfil(1), 0, 0, 0);
    esperarCaixa(perfil(2), 10, 50, 20);
    esperarCaixa(perfil(3), 25, -30, 40);
    EXPECT_NEAR(areaExata(perfil(3)), 200, 1e-9);
    // The statement line alone is stored by a program; its repetitions are not.
    EXPECT_EQ(perfil(2).nome, "APL1");
    EXPECT_EQ(perfil(3).nome, "APL2");
}

// The points of a set are positions in their order; a missing point stops
// before anything is placed; no position at all says so.
TEST_F(Aplicacao, ApplyPositionsFromSetsAndRefusals) {
    programa({"P1 = X0, Y0", "PF1, PFRET, B20, H10, P1", "SET1 = LIN, X100, Y0, NP3, A90, D50"});
    ASSERT_EQ(executar("PUT, PF1, SET1, SCA2"), 0);
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, 4);
    for (int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(perfil(2 + k).xMin, 100, 1e-9);
        EXPECT_NEAR(perfil(2 + k).yMin, 50.0 * k, 1e-9);
        EXPECT_NEAR(perfil(2 + k).xMax, 140, 1e-9);
        EXPECT_NEAR(perfil(2 + k).yMax, 50.0 * k + 20, 1e-9);
    }
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", nullptr});
    limparErro("");
    EXPECT_NE(executar("PUT, PF1, SCA2"), 0);
    ASSERT_FALSE(plataforma::roteiro::registros().empty());
    EXPECT_NE(plataforma::roteiro::registros().back().texto.find("Nothing to apply"), std::string::npos);
    limparErro("");
    EXPECT_NE(executar("PUT, PF1, P7"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 4);
    // A second position whose repetition fails (no such profile to add)
    // stops the statement there.
    limparErro("");
    EXPECT_NE(executar("PUT, PF9, P1"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 4);
}

// PF n, PUT: the point named by OUT goes to the origin, then the copy is
// scaled, turned and moved by POT, PRI; an absent displacement is 0.
TEST_F(Aplicacao, PlacedCopyMovesScalesTurnsAndDisplaces) {
    programa({"P1 = X0, Y0", "P3 = X10, Y10", "PF1, PFRET, B20, H10, P1"});
    ASSERT_EQ(executar("PF4, PUT, PF1, AP90, PROFC2, OUT3, POT100, PRI50"), 0);
    // (x, y) -> 2 (x - 10, y - 10) turned a quarter: (-2 (y - 10), 2 (x - 10)) + (100, 50).
    EXPECT_NEAR(perfil(4).xMin, 100, 1e-9);
    EXPECT_NEAR(perfil(4).xMax, 120, 1e-9);
    EXPECT_NEAR(perfil(4).yMin, 30, 1e-9);
    EXPECT_NEAR(perfil(4).yMax, 70, 1e-9);
    EXPECT_NEAR(areaExata(perfil(4)), 800, 1e-9);
    ASSERT_EQ(executar("PF5, PUT, PF1, POT, PRI"), 0);
    esperarCaixa(perfil(5), 0, 0, 0);
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", nullptr});
    limparErro("");
    EXPECT_NE(executar("PF6, PUT, AP90"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 50);
    limparErro("");
    EXPECT_NE(executar("PF6, PUT, PF8"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_FALSE(existePerfil(6));
}

// An offset composite: each profile replaced by its parallel, still
// labelled by its source. The 20 x 10 rectangle at the origin offset by 2
// spans (-2, -2) to (22, 12), its corners rounded with radius 2.0001.
TEST_F(Aplicacao, CompositeOfOffsetProfiles) {
    programa({"P1 = X0, Y0", "PF1, PFRET, B20, H10, P1"});
    Perfil c;
    lerOpcoesAplicarPerfil(c, Elemento{}, analisada("NEST, P1, SCA1, PF1"), 2);
    ASSERT_GT(c.elementosAtivos, 4);
    for (int32_t i = 0; i < c.elementosAtivos; ++i) EXPECT_EQ(c.elementos[static_cast<size_t>(i)].nome, "PF1") << i;
    EXPECT_NEAR(c.xMin, -2, 1e-3);
    EXPECT_NEAR(c.yMin, -2, 1e-3);
    EXPECT_NEAR(c.xMax, 22, 1e-3);
    EXPECT_NEAR(c.yMax, 12, 1e-3);
}

// The composite: objects after the first option only, labelled by their
// source, with the profile's order value and its auxiliaries at the same
// index labelled by its flags; moved by the reference, scaled and mirrored.
TEST_F(Aplicacao, CompositeLabelsOrderAuxiliariesAndTransform) {
    programa({"P1 = X0, Y0", "P2 = X10, Y0", "L1 = P1, P2", "PF1, PFRET, B20, H10, P1", "PF2, PFRET, B4, H4, P2",
              "SET1 = LIN, X0, Y0, NP2, A0, D5"});
    Documento& d = documentoAtual;
    d.tabelaPerfis[1].ordem = 3;
    d.tabelaPerfis[2].flags = 1;
    d.tabelaPerfis[2].auxiliares = d.tabelaPerfis[2].elementos;
    d.tabelaPerfis[2].auxiliaresAtivos = 4;
    Elemento referencia = pontoPerfil(10, 0);
    Perfil c;
    lerOpcoesAplicarPerfil(c, referencia, analisada("NEST, P1, PF2, SCA2, PF1, PF2, L1, SET1"), 0);
    ASSERT_EQ(c.elementosAtivos, 4 + 4 + 1 + 2);
    const std::vector<std::string> rotulos = {"PF1", "PF1", "PF1", "PF1", "PF2", "PF2",
                                              "PF2", "PF2", "L1",  "SET1", "SET1"};
    for (int32_t i = 0; i < c.elementosAtivos; ++i) EXPECT_EQ(c.elementos[static_cast<size_t>(i)].nome, rotulos[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(std::atof(c.elementos[0].definicao.str().c_str()), 3);
    EXPECT_EQ(c.auxiliares[4].nome, "1");
    EXPECT_TRUE(c.auxiliares[8].nome.empty());  // a line has no auxiliary
    EXPECT_EQ(c.auxiliaresAtivos, 8);  // PF2's flags make the list parallel
    // PF1's first corner (0, 0): 2 * ((0, 0) - (10, 0)).
    Elemento p;
    obterPontoDoElemento(1, c.elementos[0], p);
    EXPECT_NEAR(p.x, -20, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    // The auxiliary went with its element.
    Elemento a;
    obterPontoDoElemento(1, c.auxiliares[4], a);
    obterPontoDoElemento(1, c.elementos[4], p);
    EXPECT_NEAR(a.x, p.x, 1e-9);
    EXPECT_NEAR(a.y, p.y, 1e-9);
    // A single mirror keeps each contour's own sense; a profile named
    // negative is taken reversed, and mirrored back again by one mirror.
    lerOpcoesAplicarPerfil(c, Elemento{}, analisada("NEST, P1, MX, PF1"), 0);
    Perfil so = perfilDe(c.elementos);
    so.elementosAtivos = 4;
    EXPECT_NEAR(areaExata(so), 200, 1e-9);
    lerOpcoesAplicarPerfil(c, Elemento{}, analisada("NEST, P1, A0, -PF1"), 0);
    so = perfilDe(c.elementos);
    so.elementosAtivos = 4;
    EXPECT_NEAR(areaExata(so), -200, 1e-9);
    // A mirrored copy of a profile named negative keeps that clockwise sense,
    // whichever mirror and wherever the mirror word stands.
    for (const char* texto : {"NEST, P1, MX, -PF1", "NEST, P1, MY, -PF1", "NEST, P1, A0, -PF1, MX",
                              "NEST, P1, MX, MY, -PF1"}) {
        lerOpcoesAplicarPerfil(c, Elemento{}, analisada(texto), 0);
        so = perfilDe(c.elementos);
        so.elementosAtivos = 4;
        EXPECT_NEAR(areaExata(so), -200, 1e-9) << texto;
    }
    // The sub-profiles are the runs of profile labels.
    GeometriaPeca g;
    Perfil rotulado;
    rotulado.elementos.clear();
    for (const char* r : {"PF3", "PF3", "PF4", "CONJ1", "PF3"}) {
        Elemento e = pontoPerfil(0, 0);
        e.nome = r;
        e.definicao = r[2] == '4' ? "2.1" : "";
        rotulado.elementos.push_back(e);
    }
    rotulado.elementosAtivos = 5;
    rotulado.xReferencia = 7;
    separarSubperfis(g, rotulado);
    ASSERT_EQ(g.numPerfis, 3);
    EXPECT_EQ(g.perfis[1].elementosAtivos, 2);
    EXPECT_EQ(g.perfis[2].elementosAtivos, 1);
    EXPECT_FLOAT_EQ(g.perfis[2].ordem, 2.1f);
    EXPECT_EQ(g.perfis[3].elementosAtivos, 1);
    EXPECT_EQ(g.x, 7);
}

// The applied geometry of a NEST line lies about the centre of its objects;
// its parameters are the apply state's and the cursor's geometry follows
// them.
TEST_F(Aplicacao, AppliedGeometryAboutTheCentreWithItsParameters) {
    programa({"P1 = X0, Y0", "PF1, PFRET, B20, H10, P1"});
    prepararGeometriaAplicada("NEST, P1, SCA2, A90, PF1");
    const Perfil& a = estadoAplicacao.perfilAplicado;
    EXPECT_EQ(a.nome, "PF1");
    EXPECT_NEAR(a.xMin, -10, 1e-9);
    EXPECT_NEAR(a.xMax, 10, 1e-9);
    EXPECT_NEAR(a.yMin, -5, 1e-9);
    EXPECT_NEAR(a.yMax, 5, 1e-9);
    EXPECT_EQ(estadoAplicacao.escalaAplicacao, 2);
    // Scaled by 2 and turned a quarter: 20 wide and 40 high.
    EXPECT_NEAR(perfilEmMovimento.xMin, -10, 1e-9);
    EXPECT_NEAR(perfilEmMovimento.xMax, 10, 1e-9);
    EXPECT_NEAR(perfilEmMovimento.yMin, -20, 1e-9);
    EXPECT_NEAR(perfilEmMovimento.yMax, 20, 1e-9);
    esvaziarGeometriaAplicada();
    EXPECT_EQ(perfilEmMovimento.elementosAtivos, 0);
    // A profile named negative hangs as it is stored (counter-clockwise),
    // and the object list keeps it as written.
    prepararGeometriaAplicada("NEST, P1, SCA1, -PF1");
    EXPECT_EQ(estadoAplicacao.perfilAplicado.nome, "-PF1");
    Perfil so = perfilDe(estadoAplicacao.perfilAplicado.elementos);
    so.elementosAtivos = 4;
    EXPECT_NEAR(areaExata(so), 200, 1e-9);
}

// The geometry hanging on the cursor is the outline the collision test sees:
// a closed profile grown by the sheet's collision margin on every side; with
// no margin it is the profile itself.
TEST_F(Aplicacao, AppliedGeometryGrowsClosedProfilesByTheCollisionMargin) {
    programa({"P1 = X0, Y0", "P2 = X50, Y0", "PF1, PFRET, B20, H10, P1"});
    struct Caso {
        double margem, meiaLargura, meiaAltura;
    };
    for (const Caso& caso : {Caso{0, 10, 5}, Caso{2, 12, 7}, Caso{0.5, 10.5, 5.5}}) {
        estadoCorte.margemColisao = caso.margem;
        prepararGeometriaAplicada("NEST, P1, SCA1, PF1");
        const Perfil& a = estadoAplicacao.perfilAplicado;
        // (The rounded corners' arcs are boxed within 0.0001.)
        EXPECT_NEAR(a.xMin, -caso.meiaLargura, 2e-4) << caso.margem;
        EXPECT_NEAR(a.xMax, caso.meiaLargura, 2e-4) << caso.margem;
        EXPECT_NEAR(a.yMin, -caso.meiaAltura, 2e-4) << caso.margem;
        EXPECT_NEAR(a.yMax, caso.meiaAltura, 2e-4) << caso.margem;
    }
    // The stored profile itself is left as it was.
    EXPECT_NEAR(areaExata(perfil(1)), 200, 1e-9);
    estadoCorte.margemColisao = 0;
}

// DEL, APL n deletes every profile of placement n although each deletion
// takes its profile out of that list; the other placement keeps its two,
// and the part's placed count follows the sheet. DEL of one placed profile
// takes it out of its placement.
TEST_F(Aplicacao, DeletingAPlacementDeletesAllItsProfiles) {
    programa({"P1 = X0, Y0", "P4 = X5, Y3", "P2 = X50, Y20", "P3 = X50, Y60", "PF1, PFRET, B20, H10, P1",
              "PF2, PFRET, B4, H4, P4", "BLANK, W200, H100, DP5", "PRT1, PF1, PF2, NP2", "APL 1, P2, PF1, PF2",
              "APL, P3, PF1, PF2"});
    Documento& d = documentoAtual;
    ASSERT_EQ(d.numEncaixes(), 2);
    ASSERT_EQ(d.pecasEncaixadas[1].numPerfis, 2);
    ASSERT_EQ(d.tabelaPecas[1].colocadas, 2);
    ASSERT_TRUE(existePerfil(3) && existePerfil(4) && existePerfil(5) && existePerfil(6));
    ASSERT_EQ(executar("DEL, APL1"), 0);
    EXPECT_FALSE(existePerfil(3));
    EXPECT_FALSE(existePerfil(4));
    EXPECT_TRUE(existePerfil(5) && existePerfil(6));
    EXPECT_EQ(d.pecasEncaixadas[1].numPerfis, 0);
    EXPECT_EQ(d.pecasEncaixadas[2].numPerfis, 2);
    EXPECT_EQ(d.tabelaPecas[1].colocadas, 1);
    // One profile of the other placement: only it leaves the list, and the
    // placement's box is that of the one left.
    ASSERT_EQ(executar("DEL, PF6"), 0);
    ASSERT_EQ(d.pecasEncaixadas[2].numPerfis, 1);
    EXPECT_EQ(d.pecasEncaixadas[2].perfis[1].chave, "PF5");
    EXPECT_NEAR(d.pecasEncaixadas[2].xMax, 60, 1e-9);
    // Numbers beyond the placements change nothing.
    EXPECT_EQ(executar("DEL, APL9"), 0);
    EXPECT_TRUE(existePerfil(5));
}

// The placed counts an apply statement leaves must be the full recount over
// every profile whatever happened to the copies in between: placements,
// copies moved off the sheet and back, deleted one by one or by placement,
// other profiles stored and deleted, the sheet and the parts changed. A
// table of hand counts first, then a long random run compared step by step.
TEST_F(Aplicacao, PlacedCountsFollowEveryChangeOfTheCopies) {
    Documento& d = documentoAtual;
    const auto conferir = [&d](const std::string& passo) {
        const std::vector<int32_t> porPeca = contarCopiasNaChapaPorPeca();
        ASSERT_EQ(porPeca.size(), static_cast<size_t>(d.numPecas()) + 1) << passo;
        for (int32_t k = 0; k <= d.numPecas(); ++k)
            ASSERT_EQ(porPeca[static_cast<size_t>(k)], contarCopiasNaChapa(k)) << passo << " part " << k;
    };
    programa({"P1 = X0, Y0", "PF1, PFRET, B20, H10, P1", "PF2, PFRET, B6, H6, P1", "BLANK, W2000, H1000, DP5",
              "PRT1, PF1, NP500", "PRT2, PF2, NP500"});
    struct Passo {
        std::string linha;
        int32_t peca1, peca2;  // the copies on the sheet after the line
    };
    const std::vector<Passo> passos = {
        {"APL 1, (50,50), PF1", 1, 0},        // PF3
        {"APL, (100,50), PF2", 1, 1},         // PF4
        {"APL, (150,50), A90, PF1", 2, 1},    // PF5
        {"MOV, (5000,5000), PF3", 1, 1},      // off the sheet
        {"PF9, PFRET, B3, H3, P1", 1, 1},     // a profile of no part
        {"APL, (200,50), PF2", 1, 2},         // PF6
        {"MOV, (300,300), PF3", 2, 2},        // back on it
        {"DEL, PF4", 2, 1},
        {"DEL, PF9", 2, 1},
        {"APL, (400,400), PF1, PF2", 3, 2},  // PF4 and PF7, placements 5 and 6
        {"DEL, APL5", 2, 2},                 // PF4
        {"BLANK, W250, H1000, DP5", 1, 1},   // PF5 and PF6 stay on, PF3 and PF7 are off
        {"PRT3, PF2, NP500", 1, 1},
        {"BLANK, W2000, H1000, DP5", 2, 2},
    };
    for (const Passo& p : passos) {
        ASSERT_EQ(executar(p.linha), 0) << p.linha;
        conferir(p.linha);
        const std::vector<int32_t> porPeca = contarCopiasNaChapaPorPeca();
        EXPECT_EQ(porPeca[1], p.peca1) << p.linha;
        EXPECT_EQ(porPeca[2], p.peca2) << p.linha;
        if (p.linha.rfind("APL", 0) == 0) {
            EXPECT_EQ(d.tabelaPecas[1].colocadas, p.peca1) << p.linha;
            EXPECT_EQ(d.tabelaPecas[2].colocadas, p.peca2) << p.linha;
        }
    }
    // Random placements, moves and deletions of the copies; a refused
    // placement's message is answered.
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    std::mt19937 gerador(5);
    for (int32_t i = 0; i < 300; ++i) {
        const int32_t x = 20 + static_cast<int32_t>(gerador() % 1960), y = 20 + static_cast<int32_t>(gerador() % 960);
        const std::string ponto = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        std::vector<int32_t> copias;
        for (int32_t k = 1; k <= d.maiorNumeroPerfil; ++k) {
            const Perfil& q = std::as_const(d.tabelaPerfis)[static_cast<size_t>(k)];
            if (q.elementosAtivos > 0 && q.indiceColocacao != 0) copias.push_back(k);
        }
        const uint32_t sorte = gerador() % 10;
        std::string linha;
        if (sorte < 5 || copias.empty()) {
            linha = "APL, " + ponto + (sorte % 2 ? ", PF1" : ", PF2");
        } else {
            const std::string copia = "PF" + std::to_string(copias[gerador() % copias.size()]);
            if (sorte < 7)
                linha = "MOV, " + ponto + ", " + copia;
            else if (sorte < 8)
                linha = "MOV, (" + std::to_string(3000 + x) + "," + std::to_string(y) + "), " + copia;
            else
                linha = "DEL, " + copia;
        }
        const CodigoMensagem resultado = executar(linha);  // a placement may collide and be refused
        conferir(linha);
        if (resultado == 0 && linha.rfind("APL", 0) == 0 && !HasFatalFailure()) {
            for (int32_t k = 1; k <= d.numPecas(); ++k)
                EXPECT_EQ(d.tabelaPecas[static_cast<size_t>(k)].colocadas, contarCopiasNaChapa(k)) << linha;
        }
        if (HasFatalFailure()) return;
    }
    // The run placed, moved and deleted a good many copies.
    int32_t naChapa = 0;
    for (int32_t k = 1; k <= d.numPecas(); ++k) naChapa += contarCopiasNaChapa(k);
    EXPECT_GT(naChapa, 40);
    EXPECT_GT(d.numEncaixes(), 100);
}

}  // namespace

// The gap between two profiles' boxes, 0 when they touch or overlap: the
// copies here are rectangles standing square, so their boxes are their
// outlines.
double folgaEntre(const Perfil& a, const Perfil& b) {
    const double dx = std::max({0.0, b.xMin - a.xMax, a.xMin - b.xMax});
    const double dy = std::max({0.0, b.yMin - a.yMax, a.yMin - b.yMax});
    return std::hypot(dx, dy);
}

// A placement whose statement gives no margin of its own (or MRG0) keeps the
// sheet's distance between parts (DBP4) from the parts already there, on
// every road a placement takes: a copy that would touch one, or come nearer,
// is not placed and the statement says so with the distance (2204.7); at the
// distance it is placed. A margin of its own decides instead; a move goes
// where it is sent. A grid without its margin steps by the distance.
TEST_F(Aplicacao, APlacementKeepsTheSheetsDistanceBetweenParts) {
    struct Caso {
        const char* linha;
        bool colocada;
        double folga;  // a copy placed: its gap to PF1
    };
    // PF1 spans (50, 50) to (70, 60), its centre at (60, 55); PF2 (a part of
    // its own) spans (150, 150) to (170, 160).
    const Caso casos[] = {
        {"APL, (80,55), PF1", false, 0},                // touching on the right
        {"APL, (60,65), PF1", false, 0},                // touching on top
        {"APL, (80,65), PF1", false, 0},                // corner on corner
        {"APL, (40,45), PF1", false, 0},                // corner on corner, below left
        {"APL, (82,55), PF1", false, 0},                // 2 apart
        {"APL, (60,68), PF1", false, 0},                // 3 apart
        {"APL, (84,55), PF1", true, 4},                 // 4 apart
        {"APL, (60,69.5), PF1", true, 4.5},                  // 4.5 apart
        {"APL, (82,55), MRG0, PF1", false, 0},          // MRG0 is no margin
        {"APL, (82,55), MRG1, PF1", true, 2},           // a margin of its own
        {"RAPL 3, (80,55), A0, PF1", false, 0},         // the grid's statement
        {"NESTAPL, (60,55), (80,55), A0, PF1", false, 0},  // the composed statement itself
        {"NEST, (60,55), (80,55), NR1, PF1", false, 0},    // a repetition tested for collisions
        {"MOV, (80,55), PF2", true, 0},                 // a move is not tested: PF2 now touches PF1
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        documentoAtual = Documento{};
        esquecerPecasEncaixadas();
        programa({"P1 = X50, Y50", "P2 = X150, Y150", "PF1, PFRET, B20, H10, P1", "PF2, PFRET, B20, H10, P2",
                  "BLANK, W300, H200, DP5, DBP4", "PRT1, PF1", "PRT2, PF2"});
        plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", nullptr});
        limparErro("");
        const int32_t antes = documentoAtual.maiorNumeroPerfil;
        const CodigoMensagem r = executar(caso.linha);
        if (!caso.colocada) {
            EXPECT_NE(r, 0);
            EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{2204, 7}));
            EXPECT_EQ(std::strtod(ultimoErro.textoErro2.c_str(), nullptr), 4) << ultimoErro.textoErro2;
            // The box names the statement of the program, not a line composed for it.
            EXPECT_EQ(ultimoErro.textoErro1, caso.linha);
            EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes);
            continue;
        }
        EXPECT_EQ(r, 0);
        const bool movida = std::string(caso.linha).rfind("MOV", 0) == 0;
        const int32_t copia = movida ? 2 : antes + 1;
        ASSERT_TRUE(existePerfil(copia));
        EXPECT_NEAR(perfil(copia).xMax - perfil(copia).xMin, 20, 1e-9);
        EXPECT_NEAR(folgaEntre(perfil(copia), perfil(1)), caso.folga, 1e-9);
    }

    // A grid with no margin of its own steps by the part and the distance:
    // five columns from x 60 on a sheet 0..300 fit at 24 apart, each copy 4
    // from the next, none touching the part it started from.
    documentoAtual = Documento{};
    esquecerPecasEncaixadas();
    programa({"P1 = X50, Y50", "PF1, PFRET, B20, H10, P1", "BLANK, W300, H200, DP5, DBP4", "PRT1, PF1",
              "NESTAPL 1, (60,55), (60,85), NX5, NY1, PF1"});
    const Documento& d = documentoAtual;
    ASSERT_EQ(d.maiorNumeroPerfil, 6);
    for (int32_t k = 2; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(perfil(k).xMin, 50 + 24.0 * (k - 2), 1e-9);
        EXPECT_NEAR(perfil(k).yMin, 80, 1e-9);
        for (int32_t o = 1; o < k; ++o) EXPECT_GE(folgaEntre(perfil(k), perfil(o)), 4 - 1e-9) << o;
    }
}

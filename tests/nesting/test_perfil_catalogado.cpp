// The catalogued profiles: the CPF statement composed from a shape's answers,
// and the outlines its run builds, checked against tangents, areas and
// corners worked out here from the dimensions alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "platform/widgets/caixas.h"
#include "profiles/apoio_perfis.h"
#include "statements/nesting/perfil_catalogado.h"
#include "support/codigos_teste.h"

namespace {

class PerfilCatalogado : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        resultadoPerfilCatalogado.clear();
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    }
    void TearDown() override {
        resultadoPerfilCatalogado.clear();
        AmbientePerfis::TearDown();
    }
    // No construction line or circle is left in the drawing.
    static void semConstrucao() {
        EXPECT_EQ(obterUltimoIndiceUsado(tipoReta), 1);
        EXPECT_EQ(obterUltimoIndiceUsado(tipoCirculo), 1);
    }
    static std::pair<double, double> ponto(const Elemento& e, int32_t qual) {
        Elemento p;
        obterPontoDoElemento(qual, e, p);
        return {p.x, p.y};
    }
};

// Distance from (cx, cy) to the carrier of the segment (x1, y1)-(x2, y2).
double distanciaAReta(double cx, double cy, std::pair<double, double> a, std::pair<double, double> b) {
    const double dx = b.first - a.first, dy = b.second - a.second;
    return std::fabs(dx * (cy - a.second) - dy * (cx - a.first)) / std::hypot(dx, dy);
}

// The area of the circular segment of depth h cut from a circle of radius r.
double segmentoCircular(double r, double h) { return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h); }

std::vector<std::string> respostas(std::initializer_list<std::pair<size_t, const char*>> campos) {
    std::vector<std::string> r(11);
    for (const auto& [n, texto] : campos) r[n] = texto;
    return r;
}

TEST_F(PerfilCatalogado, TheStatementIsComposedFromTheShapeAndItsAnswers) {
    const struct {
        int32_t indice;
        std::vector<std::string> r;
        const char* esperado;
    } casos[] = {
        {0, respostas({{1, "100"}, {2, "50"}, {5, "2"}}), "CPF = PFRET, B100, H50, A0, CH2"},
        // A radius wins over a chamfer.
        {0, respostas({{1, "100"}, {2, "50"}, {3, "30"}, {4, "5"}, {5, "2"}}), "CPF = PFRET, B100, H50, A30, R5"},
        {1, respostas({{1, "60"}, {2, "20"}}), "CPF = OBL, B60, D20, A0"},
        {2, respostas({{2, "30"}, {3, "6"}, {5, "15"}, {7, "1"}}), "CPF = POLIG, L30, NL6, A15, CC"},
        // A diameter wins over a side; the inscribed choice writes nothing.
        {2, respostas({{1, "50"}, {2, "30"}, {3, "4"}, {6, "5"}, {7, "0"}}), "CPF = POLIG, D50, NL4, A0, R5"},
        // A side left empty is still written.
        {2, respostas({{3, "5"}}), "CPF = POLIG, L, NL5, A0"},
        {3, respostas({{1, "80"}}), "CPF = CIR, D80"},
        {3, respostas({{1, "80"}, {2, "40"}}), "CPF = CIR, D80, DI40"},
        {4, respostas({{1, "100"}, {2, "100"}, {3, "20"}, {4, "0"}, {5, "10"}}), "CPF = LUG, B100, H100, R20, D10, A0"},
        {4, respostas({{1, "100"}, {2, "100"}, {3, "20"}, {4, "20"}, {6, "45"}}),
         "CPF = LUG, B100, H100, R20, ALTB20, A45"},
        // The lug without a hole has no hole row, whatever is left in it.
        {9, respostas({{1, "100"}, {2, "100"}, {3, "20"}, {4, "5"}, {5, "10"}}), "CPF = LUG, B100, H100, R20, ALTB5, A0"},
        {5, respostas({{1, "100"}, {2, "60"}, {3, "60"}, {4, "15"}, {5, "0"}}),
         "CPF = SUPORT, B100, H60, TOPO60, R15, ALTR0, A0"},
        {5, respostas({{1, "100"}, {2, "60"}, {3, "60"}, {5, "10"}}), "CPF = SUPORT, B100, H60, TOPO60, R, ALTR10, A0"},
        // The indent's depth keeps its size; the box says in or out.
        {6, respostas({{1, "100"}, {2, "50"}, {3, "60"}, {4, "-5"}, {5, "20"}}),
         "CPF = SLOT, B100, H50, TOPO60, ALREB 5, LAREB20, A0"},
        {7, respostas({{1, "100"}, {2, "50"}, {3, "60"}, {4, "-5"}, {5, "20"}}),
         "CPF = SLOT, B100, H50, TOPO60, ALREB-5, LAREB20, A0"},
        // No width: no indent at all, even with a depth.
        {6, respostas({{1, "100"}, {2, "50"}, {3, "60"}, {4, "5"}}), "CPF = SLOT, B100, H50, TOPO60, A0"},
        {8, respostas({{1, "100"}, {2, "50"}, {3, "60"}, {4, "5"}, {5, "20"}, {6, "90"}}),
         "CPF = SLOT, B100, H50, TOPO60, A90"},
    };
    for (const auto& c : casos) EXPECT_EQ(comporInstrucaoPerfilCatalogado(c.indice, c.r), c.esperado) << c.indice;
    EXPECT_EQ(comporInstrucaoPerfilCatalogado(10, respostas({})), "");
    EXPECT_EQ(comporInstrucaoPerfilCatalogado(-1, respostas({})), "");
    // Short answer lists count as empty rows.
    EXPECT_EQ(comporInstrucaoPerfilCatalogado(3, {"", "80"}), "CPF = CIR, D80");
    EXPECT_EQ(tabelaPerfilCatalogado(7), "REPSLOTrd");
    EXPECT_EQ(tabelaPerfilCatalogado(10), "");
}

// Each shape's area from its dimensions alone; the profile's own loops,
// summed from their end points.
TEST_F(PerfilCatalogado, EachShapeHasTheAreaOfItsDimensions) {
    const double pi = std::acos(-1.0);
    const struct {
        const char* linha;
        double area;
    } casos[] = {
        {"CPF = PFRET, B100, H50, A0, CH2", 5000 - 4 * 2},
        {"CPF = PFRET, B100, H50, A0, R5", 5000 - (4 - pi) * 25},
        {"CPF = OBL, B60, D20, A0", 60 * 20 + pi * 100},
        {"CPF = POLIG, L30, NL6, A0, CC", 3 * std::sqrt(3.0) / 2 * 900},
        {"CPF = SUPORT, B100, H60, TOPO60, R, ALTR0, A0", (100 + 60) / 2.0 * 60},
        {"CPF = SUPORT, B100, H60, TOPO60, R15, ALTR0, A0", (100 + 60) / 2.0 * 60 - pi * 225 / 2},
        {"CPF = SUPORT, B100, H60, TOPO60, R15, ALTR10, A0", (100 + 60) / 2.0 * 60 - segmentoCircular(15, 10)},
        {"CPF = SLOT, B100, H50, TOPO60, A0", (100 + 60) / 2.0 * 50},
        {"CPF = SLOT, B100, H50, TOPO60, ALREB-5, LAREB20, A0", 4000 - 5 * 20},
        {"CPF = SLOT, B100, H50, TOPO60, ALREB 5, LAREB20, A0", 4000 + 5 * 20},
        // An indent taller than the part is allowed outwards.
        {"CPF = SLOT, B100, H50, TOPO60, ALREB50, LAREB20, A0", 4000 + 50 * 20},
    };
    for (const auto& c : casos) {
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        ASSERT_EQ(executar(c.linha), 0) << c.linha;
        ASSERT_EQ(documentoAtual.maiorNumeroPerfil, 1) << c.linha;
        EXPECT_NEAR(areaExata(perfil(1)), c.area, 1e-6) << c.linha;
        semConstrucao();
    }
}

// The ellipse: centred on the origin, its outline's joints on the curve
// x²/a² + y²/b² = 1 (the arcs that stand for it leave it by a few
// thousandths of a millimetre between their ends), its area that of the ellipse (the arcs that stand for it
// stay within a thousandth of it), the angle handed on.
TEST_F(PerfilCatalogado, TheEllipseLiesOnItsCurveAroundTheOrigin) {
    const double pi = std::acos(-1.0);
    ASSERT_EQ(executar("CPF = ELIP, B100, H50, A20"), 0);
    EXPECT_EQ(resultadoPerfilCatalogado, ",A 20,PF1");
    semConstrucao();
    const Perfil& p = perfil(1);
    ASSERT_GT(p.elementosAtivos, 4);
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const auto [x, y] = ponto(p.elementos[static_cast<size_t>(i)], 1);
        EXPECT_NEAR(x * x / 2500 + y * y / 625, 1, 5e-4) << i;
    }
    EXPECT_NEAR(p.xMin, -50, 1e-4);
    EXPECT_NEAR(p.xMax, 50, 1e-4);
    EXPECT_NEAR(p.yMin, -25, 1e-4);
    EXPECT_NEAR(p.yMax, 25, 1e-4);
    EXPECT_NEAR(areaExata(p) / (pi * 50 * 25), 1, 1e-3);
}

// The lug: base on the origin, feet up, flanks tangent to the head, the hole
// at the head's centre; the construction elements are gone and the names of
// the profiles built are handed on with the angle.
TEST_F(PerfilCatalogado, TheLugsFlanksTouchItsHeadAndTheHoleSitsAtItsCentre) {
    ASSERT_EQ(executar("CPF = LUG, B100, H100, R20, ALTB20, D10, A30"), 0);
    EXPECT_EQ(resultadoPerfilCatalogado, ",A 30,PF1,PF2");
    semConstrucao();
    const Perfil& contorno = perfil(1);
    ASSERT_EQ(contorno.elementosAtivos, 6);
    const std::vector<Elemento>& e = contorno.elementos;
    EXPECT_EQ(ponto(e[0], 1), std::make_pair(0.0, 0.0));
    EXPECT_NEAR(ponto(e[1], 2).first, 100, 1e-9);
    EXPECT_NEAR(ponto(e[1], 2).second, 20, 1e-9);
    // The right flank from the right foot and the left flank to the left foot
    // lie at the head's radius from its centre (50, 80).
    EXPECT_NEAR(distanciaAReta(50, 80, ponto(e[2], 1), ponto(e[2], 2)), 20, 1e-9);
    EXPECT_NEAR(distanciaAReta(50, 80, ponto(e[4], 1), ponto(e[4], 2)), 20, 1e-9);
    // The tangent point seen from (100, 20): at distance sqrt(d² - r²).
    const double d = std::hypot(50.0, 60.0);
    const auto toque = ponto(e[2], 2);
    EXPECT_NEAR(std::hypot(toque.first - 100, toque.second - 20), std::sqrt(d * d - 400), 1e-9);
    EXPECT_GT(toque.first, 50);  // on the right of the head
    ASSERT_EQ(e[3].tipo, tipoCirculo);
    EXPECT_NEAR(e[3].x, 50, 1e-9);
    EXPECT_NEAR(e[3].y, 80, 1e-9);
    EXPECT_NEAR(contorno.yMax, 100, 1e-9);
    EXPECT_NEAR(ponto(e[5], 2).first, 0, 1e-9);
    EXPECT_NEAR(ponto(e[5], 2).second, 0, 1e-9);
    // The hole: a circle of diameter 10 round the head's centre.
    const Perfil& furo = perfil(2);
    EXPECT_NEAR((furo.xMin + furo.xMax) / 2, 50, 1e-6);
    EXPECT_NEAR((furo.yMin + furo.yMax) / 2, 80, 1e-6);
    EXPECT_NEAR(furo.yMax - furo.yMin, 10, 1e-6);

    // Without feet the outline has four elements: base, two flanks, head.
    documentoAtual = Documento{};
    ASSERT_EQ(executar("CPF = LUG, B100, H100, R20, A0"), 0);
    EXPECT_EQ(resultadoPerfilCatalogado, ",A 0,PF1");
    EXPECT_EQ(perfil(1).elementosAtivos, 4);
    semConstrucao();
}

// A ring's hole only when it is narrower than the outline.
TEST_F(PerfilCatalogado, ARingHasItsHoleOnlyWhenNarrowerThanItsOutline) {
    const struct {
        const char* linha;
        int32_t perfis;
    } casos[] = {{"CPF = CIR, D80", 1}, {"CPF = CIR, D80, DI40", 2}, {"CPF = CIR, D80, DI80", 1}, {"CPF = CIR, D80, DI100", 1}};
    for (const auto& c : casos) {
        documentoAtual = Documento{};
        ASSERT_EQ(executar(c.linha), 0) << c.linha;
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, c.perfis) << c.linha;
        EXPECT_NEAR(perfil(1).yMax, 40, 1e-9) << c.linha;
    }
}

// Dimensions a shape cannot take fail with their own message, build nothing
// and leave nothing behind; the result then holds the angle alone.
TEST_F(PerfilCatalogado, DimensionsAShapeCannotTakeAreRefusedBeforeAnythingIsBuilt) {
    const struct {
        const char* linha;
        int32_t mensagem;
    } casos[] = {
        {"CPF = LUG, B100, H100, R0, A0", 3},
        {"CPF = LUG, B100, H100, R20, D40, A0", 202},  // 2R must exceed the hole
        {"CPF = LUG, B100, H100, R20, ALTB100, A0", 203},
        {"CPF = SUPORT, B100, H60, TOPO0, A0", 3},
        {"CPF = SUPORT, B100, H60, TOPO60, R10, ALTR25, A0", 200},
        {"CPF = SUPORT, B100, H60, TOPO60, R30, ALTR10, A0", 201},
        {"CPF = SLOT, B100, H50, TOPO60, ALREB5, LAREB60, A0", 204},
        {"CPF = SLOT, B100, H50, TOPO60, ALREB-50, LAREB20, A0", 205},
        {"CPF = CIR, D0", 3},
        // No shape word; a word that is no CPF word; a count that is no whole number.
        {"CPF = B10, H10", 3},
        {"CPF = PFRET, B100, HH50", 1},
        {"CPF = POLIG, L30, NL2.5", 113},
        // The ellipse needs both axes.
        {"CPF = ELIP, B10", 3},
    };
    for (const auto& c : casos) {
        documentoAtual = Documento{};
        limparErro("");
        EXPECT_NE(executar(c.linha), 0) << c.linha;
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem)) << c.linha;
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0) << c.linha;
        EXPECT_EQ(resultadoPerfilCatalogado.rfind(",A", 0), 0u) << c.linha;
        EXPECT_EQ(resultadoPerfilCatalogado.find(",PF"), std::string::npos) << c.linha;
        semConstrucao();
    }
}

// A generated statement that fails fails the CPF statement with its own
// message, and the construction elements made before it are removed.
TEST_F(PerfilCatalogado, AShapeWithoutATangentFailsAndLeavesNoConstruction) {
    EXPECT_NE(executar("CPF = LUG, B10, H100, R60, A0"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 27);
    semConstrucao();
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
}

// Names follow the first free numbers: a shape added to a drawing takes
// the next profile, line and circle names, and removes only its own.
TEST_F(PerfilCatalogado, ShapesTakeTheNextFreeNamesAndKeepTheDrawingsElements) {
    ASSERT_EQ(executar("L1, (0,0), (10,0)"), 0);
    ASSERT_EQ(executar("C1, (0,0), R5"), 0);
    ASSERT_EQ(executar("PF1, PFRET, B10, H10, (0,0)"), 0);
    ASSERT_EQ(executar("CPF = LUG, B100, H100, R20, D10, A0"), 0);
    EXPECT_EQ(resultadoPerfilCatalogado, ",A 0,PF2,PF3");
    EXPECT_EQ(obterUltimoIndiceUsado(tipoReta), 2);
    EXPECT_EQ(obterUltimoIndiceUsado(tipoCirculo), 2);
}

}  // namespace

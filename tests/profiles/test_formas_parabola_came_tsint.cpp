// The parabola, cam and t-sin(t) shapes of PF: the profiles their statements
// build, the points they put on the curve, and the failures that leave the
// tables as they were.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/formas_curvas.h"
#include "model/parametros_sistema.h"

using plataforma::roteiro::responderCaixa;

namespace {

class FormasParabolaCameTsint : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y5", "P3 = X100, Y20", "L1 = P1, X100, Y0", "L2 = P1, P3",
                                  "PF2, L1", "PF3, L2"})
            ASSERT_EQ(executar(linha), 0) << linha;
    }
    void TearDown() override {
        AmbientePerfis::TearDown();
    }
};

void pontoDe(int32_t qual, const Elemento& e, double& x, double& y) { obterCoordenadasDoElemento(qual, e, x, y); }

// Every element starts where the one before ended.
void conferirEncadeado(const Perfil& p) {
    for (int32_t i = 1; i < p.elementosAtivos; ++i) {
        double x1, y1, x2, y2;
        pontoDe(2, p.elementos[static_cast<size_t>(i) - 1], x1, y1);
        pontoDe(1, p.elementos[static_cast<size_t>(i)], x2, y2);
        EXPECT_NEAR(x1, x2, 1e-6) << i;
        EXPECT_NEAR(y1, y2, 1e-6) << i;
    }
}

struct CasoCurva {
    const char* instrucao;
    int32_t numero;
    int32_t elementos;
    double x1, y1, x2, y2;  // start of the first element, end of the last
    const char* nome;
};

TEST_F(FormasParabolaCameTsint, ShapeStatementsBuildOpenChainsOfArcs) {
    const CasoCurva casos[] = {
        {"PF5, PARABOLA, B100, H50", 5, 31, 0, 50, 100, 50, "PARABOLA"},
        {"PF5, PARABOLA, B100, H50, NL4", 5, 7, 0, 50, 100, 50, "PARABOLA"},
        {"PF5, PARABOLA, B100, H-50, NL4", 5, 7, 0, -50, 100, -50, "PARABOLA"},
        {"PF5, PARABOLA, B100, H50, A90, NL4, P2", 5, 7, -40, 5, -40, 105, "PARABOLA"},
        {"PF5, PARABOLA, B100, H50, NL1", 5, 1, 0, 50, 100, 50, "PARABOLA"},
        {"PF6, CAME, PF2, IR50, AI0, AF180, P1", 6, 1, 50, 0, -50, 0, "CAME"},
        // The chord, not the horizontal extent, stands for the sweep.
        {"PF6, CAME, PF3, IR50, AI0, AF180, P1", 6, 1, 50, 0, 70 * std::cos(piSistema * 100 / std::hypot(100, 20)),
         70 * std::sin(piSistema * 100 / std::hypot(100, 20)), "CAME"},
        {"PF7, TSINT, IR20, RF35, AI0, AF180, IA5, P1", 7, 36, 20, 0, -35, 0, "TSINT"},
        {"PF7, TSINT, IR20, RF35, AI0, AF20, IA10, P2", 7, 3, 30, 5, 10 + 35 * std::cos(piSistema / 9),
         5 + 35 * std::sin(piSistema / 9), "TSINT"},
        {"PF7, TSINT, IR35, RF20, AI90, AF0, IA30", 7, 3, 0, 35, 20, 0, "TSINT"},
    };
    for (const CasoCurva& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        ASSERT_EQ(executar(caso.instrucao), 0);
        ASSERT_TRUE(existePerfil(caso.numero));
        Perfil p = documentoAtual.tabelaPerfis[static_cast<size_t>(caso.numero)];
        ASSERT_EQ(p.elementosAtivos, caso.elementos);
        for (int32_t i = 0; i < p.elementosAtivos; ++i) EXPECT_EQ(p.elementos[static_cast<size_t>(i)].tipo, tipoCirculo);
        double x, y;
        pontoDe(1, p.elementos[0], x, y);
        EXPECT_NEAR(x, caso.x1, 1e-6);
        EXPECT_NEAR(y, caso.y1, 1e-6);
        pontoDe(2, p.elementos[static_cast<size_t>(p.elementosAtivos) - 1], x, y);
        EXPECT_NEAR(x, caso.x2, 1e-6);
        EXPECT_NEAR(y, caso.y2, 1e-6);
        EXPECT_FALSE(testarPerfilFechado(p));
        EXPECT_EQ(p.nome, caso.nome);
        conferirEncadeado(p);
    }
}

TEST_F(FormasParabolaCameTsint, ParabolaArcsTouchTheCurveAndKeepTheFirstArcAsGeometry) {
    const int32_t pontos = documentoAtual.numPontos, circulos = documentoAtual.numCirculos;
    ASSERT_EQ(executar("PF5, PARABOLA, B100, H50, NL4"), 0);
    EXPECT_EQ(documentoAtual.numPontos, pontos + 3);
    EXPECT_EQ(documentoAtual.numCirculos, circulos + 1);
    const Perfil p = documentoAtual.tabelaPerfis[5];
    // The middle arc is the symmetric one through the apex; every joint lies
    // on y = 50 ((x - 50) / 50)^2, and each arc is tangent to the next.
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        double x, y;
        pontoDe(2, e, x, y);
        EXPECT_NEAR(y, 50 * std::pow((x - 50) / 50, 2), 1e-9) << i;
        EXPECT_GT(e.raio, 0) << i;
        if (i + 1 < p.elementosAtivos) {
            const Elemento& f = p.elementos[static_cast<size_t>(i) + 1];
            EXPECT_NEAR(calcularAnguloTangenteNoPonto(e, criarPontoXYZ(x, y, 0)),
                        calcularAnguloTangenteNoPonto(f, criarPontoXYZ(x, y, 0)), 1e-6)
                << i;
        }
    }
    EXPECT_NEAR(p.elementos[3].x, 50, 1e-9);
    ASSERT_EQ(executar("PF5, PARABOLA, B100, H-50, NL4"), 0);
    EXPECT_LT(documentoAtual.tabelaPerfis[5].elementos[0].raio, 0);
}

TEST_F(FormasParabolaCameTsint, TsintRadiusFollowsTheCycloidalLaw) {
    ASSERT_EQ(executar("PF7, TSINT, IR20, RF35, AI0, AF180, IA5, P2"), 0);
    const Perfil p = documentoAtual.tabelaPerfis[7];
    // Arc 18 ends at the half sweep, where the radius is the mean.
    double x, y;
    pontoDe(2, p.elementos[17], x, y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 5 + 27.5, 1e-9);
    // Equal radii give arcs of one circle.
    ASSERT_EQ(executar("PF7, TSINT, IR20, RF20, AI0, AF90, IA30, P2"), 0);
    for (const Elemento& e : documentoAtual.tabelaPerfis[7].elementos)
        if (e.tipo == tipoCirculo) EXPECT_NEAR(std::fabs(e.raio), 20, 1e-6);
}

TEST_F(FormasParabolaCameTsint, OriginTurnsCamAndCurveAndTheUnitScalesTheParabola) {
    // P1 stays at (0, 0): the origin only turns the angles of the cam and
    // the curve, while their radius laws stay as written.
    ASSERT_EQ(executar("O1 = X0, Y0, A90"), 0);
    ASSERT_EQ(executar("PF6, CAME, PF2, IR50, AI0, AF90, P1"), 0);
    ASSERT_EQ(executar("PF7, TSINT, IR20, RF35, AI0, AF90, IA10, P1"), 0);
    double x, y;
    pontoDe(1, documentoAtual.tabelaPerfis[6].elementos[0], x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 50, 1e-9);
    pontoDe(2, documentoAtual.tabelaPerfis[6].elementos[0], x, y);
    EXPECT_NEAR(x, -50, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    pontoDe(1, documentoAtual.tabelaPerfis[7].elementos[0], x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 20, 1e-9);
    ASSERT_EQ(executar("O0"), 0);
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("PF5, PARABOLA, B4, H2, NL4, P1"), 0);
    Perfil& p = documentoAtual.tabelaPerfis[5];
    pontoDe(2, p.elementos[static_cast<size_t>(p.elementosAtivos) - 1], x, y);
    EXPECT_NEAR(x, 101.6, 1e-9);
    EXPECT_NEAR(y, 50.8, 1e-9);
    parametrosSistema.fatorUnidade = 1;
}

TEST_F(FormasParabolaCameTsint, FailuresReportAndLeaveTheTablesUnchanged) {
    const CasoFalhaForma casos[] = {
        {"PF1, PARABOLA, B100, H50, XYZ5", 113, "XYZ5"},
        {"PF1, PARABOLA, B100, H50, P99", 86, "P99"},
        {"PF1, PARABOLA, B100, H50, NL-4", -1, nullptr},
        // A width of 0 leaves no sampling step, a height of 0 no curve.
        {"PF1, PARABOLA, B0, H50", 51, ""},
        {"PF1, PARABOLA, B100, H0", 51, ""},
        {"PF1, PARABOLA, B100, H50, NL20000", 51, ""},
        {"PF1, CAME, PF2, IR50, AI0, AF180", 86, ""},
        {"PF1, CAME, PF2, IR50, AI0, AF180, P99", 86, "P99"},
        // No source, a missing one, and one whose images all fall on the centre.
        {"PF1, CAME, IR50, AI0, AF180, P1", 51, ""},
        {"PF1, CAME, PF9, IR50, AI0, AF180, P1", 51, ""},
        {"PF1, CAME, PF2, AI0, AF180, P1", 51, ""},
        // Without an increment or a sweep the step count divides by zero.
        {"PF1, TSINT, IR20, RF35, AI0, AF180, P1", 51, ""},
        {"PF1, TSINT, IR20, RF35, AI90, AF90, IA5, P1", 51, ""},
        {"PF1, TSINT, IR20, RF35, AI0, AF1e9, IA1e-6, P1", 51, ""},
        {"PF1, TSINT, IR0, RF0, AI0, AF90, IA5, P1", 51, ""},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
}

TEST_F(FormasParabolaCameTsint, ClosedCamSourceIsRefused) {
    ASSERT_EQ(executar("PF4, RET, B20, H10"), 0);
    responderCaixa(1);
    EXPECT_NE(executar("PF1, CAME, PF4, IR50, AI0, AF180, P1"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 51);
    EXPECT_FALSE(existePerfil(1));
}

TEST_F(FormasParabolaCameTsint, DialogAnswersComposeTheStatements) {
    std::vector<std::string> r(21);
    r[0] = "PF5", r[1] = "100", r[2] = "50", r[4] = "P2", r[5] = "8";
    EXPECT_EQ(comporLinhaPARABOLA(r), "PF5, PARABOLA, B100, H50, A0, P2, NL8");
    r.assign(21, ""), r[0] = "PF5", r[20] = "#", r[1] = "PF2", r[2] = "40", r[3] = "0", r[4] = "180", r[5] = "P1";
    EXPECT_EQ(comporLinhaPFCAME(r), "PF0, CAME, PF2, IR40, AI0, AF180, P1");
    r.assign(21, ""), r[0] = "PF6", r[1] = "20", r[2] = "35", r[3] = "0", r[4] = "180", r[5] = "5", r[6] = "P1";
    const std::string linha = comporLinhaTSINT(r);
    EXPECT_EQ(linha, "PF6, TSINT, IR20, RF35, AI0, AF180, IA5, P1");
    const std::vector<std::string> lidas = lerRespostasTSINT(linha);
    ASSERT_EQ(lidas.size(), 21u);
    // The edited line keeps its name, so the statements after it still find its profile.
    EXPECT_EQ(lidas[0], "PF6");
    EXPECT_EQ(lidas[2], "35");
    EXPECT_EQ(lidas[6], "P1");
    const std::vector<std::string> parabola = lerRespostasPARABOLA("PF0, PARABOLA, B100, H50, A30, P2, NL8");
    ASSERT_EQ(parabola.size(), 21u);
    EXPECT_EQ(parabola[1], "100");
    EXPECT_EQ(parabola[3], "30");
    EXPECT_EQ(parabola[5], "8");
    // The point and the geometry choice are kept: an edit moves nothing the user did not change.
    EXPECT_EQ(parabola[0], "PF0");
    EXPECT_EQ(parabola[4], "P2");
    EXPECT_EQ(parabola[20], "#");
}

}  // namespace

// The regular polygon, spiral and ellipse shapes of PF: the profiles their statements
// build, the origin and the unit, and the failures that leave the tables as
// they were.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/funcoes_formula.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/formas_elipse.h"
#include "statements/profiles/formas_espiral.h"
#include "statements/profiles/formas_poligono.h"

using plataforma::roteiro::responderCaixa;

namespace {

class FormasPoligonoEspiralElipse : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y5"}) ASSERT_EQ(executar(linha), 0) << linha;
    }
    void TearDown() override {
        AmbientePerfis::TearDown();
    }
    void limparPerfis() {
        documentoAtual.tabelaPerfis.clear();
        documentoAtual.tabelaPerfis.resize(1);
        documentoAtual.maiorNumeroPerfil = 0;
    }
};

TEST_F(FormasPoligonoEspiralElipse, PolygonStatementsBuildTheirProfiles) {
    const double hexagono = 1.5 * std::sqrt(3.0) * 2500;
    const std::vector<int32_t> seis(6, 2), quatro(4, 2);
    const CasoForma casos[] = {
        {"PF3, POLIG, D100, NL6, P1, A0", 3, seis, 0, 50, -43.30127, 25, hexagono, "POLIG"},
        {"PF3, POLIG, D100, NL6, P1, A0, CC", 3, seis, 0, 57.73503, -50, 28.86751, hexagono / 0.75, "POLIG"},
        // From the side length the circumscribed choice says nothing.
        {"PF3, POLIG, L40, NL4, P1", 3, quatro, 0, 28.28427, -28.28427, 0, 1600, "POLIG"},
        {"PF3, POLIG, L40, NL4, P1, CC", 3, quatro, 0, 28.28427, -28.28427, 0, 1600, "POLIG"},
        {"PF3, POLIG, D100, NL4, P1, R5", 3, {2, 3, 2, 3, 2, 3, 2, 3}, -3.53553, 46.46447, -46.46447, 3.53553,
         5000 - 100 + 25 * piSistema, "POLIG"},
        {"PF4, polig, d-20, nl3, a90, p2", 4, {2, 2, 2}, 0, 5, 15, -3.66025, 0.75 * std::sqrt(3.0) * 100,
         "POLIG"},
        // Without a point the centre is the drawing's origin; a later token overrides.
        {"PF5, POLIG, D10, NL4, NL3, D20", 5, {2, 2, 2}, 0, 10, -8.66025, -5, 0.75 * std::sqrt(3.0) * 100, "POLIG"},
    };
    for (const CasoForma& caso : casos) conferirForma(caso);
}

TEST_F(FormasPoligonoEspiralElipse, PolygonFollowsTheOriginAndTheUnit) {
    ASSERT_EQ(executar("O1 = X100, Y0, A90"), 0);
    ASSERT_EQ(executar("PF1, POLIG, D20, NL4, P1"), 0);
    // Turned by the origin: the first vertex points along -X.
    double x = 0, y = 0;
    obterCoordenadasDoElemento(1, perfil(1).elementos[0], x, y);
    EXPECT_NEAR(x, -10, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    ASSERT_EQ(executar("O0"), 0);
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("PF2, POLIG, L1, NL4, A45, R0.1"), 0);
    EXPECT_NEAR(perfil(2).xMax, 12.7, 1e-9);
    EXPECT_NEAR(std::fabs(perfil(2).elementos[1].raio), 2.54, 1e-9);
    parametrosSistema.fatorUnidade = 1;
}

TEST_F(FormasPoligonoEspiralElipse, PolygonFailuresReportAndLeaveTheTablesUnchanged) {
    ASSERT_EQ(executar("PF1, POLIG, L10, NL4, A45"), 0);
    const CasoFalhaForma casos[] = {
        {"PF1, POLIG, D40, NL2", 111, ""},
        {"PF1, POLIG, D40", 111, ""},
        {"PF1, POLIG, NL5", 111, ""},
        {"PF1, POLIG, D40, NL4, R25", 111, ""},
        // Rounding beyond the inscribed circle would run the sides backwards.
        {"PF1, POLIG, D40, NL4, R18", 111, ""},
        {"PF1, POLIG, D40, NL4, XYZ5", 113, "XYZ5"},
        {"PF1, POLIG, D40, NL4, R0", -1, nullptr},
        {"PF1, POLIG, D40, NL4, P99", 1, nullptr},
        // A side count that would exhaust the memory is refused.
        {"PF1, POLIG, D40, NL1000000", -1, nullptr},
        {"PF1, POLIG, D40, NL1e300", -1, nullptr},
        // A polygon of no size has no sides: its values are impossible.
        {"PF1, POLIG, D0, NL4", 51, ""},
        {"PF1, POLIG, D1e308, NL4, CC", 51, nullptr},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
}

// The spiral's chain: every element ends on the spiral point of its step and
// the next one leaves in the direction the previous one arrived.
struct CasoEspiral {
    const char* instrucao;
    int32_t elementos;
    double cx, cy, raioInicial, raioFinal, anguloInicial, anguloFinal;  // degrees
    double sentido;                                                      // sign of the radii
};

TEST_F(FormasPoligonoEspiralElipse, SpiralIsAChainOfTangentArcsThroughItsPoints) {
    const CasoEspiral casos[] = {
        {"PF1, SPI, IR10, RF50, AI0, AF720, IA10, P1", 72, 0, 0, 10, 50, 0, 720, 1},
        // Without an increment one radian: 360 degrees give 6 steps.
        {"PF1, SPI, IR10, RF20, AI0, AF360, P2", 6, 10, 5, 10, 20, 0, 360, 1},
        {"PF1, SPI, IR10, RF20, AI0, AF360, IA0, P2", 6, 10, 5, 10, 20, 0, 360, 1},
        // 2.5 steps round to 2, then at least 3 and even.
        {"PF1, SPI, IR10, RF20, AI0, AF50, IA20, P1", 4, 0, 0, 10, 20, 0, 50, 1},
        // Ending below the start turns clockwise; sizes of negative radii.
        {"PF1, SPI, IR-40, RF10, AI90, AF-270, IA30, P1", 12, 0, 0, 40, 10, 90, -270, -1},
        {"PF1, spi, ir30, rf30, af90, ia-45, ai0, p1", 4, 0, 0, 30, 30, 0, 90, 1},
    };
    for (const CasoEspiral& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        limparPerfis();
        ASSERT_EQ(executar(caso.instrucao), 0);
        ASSERT_TRUE(existePerfil(1));
        Perfil p = perfil(1);
        EXPECT_EQ(p.nome, "SPI");
        ASSERT_EQ(p.elementosAtivos, caso.elementos);
        EXPECT_FALSE(testarPerfilFechado(p));
        const int32_t n = caso.elementos;
        double xa = 0, ya = 0;
        obterCoordenadasDoElemento(1, p.elementos[0], xa, ya);
        const double a0 = caso.anguloInicial * piSistema / 180;
        EXPECT_NEAR(xa, caso.cx + caso.raioInicial * std::cos(a0), 1e-9);
        EXPECT_NEAR(ya, caso.cy + caso.raioInicial * std::sin(a0), 1e-9);
        for (int32_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const Elemento& e = p.elementos[static_cast<size_t>(i)];
            ASSERT_EQ(e.tipo, tipoCirculo);
            EXPECT_GT(e.raio * caso.sentido, 0);
            double x = 0, y = 0;
            obterCoordenadasDoElemento(2, e, x, y);
            const double t = (i + 1.0) / n;
            const double r = caso.raioInicial + t * (caso.raioFinal - caso.raioInicial);
            const double a = (caso.anguloInicial + t * (caso.anguloFinal - caso.anguloInicial)) * piSistema / 180;
            EXPECT_NEAR(x, caso.cx + r * std::cos(a), 1e-7);
            EXPECT_NEAR(y, caso.cy + r * std::sin(a), 1e-7);
            if (i + 1 < n) {
                const Elemento ponto = pontoPerfil(x, y);
                const double chegada = calcularAnguloTangenteNoPonto(e, ponto);
                const double saida = calcularAnguloTangenteNoPonto(p.elementos[static_cast<size_t>(i) + 1], ponto);
                EXPECT_NEAR(std::remainder(chegada - saida, 2 * piSistema), 0, 1e-7);
            }
        }
    }
}

TEST_F(FormasPoligonoEspiralElipse, SpiralTurnsWithTheOriginAndWithZeroGivesLooseArcs) {
    ASSERT_EQ(executar("O1 = X0, Y0, A90"), 0);
    ASSERT_EQ(executar("PF1, SPI, IR10, RF20, AI0, AF90, IA45, P1"), 0);
    double x = 0, y = 0;
    obterCoordenadasDoElemento(1, perfil(1).elementos[0], x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 10, 1e-9);
    obterCoordenadasDoElemento(2, perfil(1).elementos[3], x, y);
    EXPECT_NEAR(x, -20, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    ASSERT_EQ(executar("O0"), 0);
    // Radii are read as written, whatever the unit.
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("PF2, SPI, IR1, RF2, AI0, AF90, IA45, P1"), 0);
    obterCoordenadasDoElemento(1, perfil(2).elementos[0], x, y);
    EXPECT_NEAR(x, 1, 1e-9);
    parametrosSistema.fatorUnidade = 1;
    ASSERT_EQ(executar("PF0, SPI, IR10, RF20, AI0, AF90, IA45, P1"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 2);
    EXPECT_EQ(obterElementoPLC(tipoCirculo, 4, false).tipo, tipoCirculo);
}

TEST_F(FormasPoligonoEspiralElipse, SpiralFailuresReportAndLeaveTheTablesUnchanged) {
    ASSERT_EQ(executar("PF1, POLIG, L10, NL4, A45"), 0);
    const CasoFalhaForma casos[] = {
        {"PF1, SPI, RF50, AI0, AF720, IA10, P1", 92, "RF50"},
        {"PF1, SPI, IR0, RF50, AI0, AF720, IA10, P1", 92, "IR0"},
        {"PF1, SPI, IR10, RF, AI0, AF720, IA10, P1", 92, "RF"},
        {"PF1, SPI, IR10, RF50, AI0, AF720, IA10", 86, ""},
        // Equal start and end angles leave no turning sense.
        {"PF1, SPI, IR10, RF50, AI30, AF30, IA10, P1", 51, ""},
        // A step count that would exhaust the memory is refused.
        {"PF1, SPI, IR10, RF50, AI0, AF1e9, IA0.001, P1", 51, ""},
        {"PF1, SPI, IR10, RF50, AI0, AF1e300, IA1e-300, P1", 51, ""},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
    // An undefined point is reported by its fetch, then as a missing point.
    responderCaixa(1);
    responderCaixa(1);
    EXPECT_NE(executar("PF2, SPI, IR10, RF50, AI0, AF720, IA10, P99"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 86);
    EXPECT_EQ(ultimoErro.textoErro2, "P99");
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
}

struct CasoElipse {
    const char* instrucao;
    int32_t numero, elementos;
    double cx, cy, a, b, angulo;  // centre, semi-axes along and across the angle (degrees)
};

// Every joint of the chain lies on the ellipse (within the approximation), the
// chain starts at the end of the first axis and runs counter-clockwise.
TEST_F(FormasPoligonoEspiralElipse, EllipseByQuadrantIsAClosedChainOfArcs) {
    const CasoElipse casos[] = {
        {"PF1, ELIP, B100, H50, A0, P1, APQ3", 1, 17, 0, 0, 50, 25, 0},
        // A circle: the shorter axis a hair smaller and one arc per quadrant.
        {"PF1, ELIP, B50, H50, APQ1", 1, 9, 0, 0, 25, 25, 0},
        // The longer axis across the application angle.
        {"PF2, elip, b50, h100, apq2", 2, 9, 0, 0, 25, 50, 0},
        {"PF3, ELIP, DL40, DT20, A90, P2, APQ2", 3, 9, 10, 5, 20, 10, 90},
        {"PF4, ELIP, B100, H20, A30, APQ1", 4, 25, 0, 0, 50, 10, 30},
    };
    for (const CasoElipse& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        limparPerfis();
        ASSERT_EQ(executar(caso.instrucao), 0);
        ASSERT_TRUE(existePerfil(caso.numero));
        Perfil p = perfil(caso.numero);
        EXPECT_EQ(p.nome, "ELIP");
        ASSERT_EQ(p.elementosAtivos, caso.elementos);
        EXPECT_TRUE(testarPerfilFechado(p));
        EXPECT_NEAR(calcularAreaPerfil(p), piSistema * caso.a * caso.b, piSistema * caso.a * caso.b * 0.01);
        const double t = caso.angulo * piSistema / 180;
        double x = 0, y = 0;
        obterCoordenadasDoElemento(1, p.elementos[0], x, y);
        EXPECT_NEAR(x, caso.cx + caso.a * std::cos(t), 1e-6);
        EXPECT_NEAR(y, caso.cy + caso.a * std::sin(t), 1e-6);
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            const Elemento& e = p.elementos[static_cast<size_t>(i)];
            EXPECT_EQ(e.tipo, tipoCirculo) << i;
            EXPECT_GT(e.raio, 0) << i;
            obterCoordenadasDoElemento(2, e, x, y);
            const double dx = x - caso.cx, dy = y - caso.cy;
            const double ao = dx * std::cos(t) + dy * std::sin(t), atraves = -dx * std::sin(t) + dy * std::cos(t);
            EXPECT_NEAR(std::hypot(ao / caso.a, atraves / caso.b), 1, 0.03) << i;
        }
    }
}

TEST_F(FormasPoligonoEspiralElipse, EllipseReadsItsDiametersInTheUnitAndFailsWithoutSize) {
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("PF1, ELIP, B2, H1, APQ2"), 0);
    parametrosSistema.fatorUnidade = 1;
    EXPECT_NEAR(perfil(1).xMax, 25.4, 1e-6);
    EXPECT_NEAR(perfil(1).yMax, 12.7, 1e-3);
    // An undefined centre is reported by its fetch; the ellipse is built at (0, 0).
    responderCaixa(1);
    ASSERT_EQ(executar("PF2, ELIP, B20, H10, P99, APQ1"), 0);
    EXPECT_NEAR(perfil(2).xMin, -10, 1e-6);

    const CasoFalhaForma casos[] = {
        // A semi-axis of 0 leaves no ellipse: impossible values.
        {"PF3, ELIP, B20, APQ1", 51, ""},
        {"PF3, ELIP, B20, H0, APQ1", 51, ""},
        // Arc counts that would exhaust the memory are refused.
        {"PF3, ELIP, B20, H10, APQ1e9", 51, ""},
        {"PF3, ELIP, B1e300, H1e-300, APQ1", 51, ""},
        {"PF3, ELIP, B20, H0, A0, P1", 51, ""},
        {"PF3, ELIP, B1e300, H1e-300, A0", 51, ""},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
}

// The dialogs' answers become statements that run, and a stored line gives
// back the answers it was composed from.
TEST_F(FormasPoligonoEspiralElipse, ComposedStatementsRunAndReadBack) {
    std::vector<std::string> r(21);
    r[1] = "100", r[2] = "6", r[3] = "P1";
    EXPECT_EQ(comporLinhaPOLIGONO(r), "PF1, POLIG, D100, NL6, P1, A0");
    r = std::vector<std::string>(21);
    r[0] = "PF3", r[8] = "40", r[2] = "5", r[3] = "P2", r[4] = "15", r[5] = "4", r[6] = "1";
    const std::string poligono = comporLinhaPOLIGONO(r);
    EXPECT_EQ(poligono, "PF3, POLIG, L40, NL5, P2, A15, R4, CC");
    ASSERT_EQ(executar(poligono), 0);
    const std::vector<std::string> lidas = lerRespostasPOLIGONO(poligono);
    ASSERT_EQ(lidas.size(), 21u);
    EXPECT_EQ(lidas[8], "40");
    EXPECT_EQ(lidas[2], "5");
    EXPECT_EQ(lidas[3], "P2");
    EXPECT_EQ(lidas[5], "4");
    EXPECT_EQ(lidas[6], "1");

    r = std::vector<std::string>(21);
    r[1] = "10", r[2] = "60", r[3] = "0", r[4] = "1080", r[6] = "P2", r[20] = "#";
    const std::string espiral = comporLinhaESPIRAL(r);
    EXPECT_EQ(espiral, "PF0, SPI, IR10, RF60, AI0, AF1080, IA, P2");
    ASSERT_EQ(executar(espiral), 0);
    const std::vector<std::string> lidasEspiral = lerRespostasESPIRAL(espiral);
    EXPECT_EQ(lidasEspiral[4], "1080");
    EXPECT_EQ(lidasEspiral[6], "P2");
    EXPECT_EQ(lidasEspiral[20], "#");

    r = std::vector<std::string>(22);
    r[0] = "PF9", r[1] = "100", r[2] = "50", r[4] = "P1", r[21] = "3";
    const std::string elipse = comporLinhaElipse(r);
    EXPECT_EQ(elipse, "PF9, ELIP, B100, H50, A0, P1, APQ3");
    ASSERT_EQ(executar(elipse), 0);
    EXPECT_EQ(perfil(9).elementosAtivos, 17);
    const std::vector<std::string> lidasElipse = lerRespostasELIPSE(elipse);
    ASSERT_EQ(lidasElipse.size(), 22u);
    EXPECT_EQ(lidasElipse[1], "100");
    EXPECT_EQ(lidasElipse[21], "3");
}

}  // namespace

// The circular oblong, slot key, half moon and sector shapes of PF: profiles
// built from their statements, origin and unit, failures that leave the
// tables as they were.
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
#include "statements/profiles/formas_circulares.h"
#include "statements/profiles/formas_padrao.h"

using plataforma::roteiro::responderCaixa;

namespace {

class FormasChavetaMeiaLua : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* linha : {"P1 = X0, Y0", "P3 = X10, Y5"}) ASSERT_EQ(executar(linha), 0) << linha;
    }
    void TearDown() override {
        AmbientePerfis::TearDown();
    }
};

TEST_F(FormasChavetaMeiaLua, CircularOblongStatementsBuildTheirProfiles) {
    // Quarter band between radii 45 and 55, with two half-circle caps of radius 5.
    const double quarto = piSistema * (55 * 55 - 45 * 45) / 4 + piSistema * 25;
    const CasoForma casos[] = {
        {"PF5, CIRSLOT, R50, D10, AB90, A0, P1", 5, {3, 3, 3, 3}, 55, 0, 0, 55, quarto, "CIRSLOT"},
        {"PF5, cirslot, r-50, d-10, ab90, a90, P3", 5, {3, 3, 3, 3}, 10, 60, -45, 5, quarto, "CIRSLOT"},
        {"PF2, CIRSLOT, R50, D10, AB180, A0", 2, {3, 3, 3, 3}, 55, 0, -55, 0,
         piSistema * (55 * 55 - 45 * 45) / 2 + piSistema * 25,
         "CIRSLOT"},
        // A later item overrides an earlier one.
        {"PF2, CIRSLOT, R10, R50, D10, AB90, A0, P1", 2, {3, 3, 3, 3}, 55, 0, 0, 55, quarto, "CIRSLOT"},
    };
    for (const CasoForma& caso : casos) conferirForma(caso);
    const Perfil p = perfil(2);
    EXPECT_NEAR(p.elementos[1].x, 0, 1e-9);
    EXPECT_NEAR(p.elementos[1].y, 50, 1e-9);
    EXPECT_NEAR(p.elementos[2].raio, -45, 1e-9);
    EXPECT_NEAR(p.elementos[3].x, 50, 1e-9);
    EXPECT_NEAR(p.elementos[3].inicio, piSistema, 1e-9);
    EXPECT_NEAR(p.elementos[3].fim, 2 * piSistema, 1e-9);
}

TEST_F(FormasChavetaMeiaLua, SlotKeyStatementsBuildTheirProfiles) {
    // Circle of radius 20 with the band |y| < 5 beyond x = a taken out or
    // a rectangle added: the circle's part of that band is `calota`.
    const double a = std::sqrt(375.0), circulo = piSistema * 400;
    const double calota = 5 * a + 400 * std::asin(0.25) - 10 * a;
    const double chave = circulo - calota + 10 * (25 - a), entalhe = circulo - calota - 10 * (a - 15);
    // With inner fillets the area is the one measured from the built arcs
    // (areaExataPerfil), the fillets' share having no short formula.
    const CasoForma casos[] = {
        {"PF1, CHIAVETA, D40, B5, H10, A0, P1", 1, {3, 2, 2, 2}, a, 5, a, -5, chave, "CHIAVETA"},
        {"PF1, CHIAVETA, D40, B5, H10, RE2, A0, P1", 1, {3, 2, 3, 2, 3, 2}, a, 5, a, -5, chave - 2 * (4 - piSistema),
         "CHIAVETA"},
        {"PF1, chiaveta, D40, B5, H10, RE2, RI1, P1", 1, {3, 3, 2, 3, 2, 3, 2, 3}, 19.166297, 5.714286, 19.166297,
         -5.714286,
         1307.240074, "CHIAVETA"},
        {"PF1, CHIAVETA, D40, B-5, H10, A0, P1", 1, {3, 2, 2, 2}, a, 5, a, -5, entalhe, "CHIAVETA"},
        {"PF1, CHIAVETA, D40, B-5, H10, RE2, RI1, P1", 1, {3, 3, 2, 3, 2, 3, 2, 3}, 18.976586, 6.315789, 18.976586,
         -6.315789,
         1209.619500, "CHIAVETA"},
        {"PF1, CHIAVETA, D40, B5, H10, A90, P3", 1, {3, 2, 2, 2}, 5, 5 + a, 15, 5 + a, chave, "CHIAVETA"},
        // The bottom rounded into a half circle leaves the bottom edge out.
        {"PF1, CHIAVETA, D40, B5, H10, RE5, P1", 1, {3, 2, 3, 3, 2}, a, 5, a, -5, chave - 2 * (25 - piSistema * 25 / 4),
         "CHIAVETA"},
    };
    for (const CasoForma& caso : casos) conferirForma(caso);
    // Right edge at y = -5 from the circle to x = 25, bottom at x = 25.
    documentoAtual.tabelaPerfis.assign(1, Perfil{});
    documentoAtual.maiorNumeroPerfil = 0;
    ASSERT_EQ(executar("PF1, CHIAVETA, D40, B5, H10, A0, P1"), 0);
    const Perfil p = perfil(1);
    double x = 0, y = 0;
    obterCoordenadasDoElemento(2, p.elementos[1], x, y);
    EXPECT_NEAR(x, 25, 1e-9);
    EXPECT_NEAR(y, -5, 1e-9);
    obterCoordenadasDoElemento(2, p.elementos[2], x, y);
    EXPECT_NEAR(x, 25, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
}

TEST_F(FormasChavetaMeiaLua, HalfMoonAndSectorStatementsBuildTheirProfiles) {
    // Circle of radius 20 less the cap beyond a chord at distance 10.
    const double tampa = 400 * std::acos(0.5) - 10 * std::sqrt(300.0), circulo = piSistema * 400;
    const double h = std::sqrt(300.0);
    // With fillets the area is the one measured from the built arcs (areaExataPerfil).
    const CasoForma casos[] = {
        {"PF1, MEZZALUNA, D40, B30, A0, P1", 1, {3, 2}, 10, h, 10, -h, circulo - tampa, "MEZZALUNA"},
        {"PF1, mezzaluna, D40, B20, P1", 1, {3, 2}, 0, 20, 0, -20, circulo / 2, "MEZZALUNA"},
        {"PF1, MEZZALUNA, D40, B30, A90, P3", 1, {3, 2}, 10 - h, 15, 10 + h, 15, circulo - tampa, "MEZZALUNA"},
        {"PF1, MEZZALUNA, D40, B30, R3, A0, P1", 1, {3, 3, 2, 3}, 8.235294, 18.225804, 8.235294, -18.225804,
         1009.787208,
         "MEZZALUNA"},
        {"PF2, SECTOR, D40, B20, A0, P1", 2, {3, 2, 3, 2}, 10, h, -10, h, circulo - 2 * tampa, "SECTOR"},
        {"PF2, SECTOR, D40, B20, R3, A0, P1", 2, {3, 3, 2, 3, 3, 3, 2, 3}, 8.235294, 18.225804, -8.235294, 18.225804,
         762.937354, "SECTOR"},
        // R written without a value means no fillets.
        {"PF2, SECTOR, D40, B20, R, P1", 2, {3, 2, 3, 2}, 10, h, -10, h, circulo - 2 * tampa, "SECTOR"},
    };
    for (const CasoForma& caso : casos) conferirForma(caso);
    // The chord at x = 10 runs upwards, the one at x = -10 downwards.
    const Perfil p = perfil(2);
    double x = 0, y = 0;
    obterCoordenadasDoElemento(2, p.elementos[1], x, y);
    EXPECT_NEAR(x, -10, 1e-9);
    EXPECT_NEAR(y, -h, 1e-9);
    obterCoordenadasDoElemento(2, p.elementos[3], x, y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, h, 1e-9);
}

TEST_F(FormasChavetaMeiaLua, ShapesFollowTheOriginAndTheUnit) {
    ASSERT_EQ(executar("O1 = X0, Y0, A30"), 0);
    ASSERT_EQ(executar("PF1, CIRSLOT, R50, D10, AB90, A0, P1"), 0);
    EXPECT_NEAR(perfil(1).elementos[0].inicio, piSistema / 6, 1e-9);
    EXPECT_NEAR(perfil(1).elementos[3].x, 50 * std::cos(piSistema / 6), 1e-9);
    // The slot key's axis and the half moon's chord turn with the origin.
    ASSERT_EQ(executar("PF3, CHIAVETA, D40, B5, H10, A60, P1"), 0);
    double x = 0, y = 0;
    obterCoordenadasDoElemento(2, perfil(3).elementos[1], x, y);
    EXPECT_NEAR(x, 25 * std::cos(piSistema / 2) + 5 * std::sin(piSistema / 2), 1e-9);
    EXPECT_NEAR(y, 25 * std::sin(piSistema / 2) - 5 * std::cos(piSistema / 2), 1e-9);
    ASSERT_EQ(executar("PF4, MEZZALUNA, D40, B20, A60, P1"), 0);
    obterCoordenadasDoElemento(1, perfil(4).elementos[1], x, y);
    EXPECT_NEAR(x, 20, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    ASSERT_EQ(executar("O0"), 0);
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("PF2, CIRSLOT, R2, D0.5, AB90"), 0);
    EXPECT_NEAR(perfil(2).elementos[0].raio, 2.25 * 25.4, 1e-9);
    EXPECT_NEAR(perfil(2).elementos[1].raio, 0.25 * 25.4, 1e-9);
    ASSERT_EQ(executar("PF5, SECTOR, D2, B1, R0.1, P1"), 0);
    EXPECT_NEAR(perfil(5).elementos[1].raio, 2.54, 1e-9);
    obterCoordenadasDoElemento(1, perfil(5).elementos[2], x, y);
    EXPECT_NEAR(x, -12.7, 1e-9);
    parametrosSistema.fatorUnidade = 1;
}

TEST_F(FormasChavetaMeiaLua, WithZeroTheShapeLeavesLooseElements) {
    ASSERT_EQ(executar("PF0, CIRSLOT, R50, D10, AB90, P1"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_EQ(obterElementoPLC(tipoCirculo, 4, false).tipo, tipoCirculo);
}

TEST_F(FormasChavetaMeiaLua, ComposedStatementsRunAsTheyRead) {
    std::vector<std::string> o{"", "50", "10", "", "", "P1"};
    const std::string oblongo = comporLinhaOBLCIR(o);
    EXPECT_EQ(oblongo, "PF1, CIRSLOT, R50, D10, AB90, A0, P1");
    std::vector<std::string> c{"PF7", "40", "5", "10", "", "1", "", ""};
    const std::string chave = comporLinhaPFCHAV(c);
    EXPECT_EQ(chave, "PF7, CHIAVETA, D40, B5, H10, RI1");
    std::vector<std::string> m{"", "40", "30", "", "45", "P3", "MEZZALUNA"};
    m.resize(21);
    m[20] = "x";
    const std::string meiaLua = comporLinhaMeiaLua(m);
    EXPECT_EQ(meiaLua, "PF0, MEZZALUNA, D40, B30, A45, P3");
    for (const std::string& linha : {oblongo, chave, meiaLua}) EXPECT_EQ(executar(linha), 0) << linha;
    EXPECT_TRUE(existePerfil(1));
    EXPECT_TRUE(existePerfil(7));

    // A stored line opens its dialog with the values it holds.
    const std::vector<std::string> r = lerRespostasPFCHAV("PF0, CHIAVETA, D40, B5, H10, RE2, A30, P3");
    ASSERT_EQ(r.size(), 21u);
    const std::vector<std::string> esperado{"PF0", "40", "5", "10", "2", "", "30", "P3"};
    for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(r[i], esperado[i]) << i;
    EXPECT_EQ(r[20], "#");
    std::vector<std::string> deNovo = r;
    deNovo[20].clear();
    EXPECT_EQ(comporLinhaPFCHAV(deNovo), "PF0, CHIAVETA, D40, B5, H10, RE2, A30, P3");
}

TEST_F(FormasChavetaMeiaLua, FailuresReportAndLeaveTheTablesUnchanged) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10"), 0);
    const CasoFalhaForma casos[] = {
        {"PF1, CIRSLOT, R50, D10, B5", 113, "B5"},
        {"PF1, CIRSLOT, R50, D10, P99", 1, nullptr},
        {"PF1, CIRSLOT, R0, D10", -1, nullptr},
        {"PF1, CIRSLOT, R, D10, AB90", 51, "R"},
        {"PF1, MEZZALUNA, D40, B30", 86, ""},
        {"PF1, SECTOR, D40, B20, H5, P1", 113, "H5"},
        {"PF1, SECTOR, D40, B20, R0, P1", -1, nullptr},
        {"PF1, SECTOR, D40, B20, P99", 1, nullptr},
        // Chords that miss the circle, fillets that do not fit.
        {"PF1, MEZZALUNA, D40, B40, P1", 51, nullptr},
        {"PF1, SECTOR, D40, B50, P1", 51, nullptr},
        {"PF1, SECTOR, D40, B20, R25, P1", 51, nullptr},
        {"PF1, MEZZALUNA, D0, B0, P1", 51, nullptr},
        {"PF1, CHIAVETA, D40, B5, H10, K5", 113, "K5"},
        {"PF1, CHIAVETA, D40, B5, H10, P99", 1, nullptr},
        // Sides that miss the circle, corner radii that do not fit, a tab
        // through the circle's far side.
        {"PF1, CHIAVETA, D40, B5, H50", 51, nullptr},
        {"PF1, CHIAVETA, D40, B5, H10, RE6", 51, nullptr},
        {"PF1, CHIAVETA, D40, B1, H10, RE2, RI1", 51, nullptr},
        {"PF1, CHIAVETA, D40, B-50, H10", 51, nullptr},
        {"PF1, CHIAVETA, B5, H10", 51, nullptr},
        {"PF1, CHIAVETA, D1e308, B1e308, H1e307, A30", 51, nullptr},
        {"PF1, SECTOR, D1.7e308, B1e308, A30, P1", 51, nullptr},
        {"PF1, MEZZALUNA, D1.5e308, B1e308, R1e307, A30, P1", 51, nullptr},
        {"PF1, CIRSLOT, R1.5e308, D1.5e308, AB90, A45", 51, nullptr},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
}

}  // namespace

// The I, T and L catalogue sections of PF: element counts, the first edge,
// closure and the analytic section area, mirrored and in inches; failures
// that leave the tables as they were; the statement composed from answers.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "model/angulos.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/secoes_catalogo.h"

namespace {

class SecoesCatalogo : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* linha : {"P1 = X0, Y0", "P3 = X10, Y5"}) ASSERT_EQ(executar(linha), 0) << linha;
    }
    void TearDown() override {
        parametrosSistema.fatorUnidade = 1;
        AmbientePerfis::TearDown();
    }
};

// What a quarter-circle rounding takes from a convex corner (or adds to a
// concave one).
double canto(double r) { return r * r * (1 - piSistema / 4); }

// Section areas from their plates: I = two flanges and the web between
// them; T and L = one flange and the rest of the upright part.
double areaI(double B, double H, double LB, double LH) { return B * H - (B - LB) * (H - 2 * LH); }
double areaTL(double B, double H, double LB, double LH) { return B * LH + LB * (H - LH); }

const std::vector<int32_t> retas(size_t n) { return std::vector<int32_t>(n, 2); }
std::vector<int32_t> alternados(size_t n) {
    std::vector<int32_t> t;
    for (size_t i = 0; i < n; ++i) t.insert(t.end(), {2, 3});
    return t;
}

TEST_F(SecoesCatalogo, SectionsHaveTheirElementsAndAnalyticAreas) {
    const double s = std::sqrt(0.5);
    const CasoForma casos[] = {
        // Lower flange 15 thick, web 10 wide centred at B/2.
        {"PF5, PFI, B100, H200, LB10, LH15, P1", 5, retas(12), 0, 0, 100, 0, areaI(100, 200, 10, 15), "PFI"},
        // Without LH the flanges are as thick as the web is wide.
        {"PF5, PFI, B100, H200, LB10, P3", 5, retas(12), 10, 5, 110, 5, areaI(100, 200, 10, 10), "PFI"},
        {"PF5, pfi, B100, H200, LB10, LH15, RE3, RI6, P1", 5, alternados(12), 3, 0, 97, 0,
         areaI(100, 200, 10, 15) - 8 * canto(3) + 4 * canto(6), "PFI"},
        // Turned by the angle: the base runs upwards from P3.
        {"PF5, PFI, B100, H200, LB10, LH15, A90, P3", 5, retas(12), 10, 5, 10, 105, areaI(100, 200, 10, 15), "PFI"},
        {"PF5, PFI, B100, H200, LB10, LH15, A45, P1", 5, retas(12), 0, 0, 100 * s, 100 * s, areaI(100, 200, 10, 15),
         "PFI"},
        // The web's foot on the base line from x = 45 to 55, shortened by RE.
        {"PF6, PFT, B100, H80, LB10, LH12, RE2, RI5, P1", 6, alternados(8), 47, 0, 53, 0,
         areaTL(100, 80, 10, 12) - 6 * canto(2) + 2 * canto(5), "PFT"},
        {"PF6, PFT, B100, H80, LB10, LH12, P1", 6, retas(8), 45, 0, 55, 0, areaTL(100, 80, 10, 12), "PFT"},
        // Six edges and one fillet in the inner corner (6, 6).
        {"PF7, PFL, B60, H40, LB6, LH6, RI4, P1", 7, {2, 2, 2, 3, 2, 2, 2}, 0, 0, 60, 0,
         areaTL(60, 40, 6, 6) + canto(4), "PFL"},
        {"PF7, PFL, B60, H40, LB6, LH6, RE1, RI4, P1", 7, alternados(6), 1, 0, 59, 0,
         areaTL(60, 40, 6, 6) - 5 * canto(1) + canto(4), "PFL"},
        // Mirrored with negative base and height: still counterclockwise.
        {"PF8, PFI, B-100, H-200, LB-10, LH-15, RE3, RI6, P1", 8, alternados(12), -3, 0, -97, 0,
         areaI(100, 200, 10, 15) - 8 * canto(3) + 4 * canto(6), "PFI"},
        {"PF8, PFT, B-100, H-80, LB-10, LH-12, RE2, RI5, P1", 8, alternados(8), -47, 0, -53, 0,
         areaTL(100, 80, 10, 12) - 6 * canto(2) + 2 * canto(5), "PFT"},
        {"PF8, PFL, B-60, H-40, LB-6, LH-6, RI4, P1", 8, {2, 2, 2, 3, 2, 2, 2}, 0, 0, -60, 0,
         areaTL(60, 40, 6, 6) + canto(4), "PFL"},
        // Base and height of opposite signs: clockwise.
        {"PF9, PFL, B60, H-40, LB6, LH-6, RE1, RI4, P1", 9, alternados(6), 1, 0, 59, 0,
         -(areaTL(60, 40, 6, 6) - 5 * canto(1) + canto(4)), "PFL"},
        // A later item overrides an earlier one.
        {"PF9, PFL, B10, B60, H40, LB6, LH6, P1", 9, retas(6), 0, 0, 60, 0, areaTL(60, 40, 6, 6), "PFL"},
    };
    for (const CasoForma& caso : casos) conferirForma(caso);
    // The inner fillet of the L turns clockwise around (10, 10).
    ASSERT_EQ(executar("PF7, PFL, B60, H40, LB6, LH6, RI4, P1"), 0);
    const Elemento& f = perfil(7).elementos[3];
    EXPECT_NEAR(f.x, 10, 1e-9);
    EXPECT_NEAR(f.y, 10, 1e-9);
    EXPECT_NEAR(f.raio, -4, 1e-9);
}

TEST_F(SecoesCatalogo, InchesScaleTheMeasuresButNotThePointNumber) {
    parametrosSistema.fatorUnidade = 25.4;
    const double p = 25.4;
    const CasoForma casos[] = {
        {"PF5, PFI, B4, H8, LB0.4, LH0.6, P3", 5, retas(12), 10, 5, 10 + 4 * p, 5,
         areaI(4 * p, 8 * p, 0.4 * p, 0.6 * p), "PFI"},
        {"PF6, PFT, B-4, H-3, LB-0.4, LH-0.5, RE0.1, RI0.2, P3", 6, alternados(8), 10 - 1.9 * p, 5, 10 - 2.1 * p, 5,
         areaTL(4 * p, 3 * p, 0.4 * p, 0.5 * p) - 6 * canto(0.1 * p) + 2 * canto(0.2 * p), "PFT"},
    };
    for (const CasoForma& caso : casos) conferirForma(caso);
}

TEST_F(SecoesCatalogo, FailuresLeaveTheTablesAsTheyWere) {
    ASSERT_EQ(executar("PF2, PFL, B60, H40, LB6, P1"), 0);
    const CasoFalhaForma casos[] = {
        {"PF2, PFI, B100, H200, LB10, X5", 113, "X5"},
        {"PF2, PFT, B100, H200, LB10, Y5", 113, "Y5"},
        {"PF2, PFL, B100, H200, LB10, P99", 1, nullptr},
        {"PF3, PFI, B100, H200, LB10, LH2.5, NP3", 113, nullptr},
        // The closing edge has no length (neither web nor flanges, or no
        // height): impossible values.
        {"PF2, PFI, B100, H200", 51, ""},
        {"PF3, PFL, B100, H0, LB10", 51, ""},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
    EXPECT_EQ(perfil(2).elementosAtivos, 6);
}

TEST_F(SecoesCatalogo, StatementFromTheDialogAnswers) {
    std::vector<std::string> r(21);
    r[0] = "PF4";
    r[1] = "100";
    r[2] = "200";
    r[3] = "10";
    EXPECT_EQ(comporLinhaPfCat(r, 5), "PF4, PFI, B100, H200, LB10");
    r[4] = "15";
    r[5] = "3";
    r[6] = "6";
    r[7] = "30";
    r[8] = "P1";
    EXPECT_EQ(comporLinhaPfCat(r, 6), "PF4, PFT, B100, H200, LB10, LH15, RE3, RI6, A30, P1");
    r[20] = "#";
    EXPECT_EQ(comporLinhaPfCat(r, 7), "PF0, PFL, B100, H200, LB10, LH15, RE3, RI6, A30, P1");
    // Each composed statement builds its section.
    r[20].clear();
    r[0] = "PF4";
    ASSERT_EQ(executar(comporLinhaPfCat(r, 7)), 0);
    EXPECT_EQ(perfil(4).elementosAtivos, 12);
}

}  // namespace

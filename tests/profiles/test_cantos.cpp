// Corner fillets and chamfers through the PF forms RC, RE, RI, CH: arc radii
// and signs on convex and concave corners, areas against the corner cut
// formulas, and the cases that leave the profile as it was.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_perfis.h"

namespace {
constexpr double pi = 3.14159265358979323846;
// What a fillet of radius r takes off a right-angled corner.
double corte(double r) { return r * r * (1 - pi / 4); }
}  // namespace

class Cantos : public AmbientePerfis {
protected:
    void definirL() {
        for (const char* linha : {"P1 = X0, Y40", "P2 = X20, Y40", "P3 = X20, Y50", "P4 = X10, Y50",
                                  "P5 = X10, Y60", "P6 = X0, Y60", "L1 = P1, P2", "L2 = P2, P3", "L3 = P3, P4",
                                  "L4 = P4, P5", "L5 = P5, P6", "L6 = P6, P1", "PF5, L1, L2, L3, L4, L5, L6"})
            ASSERT_EQ(executar(linha), 0) << linha;
    }
    static std::vector<double> raios(const Perfil& p) {
        std::vector<double> r;
        for (int32_t i = 0; i < p.elementosAtivos; ++i)
            if (p.elementos[static_cast<size_t>(i)].tipo == tipoCirculo) r.push_back(p.elementos[static_cast<size_t>(i)].raio);
        return r;
    }
};

TEST_F(Cantos, FilletsAndChamfersOnRectanglesAndAnLShape) {
    struct Caso {
        const char* preparo;
        const char* linha;
        int32_t perfil;
        std::vector<double> raios;
        double area;
        int32_t elementos;
    };
    const double areaL = 300;
    const std::vector<Caso> casos = {
        {"PF3, PFRET, B20, H10, X0, Y0", "PF3, RC2", 3, {2, 2, 2, 2}, 200 - 4 * corte(2), 8},
        {"PF3, PFRET, B20, H10, X0, Y0", "PF3, CH, D3", 3, {}, 200 - 4 * 4.5, 8},
        {"PF3, PFRET, B20, H10, X0, Y0", "PF3, CH, D3, D2, E2", 3, {}, 200 - 3, 5},
        // Chamfers that meet on a side take it whole: 6 x 4 less four
        // triangles of 2 x 2 (a hexagon), and the square of 4 turned into
        // the diamond through the middles of its sides.
        {"PF3, PFRET, B6, H4, X0, Y0", "PF3, CH, D2, D2", 3, {}, 24 - 4 * 2, 6},
        {"PF3, PFRET, B4, H4, X0, Y0", "PF3, CH, D2", 3, {}, 16 - 4 * 2, 4},
        {"PF3, PFRET, B20, H10, X0, Y0", "PF3, RC2, E2", 3, {2}, 200 - corte(2), 5},
        // (The L's two sides of 10 between fillets of 5 are taken whole.)
        {"", "PF5, RE5, RI2", 5, {5, 5, -2, 5, 5, 5}, areaL - 5 * corte(5) + corte(2), 10},
        {"", "PF5, RE0, RI2", 5, {-2}, areaL + corte(2), 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        documentoAtual = Documento{};
        if (*c.preparo) ASSERT_EQ(executar(c.preparo), 0);
        else definirL();
        ASSERT_EQ(executar(c.linha), 0);
        Perfil p = perfil(c.perfil);
        EXPECT_EQ(raios(p), c.raios);
        EXPECT_TRUE(testarPerfilFechado(p));
        EXPECT_NEAR(areaExata(p), c.area, 1e-9);
        EXPECT_EQ(p.elementosAtivos, c.elementos);
    }
}

TEST_F(Cantos, ClockwiseRectangleGetsNegativeArcs) {
    ASSERT_EQ(executar("PF4, PFRET, B20, H10, X0, Y20"), 0);
    ASSERT_EQ(executar("PF4, INV"), 0);
    ASSERT_EQ(executar("PF4, RC2"), 0);
    for (double r : raios(perfil(4))) EXPECT_EQ(r, -2);
    EXPECT_EQ(raios(perfil(4)).size(), 4u);
    EXPECT_NEAR(areaExata(perfil(4)), -(200 - 4 * corte(2)), 1e-9);
}

// A statement that changes no corner fails with "Values impossible." rather
// than passing as done, and leaves the profile as it was.
TEST_F(Cantos, CornersThatCannotBeChangedLeaveTheProfileAsItWas) {
    ASSERT_EQ(executar("PF3, PFRET, B10, H10, X0, Y0"), 0);
    for (const char* linha : {"PF3, RI2", "PF3, RC1, D3", "PF3, CH, D20", "PF3, CH, D1e12, D1e12"}) {
        SCOPED_TRACE(linha);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executar(linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, 51);
        EXPECT_EQ(perfil(3).elementosAtivos, 4);
        EXPECT_EQ(perfil(3).nome, "PFRET");
    }
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF3, RC2, E0"), 0);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF3, RC2, XX"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF9, RC2"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 61);
    EXPECT_EQ(perfil(3).elementosAtivos, 4);
}

// A corner all but straight, with every other corner of the outline rounded:
// the outline stays closed to the last digit whatever the turn, and the
// nearly straight corner gets an arc only when that arc is long enough to
// stay (a thousandth); a shorter one would be dropped by the clean-up and
// leave a gap between the cut sides.
TEST_F(Cantos, ACornerAllButStraightKeepsTheOutlineClosed) {
    const double raio = 1;
    for (const double virada : {1e-6, 1e-5, 1e-4, 5e-4, 9e-4, 1.2e-3, 2e-3, 1e-2}) {
        SCOPED_TRACE(virada);
        documentoAtual = Documento{};
        const double x3 = 20 + 20 * std::cos(virada), y3 = 20 * std::sin(virada);
        for (const std::string linha : {std::string("P1 = X0, Y0"), std::string("P2 = X20, Y0"),
                                        "P3 = X" + std::to_string(x3) + ", Y" + std::to_string(y3), std::string("P4 = X20, Y30"),
                                        std::string("L1 = P1, P2"), std::string("L2 = P2, P3"), std::string("L3 = P3, P4"),
                                        std::string("L4 = P4, P1"), std::string("PF1, L1, L2, L3, L4")})
            ASSERT_EQ(executar(linha), 0) << linha;
        // The turn as the stored points give it (the text rounds them).
        const Elemento& p3 = documentoAtual.tabelaPontos.at(3);
        const double turn = std::atan2(p3.y, p3.x - 20);
        ASSERT_EQ(executar("PF1, RC1"), 0);
        const Perfil& p = perfil(1);
        EXPECT_EQ(p.elementosAtivos, raio * turn >= 0.001 ? 8 : 7);
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            Elemento fim, inicio;
            obterPontoDoElemento(2, p.elementos[static_cast<size_t>(i)], fim);
            obterPontoDoElemento(1, p.elementos[static_cast<size_t>((i + 1) % p.elementosAtivos)], inicio);
            EXPECT_NEAR(std::hypot(fim.x - inicio.x, fim.y - inicio.y), 0, 1e-9) << "after element " << i;
        }
    }
}

// Dense outlines (stars of radii 1000 and 990, regular polygons of radius
// 1000) whose corners a small chamfer or fillet turns into pieces shorter
// than a stored element may be: a corner is built only where its piece is
// kept, and a statement that builds none fails (51) and leaves the profile.
// The length of each corner's piece comes from the outline's vertices: a
// chamfer of D on both sides is D |u - w| for the unit vectors u and w
// along its two sides, a fillet of r turns through pi less their angle.
TEST_F(Cantos, CornersTooSmallToKeepAreNotBuiltAndNoneBuiltFails) {
    struct Caso {
        int32_t pontos;
        double raioInterno;  // = 1000 for a regular polygon
        const char* linha;
        bool chanfro;
        double medida;
    };
    const Caso casos[] = {
        {30000, 990, "PF1, CH, D0.01", true, 0.01},  {3000, 990, "PF1, CH, D0.01", true, 0.01},
        {100, 1000, "PF1, RC0.01", false, 0.01},      {100, 1000, "PF1, RC1", false, 1},
        {30000, 999, "PF1, CH, D0.01", true, 0.01},   {2000, 1000, "PF1, RC0.05", false, 0.05},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha + std::string(" on ") + std::to_string(c.pontos));
        documentoAtual = Documento{};
        std::vector<std::pair<double, double>> v;
        for (int32_t k = 0; k < c.pontos; ++k) {
            const double a = 2 * pi * k / c.pontos, r = k % 2 ? c.raioInterno : 1000;
            v.push_back({r * std::cos(a), r * std::sin(a)});
        }
        int32_t mantidos = 0;
        for (size_t k = 0; k < v.size(); ++k) {
            const auto& [px, py] = v[(k + v.size() - 1) % v.size()];
            const auto& [x, y] = v[k];
            const auto& [qx, qy] = v[(k + 1) % v.size()];
            const double ux = (px - x) / std::hypot(px - x, py - y), uy = (py - y) / std::hypot(px - x, py - y);
            const double wx = (qx - x) / std::hypot(qx - x, qy - y), wy = (qy - y) / std::hypot(qx - x, qy - y);
            const double comprimento = c.chanfro ? c.medida * std::hypot(ux - wx, uy - wy)
                                                 : c.medida * (pi - std::acos(std::clamp(ux * wx + uy * wy, -1.0, 1.0)));
            // Every case lies well clear of the shortest element kept (0.001).
            ASSERT_GT(std::fabs(comprimento - 0.001), 0.0002) << "corner " << k;
            mantidos += comprimento > 0.001;
        }
        Perfil p = poligonoFechado(v);
        ASSERT_EQ(guardarPerfil(1, p, ""), 1);
        plataforma::roteiro::responderCaixa(1);
        const auto resultado = executar(c.linha);
        if (mantidos == 0) {
            EXPECT_NE(resultado, 0);
            EXPECT_EQ(ultimoErro.numeroErro, 51);
            EXPECT_EQ(perfil(1).elementosAtivos, c.pontos);
        } else {
            EXPECT_EQ(resultado, 0);
            EXPECT_EQ(perfil(1).elementosAtivos, c.pontos + mantidos);
        }
    }
}

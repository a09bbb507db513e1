// Hatching: line counts and positions on a square, the patterns, islands,
// bounded spacings, normalised angles, colours, and the HACH statement's
// stored hatch profile.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/profiles/hachura.h"
#include "support/codigos_teste.h"

class Hachura : public AmbientePerfis {
protected:
    static Perfil hachurado(Perfil p, int32_t tipo, double anguloGraus, double passo) {
        p.tipoHachura = tipo;
        p.anguloHachura = anguloGraus / 180 * piSistema;
        p.passoHachura = passo;
        calcularCaixaPerfil(p);
        calcularLinhasHachura(p);
        return p;
    }
    // Length of the hatch lines.
    static double comprimentoTotal(const Perfil& p) {
        double total = 0;
        for (int32_t i = 0; i < p.auxiliaresAtivos; ++i) {
            double x1, y1, x2, y2;
            obterCoordenadasDoElemento(1, p.auxiliares[static_cast<size_t>(i)], x1, y1);
            obterCoordenadasDoElemento(2, p.auxiliares[static_cast<size_t>(i)], x2, y2);
            total += std::hypot(x2 - x1, y2 - y1);
        }
        return total;
    }
};

TEST_F(Hachura, SquareOfTenGivesEightCentredLinesAndThePatternsFollowTheirCycles) {
    const Perfil q = quadrado(0, 0, 10);
    const Perfil p = hachurado(q, 1, 45, 2);
    ASSERT_EQ(p.auxiliaresAtivos, 8);
    // The lines sit 0.0711 + 2k from the corner line through (0, 10): the
    // first cuts a corner triangle of leg 0.0711 * sqrt(2).
    const double margem = (10 * std::sqrt(2.0) - 14) / 2;
    double x1, y1, x2, y2;
    obterCoordenadasDoElemento(1, p.auxiliares[0], x1, y1);
    obterCoordenadasDoElemento(2, p.auxiliares[0], x2, y2);
    EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 2 * margem, 1e-9);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(p.auxiliares[static_cast<size_t>(i)].definicao, std::to_string(i));
    // The total length: the area divided by the spacing, less the corners.
    EXPECT_NEAR(comprimentoTotal(hachurado(q, 1, 0, 1)), 100, 10 + 1e-9);
    struct Caso {
        int32_t tipo;
        int32_t linhas;
        std::set<std::string> estilos;
    };
    for (const Caso& c : {Caso{2, 6, {"0"}}, Caso{3, 8, {"0", "2"}}, Caso{4, 8, {"2"}}, Caso{5, 16, {"0"}},
                          Caso{7, 8, {"0"}}}) {
        SCOPED_TRACE(c.tipo);
        const Perfil h = hachurado(q, c.tipo, 45, 2);
        EXPECT_EQ(h.auxiliaresAtivos, c.linhas);
        std::set<std::string> estilos;
        for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) estilos.insert(h.auxiliares[static_cast<size_t>(i)].nome);
        EXPECT_EQ(estilos, c.estilos);
    }
    // Type 6: every third line at 45 degrees and every line at 0 degrees.
    const Perfil seis = hachurado(q, 6, 45, 2);
    EXPECT_EQ(seis.auxiliaresAtivos, 3 + 5);
    EXPECT_EQ(hachurado(q, 0, 45, 2).auxiliaresAtivos, 0);
}

TEST_F(Hachura, RingIsHatchedBetweenItsContoursOnly) {
    Perfil anel = quadrado(0, 0, 10);
    const Perfil furo = quadrado(2.5, 2.5, 5, true);
    for (int32_t i = 0; i < 4; ++i) anel.elementos.push_back(furo.elementos[static_cast<size_t>(i)]);
    anel.elementosAtivos = 8;
    const Perfil h = hachurado(anel, 1, 0, 1);
    // Lines at y = 0 to 9 (the one along the top edge crosses nothing), those
    // at 3 to 7 less the 5 of the hole.
    EXPECT_NEAR(comprimentoTotal(h), 100 - 5 * 5, 1e-9);
    for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) {
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, h.auxiliares[static_cast<size_t>(i)], x1, y1);
        obterCoordenadasDoElemento(2, h.auxiliares[static_cast<size_t>(i)], x2, y2);
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        EXPECT_FALSE(mx > 2.5 && mx < 7.5 && my > 2.5 && my < 7.5);
    }
}

TEST_F(Hachura, SpacingsAreBoundedAndNegativeAnglesNormalised) {
    const Perfil q = quadrado(0, 0, 10);
    EXPECT_EQ(hachurado(q, 1, 45, -2).auxiliaresAtivos, 8);
    EXPECT_EQ(hachurado(q, 1, 45, 0).auxiliaresAtivos, 8);
    // A tiny spacing is raised to the minimum: a bounded count.
    const Perfil fino = hachurado(q, 1, 0, 1e-12);
    EXPECT_LE(fino.auxiliaresAtivos, 10 / passoMinimoHachura + 1);
    EXPECT_GT(fino.auxiliaresAtivos, 900);
    // -45 degrees hatches as 135 degrees.
    EXPECT_EQ(hachurado(q, 1, -45, 2).auxiliaresAtivos, hachurado(q, 1, 135, 2).auxiliaresAtivos);
    EXPECT_GT(hachurado(q, 1, -45, 2).auxiliaresAtivos, 0);
    // A huge sheet at the minimum spacing stops at the line cap.
    const Perfil grande = hachurado(quadrado(0, 0, 10000), 1, 0, 0.01);
    EXPECT_LE(grande.auxiliaresAtivos, limiteLinhasHachura + 1);
}

TEST_F(Hachura, StatementStoresAHatchProfileAndPFFormSetsAttributes) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10, X0, Y0"), 0);
    ASSERT_EQ(executar("HACH, PF1"), 0);
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, 2);
    EXPECT_EQ(perfil(2).elementosAtivos, -1);
    EXPECT_EQ(perfil(2).auxiliaresAtivos, 8);
    EXPECT_EQ(perfil(2).tipoHachura, 1);
    ASSERT_EQ(executar("HACH, PF1, COLOR4, A30, OVT3"), 0);
    EXPECT_EQ(perfil(3).corHachura, 128);
    EXPECT_NEAR(perfil(3).anguloHachura, 30 / 180.0 * piSistema, 1e-15);
    // The hatch profile's slot is not free for the next profile.
    ASSERT_EQ(executar("PF999999, PFRET, B5, H5, X20, Y0"), 0);
    EXPECT_TRUE(existePerfil(4));
    ASSERT_EQ(executar("PF1, HACH, HT3, HC4"), 0);
    EXPECT_EQ(perfil(1).corHachura, 4);
    EXPECT_EQ(perfil(1).tipoHachura, 3);
    EXPECT_EQ(perfil(1).auxiliaresAtivos, 8);
    struct Falha {
        const char* linha;
        int32_t mensagem;
    };
    for (const Falha& f : {Falha{"HACH, PF1, COLOR16777216", 113}, Falha{"HACH, OVT2", 113},
                           Falha{"HACH, PF9", 61}, Falha{"PF1, HACH, COLOR99999999", 113}}) {
        SCOPED_TRACE(f.linha);
        const int32_t antes = documentoAtual.maiorNumeroPerfil;
        plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executar(f.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(f.mensagem));
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes);
    }
    EXPECT_EQ(perfil(1).corHachura, 4);
}

// HACH over many islands (drawn counter-clockwise, turned by the statement): along every
// horizontal hatch line the hatched length is the plate's width less the
// islands that line crosses, and no line runs inside an island.
TEST_F(Hachura, ManyIslandsAreLeftOutOfEveryLine) {
    ASSERT_EQ(executar("PF1, PFRET, B100, H50, X0, Y0"), 0);
    std::string linha = "HACH, PF1";
    struct Ilha {
        double x, y;
    };
    std::vector<Ilha> ilhas;
    for (int k = 0; k < 24; ++k) {
        const Ilha ilha{4.0 + 12.0 * (k % 8) + (k / 8), 5.0 + 15.0 * (k / 8)};
        ilhas.push_back(ilha);
        const int32_t n = k + 2;
        ASSERT_EQ(executar("PF" + std::to_string(n) + ", PFRET, B4.5, H4.5, X" + std::to_string(static_cast<int>(ilha.x)) +
                           ", Y" + std::to_string(static_cast<int>(ilha.y))),
                  0);
        linha += ", PFI" + std::to_string(n);
    }
    ASSERT_EQ(executar(linha + ", A0, OVT0.7"), 0);
    const Perfil& h = perfil(documentoAtual.maiorNumeroPerfil);
    ASSERT_GT(h.auxiliaresAtivos, 60);
    std::map<long long, double> porAltura;  // by height in micrometres
    for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) {
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, h.auxiliares[static_cast<size_t>(i)], x1, y1);
        obterCoordenadasDoElemento(2, h.auxiliares[static_cast<size_t>(i)], x2, y2);
        ASSERT_NEAR(y1, y2, 1e-9);
        porAltura[std::llround(y1 * 1e6)] += std::fabs(x2 - x1);
        for (const Ilha& ilha : ilhas) {
            const double xm = (x1 + x2) / 2;
            EXPECT_FALSE(xm > ilha.x && xm < ilha.x + 4.5 && y1 > ilha.y && y1 < ilha.y + 4.5) << y1;
        }
    }
    for (const auto& [micrometros, comprimento] : porAltura) {
        const double y = static_cast<double>(micrometros) / 1e6;
        double esperado = 100;
        for (const Ilha& ilha : ilhas)
            if (y > ilha.y + 1e-9 && y < ilha.y + 4.5 - 1e-9) esperado -= 4.5;
        EXPECT_NEAR(comprimento, esperado, 1e-9) << y;
    }
}

// Islands that touch each other, overlap, nest, lie on the outline or stand
// alone: along every horizontal line the hatched length is the plate's width
// less the union of the islands' spans at that height (reckoned here
// interval by interval), whichever way the islands meet.
TEST_F(Hachura, TouchingNestedAndOutlineIslandsLeaveTheirUnionOut) {
    ASSERT_EQ(executar("PF1, PFRET, B100, H50, X0, Y0"), 0);
    struct Ilha {
        double b, h, x, y;
    };
    const std::vector<Ilha> ilhas = {
        {10, 5, 5, 5},  {10, 5, 15, 5}, {10, 5, 25, 5},   // a row sharing edges
        {20, 20, 40, 10}, {5, 5, 45, 15},                // one inside another
        {10, 10, 70, 5}, {10, 10, 75, 10},               // overlapping
        {5, 5, 0, 30},  {5, 5, 95, 40},                  // on the outline
        {4, 4, 10, 40}, {4, 4, 20, 40}, {4, 4, 60, 38},  // alone
    };
    std::string linha = "HACH, PF1";
    for (size_t k = 0; k < ilhas.size(); ++k) {
        const Ilha& i = ilhas[k];
        const std::string n = std::to_string(k + 2);
        char texto[160];
        std::snprintf(texto, sizeof texto, "PF%s, PFRET, B%g, H%g, X%g, Y%g", n.c_str(), i.b, i.h, i.x, i.y);
        ASSERT_EQ(executar(texto), 0) << texto;
        linha += ", PFI" + n;
    }
    ASSERT_EQ(executar(linha + ", A0, OVT0.7"), 0);
    const Perfil& h = perfil(documentoAtual.maiorNumeroPerfil);
    std::map<long long, double> porAltura;  // by height in micrometres
    for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) {
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, h.auxiliares[static_cast<size_t>(i)], x1, y1);
        obterCoordenadasDoElemento(2, h.auxiliares[static_cast<size_t>(i)], x2, y2);
        porAltura[std::llround(y1 * 1e6)] += std::fabs(x2 - x1);
    }
    ASSERT_GT(porAltura.size(), 60u);
    for (const auto& [micrometros, comprimento] : porAltura) {
        const double y = static_cast<double>(micrometros) / 1e6;
        std::vector<std::pair<double, double>> vaos;
        for (const Ilha& i : ilhas)
            if (y > i.y && y < i.y + i.h) vaos.emplace_back(std::max(i.x, 0.0), std::min(i.x + i.b, 100.0));
        std::sort(vaos.begin(), vaos.end());
        double coberto = 0, fim = -1;
        for (const auto& [a, b] : vaos) {
            if (b <= fim) continue;
            coberto += b - std::max(a, fim);
            fim = b;
        }
        EXPECT_NEAR(comprimento, 100 - coberto, 1e-9) << y;
    }
}

// Islands that cover the whole main profile leave nothing to hatch, whatever
// islands follow: the region is the main profile less all of them, never an
// island's own inside.
TEST_F(Hachura, IslandsCoveringTheProfileLeaveNoLines) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B20, H20, X-5, Y-5",
                              "PF3, PFRET, B4, H4, X30, Y0"})
        ASSERT_EQ(executar(linha), 0) << linha;
    ASSERT_EQ(executar("HACH, PF1, PFI2, PFI3, OVT1"), 0);
    EXPECT_EQ(perfil(documentoAtual.maiorNumeroPerfil).auxiliaresAtivos, 0);
}

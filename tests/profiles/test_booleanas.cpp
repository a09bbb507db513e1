// Booleans of profiles: areas of unions, differences and intersections
// against analytic values measured by an independent formula, and the SUM
// form of PF with its numbering, deletions and failures.
#include <cmath>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/inversao.h"
#include "support/codigos_teste.h"

namespace {

constexpr double pi = 3.14159265358979323846;

Perfil orientado(Perfil p, int32_t sinal) {
    if (calcularAreaPerfil(p) * sinal < 0) inverterSentidoPerfil(p);
    return p;
}

Perfil circulo(double cx, double cy, double r) { return perfilDe({arco(cx, cy, r, 0, 360)}); }

struct CasoBooleana {
    const char* nome;
    Perfil a, b;
    double uniao, diferenca, intersecao;  // absolute areas; 0 = empty
    int32_t lacosDiferenca;
};

}  // namespace

class Booleanas : public AmbientePerfis {};

TEST_F(Booleanas, AreasMatchTheAnalyticValuesForSquaresArcsAndTouchingEdges) {
    const double lente = 2 * 100 * std::acos(0.5) - 5 * std::sqrt(300.0);
    const std::vector<CasoBooleana> casos = {
        {"overlapping squares", quadrado(0, 0, 10), quadrado(5, 5, 10), 175, 75, 25, 1},
        {"squares sharing an edge", quadrado(0, 0, 10), quadrado(10, 0, 10), 200, 100, 0, 1},
        {"square on part of an edge, inside",
         poligonoFechado({{0, 0}, {20, 0}, {20, 10}, {0, 10}}), quadrado(10, 0, 10), 200, 100, 100, 1},
        {"square inside square", quadrado(0, 0, 10), quadrado(4, 4, 2), 100, 96, 4, 2},
        {"disjoint squares", quadrado(0, 0, 10), quadrado(20, 0, 10), 200, 100, 0, 1},
        {"circle on a square corner", quadrado(0, 0, 10), circulo(0, 0, 5), 100 + 25 * pi * 3 / 4,
         100 - 25 * pi / 4, 25 * pi / 4, 1},
        {"two circles", circulo(0, 0, 10), circulo(10, 0, 10), 200 * pi - lente, 100 * pi - lente, lente, 1},
        {"circle touching a square from outside", quadrado(0, 0, 10), circulo(15, 5, 5), 100 + 25 * pi, 100, 0, 1},
    };
    for (const CasoBooleana& c : casos) {
        SCOPED_TRACE(c.nome);
        struct Passo {
            int32_t sa, sb;
            double area;
            int32_t lacos;
        };
        for (const Passo& passo : {Passo{1, 1, c.uniao, 0}, Passo{1, -1, c.diferenca, c.lacosDiferenca},
                                   Passo{-1, -1, c.intersecao, 1}}) {
            SCOPED_TRACE(std::to_string(passo.sa) + "," + std::to_string(passo.sb));
            const Perfil r = combinarDoisPerfis(orientado(c.a, passo.sa), orientado(c.b, passo.sb), passo.sa, passo.sb);
            std::vector<Perfil> lacos;
            if (passo.area == 0) {
                double total = 0;
                if (r.numElementos > 0) total = areaExata(r);
                EXPECT_NEAR(total, 0, 1e-6);
                continue;
            }
            ASSERT_TRUE(separarLacos(r, lacos));
            if (passo.lacos > 0) EXPECT_EQ(static_cast<int32_t>(lacos.size()), passo.lacos);
            double total = 0;
            for (const Perfil& laco : lacos) total += areaExata(laco);
            // The union and the difference keep the first operand's sense,
            // the intersection (both negative) runs clockwise.
            EXPECT_NEAR(total, passo.sa > 0 ? passo.area : -passo.area, 1e-3);
        }
    }
}

TEST_F(Booleanas, StatementStoresUnionDifferenceHoleAndIntersection) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B10, H10, X5, Y5",
                              "PF3, PFRET, B2, H2, X4, Y4"})
        ASSERT_EQ(executar(linha), 0) << linha;
    ASSERT_EQ(executar("PF5, SUM, PF1, PF2"), 0);
    EXPECT_NEAR(areaExata(perfil(5)), 175, 1e-9);
    ASSERT_EQ(executar("PF6 = SUM, PF1, -PF2"), 0);
    EXPECT_NEAR(areaExata(perfil(6)), 75, 1e-9);
    ASSERT_EQ(executar("PF7, SUM, -PF1, -PF2"), 0);
    EXPECT_NEAR(areaExata(perfil(7)), -25, 1e-9);
    // A hole: the last loop (the hole, clockwise) takes the target, the
    // outline the first free number.
    ASSERT_EQ(executar("PF8, SUM, PF1, PFI3"), 0);
    EXPECT_NEAR(areaExata(perfil(8)), -4, 1e-9);
    EXPECT_NEAR(areaExata(perfil(4)), 100, 1e-9);
    // Disjoint: both loops.
    ASSERT_EQ(executar("PF20, PFRET, B10, H10, X50, Y50"), 0);
    ASSERT_EQ(executar("PF21, SUM, PF1, PF20"), 0);
    EXPECT_TRUE(existePerfil(9));
    EXPECT_NEAR(areaExata(perfil(9)) + areaExata(perfil(21)), 200, 1e-9);
}

TEST_F(Booleanas, DeletionFailuresAndNothingStoredOnFailure) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B10, H10, X5, Y5",
                              "PF3, PFRET, B10, H10, X50, Y5", "PF4, PFRET, B10, H10, X60, Y60"})
        ASSERT_EQ(executar(linha), 0) << linha;
    ASSERT_EQ(executar("PF9, SUM, PF1, DEL, PF2"), 0);
    EXPECT_FALSE(existePerfil(1));
    EXPECT_TRUE(existePerfil(2));
    ASSERT_EQ(executar("PF10, SUM, PF9, PF2, DEL"), 0);
    EXPECT_FALSE(existePerfil(9));
    EXPECT_FALSE(existePerfil(2));
    struct Falha {
        const char* linha;
        int32_t mensagem;
    };
    for (const Falha& f : {Falha{"PF11, SUM, PF3", 2}, Falha{"PF11, SUM, PF3, PF99", 61}, Falha{"PF11, SUM, PF3, XX4", 113},
                           Falha{"PF11, SUM, -PF3, -PF4", 107}, Falha{"PF11, SUM, PF3, -PF3", 107}}) {
        SCOPED_TRACE(f.linha);
        plataforma::roteiro::responderCaixa(1);
        if (f.mensagem == 107) plataforma::roteiro::responderCaixa(1);
        const int32_t antes = documentoAtual.numPerfis;
        EXPECT_NE(executar(f.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(f.mensagem));
        EXPECT_FALSE(existePerfil(11));
        EXPECT_EQ(documentoAtual.numPerfis, antes);
    }
}

// A profile whose elements are gone is an empty operand: the step gives the
// other operand as it stands (turned by its sign); two empty operands give
// nothing, and a number past the profiles in use still names nothing.
TEST_F(Booleanas, AnEmptiedOperandGivesTheOtherOperand) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B10, H10, X5, Y5",
                              "PF3, PFRET, B4, H4, X20, Y20"})
        ASSERT_EQ(executar(linha), 0) << linha;
    ASSERT_EQ(executar("DEL, PF2"), 0);
    ASSERT_FALSE(existePerfil(2));
    struct Caso {
        const char* linha;
        int32_t alvo;
        double area;  // of the result, signed: counter-clockwise positive
        double xMin, yMin, xMax, yMax;
    };
    for (const Caso& c : {Caso{"PF5, SUM, PF1, PF2", 5, 100, 0, 0, 10, 10},
                          Caso{"PF6, SUM, PF2, PF3", 6, 16, 20, 20, 24, 24},
                          Caso{"PF7, SUM, PF2, -PF3", 7, -16, 20, 20, 24, 24},
                          Caso{"PF8, SUM, -PF1, -PF2", 8, -100, 0, 0, 10, 10}}) {
        SCOPED_TRACE(c.linha);
        ASSERT_EQ(executar(c.linha), 0);
        const Perfil& p = perfil(c.alvo);
        EXPECT_NEAR(areaExata(p), c.area, 1e-9);
        EXPECT_NEAR(p.xMin, c.xMin, 1e-9);
        EXPECT_NEAR(p.yMin, c.yMin, 1e-9);
        EXPECT_NEAR(p.xMax, c.xMax, 1e-9);
        EXPECT_NEAR(p.yMax, c.yMax, 1e-9);
    }
    EXPECT_TRUE(existePerfil(1));
    EXPECT_TRUE(existePerfil(3));
    plataforma::roteiro::responderCaixa(1);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF9, SUM, PF2, PF2"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 107);
    EXPECT_FALSE(existePerfil(9));
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF9, SUM, PF1, PF40"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 61);
}

// Profile repetition: chained copies along X, the REP shape word, a star
// turned and closed, and the failures 45 (no step) and 43 (copies that do
// not meet), which store nothing.
#include <cmath>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "support/codigos_teste.h"

class Repeticao : public AmbientePerfis {
protected:
    void definir(std::initializer_list<const char*> linhas) {
        for (const char* linha : linhas) ASSERT_EQ(executar(linha), 0) << linha;
    }
    static Elemento ponto(int32_t qual, const Elemento& e) {
        Elemento p;
        obterPontoDoElemento(qual, e, p);
        return p;
    }
};

TEST_F(Repeticao, FourCopiesAlongXAreOneChainAndTheShapeWordGivesTheSame) {
    definir({"P1 = X0, Y0", "P2 = X50, Y50", "P3 = X100, Y0", "L1 = P1, P2", "L2 = P2, P3", "PF3, L1, L2",
             "PF5, PF3, RP4, DX100", "PF6, REP, PF3, RP4, DX100"});
    for (int32_t n : {5, 6}) {
        const Perfil& p = perfil(n);
        ASSERT_EQ(p.elementosAtivos, 8);
        for (int32_t i = 0; i + 1 < p.elementosAtivos; ++i) {
            const Elemento fim = ponto(2, p.elementos[static_cast<size_t>(i)]);
            const Elemento inicio = ponto(1, p.elementos[static_cast<size_t>(i) + 1]);
            EXPECT_NEAR(std::hypot(fim.x - inicio.x, fim.y - inicio.y), 0, 1e-9);
        }
        EXPECT_NEAR(ponto(2, p.elementos[7]).x, 400, 1e-9);
    }
    EXPECT_EQ(perfil(5).nome, "PF");
    EXPECT_EQ(perfil(6).nome, "REP");
}

TEST_F(Repeticao, TurnedCopiesCloseIntoAStar) {
    definir({"P4 = X10, Y0", "P5 = X3, Y3", "P6 = X5, Y8.660254037844386", "L3 = P4, P5", "L4 = P5, P6",
             "PF7, L3, L4", "PF8, PF7, RP6, A60, PFC"});
    Perfil p = perfil(8);
    EXPECT_EQ(p.elementosAtivos, 12);
    EXPECT_TRUE(testarPerfilFechado(p));
    // Six kites of the triangle (0,0)-(10,0)-(3,3) and (0,0)-(3,3)-(5,8.66).
    const double kite = (10 * 3) / 2.0 + std::fabs(3 * 8.660254037844386 - 3 * 5) / 2;
    EXPECT_NEAR(areaExata(p), 6 * kite, 1e-9);
}

TEST_F(Repeticao, NoStepFailsWith45AndCopiesThatDoNotMeetWith43) {
    definir({"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "P4 = X20, Y10", "L1 = P1, P2", "L2 = P2, P3",
             "L3 = P3, P4", "PF3, L1, L2, L3"});
    struct Caso {
        const char* linha;
        int32_t mensagem;
    };
    for (const Caso& c : {Caso{"PF5, PF3, RP4", 45}, Caso{"PF5, PF3, RP4, DY100", 43}, Caso{"PF5, PF9, RP4, DX5", 61},
                          Caso{"PF5, PF3, RP4, DX5, ZZ", 113}}) {
        SCOPED_TRACE(c.linha);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executar(c.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        EXPECT_FALSE(existePerfil(5));
    }
}

// Long chains, also ones that wind twice round their start (an inner element
// then ends on the chain's start): element k is the source's element k mod 2
// moved by k div 2 steps, computed here by the rotation and shift formulas.
TEST_F(Repeticao, LongAndTwiceWoundChainsHoldEveryCopyInPlace) {
    definir({"P1 = X0, Y0", "P2 = X10, Y10", "P3 = X20, Y0", "L1 = P1, P2", "L2 = P2, P3", "PF1, L1, L2",
             "P4 = X10, Y0", "P5 = X3, Y3", "P6 = X5, Y8.660254037844386", "L3 = P4, P5", "L4 = P5, P6",
             "PF2, L3, L4"});
    struct Caso {
        const char* linha;
        int32_t numero, copias;
        double base[2][4];  // the source's two lines: x1 y1 x2 y2
        double dx, graus;
    };
    const Caso casos[] = {
        {"PF5, PF1, RP300, DX20", 5, 300, {{0, 0, 10, 10}, {10, 10, 20, 0}}, 20, 0},
        {"PF6, PF2, RP12, A60", 6, 12, {{10, 0, 3, 3}, {3, 3, 5, 8.660254037844386}}, 0, 60},
        {"PF7, PF2, RP19, A60", 7, 19, {{10, 0, 3, 3}, {3, 3, 5, 8.660254037844386}}, 0, 60},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        definir({c.linha});
        const Perfil& p = perfil(c.numero);
        ASSERT_EQ(p.elementosAtivos, 2 * c.copias);
        for (int32_t k = 0; k < p.elementosAtivos; ++k) {
            const double* b = c.base[k % 2];
            const double a = (k / 2) * c.graus * M_PI / 180, d = (k / 2) * c.dx;
            const double esperado[4] = {b[0] * std::cos(a) - b[1] * std::sin(a) + d,
                                        b[0] * std::sin(a) + b[1] * std::cos(a),
                                        b[2] * std::cos(a) - b[3] * std::sin(a) + d,
                                        b[2] * std::sin(a) + b[3] * std::cos(a)};
            const Elemento inicio = ponto(1, p.elementos[static_cast<size_t>(k)]);
            const Elemento fim = ponto(2, p.elementos[static_cast<size_t>(k)]);
            EXPECT_NEAR(inicio.x, esperado[0], 1e-9) << "element " << k + 1;
            EXPECT_NEAR(inicio.y, esperado[1], 1e-9) << "element " << k + 1;
            EXPECT_NEAR(fim.x, esperado[2], 1e-9) << "element " << k + 1;
            EXPECT_NEAR(fim.y, esperado[3], 1e-9) << "element " << k + 1;
        }
    }
}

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
        ASSERT_EQ(p.numElementos, 8);
        for (int32_t i = 0; i + 1 < p.numElementos; ++i) {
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
    EXPECT_EQ(p.numElementos, 12);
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

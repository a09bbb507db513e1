// PFESC: uniform scaling keeps arcs, unequal factors make line chains within
// the arrow, displaced profiles follow their box centre, bad values refused.
#include <algorithm>
#include <cmath>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "support/codigos_teste.h"

// Runs PFSCA statements through the fixture's interpreter and checks the profiles, points and
// error state they leave behind. Each test first creates its own circles, rectangle or point with
// ordinary statements, because PFSCA works on entries already in the document's tables. Results
// are then read back from those same tables, so the order of the statements matters.
class Escala : public AmbientePerfis {
protected:
    static int32_t contar(const Perfil& p, int32_t tipo) {
        // Counts only the first elementosAtivos entries, so anything the vector holds beyond them
        // is ignored.
        return static_cast<int32_t>(std::count_if(p.elementos.begin(), p.elementos.begin() + p.elementosAtivos,
                                                   [tipo](const Elemento& e) { return e.tipo == tipo; }));
    }
};

TEST_F(Escala, UniformFactorDoublesTheRadiusUnequalFactorsGiveLineChains) {
    ASSERT_EQ(executar("PF3, CIR, D10, X0, Y0"), 0);
    ASSERT_EQ(executar("PF5, CIR, D10, X0, Y0"), 0);
    ASSERT_EQ(executar("PF6, CIR, D10, X0, Y0"), 0);
    ASSERT_EQ(executar("PFSCA, PF3, XSCA2, YSCA2"), 0);
    EXPECT_EQ(perfil(3).nome, "pfesc");
    for (int32_t i = 0; i < perfil(3).elementosAtivos; ++i) {
        const Elemento& e = perfil(3).elementos[static_cast<size_t>(i)];
        // D10 gives radius 5, doubled to 10. The absolute value is taken because a radius can
        // carry a sign.
        if (e.tipo == tipoCirculo) EXPECT_NEAR(std::fabs(e.raio), 10, 1e-12);
    }
    ASSERT_EQ(executar("PFSCA, PF5, XSCA2, YSCA1"), 0);
    ASSERT_EQ(executar("PFSCA, PF6, XSCA2, YSCA1, CIL0.01"), 0);
    EXPECT_EQ(contar(perfil(5), tipoCirculo), 0);
    EXPECT_GT(contar(perfil(5), tipoReta), 8);
    // PF6 differs from PF5 only in its CIL of 0.01, and this finer arrow must split the same
    // ellipse into more lines.
    EXPECT_GT(contar(perfil(6), tipoReta), contar(perfil(5), tipoReta));
    // The chain stays closed and follows the ellipse x^2/100 + y^2/25 = 1
    // within the arrow's order.
    Perfil p = perfil(5);
    EXPECT_TRUE(testarPerfilFechado(p));
    EXPECT_NEAR(calcularAreaPerfil(p), 3.14159265358979 * 10 * 5, 3.14159265358979 * 10 * 5 * 0.01);
}

TEST_F(Escala, DisplacedProfileAndPointFollowTheScaledCentre) {
    ASSERT_EQ(executar("PF3, CIR, D10, X0, Y0"), 0);
    ASSERT_EQ(executar("PF4, PFRET, B10, H10, X20, Y0"), 0);
    ASSERT_EQ(executar("P1 = X3, Y4"), 0);
    ASSERT_EQ(executar("PFSCA, PF3, XSCA2, YSCA2, REPF4, P1"), 0);
    Perfil p4 = perfil(4);
    calcularCaixaPerfil(p4);
    // The square spans 20 to 30 in X and 0 to 10 in Y, so its centre (25, 5) moves to (50, 10).
    // Its size stays 10, giving 45 to 55; scaling the square itself would give 40 to 60.
    EXPECT_NEAR(p4.xMin, 45, 1e-9);
    EXPECT_NEAR(p4.xMax, 55, 1e-9);
    EXPECT_NEAR(p4.yMin, 5, 1e-9);
    EXPECT_NEAR(documentoAtual.tabelaPontos[1].x, 6, 1e-12);
    EXPECT_NEAR(documentoAtual.tabelaPontos[1].y, 8, 1e-12);
}

TEST_F(Escala, BadValuesAndMissingProfilesChangeNothing) {
    ASSERT_EQ(executar("PF3, CIR, D10, X0, Y0"), 0);
    const Perfil antes = perfil(3);
    struct Caso {
        const char* linha;
        // A float because some message numbers have a fraction, such as 120.8; codigoDeTeste turns
        // them into the form numeroErro holds.
        float mensagem;
    };
    // A scale of 0, or none, is refused as every scale factor is: "<> 0".
    for (const Caso& c : {Caso{"PFSCA, PF3, XSCA0, YSCA2", 120.8f}, Caso{"PFSCA, PF3, XSCA2, YSCA", 120.8f},
                          Caso{"PFSCA, PF3, XSCA2, YSCA1, CIL0", 113},
                          Caso{"PFSCA, PF3, XSCA2, YSCA1, CIL-1", 113}, Caso{"PFSCA, PF3, PF99, XSCA2", 61},
                          Caso{"PFSCA, PF3, P7, XSCA2", 86}, Caso{"PFSCA, PF3, XX2", 113}}) {
        SCOPED_TRACE(c.linha);
        plataforma::roteiro::responderCaixa(1);
        // The case with message 86 needs a second answer queued before the line runs.
        if (c.mensagem == 86) plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executar(c.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        EXPECT_EQ(perfil(3).elementosAtivos, antes.elementosAtivos);
        // A successful scaling renames the profile to "pfesc", so an unchanged name shows that
        // nothing was stored.
        EXPECT_EQ(perfil(3).nome, antes.nome);
    }
}

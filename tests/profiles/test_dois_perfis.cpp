// Two-profile definitions (DPF): pairing by elements and point to point,
// checked by the lengths, ends and closure of the paired lists, and the
// failures that store nothing.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/dois_perfis.h"

namespace {

class DoisPerfis : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        dpf = palavraChave(kw::PFOP_DPF);
        pcpf = palavraChave(kw::PCPF);
        // A square of side 100 and a circle of radius 20 made of two half arcs.
        for (const std::string& l :
             {std::string("P1 = X0, Y0"), std::string("PF1, PFRET, B100, H100, P1"),
              std::string("C1 = X50, Y50, R20, A0, A180"), std::string("C2 = X50, Y50, R20, A180, A360"),
              std::string("PF2, C1, C2"), std::string("PF3, PFRET, B40, H30, X10, Y10")})
            ASSERT_EQ(executar(l), 0) << l;
    }
    void TearDown() override {
        servicosConjuntos::espessuraChapa = nullptr;
        AmbientePerfis::TearDown();
    }
    static double comprimento(Elemento e) {
        return e.tipo == tipoPonto ? 0 : calcularComprimentoDoElemento(e);
    }
    static void ponta(int32_t qual, const Elemento& e, double& x, double& y) { obterCoordenadasDoElemento(qual, e, x, y); }
    std::string dpf, pcpf;
};

TEST_F(DoisPerfis, SquareAndCircleSynchronisedAtTheirStarts) {
    // The start of each as its one synchronism point.
    ASSERT_EQ(executar(pcpf + ", PF1, (PI, (E1, PF1))"), 0);
    ASSERT_EQ(executar(pcpf + ", PF2, (PI, (E1, PF2))"), 0);
    ASSERT_EQ(executar(dpf + "9, PP, PF1, PF2"), 0);
    const Perfil& p = perfil(9);
    EXPECT_EQ(p.nome, palavraChave(kw::TPF) + "2");
    EXPECT_EQ(p.flags, 2);
    ASSERT_EQ(p.elementosAtivos, 6);
    ASSERT_EQ(p.auxiliaresAtivos, 6);
    // Start and end points pair; each side of the square with a quarter of
    // the circle, the circle's pieces ending where the next begins.
    EXPECT_EQ(p.elementos[0].tipo, tipoPonto);
    EXPECT_EQ(p.auxiliares[0].tipo, tipoPonto);
    EXPECT_EQ(p.elementos[5].tipo, tipoPonto);
    EXPECT_EQ(p.auxiliares[5].tipo, tipoPonto);
    const double quarto = 2 * piSistema * 20 / 4;
    double x = 0, y = 0, xa = 0, ya = 0;
    for (size_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.elementos[i].tipo, tipoReta);
        EXPECT_EQ(p.auxiliares[i].tipo, tipoCirculo);
        EXPECT_NEAR(comprimento(p.elementos[i]), 100, 1e-9);
        EXPECT_NEAR(comprimento(p.auxiliares[i]), quarto, 1e-9);
        ponta(1, p.auxiliares[i], x, y);
        EXPECT_NEAR(std::hypot(x - 50, y - 50), 20, 1e-9);
        if (i > 1) {
            ponta(2, p.auxiliares[i - 1], xa, ya);
            EXPECT_NEAR(x, xa, 1e-9);
            EXPECT_NEAR(y, ya, 1e-9);
        }
    }
    // The circle closes: its last piece ends at its first piece's start and
    // the end points are the lists' ends.
    ponta(2, p.auxiliares[4], x, y);
    EXPECT_NEAR(x, 70, 1e-9);
    EXPECT_NEAR(y, 50, 1e-9);
    EXPECT_NEAR(p.auxiliares[5].x, 70, 1e-9);
    EXPECT_NEAR(p.elementos[5].x, 0, 1e-9);
    // Without Z values and without a sheet both stay 0.
    EXPECT_EQ(p.zTopo, 0);
    EXPECT_EQ(p.zBase, 0);
}

TEST_F(DoisPerfis, StretchesAlreadyInProportionGetNoExtraCuts) {
    // A square and a smaller square: each side pairs with one side.
    ASSERT_EQ(executar("PF4, PFRET, B50, H50, X25, Y25"), 0);
    ASSERT_EQ(executar(pcpf + ", PF1, (PI, (E1, PF1))"), 0);
    ASSERT_EQ(executar(pcpf + ", PF4, (PI, (E1, PF4))"), 0);
    servicosConjuntos::espessuraChapa = [] { return 8.0; };
    ASSERT_EQ(executar(dpf + "9, PP, PF1, PF4"), 0);
    const Perfil& p = perfil(9);
    ASSERT_EQ(p.elementosAtivos, 6);
    for (size_t i = 1; i <= 4; ++i) EXPECT_NEAR(comprimento(p.auxiliares[i]), 50, 1e-9) << i;
    EXPECT_EQ(p.zTopo, 0);
    EXPECT_EQ(p.zBase, -8);
    // The paired lists are the two closed outlines: their areas are the squares'.
    Perfil cima = perfilDe({p.elementos.begin() + 1, p.elementos.begin() + 5});
    Perfil baixo = perfilDe({p.auxiliares.begin() + 1, p.auxiliares.begin() + 5});
    EXPECT_NEAR(areaExataPerfil(cima), 10000, 1e-6);
    EXPECT_NEAR(areaExataPerfil(baixo), 2500, 1e-6);
}

TEST_F(DoisPerfis, ByElementsLeavesDegenerateArcsOut) {
    ASSERT_EQ(executar(dpf + "9, EE, PF1, PF3"), 0);
    const Perfil& p = perfil(9);
    EXPECT_EQ(p.elementosAtivos, 4);
    EXPECT_EQ(p.auxiliaresAtivos, 4);
    EXPECT_EQ(p.nome, palavraChave(kw::TPF) + "2");
    // A degenerate arc is neither counted nor paired.
    Perfil com = perfil(3);
    com.elementos.insert(com.elementos.begin() + 2, arco(50, 10, 0.001, 0, 90));
    com.elementosAtivos = 5;
    EXPECT_EQ(contarElementosPerfil(com), 4);
    documentoAtual.tabelaPerfis[3] = com;
    ASSERT_EQ(executar(dpf + "8, EE, PF3, PF1"), 0);
    EXPECT_EQ(perfil(8).elementosAtivos, 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_NE(std::fabs(perfil(8).elementos[static_cast<size_t>(i)].raio), 0.001);
}

TEST_F(DoisPerfis, FailuresStoreNothing) {
    ASSERT_EQ(executar(pcpf + ", PF1, (PI, (E1, PF1)), (PI, (E3, PF1))"), 0);
    ASSERT_EQ(executar(pcpf + ", PF2, (PI, (E1, PF2))"), 0);
    const std::string linhas[] = {
        dpf + "9, PP, PF1, PF2",  // 3 synchronism points against 2
        dpf + "9, EE, PF1, PF2",  // 7 elements against 4
        dpf + "9, PP, PF7, PF2", dpf + "9, PP, PF1, PF7", dpf + "9, PP, PF1, X2", dpf + "9, EE, PF1, PF-99999999",
        dpf + "0, EE, PF3, PF3",
    };
    const CasoFalhaForma casos[] = {
        {linhas[0].c_str(), 39, ""},      {linhas[1].c_str(), 38, ""},       {linhas[2].c_str(), 59, "PF7"},
        {linhas[3].c_str(), 60, "PF7"},   {linhas[4].c_str(), 113, "X2"},    {linhas[5].c_str(), 60, nullptr},
        {linhas[6].c_str(), 113, nullptr},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
    // The result is the message's number.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(executar(linhas[0]), 39);
}

}  // namespace

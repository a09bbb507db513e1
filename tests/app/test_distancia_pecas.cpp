// The distance between parts (DBP) of a sheet statement lasts for its
// program only: opening or running a program from its start gives the value
// of a new session back, so what a program file builds never depends on the
// program opened before it.
#include <string>

#include "janela_teste.h"
#include "language/interpretador.h"
#include "statements/nesting/aplicacao.h"
#include "statements/technology/estado_cl.h"
#include "windows/editor/execucao_programa.h"

namespace {

// A rectangle of 20 x 10; the outline a placement would hang on the cursor
// is the rectangle grown by the distance between parts on every side.
const char* const programaPeca = "P1 = X0, Y0\r\nPF1, PFRET, B20, H10, P1\r\n";

struct Caixa {
    double largura, altura;
};

Caixa caixaAplicada() {
    prepararGeometriaAplicada("NEST, P1, SCA1, PF1");
    const Perfil& a = estadoAplicacao.perfilAplicado;
    const Caixa c{a.xMax - a.xMin, a.yMax - a.yMin};
    esvaziarGeometriaAplicada();
    estadoAplicacao = EstadoAplicacao{};
    return c;
}

class DistanciaPecasTeste : public JanelaTeste {
protected:
    void TearDown() override {
        estadoCorte.margemColisao = estadoCorte.margemPadraoChapa = 0;
        JanelaTeste::TearDown();
    }
};

}  // namespace

TEST_F(DistanciaPecasTeste, AProgramNeverTakesTheDistanceOfTheProgramOpenedBeforeIt) {
    const std::string peca = escreverPrograma("peca.kvc", programaPeca);
    const std::string chapa =
        escreverPrograma("chapa.kvc", std::string(programaPeca) + "BLANK, W300, H200, DP5, DBP7\r\n");
    JanelaPrincipal& j = iniciar(peca);
    const Caixa sozinha = caixaAplicada();
    EXPECT_NEAR(sozinha.largura, 20, 1e-3);
    EXPECT_NEAR(sozinha.altura, 10, 1e-3);

    abrirPeloMenu(j, chapa);
    EXPECT_EQ(estadoCorte.margemColisao, 7);
    const Caixa comDistancia = caixaAplicada();
    EXPECT_NEAR(comDistancia.largura, 20 + 2 * 7, 1e-3);
    EXPECT_NEAR(comDistancia.altura, 10 + 2 * 7, 1e-3);

    // The program without a sheet, opened after the one with it, builds
    // what it built alone.
    abrirPeloMenu(j, peca);
    EXPECT_EQ(estadoCorte.margemColisao, 0);
    const Caixa depois = caixaAplicada();
    EXPECT_EQ(depois.largura, sozinha.largura);
    EXPECT_EQ(depois.altura, sozinha.altura);

    // A value given since (as the nesting dialog gives it) lasts until the
    // program runs again from its start.
    estadoCorte.margemColisao = 3;
    ASSERT_EQ(executarLinha("P2 = X50, Y0", ModoLinha::gravar), 0);
    EXPECT_EQ(estadoCorte.margemColisao, 3);
    // The run of the System menu's first item.
    ASSERT_EQ(executarPrograma(0, true), 0);
    EXPECT_EQ(estadoCorte.margemColisao, 0);
}

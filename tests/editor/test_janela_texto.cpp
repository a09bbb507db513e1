// The text window: modes, OK and ESC through the test script.
#include <gtest/gtest.h>

#include "editor/janela_texto.h"
#include "platform/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

using namespace plataforma;

namespace {

class JanelaTexto : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        roteiro::limpar();
    }
    void TearDown() override { EXPECT_TRUE(roteiro::vazio()) << "unused scripted steps"; }

    static void responder(int resposta, const std::string& digitado) {
        roteiro::acrescentar({"texto", resposta, {}, [digitado] {
                                  TextoRico& rtb = frmTexto().rtb;
                                  rtb.definirSelStart(static_cast<int32_t>(rtb.texto().size()));
                                  rtb.definirSelText(digitado);
                              }});
    }
};

TEST_F(JanelaTexto, CancelPutsBackTheShownTextAndConfirmKeepsTheTyping) {
    FrmTexto& janela = frmTexto();
    janela.rtb.definirTexto("P1=X0,Y0");
    janela.preparar("editarlinha");
    EXPECT_EQ(janela.Tag, "editarlinha");
    EXPECT_EQ(janela.Caption, "Edit Orvane line.");

    responder(respostaCancelar, ",Z5");
    janela.mostrarModal();
    EXPECT_EQ(janela.Tag, "0");
    EXPECT_EQ(janela.rtb.texto(), "P1=X0,Y0");
    EXPECT_FALSE(janela.modificado);
    EXPECT_FALSE(janela.Visible);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].titulo, "Edit Orvane line.");
    EXPECT_EQ(roteiro::registros()[0].texto, "P1=X0,Y0");

    janela.preparar("EDITARLINHA");
    responder(respostaOk, ",Z5");
    janela.mostrarModal();
    EXPECT_EQ(janela.Tag, "-1");
    EXPECT_EQ(janela.rtb.texto(), "P1=X0,Y0,Z5");
    EXPECT_TRUE(janela.modificado);
}

TEST_F(JanelaTexto, ShowingALineOffersNoOk) {
    FrmTexto& janela = frmTexto();
    janela.rtb.definirTexto("L1=P1,A0");
    janela.preparar("MOSTRARLINHA");
    EXPECT_FALSE(janela.okVisivel);
    EXPECT_TRUE(janela.somenteLeitura);
    EXPECT_EQ(janela.Caption, "Orvane line.");
    responder(respostaOk, "");
    janela.mostrarModal();
    EXPECT_EQ(janela.Tag, "0");
}

TEST_F(JanelaTexto, AnnotationModeStartsEmptyAndUnmodified) {
    FrmTexto& janela = frmTexto();
    janela.rtb.definirTexto("old");
    janela.preparar("MACRO");
    EXPECT_TRUE(janela.modificado);
    EXPECT_EQ(janela.rtb.texto(), "old");
    janela.preparar("APLICARTEXTO");
    EXPECT_EQ(janela.rtb.texto(), "");
    EXPECT_FALSE(janela.modificado);
    EXPECT_EQ(janela.Caption, "Text.");
    janela.rtb.definirTexto("abc");
    EXPECT_TRUE(janela.modificado);
}

TEST_F(JanelaTexto, AppliedTextTakesTheSystemHeightAndColourOnlyWhenNoneIsSet) {
    FrmTexto& janela = frmTexto();
    const ParametrosSistema antes = parametrosSistema;
    parametrosSistema.fonteTexto.altura = 4.25;
    parametrosSistema.coresSistema[9] = 0x123456;
    const struct {
        const char* altura;
        uint32_t cor;
        const char* alturaDepois;
        uint32_t corDepois;
    } casos[] = {{"0", 7, "4.25", 0x123456}, {"abc", 7, "4.25", 0x123456}, {"5", 7, "5", 7}, {" 2.5", 0, " 2.5", 0}};
    for (const auto& caso : casos) {
        janela.txtAltura = caso.altura;
        janela.corTexto = caso.cor;
        janela.preparar("APLICARTEXTO");
        EXPECT_EQ(janela.txtAltura, caso.alturaDepois) << caso.altura;
        EXPECT_EQ(janela.corTexto, caso.corDepois) << caso.altura;
    }
    parametrosSistema = antes;
    janela.txtAltura = "3.5";
    janela.corTexto = 0;
}

}  // namespace

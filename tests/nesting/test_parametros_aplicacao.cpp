// The apply parameters as answers of their parameter tables: what the filler
// writes (defaults put in, lengths in the user's unit) and what the reader
// takes back (expressions, empty answers, flags), worked out here by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/angulos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "profiles/apoio_perfis.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/parametros_aplicacao.h"
#include "statements/technology/estado_cl.h"

namespace {

class ParametrosAplicacao : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        limpar();
    }
    void TearDown() override {
        limpar();
        AmbientePerfis::TearDown();
    }
    static void limpar() {
        estadoAplicacao = EstadoAplicacao{};
        preencherChapaAplicacao = 0;
        estadoCorte.margemColisao = estadoCorte.margemPadraoChapa = 0;
        parametrosSistema.fatorUnidade = 1;
        parametrosSistema.passoGradeX = 10;
        parametrosSistema.passoAngular = 15;
    }
    static std::vector<std::string> preenchidas() {
        std::vector<std::string> r(slotsParametrosAplicacao);
        preencherRespostasAplicacao(r);
        return r;
    }
};

// Fresh parameters: the defaults go in and show in the answers.
TEST_F(ParametrosAplicacao, TheFillerPutsTheDefaultsIn) {
    estadoAplicacao.escalaAplicacao = 0;
    estadoCorte.margemPadraoChapa = 4;
    parametrosSistema.passoGradeX = 2.5;
    parametrosSistema.passoAngular = 30;
    const std::vector<std::string> r = preenchidas();
    EXPECT_EQ(r[31], "1");
    EXPECT_EQ(r[32], "0");
    EXPECT_EQ(r[33], "");
    EXPECT_EQ(r[34], "");
    EXPECT_EQ(r[35], "");
    EXPECT_EQ(r[36], "4");
    EXPECT_EQ(r[37], "30");
    EXPECT_EQ(r[38], "2.5");
    EXPECT_EQ(r[39], "2.5");
    EXPECT_EQ(r[40], "0.1");
    EXPECT_EQ(r[30], "");
    EXPECT_EQ(r[41], "0");
    EXPECT_EQ(estadoAplicacao.escalaAplicacao, 1);
    EXPECT_EQ(estadoCorte.margemColisao, 4);
    EXPECT_NEAR(estadoAplicacao.passoAnguloAplicacao, piSistema / 6, 1e-12);
    EXPECT_EQ(estadoAplicacao.passoXAplicacao, 2.5);
}

// Set parameters show as set flags and values; the reader gives them back.
TEST_F(ParametrosAplicacao, FilledAnswersReadBackToTheSameParameters) {
    EstadoAplicacao& e = estadoAplicacao;
    e.escalaAplicacao = 1.5;
    e.anguloAplicacao = piSistema / 2;
    e.espelharXAplicacao = -1;
    e.expandirAplicacao = 1;
    e.naoGerarPfAplicacao = 1;
    e.modoMoverAplicar = 3;
    e.passoXAplicacao = 7;
    e.passoYAplicacao = 8;
    e.passoAnguloAplicacao = piSistema / 4;
    estadoCorte.margemColisao = 2;
    const std::vector<std::string> r = preenchidas();
    EXPECT_EQ(r[31], "1.5");
    EXPECT_EQ(r[32], "90");
    EXPECT_EQ(r[33], "#");
    EXPECT_EQ(r[35], "#");
    EXPECT_EQ(r[30], "#");
    EXPECT_EQ(r[41], "1");
    EXPECT_EQ(e.expandirAplicacao, -1);
    EXPECT_EQ(e.naoGerarPfAplicacao, -1);
    e = EstadoAplicacao{};
    estadoCorte.margemColisao = 0;
    lerRespostasAplicacao(r);
    EXPECT_EQ(e.escalaAplicacao, 1.5);
    EXPECT_NEAR(e.anguloAplicacao, piSistema / 2, 1e-12);
    EXPECT_EQ(e.espelharXAplicacao, -1);
    EXPECT_EQ(e.espelharYAplicacao, 1);
    EXPECT_EQ(e.expandirAplicacao, -1);
    EXPECT_EQ(e.naoGerarPfAplicacao, -1);
    EXPECT_EQ(e.modoMoverAplicar, 1);
    EXPECT_EQ(e.passoXAplicacao, 7);
    EXPECT_EQ(e.passoYAplicacao, 8);
    EXPECT_NEAR(e.passoAnguloAplicacao, piSistema / 4, 1e-12);
    EXPECT_EQ(estadoCorte.margemColisao, 2);
}

// In inches lengths are shown in inches to three decimals and read back
// times 25.4: a margin of 5 mm comes back as 0.197 x 25.4.
TEST_F(ParametrosAplicacao, InInchesLengthsRoundTripThroughThreeDecimals) {
    parametrosSistema.fatorUnidade = 25.4;
    estadoCorte.margemColisao = 5;
    estadoAplicacao.toleranciaColisao = 5;
    estadoAplicacao.passoXAplicacao = 25.4;
    estadoAplicacao.passoYAplicacao = 12.7;
    const std::vector<std::string> r = preenchidas();
    EXPECT_EQ(r[36], "0.197");
    EXPECT_EQ(r[40], "0.197");
    EXPECT_EQ(r[38], "1");
    EXPECT_EQ(r[39], "0.5");
    lerRespostasAplicacao(r);
    EXPECT_NEAR(estadoCorte.margemColisao, 0.197 * 25.4, 1e-9);
    EXPECT_NEAR(estadoAplicacao.toleranciaColisao, 0.197 * 25.4, 1e-9);
    EXPECT_NEAR(estadoAplicacao.passoXAplicacao, 25.4, 1e-9);
    EXPECT_NEAR(estadoAplicacao.passoYAplicacao, 12.7, 1e-9);
}

// Answers as the user types them: expressions, empty rows, flag rows.
TEST_F(ParametrosAplicacao, TypedAnswersAreReadAsTheTablesMeanThem) {
    parametrosSistema.passoGradeX = 4;
    parametrosSistema.passoAngular = 45;
    estadoAplicacao.toleranciaColisao = 0.3;
    std::vector<std::string> r(slotsParametrosAplicacao);
    r[31] = "(2*1.5)";   // a product
    r[32] = "(30+15)";
    r[38] = "3+1";       // the steps are read as one expression
    r[41] = "#";         // a flag row in the English table: not a number
    r[42] = "#";
    lerRespostasAplicacao(r);
    const EstadoAplicacao& e = estadoAplicacao;
    EXPECT_EQ(e.escalaAplicacao, 3);
    EXPECT_NEAR(e.anguloAplicacao, piSistema / 4, 1e-12);
    EXPECT_EQ(e.passoXAplicacao, 4);
    // Empty steps take the settings' steps: the X grid step for Y as well.
    EXPECT_EQ(e.passoYAplicacao, 4);
    EXPECT_NEAR(e.passoAnguloAplicacao, piSistema / 4, 1e-12);
    EXPECT_EQ(estadoCorte.margemColisao, 0);
    // An empty tolerance leaves it as it was.
    EXPECT_EQ(e.toleranciaColisao, 0.3);
    EXPECT_EQ(e.modoMoverAplicar, 0);
    EXPECT_EQ(e.espelharXAplicacao, 1);
    EXPECT_EQ(e.naoGerarPfAplicacao, 0);
    EXPECT_EQ(preencherChapaAplicacao, -1);
}

// An answer that does not evaluate keeps its parameter: the evaluator's "no
// value" is never taken for a scale or a step.
TEST_F(ParametrosAplicacao, AnAnswerThatDoesNotEvaluateKeepsItsParameter) {
    estadoAplicacao.escalaAplicacao = 2;
    estadoAplicacao.passoXAplicacao = 6;
    std::vector<std::string> r(slotsParametrosAplicacao);
    r[31] = "(2*";
    r[32] = "0";
    r[38] = "abc(";
    r[39] = "5";
    lerRespostasAplicacao(r);
    // The evaluator said what was wrong.
    EXPECT_FALSE(plataforma::roteiro::registros().empty());
    EXPECT_EQ(estadoAplicacao.escalaAplicacao, 2);
    EXPECT_EQ(estadoAplicacao.passoXAplicacao, 6);
    EXPECT_EQ(estadoAplicacao.passoYAplicacao, 5);
}

}  // namespace

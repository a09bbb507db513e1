// The stop question and the progress display with its lock and counting form.
#include <gtest/gtest.h>

#include "windows/app/main/estado_janela.h"
#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "windows/editor/texto_programa.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/progresso.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "support/interacao_teste.h"
#include "support/sistema_teste.h"

using namespace plataforma;

namespace {
class Progresso : public ::testing::Test {
protected:
    void TearDown() override { definirTecla(teclaF10, false); }
    SistemaTeste sistema;
    // The progress strip and the stop key are the windows'.
    const EscopoInteracaoJanelas janelas;
    SuperficieProgresso& superficie = superficieProgresso();
};
}  // namespace

TEST_F(Progresso, ALockedDisplayIgnoresOtherUpdatesButStillPollsTheStopKey) {
    atualizarProgresso(5, 10, true);
    EXPECT_TRUE(superficie.visivel());
    EXPECT_EQ(superficie.texto(), "50 %");
    EXPECT_EQ(superficie.fracao(), 0.5);
    atualizarProgresso(6, 10, false);
    EXPECT_EQ(superficie.texto(), "50 %");

    interpretador.executandoLinha = true;
    definirTecla(teclaF10, true);
    roteiro::responderCaixa(respostaSim);
    EXPECT_THROW(atualizarProgresso(7, 10, false), ErroInterrupcao);
    EXPECT_TRUE(estadoParada.abortado);
    // The confirmed stop reset the display and released the lock.
    EXPECT_FALSE(progressoTravado);
    definirTecla(teclaF10, false);
    // The answer stays confirmed until the next run clears it: callers that
    // poll the display keep seeing the stop.
    EXPECT_TRUE(atualizarProgresso(7, 10, false));
    EXPECT_EQ(superficie.texto(), "70 %");
    atualizarProgresso(20, 10, false);  // beyond the total: the display stays
    EXPECT_EQ(superficie.texto(), "70 %");
    atualizarProgresso(0, 0, false);
    EXPECT_EQ(superficie.texto(), "");
    interpretador.executandoLinha = false;
}

// The display's text is the formatter's for every step of a run, in order,
// backwards and in jumps, including the steps on a half-way point of a tenth
// (1 of 2000 is 0.05 %, 7 of 80 is 8.75 %).
TEST_F(Progresso, EveryStepShowsTheFormattedPercentage) {
    struct Caso { int32_t total, de, ate, passo; };
    const Caso casos[] = {{2000, 0, 2000, 1}, {2000, 2000, 0, -1}, {80, 0, 80, 1}, {7, 7, 0, -1},
                          {99991, 0, 99991, 97}, {99991, 99991, 0, -1013}, {3, 0, 3, 1}, {2000, 1, 1999, 2}};
    for (const Caso& c : casos) {
        for (int32_t atual = c.de; c.passo > 0 ? atual <= c.ate : atual >= c.ate; atual += c.passo) {
            atualizarProgresso(atual, c.total, false);
            const double fracao = static_cast<double>(atual) / c.total;
            ASSERT_EQ(superficie.texto(), formatarNumero(fracao * 100, "...1..") + " %") << atual << " of " << c.total;
            ASSERT_EQ(superficie.fracao(), fracao);
        }
    }
    atualizarProgresso(0, 0, false);
}

TEST_F(Progresso, CountingVariantStepsUntilOnePastTheTotal) {
    iniciarProgresso(4);
    EXPECT_TRUE(superficie.visivel());
    const double passos[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.25, 1.25};
    for (double esperado : passos) {
        iniciarProgresso(0);
        EXPECT_DOUBLE_EQ(superficie.fracao(), esperado);
    }
    EXPECT_EQ(superficie.texto(), "125.0 %");
    iniciarProgresso(-1);
    EXPECT_EQ(progressoTotal, 0);
    iniciarProgresso(0);  // one step of no count shows nothing meaningful but never divides by zero
    EXPECT_EQ(superficie.fracao(), 0);
}

TEST_F(Progresso, StopQuestionOnlyWhenSomethingRunsAndF10IsDown) {
    definirTecla(teclaF10, true);
    EXPECT_NO_THROW(verificarInterrupcao());  // nothing running: no question (an unscripted box would abort)

    linhaCorrente.executandoPrograma = true;
    roteiro::responderCaixa(respostaNao);
    EXPECT_NO_THROW(verificarInterrupcao());
    EXPECT_FALSE(estadoParada.abortado);
    const roteiro::Registro& caixa = roteiro::registros().back();
    EXPECT_EQ(caixa.texto, "Confirm interrupt.");
    EXPECT_EQ(caixa.titulo, "Orvane");
    EXPECT_EQ(caixa.icone, static_cast<int>(Icone::pergunta));
    EXPECT_EQ(caixa.botoes, static_cast<int>(Botoes::simNao));

    perguntandoInterrupcao = true;  // the question is already on screen
    EXPECT_FALSE(perguntarInterrupcao());
    perguntandoInterrupcao = false;
    definirTecla(teclaF10, false);
    EXPECT_FALSE(perguntarInterrupcao());
    linhaCorrente.executandoPrograma = false;
    EXPECT_EQ(roteiro::registros().size(), 1u);
}

TEST(ForaDeAspas, SemicolonOutsideQuotesAndParentheses) {
    struct Caso {
        const char* linha;
        int32_t inicio;
        int32_t posicao;
    };
    const Caso casos[] = {
        {"P1; P2", 0, 3},          {"\"a;b\"", 0, 0},         {"X(1;2)", 0, 0},
        {"X(\"(\";1); P", 0, 0},  // a quote inside parentheses opens nothing
        {"A;B;C", 3, 4},           {"\"x\";y", 1, 4},         {"", 0, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(localizarForaDeAspas(";", c.linha, c.inicio), c.posicao) << c.linha;
}

// Message boxes under the modal test script.
#include <gtest/gtest.h>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"

using namespace plataforma;

TEST(Caixas, ScriptedAnswerIsReturnedAndBoxRecorded) {
    roteiro::limpar();
    roteiro::responderCaixa(respostaSim);
    EXPECT_EQ(mostrarCaixa("Continue?", Botoes::simNao, Icone::pergunta, "Orvane", true), respostaSim);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].titulo, "Orvane");
    EXPECT_EQ(roteiro::registros()[0].texto, "Continue?");
    EXPECT_EQ(roteiro::registros()[0].icone, static_cast<int>(Icone::pergunta));
    EXPECT_TRUE(roteiro::vazio());
}

TEST(CaixasDeathTest, UnscriptedBoxFailsLoudly) {
    roteiro::limpar();
    EXPECT_DEATH(mostrarCaixa("Lost?", Botoes::ok, Icone::aviso, "Orvane"), "unscripted modal window");
}

TEST(Encerramento, ReplacedEndThrowsInTests) {
    EXPECT_THROW(encerrarPrograma(3), ProgramaEncerrado);
}

TEST(Caixas, StandingAnswerServesEveryUnqueuedBox) {
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", respostaOk, {}, {}});
    roteiro::responderCaixa(respostaNao);
    EXPECT_EQ(mostrarCaixa("a", Botoes::simNao, Icone::pergunta, "Orvane"), respostaNao);
    EXPECT_EQ(mostrarCaixa("b", Botoes::ok, Icone::aviso, "Orvane"), respostaOk);
    EXPECT_EQ(mostrarCaixa("c", Botoes::ok, Icone::aviso, "Orvane"), respostaOk);
    EXPECT_EQ(roteiro::registros().size(), 3u);
}

// The user as the floors below the windows reach them: without windows a
// message goes to standard error, a question takes its default answer, the
// stop key is never down and the pointer and the progress stay as they are;
// through the windows the same calls show boxes and read the key state.
#include <gtest/gtest.h>

#include <string>

#include "language/interrupcao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/interacao.h"
#include "platform/widgets/progresso.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "platform/widgets/interacao_janelas.h"
#include "texts/erros.h"

using namespace plataforma;

namespace {

class InteracaoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = &interacao();
        cursorAnterior_ = plataforma::cursorAtual();
        progressoVisivel_ = superficieProgresso().visivel();
        definirInteracao(nullptr);
        roteiro::limpar();
    }
    void TearDown() override {
        definirInteracao(anterior_);
        roteiro::limpar();
        soltarTodasTeclas();
        estadoParada = {};
        superficieProgresso().limpar();
        if (progressoVisivel_) superficieProgresso().mostrar();
        else superficieProgresso().ocultar();
        plataforma::definirCursor(cursorAnterior_);
        limparErro("");
    }

private:
    Interacao* anterior_ = nullptr;
    Cursor cursorAnterior_ = Cursor::padrao;
    bool progressoVisivel_ = false;
};

}  // namespace

TEST_F(InteracaoTeste, AnErrorBoxGoesToStandardErrorWithoutWindowsAndToABoxThroughThem) {
    testing::internal::CaptureStderr();
    reportarErro(0, "PF1, L1, L2", "L2", "", true);
    const std::string saida = testing::internal::GetCapturedStderr();
    EXPECT_NE(saida.find("PF1, L1, L2"), std::string::npos) << saida;
    EXPECT_TRUE(roteiro::registros().empty());  // no box, and no scripted step was needed
    EXPECT_EQ(ultimoErro.textoErro1, "PF1, L1, L2");

    definirInteracao(&interacaoJanelas());
    roteiro::responderCaixa(respostaOk);
    reportarErro(0, "PF2, L3", "L3", "", true);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].tipo, "caixa");
    EXPECT_NE(roteiro::registros()[0].texto.find("PF2, L3"), std::string::npos);
}

TEST_F(InteracaoTeste, TheStopKeyIsReadThroughTheWindowsOnly) {
    definirTecla(teclaF10, true);
    EXPECT_FALSE(testarTeclaInterrupcao());
    EXPECT_FALSE(perguntarInterrupcao());
    EXPECT_FALSE(estadoParada.abortado);
    EXPECT_TRUE(roteiro::registros().empty());

    definirInteracao(&interacaoJanelas());
    roteiro::responderCaixa(respostaSim);
    EXPECT_TRUE(testarTeclaInterrupcao());
    EXPECT_TRUE(perguntarInterrupcao());
    EXPECT_TRUE(estadoParada.abortado);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].icone, static_cast<int>(Icone::pergunta));
}

TEST_F(InteracaoTeste, WithoutWindowsTheProgressThePointerAndAQuestionLeaveTheWindowsAlone) {
    plataforma::definirCursor(Cursor::mao);
    atualizarProgresso(3, 4, false);
    interacao().definirCursor(Cursor::ocupado);
    EXPECT_FALSE(superficieProgresso().visivel());
    EXPECT_TRUE(superficieProgresso().texto().empty());
    EXPECT_EQ(plataforma::cursorAtual(), Cursor::mao);
    testing::internal::CaptureStderr();
    EXPECT_EQ(interacao().pergunta("Replace the file?", Botoes::simNao, "Orvane", respostaNao), respostaNao);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Replace the file?"), std::string::npos);
    EXPECT_TRUE(roteiro::registros().empty());

    definirInteracao(&interacaoJanelas());
    atualizarProgresso(3, 4, false);
    EXPECT_TRUE(superficieProgresso().visivel());
    EXPECT_EQ(superficieProgresso().fracao(), 0.75);
}

// The user as the floors below the windows reach them: without windows a
// message goes to standard error, a question takes its default answer, the
// stop key is never down and the pointer and the progress stay as they are;
// through the windows the same calls show boxes and read the key state; while
// the test script runs both list the same boxes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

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
        roteiro::ativar();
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
    roteiro::desativar();
    testing::internal::CaptureStderr();
    reportarErro(0, "PF1, L1, L2", "L2", "", true);
    const std::string saida = testing::internal::GetCapturedStderr();
    roteiro::ativar();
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

// With the script running, a message and a question reach the same listing
// with the same fields and take the same scripted answer, whichever
// implementation is in force: a run without windows lists what the windows
// would have shown.
TEST_F(InteracaoTeste, TheScriptListsTheSameBoxesWithOrWithoutWindows) {
    std::vector<roteiro::Registro> listas[2];
    int respostas[2] = {};
    Interacao* implementacoes[2] = {&interacaoSemJanelas(), &interacaoJanelas()};
    for (int k = 0; k < 2; ++k) {
        definirInteracao(implementacoes[k]);
        roteiro::limpar();
        roteiro::responderCaixa(respostaOk);
        roteiro::responderCaixa(respostaNao);
        reportarErro(0, "PF2, L3", "L3", "", true);
        respostas[k] = interacao().pergunta("Replace the file?", Botoes::simNaoCancelar, "Orvane", respostaSim);
        listas[k] = roteiro::registros();
        EXPECT_TRUE(roteiro::vazio());
    }
    EXPECT_EQ(respostas[0], respostaNao);
    EXPECT_EQ(respostas[1], respostaNao);
    ASSERT_EQ(listas[0].size(), 2u);
    ASSERT_EQ(listas[1].size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const roteiro::Registro& a = listas[0][i];
        const roteiro::Registro& b = listas[1][i];
        EXPECT_EQ(a.tipo, "caixa");
        EXPECT_EQ(std::tie(a.tipo, a.titulo, a.texto, a.icone, a.botoes),
                  std::tie(b.tipo, b.titulo, b.texto, b.icone, b.botoes));
    }
    EXPECT_EQ(listas[0][1].icone, static_cast<int>(Icone::pergunta));
    EXPECT_EQ(listas[0][1].botoes, static_cast<int>(Botoes::simNaoCancelar));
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
    roteiro::desativar();
    testing::internal::CaptureStderr();
    EXPECT_EQ(interacao().pergunta("Replace the file?", Botoes::simNao, "Orvane", respostaNao), respostaNao);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Replace the file?"), std::string::npos);
    roteiro::ativar();
    EXPECT_TRUE(roteiro::registros().empty());

    definirInteracao(&interacaoJanelas());
    atualizarProgresso(3, 4, false);
    EXPECT_TRUE(superficieProgresso().visivel());
    EXPECT_EQ(superficieProgresso().fracao(), 0.75);
}

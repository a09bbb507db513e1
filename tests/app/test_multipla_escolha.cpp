// The angle choice window through the nesting bar's remnant rotation: the
// angles offered, a zero angle refused, the statement an accepted angle
// runs and nothing after ESC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "windows/app/multipla_escolha.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "platform/dialogos_valores.h"
#include "texts/listas.h"

namespace {

namespace roteiro = plataforma::roteiro;

class MultiplaEscolhaTeste : public JanelaTeste {
protected:
    JanelaTramela& abrir() { return iniciar(escreverPrograma("sobra.kvc")); }
    // The nesting bar's button of row `linha`.
    static void botao(JanelaTramela& j, int linha) {
        const int i = j.tb(14).indice("r" + std::to_string(linha));
        ASSERT_GT(i, 0);
        j.tbButtonClick(14, i);
    }
    static std::vector<std::string> textos() {
        std::vector<std::string> t;
        const auto& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.numLinhas; ++i)
            if (!p.linhas[static_cast<size_t>(i)].texto.empty()) t.push_back(p.linhas[static_cast<size_t>(i)].texto);
        return t;
    }
};

// OK with "0" or an empty text keeps the window open; a typed 45 is taken
// as it is and its statement runs (the remnant statements are not there
// yet, which the run says); ESC runs nothing.
TEST_F(MultiplaEscolhaTeste, RotationAsksTheAngleAndRunsItsStatement) {
    JanelaTramela& j = abrir();
    const std::vector<std::string> antes = textos();
    struct Caso {
        const char* nome;
        const char* angulo;
        int resposta;
        const char* etiqueta;
        const char* instrucao;  // the angle of the statement run, "" when none
    };
    const Caso casos[] = {
        {"typed", "45", 1, "ok", "45"},
        {"item", "270", 1, "ok", "270"},
        {"esc", "90", 0, "esc", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        roteiro::limpar();
        bool recusouZero = false, recusouVazio = false;
        roteiro::acrescentar({"escolha", c.resposta, c.angulo, [&] {
                                  plataforma::JanelaEscolha& w = frmMultiplaEscolha();
                                  w.definirTexto("0");
                                  w.pressionarOk();
                                  recusouZero = w.aberta();
                                  w.definirTexto("");
                                  w.pressionarOk();
                                  recusouVazio = w.aberta();
                              }});
        if (*c.instrucao) roteiro::responderCaixa(plataforma::respostaOk);
        botao(j, 5);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(recusouZero);
        EXPECT_TRUE(recusouVazio);
        EXPECT_EQ(etiquetaMultiplaEscolha, c.etiqueta);
        const auto& r = roteiro::registros();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0].tipo, "escolha");
        EXPECT_EQ(r[0].titulo, "Orvane");
        EXPECT_EQ(r[0].texto, "90\n180\n270");
        EXPECT_EQ(caixasMostradas().size(), *c.instrucao ? 1u : 0u);
        if (*c.instrucao) {
            EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(37)), std::string::npos) << caixasMostradas()[0];
            EXPECT_EQ(ultimoErro.numeroErro, 37);
            EXPECT_EQ(ultimoErro.textoErro1, palavraChave(kw::RODARSOBRA) + " " + c.instrucao);
        }
        // A failing statement is never stored.
        EXPECT_EQ(textos(), antes);
    }
    // The mirroring asks nothing and runs its own statement.
    roteiro::limpar();
    roteiro::responderCaixa(plataforma::respostaOk);
    botao(j, 6);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimoErro.textoErro1, palavraChave(kw::REBATERSOBRA));
}

}  // namespace

// The angle choice window through the nesting bar's remnant rotation: the
// angles offered, a zero angle refused, the statement an accepted angle
// runs (the sheet taken from a profile turns) and nothing after ESC; the
// commands' refusals before they ask anything.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "windows/app/sketch/multipla_escolha.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "statements/technology/estado_cl.h"
#include "windows/app/dialogs/janelas_valores.h"
#include "texts/listas.h"

namespace {

namespace roteiro = plataforma::roteiro;

class MultiplaEscolhaTeste : public JanelaTeste {
protected:
    JanelaPrincipal& abrir() {
        return iniciar(escreverPrograma("sobra.kvc", "PF1, PFRET, B40, H20, X0, Y0\r\nBLANK, PF1, DP3, M5\r\n"));
    }
    // The nesting bar's button of row `linha`.
    static void botao(JanelaPrincipal& j, int linha) {
        const int i = j.tb(14).indice("r" + std::to_string(linha));
        ASSERT_GT(i, 0);
        j.tbButtonClick(14, i);
    }
    static std::vector<std::string> textos() { return textosDoPrograma(); }
};

// OK with "0" or an empty text keeps the window open; a typed 45 is taken
// as it is and its statement runs and is stored, turning the sheet taken
// from the profile; ESC runs nothing.
TEST_F(MultiplaEscolhaTeste, RotationAsksTheAngleAndRunsItsStatement) {
    JanelaPrincipal& j = abrir();
    ASSERT_TRUE(estadoCorte.chapaDePerfil);
    struct Caso {
        const char* nome;
        const char* angulo;
        int resposta;
        const char* etiqueta;
        const char* instrucao;  // the angle of the statement run, "" when none
        double lado;            // the sheet outline's box side afterwards
    };
    // A 40 x 20 rectangle turned by 45 degrees (and then by 270 more) has a
    // square box of side (40 + 20) / sqrt(2).
    const double diagonal = 60 / std::sqrt(2.0);
    const Caso casos[] = {
        {"typed", "45", 1, "ok", "45", diagonal},
        {"item", "270", 1, "ok", "270", diagonal},
        {"esc", "90", 0, "esc", "", diagonal},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        roteiro::limpar();
        const std::vector<std::string> antes = textos();
        bool recusouZero = false, recusouVazio = false;
        roteiro::acrescentar({"escolha", c.resposta, c.angulo, [&] {
                                  JanelaEscolha& w = janelaEscolhaAngulo();
                                  w.definirTexto("0");
                                  w.pressionarOk();
                                  recusouZero = w.aberta();
                                  w.definirTexto("");
                                  w.pressionarOk();
                                  recusouVazio = w.aberta();
                              }});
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
        EXPECT_TRUE(caixasMostradas().empty());
        std::vector<std::string> depois = antes;
        if (*c.instrucao) depois.push_back(palavraChave(kw::RODARSOBRA) + " " + c.instrucao);
        EXPECT_EQ(textos(), depois);
        ASSERT_GE(estadoCorte.contornosChapa.size(), 2u);
        const Perfil& folha = estadoCorte.contornosChapa[1];
        EXPECT_NEAR(folha.xMin, 0, 1e-9);
        EXPECT_NEAR(folha.yMin, 0, 1e-9);
        EXPECT_NEAR(folha.xMax, c.lado, 1e-9);
        EXPECT_NEAR(folha.yMax, c.lado, 1e-9);
        // The margin outline (margin 5) surrounds it.
        EXPECT_NEAR(estadoCorte.contornosChapa[0].xMin, -5, 1e-9);
        EXPECT_NEAR(estadoCorte.contornosChapa[0].xMax, c.lado + 5, 1e-9);
    }
    // The mirroring asks nothing and runs and stores its own statement.
    roteiro::limpar();
    botao(j, 6);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(textos().back(), palavraChave(kw::REBATERSOBRA));
}

// With parts nested the commands say so and compose nothing; a sheet given by
// its sizes has no outline to turn, so they do nothing.
TEST_F(MultiplaEscolhaTeste, NestedPartsAndPlainSheetsComposeNothing) {
    JanelaPrincipal& j = abrir();
    const std::vector<std::string> antes = textos();
    documentoAtual.pecasEncaixadas.resize(2);
    for (int linha : {5, 6}) {
        SCOPED_TRACE(linha);
        roteiro::limpar();
        roteiro::responderCaixa(plataforma::respostaOk);
        botao(j, linha);
        EXPECT_TRUE(roteiro::vazio());
        ASSERT_EQ(caixasMostradas().size(), 1u);
        EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(1900)), std::string::npos);
        EXPECT_EQ(textos(), antes);
    }
    documentoAtual.pecasEncaixadas.resize(1);
    estadoCorte.chapaDePerfil = false;
    for (int linha : {5, 6}) {
        SCOPED_TRACE(linha);
        roteiro::limpar();
        botao(j, linha);
        EXPECT_TRUE(roteiro::registros().empty());
        EXPECT_EQ(textos(), antes);
    }
}

}  // namespace

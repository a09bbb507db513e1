// The dimension toolbar through the real window: the picks, the placement
// click that the dimension follows, the DIM statement stored; the delete tool
// finds a dimension by its text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apoio_janela.h"
#include "app/janela_teste.h"
#include "windows/app/dialogs/dialogo_cota.h"
#include "statements/exchange/cotas.h"
#include "model/cota.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/aplicacao.h"
#include "platform/caixas.h"
#include "windows/view/redesenho.h"
#include "windows/view/selecao.h"
#include "windows/view/transformacoes.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

// P1 (10, 20) and P2 (50, 20) joined by L1, the vertical L2 through (30, 0)
// and (30, 40), the circle C1 of radius 5 about P2.
const char* const programa =
    "P1, X10, Y20\r\nP2, X50, Y20\r\nL1, P1, P2\r\nC1, P2, R5\r\nP3, X30, Y0\r\nP4, X30, Y40\r\nL2, P3, P4\r\n";

class CotasJanelaTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        parametrosTextoCota = ParametrosTextoCota{};
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir() {
        JanelaPrincipal& j = iniciar(escreverPrograma("cotas.kvc", programa));
        plataforma::processarEventos();
        Vista& v = vistas[0];
        v.centroX = 30;
        v.centroY = 20;
        v.altura = static_cast<float>(0.1 * v.alturaPixels);
        redesenhar();
        roteiro::limpar();
        return j;
    }
    // A click at (x, y) with the modifier keys `teclas` held while the mouse
    // comes there.
    static void passoClique(JanelaPrincipal& j, double x, double y, int teclas = 0) {
        roteiro::acrescentar({"selecao", 0, "", [&j, x, y, teclas] {
                                  plataforma::SuperficieImagem& s = j.janela.superficie();
                                  const double px = converterXParaTela(x), py = converterYParaTela(y);
                                  s.simularMouse(Evento::mover, 0, teclas, px, py);
                                  s.simularMouse(Evento::pressionar, 1, teclas, px, py);
                                  s.simularMouse(Evento::soltar, 1, teclas, px, py);
                              }});
    }
    static void passoEsc(JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    static void botao(JanelaPrincipal& j, int grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = j.tb(grupo);
        const int i = barra.indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tbButtonClick(grupo, i);
    }
    // The statements stored after the program's own seven.
    static std::vector<std::string> novas() {
        std::vector<std::string> t;
        const auto& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.numLinhas; ++i)
            if (!p.linhas[static_cast<size_t>(i)].texto.empty()) t.push_back(p.linhas[static_cast<size_t>(i)].texto);
        return t.size() > 7 ? std::vector<std::string>(t.begin() + 7, t.end()) : std::vector<std::string>{};
    }
};

TEST_F(CotasJanelaTeste, ToolsPlaceTheDimensionWhereTheClickIs) {
    JanelaPrincipal& j = abrir();
    // Two points, the second to the left of the first: the statement starts
    // from the left one; the click above the middle sets offset and position.
    passoClique(j, 50, 20);
    passoClique(j, 10, 20);
    passoClique(j, 30, 30);
    // The same points placed with Shift held: a horizontal dimension.
    passoClique(j, 10, 20);
    passoClique(j, 50, 20);
    passoClique(j, 20, 12, 1);
    // A placement cancelled: nothing stored; Esc then ends the tool.
    passoClique(j, 10, 20);
    passoClique(j, 50, 20);
    passoEsc(j);
    passoEsc(j);
    botao(j, 7, "r2");
    EXPECT_TRUE(roteiro::vazio());
    // Two crossing lines: the angle on the clicked sides.
    passoClique(j, 40, 20);
    passoClique(j, 30, 30);
    passoClique(j, 35, 25);
    passoEsc(j);
    botao(j, 7, "r6");
    // A radius placed up and to the right of the centre.
    passoClique(j, 55, 20);
    passoClique(j, 60, 30);
    passoEsc(j);
    botao(j, 7, "r4");
    EXPECT_TRUE(roteiro::vazio());
    // The cursor lies on the pixel grid a tenth of a unit wide: (20, 12)
    // reads as (20, 12.1) and (60, 30) as (60, 29.9).
    EXPECT_EQ(novas(), (std::vector<std::string>{"DIM1, PP3, P1, P2, TH10, TL0.5, A0, \"#\"",
                                                 "DIM2, PP1, P1, P2, TH-7.9, TL0.2, A0, \"#\"",
                                                 "DIM3, ANG1, L1, L2, TH-5, TL5, \"#\xC2\xB0\"",
                                                 "DIM4, RADIUS, C1, A45.1, D14.1, \"#\""}));
    ASSERT_EQ(documentoAtual.numCotas, 4);
    EXPECT_EQ(documentoAtual.tabelaCotas[3].pontoTexto.x, 35);
    EXPECT_EQ(documentoAtual.tabelaCotas[3].pontoTexto.y, 25);
    // Keys whose tools are not here say so.
    roteiro::responderCaixa(plataforma::respostaOk);
    botao(j, 7, "r7");
    ASSERT_FALSE(roteiro::registros().empty());
    EXPECT_NE(roteiro::registros().back().texto.find("Instruction not enabled."), std::string::npos);
}

TEST_F(CotasJanelaTeste, DeleteToolFindsADimensionByItsText) {
    JanelaPrincipal& j = abrir();
    passoClique(j, 40, 20);
    passoClique(j, 30, 30);
    passoClique(j, 35, 25);
    passoEsc(j);
    botao(j, 7, "r6");
    ASSERT_EQ(documentoAtual.numCotas, 1);
    // The pointer on the dimension's text, nothing pickable there: the
    // empty list leaves the dimension under the cursor, and Yes deletes it.
    passoClique(j, 35.2, 25.2);
    passoEsc(j);
    roteiro::responderCaixa(plataforma::respostaSim);
    passoEsc(j);
    botao(j, 10, "r8");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(novas().back(), "DEL, DIM1");
    EXPECT_TRUE(documentoAtual.tabelaCotas[1].nome.empty());
}

// The text composed of the parts switched on.
TEST(TextoCota, PartsSwitchedOnMakeTheText) {
    struct Caso {
        const char* nome;
        ParametrosTextoCota p;
        const char* texto;
        const char* esperado;
    };
    ParametrosTextoCota todos;
    todos.prefixo = "2x";
    todos.comPrefixo = true;
    todos.tipo = "\xC3\x98";
    todos.comTipo = true;
    todos.sufixo = "mm";
    todos.comSufixo = true;
    todos.toleranciaSuperior = "0.1";
    todos.toleranciaInferior = "-0.1";
    todos.comTolerancia = true;
    ParametrosTextoCota soInferior = todos;
    soInferior.toleranciaSuperior.clear();
    ParametrosTextoCota nenhum = todos;
    nenhum.comPrefixo = nenhum.comTipo = nenhum.comValor = nenhum.comSufixo = nenhum.comTolerancia = false;
    const Caso casos[] = {
        {"every part", todos, "#", "2x \xC3\x98 #mm^0.1,-0.1"},
        {"a text with # keeps only the value", todos, "old 12 # mm", "2x \xC3\x98 #mm^0.1,-0.1"},
        {"a fixed text is the value", todos, "12", "2x \xC3\x98 12mm^0.1,-0.1"},
        {"a lower tolerance alone", soInferior, "#", "2x \xC3\x98 #mm"},
        {"nothing switched on", nenhum, "#", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parametrosTextoCota = c.p;
        EXPECT_EQ(montarTextoCota(c.texto), c.esperado);
        EXPECT_EQ(cotaAtual.texto, c.esperado);
        // Composed again from the value kept: the same text.
        EXPECT_EQ(montarTextoCota(parametrosTextoCota.valor), c.esperado);
    }
    parametrosTextoCota = ParametrosTextoCota{};
    cotaAtual = Cota{};
}

// The options button shows the dialog; with its option to show it for each
// dimension on, the tools compose the text in it, and ESC refuses the
// dimension.
TEST_F(CotasJanelaTeste, TheDialogComposesTheTextOfEachDimension) {
    JanelaPrincipal& j = abrir();
    using plataforma::JanelaAbas;
    auto acao = [](std::function<void(JanelaAbas&)> f, int resposta) {
        roteiro::acrescentar({"abas", resposta, "", [f] { f(janelaDialogoCota()); }});
    };
    acao([](JanelaAbas& d) { d.alternar(campoDialogoCota(CampoCota::confirmar)); }, 1);
    botao(j, 7, "r9");
    EXPECT_TRUE(parametrosTextoCota.confirmar);
    // Typing a prefix switches it on; the text is composed at OK.
    passoClique(j, 10, 20);
    passoClique(j, 50, 20);
    passoClique(j, 30, 30);
    acao([](JanelaAbas& d) {
        d.digitar(campoDialogoCota(CampoCota::prefixo), "2x");
        d.digitar(campoDialogoCota(CampoCota::superior), "0.1");
    }, 1);
    // The next one is refused in the dialog.
    passoClique(j, 10, 20);
    passoClique(j, 50, 20);
    passoClique(j, 30, 35);
    acao([](JanelaAbas&) {}, 0);
    passoEsc(j);
    botao(j, 7, "r2");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(parametrosTextoCota.comPrefixo);
    EXPECT_EQ(novas(), std::vector<std::string>{"DIM1, PP3, P1, P2, TH10, TL0.5, A0, \"2x #^0.1\""});
    // The nominal-value option reaches the displayed texts.
    acao([](JanelaAbas& d) { d.alternar(campoDialogoCota(CampoCota::nominal)); }, 1);
    botao(j, 7, "r9");
    EXPECT_TRUE(cotaValorNominal);
    cotaValorNominal = false;
}

}  // namespace

// The tree's Edit of a dimension's line: the dimension is placed again by a
// click and its text confirmed in the dimension dialog; the line keeps its
// name and moves the dimension; Esc at the placement keeps the line.
TEST_F(CotasJanelaTeste, TreeEditPlacesTheDimensionAgain) {
    JanelaPrincipal& j = abrir();
    passoClique(j, 40, 20);
    passoClique(j, 30, 30);
    passoClique(j, 35, 25);
    passoEsc(j);
    botao(j, 7, "r6");
    ASSERT_EQ(documentoAtual.numCotas, 1);
    const std::string antes = novas().back();
    const Cota original = documentoAtual.tabelaCotas[1];
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    const auto editar = [&] {
        const int no = arvore.localizar("DIM1");
        ASSERT_GE(no, 0);
        arvore.selecionar(no);
        j.treeNodeClick(no);
        j.ok1Click();
    };
    // Esc at the placement: nothing changes.
    passoEsc(j);
    editar();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(novas().back(), antes);
    // Placed further out, confirmed in the dialog.
    passoClique(j, 35, 32);
    roteiro::acrescentar({"abas", 1, "", nullptr});
    editar();
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(novas().size(), 1u);
    const std::string depois = novas().back();
    EXPECT_EQ(depois.rfind("DIM1,", 0), 0u) << depois;
    EXPECT_NE(depois, antes);
    ASSERT_EQ(documentoAtual.numCotas, 1);
    // The dimension runs between the same two elements, placed elsewhere.
    const Cota& nova = documentoAtual.tabelaCotas[1];
    EXPECT_EQ(nova.tipo, original.tipo);
    EXPECT_EQ(nova.elemento1.nome, original.elemento1.nome);
    EXPECT_NE(nova.valor1, original.valor1);
}

// The comment tool: the typed text is placed as a note at the picked point,
// its text where the click puts it; an empty text ends the tool.
TEST_F(CotasJanelaTeste, CommentPlacesTheTypedTextAtThePoint) {
    JanelaPrincipal& j = abrir();
    roteiro::acrescentar({"entrada", plataforma::respostaOk, "Weld here", nullptr});
    passoClique(j, 10, 20);
    passoClique(j, 20, 28);
    roteiro::acrescentar({"entrada", plataforma::respostaOk, "", nullptr});
    botao(j, 7, "r11");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(novas().size(), 1u);
    const std::string linha = novas().back();
    EXPECT_EQ(linha.rfind("DIM1, ", 0), 0u) << linha;
    EXPECT_NE(linha.find(", P1,"), std::string::npos) << linha;
    EXPECT_EQ(linha.substr(linha.size() - 11), "\"Weld here\"") << linha;
    ASSERT_EQ(documentoAtual.numCotas, 1);
    const Cota& c = documentoAtual.tabelaCotas[1];
    EXPECT_EQ(c.texto, "Weld here");
    // The text's offset from the point, to the pixel grid.
    EXPECT_NEAR(c.valor1, 10, 0.1);
    EXPECT_NEAR(c.valor2, 8, 0.1);
}

// The dimension toolbar through the real window: the picks, the placement
// click that the dimension follows, the DIM statement stored; the delete tool
// finds a dimension by its text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "apoio_janela.h"
#include "app/janela_teste.h"
#include "windows/app/dialogs/dialogo_cota.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/janela_texto.h"
#include "drawing/exibicao.h"
#include "drawing/caneta.h"
#include "platform/widgets/superficie.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "windows/app/calculator/calculadora.h"
#include "statements/exchange/cotas.h"
#include "model/cota.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"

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
        for (int32_t i = 1; i <= p.ultimaLinha; ++i)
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
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 4);
    EXPECT_EQ(documentoAtual.tabelaCotas[3].pontoTexto.x, 35);
    EXPECT_EQ(documentoAtual.tabelaCotas[3].pontoTexto.y, 25);
}

TEST_F(CotasJanelaTeste, DeleteToolFindsADimensionByItsText) {
    JanelaPrincipal& j = abrir();
    passoClique(j, 40, 20);
    passoClique(j, 30, 30);
    passoClique(j, 35, 25);
    passoEsc(j);
    botao(j, 7, "r6");
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 1);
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
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 1);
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
    // Placed further out, confirmed in the dialog shown for each dimension.
    parametrosTextoCota.confirmar = true;
    passoClique(j, 35, 32);
    roteiro::acrescentar({"abas", 1, "", nullptr});
    editar();
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(novas().size(), 1u);
    const std::string depois = novas().back();
    EXPECT_EQ(depois.rfind("DIM1,", 0), 0u) << depois;
    EXPECT_NE(depois, antes);
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 1);
    // The dimension runs between the same two elements, placed elsewhere.
    const Cota& nova = documentoAtual.tabelaCotas[1];
    EXPECT_EQ(nova.tipo, original.tipo);
    EXPECT_EQ(nova.elemento1.nome, original.elemento1.nome);
    EXPECT_NE(nova.valor1, original.valor1);
}

// A text that shows inches in a millimetre program holds the inch mark inside
// its quotes: the tree's Edit places the dimension again with that text as it
// was (the dialog is not shown for each dimension), and the line's comment
// (the first apostrophe outside the quotes) stays once behind it.
TEST_F(CotasJanelaTeste, TreeEditKeepsAnInchTextAndTheComment) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "cotas.kvc", std::string(programa) + "DIM1, PP3, P1, P2, TH5, TL0.5, \"# in'\" ' the width; P9, X1, Y1\r\n"));
    plataforma::processarEventos();
    Vista& v = vistas[0];
    v.centroX = 30;
    v.centroY = 20;
    v.altura = static_cast<float>(0.1 * v.alturaPixels);
    redesenhar();
    roteiro::limpar();
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 1);
    ASSERT_EQ(documentoAtual.tabelaCotas[1].texto, "# in'");
    // 40 mm shown in inches.
    EXPECT_EQ(obterTextoExibidoDaCota(documentoAtual.tabelaCotas[1]), "1.575 in'");

    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    const int no = arvore.localizar("DIM1");
    ASSERT_GE(no, 0);
    passoClique(j, 35, 32);
    arvore.selecionar(no);
    j.treeNodeClick(no);
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());

    const std::vector<std::string> linhas = novas();
    ASSERT_EQ(linhas.size(), 1u);
    const std::string& linha = linhas[0];
    EXPECT_EQ(linha.rfind("DIM1, ", 0), 0u) << linha;
    EXPECT_EQ(linha.find("TH5,"), std::string::npos) << linha;
    const std::string fim = ", \"# in'\" ' the width; P9, X1, Y1";
    ASSERT_GE(linha.size(), fim.size());
    EXPECT_EQ(linha.substr(linha.size() - fim.size()), fim) << linha;
    // The program ran with the new line: the same text, and nothing of the
    // comment executed.
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 1);
    EXPECT_EQ(documentoAtual.tabelaCotas[1].texto, "# in'");
    EXPECT_EQ(obterTextoExibidoDaCota(documentoAtual.tabelaCotas[1]), "1.575 in'");
    EXPECT_EQ(documentoAtual.numPontos, 4);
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
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 1);
    const Cota& c = documentoAtual.tabelaCotas[1];
    EXPECT_EQ(c.texto, "Weld here");
    // The text's offset from the point, to the pixel grid.
    EXPECT_NEAR(c.valor1, 10, 0.1);
    EXPECT_NEAR(c.valor2, 8, 0.1);
}

namespace {

// The calculator's next showing: `texto` typed and confirmed (empty: ESC).
void passoCalculadora(const std::string& texto, std::string* legenda = nullptr) {
    roteiro::acrescentar({"calculadora", 0, "", [texto, legenda] {
                              JanelaCalculadora& c = janelaCalculadora();
                              if (legenda) *legenda = c.legenda();
                              if (texto.empty()) {
                                  c.pressionarEsc();
                                  return;
                              }
                              c.definirTexto("");
                              c.digitar(texto);
                              c.pressionarOk();
                          }});
}

// The text window's next showing: `texto` and the height typed, then OK
// (`ok`) or ESC.
void passoTexto(const std::string& texto, const std::string& altura, bool ok) {
    roteiro::acrescentar({"texto", ok ? plataforma::respostaOk : 0, "", [texto, altura] {
                              janelaDeTexto().rtb.definirTexto(texto);
                              if (!altura.empty()) janelaDeTexto().txtAltura = altura;
                          }});
}

// The dimension and detail tables as a run rebuilds them, for comparing the
// drawing a tool left with the one its stored lines make.
std::vector<std::string> tabelas() {
    std::vector<std::string> t;
    const Documento& d = documentoAtual;
    for (int32_t n = 1; n <= d.maiorNumeroCota; ++n) {
        const Cota& c = d.tabelaCotas[static_cast<size_t>(n)];
        if (c.nome.empty()) continue;
        t.push_back(c.nome + " " + std::to_string(c.tipo) + " " + std::to_string(c.elemento1.x) + " " +
                    std::to_string(c.elemento1.y) + " " + std::to_string(c.valor1) + " " + std::to_string(c.valor2) +
                    " " + std::to_string(c.valor3) + " " + c.texto);
    }
    for (int32_t n = 1; n <= d.numDetalhes(); ++n) {
        const Detalhe& v = d.detalhes[static_cast<size_t>(n)];
        t.push_back(v.nome + " " + std::to_string(v.circulo.x) + " " + std::to_string(v.circulo.y) + " " +
                    std::to_string(v.circulo.raio) + " " + std::to_string(v.ponto.x) + " " +
                    std::to_string(v.ponto.y) + " " + std::to_string(v.ampliacao));
    }
    return t;
}

}  // namespace

// The text tool: the words, in lines, and the height are written in the text
// window, then a click places the text on a point or on free space; ESC in
// the window, an empty text or ESC at the placement store nothing. The lines
// stored build the same texts when the program runs again.
TEST_F(CotasJanelaTeste, TextToolWritesThenPlacesTheText) {
    JanelaPrincipal& j = abrir();
    passoTexto("Cut here\r\nslowly", "5", true);
    passoClique(j, 20, 30);
    botao(j, 7, "r7");
    passoTexto("ignored", "", false);
    botao(j, 7, "r7");
    passoTexto("", "", true);
    botao(j, 7, "r7");
    passoTexto("never placed", "", true);
    passoEsc(j);
    botao(j, 7, "r7");
    passoTexto("P1", "2.5", true);
    passoClique(j, 10, 20);
    botao(j, 7, "r7");
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> linhas = novas();
    ASSERT_EQ(linhas.size(), 2u);
    // On free space the text stands at the clicked place, named by its
    // coordinates: the cursor lies on the pixel grid a tenth of a unit wide,
    // where (20, 30) reads as (19.95, 30).
    EXPECT_EQ(linhas[0], "DIM1, TEXT, (19.95, 30), TH5, TL0, A0, \"Cut here//slowly\"");
    EXPECT_EQ(linhas[1], "DIM2, TEXT, P1, TH2.5, TL0, A0, \"P1\"");
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 2);
    const Cota& livre = documentoAtual.tabelaCotas[1];
    EXPECT_EQ(livre.tipo, cotaTexto);
    EXPECT_DOUBLE_EQ(livre.elemento1.x, 19.95);
    EXPECT_DOUBLE_EQ(livre.elemento1.y, 30);
    EXPECT_DOUBLE_EQ(livre.valor1, 5);
    EXPECT_EQ(livre.texto, "Cut here//slowly");
    const Cota& noPonto = documentoAtual.tabelaCotas[2];
    EXPECT_EQ(noPonto.elemento1.x, 10);
    EXPECT_EQ(noPonto.elemento1.y, 20);
    const std::vector<std::string> antes = tabelas();
    executarPrograma(-1, false);
    EXPECT_EQ(tabelas(), antes);
}

// The detail tool: the zone's centre and a point of its rim picked, the scale
// asked with the calculator, the inset placed by a click; the line stored
// makes an inset of the zone's radius times the scale at the place clicked,
// and builds the same view when the program runs again. A cancel at any
// step stores nothing.
TEST_F(CotasJanelaTeste, DetailToolStoresTheView) {
    JanelaPrincipal& j = abrir();
    std::string legenda;
    passoClique(j, 10, 20);
    passoClique(j, 15, 20);
    passoCalculadora("3", &legenda);
    // With ORVANE_CAPTURA_DIR set the sketch is saved with the inset
    // following the cursor, and again with the view stored.
    const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
    roteiro::acrescentar({"selecao", 0, "", [&j, pasta] {
                              plataforma::SuperficieImagem& s = j.janela.superficie();
                              const double px = converterXParaTela(45), py = converterYParaTela(5);
                              s.simularMouse(Evento::mover, 0, 0, px, py);
                              if (pasta)
                                  dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie)
                                      .salvarPng(std::string(pasta) + "/detalhe_previa.png");
                              s.simularMouse(Evento::pressionar, 1, 0, px, py);
                              s.simularMouse(Evento::soltar, 1, 0, px, py);
                          }});
    botao(j, 7, "r10");
    if (pasta)
        dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie).salvarPng(std::string(pasta) + "/detalhe.png");
    // Cancelled at the scale, then at the rim.
    passoClique(j, 10, 20);
    passoClique(j, 15, 20);
    passoCalculadora("");
    botao(j, 7, "r10");
    passoClique(j, 10, 20);
    passoEsc(j);
    botao(j, 7, "r10");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(legenda, "Scale.");
    const std::vector<std::string> linhas = novas();
    ASSERT_EQ(linhas.size(), 1u);
    // The rim clicked at (15, 20) reads as (14.95, 20) and the place (45, 5)
    // as (44.95, 5.1) on the pixel grid.
    EXPECT_EQ(linhas[0], "DET, P1, R4.95, (44.95, 5.1), SCA3");
    ASSERT_EQ(documentoAtual.numDetalhes(), 1);
    const Detalhe& v = documentoAtual.detalhes[1];
    EXPECT_EQ(v.nome, "DET1");
    EXPECT_EQ(v.ponto.x, 10);
    EXPECT_EQ(v.ponto.y, 20);
    EXPECT_DOUBLE_EQ(v.circulo.x, 44.95);
    EXPECT_DOUBLE_EQ(v.circulo.y, 5.1);
    // The inset's radius is the zone's (P1 to the rim) times the scale.
    EXPECT_DOUBLE_EQ(v.circulo.raio, std::hypot(14.95 - 10, 20 - 20) * 3);
    EXPECT_DOUBLE_EQ(v.ampliacao, 3);
    const std::vector<std::string> antes = tabelas();
    executarPrograma(-1, false);
    EXPECT_EQ(tabelas(), antes);
}

// A detail view under the cursor is edited by the OK button (or a double
// click): inside the inset a new scale and a new place, inside the zone a new
// centre and radius; the view's own line is rewritten, its comment kept, and
// the program run again. Outside every view OK edits the tree's node.
TEST_F(CotasJanelaTeste, OkEditsTheDetailViewUnderTheCursor) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "detalhe.kvc", std::string(programa) + "DET, P1, R5, P4, SCA2 ' the weld\r\n"));
    plataforma::processarEventos();
    Vista& vista = vistas[0];
    vista.centroX = 30;
    vista.centroY = 20;
    vista.altura = static_cast<float>(0.1 * vista.alturaPixels);
    redesenhar();
    roteiro::limpar();
    ASSERT_EQ(documentoAtual.numDetalhes(), 1);
    ASSERT_TRUE(botoesExibicao.detalhes);
    plataforma::SuperficieImagem& s = j.janela.superficie();
    const auto apontar = [&s](double x, double y) {
        s.simularMouse(Evento::mover, 0, 0, converterXParaTela(x), converterYParaTela(y));
    };
    const auto linhaDet = [] { return documentoAtual.programa.linhas[8].texto; };
    // The inset about P4 (30, 40), radius 10: scale 4 and a new place.
    apontar(33, 41);
    std::string legenda;
    passoCalculadora("4", &legenda);
    passoClique(j, 45, 5);
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(legenda, "SCA");
    EXPECT_EQ(linhaDet(), "DET, P1, R5, (44.95, 5.1), SCA4 ' the weld");
    ASSERT_EQ(documentoAtual.numDetalhes(), 1);
    EXPECT_DOUBLE_EQ(documentoAtual.detalhes[1].circulo.raio, 20);
    EXPECT_DOUBLE_EQ(documentoAtual.detalhes[1].circulo.x, 44.95);
    EXPECT_TRUE(botoesExibicao.detalhes);
    // The zone about P1 (10, 20), radius 5: centred on P2 with radius 3; the
    // calculator starts from the zone's radius.
    apontar(12, 21);
    std::string inicial;
    passoClique(j, 50, 20);
    roteiro::acrescentar({"calculadora", 0, "", [&inicial] {
                              JanelaCalculadora& c = janelaCalculadora();
                              inicial = c.texto();
                              c.definirTexto("");
                              c.digitar("3");
                              c.pressionarOk();
                          }});
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(inicial, "5");
    EXPECT_EQ(linhaDet(), "DET, P2, R3, (44.95, 5.1), SCA4 ' the weld");
    const Detalhe& v = documentoAtual.detalhes[1];
    EXPECT_EQ(v.ponto.x, 50);
    EXPECT_DOUBLE_EQ(v.circulo.raio, 12);
    // A cancelled place changes nothing.
    const std::string antes = linhaDet();
    apontar(46, 6);
    passoCalculadora("2");
    passoEsc(j);
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(linhaDet(), antes);
}

// The dimension-text dialog asks for the value with the calculator: a double
// click on the value box or on the composed text opens it on the value under
// the value's caption; what is typed there becomes the value, a cancel keeps
// it. The dialog stands at the drawing's top-left corner and is hidden while
// the calculator is open. The inputs that count stand out by their
// background.
TEST_F(CotasJanelaTeste, TheDialogAsksTheValueWithTheCalculator) {
    JanelaPrincipal& j = abrir();
    using plataforma::JanelaAbas;
    struct Caso {
        CampoCota clicado;
        const char* digitado;  // "": the calculator cancelled
        const char* valor;
        const char* texto;
    };
    const Caso casos[] = {
        // The calculator hands an expression back in brackets, the form the
        // nominal-value option shows as its value.
        {CampoCota::valor, "2*6", "(2*6)", "(2*6)"},
        {CampoCota::imagem, "", "(2*6)", "(2*6)"},
        {CampoCota::imagem, "40", "40", "40"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        std::string legenda, inicial, mostrado, anterior;
        bool escondido = false;
        int x = -1, y = -1;
        roteiro::acrescentar({"abas", 0, "", [&c, &anterior] {
                                  anterior = parametrosTextoCota.valor;
                                  janelaDialogoCota().duploClique(campoDialogoCota(c.clicado));
                              }});
        roteiro::acrescentar({"calculadora", 0, "", [&c, &legenda, &inicial, &escondido] {
                                  // The dialog is out of the calculator's way.
                                  escondido = !janelaDialogoCota().visivel();
                                  JanelaCalculadora& k = janelaCalculadora();
                                  legenda = k.legenda();
                                  inicial = k.texto();
                                  if (*c.digitado == 0) {
                                      k.pressionarEsc();
                                      return;
                                  }
                                  k.definirTexto("");
                                  k.digitar(c.digitado);
                                  k.pressionarOk();
                              }});
        // Shown again after the calculator, with what it left.
        roteiro::acrescentar({"abas", 1, "", [&mostrado, &x, &y] {
                                  JanelaAbas& d = janelaDialogoCota();
                                  if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                      d.salvarPng(std::string(pasta) + "/dialogo_cota.png");
                                  mostrado = d.campo(campoDialogoCota(CampoCota::imagem)).valor;
                                  d.posicao(x, y);
                              }});
        botao(j, 7, "r9");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(escondido);
        // At the top-left corner of the drawing area.
        int xArea = 0, yArea = 0;
        j.janela.superficie().origemNaTela(xArea, yArea);
        EXPECT_EQ(x, xArea);
        EXPECT_EQ(y, yArea);
        EXPECT_EQ(legenda, "Value.");
        EXPECT_EQ(inicial, anterior);
        EXPECT_EQ(parametrosTextoCota.valor, c.valor);
        EXPECT_EQ(mostrado, c.texto);
    }
    // The value's box stands out while the value counts, the prefix's not
    // until a prefix is typed.
    JanelaAbas& d = janelaDialogoCota();
    EXPECT_TRUE(d.campo(campoDialogoCota(CampoCota::valor)).destaque);
    EXPECT_FALSE(d.campo(campoDialogoCota(CampoCota::prefixo)).destaque);
    d.digitar(campoDialogoCota(CampoCota::prefixo), "2x");
    EXPECT_TRUE(d.campo(campoDialogoCota(CampoCota::prefixo)).destaque);
    d.digitar(campoDialogoCota(CampoCota::prefixo), "");
    EXPECT_FALSE(d.campo(campoDialogoCota(CampoCota::prefixo)).destaque);
}

namespace {

// The pixels of the sketch in the selection colour, the colour the pick's
// temporaries take on the background.
int pixelsDaPrevia() {
    auto& s = dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie);
    const int32_t cor = parametrosSistema.coresSistema[8];
    int n = 0;
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x) n += s.corPixel(x, y) == cor ? 1 : 0;
    return n;
}

}  // namespace

// Every tool whose dimension is placed by a click shows the dimension
// following the cursor before the click: the placement's pick finds the
// moving dimension drawn on the sketch.
TEST_F(CotasJanelaTeste, EveryPlacedDimensionFollowsTheCursor) {
    JanelaPrincipal& j = abrir();
    struct Caso {
        const char* chave;
        std::vector<std::pair<double, double>> picks;
        std::pair<double, double> lugar;
    };
    const Caso casos[] = {
        {"r1", {{10, 20}}, {20, 28}},
        {"r2", {{10, 20}, {50, 20}}, {30, 30}},
        {"r3", {{20, 20}}, {20, 28}},
        {"r4", {{45, 20}}, {40, 30}},
        {"r5", {{45, 20}}, {38, 8}},
        {"r6", {{40, 20}, {30, 30}}, {35, 25}},
        {"r7", {}, {20, -8}},
        {"r11", {{10, 20}}, {20, 28}},
        {"r14", {{30, 40}}, {25, 48}},
        {"r15", {{30, 40}}, {35, 20}},
    };
    const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        const std::string chave = c.chave;
        if (chave == "r7") passoTexto("Note", "", true);
        if (chave == "r11") roteiro::acrescentar({"entrada", plataforma::respostaOk, "Weld", nullptr});
        for (const auto& [x, y] : c.picks) passoClique(j, x, y);
        int previa = -1;
        roteiro::acrescentar({"selecao", 0, "", [&j, &c, &previa, pasta] {
                                  plataforma::SuperficieImagem& s = j.janela.superficie();
                                  const double px = converterXParaTela(c.lugar.first);
                                  const double py = converterYParaTela(c.lugar.second);
                                  s.simularMouse(Evento::mover, 0, 0, px, py);
                                  previa = pixelsDaPrevia();
                                  if (pasta)
                                      dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie)
                                          .salvarPng(std::string(pasta) + "/previa_" + c.chave + ".png");
                                  s.simularMouse(Evento::pressionar, 1, 0, px, py);
                                  s.simularMouse(Evento::soltar, 1, 0, px, py);
                              }});
        // The tools that go on after a dimension end at the next pick (the
        // comment at the next empty text).
        if (chave == "r11") roteiro::acrescentar({"entrada", plataforma::respostaOk, "", nullptr});
        else passoEsc(j);
        const size_t antes = novas().size();
        botao(j, 7, chave);
        roteiro::limpar();
        EXPECT_GT(previa, 0);
        EXPECT_EQ(novas().size(), antes + 1);
    }
}

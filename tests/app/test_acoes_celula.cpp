// The parameter panel's rows whose value is picked on the sketch through a
// tool of their own, through the real panel and the real sketch: the placed
// part, the intersection points, the notable points of named profiles and
// the placement of profiles that hang on the cursor. Each row's
// value is checked from outside: a point by the coordinates the language
// gives for it, a placed part by the placement that holds it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "language/expressoes.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "statements/nesting/aplicacao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "windows/app/main/tabela_comandos.h"
#include "drawing/redesenho.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A 20 x 10 part PF1 at the origin, placed once with its lower-left corner on
// P2 (50, 20); the lines L1 and L2 cross at (120, 60), where no point is
// defined; P9 (170, 80) stands alone.
const char* const desenho =
    "P1 = X0, Y0\r\nP2 = X50, Y20\r\nPF1, PFRET, B20, H10, P1\r\nBLANK, W200, H100, DP5\r\n"
    "PRT1, PF1, NP3\r\nAPL, P2, PF1\r\nP5 = X100, Y60\r\nP6 = X140, Y60\r\nP7 = X120, Y40\r\n"
    "P8 = X120, Y80\r\nL1, P5, P6\r\nL2, P7, P8\r\nP9 = X170, Y80\r\n";

class AcoesCelulaTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        perfilEmMovimento = Perfil{};
        JanelaTeste::TearDown();
    }
};

// The coordinates the language gives for a point reference ("" when it has none).
// The drawing framed the same way for every case (so the clicks' sketch
// positions stand on the objects they aim at) and the panel's first section
// emptied for the case's own rows.
SecaoComandos& enquadrarComSecaoVazia() {
    Vista& v = vistas[0];
    v.centroX = 95;
    v.centroY = 50;
    v.altura = 130;
    redesenhar();
    SecaoComandos& s = tabelaComandos.secoes[0];
    s = SecaoComandos{};
    return s;
}

bool coordenadas(const std::string& referencia, double& x, double& y) {
    std::string tx = "(xp, " + referencia + ")", ty = "(yp, " + referencia + ")";
    if (avaliarExpressao(tx, false) != 0 || avaliarExpressao(ty, false) != 0) return false;
    x = std::stod(tx);
    y = std::stod(ty);
    return true;
}

TEST_F(AcoesCelulaTeste, EachPickedKindWritesWhatWasPickedIntoItsRow) {
    struct Caso {
        char tipo;
        double x, y;       // the click on the sketch
        bool ponto;        // the value is a point reference at (x, y)
        std::string valor; // otherwise the value expected ("" the placed copy's name)
        bool arvore = false;  // picked by its node in the document tree
    };
    const Caso casos[] = {
        {'J', 50, 25, false, "", true},  // the placed copy, picked in the document tree
        {'J', 60, 20, false, ""},        // the same copy, its lower edge clicked on the sketch
        {'A', 60, 20, false, "PF2"},     // a profile: the copy's own, by its name
        {'N', 120, 60, true, ""},        // where L1 crosses L2
        {'&', 170, 80, false, "P9"},     // a position for the profiles of row 1
        // The points of PF1 (20 x 10 from the origin), named in row 1: its
        // upper right corner, and the middle of its lower edge.
        {'n', 20, 10, true, ""},
        {'n', 10, 0, true, ""},
        {'n', 170, 80, false, ""},  // P9 is no point of PF1: the click is passed over
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        JanelaPrincipal& j = iniciar(escreverPrograma("acoes.kvc", desenho));
        ASSERT_EQ(documentoAtual.numEncaixes(), 1);
        SecaoComandos& s = enquadrarComSecaoVazia();
        s.itens = {{0, "Title", "", 0, 0, ""},  {1, "Profiles", " @", 0, 0, ""}, {2, "Point", " @", 0, 0, ""},
                   {3, "Picked", std::string(" ") + c.tipo, 0, 0, ""}};
        refazerPosicaoDoIndice(s);

        int elementosNoCursor = -1;
        roteiro::acrescentar({"parametros", 0, "", [] {
                                  PainelParametros& p = painelParametros();
                                  p.acionar(2);
                                  p.pressionarOk();
                              }});
        roteiro::acrescentar({"selecao", 0, "", [&j, &elementosNoCursor, c] {
                                  elementosNoCursor = perfilEmMovimento.elementosAtivos;
                                  if (c.arvore) {
                                      // The copy picked by its node in the document tree.
                                      plataforma::Arvore& arvore = estadoJanela().TreeView1;
                                      j.janela.arvore().clicarNo(
                                          arvore.localizar(documentoAtual.pecasEncaixadas.at(1).perfis.at(1).chave));
                                      return;
                                  }
                                  clicarNoEsboco(j, c.x, c.y);
                              }});
        // The list kinds go on picking until Esc.
        if (c.tipo == 'N' || c.tipo == 'n' || c.tipo == '&')
            roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        std::vector<std::string> respostas(8);
        respostas[1] = "PF1";
        respostas[2] = "P1";
        std::string chave, mascara;
        EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
        EXPECT_TRUE(roteiro::vazio());
        const std::string valor = respostas[3];
        if (c.ponto) {
            double x = 0, y = 0;
            ASSERT_TRUE(coordenadas(valor, x, y)) << valor;
            EXPECT_NEAR(x, c.x, 1e-6) << valor;
            EXPECT_NEAR(y, c.y, 1e-6) << valor;
        } else if (c.tipo == 'J') {
            // The copy's own name, never the part's profile.
            const GeometriaPeca& colocada = documentoAtual.pecasEncaixadas.at(1);
            ASSERT_GT(colocada.perfis.size(), 1u);
            EXPECT_EQ(valor, colocada.perfis[1].nome);
            EXPECT_NE(valor, "PF1");
        } else {
            EXPECT_EQ(valor, c.valor);
        }
        // Only the placement hangs the profiles on the cursor while it picks.
        if (c.tipo == '&') EXPECT_GT(elementosNoCursor, 0);
        else EXPECT_EQ(elementosNoCursor, 0);
        EXPECT_EQ(perfilEmMovimento.elementosAtivos, 0);
        EXPECT_TRUE(referenciaSelecionada.empty());
        encerrarJanela();
        limparEditorPrograma();
        responderComoUsuario();
        zerarSelecaoEVistas();
    }
}


// Every row kind whose value is a pick on the sketch, through the real panel:
// the row asked for, the object clicked, and what the row, the answers and
// the working values hold afterwards. The drawing names what lies under each
// click: L1 runs through (110, 60), C1 has its rim at (180, 30), P9 stands at
// (170, 80), SET1 starts at (60, 90), PF1's right side passes (20, 5). The
// list kinds keep picking until Esc; where both a profile and its element lie
// under the pointer, the kinds that offer every find show the choice list and
// its first item (the element) is taken.
TEST_F(AcoesCelulaTeste, EachSketchPickKindWritesTheObjectClicked) {
    struct Caso {
        char tipo;
        double x, y;        // the click on the sketch
        std::string valor;  // what the row holds afterwards
        bool escolha = false;  // the finds under the pointer are offered in a list
    };
    const Caso casos[] = {
        {'l', 110, 60, "L1"},   {'c', 180, 30, "C1"},   {'i', 180, 30, "C1"},
        {'i', 110, 60, "L1"},   {'Q', 170, 80, "P9"},   {'T', 170, 80, "P9"},
        {'G', 110, 60, "L1"},   {'j', 110, 60, "L1"},   {'C', 60, 90, "SET1"},
        {'e', 170, 80, "P9"},   {'a', 20, 5, "(e2,PF1)", true},
        {'b', 20, 5, "E3"},     // the element reference "(e2" read as element 2 + 1
        {'s', 20, 5, "PF1"},    {'S', 20, 5, "PF1"},    {'p', 170, 80, "P9"},
        // The list kinds.
        {'P', 170, 80, "P9"},   {'L', 110, 60, "L1"},   {'g', 180, 30, "C1"},
        {'h', 20, 5, "(e2, PF1)", true},                {'H', 20, 5, "PF1"},
        {'E', 170, 80, "P9"},   {'K', 60, 90, "SET1"},  {'w', 20, 5, "PF1"},
        {'z', 20, 5, "PF1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        JanelaPrincipal& j = iniciar(escreverPrograma(
            "escolhas.kvc", std::string(desenho) + "C1 = X170, Y30, R10\r\nSET1 = LIN, (60, 90), NP3, A, D5\r\n"));
        SecaoComandos& s = enquadrarComSecaoVazia();
        s.itens = {{0, "Title", "", 0, 0, ""}, {1, "Picked", std::string(" ") + c.tipo, 0, 0, ""}};
        refazerPosicaoDoIndice(s);
        std::string naLinha;
        roteiro::acrescentar({"parametros", 0, "", [&naLinha] {
                                  PainelParametros& p = painelParametros();
                                  p.acionar(0);
                                  naLinha = p.linha(0).valor;
                                  p.pressionarOk();
                              }});
        roteiro::acrescentar({"selecao", 0, "", [&j, c] { clicarNoEsboco(j, c.x, c.y); }});
        if (c.escolha) roteiro::acrescentar({"escolha", 1, "", nullptr});
        if (std::string("PLghHEKwz").find(c.tipo) != std::string::npos)
            roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        std::vector<std::string> respostas(3);
        std::string chave, mascara;
        EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(naLinha, c.valor);
        EXPECT_EQ(respostas[1], c.valor);
        ASSERT_GT(valoresParametros.size(), 1u);
        EXPECT_EQ(valoresParametros[1], c.valor);
        for (const std::string& caixa : caixasMostradas()) ADD_FAILURE() << caixa;
        EXPECT_TRUE(referenciaSelecionada.empty());
        encerrarJanela();
        limparEditorPrograma();
        responderComoUsuario();
        zerarSelecaoEVistas();
    }
    tabelaComandos.secoes[0] = SecaoComandos{};
}

}  // namespace

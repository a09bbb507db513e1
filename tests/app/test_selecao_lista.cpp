// Selection lists on the sketch through the real window: picks that add and
// take out, ranges, chains of connected lines and arcs, window and crossing
// selection, whole parts; the marking of a list; all against a drawing whose
// answers are known by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/janela_teste.h"
#include "kernel/geometry/elementos.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "texts/listas.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/main/selecao_lista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A closed chain: L1 (0,20)-(20,20), L2 (20,20)-(20,40), the arc C1 from
// (20,40) over (10,50) to (0,40), and L3 drawn from (0,20) up to (0,40) (it
// runs against the walk). Beside it the nested squares PF3 (35..75, -5..35)
// around PF4 (37..67, -3..27) around PF2 (40..50, 0..10); PF1 is the sheet
// round everything, and P12 a point far away.
const char* const desenho =
    "P1, X0, Y20\r\nP2, X20, Y20\r\nP3, X20, Y40\r\nP4, X0, Y40\r\nL1, P1, P2\r\nL2, P2, P3\r\n"
    "A1, P3, (10, 50), P4\r\nL3, P1, P4\r\nPF1, PFRET, B100, H80, A0, (-10, -10)\r\n"
    "PF2, PFRET, B10, H10, A0, (40, 0)\r\nPF3, PFRET, B40, H40, A0, (35, -5)\r\n"
    "PF4, PFRET, B30, H30, A0, (37, -3)\r\nP12, X85, Y65\r\n";

class SelecaoListaTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        perfilRealcado = Perfil{};
        JanelaTeste::TearDown();
    }
    // The window on the drawing, a fifth of a unit per pixel about (35, 20);
    // PF1 is the sheet.
    JanelaPrincipal& abrir() {
        JanelaPrincipal& j = iniciar(escreverPrograma("lista.kvc", desenho));
        documentoAtual.tabelaPerfis.at(1).nome = "BLANK";
        plataforma::processarEventos();
        Vista& v = vistas[0];
        v.centroX = 35;
        v.centroY = 20;
        v.altura = static_cast<float>(0.2 * v.alturaPixels);
        redesenhar();
        return j;
    }
    static void botao(JanelaPrincipal& j, const char* chave, bool valor = true) {
        plataforma::BarraFerramentas& barra = j.tb(8);
        barra.definirValor(barra.indice(chave), valor);
    }
};

// What the user does at one pick: press snap keys, then click a world point
// (or Esc).
struct Passo {
    std::vector<const char*> botoes;
    double x, y;
    bool esc = false;
};

TEST_F(SelecaoListaTeste, PicksBuildTheListTheUserMeans) {
    // "@" stands for the range keyword of the language in force.
    const std::string ate = "@";
    struct Caso {
        const char* nome;
        int32_t mascara;
        int32_t pecas;
        std::vector<Passo> passos;  // an Esc ends each case
        std::string esperada;
    };
    const Caso casos[] = {
        // Picking a listed point again takes it out.
        {"again", 1, 0, {{{}, 0, 20}, {{}, 20, 20}, {{}, 0, 20}}, "P2"},
        {"cancel", 1, 0, {}, ""},
        // The range key puts the range keyword before the next pick.
        {"range", 1, 0, {{{}, 0, 20}, {{"r29"}, 0, 40}}, "P1, " + ate + ", P4"},
        // The chain walks every connected line and arc once, in order, the
        // last one taken against its direction.
        {"chain", 6, 0, {{{"r27"}, 10, 20}}, "L1, L2, C1, L3"},
        // A window from left to right takes what lies wholly inside.
        {"window", 7, 0, {{{"r28"}, -5, 15}, {{}, 25, 35}}, "P1, P2, L1"},
        // From right to left it also takes what it cuts.
        {"crossing", 7, 0, {{{"r28"}, 25, 35}, {{}, -5, 15}}, "P1, P2, L1, " + ate + ", L3"},
        // Profiles wholly inside, the sheet never; a run of three numbers
        // is written as a range.
        {"profiles", 16, 0, {{{"r28"}, 30, -10}, {{}, 80, 40}}, "PF2, " + ate + ", PF4"},
        // A mid-point reference in parentheses is taken out whole.
        {"snap", 3, 0, {{{"r32"}, 5, 20}, {{"r32"}, 5, 20}, {{}, 20, 20}}, "P2"},
        // The inner square widened to its whole part: the outer contour, then
        // every contour inside it.
        {"whole", 16, 1, {{{}, 45, 0}}, "PF3, PF2, PF4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir();
        for (const Passo& p : c.passos)
            roteiro::acrescentar({"selecao", 0, "", [&j, p, nome = std::string(c.nome)] {
                                      for (const char* b : p.botoes) botao(j, b);
                                      j.janela.superficie().simularMouse(plataforma::SuperficieImagem::EventoMouse::mover, 0,
                                                                         0, converterXParaTela(p.x), converterYParaTela(p.y));
                                      if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                          j.janela.gravarCaptura(std::string(pasta) + "/lista_" + nome + ".png");
                                      clicarNoEsboco(j, p.x, p.y);
                                  }});
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        int32_t mascara = c.mascara;
        std::string lista = "leftover";
        capturarPosicaoMouse(estadoJanela(), mascara, lista, ModoPrevia::nenhuma, false, c.pecas);
        EXPECT_TRUE(roteiro::vazio());
        std::string esperada = c.esperada;
        if (const size_t k = esperada.find('@'); k != std::string::npos)
            esperada.replace(k, 1, palavraChave(kw::MOVCONJ_ATE));
        EXPECT_EQ(lista, esperada) << ultimoErro.textoErro1;
        // The keys are released and the marking put back.
        EXPECT_FALSE(j.tb(8).valor(j.tb(8).indice("r27")));
        EXPECT_FALSE(j.tb(8).valor(j.tb(8).indice("r28")));
        EXPECT_EQ(perfilRealcado.elementosAtivos, 0);
        encerrarJanela();
        limparEditorPrograma();
        roteiro::limpar();
        responderComoUsuario();
        zerarSelecaoEVistas();
    }
}

// While the list grows its objects are marked: after P1 and L1 the marking
// holds P1's point and L1's line.
TEST_F(SelecaoListaTeste, ListedObjectsStayMarkedWhileTheListGrows) {
    JanelaPrincipal& j = abrir();
    std::vector<Elemento> marcados;
    passoCliqueNoEsboco(j, 0, 20);
    passoCliqueNoEsboco(j, 10, 20);
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              marcados.assign(perfilRealcado.elementos.begin(),
                                              perfilRealcado.elementos.begin() + perfilRealcado.elementosAtivos);
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    int32_t mascara = 3;
    std::string lista;
    capturarPosicaoMouse(estadoJanela(), mascara, lista, ModoPrevia::nenhuma, false, 0);
    EXPECT_EQ(lista, "P1, L1");
    ASSERT_EQ(marcados.size(), 2u);
    EXPECT_EQ(marcados[0].tipo, tipoPonto);
    EXPECT_EQ(marcados[0].x, 0);
    EXPECT_EQ(marcados[0].y, 20);
    EXPECT_EQ(marcados[1].tipo, tipoReta);
    EXPECT_EQ(marcados[1].nome, "L1");
}

// The main window's confirm button during a list ends it with what was
// picked: after P1 and P2 the list is P1 and P2 wherever the pointer rests
// (the button is off the sketch: the pointer's last place on the sketch is
// no choice of the user's). With nothing picked yet it takes the object
// under the pointer alone, L1. The button gets back its caption afterwards.
TEST_F(SelecaoListaTeste, ConfirmButtonEndsTheListWithWhatWasPicked) {
    JanelaPrincipal& j = abrir();
    plataforma::Botao& ok = j.janela.botaoOk();
    const std::string legenda = ok.legenda();
    std::string legendaNaEspera;
    const auto pousarEConfirmar = [&j, &legendaNaEspera](double x, double y) {
        return [&j, &legendaNaEspera, x, y] {
            legendaNaEspera = j.janela.botaoOk().legenda();
            j.janela.superficie().simularMouse(plataforma::SuperficieImagem::EventoMouse::mover, 0, 0,
                                               converterXParaTela(x), converterYParaTela(y));
            j.janela.botaoOk().clicar();
        };
    };
    struct Caso {
        const char* nome;
        bool escolherAntes;
        double x, y;  // where the pointer rests when OK is pressed
        const char* lista;
    };
    for (const Caso& c : {Caso{"picks, pointer off the drawing", true, -60, -60, "P1, P2"},
                          Caso{"picks, pointer on L1", true, 10, 20, "P1, P2"},
                          Caso{"no pick, pointer on L1", false, 10, 20, "L1"}}) {
        SCOPED_TRACE(c.nome);
        roteiro::limpar();
        responderComoUsuario();
        if (c.escolherAntes) {
            passoCliqueNoEsboco(j, 0, 20);
            passoCliqueNoEsboco(j, 20, 20);
        }
        roteiro::acrescentar({"selecao", 0, "", pousarEConfirmar(c.x, c.y)});
        int32_t mascara = 3;
        std::string lista;
        capturarPosicaoMouse(estadoJanela(), mascara, lista, ModoPrevia::nenhuma, false, 0);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(lista, c.lista);
        EXPECT_EQ(legendaNaEspera, "OK");
        EXPECT_EQ(ok.legenda(), legenda);
        EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
    }
    // Captioned "DEL" the button does nothing at all.
    ok.definirLegenda("DEL");
    estadoJanela().selecao.confirmadaPeloOk = true;
    limparErro("");
    j.ok1Click();
    EXPECT_TRUE(estadoJanela().selecao.confirmadaPeloOk);
    EXPECT_FALSE(static_cast<bool>(ultimoErro.numeroErro));
    ok.definirLegenda(legenda);
    estadoJanela().selecao.confirmadaPeloOk = false;
}

// The marking of a list: the first item is a statement word and marks
// nothing; a range marks every number between its ends; a range between two
// kinds marks only its ends.
TEST_F(SelecaoListaTeste, MarkingFollowsItemsAndRanges) {
    abrir();
    const std::string ate = palavraChave(kw::MOVCONJ_ATE);
    struct Caso {
        std::string texto;
        std::vector<std::string> nomes;
    };
    const Caso casos[] = {
        {",P1,P2", {"P1", "P2"}},
        {"P1,P2", {"P2"}},
        {",P1," + ate + ",P4", {"P1", "P2", "P3", "P4"}},
        {",P1," + ate + ",L3", {"P1", "L3"}},
        {",PF2", {"", "", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        perfilRealcado = Perfil{};
        std::string t = c.texto;
        definirPTE(estadoJanela().selecao, t, false);
        std::vector<std::string> nomes;
        for (int32_t i = 0; i < perfilRealcado.elementosAtivos; ++i) nomes.push_back(perfilRealcado.elementos[static_cast<size_t>(i)].nome);
        if (c.texto == ",PF2") {
            ASSERT_EQ(perfilRealcado.elementosAtivos, 4);
            // The square's corners, from (40, 0).
            EXPECT_EQ(perfilRealcado.elementos[0].tipo, tipoReta);
            continue;
        }
        EXPECT_EQ(nomes, c.nomes);
    }
    perfilRealcado = Perfil{};
}

// The window selection on its own: a list that already names P12 still
// takes P1; with notable points shown a point window takes none of the
// table's points.
TEST_F(SelecaoListaTeste, WindowSkipsOnlyWhatIsListed) {
    abrir();
    std::string lista = ",P12,";
    selecionarPorJanela(estadoJanela().selecao, 1, criarPontoXY(-5, 15), criarPontoXY(25, 35), lista);
    EXPECT_EQ(lista, ",P12,P1,P2,");
    lista = ",P1,";
    selecionarPorJanela(estadoJanela().selecao, 1, criarPontoXY(-5, 15), criarPontoXY(25, 35), lista);
    EXPECT_EQ(lista, ",P1,P2,");
    estadoJanela().selecao.pontosNotaveis = {criarPontoXY(0, 20)};
    lista = ",";
    selecionarPorJanela(estadoJanela().selecao, 1, criarPontoXY(-5, 15), criarPontoXY(25, 35), lista);
    EXPECT_EQ(lista, ",");
    selecionarPorJanela(estadoJanela().selecao, 129, criarPontoXY(-5, 15), criarPontoXY(25, 35), lista);
    EXPECT_EQ(lista, ",1,");
    estadoJanela().selecao.pontosNotaveis.clear();
    // The outer contour and a hole of one part give the same whole part.
    lista = ",PF3, PF2,";
    completarPecasInteiras(lista);
    EXPECT_EQ(lista, ",PF3,PF2,PF4,");
    lista = ",PF1,";
    completarPecasInteiras(lista);
    // The sheet alone is its own part, with every contour inside it.
    EXPECT_EQ(lista, ",PF1,PF2,PF3,PF4,");
}

// Every tool that acts on a list picked on the sketch, started by its key:
// OK with nothing picked says so in a box and stores nothing, the tool
// waits, and the objects then picked and confirmed give the tool's line.
TEST_F(SelecaoListaTeste, OkWithNothingPickedSaysSoAndTheToolWaitsForAPick) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    const char* const quadrado =
        "L1 = X0, Y0, X10, Y0\r\nL2 = X10, Y0, X10, Y10\r\nL3 = X10, Y10, X0, Y10\r\nL4 = X0, Y10, X0, Y0\r\n";
    struct Caso {
        const char* nome;
        const char* programa;
        int barra;
        const char* chave;
        double vazioX, vazioY;  // a place where nothing lies
        std::vector<std::pair<double, double>> picks;    // the clicks after the box
        std::function<void(JanelaPrincipal&)> terminar;  // the steps after the confirmed list
        CodigoMensagem mensagem;
        std::string linha;  // the one line stored
    };
    const auto esc = [](JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    };
    const std::vector<Caso> casos = {
        {"delete (modify palette)", quadrado, 10, "r8", 5, 5, {{5, 0}},
         [esc](JanelaPrincipal& j) {
             roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
             esc(j);
         },
         CodigoMensagem{3860}, "DEL, L1"},
        // The selection starts as a window again after the box: two corners
        // round the square take its four lines.
        {"profile from picked elements (profiles bar)", quadrado, 2, "r19", 5, 5,
         {{-5, -5}, {15, 15}},
         esc, CodigoMensagem{3865}, "PF1, PFC, L1, TO, L4"},
        {"delete a placed part (nesting bar)",
         "P1 = X50, Y40\r\nPF1, PFRET, B40, H20, P1\r\nBLANK, W300, H200, DP5, M5, DBP4\r\nPRT1, PF1, NP50\r\n", 14,
         "r11", 70, 70, {{70, 40}}, nullptr, CodigoMensagem{3865}, "DEL, PF1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string esperada = obterMensagemGeral(c.mensagem);
        ASSERT_FALSE(esperada.empty());
        JanelaPrincipal& j = iniciar(escreverPrograma("nada.kvc", c.programa));
        plataforma::processarEventos();
        ajustarVistaDeTeste(c.vazioX, c.vazioY);
        roteiro::limpar();
        responderComoUsuario();
        // What the tool stored on entry (the nesting's separator) is not the
        // OK's: the lines as the first pick waits are the measure.
        std::vector<std::string> antes;
        bool primeiroOk = true;
        const auto ok = [&j, &c, &antes, &primeiroOk] {
            if (primeiroOk) antes = textosDoPrograma();
            primeiroOk = false;
            j.janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(c.vazioX),
                                               converterYParaTela(c.vazioY));
            j.janela.botaoOk().clicar();
        };
        roteiro::acrescentar({"selecao", 0, "", ok});
        roteiro::acrescentar({"caixa", plataforma::respostaOk, "", nullptr});
        // The tool still waits after the box, with nothing stored.
        std::vector<std::string> aoEsperar;
        bool esperou = false;
        for (size_t k = 0; k < c.picks.size(); ++k)
            roteiro::acrescentar({"selecao", 0, "", [&, k] {
                                      if (k == 0) {
                                          esperou = true;
                                          aoEsperar = textosDoPrograma();
                                      }
                                      clicarNoEsboco(j, c.picks[k].first, c.picks[k].second);
                                  }});
        roteiro::acrescentar({"selecao", 0, "", ok});
        if (c.terminar) c.terminar(j);
        plataforma::BarraFerramentas& barra = j.tb(c.barra);
        barra.definirVisivel(true);
        const int i = barra.indice(c.chave);
        ASSERT_GT(i, 0);
        j.tbButtonClick(c.barra, i);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
        const std::vector<std::string> mostradas = caixasMostradas();
        EXPECT_FALSE(mostradas.empty());
        if (!mostradas.empty()) EXPECT_NE(mostradas[0].find(esperada), std::string::npos) << mostradas[0];
        EXPECT_TRUE(esperou);
        EXPECT_EQ(aoEsperar, antes);
        std::vector<std::string> depois = antes;
        depois.push_back(c.linha);
        EXPECT_EQ(textosDoPrograma(), depois);
        encerrarJanela();
        zerarSelecaoEVistas();
    }
}

}  // namespace

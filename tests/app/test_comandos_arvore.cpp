// The document tree's node clicks through the real window: the information
// grid of an element, the emphasis on the sketch, and the pop-up menu of a
// node's commands (NC listing at a cut, switching a cut off and on, hide,
// centre, definition, edit).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "apoio_janela.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/info_elemento.h"
#include "wiring/inicio.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/janela_texto.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "support/ambiente_teste.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "wiring/inicializacao.h"
#include "platform/widgets/superficie.h"

namespace {

namespace fs = std::filesystem;
namespace roteiro = plataforma::roteiro;

// Two rectangles cut by one tool; no end statement, so the CL output stays
// open and the listing is built from it.
const char* const programaCorte =
    "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\nP2 = X200, Y0\r\nPF2, PFRET, B40, H40, P2\r\n"
    "BLANK, W1000, H500, DP5\r\nTOOL, D2, LASER\r\nCUT1 = PF1\r\nCUT2 = PF2\r\n";

// A point, a sloped line and a full circle.
const char* const programaGeometria = "P1, X10, Y20\r\nP2, X40, Y60\r\nL1, P1, P2\r\nC1, P2, R5\r\n";

class ComandosArvoreTeste : public ::testing::Test {
protected:
    void SetUp() override {
        roteiro::limpar();
        responderComoUsuario();
        instalacao_ = std::make_unique<InstalacaoTeste>(2);
        iniciarArquivoSistema();
        limparEditorPrograma();
    }
    void TearDown() override {
        encerrarJanela();
        perfilRealcado = Perfil{};
        realceAtivo = 0;
        limparLinhasISO();
        instalacao_.reset();
    }

    JanelaPrincipal& iniciar(const std::string& texto) {
        const std::string caminho = (fs::path(pasta_.caminho()) / "arvore.kvc").string();
        escreverArquivo(caminho, texto);
        iniciarJanelas(caminho);
        roteiro::limpar();
        responderComoUsuario();
        return janelaPrincipal();
    }
    static int no(const std::string& chave) { return estadoJanela().TreeView1.localizar(chave); }
    // A right click on a node whose menu is answered with `escolha`.
    static void menu(JanelaPrincipal& j, const std::string& chave, int escolha) {
        roteiro::acrescentar({"menu", escolha, "", nullptr});
        j.janela.arvore().clicarNoDireito(no(chave));
    }
    static std::vector<roteiro::Registro> registrosDe(const std::string& tipo) {
        std::vector<roteiro::Registro> r;
        for (const auto& registro : roteiro::registros())
            if (registro.tipo == tipo) r.push_back(registro);
        return r;
    }
    static std::string linhaPrograma(int32_t n) { return documentoAtual.programa.linhas[static_cast<size_t>(n)].texto; }

    PastaTemporaria pasta_;
    std::unique_ptr<InstalacaoTeste> instalacao_;
};

// "(x, y)" read back as two numbers.
bool lerPar(const std::string& texto, double& x, double& y) {
    return std::sscanf(texto.c_str(), " (%lf , %lf)", &x, &y) == 2;
}

// Whether a pixel near the point is not the background.
bool desenhadoPerto(plataforma::SuperficieRaster& s, double x, double y, int32_t fundo) {
    const int px = converterXParaTela(x), py = converterYParaTela(y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (s.corPixel(px + dx, py + dy) != fundo) return true;
    return false;
}

// ---------------------------------------------------------------- the grid

TEST_F(ComandosArvoreTeste, TheGridShowsTheClickedElementsValues) {
    JanelaPrincipal& j = iniciar(programaGeometria);
    plataforma::Grade& g = j.janela.grade();
    // The point of a row read back against the coordinates expected.
    const auto ponto = [&g](int linha, double xEsperado, double yEsperado) {
        double x = 0, y = 0;
        ASSERT_TRUE(lerPar(g.texto(linha, 1), x, y)) << g.texto(linha, 1);
        EXPECT_DOUBLE_EQ(x, xEsperado);
        EXPECT_DOUBLE_EQ(y, yEsperado);
    };

    j.janela.arvore().clicarNo(no("P1"));
    EXPECT_EQ(g.texto(0, 1), "P1");
    EXPECT_EQ(g.texto(1, 0), "P");
    ponto(1, 10, 20);
    EXPECT_EQ(g.texto(1, 2), "P1");
    EXPECT_EQ(g.texto(2, 0), "");
    EXPECT_EQ(g.texto(6, 1), "P1, X10, Y20");
    EXPECT_EQ(j.janela.textoStatus(1), "P1, X10, Y20");

    // The line from (10,20) to (40,60): direction and length by the plain
    // formulas, 3 and 5 decimals as shown.
    j.janela.arvore().clicarNo(no("L1"));
    EXPECT_EQ(g.texto(0, 1), "L1");
    ponto(1, 10, 20);
    EXPECT_EQ(g.texto(1, 2), "(pi,L1)");
    ponto(2, 40, 60);
    EXPECT_EQ(g.texto(2, 2), "(pe,L1)");
    EXPECT_EQ(g.texto(3, 0), "A");
    EXPECT_NEAR(std::stod(g.texto(3, 1)), std::atan2(40.0, 30.0) * 180 / std::acos(-1.0), 0.0005);
    EXPECT_EQ(g.texto(4, 0), "LUNG");
    EXPECT_NEAR(std::stod(g.texto(4, 1)), std::hypot(30.0, 40.0), 0.000005);
    EXPECT_EQ(g.texto(5, 1), "");
    EXPECT_EQ(g.texto(6, 1), "L1, P1, P2");

    // The full circle about (40,60) with radius 5.
    j.janela.arvore().clicarNo(no("C1"));
    EXPECT_EQ(g.texto(3, 0), "PC");
    ponto(3, 40, 60);
    EXPECT_EQ(g.texto(3, 2), "(pc,C1)");
    EXPECT_DOUBLE_EQ(std::stod(g.texto(4, 1)), 5);
    EXPECT_NEAR(std::stod(g.texto(6, 1)), 2 * std::acos(-1.0) * 5, 0.000005);

    // A group node empties grid, status bar and emphasis and disables both
    // buttons; the roots change nothing.
    j.janela.arvore().clicarNo(no("l"));
    EXPECT_EQ(g.texto(0, 1), "");
    EXPECT_EQ(j.janela.textoStatus(1), "");
    EXPECT_EQ(perfilRealcado.elementosAtivos, 0);
    EXPECT_FALSE(j.janela.botaoOk().habilitado());
    EXPECT_FALSE(j.janela.botaoListar().habilitado());
    j.janela.arvore().clicarNo(no("L1"));
    j.janela.arvore().clicarNo(no("geo"));
    EXPECT_EQ(g.texto(0, 1), "L1");
    EXPECT_EQ(perfilRealcado.elementosAtivos, 1);
    EXPECT_TRUE(roteiro::registros().empty());
}

// Delete on the node the grid shows: the object goes, and with it what the
// grid, the status bar and the browser showed of it; deleting another
// object leaves the grid as it is.
TEST_F(ComandosArvoreTeste, DeletingTheShownObjectEmptiesTheGridAndTheStatusBar) {
    JanelaPrincipal& j = iniciar(std::string(programaGeometria) + "P12, X5, Y5\r\nPF1, PFRET, B100, H40, X-100, Y-60\r\n"
                                                                  "DIM1, PP1, P1, P2, TH20, TL0.5, \"L=#\"\r\n");
    plataforma::Grade& g = j.janela.grade();
    struct Caso {
        const char *no, *linha;
        int tituloL, tituloC;
    } casos[] = {{"P12", "P12, X5, Y5", 0, 1}, {"L1", "L1, P1, P2", 0, 1}, {"PF1", "PF1, PFRET, B100, H40, X-100, Y-60", 0, 1},
                 {"DIM1", "DIM1, PP1, P1, P2, TH20, TL0.5, \"L=#\"", 1, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.no);
        ASSERT_GE(no(c.no), 0);
        j.janela.arvore().clicarNo(no(c.no));
        // A profile's node shows its line, not its elements.
        if (std::string(c.no) != "PF1") EXPECT_NE(g.texto(c.tituloL, c.tituloC), "");
        EXPECT_EQ(j.janela.textoStatus(1), c.linha);
        EXPECT_TRUE(j.janela.arvore().pressionarTecla(46, 0, 0));
        EXPECT_LT(no(c.no), 0);
        for (int l = 0; l < 7; ++l)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(g.texto(l, k), "") << l << "," << k;
        EXPECT_EQ(j.janela.textoStatus(1), "");
    }
    // Another object deleted: the grid keeps the one it shows.
    j.janela.arvore().clicarNo(no("C1"));
    ASSERT_EQ(executarLinha("DEL, P1", ModoLinha::gravar), 0);
    EXPECT_EQ(g.texto(0, 1), "C1");
    EXPECT_TRUE(registrosDe("caixa").empty());
}

// A variable's node shows its value; a variable of several values shows
// the one its display text's index names.
TEST_F(ComandosArvoreTeste, TheGridShowsAVariablesIndexedValue) {
    JanelaPrincipal& j = iniciar("[I] = 3\r\n[B] = 10, 20, 31\r\n");
    plataforma::Grade& g = j.janela.grade();
    struct Caso {
        const char *chave, *rotulo, *valor;
    } casos[] = {{"v1", "I", "3"}, {"v2", "B[I]", "31"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        ASSERT_GE(no(c.chave), 0);
        j.janela.arvore().clicarNo(no(c.chave));
        EXPECT_EQ(g.texto(1, 0), c.rotulo);
        EXPECT_EQ(g.texto(1, 1), c.valor);
        EXPECT_EQ(g.texto(2, 1), "");
    }
    EXPECT_TRUE(roteiro::registros().empty());
}

// Tool-path movements and profile elements, given to the grid directly.
TEST_F(ComandosArvoreTeste, TheGridShowsMovementsAndProfileElements) {
    JanelaPrincipal& j = iniciar(programaGeometria);
    plataforma::Grade& g = j.janela.grade();
    struct Caso {
        int32_t tipo;
        double raio;
        const char* titulo;
        bool centro;
    } casos[] = {{4, 0, "G0", false}, {2, 0, "G1", false}, {3, -7, "G2", true}, {3, 7, "G3", true}, {3, 0, "G3", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Elemento e;
        e.tipo = c.tipo;
        e.definicao = "percurso";
        e.raio = c.raio;
        // An arc about (10, 10); the kind alone decides the rest.
        if (c.tipo == 3) e.x = 10, e.y = 10, e.inicio = 0, e.fim = std::acos(-1.0) / 2;
        mostrarInfoElemento(g, j.navegado, e, false);
        EXPECT_EQ(g.texto(0, 1), c.titulo);
        EXPECT_EQ(g.texto(1, 0), "P");
        EXPECT_EQ(g.texto(3, 1), c.centro ? "(10, 10)" : "");
        EXPECT_EQ(g.texto(4, 1), c.centro ? (c.raio == 0 ? "0" : "7") : "");
        EXPECT_EQ(g.texto(6, 1), "");
    }
    // An element a profile runs reversed.
    Elemento l = documentoAtual.tabelaLinhas[1];
    l.numero = -1;
    l.nome = "(e2,PF7)";
    l.linhaOrigem = 4;
    l.marca = 6;
    mostrarInfoElemento(g, j.navegado, l, false);
    EXPECT_EQ(g.texto(0, 1), "-L1, (e2,PF7)");
    EXPECT_EQ(g.texto(4, 2), "4,6");
    EXPECT_EQ(g.texto(6, 2), "-L1");
    // A point of a set makes the set the object browsed.
    Elemento p = documentoAtual.tabelaPontos[1];
    p.nome = "(e3,SET12)";
    mostrarInfoElemento(g, j.navegado, p, false);
    EXPECT_EQ(j.navegado.tipo, ObjetoNavegado::Tipo::conjunto);
    EXPECT_EQ(j.navegado.numero, 12);
    EXPECT_EQ(j.navegado.nome, "SET12");
}

// The emphasis record holds what the node stands for and is drawn in the
// emphasis colour over the sketch.
TEST_F(ComandosArvoreTeste, NodeClicksEmphasiseTheirObjectOnTheSketch) {
    JanelaPrincipal& j = iniciar(std::string(programaGeometria) +
                               "PF1, PFRET, B100, H50, P1\r\nSET1 = LIN, X0, Y0, NP4, A0, D25\r\n");
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    const int32_t cor = parametrosSistema.coresSistema[8];
    struct Caso {
        const char* chave;
        int32_t elementos;
    } casos[] = {{"L1", 1}, {"P2", 1}, {"C1", 1}, {"PF1", 4}, {"SET1", 4}, {"layer0", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        ASSERT_GE(no(c.chave), 0);
        j.janela.arvore().clicarNo(no(c.chave));
        if (c.elementos) EXPECT_EQ(perfilRealcado.elementosAtivos, c.elementos);
        EXPECT_EQ(realceAtivo != 0, perfilRealcado.elementosAtivos != 0);
    }
    // The layer gathers every point, line and circle on it, then the
    // profile's elements, then the set's points and circles.
    EXPECT_EQ(perfilRealcado.elementosAtivos, 2 + 1 + 1 + 4 + 4);
    // A layer that may not be picked is not emphasised.
    documentoAtual.layersSelecionaveis = ~1;
    j.janela.arvore().clicarNo(no("layer0"));
    EXPECT_EQ(perfilRealcado.elementosAtivos, 0);
    // A set with a radius: each point, then a full circle per point.
    documentoAtual.tabelaConjuntos[1].raioFuro = 3;
    j.janela.arvore().clicarNo(no("SET1"));
    ASSERT_EQ(perfilRealcado.elementosAtivos, 8);
    EXPECT_EQ(perfilRealcado.elementos[3].tipo, tipoPonto);
    EXPECT_EQ(perfilRealcado.elementos[7].tipo, tipoCirculo);
    EXPECT_DOUBLE_EQ(perfilRealcado.elementos[7].raio, 3);
    EXPECT_DOUBLE_EQ(perfilRealcado.elementos[7].x, perfilRealcado.elementos[3].x);
    j.janela.arvore().clicarNo(no("L1"));
    EXPECT_TRUE(corPerto(*s, 25, 40, cor, 1));
    j.janela.arvore().clicarNo(no("l"));
    EXPECT_FALSE(corPerto(*s, 25, 40, cor, 1));
}

// ---------------------------------------------------------------- the menu

// Group nodes and the technology root open no menu (a menu would find no
// scripted answer and fail the test); a geometry node's menu runs its
// commands on the node's object.
TEST_F(ComandosArvoreTeste, GeometryNodeMenuShowsHidesCentresAndEdits) {
    JanelaPrincipal& j = iniciar(programaGeometria);
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    j.janela.arvore().clicarNoDireito(no("p"));
    j.janela.arvore().clicarNoDireito(no("tec"));
    EXPECT_TRUE(roteiro::registros().empty());

    // Closed without a choice: nothing changes.
    menu(j, "L1", 0);
    ASSERT_EQ(registrosDe("menu").size(), 1u);
    EXPECT_EQ(registrosDe("menu")[0].texto, "Definition\nList\nEdit\nHide\nCenter\n");
    EXPECT_TRUE(arvore.marcado(no("L1")));

    // Definition: the node's statement in the text window.
    std::string mostrado;
    roteiro::acrescentar({"menu", 3, "", nullptr});
    roteiro::acrescentar({"texto", plataforma::respostaCancelar, "", [&] { mostrado = janelaDeTexto().rtb.texto(); }});
    j.janela.arvore().clicarNoDireito(no("L1"));
    EXPECT_EQ(mostrado, "L1, P1, P2");

    // Edit reopens the table of the line; ESC leaves it as it was.
    roteiro::acrescentar({"menu", 2, "", nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    j.janela.arvore().clicarNoDireito(no("L1"));
    ASSERT_EQ(registrosDe("parametros").size(), 1u);
    EXPECT_EQ(registrosDe("parametros")[0].titulo, "LTT");
    EXPECT_TRUE(registrosDe("caixa").empty());
    EXPECT_EQ(documentoAtual.programa.linhas.at(3).texto, "L1, P1, P2");

    // Centre: the view's centre on the point.
    menu(j, "P2", 5);
    EXPECT_FLOAT_EQ(vistas[0].centroX, 40);
    EXPECT_FLOAT_EQ(vistas[0].centroY, 60);

    // A typed "c" centres on the selected node's object too.
    j.janela.arvore().clicarNo(no("L1"));
    EXPECT_TRUE(j.janela.arvore().pressionarTecla(67, 0, 'c'));
    EXPECT_FLOAT_EQ(vistas[0].centroX, 25);
    EXPECT_FLOAT_EQ(vistas[0].centroY, 40);

    // Hide: the line's check goes off and the sketch no longer shows it.
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    const int32_t fundo = parametrosSistema.coresSistema[0];
    j.redesenharEsboco();
    EXPECT_TRUE(desenhadoPerto(*s, 25, 40, fundo));
    menu(j, "L1", 4);
    EXPECT_FALSE(arvore.marcado(no("L1")));
    EXPECT_EQ(perfilRealcado.elementosAtivos, 0);
    EXPECT_FALSE(desenhadoPerto(*s, 25, 40, fundo));
    EXPECT_TRUE(roteiro::vazio());
}

TEST_F(ComandosArvoreTeste, ListDinOpensTheListingAtTheNodesStatement) {
    JanelaPrincipal& j = iniciar(programaCorte);
    ASSERT_TRUE(registrosDe("caixa").empty());
    struct Caso {
        const char* chave;
        const char* legendas;
        const char* selecionado;
    } casos[] = {
        {"t2", "Definition\nList\nEdit\nList DIN\n", "TOOLNAME"},
        {"t3", "Definition\nList\nEdit\nList DIN\nDeactivate\n", "Cut. 1"},
        {"t4", "Definition\nList\nEdit\nList DIN\nDeactivate\n", "Cut. 2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        roteiro::limpar();
        std::string texto, selecao;
        int32_t inicio = -1;
        roteiro::acrescentar({"menu", 11, "", nullptr});
        roteiro::acrescentar({"texto", plataforma::respostaCancelar, "", [&] {
                                  selecao = janelaDeTexto().rtb.selText();
                                  inicio = janelaDeTexto().rtb.selStart();
                                  texto = janelaDeTexto().rtb.texto();
                              }});
        j.janela.arvore().clicarNoDireito(no(c.chave));
        EXPECT_TRUE(roteiro::vazio());
        const auto menus = registrosDe("menu");
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0].titulo, "Tree commands.");
        EXPECT_EQ(menus[0].texto, c.legendas);
        EXPECT_EQ(selecao, c.selecionado);
        // The selection is the first place the listing holds that text.
        EXPECT_EQ(inicio, static_cast<int32_t>(texto.find(c.selecionado)));
    }
    EXPECT_TRUE(registrosDe("caixa").empty());
}

TEST_F(ComandosArvoreTeste, DeactivateStoresTheSwitchedOffLineAndActivateUndoesIt) {
    JanelaPrincipal& j = iniciar(programaCorte);
    ASSERT_EQ(estadoJanela().TreeView1.texto(no("t4")), "CUT2");
    menu(j, "t4", 12);
    EXPECT_EQ(linhaPrograma(8), "/CUT2 = PF2");
    EXPECT_NE(editorPrograma().rtb.texto().find("\r\n/CUT2 = PF2\r\n"), std::string::npos);
    // The run that followed barred the node, whose menu now switches it on.
    EXPECT_EQ(estadoJanela().TreeView1.imagem(no("t4")), "barrado");
    EXPECT_EQ(estadoJanela().TreeView1.imagem(no("t3")), "cortar");
    roteiro::limpar();
    menu(j, "t4", 12);
    ASSERT_EQ(registrosDe("menu").size(), 1u);
    EXPECT_EQ(registrosDe("menu")[0].texto, "Definition\nList\nEdit\nList DIN\nActivate\n");
    EXPECT_EQ(linhaPrograma(8), "CUT2 = PF2");
    EXPECT_EQ(estadoJanela().TreeView1.imagem(no("t4")), "cortar");

    EXPECT_TRUE(registrosDe("caixa").empty());
}

// A program that may not be written keeps its line: the refusal is said and
// nothing runs again.
TEST_F(ComandosArvoreTeste, DeactivatingInAReadOnlyProgramChangesNothing) {
    JanelaPrincipal& j = iniciar(programaCorte);
    const std::string texto = editorPrograma().rtb.texto();
    editorPrograma().somenteLeitura = true;
    menu(j, "t4", 12);
    EXPECT_EQ(ultimoErro.numeroErro, 607);
    ASSERT_EQ(registrosDe("caixa").size(), 1u);
    EXPECT_EQ(linhaPrograma(8), "CUT2 = PF2");
    EXPECT_EQ(editorPrograma().rtb.texto(), texto);
    EXPECT_EQ(estadoJanela().TreeView1.texto(no("t4")), "CUT2");
    EXPECT_EQ(estadoJanela().TreeView1.imagem(no("t4")), "cortar");
}

// A cut switched on switches its switched-off tool statement on with it.
TEST_F(ComandosArvoreTeste, ActivatingACutActivatesItsTool) {
    JanelaPrincipal& j = iniciar(
        "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\nBLANK, W1000, H500, DP5\r\n/TOOL, D2, LASER\r\n"
        "/CUT1 = PF1\r\n");
    ASSERT_EQ(estadoJanela().TreeView1.chave(estadoJanela().TreeView1.pai(no("t3"))), "t2");
    menu(j, "t3", 12);
    EXPECT_EQ(linhaPrograma(4), "TOOL, D2, LASER");
    EXPECT_EQ(linhaPrograma(5), "CUT1 = PF1");
    EXPECT_EQ(editorPrograma().rtb.texto(),
              "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\nBLANK, W1000, H500, DP5\r\nTOOL, D2, LASER\r\n"
              "CUT1 = PF1\r\n");
    EXPECT_EQ(estadoJanela().TreeView1.imagem(no("t2")), "fio");
    EXPECT_EQ(estadoJanela().TreeView1.imagem(no("t3")), "cortar");
    EXPECT_TRUE(registrosDe("caixa").empty());
}

// A dimension's node through the real window: the program's DIM line gives
// the node, a click lists it and marks it on the screen only, the Delete key
// removes it from the drawing, the tree and the program.
TEST_F(ComandosArvoreTeste, DimensionNodesListMarkAndDelete) {
    JanelaPrincipal& j = iniciar(std::string(programaGeometria) + "DIM1, PP1, P1, P2, TH20, TL0.5, \"L=#\"\r\n");
    ASSERT_GE(no("DIM1"), 0);
    EXPECT_EQ(estadoJanela().TreeView1.chave(estadoJanela().TreeView1.pai(no("DIM1"))), "d");
    EXPECT_EQ(estadoJanela().TreeView1.imagem(no("DIM1")), "d2p");
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    j.redesenharEsboco();
    const Cota& c = documentoAtual.tabelaCotas[1];
    // The dimension line runs at y = 40, from x = 10 to x = 40, its text at the middle.
    EXPECT_DOUBLE_EQ(c.pontoTexto.x, 25);
    EXPECT_DOUBLE_EQ(c.pontoTexto.y, 40);
    const int px = converterXParaTela(15), py = converterYParaTela(40);
    EXPECT_EQ(s->corPixel(px, py), parametrosSistema.coresSistema[10]);

    j.janela.arvore().clicarNo(no("DIM1"));
    plataforma::Grade& g = j.janela.grade();
    EXPECT_EQ(g.texto(1, 0), "DIM1");
    EXPECT_EQ(g.texto(1, 1), "L=30");
    EXPECT_EQ(g.texto(1, 2), "P1");
    EXPECT_EQ(g.texto(2, 2), "P2");
    EXPECT_EQ(cotaAtual.nome, "DIM1");
    EXPECT_EQ(cotaAtual.marca, 0);
    EXPECT_EQ(s->corPixel(px, py), parametrosSistema.coresSistema[8]);
    EXPECT_EQ(s->corPixel(px, py, true), parametrosSistema.coresSistema[10]);

    EXPECT_TRUE(j.janela.arvore().pressionarTecla(46, 0, 0));
    EXPECT_LT(no("DIM1"), 0);
    EXPECT_TRUE(documentoAtual.tabelaCotas[1].nome.empty());
    EXPECT_EQ(linhaPrograma(documentoAtual.programa.ultimaLinha), "DEL, DIM1");
    j.redesenharEsboco();
    EXPECT_EQ(s->corPixel(px, py), parametrosSistema.coresSistema[0]);
    EXPECT_TRUE(registrosDe("caixa").empty());
}

}  // namespace

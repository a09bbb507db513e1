// Through the real window: the display bar's "File view" key, which stores
// the show statement of what is shown, and the profile menu's relief dialog,
// which stores the corner relief statement.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "texts/listas.h"
#include "drawing/transformacoes.h"
#include "kernel/geometry/arvore_elementos.h"
#include "language/interpretador.h"
#include "windows/editor/execucao_programa.h"

namespace {

namespace roteiro = plataforma::roteiro;

class VistaAlivioTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    static std::string ultimaLinha() {
        const auto& p = documentoAtual.programa;
        return p.ultimaLinha > 0 ? p.linhas[static_cast<size_t>(p.ultimaLinha)].texto.str() : std::string();
    }
    static void marcar(const std::string& chave, bool marcado) {
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        const int no = arvore.localizar(chave);
        ASSERT_GE(no, 0) << chave;
        arvore.definirMarcado(no, marcado);
    }
    static bool marcado(const std::string& chave) {
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        const int no = arvore.localizar(chave);
        return no >= 0 && arvore.marcado(no);
    }
    static void tecla(JanelaPrincipal& j, int32_t barra, const std::string& chave) {
        const int i = j.tb(barra).indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tbButtonClick(barra, i);
    }
};

// The stored statement names each checked kind by its bare keyword (the
// empty kinds and the layer branch, unchecked in the tree, are left out, so
// the statement hides them); with one point unchecked it names the checked
// points instead; with the lines' node unchecked it leaves them out, and the
// run of the stored statement hides them. The framed area is the view's
// centre and its visible width over the 20 per cent margin.
TEST_F(VistaAlivioTeste, FileViewStoresThePlotStatementOfTheDisplay) {
    JanelaPrincipal& j = iniciar(escreverPrograma("vista.kvc"));
    Vista& v = vistas[0];
    v.centroX = 30;
    v.centroY = 20;
    v.altura = 90;
    prepararVista();
    const double largura = v.largura / 1.2;
    ASSERT_GT(largura, 0);
    // The statement up to its width, and the width read back.
    auto conferir = [largura](const std::string& inicio) {
        const std::string linha = ultimaLinha();
        ASSERT_EQ(linha.substr(0, inicio.size()), inicio) << linha;
        EXPECT_NEAR(std::stod(linha.substr(inicio.size())), largura, 0.001) << linha;
    };
    tecla(j, 21, "r15");
    conferir("PLOT, P, L, C, XC30, YC20, WIDTH");
    EXPECT_FALSE(j.tb(21).valor(j.tb(21).indice("r15")));

    marcar("P2", false);
    tecla(j, 21, "r15");
    conferir("PLOT, P1, P12, L, C, XC30, YC20, WIDTH");
    EXPECT_FALSE(marcado("P2"));
    EXPECT_TRUE(marcado("P1"));
    EXPECT_TRUE(marcado("L1"));

    marcar("l", false);
    tecla(j, 21, "r15");
    conferir("PLOT, P1, P12, C, XC30, YC20, WIDTH");
    EXPECT_FALSE(marcado("l"));
    EXPECT_FALSE(marcado("L1"));
    EXPECT_TRUE(marcado("C1"));
    EXPECT_FALSE(j.tb(21).valor(j.tb(21).indice("r2")));
    EXPECT_TRUE(j.tb(21).valor(j.tb(21).indice("r1")));
    EXPECT_TRUE(j.tb(21).valor(j.tb(21).indice("r3")));
    // The view keeps its centre and width through the statement's framing.
    EXPECT_NEAR(vistas[0].centroX, 30, 1e-3);
    EXPECT_NEAR(vistas[0].largura / 1.2, largura, 0.01);
}

// The show statement's kinds, single objects and layers, one statement a
// case, each from everything shown: what is checked in the tree afterwards,
// what is not, and the visible layers.
TEST_F(VistaAlivioTeste, PlotShowsTheKindsObjectsAndLayersItNames) {
    const std::string texto =
        "P1, X0, Y0\r\nP2, X10, Y0\r\nP3, X20, Y0\r\nP4, X30, Y0\r\nP5, X40, Y0\r\nL1, P1, P2\r\nC1, P2, R5\r\n"
        "PF1, PFRET, B10, H10, X0, Y0\r\nLAYER 1\r\nP6, X0, Y30\r\nLAYER 2\r\nP7, X0, Y40\r\nLAYER 0\r\n";
    iniciar(escreverPrograma("mostrar.kvc", texto));
    struct Caso {
        const char* linha;
        std::vector<std::string> marcados, desmarcados;
        int32_t layers;
    };
    const std::vector<std::string> pontos = {"P1", "P2", "P3", "P4", "P5"};
    const std::vector<Caso> casos = {
        // The kinds named are shown whole; every other kind is hidden.
        {"PLOT, P, L", {"p", "P1", "P5", "l", "L1"}, {"c", "C1", "pf", "PF1"}, -1},
        // Single objects: the kind is switched off once, at its first object.
        {"PLOT, P3, P5", {"P3", "P5"}, {"P1", "P2", "P4", "l", "c", "pf"}, -1},
        // A bare kind word, before or after an object, shows the whole kind.
        {"PLOT, P, P3", pontos, {"l", "c", "pf"}, -1},
        {"PLOT, P3, P", pontos, {"l", "c", "pf"}, -1},
        // A number beyond the kind's objects names the whole kind.
        {"PLOT, P99", pontos, {"l"}, -1},
        {"PLOT, PF1, C", {"PF1", "c", "C1"}, {"p", "P1", "l"}, -1},
        // Layers: only those named; a bare LAYER word means all of them.
        {"PLOT, LAYER1, LAYER2, P", {"layer1", "P1"}, {"l"}, 0b110},
        {"PLOT, LAYER, LAYER2", {}, {"p", "l"}, 0b100},
        {"PLOT, LAYER2, LAYER", {"layer"}, {"p"}, -1},
        // A layer that has no node is passed over without harm.
        {"PLOT, LAYER99, P", {"p"}, {"l"}, 0},
        // Naming no kind hides every kind.
        {"ZOOM, XC100, YC50, WIDTH200", {}, {"p", "P1", "l", "c", "pf"}, -1},
    };
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    for (const Caso& caso : casos) {
        ligarNosArvore(arvore, "geo", true);
        ASSERT_EQ(executarLinha(caso.linha, ModoLinha::executar), 0) << caso.linha;
        for (const std::string& chave : caso.marcados) EXPECT_TRUE(marcado(chave)) << caso.linha << ": " << chave;
        for (const std::string& chave : caso.desmarcados)
            EXPECT_FALSE(marcado(chave)) << caso.linha << ": " << chave;
        EXPECT_EQ(documentoAtual.layersVisiveis, caso.layers) << caso.linha;
    }
}

// The framed area: the centre and width the statement names, the other side
// following the window, shown with the 20 per cent margin; a statement with a
// centre alone keeps the width it finds, which the margin enlarges again.
TEST_F(VistaAlivioTeste, PlotFramesTheAreaItNames) {
    iniciar(escreverPrograma("zoom.kvc"));
    ASSERT_EQ(executarLinha("ZOOM, XC100, YC50, WIDTH200", ModoLinha::executar), 0);
    const Vista& v = vistaEmUso();
    EXPECT_NEAR(v.centroX, 100, 1e-6);
    EXPECT_NEAR(v.centroY, 50, 1e-6);
    EXPECT_NEAR(v.largura, 240, 1e-6);
    ASSERT_EQ(executarLinha("PLOT, XC10", ModoLinha::executar), 0);
    EXPECT_NEAR(vistaEmUso().centroX, 10, 1e-6);
    EXPECT_NEAR(vistaEmUso().centroY, 50, 1e-6);
    EXPECT_NEAR(vistaEmUso().largura, 240 * 1.2, 1e-6);
}

// A program's show statement gives the display back when the program runs,
// unless the run keeps the user's view.
TEST_F(VistaAlivioTeste, ARunRestoresTheDisplayOfItsPlotStatement) {
    const std::string texto = "P1, X0, Y0\r\nP2, X10, Y0\r\nL1, P1, P2\r\nPLOT, P1, XC5, YC0, WIDTH50\r\n";
    iniciar(escreverPrograma("vista_guardada.kvc", texto));
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    const int16_t manter = manterVista;
    ligarNosArvore(arvore, "geo", true);
    vistaEmUso().centroX = 300;
    manterVista = 0;
    executarPrograma(0, false);
    EXPECT_TRUE(marcado("P1"));
    EXPECT_FALSE(marcado("P2"));
    EXPECT_FALSE(marcado("l"));
    EXPECT_NEAR(vistaEmUso().centroX, 5, 1e-6);
    EXPECT_NEAR(vistaEmUso().largura, 60, 1e-6);
    // Kept view: the run leaves the display as the user set it.
    ligarNosArvore(arvore, "geo", true);
    vistaEmUso().centroX = 300;
    manterVista = -1;
    executarPrograma(0, true);
    manterVista = manter;
    EXPECT_TRUE(marcado("P2"));
    EXPECT_TRUE(marcado("l"));
    EXPECT_NEAR(vistaEmUso().centroX, 300, 1e-6);
}

// The relief dialog: a gap above the radius is refused with message 2 and
// the dialog comes back; the statement it stores reliefs the rectangle into
// a new profile and leaves no working circle.
TEST_F(VistaAlivioTeste, ReliefDialogStoresTheCornerStatement) {
    JanelaPrincipal& j = iniciar(escreverPrograma("alivio.kvc", "PF1, PFRET, B20, H10, X0, Y0\r\n"));
    roteiro::limpar();
    auto painel = [](const char* raio, const char* folga) {
        roteiro::acrescentar({"parametros", 1, "", [raio, folga] {
                                  PainelParametros& p = painelParametros();
                                  p.digitar(0, "PF1");
                                  p.digitar(1, raio);
                                  p.digitar(2, folga);
                                  p.pressionarOk();
                              }});
    };
    painel("3", "4");
    roteiro::responderCaixa(plataforma::respostaOk);
    painel("3", "1");
    tecla(j, 2, "r4");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(2)), std::string::npos);
    EXPECT_EQ(ultimaLinha(), "CORNER3, OFF1, PF1");
    // The four relief circles took profiles 2 to 5 while the union was made
    // (the result is the next free one, 6) and are gone again.
    const Documento& d = documentoAtual;
    ASSERT_EQ(d.maiorNumeroPerfil, 6);
    for (size_t k = 2; k <= 5; ++k) EXPECT_EQ(d.tabelaPerfis[k].elementosAtivos, 0) << k;
    const Perfil& p = d.tabelaPerfis[6];
    EXPECT_GT(p.elementosAtivos, 8);
    // Each corner circle (radius 3, centre 2 from the corner on the bisector)
    // reaches 1 beyond the corner: 3 - sqrt(2) beyond each side's line.
    const double alem = 3 - std::sqrt(2.0);
    EXPECT_NEAR(p.xMin, -alem, 1e-4);
    EXPECT_NEAR(p.yMin, -alem, 1e-4);
    EXPECT_NEAR(p.xMax, 20 + alem, 1e-4);
    EXPECT_NEAR(p.yMax, 10 + alem, 1e-4);
    EXPECT_EQ(d.tabelaPerfis[1].elementosAtivos, 4);
}

}  // namespace

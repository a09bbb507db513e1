// The emphasis of a node picked in the document tree lies on its object in
// the sketch, whatever view, size or program came before: the pixels the
// emphasis paints over the picture are compared with the drawing's own
// pixels beneath them.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "janela_teste.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "platform/widgets/janela_impressao.h"
#include "platform/widgets/superficie.h"
#include "windows/editor/editor_programa.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A slanted line away from the view's centre, so that another scale or
// offset moves it off itself; a circle far from it gives the fit its size.
const char* const programaRealce = "P1, X10, Y20\r\nP2, X50, Y45\r\nL1, P1, P2\r\nC1, X-40, Y-30, R5\r\n";

// How the emphasis shown lies over the drawing: the pixels where the picture
// shown differs from the drawing, and how many of them have no pixel of the
// drawing's own (anything but its background) within one pixel.
struct RealceMedido {
    int pintados = 0, foraDoDesenho = 0;
};

RealceMedido medirRealce() {
    auto* s = dynamic_cast<plataforma::SuperficieRaster*>(contextoDesenho().superficie);
    RealceMedido m;
    if (!s) return m;
    std::map<int32_t, int> contagem;
    for (int y = 0; y < s->altura(); y += 3)
        for (int x = 0; x < s->largura(); x += 3) ++contagem[s->corPixel(x, y, true)];
    const int32_t fundo =
        std::max_element(contagem.begin(), contagem.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    for (int y = 0; y < s->altura(); ++y)
        for (int x = 0; x < s->largura(); ++x) {
            if (s->corPixel(x, y) == s->corPixel(x, y, true)) continue;
            ++m.pintados;
            bool desenho = false;
            for (int dy = -1; dy <= 1 && !desenho; ++dy)
                for (int dx = -1; dx <= 1 && !desenho; ++dx) {
                    const int32_t c = s->corPixel(x + dx, y + dy, true);
                    desenho = c != -1 && c != fundo;
                }
            if (!desenho) ++m.foraDoDesenho;
        }
    return m;
}

class RealceArvore : public JanelaTeste {
protected:
    // Picks L1 in the tree and expects its emphasis over the line drawn.
    void conferir(JanelaPrincipal& j, const std::string& caso) {
        plataforma::processarEventos();
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        const int no = arvore.localizar("L1");
        ASSERT_NE(no, 0) << caso;
        j.janela.arvore().clicarNo(no);
        plataforma::processarEventos();
        ASSERT_EQ(perfilRealcado.elementosAtivos, 1) << caso;
        conferirMostrado(caso);
    }
    // The emphasis shown now lies over the drawing.
    void conferirMostrado(const std::string& caso) {
        const RealceMedido m = medirRealce();
        EXPECT_GE(m.pintados, 20) << caso << ": no emphasis shown";
        EXPECT_LE(m.foraDoDesenho, m.pintados / 20)
            << caso << ": of " << m.pintados << " pixels of emphasis, " << m.foraDoDesenho << " lie off the drawing";
        if (HasFailure()) {
            auto* s = dynamic_cast<plataforma::SuperficieRaster*>(contextoDesenho().superficie);
            if (s && std::getenv("ORVANE_CAPTURAS")) s->salvarPng(std::string(std::getenv("ORVANE_CAPTURAS")) + "/" + caso + ".png");
        }
    }
};

}  // namespace

// Each road that changes what the sketch shows, then the node picked again.
TEST_F(RealceArvore, TheEmphasisOfATreeNodeLiesOnItsObjectAfterEveryChangeOfTheView) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    struct Caso {
        const char* nome;
        std::function<void(JanelaPrincipal&, const std::string& outro)> fazer;
    };
    const std::string primeiro = escreverPrograma("primeiro.kvc", programaRealce);
    // The line on a layer of its own, the current layer another.
    const std::string camadas = escreverPrograma(
        "camadas.kvc", std::string("LAYER 3\r\n") + programaRealce + "LAYER 0\r\nP7, X-60, Y60\r\n");
    const std::string outro =
        escreverPrograma("outro.kvc", "P1, X1000, Y900\r\nP2, X1400, Y1300\r\nL1, P1, P2\r\nC1, X700, Y600, R50\r\n");
    const std::vector<Caso> casos = {
        {"start", [](JanelaPrincipal&, const std::string&) {}},
        {"wheel", [](JanelaPrincipal& j, const std::string&) {
             plataforma::SuperficieImagem& a = j.janela.superficie();
             j.rodaEsboco(2, a.largura() / 3.0, a.altura() / 3.0);
         }},
        {"keyZ", [](JanelaPrincipal& j, const std::string&) {
             plataforma::SuperficieImagem& a = j.janela.superficie();
             a.simularMouse(Evento::mover, 0, 0, a.largura() / 4.0, a.altura() / 4.0);
             a.simularTecla('Z', 0, "Z");
         }},
        {"arrow", [](JanelaPrincipal& j, const std::string&) { j.janela.superficie().simularTecla(37, 0); }},
        {"zoomOut", [](JanelaPrincipal& j, const std::string&) { j.executarBotaoVista("r2"); }},
        {"zoomAll", [](JanelaPrincipal& j, const std::string&) {
             j.executarBotaoVista("r2");
             j.executarBotaoVista("r4");
         }},
        {"previousView", [](JanelaPrincipal& j, const std::string&) {
             j.executarBotaoVista("r2");
             j.executarBotaoVista("r5");
         }},
        {"isoView", [](JanelaPrincipal& j, const std::string&) {
             j.executarBotaoVista("r9");
             j.executarBotaoVista("r10");
         }},
        {"resize", [](JanelaPrincipal& j, const std::string&) {
             const int antes = contextoDesenho().superficie->largura();
             j.janela.redimensionar(900, 640);
             plataforma::processarEventos();
             EXPECT_NE(contextoDesenho().superficie->largura(), antes) << "the sketch kept its size";
         }},
        {"twoLayers", [this, camadas](JanelaPrincipal& j, const std::string&) { abrirPeloMenu(j, camadas); }},
        {"twoLayersZoom", [this, camadas](JanelaPrincipal& j, const std::string&) {
             abrirPeloMenu(j, camadas);
             j.executarBotaoVista("r2");
         }},
        // The print preview takes the drawing area for the page and gives it back.
        {"printPreview", [](JanelaPrincipal& j, const std::string&) {
             roteiro::acrescentar({"impressao", 0, "", [] { plataforma::JanelaImpressao::instancia().clicarRetornar(); }});
             j.janela.escolherMenu(j.itemMenuDaLinha("SIST", 3));
         }},
        {"open", [this](JanelaPrincipal& j, const std::string& outro) { abrirPeloMenu(j, outro); }},
        {"editorF5", [](JanelaPrincipal& j, const std::string& outro) {
             roteiro::limpar();
             responderComoUsuario();
             roteiro::acrescentar({"editor", passoEditorFechar, "", [outro] {
                                       std::string nome = outro;
                                       editorPrograma().abrirArquivo(nome);
                                   }});
             j.arquivoClick("r5");
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaPrincipal& j = iniciar(primeiro);
        conferir(j, std::string("before-") + caso.nome);
        caso.fazer(j, outro);
        plataforma::processarEventos();
        // The emphasis kept through the change is drawn again with it.
        if (realceAtivo != 0) conferirMostrado(std::string("kept-") + caso.nome);
        conferir(j, caso.nome);
        encerrarJanela();
        limparEditorPrograma();
    }
}

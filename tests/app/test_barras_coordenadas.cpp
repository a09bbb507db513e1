// The two small status bars of the cursor's coordinates, dragged with the
// mouse over the drawing area, and the right-hand panel taking the keyboard
// focus when the pointer comes onto it; positions and focus are read from the
// window itself.
#include <cstdlib>
#include <string>
#include <vector>

#include "janela_teste.h"
#include "platform/widgets/formulario.h"

namespace {

using Evento = plataforma::SuperficieImagem::EventoMouse;

struct Ponto {
    int x, y;
};

Ponto lugarDaBarra(JanelaPrincipal& j, int indice) {
    return {j.janela.esquerdaBarraXY(indice), j.janela.topoBarraXY(indice)};
}

// A drag as the user makes it: the pointer (drawing-area pixels) pressed on
// the bar, moved through `passos` with `botao` held, and let go. Each event
// reaches the bar in its own pixels at the moment it comes, as the window
// system delivers it.
void arrastar(JanelaPrincipal& j, int indice, int botao, Ponto inicio, const std::vector<Ponto>& passos) {
    auto local = [&](Ponto p, Evento evento) {
        const Ponto barra = lugarDaBarra(j, indice);
        j.janela.simularMouseBarraXY(indice, evento, botao, 0, p.x - barra.x, p.y - barra.y);
    };
    local(inicio, Evento::pressionar);
    for (const Ponto& p : passos) local(p, Evento::mover);
    local(passos.empty() ? inicio : passos.back(), Evento::soltar);
}

}  // namespace

TEST_F(JanelaTeste, TheCoordinateBarsFollowALeftDragBarZeroTakingBarOneAlong) {
    JanelaPrincipal& j = iniciar(escreverPrograma("barras.kvc"));
    // The bars start at the drawing area's lower-left corner, X left of Y,
    // and show the cursor's coordinates.
    const Ponto b0 = lugarDaBarra(j, 0), b1 = lugarDaBarra(j, 1);
    EXPECT_LT(b0.x, b1.x);
    EXPECT_EQ(b0.y, b1.y);
    EXPECT_GT(b0.y, 0);
    j.janela.superficie().simularMouse(Evento::mover, 0, 0, 150, 120);
    EXPECT_FALSE(j.janela.textoCoordenadaX().empty());
    EXPECT_FALSE(j.janela.textoCoordenadaY().empty());

    struct Caso {
        const char* nome;
        int indice, botao;
        std::vector<Ponto> passos;  // pointer offsets from the press
        Ponto movimento0, movimento1;
    };
    const Caso casos[] = {
        {"bar 0 dragged 10 px right", 0, 1, {{10, 0}}, {10, 0}, {10, 0}},
        {"bar 0 dragged in steps", 0, 1, {{3, -2}, {8, -5}, {12, -7}}, {12, -7}, {12, -7}},
        {"bar 1 dragged alone", 1, 1, {{10, 0}}, {0, 0}, {10, 0}},
        {"bar 1 dragged down-left", 1, 1, {{-6, 4}, {-15, 9}}, {0, 0}, {-15, 9}},
        {"right-button drag", 0, 2, {{10, 0}}, {0, 0}, {0, 0}},
        {"middle-button drag", 1, 4, {{10, 5}}, {0, 0}, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        j.janela.moverBarraXY(0, 100, 100);
        j.janela.moverBarraXY(1, 220, 100);
        const Ponto antes0 = lugarDaBarra(j, 0), antes1 = lugarDaBarra(j, 1);
        const Ponto antes = lugarDaBarra(j, c.indice);
        const Ponto inicio{antes.x + 20, antes.y + 8};
        std::vector<Ponto> passos;
        for (const Ponto& p : c.passos) passos.push_back({inicio.x + p.x, inicio.y + p.y});
        arrastar(j, c.indice, c.botao, inicio, passos);
        const Ponto depois0 = lugarDaBarra(j, 0), depois1 = lugarDaBarra(j, 1);
        EXPECT_EQ(depois0.x - antes0.x, c.movimento0.x);
        EXPECT_EQ(depois0.y - antes0.y, c.movimento0.y);
        EXPECT_EQ(depois1.x - antes1.x, c.movimento1.x);
        EXPECT_EQ(depois1.y - antes1.y, c.movimento1.y);
    }
    if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
        j.janela.gravarCaptura(std::string(pasta) + "/barras_coordenadas.png");
}

// A bar dragged against the area's edge stays whole inside it, and bar 1
// keeps its place beside bar 0 instead of going on alone.
TEST_F(JanelaTeste, ACoordinateBarStopsAtTheAreaEdgeAndThePairStaysTogether) {
    JanelaPrincipal& j = iniciar(escreverPrograma("borda.kvc"));
    j.janela.moverBarraXY(0, 5, 60);
    j.janela.moverBarraXY(1, 110, 60);
    arrastar(j, 0, 1, {25, 70}, {{5, 50}});
    EXPECT_EQ(lugarDaBarra(j, 0).x, 0);
    EXPECT_EQ(lugarDaBarra(j, 0).y, 40);
    EXPECT_EQ(lugarDaBarra(j, 1).x, 105);
    EXPECT_EQ(lugarDaBarra(j, 1).y, 40);
    // Far beyond the lower-right corner: still wholly on the area.
    const plataforma::SuperficieImagem& area = j.janela.superficie();
    j.janela.moverBarraXY(1, 100000, 100000);
    EXPECT_GT(lugarDaBarra(j, 1).x, 0);
    EXPECT_LT(lugarDaBarra(j, 1).x, area.largura());
    EXPECT_LT(lugarDaBarra(j, 1).y, area.altura());
}

// The pointer coming onto the right-hand panel gives it the keyboard focus,
// unless a control of the panel holds it already or a modal window is open
// over the main window.
TEST_F(JanelaTeste, ThePanelTakesTheFocusUnderThePointerButNeverFromAModalWindow) {
    JanelaPrincipal& j = iniciar(escreverPrograma("painel.kvc"));
    ASSERT_TRUE(j.janela.painelDireitoVisivel());

    j.janela.superficie().darFoco();
    ASSERT_FALSE(j.janela.painelDireitoTemFoco());
    j.janela.simularPassagemPainelDireito();
    EXPECT_TRUE(j.janela.painelDireitoTemFoco());

    // A control of the panel keeps its focus.
    j.janela.arvore().darFoco();
    ASSERT_TRUE(j.janela.arvore().temFoco());
    j.janela.simularPassagemPainelDireito();
    EXPECT_TRUE(j.janela.arvore().temFoco());

    // Under a modal window the sketch keeps the focus it had.
    j.janela.superficie().darFoco();
    plataforma::Formulario modal;
    modal.definirModal(true);
    bool passou = false;
    plataforma::roteiro::acrescentar({"modal-teste", 0, "", [&] {
                                          j.janela.simularPassagemPainelDireito();
                                          EXPECT_FALSE(j.janela.painelDireitoTemFoco());
                                          passou = true;
                                          modal.fechar();
                                      }});
    modal.mostrarModal("modal-teste", "a modal window over the main window");
    EXPECT_TRUE(passou);
    EXPECT_FALSE(j.janela.painelDireitoTemFoco());
}

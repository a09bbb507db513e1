// The sketch's clicks and keys through the real window: what a click on
// the idle sketch found decides what the right click and the double click
// do; the modify-geometry palette follows its group-bar button and stays
// shut while profiles are defined by picks; Ctrl+A and Ctrl+S hide circles
// and lines from a pick; the "P" key's menu leads on to the profile
// commands and the standard shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "app/medidas_perfis_teste.h"
#include "model/documento.h"
#include "drawing/transformacoes.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

class CliquesEsbocoTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir(const std::string& programa) {
        JanelaPrincipal& j = iniciar(escreverPrograma("cliques.kvc", programa));
        ajustarVistaDeTeste(10, 10);
        roteiro::limpar();
        responderComoUsuario();
        // A pick on an element a profile's preview covers lists both: the
        // element is the first row.
        roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        return j;
    }
    static void duploClique(JanelaPrincipal& j, double x, double y) {
        const double px = converterXParaTela(x), py = converterYParaTela(y);
        plataforma::SuperficieImagem& area = j.janela.superficie();
        area.simularMouse(Evento::mover, 0, 0, px, py);
        area.simularMouse(Evento::pressionar, 1, 0, px, py);
        area.simularMouse(Evento::soltar, 1, 0, px, py);
        area.simularMouse(Evento::duploClique, 1, 0, px, py);
        area.simularMouse(Evento::soltar, 1, 0, px, py);
    }
    static int menusMostrados() {
        int n = 0;
        for (const auto& r : roteiro::registros()) n += r.tipo == "menu" ? 1 : 0;
        return n;
    }
    static bool pressionado(JanelaPrincipal& j, int grupo, const char* chave) {
        plataforma::BarraFerramentas& barra = j.tb(grupo);
        return barra.valor(barra.indice(chave));
    }
};

const char* const programa =
    "P1, X0, Y0\r\nP2, X20, Y0\r\nL1, P1, P2\r\nP3, X10, Y10\r\nC1, P3, R5\r\nDIM1, PP3, P1, P2, TH-10, TL0.5, A0, \"#\"\r\n";

// After a click that found an element, the right click opens the context
// menu of its tree node; after a click on empty space it opens nothing; a
// click near a dimension's text selects the dimension's node.
TEST_F(CliquesEsbocoTeste, RightClickAfterAHitOpensItsNodesMenu) {
    JanelaPrincipal& j = abrir(programa);
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    clicarNoEsboco(j, 5, 0);
    EXPECT_TRUE(j.passouEachou);
    EXPECT_EQ(arvore.chave(arvore.selecionado()), "L1");
    roteiro::acrescentar({"menu", 0, "", nullptr});
    clicarNoEsboco(j, 5, 0, 2);
    EXPECT_EQ(menusMostrados(), 1);
    EXPECT_FALSE(j.passouEachou);
    EXPECT_TRUE(roteiro::vazio());

    clicarNoEsboco(j, 40, 40);
    EXPECT_FALSE(j.passouEachou);
    clicarNoEsboco(j, 40, 40, 2);
    EXPECT_EQ(menusMostrados(), 1);

    const Elemento texto = documentoAtual.tabelaCotas.at(1).pontoTexto;
    clicarNoEsboco(j, texto.x, texto.y);
    EXPECT_TRUE(j.passouEachou);
    EXPECT_EQ(arvore.chave(arvore.selecionado()), "DIM1");
}

// A double click on a full circle, the profile's first element, is its
// second pick as well: the profile is the circle alone.
TEST_F(CliquesEsbocoTeste, DoubleClickOnALoneCircleDefinesIt) {
    JanelaPrincipal& j = abrir(programa);
    const size_t antes = linhasDoEditor().size();
    roteiro::acrescentar({"selecao", 0, "", [&j] { duploClique(j, 15, 10); }});
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    j.tb(2).definirVisivel(true);
    j.tb(2).clicar(j.tb(2).indice("r1"));
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> linhas = linhasDoEditor();
    ASSERT_EQ(linhas.size(), antes + 1);
    EXPECT_EQ(linhas.back(), "PF1, C1");
}

// The palette opens and shuts with the group bar's "r10", which is pressed
// exactly while it shows; it opens with its corner at the pointer but never
// beyond the area's top-left corner; while a profile is defined it is shut
// and its buttons are off, and afterwards it stays shut until opened again.
TEST_F(CliquesEsbocoTeste, PaletteFollowsItsButtonAndStaysShutWhileDefining) {
    JanelaPrincipal& j = abrir(programa);
    plataforma::BarraFerramentas& paleta = j.tb(10);
    plataforma::BarraFerramentas& grupos = j.tb(0);
    grupos.clicar(grupos.indice("r10"));
    EXPECT_TRUE(paleta.visivel());
    EXPECT_TRUE(pressionado(j, 0, "r10"));
    grupos.clicar(grupos.indice("r10"));
    EXPECT_FALSE(paleta.visivel());
    EXPECT_FALSE(pressionado(j, 0, "r10"));

    // Esc on the idle sketch flips it open at the pointer.
    j.janela.superficie().simularMouse(Evento::mover, 0, 0, 10, 10);
    j.janela.superficie().simularTecla(27, 0);
    EXPECT_TRUE(paleta.visivel());
    EXPECT_EQ(paleta.esquerda(), 0);
    EXPECT_EQ(paleta.topo(), 0);
    EXPECT_TRUE(pressionado(j, 0, "r10"));

    bool fechadaDurante = false, desligadaDurante = false;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              fechadaDurante = !paleta.visivel() && !pressionado(j, 0, "r10");
                              desligadaDurante = !paleta.habilitado(1);
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    j.tb(2).definirVisivel(true);
    j.tb(2).clicar(j.tb(2).indice("r1"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(fechadaDurante);
    EXPECT_TRUE(desligadaDurante);
    EXPECT_FALSE(paleta.visivel());
    EXPECT_TRUE(paleta.habilitado(1));
    grupos.clicar(grupos.indice("r10"));
    EXPECT_TRUE(paleta.visivel());
}

// While a pick waits, Ctrl+A takes every circle out of it and Ctrl+S every
// line (their group nodes unticked); the same key again puts them back.
TEST_F(CliquesEsbocoTeste, CtrlAAndCtrlSHideCirclesAndLinesFromAPick) {
    JanelaPrincipal& j = abrir(programa);
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    std::vector<bool> marcados;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              plataforma::SuperficieImagem& area = j.janela.superficie();
                              area.simularTecla('A', 2, "\x01");
                              marcados.push_back(arvore.marcado(arvore.localizar("c")));
                              area.simularTecla('S', 2, "\x13");
                              marcados.push_back(arvore.marcado(arvore.localizar("l")));
                              area.simularTecla('A', 2, "\x01");
                              marcados.push_back(arvore.marcado(arvore.localizar("c")));
                              area.simularTecla(27, 0);
                          }});
    j.tb(2).definirVisivel(true);
    j.tb(2).clicar(j.tb(2).indice("r1"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(marcados, (std::vector<bool>{false, false, true}));
}

// "P" offers the point tools and, from its own tables, the profile commands
// ("Profile") and the standard shapes ("Stored profile").
TEST_F(CliquesEsbocoTeste, PointKeyMenuLeadsToProfilesAndShapes) {
    JanelaPrincipal& j = abrir(programa);
    roteiro::acrescentar({"menu", 98, "", nullptr});
    roteiro::acrescentar({"menu", 1, "", nullptr});
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    j.janela.superficie().simularTecla('P', 0, "p");
    EXPECT_TRUE(roteiro::vazio());
    std::vector<std::string> menus;
    for (const auto& r : roteiro::registros())
        if (r.tipo == "menu") menus.push_back(r.texto);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_NE(menus[0].find("Stored profile"), std::string::npos) << menus[0];
    EXPECT_EQ(menus[1].rfind("Define profile\n", 0), 0u) << menus[1];
    EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
}

}  // namespace

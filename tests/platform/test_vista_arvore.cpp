// The tree view over the node model: the rows it shows after a refresh (order,
// levels, texts, checks, the current row, every group open), the refresh as
// the only road by which a change of the model reaches it, and a click on a
// row's check box through the toolkit's own mouse events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/arvore.h"
#include "platform/widgets/controles.h"

namespace {

using plataforma::Arvore;
using plataforma::VistaArvore;
using Linhas = std::vector<std::string>;

// geo (checked) holding p with P1 and P2, an empty l, and c with C1 whose
// child C1a sits a level deeper; tec at the top, empty. P2 is selected.
void montar(Arvore& a) {
    a.adicionar("", "geo", "GEO");
    a.adicionar("geo", "p", "P");
    a.adicionar("p", "P1", "P1");
    a.adicionar("p", "P2", "P2 (moved)");
    a.adicionar("geo", "l", "L");
    a.adicionar("geo", "c", "C");
    a.adicionar("c", "C1", "C1");
    a.adicionar("C1", "C1a", "C1a");
    a.adicionar("", "tec", "TEC");
    for (const char* k : {"geo", "p", "P2", "c", "C1a"}) a.definirMarcado(a.localizar(k), true);
    a.selecionar(a.localizar("P2"));
}

TEST(VistaArvore, ShowsTheModelAsOfTheLastRefreshWithEveryGroupOpen) {
    Arvore a;
    montar(a);
    VistaArvore vista(a);
    EXPECT_TRUE(vista.linhasMostradas().empty());
    vista.atualizar();
    const Linhas esperadas{"[x] GEO",         "  [x] P",   "    [ ] P1", "    [x] P2 (moved) <",
                           "  [ ] L",         "  [x] C",   "    [ ] C1", "      [x] C1a",
                           "[ ] TEC"};
    EXPECT_EQ(vista.linhasMostradas(), esperadas);
    // Changes of the model show only after the next refresh.
    a.remover("P1");
    a.adicionar("tec", "t1", "CUT1");
    a.definirTexto(a.localizar("C1"), "C1 R5");
    a.selecionar(-1);
    EXPECT_EQ(vista.linhasMostradas(), esperadas);
    vista.atualizar();
    const Linhas depois{"[x] GEO", "  [x] P", "    [x] P2 (moved)", "  [ ] L",    "  [x] C",
                        "    [ ] C1 R5", "      [x] C1a", "[ ] TEC", "  [ ] CUT1"};
    EXPECT_EQ(vista.linhasMostradas(), depois);
}

// A click on the box of a row turns the node's check in the model, tells the
// owner once, and the view shows the new state; a node the view does not
// show cannot be clicked.
TEST(VistaArvore, ACheckBoxClickedInTheViewReachesTheModelAndTheOwner) {
    Arvore a;
    montar(a);
    VistaArvore vista(a);
    vista.atualizar();
    std::vector<std::string> avisos;
    vista.aoMarcar = [&](int no) { avisos.push_back(a.chave(no) + (a.marcado(no) ? "+" : "-")); };
    struct Caso {
        const char* chave;
        const char* linha;  // the node's row afterwards
    };
    for (const Caso& c : {Caso{"P1", "    [x] P1"}, Caso{"P1", "    [ ] P1"}, Caso{"C1a", "      [ ] C1a"},
                          Caso{"tec", "[x] TEC"}}) {
        ASSERT_TRUE(vista.clicarCaixaNaVista(a.localizar(c.chave))) << c.chave;
        const Linhas linhas = vista.linhasMostradas();
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), c.linha), linhas.end()) << c.linha;
    }
    EXPECT_EQ(avisos, (std::vector<std::string>{"P1+", "P1-", "C1a-", "tec+"}));
    EXPECT_FALSE(a.marcado(a.localizar("P1")));
    EXPECT_TRUE(a.marcado(a.localizar("tec")));
    const int novo = a.adicionar("p", "P9", "P9");
    EXPECT_FALSE(vista.clicarCaixaNaVista(novo));
    EXPECT_FALSE(vista.clicarCaixaNaVista(-1));
    EXPECT_EQ(avisos.size(), 4u);
}

}  // namespace

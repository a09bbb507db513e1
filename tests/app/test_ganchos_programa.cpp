// Every hook and dispatch entry read in the started program: the program's
// real start (the one the desktop program runs, main window included) leaves
// each set, save those listed as not built yet, which stay empty. The table
// is written by the hook checker from the sources, so a hook added without
// its connection, or a wiring routine that is never called, fails here.
#include <string>
#include <tuple>
#include <vector>

#include "janela_teste.h"
#include "platform/inicio_programa.h"
#include "texts/listas.h"

std::vector<std::tuple<std::string, bool, bool>> estadoDosGanchos();

TEST_F(JanelaTeste, TheStartedProgramHasEveryHookConnected) {
    // Started as the program starts, with its splash window.
    plataforma::JanelaAbertura splash;
    iniciarJanelas("", &splash);
    const auto ganchos = estadoDosGanchos();
    // The table is the sources' whole list, not an empty one.
    EXPECT_GT(ganchos.size(), 100u);
    for (const auto& [nome, ligado, naoConstruido] : ganchos) EXPECT_EQ(ligado, !naoConstruido) << nome;
    // The splash goes with the test, as with the program's end.
    tiqueCarregamento = nullptr;
}

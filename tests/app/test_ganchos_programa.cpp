// Every hook and dispatch entry read in the started program: the program's
// real start (the one the desktop program runs, main window included) leaves
// each set, save those listed as not built yet, which stay empty. The table
// is written by the hook checker from the sources, so a hook added without
// its connection, or a wiring routine that is never called, fails here.
#include <string>
#include <tuple>
#include <vector>

#include "janela_teste.h"
#include "platform/widgets/inicio_programa.h"
#include "texts/listas.h"

std::vector<std::tuple<std::string, bool, bool>> estadoDosGanchos();

TEST_F(JanelaTeste, TheStartedProgramHasEveryHookConnected) {
    // Started as the program starts, with its splash window and a program on
    // the command line; the hooks are read while the start-up is running,
    // at the error box of the program's failing line (the splash's progress
    // is connected for as long as the start-up lasts).
    const std::string programa = escreverPrograma("falha.kvc", "P1, X10, Y20\r\nL1, P1, P99\r\n");
    plataforma::JanelaAbertura splash;
    std::vector<std::tuple<std::string, bool, bool>> ganchos;
    plataforma::roteiro::limpar();
    responderComoUsuario();
    plataforma::roteiro::acrescentar({"caixa", plataforma::respostaOk, "", [&] { ganchos = estadoDosGanchos(); }});
    plataforma::roteiro::acrescentar({"editor", passoEditorFechar, "", nullptr});
    iniciarJanelas(programa, &splash);
    ASSERT_TRUE(plataforma::roteiro::vazio());
    // The table is the sources' whole list, not an empty one.
    EXPECT_GT(ganchos.size(), 100u);
    for (const auto& [nome, ligado, naoConstruido] : ganchos) EXPECT_EQ(ligado, !naoConstruido) << nome;
    // The start-up gives the splash's hook back when it ends.
    EXPECT_FALSE(tiqueCarregamento);
}

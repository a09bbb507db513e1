// The test main: the application object on Qt's offscreen platform, the modal
// test script active, and the end of the program replaced by an exception.
// The window tests put the windows' interaction in force, as the desktop
// program does; the others run on the interaction without windows, as a
// program without windows does (their boxes join the same script listing).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/widgets/aplicacao.h"
#include "platform/roteiro.h"
#include "wiring/ligacoes_janelas.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    plataforma::iniciarAplicacao(argc, argv);
#ifdef ORVANE_TESTE_JANELAS
    ligarInteracaoJanelas();
#endif
    plataforma::roteiro::ativar();
    plataforma::substituirEncerramento([](int codigo) { throw plataforma::ProgramaEncerrado{codigo}; });
    const int resultado = RUN_ALL_TESTS();
    plataforma::finalizarAplicacao();
    return resultado;
}

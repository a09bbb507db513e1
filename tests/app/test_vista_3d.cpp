// The 3D simulation on a display without OpenGL (the offscreen platform):
// "4 Views" of the 2D simulation says the 3D view cannot be shown, and the
// main window keeps its sketch.
#include "model/vistas.h"
#include "windows/app/simulation/janela_simulacao.h"
#include "windows/app/simulation/janela_simulacao_ogl.h"
#include "platform/widgets/vista_opengl.h"
#include "statements/output/leitor_iso.h"
#include "texts/listas.h"
#include "windows/app/simulation/simulacao_2d.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "drawing/exibicao.h"

#include "janela_teste.h"

namespace {

// Presses the 2D simulation's r9 button from a script on a display without OpenGL, then checks
// that one message box appeared, the 3D windows and flags are off and view 0 is unchanged. The
// simulation's state is global, so the fixture resets it after each test.
class Vista3DSemOpenGL : public JanelaTeste {
protected:
    void TearDown() override {
        estadoSaidaNC.simulacaoAtiva = false;
        estadoSimulacao2D() = EstadoSimulacao2D{};
        // Button indices start at 1, so the loop includes contar() itself.
        for (int i = 1; i <= janelaSimulacao().barra().contar(); ++i) janelaSimulacao().barra().definirValor(i, false);
        JanelaTeste::TearDown();
    }
};

TEST_F(Vista3DSemOpenGL, FourViewsSaysTheDisplayOffersNoOpenGL) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "corte.kvc", "P1 = X0, Y0\r\nP5 = X-10, Y25\r\nPF1, PFRET, B100, H50, P1\r\nBLANK, W1000, H500, DP5\r\n"
                     "TOOL, D2, LASER\r\nCUT1 = PF1, SP5, OFF1\r\n"));
    // With OpenGL available the refusal below could not be tested, so stop here.
    ASSERT_FALSE(j.janela.vistaOpenGL().disponivel());
    // A copy, not a reference, or the final comparison would compare the view with itself.
    const Vista antes = vistas[0];
    // Queued before the simulation starts, since the script must already be used up when that call
    // returns.
    plataforma::roteiro::acrescentar({"simulacao", 0, "", [] {
                                          plataforma::BarraFerramentas& b = janelaSimulacao().barra();
                                          b.clicar(b.indice("r9"));
                                      }});
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(plataforma::roteiro::vazio());
    const auto caixas = caixasMostradas();
    // Must stop on failure, because caixas[0] is read next.
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find(obterMensagemGeral(1510)), std::string::npos) << caixas[0];
    EXPECT_EQ(estadoSimulacao3D().simulacaoOGLAtiva, 0);
    EXPECT_FALSE(janelaSimulacaoOGL().visivel());
    EXPECT_FALSE(j.janela.vistaOpenGL().visivel());
    EXPECT_FALSE(vista3DVisivel);
    EXPECT_EQ(vistas[0], antes);
}

}  // namespace

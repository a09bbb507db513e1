// Every window lies wholly on the screen it opens on, as the X server places
// it: the main window and the bank viewer (whose tool bar of captioned
// buttons asks for more than 1,600 pixels) opened on screens of 1600 x 1200
// and 1024 x 768, each an X server of its own.
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/janela_teste.h"
#include "cursor_servidor.h"
#include "platform/widgets/aplicacao.h"
#include "windows/app/banks/janela_banco.h"
#include "windows/app/banks/visualizador_banco.h"

namespace {

namespace roteiro = plataforma::roteiro;

constexpr const char* variavelFilha = "ORVANE_TELA_FILHA";

class JanelasNaTela : public JanelaTeste {};

}  // namespace

// Run inside the X server of one screen size by the test below.
TEST_F(JanelasNaTela, OpenedWindowsLieWhollyOnTheScreen) {
    if (!std::getenv(variavelFilha)) GTEST_SKIP() << "run by the test of each screen size";
    ConexaoX x;
    ASSERT_TRUE(x.valida());
    int larguraTela = 0, alturaTela = 0;
    x.tamanhoTela(larguraTela, alturaTela);
    ASSERT_GT(larguraTela, 0);
    iniciar(escreverPrograma("peca.kvc"));
    const auto conferir = [&](const char* qual) {
        for (int i = 0; i < 10; ++i) {
            plataforma::processarEventos();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        const auto janelas = x.janelasMostradas();
        for (const ConexaoX::JanelaX& w : janelas)
            EXPECT_TRUE(w.x >= 0 && w.y >= 0 && w.x + w.largura <= larguraTela && w.y + w.altura <= alturaTela)
                << qual << ": a window at " << w.x << "," << w.y << " of " << w.largura << " x " << w.altura
                << " on a screen of " << larguraTela << " x " << alturaTela;
        return janelas.size();
    };
    EXPECT_GE(conferir("main window"), 1u);
    // The bank viewer shown as the user's command shows it, read once it is
    // on the screen and closed.
    JanelaBanco& visualizador = visualizadorBanco().janela();
    const auto aoAtivar = visualizador.aoAtivar;
    visualizador.aoAtivar = nullptr;
    size_t mostradas = 0;
    QTimer::singleShot(200, [&] {
        mostradas = conferir("bank viewer");
        // On a display of one's own, a picture of the screen too (a look by eye).
        if (const char* pasta = std::getenv("ORVANE_CAPTURAS_TELA")) {
            const std::string arquivo = std::string(pasta) + "/visualizador_" + std::to_string(larguraTela) + ".png";
            EXPECT_EQ(std::system(("import -window root " + arquivo).c_str()), 0);
        }
        visualizador.fechar();
    });
    roteiro::desativar();
    visualizador.mostrarModal();
    roteiro::ativar();
    visualizador.aoAtivar = aoAtivar;
    EXPECT_GE(mostradas, 2u);
}

TEST(JanelasNaTelaPequena, EveryWindowLiesOnScreensOf1600And1024Pixels) {
    if (std::getenv(variavelFilha)) GTEST_SKIP();
    for (const char* tela : {"1600x1200x24", "1024x768x24"}) {
        const std::string comando = std::string(variavelFilha) +
                                    "=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 " + tela +
                                    "' " + std::filesystem::read_symlink("/proc/self/exe").string() +
                                    " --gtest_filter=JanelasNaTela.OpenedWindowsLieWhollyOnTheScreen 2>&1";
        FILE* saida = popen(comando.c_str(), "r");
        ASSERT_NE(saida, nullptr);
        std::string lido;
        char bloco[4096];
        for (size_t n; (n = fread(bloco, 1, sizeof bloco, saida)) > 0;) lido.append(bloco, n);
        EXPECT_EQ(pclose(saida), 0) << tela << "\n" << lido;
        EXPECT_EQ(lido.find("[  SKIPPED ]"), std::string::npos) << lido;
    }
}

// The ISO listing's window saves the listing: clicked on its menu bar, it
// offers the program's name with ".ISO" in the CLF folder and writes the
// bytes the END statement writes, and its title then names the file; a file
// it cannot write is named in a box and keeps what it held.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMouseEvent>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "language/interpretador.h"
#include "platform/widgets/aplicacao.h"
#include "support/janelas_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

#include "janela_teste.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A press and release of the left button over a command of the menu bar.
void clicarNoMenu(QDialog& janela, const char* nome) {
    auto* barra = janela.findChild<QMenuBar*>();
    auto* acao = janela.findChild<QAction*>(nome);
    ASSERT_TRUE(barra && acao) << nome;
    ASSERT_TRUE(acao->isVisible()) << nome;
    const QRect onde = barra->actionGeometry(acao);
    ASSERT_FALSE(onde.isEmpty()) << nome;
    const QPointF centro = onde.center();
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent evento(tipo, centro, barra->mapToGlobal(centro), Qt::LeftButton,
                           tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(barra, &evento);
    }
}

}  // namespace

TEST_F(JanelaTeste, TheIsoListingIsSavedFromItsWindowAsTheEndStatementWritesIt) {
    JanelaPrincipal& j = iniciar(escreverPrograma("placa.kvc", "P1, X0, Y0\r\n"));
    ASSERT_EQ(executarLinha("TOOL, D1", ModoLinha::executar), 0);
    for (int k = 1; k <= 5; ++k) ASSERT_EQ(executarLinha("GO, X" + std::to_string(10 * k) + ", Y" + std::to_string(k), ModoLinha::executar), 0);
    const std::string oferecido = plataforma::juntarCaminho(diretoriosSistema[3], "placa.ISO");
    // A file that may not be written keeps its bytes.
    const std::string protegido = pasta_ / "protegido.ISO";
    escreverArquivo(protegido, "old");
    std::filesystem::permissions(protegido, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const std::string semPasta = (pasta_ / "falta") + "/x.ISO";

    roteiro::limpar();
    responderComoUsuario();
    roteiro::desativar();
    bool mostrada = false;
    quandoAbrir("janelaTexto", [&](QDialog& janela) {
        mostrada = true;
        // The file dialogs are the script's: the offered name accepted,
        // then two names that cannot be written.
        roteiro::ativar();
        roteiro::acrescentar({"arquivoTipo", plataforma::respostaOk, "", nullptr});
        roteiro::acrescentar({"arquivoTipo", plataforma::respostaOk, protegido, nullptr});
        roteiro::acrescentar({"arquivoTipo", plataforma::respostaOk, semPasta, nullptr});
        roteiro::acrescentar({"arquivoTipo", plataforma::respostaCancelar, "", nullptr});
        if (const char* copia = std::getenv("ORVANE_CAPTURA_DIR")) {
            // A look at the window as shown (run under a display).
            QElapsedTimer espera;
            espera.start();
            while (espera.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            janela.grab().save(QString::fromStdString(std::string(copia) + "/listagem_iso.png"));
            const std::string xwd = "xwd -silent -frame -id " + std::to_string(janela.winId()) + " | convert xwd:- " + copia +
                                    "/listagem_iso_xwd.png";
            if (std::system(xwd.c_str()) != 0) ADD_FAILURE() << xwd;
        }
        // Until it is saved, the title says that the listing is not.
        EXPECT_NE(janela.windowTitle().toStdString().find(obterMensagemGeral(CodigoMensagem{51, 2})), std::string::npos)
            << janela.windowTitle().toStdString();
        for (int k = 0; k < 4; ++k) clicarNoMenu(janela, "salvarListagem");
        // Saved once (the failures after it changed nothing), the title names the file.
        EXPECT_EQ(janela.windowTitle().toStdString(), std::string(tituloSistema) + " - " + oferecido);
        EXPECT_EQ(janela.findChild<QAction*>("salvarListagem")->text().toStdString(),
                  obterMensagemGeral(CodigoMensagem{51, 5}));
        roteiro::desativar();
        clicarNoMenu(janela, "esc");
    });
    j.executarFuncaoDoBotao(33, "r15");
    roteiro::ativar();
    ASSERT_TRUE(mostrada);
    EXPECT_TRUE(roteiro::vazio());

    // Each dialog offered the program's name in the CLF folder.
    std::vector<std::string> dialogos;
    for (const auto& r : roteiro::registros())
        if (r.tipo == "arquivoTipo") dialogos.push_back(r.texto);
    EXPECT_EQ(dialogos, std::vector<std::string>(4, "save " + oferecido));
    // The two failures named their files; nothing else was said.
    const auto caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_NE(caixas[0].find(protegido), std::string::npos) << caixas[0];
    EXPECT_NE(caixas[1].find(semPasta), std::string::npos) << caixas[1];
    EXPECT_EQ(lerArquivo(protegido), "old");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(semPasta).parent_path()));

    // The END statement writes the same program, byte for byte.
    const std::string salvo = lerArquivo(oferecido);
    EXPECT_NE(salvo.find("X50"), std::string::npos) << salvo;
    EXPECT_THROW(executarLinha("END", ModoLinha::executar), plataforma::ProgramaEncerrado);
    EXPECT_EQ(lerArquivo(plataforma::juntarCaminho(diretoriosSistema[3], "EDM.ISO")), salvo);
    std::filesystem::permissions(protegido, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

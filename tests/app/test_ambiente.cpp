// The environment services: the wait for an external program with the main
// window minimised, the failure to start one, the recent-file menu and the
// section index of the dialogs.
#include <gtest/gtest.h>

#include "windows/app/main/estado_janela.h"
#include "platform/widgets/caixas.h"
#include "platform/processos.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "windows/app/main/ambiente.h"
#include "windows/editor/regras_editor.h"

using namespace plataforma;

TEST(ServicosAmbiente, MainWindowIsMinimisedDuringTheWaitAndMaximisedAfter) {
    SistemaTeste sistema;
    EstadoJanela& janela = estadoJanela();
    std::vector<int32_t> estados;
    janela.aoMudarEstado = [&](int32_t estado) { estados.push_back(estado); };
    int32_t id = 0;
    ASSERT_TRUE(iniciarProgramaExterno("/bin/false", {}, id));
    int32_t durante = -1;
    roteiro::acrescentar({"processo", 0, {}, [&] { durante = janela.WindowState; }});
    EXPECT_EQ(aguardarProcesso(id), 1);
    EXPECT_EQ(durante, 1);
    EXPECT_EQ(janela.WindowState, 2);
    EXPECT_EQ(estados, (std::vector<int32_t>{1, 2}));
    // A process already waited for: minimised and maximised again at once.
    EXPECT_EQ(aguardarProcesso(id), -1);
    EXPECT_EQ(estados, (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_TRUE(roteiro::vazio());
    janela.aoMudarEstado = nullptr;
}

TEST(ServicosAmbiente, FailureToStartIsReportedThroughTheErrorRoad) {
    SistemaTeste sistema;
    PastaTemporaria pasta;
    roteiro::responderCaixa(respostaOk);
    int32_t id = 5;
    EXPECT_FALSE(iniciarProgramaExterno(pasta / "POST.EXE", {"a"}, id));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(ultimoErro.numeroErro, 606);
    EXPECT_EQ(ultimoErro.textoErro1, pasta / "POST.EXE");
    EXPECT_NE(ultimoErro.textoErro2.find("POST.EXE"), std::string::npos);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].texto.substr(0, roteiro::registros()[0].texto.find('\n')),
              obterMensagemGeral(606));
}

TEST(ServicosAmbiente, RecentFileMenuFollowsTheEditorList) {
    EstadoJanela& janela = estadoJanela();
    janela.s2.Visible = true;
    for (auto& item : janela.mnuRecentFile) item.Visible = true;
    InstalacaoTeste instalacao;
    // An empty store: nothing listed, every entry and the separator hidden.
    atualizarMenuArquivosRecentes();
    EXPECT_FALSE(janela.s2.Visible);
    for (size_t i = 1; i <= 8; ++i) EXPECT_FALSE(janela.mnuRecentFile[i].Visible) << i;

    // An empty value leaves its entry hidden; the others keep their places.
    ASSERT_TRUE(gravarListaRecentes({"/p/a.kvc", "", "/p/c.kvc"}));
    atualizarMenuArquivosRecentes();
    EXPECT_TRUE(janela.s2.Visible);
    EXPECT_TRUE(janela.mnuRecentFile[1].Visible);
    EXPECT_EQ(janela.mnuRecentFile[1].Caption, "&1 - /p/a.kvc");
    EXPECT_FALSE(janela.mnuRecentFile[2].Visible);
    EXPECT_TRUE(janela.mnuRecentFile[3].Visible);
    EXPECT_EQ(janela.mnuRecentFile[3].Caption, "&3 - /p/c.kvc");
    for (size_t i = 4; i <= 8; ++i) EXPECT_FALSE(janela.mnuRecentFile[i].Visible) << i;
}

TEST(ServicosAmbiente, SectionIndexLookUpIsExactAndCaseSensitive) {
    EXPECT_EQ(buscarLinhaPalavraChave("PFRET"), "83");
    EXPECT_EQ(buscarLinhaPalavraChave("PECA"), "152");
    EXPECT_EQ(buscarLinhaPalavraChave("PFOBL"), "84");
    EXPECT_EQ(buscarLinhaPalavraChave("pfret"), "");
    EXPECT_EQ(buscarLinhaPalavraChave("PFRE"), "");
    EXPECT_EQ(buscarLinhaPalavraChave(""), "");
    EXPECT_EQ(indiceNomesComandos.size(), static_cast<size_t>(numNomesComandos + 1));
}

// The file dialog's core: program extension, kinds, start path, folder test and
// remembered folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "windows/editor/arquivos_sistema.h"
#include "platform/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

using namespace plataforma;
namespace fs = std::filesystem;

namespace {

class ArquivosSistema : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        roteiro::limpar();
    }
    void TearDown() override { EXPECT_TRUE(roteiro::vazio()) << "unused scripted steps"; }
    PastaTemporaria pasta;
};

TEST_F(ArquivosSistema, ProgramExtensionOnlyWithoutAnyDot) {
    const struct {
        const char* nome;
        const char* esperado;
    } casos[] = {
        {"C:\\X\\NOME", "C:\\X\\NOME.kvc"},
        {"C:\\X.Y\\NOME", "C:\\X.Y\\NOME"},
        {"C:\\X\\NOME.txt", "C:\\X\\NOME.txt"},
        {"", ".kvc"},
    };
    for (const auto& caso : casos) {
        frmFiles().nomePROG = caso.nome;
        frmFiles().nomeDoFile = "other";
        frmFiles().colocarNomeESufixo();
        EXPECT_EQ(frmFiles().nomePROG, caso.esperado);
        EXPECT_EQ(frmFiles().nomeDoFile, caso.esperado);
    }
}

TEST_F(ArquivosSistema, KindsGiveStartFolderNameAndFilters) {
    FrmFiles& f = frmFiles();
    diretorioPROG = "D:\\PROG";
    diretorioDXF = "D:\\CAD";
    diretorioISO = "D:\\ISO";
    f.nomePROG = "D:\\WORK\\PART.kvc";
    f.nomeDXF = "PLATE.dxf";
    f.nomeISO = "";
    f.modo = 0;
    EXPECT_EQ(f.GetDirNome("1"), "D:\\PROG\\PART.kvc");
    EXPECT_EQ(f.itensFiltro, (std::vector<std::string>{"*.*"}));
    f.modo = 1;
    f.GetDirNome("1");
    EXPECT_EQ(f.filtro, "*.kvc");
    EXPECT_EQ(f.itensFiltro, (std::vector<std::string>{"*.kvc", "*.*"}));
    EXPECT_EQ(f.GetDirNome("3"), "D:\\CAD\\PLATE.dxf");
    EXPECT_EQ(f.itensFiltro, (std::vector<std::string>{"*.dxf", "*.dwg", "*.dxf;*.dwg", "*.*"}));
    EXPECT_EQ(f.GetDirNome("5"), "D:\\ISO\\");
    EXPECT_EQ(f.diretorio0, "D:\\ISO\\");
    // An unknown kind keeps folder and name.
    f.nomeDoFile = "keep";
    EXPECT_EQ(f.GetDirNome("9"), "D:\\ISO\\keep");
}

TEST_F(ArquivosSistema, RequestStartsInTheNearestFolderHoldingAFile) {
    fs::create_directories(pasta / "a/vazia");
    escreverArquivo(pasta / "a/x.kvc", "");
    FrmFiles& f = frmFiles();
    diretorioPROG = pasta / "a/vazia/gone";
    f.nomePROG = "PART.kvc";
    roteiro::acrescentar({"arquivo", respostaCancelar, {}, {}});
    f.ShowOpen("1");
    EXPECT_EQ(f.Tag, "esc");
    EXPECT_EQ(f.nomeDoFile, pasta / "a/PART.kvc");
    EXPECT_EQ(f.pastaAtual, pasta / "a");
    EXPECT_EQ(f.tagOk, "abrir");

    roteiro::acrescentar({"arquivo", respostaOk, pasta / "a/novo", {}});
    f.showSave("1");
    EXPECT_EQ(f.Tag, "OK");
    EXPECT_EQ(f.nomeDoFile, pasta / "a/novo");  // no extension added
    EXPECT_EQ(f.Caption, "Save: ");
}

TEST_F(ArquivosSistema, FolderTestWithAndWithoutFollowing) {
    FrmFiles& f = frmFiles();
    fs::create_directories(pasta / "d");
    escreverArquivo(pasta / "d/f.kvc", "");

    std::string caminho = pasta / "d/";
    EXPECT_TRUE(f.existeDiretorio(caminho, false));
    EXPECT_EQ(caminho, pasta / "d/");
    EXPECT_TRUE(f.existeDiretorio(caminho, true));
    EXPECT_EQ(caminho, pasta / "d");

    caminho = pasta / "d/new.kvc";
    EXPECT_TRUE(f.existeDiretorio(caminho, true));
    EXPECT_EQ(caminho, pasta / "d");
    EXPECT_EQ(f.pastaAtual, pasta / "d");

    caminho = pasta / "d/f.kvc";
    EXPECT_FALSE(f.existeDiretorio(caminho, true));
    EXPECT_FALSE(f.existeDiretorio(caminho, false));
    caminho = pasta / "none/x";
    EXPECT_FALSE(f.existeDiretorio(caminho, true));
    EXPECT_FALSE(f.existeDiretorio(pasta / "none", false));

    // A read-only folder is no folder to follow into, but it exists.
    chmod((pasta / "d").c_str(), 0555);
    caminho = pasta / "d";
    EXPECT_FALSE(f.existeDiretorio(caminho, true));
    EXPECT_TRUE(f.existeDiretorio(caminho, false));

    caminho = "C:\\";
    EXPECT_TRUE(f.existeDiretorio(caminho, false));
    EXPECT_EQ(caminho, "C:");
}

TEST_F(ArquivosSistema, RememberedFolderRewritesOnlyItsSettingsLine) {
    arquivoConfiguracao = pasta / "Sarpel.ini";
    escreverArquivo(arquivoConfiguracao,
                    "A=1\r\nPROG Directory = C:\\OLD;Orvane program directory.\r\n"
                    "DXF Directory = C:\\CAD;DXF file directory.");
    FrmFiles& f = frmFiles();
    f.nomePROG = "D:\\WORK\\A.kvc";
    f.SetDir("1");
    EXPECT_EQ(diretorioPROG, "D:\\WORK");
    f.nomeDXF = "E:\\DRAW\\P.dxf";
    f.SetDir("3");
    EXPECT_EQ(lerArquivo(arquivoConfiguracao),
              "A=1\r\nPROG Directory = D:\\WORK;Orvane program directory.\r\n"
              "DXF Directory = E:\\DRAW;DXF file directory.");

    // No line for the kind: the folder holds for the session only.
    f.nomeBMP = "F:\\PIC\\b.bmp";
    f.SetDir("4");
    EXPECT_EQ(diretorioBMP, "F:\\PIC");
    // A name without a folder leaves the remembered one.
    f.nomePROG = "A.kvc";
    f.SetDir("1");
    EXPECT_EQ(diretorioPROG, "D:\\WORK");
}

TEST_F(ArquivosSistema, FormatBoxFollowsTheProgramFormat) {
    FrmFiles& f = frmFiles();
    f.tipoDoArquivo = 1;
    f.setarTipo();
    EXPECT_FALSE(f.rtfMarcado);
    EXPECT_EQ(f.legendaRtf, "TXT");
    f.clicarRtf(true);
    EXPECT_EQ(f.tipoDoArquivo, 0);
    EXPECT_EQ(f.legendaRtf, "RTF");
}

}  // namespace

// The file dialog's core: program extension, kinds, start path, folder test and
// remembered folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "windows/editor/arquivos_sistema.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"

using namespace plataforma;
namespace fs = std::filesystem;

namespace {

// Drives the file dialog's session object through its naming, filter, folder and format rules,
// with scripted answers standing in for real dialogs. The session object and the remembered folder
// variables are shared by the tests, so each test first sets the fields its checks depend on. File
// tests work in a temporary folder held by the fixture. Scripted answers are queued before the
// call that consumes them, and the fixture clears the script at the start and demands an empty one
// at the end.
class ArquivosSistema : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        roteiro::limpar();
    }
    // A step left over means that a dialog the test counted on never opened.
    void TearDown() override { EXPECT_TRUE(roteiro::vazio()) << "unused scripted steps"; }
    PastaTemporaria pasta;
};

// Only the file name's own dot counts: folders may hold dots.
TEST_F(ArquivosSistema, ProgramExtensionOnlyWithoutADotInTheName) {
    const struct {
        const char* nome;
        const char* esperado;
    } casos[] = {
        {"C:\\X\\NOME", "C:\\X\\NOME.kvc"},
        {"C:\\X.Y\\NOME", "C:\\X.Y\\NOME.kvc"},
        {"C:\\X\\NOME.txt", "C:\\X\\NOME.txt"},
        {"/home/u/.local/share/orvane/Sarpel/PROG/NoName", "/home/u/.local/share/orvane/Sarpel/PROG/NoName.kvc"},
        {"/p/part.v2", "/p/part.v2"},
        {"", ".kvc"},
    };
    for (const auto& caso : casos) {
        arquivosSessao().nomePROG = caso.nome;
        // A different value beforehand shows that the completed name is copied here too, and not
        // left from the previous case.
        arquivosSessao().nomeDoFile = "other";
        arquivosSessao().colocarNomeESufixo();
        EXPECT_EQ(arquivosSessao().nomePROG, caso.esperado);
        EXPECT_EQ(arquivosSessao().nomeDoFile, caso.esperado);
    }
}

TEST_F(ArquivosSistema, KindsGiveStartFolderNameAndFilters) {
    ArquivosSessao& f = arquivosSessao();
    diretorioPROG = "/d/PROG";
    diretorioDXF = "/d/CAD";
    diretorioISO = "/d/ISO/";
    f.nomePROG = "/d/WORK/PART.kvc";
    f.nomeDXF = "PLATE.dxf";
    f.nomeISO = "";
    f.modo = PedidoArquivo::abrir;
    // The remembered folder replaces the name's own one: /d/WORK/PART.kvc keeps only PART.kvc and
    // is joined to /d/PROG.
    EXPECT_EQ(f.GetDirNome("1"), "/d/PROG/PART.kvc");
    EXPECT_EQ(f.itensFiltro, (std::vector<std::string>{"*.*"}));
    f.modo = PedidoArquivo::salvar;
    // The filters depend on modo, so the call is repeated after the change: opening offered only
    // *.*, saving puts the program extension first.
    f.GetDirNome("1");
    EXPECT_EQ(f.filtro, "*.kvc");
    EXPECT_EQ(f.itensFiltro, (std::vector<std::string>{"*.kvc", "*.*"}));
    EXPECT_EQ(f.GetDirNome("3"), "/d/CAD/PLATE.dxf");
    EXPECT_EQ(f.itensFiltro, (std::vector<std::string>{"*.dxf", "*.dwg", "*.dxf;*.dwg", "*.*"}));
    // A folder that ends in its separator gets no second one.
    EXPECT_EQ(f.GetDirNome("5"), "/d/ISO/");
    EXPECT_EQ(f.diretorio0, "/d/ISO/");
    // An unknown kind keeps folder and name.
    f.nomeDoFile = "keep";
    // Relies on the call before it: /d/ISO/ is still the start folder from kind 5, and "keep" is
    // joined to it.
    EXPECT_EQ(f.GetDirNome("9"), "/d/ISO/keep");
}

TEST_F(ArquivosSistema, RequestStartsInTheNearestExistingFolder) {
    fs::create_directories(pasta / "a/vazia");
    escreverArquivo(pasta / "a/x.kvc", "");
    ArquivosSessao& f = arquivosSessao();
    // The last folder does not exist, so the search climbs one level to a/vazia, which is accepted
    // although it is empty.
    diretorioPROG = pasta / "a/vazia/gone";
    f.nomePROG = "PART.kvc";
    roteiro::acrescentar({"arquivo", respostaCancelar, {}, {}});
    f.ShowOpen("1");
    EXPECT_FALSE(f.aceito);
    // Cancelling still leaves the proposed start path in nomeDoFile, so aceito alone tells whether
    // the user chose a file.
    EXPECT_EQ(f.nomeDoFile, pasta / "a/vazia/PART.kvc");
    EXPECT_EQ(f.pastaAtual, pasta / "a/vazia");
    EXPECT_EQ(f.modo, PedidoArquivo::abrir);

    roteiro::acrescentar({"arquivo", respostaOk, pasta / "a/novo", {}});
    f.showSave("1");
    EXPECT_TRUE(f.aceito);
    EXPECT_EQ(f.nomeDoFile, pasta / "a/novo");  // no extension added
    // The title: what is asked.
    EXPECT_EQ(f.Caption, "Save: ");
}

TEST_F(ArquivosSistema, FolderTestWithAndWithoutFollowing) {
    ArquivosSessao& f = arquivosSessao();
    fs::create_directories(pasta / "d");
    escreverArquivo(pasta / "d/f.kvc", "");

    // The path is passed in and may come back changed: a plain test keeps the trailing separator,
    // while following strips it.
    std::string caminho = pasta / "d/";
    EXPECT_TRUE(f.existeDiretorio(caminho, false));
    EXPECT_EQ(caminho, pasta / "d/");
    EXPECT_TRUE(f.existeDiretorio(caminho, true));
    EXPECT_EQ(caminho, pasta / "d");

    // The last part does not exist but its folder does, so following cuts the path back to the
    // folder and makes that the current one.
    caminho = pasta / "d/new.kvc";
    EXPECT_TRUE(f.existeDiretorio(caminho, true));
    EXPECT_EQ(caminho, pasta / "d");
    EXPECT_EQ(f.pastaAtual, pasta / "d");

    // An existing file is not a folder, and following does not fall back to its parent as it does
    // for a missing name.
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

    // A bare drive counts as existing, and here the path loses its separator even without
    // following.
    caminho = "C:\\";
    EXPECT_TRUE(f.existeDiretorio(caminho, false));
    EXPECT_EQ(caminho, "C:");
}

TEST_F(ArquivosSistema, RememberedFolderRewritesOnlyItsSettingsLine) {
    // Pointing the settings path into the temporary folder makes SetDir rewrite this file.
    arquivoConfiguracao = pasta / "Sarpel.ini";
    escreverArquivo(arquivoConfiguracao,
                    "A=1\r\nPROG Directory = C:\\OLD;Orvane program directory.\r\n"
                    "DXF Directory = C:\\CAD;DXF file directory.");
    ArquivosSessao& f = arquivosSessao();
    f.nomePROG = "/d/WORK/A.kvc";
    f.SetDir("1");
    EXPECT_EQ(diretorioPROG, "/d/WORK");
    // A name a program holds in the Windows style is remembered native.
    f.nomeDXF = "E:\\DRAW\\P.dxf";
    // The drive letter is dropped and the backslashes are turned: E:\DRAW\P.dxf gives /DRAW.
    f.SetDir("3");
    EXPECT_EQ(diretorioDXF, "/DRAW");
    // Only the value between the equals sign and the semicolon changes; the note after it, the
    // other line and the missing final line end stay.
    EXPECT_EQ(lerArquivo(arquivoConfiguracao),
              "A=1\r\nPROG Directory = /d/WORK;Orvane program directory.\r\n"
              "DXF Directory = /DRAW;DXF file directory.");

    // No line for the kind: the folder holds for the session only.
    f.nomeBMP = "/f/PIC/b.bmp";
    f.SetDir("4");
    EXPECT_EQ(diretorioBMP, "/f/PIC");
    // A name without a folder leaves the remembered one.
    f.nomePROG = "A.kvc";
    f.SetDir("1");
    EXPECT_EQ(diretorioPROG, "/d/WORK");
}

// A new untitled program never takes a name whose file holds what the user
// wrote: the first name whose file is missing, or blank and writable.
TEST_F(ArquivosSistema, UntitledNameNeverTakesAProgramWithLines) {
    mensagensEditor.clear();
    iniciarMensagensEditor(2);
    // The trailing separator is needed because file names are appended to this text directly.
    const std::string pastaProg = pasta / "PROG/";
    fs::create_directories(pastaProg);
    const struct {
        const char* nome;
        std::vector<std::pair<std::string, std::string>> arquivos;  // name, contents
        bool somenteLeitura;
        std::string esperado;
    } casos[] = {
        {"nothing there", {}, false, "NoName.kvc"},
        {"a blank file is reused", {{"NoName.kvc", " \r\n\t"}}, false, "NoName.kvc"},
        {"lines are kept", {{"NoName.kvc", "P1, X1, Y1\r\n"}}, false, "NoName1.kvc"},
        {"the next free number", {{"NoName.kvc", "P1, X1, Y1"}, {"NoName1.kvc", "P2, X2, Y2"}}, false, "NoName2.kvc"},
        {"a read-only blank file is passed over", {{"NoName.kvc", ""}}, true, "NoName1.kvc"},
    };
    for (const auto& c : casos) {
        // Files of the previous case would occupy names and shift the expected number, so the
        // folder is emptied first.
        for (const auto& entrada : fs::directory_iterator(pastaProg)) {
            fs::permissions(entrada.path(), fs::perms::owner_all);
            fs::remove(entrada.path());
        }
        for (const auto& [nome, conteudo] : c.arquivos) {
            escreverArquivo(pastaProg + nome, conteudo);
            if (c.somenteLeitura) chmod((pastaProg + nome).c_str(), 0444);
        }
        EXPECT_EQ(nomeSemNomeLivre(pastaProg), pastaProg + c.esperado) << c.nome;
        // Looking for a free name must leave the existing files as they were, including a blank
        // one whose name is reused.
        for (const auto& [nome, conteudo] : c.arquivos) EXPECT_EQ(lerArquivo(pastaProg + nome), conteudo) << c.nome;
    }
    // Letter case is ignored and digits may follow NoName, but other letters, a further extension,
    // a missing one or a match in the folder part do not count.
    const std::pair<const char*, bool> nomes[] = {
        {"/p/NoName.kvc", true},        {"/p/noname12.KVC", true}, {"NoName3.kvc", true},
        {"/NoName/part.kvc", false},    {"/p/NoNameX.kvc", false}, {"/p/MyNoName.kvc", false},
        {"/p/NoName.kvc.bak", false},   {"/p/NoName", false},
    };
    for (const auto& [nome, semNome] : nomes) EXPECT_EQ(ehNomeSemNome(nome), semNome) << nome;
}

TEST_F(ArquivosSistema, FormatBoxFollowsTheProgramFormat) {
    ArquivosSessao& f = arquivosSessao();
    // The two directions are checked in turn: setarTipo brings format 1 to the box as unmarked
    // TXT, then marking the box sets format 0 and the RTF caption.
    f.tipoDoArquivo = 1;
    f.setarTipo();
    EXPECT_FALSE(f.rtfMarcado);
    EXPECT_EQ(f.legendaRtf, "TXT");
    f.clicarRtf(true);
    EXPECT_EQ(f.tipoDoArquivo, 0);
    EXPECT_EQ(f.legendaRtf, "RTF");
}

}  // namespace

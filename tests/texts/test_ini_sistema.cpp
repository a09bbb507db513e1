// The system INI file, its fatal failures and the folder table.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "texts/ini_sistema.h"

namespace fs = std::filesystem;
using namespace plataforma;

namespace {
// Runs lerIniSistema and returns the text of its fatal box, or "" when none.
std::string lerComFalha() {
    roteiro::limpar();
    roteiro::responderCaixa(respostaOk);
    try {
        lerIniSistema();
    } catch (const ProgramaEncerrado&) {
        EXPECT_EQ(roteiro::registros().size(), 1u);
        const auto& caixa = roteiro::registros().back();
        EXPECT_EQ(caixa.titulo, "Orvane");
        EXPECT_EQ(caixa.icone, static_cast<int>(Icone::critico));
        return caixa.texto;
    }
    roteiro::limpar();
    return "";
}
}  // namespace

TEST(IniSistema, ValidFilesGiveLanguageAndInstallFolder) {
    InstalacaoTeste inst;
    const std::string pai = fs::path(inst.instalacao()).parent_path().string();
    struct Caso { std::string ini; int idioma; };
    const Caso casos[] = {
        // drive with colon and a path beginning with a backslash, comment after ;
        {"DRIVE = C:\nLANGUAGE = 2 ; English\nORVANE = " + pai + "\\orvane\n", 2},
        {"drive=\nlanguage=3\norvane=" + inst.instalacao() + "\n", 3},
        {"LANGUAGE=5\nDRIVE=\nORVANE=" + inst.instalacao() + "\n", 5},
        {"LANGUAGE=abc\nDRIVE=\nORVANE=" + inst.instalacao() + "\n", 0},
        {"; A=comment\nDRIVE=\n;LANGUAGE=1\nLANGUAGE=2.5\nOTHER=1\nno equals\nORVANE=" + inst.instalacao() + "\n", 2},
        {"DRIVE=\nLANGUAGE=1.5\nORVANE=" + inst.instalacao() + "\r\n", 2},
    };
    for (const auto& c : casos) {
        inst.escreverIni(c.ini);
        EXPECT_EQ(lerComFalha(), "") << c.ini;
        EXPECT_EQ(idioma, c.idioma) << c.ini;
        EXPECT_TRUE(existePasta(diretoriosSistema[0])) << c.ini;
    }
    inst.escreverIni("DRIVE = C:\nLANGUAGE=2\nORVANE = " + pai + "\\orvane\n");
    lerComFalha();
    EXPECT_EQ(unidadeDisco, "C:");
    // The install folder given in the Windows style is kept native.
    EXPECT_EQ(diretoriosSistema[0], inst.instalacao());
    EXPECT_EQ(diretoriosSistema[1], inst.instalacao() + "/Sarpel/PROG");
}

TEST(IniSistema, FatalFailures) {
    InstalacaoTeste inst;
    const std::string ini = inst.windows() + "/ORVANET.INI";
    const std::string orv = "ORVANE=" + inst.instalacao() + "\n";
    struct Caso { std::string conteudo; std::string texto; };
    const Caso casos[] = {
        {"DRIVE=\nLANGUAGE=2\nLANGUAGE=2\n" + orv, "INVALID " + ini},
        {"DRIVE=\n" + orv, "INVALID " + ini},
        {"DRIVE=\nLANGUAGE=2\n" + orv + orv, "INVALID " + ini},
        // ORVANE before DRIVE: the install folder is the ORVANE value alone, so
        // a drive prefix is lost and the folder is missing.
        {"ORVANE=/orvane-missing\nDRIVE=/x\nLANGUAGE=2\n", "/orvane-missing\rdirectory not found"},
        {"DRIVE=\nLANGUAGE=2\nORVANE=/no/such/folder\n", "/no/such/folder\rdirectory not found"},
    };
    for (const auto& c : casos) {
        inst.escreverIni(c.conteudo);
        EXPECT_EQ(lerComFalha(), c.texto) << c.conteudo;
    }
    fs::remove(ini);
    EXPECT_EQ(lerComFalha(), ini + "\rnot found");
}

// The folders are native paths, and the drawings' folder the system names is
// made, so that no dialog proposes a folder that is not there.
TEST(IniSistema, FolderTableCreatesOneToEightAndTheDrawingsFolderNotPos) {
    InstalacaoTeste inst;
    ASSERT_EQ(lerComFalha(), "");
    const std::string i = inst.instalacao();
    const std::string e = i + "/Sarpel";
    const std::string esperado[10] = {i, e + "/PROG", e + "/TEMP", e + "/CLF", e + "/ISO",
                                      e + "/DB", e + "/MACRO", i + "/HELP", e + "/HELP", e + "/POS"};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(diretoriosSistema[k], esperado[k]);
        EXPECT_EQ(existePasta(diretoriosSistema[k]), k != 9) << k;
    }
    EXPECT_EQ(arquivoConfiguracao, i + "/Sarpel/Sarpel.ini");
    EXPECT_EQ(diretorioPROG, esperado[1]);
    EXPECT_EQ(diretorioDXF, i + "/cad");
    EXPECT_TRUE(fs::is_directory(i + "/cad"));
    EXPECT_EQ(diretorioEXEC, esperado[6]);
    EXPECT_EQ(diretorioBMP, esperado[2]);
    EXPECT_EQ(diretorioISO, esperado[3]);
    EXPECT_EQ(arquivoLog, esperado[2] + "/Sarpel.log");
    EXPECT_EQ(programaNesting, e + "/Koskar.exe");
    // Where the drawings' folder cannot be made, the dialogs start in the
    // install folder instead.
    fs::remove(i + "/cad");
    escreverArquivo(i + "/cad", "a file in the way");
    ASSERT_EQ(lerComFalha(), "");
    EXPECT_EQ(diretorioDXF, i);
}

TEST(IniSistema, MissingEditionFolderEndsOrderly) {
    InstalacaoTeste inst;
    fs::remove_all(inst.edicao());
    const std::string texto = lerComFalha();
    EXPECT_EQ(texto, inst.instalacao() + "/Sarpel/PROG\rdirectory cannot be created");
}

// Paths, folders, text encodings and atomic saves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/arquivos.h"
#include "platform/codificacao.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

TEST(Caminhos, WindowsStyleBecomesNativeWithCaseInsensitiveMatch) {
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta / "Sarpel/PROG");
    escreverArquivo(pasta / "Sarpel/PROG/Peca1.KVC", "x");
    EXPECT_EQ(caminhoNativo("C:" + pasta.caminho() + "\\Sarpel\\PROG\\Peca1.KVC"), pasta / "Sarpel/PROG/Peca1.KVC");
    EXPECT_EQ(caminhoNativo(pasta.caminho() + "\\sarpel\\prog\\peca1.kvc"), pasta / "Sarpel/PROG/Peca1.KVC");
    EXPECT_TRUE(existeArquivo(pasta.caminho() + "\\SARPEL\\prog\\PECA1.kvc"));
    // A missing tail keeps its spelling after the matched part.
    EXPECT_EQ(caminhoNativo(pasta.caminho() + "\\sarpel\\Novo\\a.txt"), pasta / "Sarpel/Novo/a.txt");
}

TEST(Caminhos, WindowsFolderFromEnvironment) {
    setenv("ORVANE_WINDOWS_DIR", "/tmp/w", 1);
    EXPECT_EQ(diretorioWindows(), "/tmp/w/");
    unsetenv("ORVANE_WINDOWS_DIR");
    setenv("XDG_CONFIG_HOME", "/tmp/x", 1);
    EXPECT_EQ(diretorioWindows(), "/tmp/x/orvane/");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/tmp/h", 1);
    EXPECT_EQ(diretorioWindows(), "/tmp/h/.config/orvane/");
}

TEST(Pastas, CreateOneLevelOnly) {
    PastaTemporaria pasta;
    EXPECT_TRUE(criarPasta(pasta.caminho() + "\\A"));
    EXPECT_TRUE(existePasta(pasta / "A"));
    EXPECT_FALSE(criarPasta(pasta.caminho() + "\\B\\C"));
    EXPECT_FALSE(existePasta(pasta / "B"));
}

TEST(Textos, Utf8KeptAndCp1252Converted) {
    PastaTemporaria pasta;
    escreverArquivo(pasta / "u.txt", "\xEF\xBB\xBF" "Ø ok");
    escreverArquivo(pasta / "w.txt", "\xD8 \x80 \xE7");
    std::string texto;
    ASSERT_TRUE(lerArquivoTexto(pasta / "u.txt", texto));
    EXPECT_EQ(texto, "Ø ok");
    ASSERT_TRUE(lerArquivoTexto(pasta / "w.txt", texto));
    EXPECT_EQ(texto, "Ø € ç");
    EXPECT_EQ(utf8ParaCp1252("Ø € ç ✓"), "\xD8 \x80 \xE7 ?");
    EXPECT_FALSE(lerArquivoTexto(pasta / "falta.txt", texto));
}

TEST(Textos, LinesSplitAtCrLfLfAndCr) {
    EXPECT_EQ(separarLinhas("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(separarLinhas("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(separarLinhas("").empty());
}

TEST(GravacaoAtomica, ReplacesWholeFileAndLeavesNoTemporary) {
    PastaTemporaria pasta;
    escreverArquivo(pasta / "p.kvc", "antigo");
    ASSERT_TRUE(gravarArquivoAtomico(pasta / "p.kvc", "novo\r\n"));
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "novo\r\n");
    int arquivos = 0;
    for (auto& e : std::filesystem::directory_iterator(pasta.caminho())) { (void)e; ++arquivos; }
    EXPECT_EQ(arquivos, 1);
}

TEST(GravacaoAtomica, FailureLeavesOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta / "ro");
    escreverArquivo(pasta / "ro/p.kvc", "antigo");
    chmod((pasta / "ro").c_str(), 0555);
    EXPECT_FALSE(gravarArquivoAtomico(pasta / "ro/p.kvc", "novo"));
    EXPECT_EQ(lerArquivo(pasta / "ro/p.kvc"), "antigo");
}

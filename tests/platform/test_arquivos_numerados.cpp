// Numbered binary files: records by number, byte streams, exact bytes, reads
// that never pass the end, free numbers and closing on every way out.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/arquivos_numerados.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

class ArquivosNumerados : public ::testing::Test {
protected:
    void TearDown() override {
        for (int32_t n : {1, 2, 3, 7}) fecharArquivoNumerado(n);
    }
    PastaTemporaria pasta;
};

TEST_F(ArquivosNumerados, RecordsByNumberKeepEveryByteAndTheFileKeepsItsRecords) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    const std::string caminho = pasta / "R";
    ASSERT_TRUE(abrirArquivoNumerado(2, caminho, AcessoArquivo::aleatorio, 256));
    EXPECT_TRUE(gravarRegistroNumerado(2, 3, todos));
    EXPECT_TRUE(gravarRegistroNumerado(2, 1, "ab"));  // padded with zero bytes
    EXPECT_EQ(contarRegistrosNumerados(2), 3);
    std::string lido;
    ASSERT_TRUE(lerRegistroNumerado(2, 3, lido));
    EXPECT_EQ(lido, todos);
    ASSERT_TRUE(lerRegistroNumerado(2, 2, lido));  // the gap reads as zeros
    EXPECT_EQ(lido, std::string(256, '\0'));
    EXPECT_FALSE(lerRegistroNumerado(2, 4, lido));  // past the end: nothing
    EXPECT_TRUE(lido.empty());
    EXPECT_FALSE(lerRegistroNumerado(2, 0, lido));

    // Reopening keeps the records; the file as bytes is the records in order.
    ASSERT_TRUE(abrirArquivoNumerado(2, caminho, AcessoArquivo::aleatorio, 256));
    EXPECT_EQ(contarRegistrosNumerados(2), 3);
    fecharArquivoNumerado(2);
    const std::string bytes = lerArquivo(caminho);
    ASSERT_EQ(bytes.size(), 768u);
    EXPECT_EQ(bytes.substr(0, 3), std::string("ab\0", 3));
    EXPECT_EQ(bytes.substr(512), todos);
}

// A record written under one number is in the file at once: another number
// open on the same file, and a reader from outside, see it before any close,
// and a record rewritten in place is read back new by both.
TEST_F(ArquivosNumerados, AWrittenRecordIsSeenAtOnceByEveryReader) {
    const std::string caminho = pasta / "V";
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::aleatorio, 8));
    ASSERT_TRUE(abrirArquivoNumerado(7, caminho, AcessoArquivo::aleatorio, 8));
    std::string lido;
    for (const std::string& dados : {std::string("first"), std::string("second!!"), std::string("3")}) {
        ASSERT_TRUE(gravarRegistroNumerado(1, 2, dados));
        std::string esperado = dados;
        esperado.resize(8, '\0');
        ASSERT_TRUE(lerRegistroNumerado(7, 2, lido));
        EXPECT_EQ(lido, esperado);
        EXPECT_EQ(contarRegistrosNumerados(7), 2);
        EXPECT_EQ(lerArquivo(caminho), std::string(8, '\0') + esperado);
    }
    // Written through the other number, read back through the first.
    ASSERT_TRUE(gravarRegistroNumerado(7, 3, "z"));
    ASSERT_TRUE(lerRegistroNumerado(1, 3, lido));
    EXPECT_EQ(lido, std::string("z") + std::string(7, '\0'));
    EXPECT_EQ(contarRegistrosNumerados(1), 3);
}

TEST_F(ArquivosNumerados, AShortFileNeverYieldsAPartialRecord) {
    const std::string caminho = pasta / "S";
    escreverArquivo(caminho, std::string(300, 'x'));
    ASSERT_TRUE(abrirArquivoNumerado(3, caminho, AcessoArquivo::aleatorio, 256));
    std::string lido;
    EXPECT_TRUE(lerRegistroNumerado(3, 1, lido));
    EXPECT_FALSE(lerRegistroNumerado(3, 2, lido));  // 44 bytes only
    EXPECT_TRUE(lido.empty());
    EXPECT_EQ(contarRegistrosNumerados(3), 1);
}

TEST_F(ArquivosNumerados, StreamOutputEmptiesTheFileAndAppendsExactBytes) {
    const std::string caminho = pasta / "C";
    escreverArquivo(caminho, "old contents");
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::saida));
    EXPECT_TRUE(gravarBytesNumerados(1, std::string("\x64\x00\xff", 3)));
    EXPECT_TRUE(gravarBytesNumerados(1, "\x1a\n"));
    EXPECT_FALSE(gravarRegistroNumerado(1, 1, "x"));  // not a record file
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(caminho), std::string("\x64\x00\xff\x1a\n", 5));
    EXPECT_FALSE(gravarBytesNumerados(1, "x"));  // closed

    // Appending keeps what the file holds; a missing file is created.
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, "AB"));
    EXPECT_FALSE(gravarRegistroNumerado(1, 1, "x"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(caminho), std::string("\x64\x00\xff\x1a\nAB", 7));
    ASSERT_TRUE(abrirArquivoNumerado(1, pasta / "N", AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, "x"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(pasta / "N"), "x");
}

TEST_F(ArquivosNumerados, AppendingKeepsTheStreamAndCreatesAMissingFile) {
    const std::string caminho = pasta / "C";
    escreverArquivo(caminho, "old");
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, std::string("\x00+", 2)));
    EXPECT_FALSE(gravarRegistroNumerado(1, 1, "x"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(caminho), std::string("old\x00+", 5));
    ASSERT_TRUE(abrirArquivoNumerado(1, pasta / "novo", AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, "n"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(pasta / "novo"), "n");
}

TEST_F(ArquivosNumerados, FreeNumbersAndClosingOnEveryWayOut) {
    ASSERT_TRUE(abrirArquivoNumerado(1, pasta / "A", AcessoArquivo::saida));
    ASSERT_TRUE(abrirArquivoNumerado(2, pasta / "B", AcessoArquivo::saida));
    EXPECT_EQ(numeroArquivoLivre(), 3);
    try {
        ArquivoNumeradoTemporario temporario(pasta / "T", AcessoArquivo::aleatorio, 128);
        ASSERT_TRUE(temporario.aberto());
        EXPECT_EQ(temporario.numero(), 3);
        EXPECT_TRUE(arquivoNumeradoAberto(3));
        throw std::runtime_error("stop key");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(arquivoNumeradoAberto(3));
    EXPECT_EQ(numeroArquivoLivre(), 3);
    // A number outside the table, a missing folder or a random file without a
    // record length opens nothing.
    EXPECT_FALSE(abrirArquivoNumerado(0, pasta / "X", AcessoArquivo::saida));
    EXPECT_FALSE(abrirArquivoNumerado(maiorNumeroArquivo + 1, pasta / "X", AcessoArquivo::saida));
    EXPECT_FALSE(abrirArquivoNumerado(7, pasta / "no/such/folder/X", AcessoArquivo::saida));
    EXPECT_FALSE(abrirArquivoNumerado(7, pasta / "X", AcessoArquivo::aleatorio, 0));
    EXPECT_FALSE(arquivoNumeradoAberto(7));
}

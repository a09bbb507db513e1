// The rich-text document: selection edits, colours, RTF and plain files.
#include <gtest/gtest.h>

#include "platform/texto_rico.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

TEST(TextoRico, SelectionReplaceKeepsColoursAndCounts) {
    TextoRico rtb;
    int mudancas = 0;
    rtb.aoMudar = [&] { ++mudancas; };
    rtb.definirTexto("P1=X0,Y0\r\n");
    rtb.definirSelStart(10);
    rtb.definirSelColor(corRGB(128, 0, 0));
    rtb.definirSelText("L1=P1,A0\r\n");
    EXPECT_EQ(rtb.texto(), "P1=X0,Y0\r\nL1=P1,A0\r\n");
    EXPECT_EQ(rtb.selStart(), 20);
    EXPECT_EQ(rtb.corEm(5), 0u);
    EXPECT_EQ(rtb.corEm(12), corRGB(128, 0, 0));
    rtb.definirSelStart(8);
    rtb.definirSelLength(100);
    EXPECT_EQ(rtb.selLength(), 12);
    rtb.definirSelText("");
    EXPECT_EQ(rtb.texto(), "P1=X0,Y0");
    EXPECT_EQ(mudancas, 3);
}

TEST(TextoRico, RtfRoundTripKeepsTextColoursAndSpecialCharacters) {
    TextoRico a;
    a.definirTexto("' {comment} \\ Ø ç € ✓\r\n");
    a.definirSelStart(static_cast<int32_t>(a.texto().size()));
    a.definirSelColor(corRGB(0, 0, 160));
    a.definirSelText("PF1=L1,C2\r\n");
    const std::string rtf = a.codigoRtf();
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("\\red0\\green0\\blue160;"), std::string::npos);
    TextoRico b;
    ASSERT_TRUE(b.definirCodigoRtf(rtf));
    EXPECT_EQ(b.texto(), a.texto());
    EXPECT_EQ(b.corEm(static_cast<int32_t>(b.texto().size()) - 3), corRGB(0, 0, 160));
    EXPECT_EQ(b.corEm(2), 0u);
}

TEST(TextoRico, ReadsForeignRtfSubset) {
    TextoRico rtb;
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\*\\generator Foo;}\\pard\\cf1 A\\'e7\\u8364?\\line B\\tab C\\par}";
    ASSERT_TRUE(rtb.definirCodigoRtf(rtf));
    EXPECT_EQ(rtb.texto(), "Aç€\r\nB\tC\r\n");
    EXPECT_EQ(rtb.corEm(1), corRGB(255, 0, 0));
}

TEST(TextoRico, FilesPlainAndRichWithErrors) {
    PastaTemporaria pasta;
    TextoRico rtb;
    rtb.definirTexto("P1=X1,Y2\r\nP2=X3,Y4\r\n");
    ASSERT_EQ(rtb.salvarArquivo(pasta / "a.kvc", formatoTexto), 0);
    EXPECT_EQ(lerArquivo(pasta / "a.kvc"), "P1=X1,Y2\r\nP2=X3,Y4\r\n");
    ASSERT_EQ(rtb.salvarArquivo(pasta / "b.kvc", formatoRtf), 0);

    TextoRico outro;
    outro.definirTexto("kept");
    EXPECT_EQ(outro.carregarArquivo(pasta / "a.kvc", formatoRtf), erroFormatoInvalido);
    EXPECT_EQ(outro.texto(), "kept");
    EXPECT_EQ(outro.carregarArquivo(pasta / "a.kvc", formatoTexto), 0);
    EXPECT_EQ(outro.texto(), rtb.texto());
    EXPECT_EQ(outro.carregarArquivo(pasta / "b.kvc", formatoRtf), 0);
    EXPECT_EQ(outro.texto(), rtb.texto());
    EXPECT_EQ(outro.carregarArquivo(pasta / "missing.kvc", formatoTexto), erroArquivoNaoEncontrado);
    EXPECT_EQ(rtb.salvarArquivo(pasta / "no/such/dir/c.kvc", formatoTexto), erroAcessoArquivo);
}

TEST(TextoRico, PlainLoadKeepsLineFeedsAndConvertsCp1252) {
    PastaTemporaria pasta;
    escreverArquivo(pasta / "p.kvc", "P1=X1,Y2 'a\xE7\nP2=X3,Y4\n");
    TextoRico rtb;
    ASSERT_EQ(rtb.carregarArquivo(pasta / "p.kvc", formatoTexto), 0);
    EXPECT_EQ(rtb.texto(), "P1=X1,Y2 'aç\nP2=X3,Y4\n");
}

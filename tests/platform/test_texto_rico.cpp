// The rich-text document: selection edits, colours, RTF and plain files.
#include <gtest/gtest.h>

#include <random>
#include <vector>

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

// The colour runs against one colour a byte: random replacements, fills and
// appends of few colours, checked byte by byte and for runs that never
// repeat their neighbour's colour.
TEST(TextoRico, ColourRunsMatchOneColourPerByte) {
    std::mt19937 gerador(11);
    for (int rodada = 0; rodada < 40; ++rodada) {
        CoresDoTexto cores;
        std::vector<uint32_t> modelo(static_cast<size_t>(gerador() % 30), 0);
        cores.atribuir(modelo.size(), 0);
        for (int passo = 0; passo < 60; ++passo) {
            const size_t n = modelo.size();
            const size_t inicio = gerador() % (n + 1);
            const size_t removidos = gerador() % (n - inicio + 1);
            const uint32_t cor = gerador() % 3;
            const int forma = static_cast<int>(gerador() % 3);
            const size_t inseridos = forma == 0 ? removidos : forma == 1 ? 0 : gerador() % 6;
            if (forma == 2 && gerador() % 2) {
                cores.acrescentar(inseridos, cor);
                modelo.insert(modelo.end(), inseridos, cor);
            } else {
                cores.substituir(inicio, removidos, inseridos, cor);
                modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(inicio),
                             modelo.begin() + static_cast<std::ptrdiff_t>(inicio + removidos));
                modelo.insert(modelo.begin() + static_cast<std::ptrdiff_t>(inicio), inseridos, cor);
            }
            ASSERT_EQ(cores.tamanho(), modelo.size()) << rodada << " " << passo;
            for (size_t i = 0; i < modelo.size(); ++i) ASSERT_EQ(cores.em(i), modelo[i]) << rodada << " " << passo << " " << i;
            const auto& trechos = cores.trechos();
            ASSERT_EQ(trechos.empty(), modelo.empty());
            if (!trechos.empty()) EXPECT_EQ(trechos[0].inicio, 0u);
            for (size_t k = 1; k < trechos.size(); ++k) {
                ASSERT_LT(trechos[k - 1].inicio, trechos[k].inicio);
                ASSERT_NE(trechos[k - 1].cor, trechos[k].cor);
            }
            if (!trechos.empty()) ASSERT_LT(trechos.back().inicio, modelo.size());
        }
    }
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

// The font of the text: written into the RTF, read back from ours and from
// foreign files (the first font of the table, the size and style before the
// text); a name that would break the RTF loses its special characters.
TEST(TextoRico, FontGoesIntoTheRtfAndComesBack) {
    const struct {
        std::string rtf;
        Fonte fonte;
    } lidos[] = {
        {"{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}\\pard\\fs24\\b\\i0 A\\fs40 B}", {"Arial", 12, true, false}},
        {"{\\rtf1{\\fonttbl\\f0\\fnil  Sans ;}\\i A}", {"Sans", 10, false, true}},
        {"{\\rtf1{\\fonttbl{\\f0{\\*\\panose 020b}Verdana;}}\\fs0 A}", {"Verdana", 10, false, false}},
        {"{\\rtf1 A}", {"Courier New", 10, false, false}},
    };
    for (const auto& c : lidos) {
        TextoRico t;
        ASSERT_TRUE(t.definirCodigoRtf(c.rtf)) << c.rtf;
        EXPECT_EQ(t.fonte.nome, c.fonte.nome) << c.rtf;
        EXPECT_EQ(t.fonte.tamanho, c.fonte.tamanho) << c.rtf;
        EXPECT_EQ(t.fonte.negrito, c.fonte.negrito) << c.rtf;
        EXPECT_EQ(t.fonte.italico, c.fonte.italico) << c.rtf;
    }
    TextoRico a;
    a.definirTexto("X");
    a.fonte = {"Odd;{Name}\\", 7.5, false, true};
    TextoRico b;
    ASSERT_TRUE(b.definirCodigoRtf(a.codigoRtf()));
    EXPECT_EQ(b.texto(), "X");
    EXPECT_EQ(b.fonte.nome, "OddName");
    EXPECT_EQ(b.fonte.tamanho, 7.5);
    EXPECT_TRUE(b.fonte.italico);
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

// The rich-text document: selection edits, colours, RTF and plain files.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "platform/texto_rico.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

// Drives the rich-text box through its public calls: set a text, move the selection, colour or
// replace it, then save and load it as RTF or plain text. Positions are byte offsets into UTF-8
// text, and colours are kept as runs, which one test holds against a plain one-colour-per-byte
// list. Loads and saves answer 0 or an error code, and a refused load leaves the text as it was.
// The file tests work in a temporary folder and compare a box with the raw file, with another box
// or with a freshly loaded one.
TEST(TextoRico, SelectionReplaceKeepsColoursAndCounts) {
    TextoRico rtb;
    int mudancas = 0;
    rtb.aoMudar = [&] { ++mudancas; };
    rtb.definirTexto("P1=X0,Y0\r\n");
    rtb.definirSelStart(10);
    // With nothing selected, the colour is not applied to existing bytes; it becomes the colour of
    // the next text inserted there.
    rtb.definirSelColor(corRGB(128, 0, 0));
    rtb.definirSelText("L1=P1,A0\r\n");
    EXPECT_EQ(rtb.texto(), "P1=X0,Y0\r\nL1=P1,A0\r\n");
    // The insertion point ends after the inserted text: 10 bytes before it plus 10 inserted give
    // 20.
    EXPECT_EQ(rtb.selStart(), 20);
    EXPECT_EQ(rtb.corEm(5), 0u);
    EXPECT_EQ(rtb.corEm(12), corRGB(128, 0, 0));
    rtb.definirSelStart(8);
    rtb.definirSelLength(100);
    // The length is cut to what is left of the text: from 8 to the end at 20 there are 12 bytes,
    // not 100.
    EXPECT_EQ(rtb.selLength(), 12);
    rtb.definirSelText("");
    EXPECT_EQ(rtb.texto(), "P1=X0,Y0");
    // The three changes are the text set, the insertion and the deletion. Moving the selection and
    // choosing a colour with nothing selected report none.
    EXPECT_EQ(mudancas, 3);
}

// The colour runs against one colour a byte: random replacements, fills and
// appends of few colours, checked byte by byte and for runs that never
// repeat their neighbour's colour.
TEST(TextoRico, ColourRunsMatchOneColourPerByte) {
    // The fixed seed makes every run draw the same sequence, so the round and step printed on a
    // failure can be reached again.
    std::mt19937 gerador(11);
    for (int rodada = 0; rodada < 40; ++rodada) {
        CoresDoTexto cores;
        std::vector<uint32_t> modelo(static_cast<size_t>(gerador() % 30), 0);
        cores.atribuir(modelo.size(), 0);
        for (int passo = 0; passo < 60; ++passo) {
            const size_t n = modelo.size();
            // The start may equal n, which is an insertion at the end, and the removed count never
            // passes the end: with n = 10 and start 4, it is 0 to 6.
            const size_t inicio = gerador() % (n + 1);
            const size_t removidos = gerador() % (n - inicio + 1);
            // Only three colours, so neighbouring runs often get the same one and have to be
            // merged.
            const uint32_t cor = gerador() % 3;
            const int forma = static_cast<int>(gerador() % 3);
            // Form 0 recolours a stretch without changing its length, form 1 only deletes, and
            // form 2 puts 0 to 5 bytes in place of the removed ones or, about half the time,
            // appends them.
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
            // The sizes are asserted first, so the byte loop below never asks for a position past
            // the end of the runs.
            ASSERT_EQ(cores.tamanho(), modelo.size()) << rodada << " " << passo;
            for (size_t i = 0; i < modelo.size(); ++i) ASSERT_EQ(cores.em(i), modelo[i]) << rodada << " " << passo << " " << i;
            const auto& trechos = cores.trechos();
            ASSERT_EQ(trechos.empty(), modelo.empty());
            // The first run must start at 0, otherwise the leading bytes would belong to no run.
            if (!trechos.empty()) EXPECT_EQ(trechos[0].inicio, 0u);
            for (size_t k = 1; k < trechos.size(); ++k) {
                // Strictly rising starts mean that no run is empty; the check on the last start,
                // after the loop, does the same for the final run.
                ASSERT_LT(trechos[k - 1].inicio, trechos[k].inicio);
                ASSERT_NE(trechos[k - 1].cor, trechos[k].cor);
            }
            if (!trechos.empty()) ASSERT_LT(trechos.back().inicio, modelo.size());
        }
    }
}

// The text mixes the characters RTF reserves (braces and backslash) with letters inside code page
// 1252 and a check mark outside it, so each needs its own way of being written and read back.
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
    // Three bytes from the end is the 2 of C2, just before the line end, inside the coloured
    // insertion.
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
    // The colour table opens with an empty entry, which is number 0, so \cf1 means the red one.
    EXPECT_EQ(rtb.corEm(1), corRGB(255, 0, 0));
}

// The font of the text: written into the RTF, read back from ours and from
// foreign files (the first font of the table, the size and style before the
// text); a name that would break the RTF loses its special characters.
TEST(TextoRico, FontGoesIntoTheRtfAndComesBack) {
    // RTF counts font sizes in half points, so \fs24 reads as 12. The \fs40 after the first letter
    // is ignored, and a missing size or \fs0 leaves the default of 10.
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
    // Semicolon, braces and backslash are dropped from the name when it is written. The size of
    // 7.5 checks that halves survive, being 15 half points.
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
    // A plain file asked for as RTF is refused with its own error code, and the text already in
    // the box stays.
    EXPECT_EQ(outro.carregarArquivo(pasta / "a.kvc", formatoRtf), erroFormatoInvalido);
    EXPECT_EQ(outro.texto(), "kept");
    EXPECT_EQ(outro.carregarArquivo(pasta / "a.kvc", formatoTexto), 0);
    EXPECT_EQ(outro.texto(), rtb.texto());
    EXPECT_EQ(outro.carregarArquivo(pasta / "b.kvc", formatoRtf), 0);
    EXPECT_EQ(outro.texto(), rtb.texto());
    EXPECT_EQ(outro.carregarArquivo(pasta / "missing.kvc", formatoTexto), erroArquivoNaoEncontrado);
    // Saving does not create missing folders; it answers with the access error.
    EXPECT_EQ(rtb.salvarArquivo(pasta / "no/such/dir/c.kvc", formatoTexto), erroAcessoArquivo);
}

// A program text whose RTF runs to several mebibytes, in many colours, is
// saved in pieces: the file is the RTF text byte for byte and loads back to
// the same text and colours. A writer that refuses a piece stops the rest.
TEST(TextoRico, BigRtfLeavesInPiecesAndComesBackWhole) {
    PastaTemporaria pasta;
    TextoRico rtb;
    std::string texto;
    for (int k = 0; k < 60000; ++k) texto += "L" + std::to_string(k) + " = X" + std::to_string(k) + ", Y0, X1, Y 2 \\ {}\r\n";
    rtb.definirTexto(texto);
    for (int k = 0; k < 200; ++k) {
        // The last coloured stretch starts at 199 * 9000 = 1,791,000, still inside the text of
        // about 2.08 million bytes, so no selection is cut short.
        rtb.definirSelStart(k * 9000);
        rtb.definirSelLength(50);
        rtb.definirSelColor(corRGB(k % 7, 0, 128));
    }
    const std::string rtf = rtb.codigoRtf();
    ASSERT_GT(rtf.size(), 2u << 20);  // three pieces at least
    ASSERT_EQ(rtb.salvarArquivo(pasta / "g.kvc", formatoRtf), 0);
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(lerArquivo(pasta / "g.kvc") == rtf);
    TextoRico lido;
    ASSERT_EQ(lido.carregarArquivo(pasta / "g.kvc", formatoRtf), 0);
    EXPECT_TRUE(lido.texto() == rtb.texto());
    for (int k = 0; k < 200; ++k) EXPECT_EQ(lido.corEm(k * 9000 + 3), rtb.corEm(k * 9000 + 3)) << k;
    int pedidas = 0;
    // The writer accepts the first piece and refuses the second; the count of 2 shows that no
    // third piece was offered, and the refusal comes back as false.
    EXPECT_FALSE(rtb.escreverRtf([&pedidas](std::string_view) { return ++pedidas < 2; }));
    EXPECT_EQ(pedidas, 2);
}

// The byte E7 followed by a line feed is not valid UTF-8, so the file is read as code page 1252
// and the letter becomes two bytes in the box. Bare line feeds are not turned into CR LF.
TEST(TextoRico, PlainLoadKeepsLineFeedsAndConvertsCp1252) {
    PastaTemporaria pasta;
    escreverArquivo(pasta / "p.kvc", "P1=X1,Y2 'a\xE7\nP2=X3,Y4\n");
    TextoRico rtb;
    ASSERT_EQ(rtb.carregarArquivo(pasta / "p.kvc", formatoTexto), 0);
    EXPECT_EQ(rtb.texto(), "P1=X1,Y2 'aç\nP2=X3,Y4\n");
}

// A plain load of a file already loaded: whatever happened in between to the
// file or to the text, the text box ends as a fresh box loading that file
// does (text, colours, selection, insertion colour), and reports the change.
TEST(TextoRico, PlainReloadEndsAsAFreshLoad) {
    const std::string original = "P1=X1,Y2\r\nL1=P1,A0\r\n";
    const struct {
        const char* caso;
        std::string arquivo;                        // the file at the reload
        std::function<void(TextoRico&)> mudanca;    // done to the box in between
    } casos[] = {
        {"unchanged", original, nullptr},
        {"one byte changed", "P1=X1,Y3\r\nL1=P1,A0\r\n", nullptr},
        {"a line added", original + "C1=P1,R5\r\n", nullptr},
        {"cut short", "P1=X1,Y2\r\n", nullptr},
        {"emptied", "", nullptr},
        {"mark in front", "\xEF\xBB\xBF" + original, nullptr},
        {"two marks in front", "\xEF\xBB\xBF\xEF\xBB\xBF" + original, nullptr},
        {"code page 1252", "P1=X1,Y2 'a\xE7\r\n", nullptr},
        {"longer than a block", std::string(200000, 'P') + "\r\n" + original, nullptr},
        {"text typed", original, [](TextoRico& t) { t.definirSelStart(2); t.definirSelText("9"); }},
        {"coloured", original,
         [](TextoRico& t) { t.definirSelStart(0); t.definirSelLength(4); t.definirSelColor(corRGB(200, 0, 0)); }},
        {"insertion colour", original, [](TextoRico& t) { t.definirSelStart(3); t.definirSelColor(corRGB(0, 90, 0)); }},
        {"text set", original, [](TextoRico& t) { t.definirTexto("P1=X1,Y2\r\nL1=P1,A0\r\n"); }},
        {"rtf set", original,
         [](TextoRico& t) { t.definirCodigoRtf("{\\rtf1{\\colortbl ;\\red9\\green0\\blue0;}\\cf1 P1=X1,Y2\\par L1=P1,A0\\par}"); }},
        {"selection moved", original, [](TextoRico& t) { t.definirSelStart(5); t.definirSelLength(3); }},
    };
    for (const auto& c : casos) {
        PastaTemporaria pasta;
        const std::string nome = pasta / "p.kvc";
        escreverArquivo(nome, original);
        TextoRico rtb;
        ASSERT_EQ(rtb.carregarArquivo(nome, formatoTexto), 0) << c.caso;
        // Cases that only change the file carry an empty function, and calling an empty
        // std::function would throw.
        if (c.mudanca) c.mudanca(rtb);
        escreverArquivo(nome, c.arquivo);
        int mudancas = 0;
        // Counting starts after the change made in between, so only the loads below can add to it.
        rtb.aoMudar = [&] { ++mudancas; };
        // Every file here is plain, so the RTF attempt must fail without reporting a change or
        // disturbing the plain reload that follows.
        ASSERT_EQ(rtb.carregarArquivo(nome, formatoRtf), erroFormatoInvalido) << c.caso;
        ASSERT_EQ(rtb.carregarArquivo(nome, formatoTexto), 0) << c.caso;
        TextoRico fresco;
        ASSERT_EQ(fresco.carregarArquivo(nome, formatoTexto), 0) << c.caso;
        EXPECT_EQ(rtb.texto(), fresco.texto()) << c.caso;
        // Comparing the generated RTF covers the colours of the whole text at once, as well as the
        // font.
        EXPECT_EQ(rtb.codigoRtf(), fresco.codigoRtf()) << c.caso;
        EXPECT_EQ(rtb.selStart(), 0) << c.caso;
        EXPECT_EQ(rtb.selLength(), 0) << c.caso;
        EXPECT_EQ(rtb.selColor(), fresco.selColor()) << c.caso;
        // One report is due even when neither the file nor the box changed, and the refused RTF
        // load adds none.
        EXPECT_EQ(mudancas, 1) << c.caso;
        // Loaded again without a change: still the file's text.
        escreverArquivo(nome, original);
        ASSERT_EQ(rtb.carregarArquivo(nome, formatoTexto), 0) << c.caso;
        EXPECT_EQ(rtb.texto(), original) << c.caso;
    }
}

// Which files are RTF is settled by the first thing after blanks; a plain
// file is refused without a change, whatever its length.
TEST(TextoRico, RtfOrNotFromTheFileStart) {
    const std::string rtf = "{\\rtf1{\\colortbl ;\\red0\\green0\\blue200;}\\cf1 P1=X1,Y2\\par}";
    const struct {
        std::string arquivo;
        bool ehRtf;
    } casos[] = {
        {rtf, true},
        {" \r\n\t" + rtf, true},
        {std::string(5000, ' ') + rtf, true},
        {"P1=X1,Y2\r\n", false},
        {std::string(5000, ' ') + "P1", false},
        {"  {\\rt", false},
        {"{\\rtx1 A}", false},
        {"", false},
        {std::string(300000, 'P'), false},
    };
    // Blanks before the opening brace are skipped however many there are, 5000 included, while a
    // start cut off at {\rt or spelled {\rtx is not RTF. An empty file is refused too.
    for (const auto& c : casos) {
        PastaTemporaria pasta;
        escreverArquivo(pasta / "a.kvc", c.arquivo);
        TextoRico rtb;
        rtb.definirTexto("kept");
        const int erro = rtb.carregarArquivo(pasta / "a.kvc", formatoRtf);
        if (c.ehRtf) {
            // Only the first 40 bytes go into the failure message, since some of these files are
            // thousands of bytes long.
            EXPECT_EQ(erro, 0) << c.arquivo.substr(0, 40);
            EXPECT_EQ(rtb.texto(), "P1=X1,Y2\r\n");
            EXPECT_EQ(rtb.corEm(1), corRGB(0, 0, 200));
        } else {
            EXPECT_EQ(erro, erroFormatoInvalido) << c.arquivo.substr(0, 40);
            EXPECT_EQ(rtb.texto(), "kept");
        }
    }
}

// The editor's text rules as tables: search steps, replace-all, block
// commands, comment colouring and the recent-files list.
#include <gtest/gtest.h>

#include "windows/editor/regras_editor.h"
#include "platform/arquivos.h"
#include "support/ambiente_teste.h"

using plataforma::TextoRico;

namespace {

// ---------------------------------------------------------------- search steps

struct CasoProcura {
    const char* nome;
    int32_t caret;
    std::string s;
    OpcoesProcura opcoes;
    int32_t direcao;
    int32_t posicao;
    CodigoMensagem mensagem;
};

TEST(RegrasEditor, SearchStepsWrapForwardNeverBackward) {
    // a0 b1 c2 _3 a4 b5 c6 CR7 LF8 A9 B10 C11 _12 x13 a14 b15 c16 x17 CR18 LF19; length 20
    const std::string texto = "abc abc\r\nABC xabcx\r\n";
    const OpcoesProcura nada{}, caixa{false, true}, palavra{true, false};
    const CasoProcura casos[] = {
        {"from the top", 0, "abc", nada, 1, 0, 0},
        {"past the caret", 1, "abc", nada, 1, 4, 0},
        {"case folded", 5, "abc", nada, 1, 9, 0},
        {"match case skips ABC", 5, "abc", caixa, 1, 14, 0},
        {"whole word skips xabcx", 10, "abc", palavra, 1, 0, 0},
        {"wraps to the top quietly", 15, "abc", caixa, 1, 0, 0},
        {"nowhere: word not found", 3, "zzz", nada, 1, -1, mensagemPalavraNaoEncontrada},
        {"at the end, nowhere: end of file", 20, "zzz", nada, 1, -1, mensagemFimDoArquivo},
        {"at the end: from the top", 20, "abc", nada, 1, 0, 0},
        {"backward: wholly before the selected one", 5, "abc", nada, -1, 0, 0},
        {"backward: nearest before the caret", 20, "abc", nada, -1, 14, 0},
        {"backward with case", 16, "abc", caixa, -1, 4, 0},
        {"backward never wraps", 1, "abc", nada, -1, -1, mensagemPalavraNaoEncontrada},
        {"empty search finds nothing", 0, "", nada, 1, -1, mensagemPalavraNaoEncontrada},
    };
    for (const CasoProcura& c : casos) {
        const ResultadoProcura r = passoProcura(texto, c.caret, c.s, c.opcoes, c.direcao);
        EXPECT_EQ(r.posicao, c.posicao) << c.nome;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
    }
}

// ---------------------------------------------------------------- replace-all

struct CasoSubstituir {
    const char* nome;
    std::string texto;
    int32_t linha;
    std::string s, r;
    std::optional<std::string> resultado;
};

TEST(RegrasEditor, ReplaceAllFromTheCaretsLineEachOccurrenceOnce) {
    const CasoSubstituir casos[] = {
        {"a by aa replaces each original a once", "a\r\nba\r\naXa", 0, "a", "aa", "aa\r\nbaa\r\naaXaa\r\n"},
        {"lines before the caret's line keep theirs", "a\r\nba\r\naXa", 1, "a", "aa", "a\r\nbaa\r\naaXaa\r\n"},
        {"case-sensitive whatever the options", "A a", 0, "a", "b", "A b\r\n"},
        {"inside longer words too", "cat concat", 0, "cat", "dog", "dog condog\r\n"},
        {"an empty replacement deletes", "a-a\nb", 0, "a", "", "-\r\nb\r\n"},
        {"nothing found: no change", "xyz\r\n", 0, "a", "b", std::nullopt},
        {"an empty search text ends without a change", "abc", 0, "", "x", std::nullopt},
    };
    for (const CasoSubstituir& c : casos)
        EXPECT_EQ(substituirTodosNoTexto(c.texto, c.linha, c.s, c.r), c.resultado) << c.nome;
    EXPECT_EQ(linhaDaPosicao("a\r\nb\r\nc", 0), 0);
    EXPECT_EQ(linhaDaPosicao("a\r\nb\r\nc", 3), 1);
    EXPECT_EQ(linhaDaPosicao("a\r\nb\r\nc", 99), 2);
}

// ---------------------------------------------------------------- block commands

struct CasoBloco {
    const char* nome;
    std::string texto;
    int32_t inicio, tamanho;
    AcaoBloco acao;
    std::string resultado;
};

TEST(RegrasEditor, BlockCommandsChangeOneMarkerPerSelectedLine) {
    const CasoBloco casos[] = {
        {"comment two lines with their line break", "A\r\nB\r\nC", 0, 6, AcaoBloco::comentar, "'A\r\n'B\r\nC"},
        {"comment without a final break", "A\r\nB", 0, 4, AcaoBloco::comentar, "'A\r\n'B"},
        {"uncomment takes one each", "'A\r\n''B\r\nC", 0, 9, AcaoBloco::descomentar, "A\r\n'B\r\nC"},
        {"indent with nothing selected", "AB", 1, 0, AcaoBloco::indentar, "A\tB"},
        {"uncomment with nothing selected", "'AB", 1, 0, AcaoBloco::descomentar, "'AB"},
        {"unindent", "\tA\r\n\tB\r\n\tC", 0, 7, AcaoBloco::desindentar, "A\r\nB\r\n\tC"},
        {"unindent leaves unmarked lines", "A\r\n\tB", 0, 5, AcaoBloco::desindentar, "A\r\nB"},
    };
    for (const CasoBloco& c : casos) {
        TextoRico rtb;
        rtb.definirTexto(c.texto);
        rtb.definirSelStart(c.inicio);
        rtb.definirSelLength(c.tamanho);
        aplicarAcaoBloco(rtb, c.acao);
        EXPECT_EQ(rtb.texto(), c.resultado) << c.nome;
    }
    // Commenting colours the selection green and leaves the next line alone.
    TextoRico rtb;
    rtb.definirTexto("A\r\nB\r\nC");
    rtb.definirSelLength(6);
    aplicarAcaoBloco(rtb, AcaoBloco::comentar);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(rtb.corEm(i + 1), corComentario) << i;
    EXPECT_EQ(rtb.corEm(9), corTextoNormal);
    // Uncommenting turns it black again.
    rtb.definirSelStart(0);
    rtb.definirSelLength(8);
    aplicarAcaoBloco(rtb, AcaoBloco::descomentar);
    EXPECT_EQ(rtb.texto(), "A\r\nB\r\nC");
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(rtb.corEm(i + 1), corTextoNormal) << i;
}

// ---------------------------------------------------------------- comment colouring

// Types `c` at the caret as the text box does after the key handler.
void digitar(TextoRico& rtb, char c, bool rtf, bool& colorido) {
    colorirAoDigitar(rtb, c, rtf, colorido);
    rtb.definirSelText(std::string(1, c));
}

std::string cores(const TextoRico& rtb) {  // 'g' green, '.' black, per character
    std::string s;
    for (size_t i = 0; i < rtb.texto().size(); ++i)
        s += rtb.corEm(static_cast<int32_t>(i) + 1) == corComentario ? 'g' : '.';
    return s;
}

TEST(RegrasEditor, TypingAnApostropheColoursTheRestOfItsLine) {
    TextoRico rtb;
    bool colorido = false;
    rtb.definirTexto("X1 abc\r\nY");
    rtb.definirSelStart(3);
    digitar(rtb, '\'', true, colorido);
    EXPECT_EQ(rtb.texto(), "X1 'abc\r\nY");
    EXPECT_EQ(cores(rtb), "...ggggg..");
    EXPECT_TRUE(colorido);
    // A character typed inside the comment types green; one on the next line does not.
    rtb.definirSelStart(5);
    digitar(rtb, 'z', true, colorido);
    rtb.definirSelStart(static_cast<int32_t>(rtb.texto().size()));
    digitar(rtb, 'Q', true, colorido);
    EXPECT_EQ(rtb.texto(), "X1 'azbc\r\nYQ");
    EXPECT_EQ(cores(rtb), "...gggggg...");

    // At the very end of the text the comment colour waits for what is typed.
    rtb.definirTexto("X1 ");
    rtb.definirSelStart(3);
    digitar(rtb, '\'', true, colorido);
    digitar(rtb, 'a', true, colorido);
    EXPECT_EQ(cores(rtb), "...gg");

    // An apostrophe typed inside a quoted text is its inch mark: nothing
    // turns green, neither it nor what follows; the first one after the
    // closing quote begins the comment.
    rtb.definirTexto("T, \"5 in\" x");
    rtb.definirSelStart(8);
    digitar(rtb, '\'', true, colorido);
    ASSERT_EQ(rtb.texto(), "T, \"5 in'\" x");
    rtb.definirSelStart(9);
    digitar(rtb, 'z', true, colorido);
    rtb.definirSelStart(12);
    digitar(rtb, '\'', true, colorido);
    digitar(rtb, 'c', true, colorido);
    EXPECT_EQ(rtb.texto(), "T, \"5 in'z\" 'cx");
    EXPECT_EQ(cores(rtb), "............ggg");
    // Deleting the inch mark takes no colour away from the comment after it.
    rtb.definirTexto("T \"a'\" 'b'c");
    rtb.definirSelStart(0);
    rtb.definirSelLength(static_cast<int32_t>(rtb.texto().size()));
    rtb.definirSelColor(corComentario);
    rtb.definirSelLength(0);
    rtb.definirSelStart(4);
    descolorirAoApagar(rtb, false);
    EXPECT_EQ(cores(rtb), "ggggggggggg");

    // Plain-text format colours nothing and leaves the flag alone.
    bool semCor = false;
    rtb.definirTexto("X1 ");
    rtb.definirSelStart(3);
    digitar(rtb, '\'', false, semCor);
    digitar(rtb, 'a', false, semCor);
    EXPECT_EQ(cores(rtb), ".....");
    EXPECT_FALSE(semCor);
}

TEST(RegrasEditor, DeletingAnApostropheUncoloursUpToTheNextComment) {
    TextoRico rtb;
    bool colorido = false;
    rtb.definirTexto("X1 ");
    rtb.definirSelStart(3);
    for (const char c : std::string("'a '")) digitar(rtb, c, true, colorido);
    digitar(rtb, 'b', true, colorido);
    ASSERT_EQ(rtb.texto(), "X1 'a 'b");
    ASSERT_EQ(cores(rtb), "...ggggg");

    // Delete of the first apostrophe: black up to the blank before the second.
    rtb.definirSelStart(3);
    descolorirAoApagar(rtb, false);
    EXPECT_EQ(cores(rtb), "......gg");
    EXPECT_EQ(rtb.selStart(), 3);
    EXPECT_EQ(rtb.selLength(), 0);

    // Backspace behind the second apostrophe: the rest of the line turns black.
    rtb.definirSelStart(7);
    descolorirAoApagar(rtb, true);
    EXPECT_EQ(cores(rtb), "......g.");

    // Backspace at position 1 and Delete at the end recolour nothing.
    rtb.definirTexto("'a");
    rtb.definirSelLength(2);
    rtb.definirSelColor(corComentario);
    rtb.definirSelStart(1);
    descolorirAoApagar(rtb, true);
    rtb.definirSelStart(2);
    descolorirAoApagar(rtb, false);
    EXPECT_EQ(cores(rtb), "gg");
}

TEST(RegrasEditor, F1AndTheCharacterCodesPanel) {
    EXPECT_EQ(posicaoMarcaF1("P1\r\n/* a */ /*"), 4);
    EXPECT_EQ(posicaoMarcaF1("P1 / *"), -1);
    EXPECT_EQ(codigosSelecionados("N10"), "78 49 48 ");
    EXPECT_EQ(codigosSelecionados("G0"), "71 48 ");
    EXPECT_EQ(codigosSelecionados("\xC3\xA9"), "233 ");  // é in the system's code page
}

// ---------------------------------------------------------------- recent files

struct CasoRecentes {
    const char* nome;
    ListaRecentes antes;
    std::string arquivo;
    bool gravou;
    ListaRecentes depois;
};

TEST(RegrasEditor, RecentFilesTable) {
    const CasoRecentes casos[] = {
        {"empty store", {}, "A", true, {"A"}},
        {"new file goes on top", {"A", "B", "C"}, "D", true, {"D", "A", "B", "C"}},
        {"a listed file moves up", {"A", "B", "C"}, "C", true, {"C", "A", "B"}},
        {"in another letter case too", {"A", "B", "C"}, "c", true, {"c", "A", "B"}},
        {"already first: nothing written", {"A", "B"}, "a", false, {"A", "B"}},
        {"eight stored: the eighth drops", {"1", "2", "3", "4", "5", "6", "7", "8"}, "N", true,
         {"N", "1", "2", "3", "4", "5", "6", "7"}},
        {"an empty value moves down with the others", {"A", "", "C"}, "C", true, {"C", "A", ""}},
    };
    for (const CasoRecentes& c : casos) {
        ListaRecentes lista = c.antes;
        EXPECT_EQ(colocarArquivoRecenteNoTopo(lista, c.arquivo), c.gravou) << c.nome;
        EXPECT_EQ(lista, c.depois) << c.nome;
    }
    EXPECT_EQ(localizarArquivoRecente({"A", " /p/B.kvc "}, "/P/b.KVC"), 2);
    EXPECT_EQ(localizarArquivoRecente({"A"}, "B"), 0);
}

TEST(RegrasEditor, RecentFilesStoreKeepsEightNamedValues) {
    InstalacaoTeste instalacao;
    const std::string registro = instalacao.windows() + "/registro.ini";
    EXPECT_EQ(lerListaRecentes(), ListaRecentes{});
    ASSERT_TRUE(gravarListaRecentes({"/a b/x.kvc", "", "/c/y.kvc"}));
    EXPECT_EQ(lerArquivo(registro),
              "[Sarpel\\Recent Files]\nRecentFile1=/a b/x.kvc\nRecentFile3=/c/y.kvc\n");
    EXPECT_EQ(lerListaRecentes(), (ListaRecentes{"/a b/x.kvc", "", "/c/y.kvc"}));
    // Values of other sections, unknown names and numbers out of range are not ours.
    escreverArquivo(registro,
                    "[Outro]\nRecentFile1=no\n[Sarpel\\Recent Files]\nRecentFile9=no\nRecentFile2=/z\nX=1\n");
    EXPECT_EQ(lerListaRecentes(), (ListaRecentes{"", "/z"}));
}

}  // namespace

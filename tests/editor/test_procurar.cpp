// Find and replace through the editor and its find dialog: a table of (text,
// selection, dialog actions, box answers) -> (text, selection, boxes shown).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/procurar.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "texts/ini_sistema.h"
#include "texts/mensagens_editor.h"

using namespace plataforma;

namespace {

// Runs the program editor's find and replace from a table. Each row loads a text, a selection and
// an earlier search text, then issues one command; the row's function plays the user in the dialog
// and the queued answers serve the message boxes. Text, selection, modified flag, search text and
// boxes shown are then compared. Editor and dialog are shared objects, so SetUp resets the
// dialog's fields and the loop reloads the editor for each row. The last test calls the block and
// key handlers directly.
enum class Comando { procurar, substituir, f3, shiftF3 };

struct Caso {
    const char* nome;
    std::string texto;
    int32_t inicio, tamanho;
    std::string textoProcurado;  // the search text before the command
    Comando comando;
    // Null means that no dialog step is queued for the row.
    std::function<void(DialogoProcurar&)> noDialogo;  // what the user does in the dialog
    // The number must match exactly, since an answer left over fails the row.
    std::vector<int> respostas;                   // answers to the boxes, in order
    std::string resultado;
    int32_t inicioFinal, tamanhoFinal;
    std::vector<std::string> caixas;  // texts of the boxes shown
    std::string text1Final = "";
};

class Procura : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        iniciarMensagensEditor(idioma);
        editorPrograma();
        DialogoProcurar& d = dialogoProcurar();
        d.textoProcurado.clear();
        d.textoSubstituto.clear();
        d.palavraInteira = d.diferenciarMaiusculas = d.todasOcorrencias = false;
        roteiro::limpar();
    }
    void TearDown() override {
        EXPECT_TRUE(roteiro::vazio()) << "unused scripted steps";
        roteiro::limpar();
    }
};

// Leaves the whole-word and case options alone, so they stay off as SetUp set them.
void preencher(DialogoProcurar& d, const std::string& s, const std::string& r, bool todos = false) {
    d.textoProcurado = s;
    d.textoSubstituto = r;
    d.todasOcorrencias = todos;
}

TEST_F(Procura, FindAndReplaceTable) {
    const int sim = respostaSim, nao = respostaNao, cancelar = respostaCancelar, ok = respostaOk;
    const std::string naoAchou = "Word not found", fim = "End of file", substituir = "Replace ?",
                      nula = "Null replacement string !\nAcknowledge";
    // Starts and lengths count CR and LF as one character each. The two F3 rows without a match
    // show the caret moving one forward before the search and staying there: 1 becomes 2, while 3,
    // already the end, stays and gives the other message.
    const Caso casos[] = {
        {"opening with nothing selected empties the old search text", "abc abc", 0, 0, "old", Comando::procurar,
         [](DialogoProcurar& d) {
             EXPECT_EQ(d.textoProcurado, "");
             d.textoProcurado = "abc";
             // The caret is at 0, on an occurrence, yet the match is at 4: a forward search begins
             // past the caret.
             d.proc1Click();
         },
         {}, "abc abc", 4, 3, {}, "abc"},
        {"forward arrow past the last occurrence wraps quietly", "abc abc", 0, 3, "", Comando::procurar,
         [](DialogoProcurar& d) {
             EXPECT_EQ(d.textoProcurado, "abc");
             // From the selection at 0 the first click reaches 4 and the second wraps back to 0
             // without a box.
             d.proc1Click();
             d.proc1Click();
         },
         {}, "abc abc", 0, 3, {}, "abc"},
        {"backward arrow: the nearest wholly before", "abcabc abc", 7, 3, "", Comando::procurar,
         [](DialogoProcurar& d) { d.proc2Click(); }, {}, "abcabc abc", 3, 3, {}, "abc"},
        {"F3 at the end with no occurrence: End of file", "xyz", 3, 0, "q", Comando::f3, nullptr, {ok}, "xyz", 3, 0,
         {fim}, "q"},
        {"F3 with no occurrence: Word not found", "xyz", 1, 0, "q", Comando::f3, nullptr, {cancelar}, "xyz", 2, 0,
         {naoAchou}, "q"},
        {"F3 takes the selection as the search text", "ab ab", 0, 2, "zz", Comando::f3, nullptr, {}, "ab ab", 3, 2,
         {}, "ab"},
        {"Shift+F3 searches back without moving first", "ab ab", 3, 2, "", Comando::shiftF3, nullptr, {}, "ab ab", 0,
         2, {}, "ab"},
        {"Shift+F3 never wraps", "ab ab", 0, 0, "ab", Comando::shiftF3, nullptr, {ok}, "ab ab", 0, 0, {naoAchou},
         "ab"},
        {"F3 with an empty search text opens the dialog", "ab", 0, 0, "", Comando::f3,
         [](DialogoProcurar& d) { EXPECT_EQ(d.estado, EstadoProcura::procurar); }, {}, "ab", 0, 0, {}},
        {"replace: No each time cycles round until Cancel", "a b a", 0, 0, "", Comando::substituir,
         [](DialogoProcurar& d) {
             // Unlike a plain find, replacing offers the occurrence at the caret too: No at 0, No
             // at 4, then Cancel back at 0, which stays selected.
             preencher(d, "a", "x");
             d.proc1Click();
         },
         {nao, nao, cancelar}, "a b a", 0, 1, {substituir, substituir, substituir}, "a"},
        {"replace: Yes each time until none is left", "a b a", 0, 0, "", Comando::substituir,
         [](DialogoProcurar& d) {
             // Both occurrences are replaced, at 0 and 4. The third answer is for the end-of-file
             // box, and the caret ends at 5, the length of the text.
             preencher(d, "a", "x");
             d.proc1Click();
         },
         {sim, sim, ok}, "x b x", 5, 0, {substituir, substituir, fim}, "a"},
        {"replace: the selected occurrence is offered first", "a a", 2, 1, "", Comando::substituir,
         [](DialogoProcurar& d) {
             EXPECT_EQ(d.textoProcurado, "a");
             // Yes replaces the occurrence at 2, then the search wraps and offers the one at 0,
             // where Cancel leaves it selected.
             d.textoSubstituto = "b";
             d.proc1Click();
         },
         {sim, cancelar}, "a b", 0, 1, {substituir, substituir}, "a"},
        {"replace all a by aa from the caret's line, each once", "a\r\na xa", 5, 0, "", Comando::substituir,
         [](DialogoProcurar& d) {
             // Caret 5 is inside the second line, which begins at 3, so its leading "a" is
             // replaced but the first line is not. The inserted "aa" is not searched again, and
             // the text gains a closing CR LF.
             preencher(d, "a", "aa", true);
             d.proc1Click();
         },
         {}, "a\r\naa xaa\r\n", 0, 0, {}, "a"},
        {"replace all with an empty replacement after OK", "a-a", 0, 0, "", Comando::substituir,
         [](DialogoProcurar& d) {
             preencher(d, "a", "", true);
             d.proc1Click();
         },
         {ok}, "-\r\n", 0, 0, {nula}, "a"},
        {"empty replacement cancelled: nothing", "a-a", 0, 0, "", Comando::substituir,
         [](DialogoProcurar& d) {
             preencher(d, "a", "", true);
             // Cancelling the warning leaves even the line end alone: no CR LF is added, unlike in
             // the row above.
             d.proc1Click();
         },
         {cancelar}, "a-a", 0, 0, {nula}, "a"},
        {"ESC replaces nothing", "a-a", 0, 0, "", Comando::substituir,
         [](DialogoProcurar& d) {
             preencher(d, "a", "b", true);
             d.escClick();
         },
         {}, "a-a", 0, 0, {}, "a"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Also drops the previous row's records, so the boxes collected below belong to this row
        // only.
        roteiro::limpar();
        EditorPrograma& ed = editorPrograma();
        ed.rtb.definirTexto(c.texto);
        ed.rtb.definirSelStart(c.inicio);
        ed.rtb.definirSelLength(c.tamanho);
        // Cleared after loading, so the later check reflects the command alone.
        ed.modificado = false;
        dialogoProcurar().textoProcurado = c.textoProcurado;
        if (c.noDialogo)
            roteiro::acrescentar({"procurar", 0, "", [&c] { c.noDialogo(dialogoProcurar()); }});
        for (const int r : c.respostas) roteiro::responderCaixa(r);
        switch (c.comando) {
            case Comando::procurar: ed.procurar(); break;
            case Comando::substituir: ed.substituir(); break;
            // 114 is the F3 key code; the second argument is the shift state, 1 for Shift.
            case Comando::f3: ed.teclaAbaixo(114, 0); break;
            case Comando::shiftF3: ed.teclaAbaixo(114, 1); break;
        }
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_FALSE(dialogoProcurar().Visible);
        EXPECT_EQ(ed.rtb.texto(), c.resultado);
        EXPECT_EQ(ed.rtb.selStart(), c.inicioFinal);
        EXPECT_EQ(ed.rtb.selLength(), c.tamanhoFinal);
        EXPECT_EQ(dialogoProcurar().textoProcurado, c.text1Final);
        // Derived from the texts, so a command that changes nothing must also leave the flag off.
        EXPECT_EQ(ed.modificado, c.resultado != c.texto);
        std::vector<std::string> caixas;
        // The records can hold the find dialog as well, hence the filter on message boxes; their
        // order is kept.
        for (const roteiro::Registro& r : roteiro::registros())
            if (r.tipo == "caixa") caixas.push_back(r.texto);
        EXPECT_EQ(caixas, c.caixas);
    }
}

TEST_F(Procura, BlockCommandsAndTypingThroughTheEditor) {
    EditorPrograma& ed = editorPrograma();
    arquivosSessao().tipoDoArquivo = formatoRtf;
    ed.rtb.definirTexto("A\r\nB\r\n");
    // Six characters cover both lines with their CR LF. The empty line after them gets no
    // apostrophe.
    ed.rtb.definirSelLength(6);
    ed.comentarBloco(1);
    EXPECT_EQ(ed.rtb.texto(), "'A\r\n'B\r\n");
    ed.rtb.definirSelStart(0);
    // Eight now, because each of the two lines has gained an apostrophe; argument 2 takes them off
    // again.
    ed.rtb.definirSelLength(8);
    ed.comentarBloco(2);
    EXPECT_EQ(ed.rtb.texto(), "A\r\nB\r\n");
    // F1 goes to the first "/*"; without one the caret stays.
    ed.rtb.definirTexto("P1\r\n/* x");
    ed.rtb.definirSelStart(1);
    // 112 is the F1 key code. "P1" and its CR LF take 4 characters, so the comment opens at 4.
    ed.teclaAbaixo(112, 0);
    EXPECT_EQ(ed.rtb.selStart(), 4);
    // Typing an apostrophe in rich-text format sets the coloured flag.
    ed.textoColorido = false;
    ed.rtb.definirSelStart(2);
    ed.teclaDigitada('\'');
    EXPECT_TRUE(ed.textoColorido);
    // The same key in plain-text format must leave the flag off, so the flag depends on the
    // session's file type.
    arquivosSessao().tipoDoArquivo = formatoTexto;
    ed.textoColorido = false;
    ed.teclaDigitada('\'');
    EXPECT_FALSE(ed.textoColorido);
    arquivosSessao().tipoDoArquivo = formatoRtf;
}

}  // namespace

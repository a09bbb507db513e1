// The editor and file-dialog message tables: languages, untrimmed texts and
// repeated loading.
#include <gtest/gtest.h>

#include <string>

#include "texts/ini_sistema.h"
#include "texts/mensagens_editor.h"

namespace {
// Checks the editor message list, which is kept as whole numbered lines, and the short file-dialog
// list. Loading the editor list appends, so this helper empties it first, and a test that skips
// the helper sees the texts of both loads. The file-dialog list is rebuilt whole on each call and
// follows the global idioma, whereas the editor loader takes its language as an argument.
void carregarEditor(int32_t lingua) {
    mensagensEditor.clear();
    iniciarMensagensEditor(lingua);
}

// Finds the index of a line by its three-digit prefix: 59 gives 1059, then "059 ". Matching at
// position 0 alone keeps digits inside a text from counting. It serves numbers 0 to 999 and
// returns -1 when there is no such line.
int posicao(int32_t numero) {
    for (size_t i = 0; i < mensagensEditor.size(); ++i)
        if (mensagensEditor[i].rfind(std::to_string(1000 + numero).substr(1) + " ", 0) == 0)
            return static_cast<int>(i);
    return -1;
}
}  // namespace

TEST(MensagensEditor, EveryLanguageHasTheSameEightyTwoNumbers) {
    for (int32_t lingua : {0, 1, 2, 3, 4, -1}) {
        carregarEditor(lingua);
        // Numbers 0 to 81 make 82 lines; 82 and -1 lie just outside and must give an empty text.
        // Languages 4 and -1 must load a full table too.
        ASSERT_EQ(numMensagensEditor(), 82) << lingua;
        for (int32_t n = 0; n <= 81; ++n) EXPECT_FALSE(obterMensagemEditor(n).empty()) << lingua << " " << n;
        // Three lines are appended out of number order.
        EXPECT_EQ(posicao(59), posicao(18) + 1) << lingua;
        EXPECT_EQ(posicao(60), posicao(42) + 1) << lingua;
        EXPECT_EQ(posicao(81), posicao(58) + 1) << lingua;
        EXPECT_EQ(obterMensagemEditor(0), "Orvane") << lingua;
        EXPECT_EQ(obterMensagemEditor(8), "Orvane EDITOR") << lingua;
        EXPECT_EQ(obterMensagemEditor(45), "-") << lingua;
        EXPECT_EQ(obterMensagemEditor(53).rfind("E.mail: ", 0), 0u) << lingua;
        EXPECT_EQ(obterMensagemEditor(82), "") << lingua;
        EXPECT_EQ(obterMensagemEditor(-1), "") << lingua;
    }
}

// Blanks at either end belong to these texts, unlike the general messages, where padding is
// trimmed on entry.
TEST(MensagensEditor, TextsKeepTheirBlanks) {
    struct Caso {
        int32_t lingua, numero;
        const char* texto;
    };
    const Caso casos[] = {
        {2, 12, " - Time: "}, {2, 9, "page: "}, {2, 68, "File "}, {2, 13, "Date and time of last modification: "},
        {0, 12, " - Hora: "}, {0, 9, "página: "}, {1, 12, " - Ora: "}, {1, 1, "File "},
        {3, 12, " - Hora: "}, {3, 9, "página: "},
    };
    for (const Caso& c : casos) {
        carregarEditor(c.lingua);
        EXPECT_EQ(obterMensagemEditor(c.numero), c.texto) << c.lingua << " " << c.numero;
    }
}

TEST(MensagensEditor, LanguageSpecificTexts) {
    struct Caso {
        int32_t lingua, numero;
        const char* texto;
    };
    // Some Italian entries, such as 29, 30 and 40, are expected in English wording.
    const Caso casos[] = {
        {0, 3, "SemNome"},     {1, 3, "SenzaNome"},   {2, 3, "NoName"},
        {3, 3, "Sin Nombre"},  {0, 34, "Sobre Orvane"}, {3, 34, "Sobre Orvane"},
        {1, 34, "Info Orvane"}, {2, 34, "About Orvane"}, {0, 29, "Palavra inteira"},
        {0, 1, "O arquivo"},   {0, 2, "foi modificado, salva ?"}, {3, 1, "El archivo"},
        {3, 2, "ha sido modificado, ¿ guardar ?"}, {1, 2, "modificato, salva ?"},
        {1, 29, "Find Whole Word Only"}, {1, 30, "Match Case"}, {1, 40, "Undo (ctrl+z)"},
        {1, 64, "Files"},      {1, 78, "Unindent"},   {3, 77, "Marcar"},
        {3, 78, "Desmarcar"},  {2, 5, "allready exists, overwrite ?"}, {2, 81, "Exit"},
    };
    for (const Caso& c : casos) {
        carregarEditor(c.lingua);
        EXPECT_EQ(obterMensagemEditor(c.numero), c.texto) << c.lingua << " " << c.numero;
    }
}

TEST(MensagensEditor, LoadingTwiceStillGivesOneText) {
    mensagensEditor.clear();
    iniciarMensagensEditor(0);
    iniciarMensagensEditor(2);
    // Two loads of 82 lines, with no merging of equal numbers.
    EXPECT_EQ(numMensagensEditor(), 164);
    // The copy appended first is the one found.
    EXPECT_EQ(obterMensagemEditor(3), "SemNome");
    EXPECT_EQ(obterMensagemEditor(12), " - Hora: ");
    // 82 is the first number the tables leave free, so no earlier line can hide this one.
    acrescentarMensagemEditor("082 extra");
    EXPECT_EQ(obterMensagemEditor(82), "extra");
    // A line's number is read as a message code: a sub-code is its own line.
    acrescentarMensagemEditor("083.1 sub-code");
    EXPECT_EQ(obterMensagemEditor(CodigoMensagem(83, 1)), "sub-code");
    EXPECT_EQ(obterMensagemEditor(83), "");
}

TEST(MensagensArquivos, PortugueseOrEnglishAndRebuiltWhole) {
    // Indexed by language: 0 is Portuguese and 1 to 3 share the English text.
    const char* erroAcesso[] = {"Erro no acesso ou abertura do arquivo", "Path/file access error",
                                "Path/file access error", "Path/file access error"};
    for (int32_t valor : {0, 1, 2, 3}) {
        idioma = valor;
        iniciarMensagensArquivos();
        // The second call must leave the size at 6; appending would double it.
        iniciarMensagensArquivos();
        ASSERT_EQ(mensagensArquivos.size(), 6u);
        // Slot 0 is an empty filler, so messages 1 to 5 sit at their own index. Asking for 6, one
        // past the end, must give an empty text.
        EXPECT_EQ(mensagensArquivos[0], "");
        EXPECT_EQ(obterMensagemArquivos(5), erroAcesso[valor]) << valor;
        EXPECT_EQ(obterMensagemArquivos(0), "");
        EXPECT_EQ(obterMensagemArquivos(6), "");
    }
    idioma = 0;
    iniciarMensagensArquivos();
    EXPECT_EQ(obterMensagemArquivos(3), "Drive inacessível");
    idioma = 2;
    iniciarMensagensArquivos();
    EXPECT_EQ(obterMensagemArquivos(1), "Open");
    EXPECT_EQ(obterMensagemArquivos(4), "Reserved name");
}

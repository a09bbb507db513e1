// Message and row lists: the numbered-message format, look-ups and languages.
#include <gtest/gtest.h>

#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"

// Checks how numbered lines are stored and found again in the general and the cutting message
// lists. Tests add lines one at a time, or load a whole language, and read texts back by code; a
// code that is not found gives an empty text. The lists are globals, so the fixture empties them
// before each test, numbers and texts together because they run in parallel.
class Listas : public ::testing::Test {
protected:
    void SetUp() override {
        numerosMensagensGerais.clear();
        textosMensagensGerais.clear();
        numerosMensagensCorte.clear();
        textosMensagensCorte.clear();
    }
};

TEST_F(Listas, DecimalNumbersAreMessagesOfTheirOwn) {
    incluirMensagemGeral("120 Parameter type.");
    incluirMensagemGeral("120.3 Parameter must be integer >= 0.");
    incluirMensagemGeral("+001 Element not existent.");
    EXPECT_EQ(obterMensagemGeral(CodigoMensagem{120, 3}), "Parameter must be integer >= 0.");
    EXPECT_EQ(obterMensagemGeral(120), "Parameter type.");
    // A missing sub-code does not fall back to the text of 120.
    EXPECT_EQ(obterMensagemGeral(CodigoMensagem{120, 2}), "");
    EXPECT_EQ(obterMensagemGeral(1), "Element not existent.");
}

TEST_F(Listas, MessageLineFormatEdges) {
    int tiques = 0;
    // The callback holds a reference to a local, so it is reset before the assertion that can
    // leave the test.
    tiqueCarregamento = [&] { ++tiques; };
    incluirMensagemGeral("007 ");
    incluirMensagemGeral("008");
    incluirMensagemGeral(" 009 x");
    incluirMensagemGeral("010   padded text  ");
    tiqueCarregamento = nullptr;
    EXPECT_EQ(tiques, 4);
    // "008" lacks the blank and " 009 x" starts with one, so neither is stored, though both tick.
    ASSERT_EQ(numMensagensGerais(), 2);
    EXPECT_EQ(obterMensagemGeral(7), "");
    EXPECT_EQ(obterMensagemGeral(10), "padded text");
}

TEST_F(Listas, FirstOfDuplicateNumbersWins) {
    incluirMensagemGeral("050 first");
    incluirMensagemGeral("050 second");
    EXPECT_EQ(obterMensagemGeral(50), "first");
}

TEST_F(Listas, CuttingLookUpSkipsZeroAndNegative) {
    gravaMsgModulo("000 zero");
    gravaMsgModulo("-5 negative");
    gravaMsgModulo("5 five");
    incluirMensagemGeral("000 Orvane");
    EXPECT_EQ(obterMensagemCorte(0), "");
    EXPECT_EQ(obterMensagemCorte(-5), "");
    EXPECT_EQ(obterMensagemCorte(5), "five");
    EXPECT_EQ(obterMensagemCorte(6), "");
    EXPECT_EQ(obterMensagemGeral(0), "Orvane");
}

TEST_F(Listas, LanguageChoosesTables) {
    // Every language table holds message 0, the family name; the cutting and
    // general tables of each language load through the same rule.
    for (int valor : {0, 1, 2, 3, 5, -1}) {
        // Needed in each pass: the first of duplicate numbers wins, so an earlier language's texts
        // would hide the new ones.
        SetUp();
        idioma = valor;
        carregarMensagensPorIdioma();
        carregarMensagensCortePorIdioma();
        EXPECT_EQ(obterMensagemGeral(0), "Orvane") << valor;
        EXPECT_GT(numMensagensCorte(), 0) << valor;
    }
}

// The main keyword table in both keyword languages.
#include <gtest/gtest.h>

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "texts/ini_sistema.h"

namespace {

// Checks the words, type codes and shape of the main keyword table in Portuguese and English.
// montar sets the global idioma before it rebuilds the table, so the words read afterwards belong
// to the language just chosen. Both are global and keep their last state, which is why each test
// calls montar before its first lookup.
void montar(int32_t lingua) {
    idioma = lingua;
    montarTabelaPalavrasChave();
}

struct Celula {
    int linha, coluna;
    const char* portugues;
    const char* ingles;
    double codigo;
};

}  // namespace

TEST(TabelaPalavrasChave, SpotCellsInBothLanguages) {
    const Celula casos[] = {
        {101, 1, "SIST", "SYS", 0},    {101, 7, "MAT", "MAT", 2},     {102, 6, "RODARSOBRA", "ROTBLANK", 8},
        {106, 1, "P", "P", 4},         {106, 7, "CONJ", "SET", 2},    {106, 10, "PAG", "LAYER", 2},
        {107, 2, "CANC", "DEL", 0},    {107, 10, "DEL", "DEL", 0},    {108, 3, "DX", "DX", 19},
        {108, 10, "CH", "SM", 0},      {115, 9, "C", "LUNG", 0},      {115, 1, "A", "A", 0},
        {120, 9, "M", "M", 16},        {121, 1, "R", "R", 18},        {134, 7, "COR", "COLOR", 3},
        {151, 9, "HIPERBOLE", "IPERBOLE", 0}, {160, 2, "ZTOPO", "ZTOP", 19}, {175, 5, "ATE", "TO", 0},
        {189, 2, "ATE", "TO", 9},      {201, 6, "CO", "RE", 0},       {202, 4, "POL", "INCH", 0},
        {220, 7, "CLK", "CLK", 5},     {221, 4, "B", "B", 9},         {249, 4, "PFINP", "FPP", 2},
    };
    for (int32_t lingua : {0, 2}) {
        montar(lingua);
        for (const Celula& c : casos) {
            SCOPED_TRACE(testing::Message() << "idioma " << lingua << " (" << c.linha << "," << c.coluna << ")");
            const Token& celula = celulaPalavraChave(c.linha, c.coluna);
            EXPECT_EQ(celula.nome, lingua == 0 ? c.portugues : c.ingles);
            // One codigo serves both languages: (106,7) reads CONJ or SET, but its code stays 2.
            EXPECT_EQ(celula.valor, c.codigo);
            EXPECT_TRUE(celula.texto.empty() && celula.sufixo.empty() && celula.nomeDigitado.empty());
        }
    }
}

TEST(TabelaPalavrasChave, EveryLanguageOtherThanPortugueseReadsEnglish) {
    // Values 1, 3 and 9 must fall back to English here, while the cutting-language table has
    // Italian for 1.
    for (int32_t lingua : {1, 2, 3, 9}) {
        montar(lingua);
        EXPECT_EQ(palavraChave(kw::SIST), "SYS") << lingua;
    }
    montar(0);
    EXPECT_EQ(palavraChave(kw::SIST), "SIST");
}

TEST(TabelaPalavrasChave, ShapeAndUndefinedCells) {
    for (int32_t lingua : {0, 2}) {
        montar(lingua);
        // With 251 entries the indexes run from 0 to 250, so row 251 below is the first one past
        // the end.
        ASSERT_EQ(tabelaPalavrasChave.size(), 251u);
        int linhas = 0, celulas = 0;
        for (int32_t l = 0; l <= ultimaLinhaPalavras; ++l) {
            int usadas = 0;
            for (int32_t c = 1; c <= ultimaColunaPalavras; ++c) {
                if (palavraChave(l, c).empty()) continue;
                // Words must fill a row from column 1 without holes: a word in column 4 after only
                // two words compares 4 with 3 and fails.
                EXPECT_EQ(c, usadas + 1) << "gap in row " << l;
                ++usadas;
            }
            EXPECT_TRUE(palavraChave(l, 0).empty());
            linhas += usadas > 0;
            celulas += usadas;
        }
        EXPECT_EQ(linhas, 52);
        EXPECT_EQ(celulas, 417);
        // These pairs cover an empty row, columns past a row's last word, and row and column
        // numbers out of range; each must read as an empty cell with code 0.
        for (auto [l, c] : {std::pair{103, 1}, {109, 7}, {251, 1}, {106, 11}, {-1, 1}, {106, -1}}) {
            EXPECT_EQ(celulaPalavraChave(l, c).nome, "") << l << "," << c;
            EXPECT_EQ(celulaPalavraChave(l, c).valor, 0);
        }
    }
}

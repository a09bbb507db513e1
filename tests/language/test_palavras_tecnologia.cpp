// The cutting-language keyword groups: words per language, slot layout, codes.
#include <gtest/gtest.h>

#include "vocabulary/palavras_tecnologia.h"
#include "texts/ini_sistema.h"

namespace {
// Checks the cutting-language keyword groups: the word in each slot, the fixed-width strings that
// hold them and the separate array of type codes. montar sets the global idioma and then rebuilds
// the groups, so it must run before a test reads words or codes. A cell is a group and a slot
// packed together by kwt::celula, and obterPalavraTecnologia turns it back into a word without
// padding. Some tests read the raw strings and codes directly, to fix the layout that those
// lookups rest on.
void montar(int32_t lingua) {
    idioma = lingua;
    montarTabelaPalavrasTecnologia();
}
}  // namespace

TEST(PalavrasTecnologia, WordListChosenByLanguage) {
    struct Caso {
        // The slot comes first here, but kwt::celula takes the group first: {2, 6} is slot 2 of
        // group 6.
        int32_t numero, grupo;
        const char* portugues;
        const char* italiano;
        const char* ingles;
    };
    const Caso casos[] = {
        {45, 1, "FERR", "TOOL", "TOOL"},   {71, 1, "ORCOR", "ORTAG", "ORCOR"}, {72, 1, "PREF", "PRIF", "PREF"},
        {73, 1, "PECA", "PART", "PART"},   {2, 6, "PA", "AP", "PA"},           {5, 6, "PRP", "RPP", "PRP"},
        {1, 6, "A", "A", "A"},             {2, 2, "MARCA", "TRACE", "TRACE"},  {14, 10, "DEP", "DBP", "DBP"},
        {18, 26, "PINI", "SP", "SP"},      {29, 29, "PFINP", "FPP", "FPP"},    {27, 30, "TODOS", "TUTTI", "TUTTI"},
        {35, 30, "PREFURAR", "PREPIERC", "PREPIERC"}, {1, 25, "NUSADO", "NUSADO", "NUSADO"},
        {26, 27, "----", "----", "----"},  {16, 21, "OXI", "OXI", "OXI"},      {31, 37, "LAREB", "LAREB", "LAREB"},
    };
    for (int32_t lingua : {0, 1, 2, 3, 7}) {
        montar(lingua);
        for (const Caso& c : casos) {
            // Only 1 selects Italian and 2 English; 3 and 7 fall back to Portuguese, unlike the
            // main table, where they read English.
            const char* esperado = lingua == 1 ? c.italiano : lingua == 2 ? c.ingles : c.portugues;
            EXPECT_EQ(obterPalavraTecnologia(kwt::celula(c.grupo, c.numero)), esperado)
                << "idioma " << lingua << " group " << c.grupo << " slot " << c.numero;
        }
    }
}

TEST(PalavrasTecnologia, EightCharacterSlotsAndEnds) {
    montar(2);
    EXPECT_EQ(tabelaPalavrasTecnologia[0], "");
    // A word is padded with spaces to eight characters, so slot n starts at character (n - 1) * 8.
    EXPECT_EQ(tabelaPalavrasTecnologia[5], "PAG     ");
    EXPECT_EQ(tabelaPalavrasTecnologia[1].size(), 73u * 8);
    // Slot 35 starts at 34 * 8 = 272, and its eight characters run to the end of the string, so it
    // is the last slot of the group.
    EXPECT_EQ(tabelaPalavrasTecnologia[30].substr(34 * 8), "PREPIERC");  // the longer word is cut
    EXPECT_EQ(tabelaPalavrasTecnologia[30].size(), 35u * 8);
    const std::pair<int32_t, size_t> tamanhos[] = {{2, 8}, {3, 6}, {4, 6}, {7, 4}, {8, 7}, {9, 18}, {10, 14},
                                                   {13, 19}, {20, 23}, {24, 23}, {25, 20}, {29, 29}, {31, 14},
                                                   {32, 12}, {33, 3}, {34, 6}, {35, 12}, {36, 4}, {37, 31}};
    for (auto [grupo, slots] : tamanhos) EXPECT_EQ(tabelaPalavrasTecnologia[grupo].size(), slots * 8) << grupo;
    // Slot 74 is one past the 73 slots of group 1. This and the next lookups, with a slot or group
    // out of range, must give an empty word rather than read outside the strings.
    EXPECT_EQ(obterPalavraTecnologia(kwt::celula(1, 74)), "");
    EXPECT_EQ(obterPalavraTecnologia(kwt::celula(5, 2)), "");
    EXPECT_EQ(obterPalavraTecnologia(kwt::celula(1, 0)), "");
    EXPECT_EQ(obterPalavraTecnologia(kwt::celula(0, 1)), "");
    EXPECT_EQ(obterPalavraTecnologia(kwt::celula(38, 1)), "");
    EXPECT_EQ(obterPalavraTecnologia(kwt::celula(-1, 1)), "");
}

TEST(PalavrasTecnologia, TypeCodesPerSlot) {
    for (int32_t lingua : {0, 2}) {
        montar(lingua);
        const auto& c = codigosTecnologia;
        EXPECT_EQ(c[1][1], 2);
        EXPECT_EQ(c[1][15], 9);
        EXPECT_EQ(c[1][26], 6);
        EXPECT_EQ(c[1][34], 4);
        EXPECT_EQ(c[1][68], 16);
        // Code 0 is a real type, while -1 in the next slot, past the last word, means that there
        // is no code.
        EXPECT_EQ(c[1][73], 0);
        EXPECT_EQ(c[1][74], -1);
        EXPECT_EQ(c[3][6], 7);
        EXPECT_EQ(c[4][6], 7);
        EXPECT_EQ(c[9][1], 1);
        EXPECT_EQ(c[10][14], -1);
        EXPECT_EQ(c[13][8], 19);
        EXPECT_EQ(c[21][1], 17);
        EXPECT_EQ(c[24][1], 17);
        EXPECT_EQ(c[26][26], 7);
        EXPECT_EQ(c[29][29], 2);
        EXPECT_EQ(c[37][31], 19);
        for (int32_t slot = 0; slot <= ultimaPalavraTecnologia; ++slot) {
            // Groups 30 and 31 do hold words, so a word in a slot does not imply a type code.
            EXPECT_EQ(c[30][slot], -1);
            EXPECT_EQ(c[31][slot], -1);
            EXPECT_EQ(c[0][slot], -1);
        }
        for (int32_t grupo = 1; grupo <= ultimoGrupoTecnologia; ++grupo) EXPECT_EQ(c[grupo][0], -1);
        // Group 2 has no codes of its own: it takes group 1's whole list, so
        // OXI accepts no number or a whole number of 0 or more, PNEUMA above 0.
        for (int32_t slot = 1; slot <= ultimaPalavraTecnologia; ++slot) EXPECT_EQ(c[2][slot], c[1][slot]) << slot;
        EXPECT_EQ(c[2][3], 2);
        EXPECT_EQ(c[2][4], 3);
        EXPECT_EQ(c[2][8], 0);
    }
}

// The cells of groups 14 to 20 are named once, in group 14, and those of
// groups 21 to 24 in group 21: the groups of each run must hold the same words.
TEST(PalavrasTecnologia, GroupsNamedOnceHoldTheSameWords) {
    for (int32_t lingua : {0, 1, 2}) {
        montar(lingua);
        // Comparing whole strings also proves equal slot counts and padding, so a cell named in
        // group 14 can be moved to group 17 by keeping its slot number.
        for (int32_t grupo = 15; grupo <= 20; ++grupo) EXPECT_EQ(tabelaPalavrasTecnologia[grupo], tabelaPalavrasTecnologia[14]);
        for (int32_t grupo = 22; grupo <= 24; ++grupo) EXPECT_EQ(tabelaPalavrasTecnologia[grupo], tabelaPalavrasTecnologia[21]);
        EXPECT_EQ(obterPalavraTecnologia(kwt::ESVA_OFFSET), obterPalavraTecnologia(kwt::celula(17, 7)));
        EXPECT_EQ(obterPalavraTecnologia(kwt::POT), obterPalavraTecnologia(kwt::celula(24, 3)));
    }
}

TEST(PalavrasTecnologia, CellsCountedFromANamedCell) {
    montar(2);
    // noGrupoDe keeps the group of the named cell and replaces only the slot, so this reads slot
    // 20 of the group that DIAM belongs to.
    EXPECT_EQ(obterPalavraTecnologia(kwt::noGrupoDe(kwt::DIAM, 20)), "LASER");
    EXPECT_EQ(obterPalavraTecnologia(kwt::noGrupoDe(kwt::MAT, kwt::numero(kwt::CHAPA_DEP))), "DBP");
    // PFINP is also the word of slot 29 in group 29, so the named cell, not the word, settles
    // which group is meant.
    EXPECT_EQ(kwt::grupo(kwt::PFINP), 26);
    EXPECT_EQ(kwt::numero(kwt::PFINP), 29);
}

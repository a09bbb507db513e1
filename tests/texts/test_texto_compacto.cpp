// The eight-byte text of the element and line records: every length and byte
// it may hold reads back as given, through copies, moves and reassignment.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "texts/texto_compacto.h"

TEST(TextoCompacto, EveryTextReadsBackAsGivenThroughCopiesAndMoves) {
    const std::vector<std::string> casos = {
        "", "P", "P1", "PXY", "P100000", "P1000000", "C1000000x", "(pc,C1)",
        std::string("ab\0cd", 5),               // a terminator inside: kept in a block
        std::string("1234567") + '\xFF',        // eight bytes ending in the block mark
        std::string("\xFF") + "1234567",        // the mark elsewhere stays inside
        "\xE7\xE3o 1252 \xE9",                  // code-page bytes
        std::string(300, 'L'),
        // Around the change from a one-byte length to a four-byte one.
        std::string(254, 'a'), std::string(255, 'b'), std::string(256, 'c'), std::string(70000, 'd'),
        std::string(254, '\xFF'), std::string(255, '\0'),
    };
    for (const std::string& s : casos) {
        SCOPED_TRACE(testing::PrintToString(s));
        TextoCompacto t(s);
        EXPECT_EQ(std::string(t), s);
        EXPECT_EQ(t.size(), s.size());
        EXPECT_EQ(t.empty(), s.empty());
        EXPECT_TRUE(t == s);
        TextoCompacto copia = t;
        TextoCompacto movido = std::move(copia);
        EXPECT_TRUE(copia.empty());
        EXPECT_EQ(movido.str(), s);
        TextoCompacto outro = "uma outra coisa mais longa que oito";
        outro = movido;
        EXPECT_EQ(outro.str(), s);
        outro = outro;  // NOLINT: assigning a text to itself keeps it
        EXPECT_EQ(outro.str(), s);
        outro = outro.substr(0);  // from its own bytes
        EXPECT_EQ(outro.str(), s);
        outro += "+";
        EXPECT_EQ(outro.str(), s + "+");
        outro.clear();
        EXPECT_TRUE(outro.empty());
        EXPECT_EQ(outro.str(), "");
    }
}

// A text written over another reads as written whatever the two lengths,
// also when the new text is a part of the old one's own bytes.
TEST(TextoCompacto, WritingOverATextKeepsTheNewOne) {
    const std::vector<std::string> sequencia = {
        "P1 = X10, Y20", "P", "P1000000 = X999, Y990", "", "L2 = P1, P2", std::string(254, 'm'),
        std::string(255, 'n'), "C1 = P1, R5", "12345678", std::string("ab\0cdefghij", 11), "x",
    };
    TextoCompacto t;
    for (const std::string& s : sequencia) {
        SCOPED_TRACE(s.size());
        t = s;
        EXPECT_EQ(t.str(), s);
        EXPECT_EQ(t.empty(), s.empty());
        TextoCompacto copia = t;
        EXPECT_TRUE(copia == t);
    }
    t = "P123456 = X12, Y34";
    t = t.vista().substr(2);  // its own bytes
    EXPECT_EQ(t.str(), "23456 = X12, Y34");
    t = t.vista().substr(0, 3);
    EXPECT_EQ(t.str(), "234");
    EXPECT_TRUE(t == TextoCompacto("234"));
    EXPECT_FALSE(t < TextoCompacto("234"));
}

TEST(TextoCompacto, ComparesAndJoinsAsAStdString) {
    const TextoCompacto p12 = "P12";
    const TextoCompacto longo = "uma referencia longa";
    EXPECT_TRUE(p12 == "P12");
    EXPECT_TRUE("P12" == p12);
    EXPECT_TRUE(p12 == std::string("P12"));
    EXPECT_FALSE(p12 == "P1");
    EXPECT_FALSE(p12 == longo);
    EXPECT_TRUE(p12 != "P13");
    EXPECT_LT(p12, TextoCompacto("P13"));
    EXPECT_LT(p12, longo);
    EXPECT_EQ("(" + p12 + ")", "(P12)");
    EXPECT_EQ(p12 + longo, "P12uma referencia longa");
    EXPECT_EQ(std::string("x") + p12 + 'y', "xP12y");
    EXPECT_EQ(longo.substr(4, 10), "referencia");
    EXPECT_EQ(longo.find("longa"), 15u);
    EXPECT_EQ(p12.find('Z'), TextoCompacto::npos);
    EXPECT_EQ(p12.front(), 'P');
    EXPECT_EQ(p12.back(), '2');
    std::ostringstream saida;
    saida << p12 << '|' << longo;
    EXPECT_EQ(saida.str(), "P12|uma referencia longa");
    static_assert(sizeof(TextoCompacto) == 8);
}

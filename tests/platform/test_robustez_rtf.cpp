// Robustness of the RTF reader: random documents made of RTF pieces (groups,
// control words with huge and negative parameters, hex and Unicode escapes,
// colour tables) and random bytes. Every document is read or refused, the text
// read is valid UTF-8 with one colour per byte, and writing it back and
// reading it again gives the same text and colours. Fixed seeds; the count is
// multiplied by the environment variable ORVANE_ROBUSTEZ_ITERACOES.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/codificacao.h"
#include "platform/texto_rico.h"

using namespace plataforma;

namespace {

int iteracoes(int padrao) {
    const char* v = std::getenv("ORVANE_ROBUSTEZ_ITERACOES");
    const long fator = v ? std::strtol(v, nullptr, 10) : 1;
    return padrao * static_cast<int>(fator < 1 ? 1 : fator > 1000 ? 1000 : fator);
}

class GeradorRtf {
public:
    explicit GeradorRtf(uint32_t semente) : rng_(semente) {}
    int inteiro(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(rng_); }
    bool chance(int porCento) { return inteiro(1, 100) <= porCento; }

    std::string parametro() {
        static const char* const limites[] = {"", "0", "-1", "1", "255", "256", "-32768", "65535", "65536", "70000",
                                              "-70000", "55296", "56320", "-10179", "2147483647", "2147483648",
                                              "-2147483649", "99999999999999999999999", "-"};
        return chance(50) ? limites[inteiro(0, std::size(limites) - 1)] : std::to_string(inteiro(-300, 300));
    }

    std::string peca() {
        static const char* const palavras[] = {"par", "line", "tab", "cf", "uc", "u", "red", "green", "blue",
                                               "colortbl", "fonttbl", "pict", "info", "rtf", "ansi", "pard", "f",
                                               "fs", "viewkind", "x"};
        switch (inteiro(0, 9)) {
        case 0: return "{";
        case 1: return "}";
        case 2: return "\\" + std::string(palavras[inteiro(0, std::size(palavras) - 1)]) + parametro() +
                       (chance(50) ? " " : "");
        case 3: {
            static const char hex[] = "0123456789abcdefABCDEFgz";
            std::string s = "\\'";
            for (int k = inteiro(0, 2); k > 0; --k) s += hex[inteiro(0, 23)];
            return s;
        }
        case 4: return "\\" + std::string(1, "*~\\{}'-_:|"[inteiro(0, 9)]);
        case 5: return "{\\colortbl ;\\red" + parametro() + "\\green" + parametro() + "\\blue" + parametro() + ";}";
        case 6: return std::string(1, static_cast<char>(inteiro(0, 255)));
        case 7: return "\r\n";
        case 8: return chance(2) ? std::string(static_cast<size_t>(inteiro(1, 20000)), '{') : "\\";
        default: return std::string(1, "PLC0123456789=,;() \"'"[inteiro(0, 20)]);
        }
    }

    std::string documento() {
        std::string s = chance(95) ? "{\\rtf1" : "";
        for (int n = inteiro(0, 80); n > 0; --n) s += peca();
        if (chance(70)) s += "}";
        return s;
    }

private:
    std::mt19937 rng_;
};

// The colour of byte i (corEm gives the colour of the byte before a caret).
uint32_t corDoByte(const TextoRico& t, size_t i) { return t.corEm(static_cast<int32_t>(i) + 1); }

void verificarLido(const TextoRico& t, const std::string& rtf) {
    ASSERT_TRUE(utf8Valido(t.texto())) << "<<" << rtf << ">>";
    TextoRico copia;
    ASSERT_TRUE(copia.definirCodigoRtf(t.codigoRtf())) << "<<" << rtf << ">>";
    // Line ends are written as paragraphs and read back as CR LF.
    std::string esperado;
    std::vector<uint32_t> cores;
    const std::string& s = t.texto();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            esperado += "\r\n";
            cores.insert(cores.end(), 2, corDoByte(t, i));
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            continue;
        }
        esperado += s[i];
        cores.push_back(corDoByte(t, i));
    }
    ASSERT_EQ(copia.texto(), esperado) << "<<" << rtf << ">>";
    for (size_t i = 0; i < cores.size(); ++i)
        ASSERT_EQ(corDoByte(copia, i), cores[i]) << i << " of <<" << rtf << ">>";
}

}  // namespace

TEST(RobustezRtf, AnyDocumentIsReadOrRefusedAndReadsBackTheSame) {
    for (uint32_t semente : {1u, 2u, 3u}) {
        GeradorRtf g(semente);
        for (int i = 0; i < iteracoes(2000); ++i) {
            const std::string rtf = g.documento();
            TextoRico t;
            t.definirTexto("kept");
            if (!t.definirCodigoRtf(rtf)) {
                EXPECT_EQ(t.texto(), "kept") << "a refused document changed the text";
                continue;
            }
            verificarLido(t, rtf);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(RobustezRtf, HostilePiecesReadAsValidText) {
    struct Caso {
        const char* rtf;
        std::string texto;
        uint32_t cor;  // of the last character
    };
    const Caso casos[] = {
        // Raw bytes: UTF-8 characters are kept, other bytes read as code page 1252.
        {"{\\rtf1 A\xE9" "B}", "A\xC3\xA9" "B", 0},
        {"{\\rtf1 \xC3\xA9\xE2\x82\xAC}", "\xC3\xA9\xE2\x82\xAC", 0},
        {"{\\rtf1 \xC3}", "\xC3\x83", 0},
        // Unicode escapes outside one 16-bit unit, surrogate halves and 0.
        {"{\\rtf1 \\u70000?x}", "?x", 0},
        {"{\\rtf1 \\u-10179?\\u-8704?}", "??", 0},
        {"{\\rtf1 \\u0?\\u-70000?\\u99999999999999999999?}", "???", 0},
        {"{\\rtf1 \\u8364?}", "\xE2\x82\xAC", 0},
        // A hex escape that is not hex gives no character.
        {"{\\rtf1 \\'zzA}", "A", 0},
        // Colour channels outside a byte are clamped to it.
        {"{\\rtf1{\\colortbl ;\\red-1\\green300\\blue70000;}\\cf1 A}", "A", corRGB(0, 255, 255)},
        {"{\\rtf1{\\colortbl ;\\red99999999999999999999\\green0\\blue0;}\\cf1 A}", "A", corRGB(255, 0, 0)},
    };
    for (const Caso& c : casos) {
        TextoRico t;
        ASSERT_TRUE(t.definirCodigoRtf(c.rtf)) << c.rtf;
        EXPECT_EQ(t.texto(), c.texto) << c.rtf;
        EXPECT_EQ(t.corEm(static_cast<int32_t>(t.texto().size())), c.cor) << c.rtf;
        verificarLido(t, c.rtf);
    }
}

TEST(RobustezRtf, ManyColoursAreWrittenInOnePass) {
    // Each colour change used to search the colour table: a document of a few
    // hundred thousand colours took minutes to write.
    std::string rtf = "{\\rtf1{\\colortbl ;";
    const int n = 300000;
    for (int i = 0; i < n; ++i)
        rtf += "\\red" + std::to_string(i & 255) + "\\green" + std::to_string((i >> 8) & 255) + "\\blue" +
               std::to_string(i >> 16) + ";";
    rtf += "}";
    for (int i = 1; i <= n; ++i) rtf += "\\cf" + std::to_string(i) + " A";
    rtf += "}";
    TextoRico t;
    ASSERT_TRUE(t.definirCodigoRtf(rtf));
    ASSERT_EQ(t.texto().size(), static_cast<size_t>(n));
    TextoRico copia;
    ASSERT_TRUE(copia.definirCodigoRtf(t.codigoRtf()));
    EXPECT_EQ(copia.texto(), t.texto());
    for (int i : {0, 1, 255, 256, 70000, n - 1})
        EXPECT_EQ(copia.corEm(i + 1), corRGB(i & 255, (i >> 8) & 255, i >> 16)) << i;
}

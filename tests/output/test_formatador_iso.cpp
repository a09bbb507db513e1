// The ISO block formatter: word texts by mask, modal suppression, block
// numbering, the dropped blocks and the two destinations.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "statements/output/formatador_iso.h"
#include "statements/output/linhas_iso.h"

namespace {

struct CasoPalavra {
    char letra;
    double valor;
    const char* escrito;
};

TEST(FormatadorISO, WordsByTheirMask) {
    const CasoPalavra casos[] = {
        {'X', 12.5, "X12.5"},      {'X', 12, "X12"},        {'X', 0, "X0"},      {'Y', -3.25, "Y-3.25"},
        {'X', 123.456789, "X123.45679"}, {'I', 0.5, "I.5"}, {'X', 0.0004, "X.0004"}, {'G', 1, "G01"},
        {'G', 0, "G00"},           {'G', 41, "G41"},        {'M', 3, "M03"},     {'N', 10, "N10"},
        {'T', 5, "T5"},            {'N', 123456, "N23456"},
        // Beyond the example table: the kept digits and the sign of a near zero.
        {'N', 100000, "N"},        {'N', 100001, "N1"},     {'T', 100, "T"},     {'X', -0.00004, "X-0"},
        {'X', -0.000004, "X0"},    {'Z', std::nan(""), "Z0"},
    };
    for (const CasoPalavra& c : casos)
        EXPECT_EQ(formatarPalavraISO(c.letra, c.valor, mascaraDaLetra(c.letra)), c.escrito)
            << c.letra << " " << c.valor;
    // A value far beyond the kept digits keeps at most five of them.
    const std::string enorme = formatarPalavraISO('Z', -1e300, mascaraDaLetra('Z'));
    EXPECT_EQ(enorme.rfind("Z-", 0), 0u);
    EXPECT_LE(enorme.size(), 13u) << enorme;
    // Masks the dialect does not use: keep leading and trailing zeros, a
    // comma, a plus sign, a kept separator.
    EXPECT_EQ(formatarPalavraISO('X', 12.5, lerMascaraISO("X_33211110")), "X+012,500");
    EXPECT_EQ(formatarPalavraISO('X', 0, lerMascaraISO("X_55100000")), "X");
}

// A block sequence: "X=12.5" sets a word, "X!12.5" forces it, "S=M30" sets
// the suffix, "P=/" the prefix, "N=12" the block number, "L=text" emits a
// ready line, "R=text" writes a raw line, "E" emits a block.
struct CasoBlocos {
    const char* nome;
    const char* passos;
    std::vector<std::string> linhas;
};

ColunaISO colunaDe(const std::string& nome) {
    const std::string letras = "NGgXYIJUVABPQWKTMHDZ";
    return static_cast<ColunaISO>(letras.find(nome[0]) + 1);
}

std::vector<std::string> executar(const std::string& passos, bool paraArquivo, std::string* texto = nullptr) {
    FormatadorISO f(paraArquivo);
    f.definirNumeroBloco(1);
    std::istringstream entrada(passos);
    std::string passo;
    while (entrada >> passo) {
        if (passo == "E") {
            f.emitirBloco();
            continue;
        }
        const std::string valor = passo.substr(2);
        switch (passo[0]) {
            case 'S': f.definirSufixo(valor); break;
            case 'P': f.definirPrefixo(valor == "-" ? "" : valor); break;
            case 'L': f.emitirLinhaPronta(valor); break;
            case 'R': f.escreverLinha(valor); f.avancarNumeroBloco(); break;
            case 'n': f.definirNumeroBloco(std::atof(valor.c_str())); break;
            default: f.definir(colunaDe(passo.substr(0, 1)), std::atof(valor.c_str()), passo[1] == '!'); break;
        }
    }
    if (texto) *texto = f.texto();
    std::vector<std::string> linhas;
    for (int32_t i = 0; i < estadoSaidaNC.linhasISO[0].linhasEmUso; ++i) linhas.push_back(std::string(estadoSaidaNC.linhasISO[0].texto(static_cast<size_t>(i))));
    return linhas;
}

class FormatadorBlocos : public ::testing::Test {
protected:
    void SetUp() override { limparLinhasISO(); }
    void TearDown() override { limparLinhasISO(); }
};

const std::vector<CasoBlocos>& casosBlocos() {
    static const std::vector<CasoBlocos> casos = {
        {"modal", "G=1 X=10 Y=5 E X=10.00005 Y=6 E X=10.00009 E X=10.0001 E",
         {"N1 G01 X10 Y5", "N2 Y6", "N3 X10.0001"}},
        {"forced", "X=3 Y=4 E X!3 Y!4 E", {"N1 X3 Y4", "N2 X3 Y4"}},
        {"number alone waits", "X=1 E E E X=2 E", {"N1 X1", "N2 X2"}},
        {"bare motion dropped", "G=0 X=1 E G=1 E X=2 E", {"N1 G00 X1", "N2 G01 X2"}},
        {"bare motion with M08 dropped", "G=0 X=1 E G=1 M=8 E Y=2 E", {"N1 G00 X1", "N2 G01 Y2"}},
        {"suffix keeps its blank", "M=5 E S=M30 E", {"N1 M05", "N2 M30"}},
        {"suffix alone before numbering", "n=1e9 S=@_ID E n=1 M=5 E", {"@_ID", "N1 M05"}},
        {"block number word", "X=1 E n=100 X=2 E", {"N1 X1", "N100 X2"}},
        // The number the N word cannot hold wraps round past the bare letter:
        // N99999 is followed by N1, and a number set beyond the mask keeps
        // its last five digits.
        {"number 100000 wraps to 1", "n=100000 X=1 E X=2 E", {"N1 X1", "N2 X2"}},
        {"N99999 is followed by N1", "n=99998 X=1 E X=2 E X=3 E", {"N99998 X1", "N99999 X2", "N1 X3"}},
        {"number set beyond the mask", "n=123456 X=1 E n=200000 X=2 E", {"N23456 X1", "N1 X2"}},
        {"prefix", "P=/ X=1 E P=- X=2 E", {"/N1 X1", "N2 X2"}},
        {"ready and raw lines take numbers", "R=TOOL L=(Cut._1) X=1 E", {"TOOL", "(Cut._1)", "N3 X1"}},
        {"column order", "Z=1 M=3 D=1 H=1 T=1 Q=11 B=0 A=0 J=2 I=1 Y=2 X=1 g=40 G=2 E",
         {"N1 G02 G40 X1 Y2 I1 J2 A0 B0 Q11 T1 M03 H1 D1 Z1"}},
        {"forget all but N", "X=1 T=2 E X=1 T=2 E", {"N1 X1 T2"}},
        {"values by their masks", "G=2 X=-0.00004 Y=123.456789 I=99999.99999 J=0.00005 D=3 E G=1 X=-7.000004 Y=2.5 E",
         {"N1 G02 X-0 Y123.45679 I99999.99999 J0 D3", "N2 G01 X-7 Y2.5"}},
    };
    return casos;
}

TEST_F(FormatadorBlocos, SuppressionAndNumbering) {
    for (const CasoBlocos& c : casosBlocos()) {
        limparLinhasISO();
        EXPECT_EQ(executar(c.passos, false), c.linhas) << c.nome;
    }
}

// A line as a reader takes it: each blank-separated token that is a capital
// letter and a number becomes the letter and the number its text carries
// (read by the standard decimal reading); any other token stays text.
std::vector<std::string> palavrasDoTexto(const std::string& linha) {
    std::vector<std::string> palavras;
    std::istringstream entrada(linha);
    for (std::string token; entrada >> token;) {
        double v = 0;
        const char* fim = token.data() + token.size();
        const bool numero = token.size() > 1 && token[0] >= 'A' && token[0] <= 'Z' &&
                            std::from_chars(token.data() + 1, fim, v).ptr == fim;
        if (!numero) {
            palavras.push_back(token);
            continue;
        }
        char texto[64];
        std::snprintf(texto, sizeof texto, "%c=%a", token[0], v);
        palavras.push_back(texto);
    }
    return palavras;
}

// The receiver of a formatter without text: what it was handed, each line
// as its words.
struct Recebido final : ReceptorBlocosISO {
    std::vector<std::vector<std::string>> linhas;
    int32_t blocosDePalavras = 0;
    void palavras(const PalavraISO* p, int32_t n) override {
        ++blocosDePalavras;
        std::vector<std::string> l;
        for (int32_t k = 0; k < n; ++k) {
            char texto[64];
            std::snprintf(texto, sizeof texto, "%c=%a", p[k].letra, p[k].valor);
            l.push_back(texto);
        }
        linhas.push_back(l);
    }
    void linha(const std::string& texto) override { linhas.push_back(palavrasDoTexto(texto)); }
    // The other lines as the words and tokens their parts make.
    void ferramenta(const LinhaFerramentaISO& f) override {
        char texto[160];
        std::snprintf(texto, sizeof texto, "TOOLNAME %s CODE %a DIAM.%a LENG.%a F.%a", f.nome.c_str(), f.codigo,
                      f.diametro, f.comprimento, f.avanco);
        linhas.push_back(palavrasDoTexto(texto));
    }
    void comentario(std::string_view prefixo, std::string_view texto) override {
        linhas.push_back(palavrasDoTexto(std::string(prefixo) + std::string(texto)));
    }
    void blocoComTexto(const PalavraISO* p, int32_t n, std::string_view prefixo, std::string_view texto,
                       size_t tamanho) override {
        std::string linha(prefixo);
        for (int32_t k = 0; k < n; ++k) {
            char palavra[64];
            std::snprintf(palavra, sizeof palavra, "%c%.17g ", p[k].letra, p[k].valor);
            linha += palavra;
        }
        linha += texto;
        tamanhosComTexto.push_back({linhas.size(), tamanho});
        linhas.push_back(palavrasDoTexto(linha));
    }
    // Each block with a text: its place among the lines and the length given.
    std::vector<std::pair<size_t, size_t>> tamanhosComTexto;
};

// Without a text destination every block the text road writes arrives, in
// order, as the words its text reads back to (the same doubles), the blocks
// it leaves out are left out, and nothing reaches the program in memory.
TEST_F(FormatadorBlocos, WithoutTextEachBlockArrivesAsTheWordsItsTextReadsBack) {
    for (const CasoBlocos& c : casosBlocos()) {
        limparLinhasISO();
        Recebido recebido;
        FormatadorISO f(recebido);
        f.definirNumeroBloco(1);
        std::istringstream entrada(c.passos);
        for (std::string passo; entrada >> passo;) {
            if (passo == "E") {
                f.emitirBloco();
                continue;
            }
            const std::string valor = passo.substr(2);
            switch (passo[0]) {
                case 'S': f.definirSufixo(valor); break;
                case 'P': f.definirPrefixo(valor == "-" ? "" : valor); break;
                case 'L': f.emitirLinhaPronta(valor); break;
                case 'R': f.escreverLinha(valor); f.avancarNumeroBloco(); break;
                case 'n': f.definirNumeroBloco(std::atof(valor.c_str())); break;
                default: f.definir(colunaDe(passo.substr(0, 1)), std::atof(valor.c_str()), passo[1] == '!'); break;
            }
        }
        std::vector<std::vector<std::string>> esperado;
        for (const std::string& l : c.linhas) esperado.push_back(palavrasDoTexto(l));
        EXPECT_EQ(recebido.linhas, esperado) << c.nome;
        // A block with a text is told the length of the line it makes.
        for (const auto& [i, tamanho] : recebido.tamanhosComTexto)
            if (i < c.linhas.size()) EXPECT_EQ(tamanho, c.linhas[i].size()) << c.nome << " line " << i;
        EXPECT_EQ(f.linhasEscritas(), static_cast<int64_t>(c.linhas.size())) << c.nome;
        EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0) << c.nome;
        EXPECT_TRUE(f.texto().empty()) << c.nome;
    }
}

// The number a word carries back, computed without its text, is the double
// the decimal reading of the word's text gives, sign of a zero included.
TEST(FormatadorISO, TheValueReadBackIsTheReadingOfTheWordsText) {
    const double valores[] = {0, -0.0, 12.5, -3.25, 123.456789, 0.5, 0.0004, -0.00004, -0.000004, 0.00005,
                              1.00005, 2.675, -2.675, 99999.99999, -99999.99999, 1234.567895, 0.1, 0.7,
                              41, 1.4, 1.5, 2.5, -0.6, -0.4, 8, 17, 54, 1e-300, 3.14159265358979, -1e-9};
    for (const char letra : {'X', 'Y', 'I', 'J', 'A', 'G', 'M', 'N', 'T', 'D', 'K'})
        for (const double v : valores) {
            const MascaraISO m = mascaraDaLetra(letra);
            if (!cabeNaMascara(v, m)) continue;
            const std::string palavra = formatarPalavraISO(letra, v, m);
            double lido = 0;
            const char* fim = palavra.data() + palavra.size();
            ASSERT_EQ(std::from_chars(palavra.data() + 1, fim, lido).ptr, fim) << palavra;
            const double calculado = valorLidoISO(v, m);
            EXPECT_EQ(std::memcmp(&lido, &calculado, sizeof lido), 0)
                << palavra << " read " << lido << " computed " << calculado << " for " << letra << " " << v;
        }
}

// No block ever begins with a bare N, however far the numbering runs.
TEST_F(FormatadorBlocos, NoBlockWithOnlyN) {
    FormatadorISO f(true);
    f.definirNumeroBloco(1);
    for (int k = 0; k < 250000; ++k) {
        f.definir(ColunaISO::X, k % 2);
        f.emitirBloco();
    }
    const std::string& texto = f.texto();
    EXPECT_EQ(texto.find("N "), std::string::npos);
    EXPECT_NE(texto.find("\r\nN99999 X0\r\nN1 X1\r\n"), std::string::npos);
    EXPECT_EQ(f.linhasEscritas(), 250000);
    EXPECT_TRUE(f.palavraSemLugar().empty());
}

// A word its mask cannot hold is written cut to its kept digits (a bare T
// for tool 100): the formatter names the first such word, so that no such
// program reaches a machine.
TEST_F(FormatadorBlocos, AWordTheMaskCannotHoldIsNamed) {
    struct Caso {
        const char* passos;
        const char* semLugar;
    };
    const Caso casos[] = {
        {"T=99 H=99 D=99 X=99999.99999 Y=-99999.99999 E", ""},
        {"T=100 E", "T100"},
        {"X=1 E D=150 E T=200 E", "D150"},
        {"X=100000 E", "X100000"},
        {"Y=-99999.999996 E", "Y-99999.999996"},
        {"G=100 E", "G100"},
    };
    for (const Caso& c : casos) {
        limparLinhasISO();
        FormatadorISO f(false);
        f.definirNumeroBloco(1);
        std::istringstream entrada(c.passos);
        for (std::string passo; entrada >> passo;) {
            if (passo == "E") f.emitirBloco();
            else f.definir(colunaDe(passo.substr(0, 1)), std::atof(passo.c_str() + 2));
        }
        EXPECT_EQ(f.palavraSemLugar(), c.semLugar) << c.passos;
    }
    EXPECT_TRUE(cabeNaMascara(99, mascaraDaLetra('T')));
    EXPECT_FALSE(cabeNaMascara(99.6, mascaraDaLetra('T')));  // rounds to 100
    EXPECT_FALSE(cabeNaMascara(std::nan(""), mascaraDaLetra('X')));
    EXPECT_EQ(capacidadeMascara(mascaraDaLetra('N')), 100000);
}

TEST_F(FormatadorBlocos, ForgettingWordsRewritesAllButN) {
    FormatadorISO f(false);
    f.definirNumeroBloco(1);
    f.definir(ColunaISO::X, 1);
    f.definir(ColunaISO::T, 2);
    f.emitirBloco();
    f.esquecerPalavras();
    f.definir(ColunaISO::X, 1);
    f.definir(ColunaISO::T, 2);
    f.emitirBloco();
    ASSERT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 2);
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].texto(1), "N2 X1 T2");
}

// Records kept from an earlier program start empty again: the move the last
// reading stored there does not outlive its line.
TEST_F(FormatadorBlocos, ReusedRecordsStartEmpty) {
    GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
    g = GrupoLinhasISO{};
    for (int k = 0; k < 3; ++k) {
        g.acrescentar("N9 G01 X5");
        Elemento e;
        e.tipo = tipoReta;
        e.marca = 1;
        Elemento uv = e;
        uv.definicao = "G01 X5";
        g.definirMovimento(static_cast<size_t>(k), e, uv);
    }
    g.linhasEmUso = 0;
    EXPECT_EQ(executar("X=1 E M=3 E", false), (std::vector<std::string>{"N1 X1", "N2 M03"}));
    // The third record, past the new program, is gone with its move.
    ASSERT_EQ(g.guardadas(), 2u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g.elemento(static_cast<size_t>(k)).tipo, tipoVazio) << k;
        EXPECT_EQ(g.elementoUV(static_cast<size_t>(k)).marca, 0) << k;
        EXPECT_EQ(g.elementoUV(static_cast<size_t>(k)).definicao, "") << k;
    }
}

TEST_F(FormatadorBlocos, AFileTargetLeavesTheListAlone) {
    std::string texto;
    EXPECT_TRUE(executar("X=1 E S=M30 E", true, &texto).empty());
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
    EXPECT_EQ(texto, "N1 X1\r\nN2 M30\r\n");
}

}  // namespace

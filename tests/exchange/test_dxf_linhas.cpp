// DXF reader, how a file's lines come apart: every line length and position
// in the file, both line ends, a file that ends without one, and files whose
// lines never end as the format asks.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/nucleo/nucleo_pontos.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "statements/exchange/leitor_dxf.h"
#include "support/ambiente_teste.h"
#include "support/codigos_teste.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"

namespace {

class LinhasDXF : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;

    CodigoMensagem ler(const std::string& texto) {
        const std::string caminho = pasta / "linhas.dxf";
        std::ofstream(caminho, std::ios::binary) << texto;
        documentoAtual = Documento{};
        return lerArquivoDXF(caminho, false, false, false);
    }
    // The lines stored, in the order read.
    static std::vector<Elemento> retas() {
        std::vector<Elemento> r;
        const TabelaElementos& t = documentoAtual.tabelaLinhas;
        for (size_t i = 1; i < t.size(); ++i)
            if (t[i].numero > 0) r.push_back(t[i]);
        return r;
    }
};

// A block with one line, inserted at (100, 50), and a line of its own. The
// code lines carry `recuo` leading blanks and the number lines `recuo`
// trailing ones, and the block's name is `recuo` characters longer, so that
// every line end falls at every place of the reader's look-ahead.
std::string desenho(size_t recuo, const std::string& fimLinha, bool fimNoUltimo) {
    const std::string nome = "B" + std::string(recuo, 'x');
    const std::string pares[] = {
        "0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS",
        "0", "BLOCK", "2", nome, "10", "1", "20", "1",
        "0", "LINE", "10", "1", "20", "1", "11", "4", "21", "5", "0", "ENDBLK", "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", nome, "10", "100", "20", "50",
        "0", "LINE", "10", "1.5", "20", "-2", "11", "7.25", "21", "3", "0", "ENDSEC", "0", "EOF"};
    std::string t;
    bool codigo = true;
    for (const std::string& p : pares) {
        const bool numero = !codigo && (p[0] == '-' || std::isdigit(static_cast<unsigned char>(p[0])));
        if (codigo) t += std::string(recuo, ' ');
        t += p;
        if (numero) t += std::string(recuo, ' ');
        t += fimLinha;
        codigo = !codigo;
    }
    if (!fimNoUltimo) t.resize(t.size() - fimLinha.size());
    return t;
}

TEST_F(LinhasDXF, EveryLineLengthAndEndReadsTheSameDrawing) {
    for (size_t recuo : {0, 1, 2, 3, 5, 6, 7, 8, 9, 13, 15, 16, 17, 23, 24, 25, 31, 32, 33, 40, 41, 47, 300}) {
        for (const char* fimLinha : {"\n", "\r\n"}) {
            for (bool fimNoUltimo : {true, false}) {
                SCOPED_TRACE(testing::Message() << recuo << (fimLinha[0] == '\r' ? " CR LF" : " LF")
                                                << (fimNoUltimo ? "" : ", no end after EOF"));
                ASSERT_EQ(ler(desenho(recuo, fimLinha, fimNoUltimo)), 0);
                const std::vector<Elemento> lidas = retas();
                ASSERT_EQ(lidas.size(), 2u);
                // The block's line from (1, 1) to (4, 5), moved by the insert
                // so its base point lands on (100, 50).
                Elemento a, b;
                obterPontoDoElemento(1, lidas[0], a);
                obterPontoDoElemento(2, lidas[0], b);
                EXPECT_NEAR(a.x, 100, 1e-9);
                EXPECT_NEAR(a.y, 50, 1e-9);
                EXPECT_NEAR(b.x, 103, 1e-9);
                EXPECT_NEAR(b.y, 54, 1e-9);
                obterPontoDoElemento(1, lidas[1], a);
                obterPontoDoElemento(2, lidas[1], b);
                EXPECT_NEAR(a.x, 1.5, 1e-9);
                EXPECT_NEAR(a.y, -2, 1e-9);
                EXPECT_NEAR(b.x, 7.25, 1e-9);
                EXPECT_NEAR(b.y, 3, 1e-9);
            }
        }
    }
}

// Numbers as a drawing writes them, and the odd ones, read to the same
// double as the C library's reader gives for the same text (within the
// magnitude a drawing may hold).
TEST_F(LinhasDXF, NumbersReadExactlyAsTheLibraryReadsThem) {
    std::vector<std::string> textos = {"0", "-0", "-0.0", "0.1", "5.", ".5", "-.5", "007.25", "1e3", "-2.5E-3",
                                       "12345678.90123456", "0.9007199254740992", "0.9007199254740993",
                                       "0.30000000000000004", "1.0000000000000000000001", "4.35", "-12.345678",
                                       "0.0000000000000000000001", "+3.75", "1234567.8901234567"};
    uint64_t semente = 12345;
    for (int k = 0; k < 2000; ++k) {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        const int inteiros = static_cast<int>((semente >> 60) % 8), decimais = static_cast<int>((semente >> 55) % 20);
        std::string t = (semente >> 54) & 1 ? "-" : "";
        uint64_t d = semente;
        for (int i = 0; i < inteiros + 1; ++i, d = d * 31 + 7) t += static_cast<char>('0' + (d >> 59) % 10);
        if (decimais > 0) t += '.';
        for (int i = 0; i < decimais; ++i, d = d * 31 + 7) t += static_cast<char>('0' + (d >> 59) % 10);
        textos.push_back(t);
    }
    std::vector<std::string> corpo = {"0", "SECTION", "2", "ENTITIES"};
    for (const std::string& t : textos)
        for (const std::string& p : {std::string("0"), std::string("POINT"), std::string("10"), t, std::string("20"),
                                     std::string("0")})
            corpo.push_back(p);
    for (const char* p : {"0", "ENDSEC", "0", "EOF"}) corpo.push_back(p);
    std::string texto;
    for (const std::string& p : corpo) texto += p + "\n";
    ASSERT_EQ(ler(texto), 0);
    std::vector<double> lidos;
    const TabelaElementos& t = documentoAtual.tabelaPontos;
    for (size_t i = 1; i < t.size(); ++i)
        if (t[i].numero > 0) lidos.push_back(t[i].x);
    ASSERT_EQ(lidos.size(), textos.size());
    for (size_t i = 0; i < textos.size(); ++i) {
        const double esperado = std::strtod(textos[i].c_str(), nullptr);
        EXPECT_EQ(std::signbit(lidos[i]), std::signbit(esperado)) << textos[i];
        EXPECT_EQ(lidos[i], esperado) << textos[i];
    }
}

// Lines ended by a carriage return alone, or a whole file of one line: no
// pair can be told apart, the file is refused and nothing is stored.
TEST_F(LinhasDXF, FilesWithoutLineFeedsAreRefused) {
    for (const std::string& texto : {desenho(0, "\r", true), desenho(40, "\r", false), std::string(5000, '1')}) {
        SCOPED_TRACE(texto.substr(0, 20));
        plataforma::roteiro::responderCaixa(1);
        EXPECT_EQ(ler(texto), codigoDeTeste(2203));
        EXPECT_TRUE(retas().empty());
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(2203));
    }
}

}  // namespace

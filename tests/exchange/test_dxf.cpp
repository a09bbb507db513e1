// DXF reader and DXF statement: entities turned into elements, blocks and
// inserts, options, and hostile files refused without touching the document.
#include <gtest/gtest.h>

#include "statements/exchange/cotas.h"
#include "platform/interacao.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "statements/exchange/instrucao_dxf.h"
#include "statements/exchange/leitor_dxf.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "support/ambiente_teste.h"
#include "support/caixas_registradas.h"
#include "support/sistema_teste.h"
#include "windows/editor/arquivos_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "support/codigos_teste.h"

namespace {

// A DXF text from pairs written "code\nvalue" one after the other.
std::string dxf(const std::vector<std::string>& pares, const std::string& fimLinha = "\n") {
    std::string texto;
    for (const std::string& linha : pares) texto += linha + fimLinha;
    return texto;
}

std::vector<std::string> entidades(const std::vector<std::string>& corpo) {
    std::vector<std::string> pares = {"0", "SECTION", "2", "ENTITIES"};
    pares.insert(pares.end(), corpo.begin(), corpo.end());
    for (const char* s : {"0", "ENDSEC", "0", "EOF"}) pares.push_back(s);
    return pares;
}

class LeituraDXF : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;

    std::string gravar(const std::string& texto, const std::string& nome = "desenho.dxf") {
        const std::string caminho = pasta / nome;
        std::ofstream(caminho, std::ios::binary) << texto;
        return caminho;
    }
    CodigoMensagem ler(const std::string& texto) { return lerArquivoDXF(gravar(texto), false, false, false); }

    static std::vector<Elemento> usados(const TabelaElementos& tabela) {
        std::vector<Elemento> r;
        for (size_t i = 1; i < tabela.size(); ++i)
            if (tabela[i].numero > 0) r.push_back(tabela[i]);
        return r;
    }
    static std::vector<Elemento> pontos() { return usados(documentoAtual.tabelaPontos); }
    static std::vector<Elemento> retas() { return usados(documentoAtual.tabelaLinhas); }
    static std::vector<Elemento> circulos() { return usados(documentoAtual.tabelaCirculos); }
    static Elemento inicio(const Elemento& e) { Elemento p; obterPontoDoElemento(1, e, p); return p; }
    static Elemento fim(const Elemento& e) { Elemento p; obterPontoDoElemento(2, e, p); return p; }
};

#define EXPECT_PONTO(p, X, Y)          \
    do {                               \
        EXPECT_NEAR((p).x, X, 1e-6);   \
        EXPECT_NEAR((p).y, Y, 1e-6);   \
    } while (0)

TEST_F(LeituraDXF, PointLineCircleArcWithCrLfAndUnits) {
    const std::vector<std::string> corpo = {
        "0", "POINT", "8", "0", "10", "1.5", "20", "-2", "30", "0",
        "0", "LINE", "10", "0", "20", "0", "11", "10", "21", "5",
        "0", "CIRCLE", "10", "3", "20", "4", "40", "-2",
        "0", "ARC", "10", "0", "20", "0", "40", "5", "50", "0", "51", "90",
        // Omits code 20: inherits the y of the arc before it (0), and 21 of the line (5).
        "0", "LINE", "10", "7", "11", "8"};
    const std::string texto = dxf(entidades(corpo), "\r\n");
    ASSERT_EQ(ler(texto), 0);
    ASSERT_EQ(pontos().size(), 1u);
    EXPECT_PONTO(pontos()[0], 1.5, -2);
    ASSERT_EQ(retas().size(), 2u);
    EXPECT_PONTO(inicio(retas()[0]), 0, 0);
    EXPECT_PONTO(fim(retas()[0]), 10, 5);
    EXPECT_PONTO(inicio(retas()[1]), 7, 0);
    EXPECT_PONTO(fim(retas()[1]), 8, 5);
    ASSERT_EQ(circulos().size(), 2u);
    EXPECT_PONTO(circulos()[0], 3, 4);
    EXPECT_NEAR(circulos()[0].raio, 2, 1e-9);  // a negative radius gives the positive circle
    EXPECT_NEAR(circulos()[1].raio, 5, 1e-9);
    EXPECT_PONTO(fim(circulos()[1]), 0, 5);
    EXPECT_EQ(ultimoErro.numeroErro, 0);

    // The same file with LF only reads the same; in inches lengths grow 25.4 times.
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(lerArquivoDXF(gravar(dxf(entidades(corpo)), "b.dxf"), false, false, false), 0);
    ASSERT_EQ(pontos().size(), 2u);
    EXPECT_PONTO(pontos()[1], 1.5 * 25.4, -2 * 25.4);
}

TEST_F(LeituraDXF, PolylinesWithBulges) {
    // Closed square-ish LWPOLYLINE without bulges: three lines, the last back to the start.
    ASSERT_EQ(ler(dxf(entidades({"0", "LWPOLYLINE", "90", "3", "70", "1", "10", "0", "20", "0", "10", "10",
                                 "20", "0", "10", "10", "20", "10"}))), 0);
    ASSERT_EQ(retas().size(), 3u);
    EXPECT_PONTO(inicio(retas()[2]), 10, 10);
    EXPECT_PONTO(fim(retas()[2]), 0, 0);

    // Bulge 1: counter-clockwise half circle of radius 5 about (5, 0); -1 the clockwise one.
    for (const char* bojo : {"1", "-1"}) {
        const size_t antes = circulos().size();
        ASSERT_EQ(ler(dxf(entidades({"0", "LWPOLYLINE", "10", "0", "20", "0", "42", bojo, "10", "10", "20", "0"}))), 0);
        ASSERT_EQ(circulos().size(), antes + 1);
        const Elemento arco = circulos().back();
        EXPECT_PONTO(arco, 5, 0);
        EXPECT_NEAR(arco.raio, bojo[0] == '-' ? -5 : 5, 1e-9);
        EXPECT_PONTO(inicio(arco), 0, 0);
        EXPECT_PONTO(fim(arco), 10, 0);
        Elemento meio;
        obterPontoDoElemento(3, arco, meio);
        EXPECT_PONTO(meio, 5, bojo[0] == '-' ? 5 : -5);
    }

    // Old-style POLYLINE, closed, a quarter bulge (90 degrees) on the last vertex.
    const double b = std::tan(3.14159265358979 / 8);
    ASSERT_EQ(ler(dxf(entidades({"0", "POLYLINE", "66", "1", "70", "1", "0", "VERTEX", "10", "0", "20", "0",
                                 "0", "VERTEX", "10", "10", "20", "0", "0", "VERTEX", "10", "10", "20", "10",
                                 "42", std::to_string(b), "0", "SEQEND"}))),
              0);
    EXPECT_EQ(retas().size(), 5u);
    const Elemento quarto = circulos().back();
    EXPECT_PONTO(inicio(quarto), 10, 10);
    EXPECT_PONTO(fim(quarto), 0, 0);
    EXPECT_NEAR(std::fabs(quarto.raio), 10, 1e-5);  // 90 degrees over a chord of 10 sqrt 2

    // A single vertex, open or closed, yields nothing.
    const size_t r = retas().size(), c = circulos().size();
    ASSERT_EQ(ler(dxf(entidades({"0", "POLYLINE", "70", "1", "0", "VERTEX", "10", "1", "20", "1", "0", "SEQEND"}))), 0);
    EXPECT_EQ(retas().size(), r);
    EXPECT_EQ(circulos().size(), c);
}

TEST_F(LeituraDXF, PolylineWithoutFlagsIsOpenAfterAClosedOne) {
    // Exporters of old R12 files leave code 70 out of open polylines: such a
    // polyline is open (the file format's default), never closed because the
    // polyline before it was; a closing segment would add a part to the cut
    // that the drawing does not hold.
    struct Caso {
        const char* nome;
        std::vector<std::string> aberta;
    };
    const Caso casos[] = {
        {"POLYLINE",
         {"0", "POLYLINE", "66", "1", "0", "VERTEX", "10", "20", "20", "0", "0", "VERTEX", "10", "30", "20", "0",
          "0", "VERTEX", "10", "30", "20", "10", "0", "SEQEND"}},
        {"LWPOLYLINE", {"0", "LWPOLYLINE", "90", "3", "10", "20", "20", "0", "10", "30", "20", "0", "10", "30", "20", "10"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<std::string> corpo = {"0", "POLYLINE", "66", "1", "70", "1", "0", "VERTEX", "10", "0", "20", "0",
                                          "0", "VERTEX", "10", "10", "20", "0", "0", "VERTEX", "10", "10", "20", "10",
                                          "0", "SEQEND"};
        corpo.insert(corpo.end(), caso.aberta.begin(), caso.aberta.end());
        const size_t antes = retas().size();
        ASSERT_EQ(ler(dxf(entidades(corpo))), 0);
        // Three sides of the closed triangle, two of the open polyline.
        ASSERT_EQ(retas().size(), antes + 5);
        EXPECT_PONTO(inicio(retas().back()), 30, 0);
        EXPECT_PONTO(fim(retas().back()), 30, 10);
    }
}

TEST_F(LeituraDXF, EllipseSolidAndSpline) {
    // Ratio 1 from 0 to 2 pi: 33 arcs on the circle of radius 4.
    ASSERT_EQ(ler(dxf(entidades({"0", "ELLIPSE", "10", "0", "20", "0", "11", "4", "21", "0", "40", "1", "41", "0",
                                 "42", "6.28318530717958"}))), 0);
    ASSERT_EQ(circulos().size(), 33u);
    for (const Elemento& a : circulos()) EXPECT_NEAR(std::fabs(a.raio), 4, 1e-6);
    // A SOLID whose fourth corner repeats the third: three lines (no line of zero length).
    ASSERT_EQ(ler(dxf(entidades({"0", "SOLID", "10", "0", "20", "0", "11", "10", "21", "0", "12", "0", "22", "10",
                                 "13", "0", "23", "10"}))), 0);
    EXPECT_EQ(retas().size(), 3u);
    // A planar open spline with four collinear control points: one straight span.
    ASSERT_EQ(ler(dxf(entidades({"0", "SPLINE", "70", "8", "71", "3", "73", "4", "10", "0", "20", "0", "30", "0",
                                 "10", "1", "20", "0", "30", "0", "10", "2", "20", "0", "30", "0", "10", "3", "20",
                                 "0", "30", "0"}))), 0);
    EXPECT_EQ(retas().size(), 4u);
    EXPECT_PONTO(fim(retas().back()), 3, 0);
    // A spline of one control point yields nothing, and a box names it.
    plataforma::roteiro::responderCaixa(1);
    ASSERT_EQ(ler(dxf(entidades({"0", "SPLINE", "70", "8", "10", "0", "20", "0", "30", "0"}))), 0);
    EXPECT_EQ(retas().size(), 4u);
}

TEST_F(LeituraDXF, BlocksAndInserts) {
    const std::vector<std::string> pares = {
        "0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", "4", "0", "ENDSEC",
        "0", "SECTION", "2", "BLOCKS",
        "0", "BLOCK", "2", "B1", "10", "10", "20", "0", "0", "POINT", "10", "10", "20", "0",
        "0", "POINT", "10", "15", "20", "0", "0", "ENDBLK",
        "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES",
        "0", "INSERT", "2", "B1", "10", "100", "20", "0", "41", "2", "42", "2", "70", "3", "71", "2",
        "0", "INSERT", "2", "B1", "10", "0", "20", "50",   // no scale: scale 1 again
        "0", "INSERT", "2", "NOBLOCK", "10", "0", "20", "0",
        "0", "ENDSEC", "0", "EOF"};
    ASSERT_EQ(ler(dxf(pares)), 0);
    ASSERT_EQ(pontos().size(), 4u);
    EXPECT_PONTO(pontos()[0], 100, 0);
    EXPECT_PONTO(pontos()[1], 110, 0);
    EXPECT_PONTO(pontos()[2], 0, 50);
    EXPECT_PONTO(pontos()[3], 5, 50);

    // A turned insert, a mirrored one (the arc runs the other way), and a
    // BLOCKS section ended by " ENDSEC", which does not end ENTITIES.
    const std::vector<std::string> outros = {
        "0", "SECTION", "2", "HEADER", "0", "ENDSEC",
        "0", "SECTION", "2", "BLOCKS",
        "0", "BLOCK", "2", "B2", "10", "10", "20", "0", "0", "POINT", "10", "15", "20", "0",
        "0", "ARC", "10", "10", "20", "0", "40", "5", "50", "0", "51", "90", "0", "ENDBLK",
        "0", " ENDSEC",
        "0", "SECTION", "2", "ENTITIES",
        "0", "INSERT", "2", "B2", "50", "90",
        "0", " ENDSEC",
        "0", "INSERT", "2", "B2", "41", "-1",
        "0", "ENDSEC", "0", "EOF"};
    ASSERT_EQ(ler(dxf(outros)), 0);
    ASSERT_EQ(pontos().size(), 6u);
    EXPECT_PONTO(pontos()[4], 0, 5);
    EXPECT_PONTO(pontos()[5], -5, 0);
    ASSERT_EQ(circulos().size(), 2u);
    const Elemento girado = circulos()[0], espelhado = circulos()[1];
    EXPECT_GT(girado.raio, 0);
    EXPECT_PONTO(inicio(girado), 0, 5);
    EXPECT_PONTO(fim(girado), -5, 0);
    EXPECT_NEAR(espelhado.raio, -5, 1e-9);
    EXPECT_PONTO(inicio(espelhado), -5, 0);
    EXPECT_PONTO(fim(espelhado), 0, 5);
}

TEST_F(LeituraDXF, NegativeExtrusionMirrorsCirclesAndArcs) {
    ASSERT_EQ(ler(dxf(entidades({"0", "ARC", "10", "10", "20", "2", "40", "5", "50", "0", "51", "90", "230", "-1",
                                 "0", "ARC", "10", "10", "20", "2", "40", "5", "50", "0", "51", "90"}))), 0);
    ASSERT_EQ(circulos().size(), 2u);
    const Elemento espelhado = circulos()[0], normal = circulos()[1];
    EXPECT_PONTO(espelhado, -10, 2);
    EXPECT_PONTO(inicio(espelhado), -15, 2);
    EXPECT_PONTO(fim(espelhado), -10, 7);
    EXPECT_LT(espelhado.raio, 0);
    // The extrusion does not carry over to the next entity.
    EXPECT_PONTO(normal, 10, 2);
    EXPECT_GT(normal.raio, 0);
}

TEST_F(LeituraDXF, HostileFilesFailClearlyAndStoreNothing) {
    // Something stored before must survive every failed read.
    ASSERT_EQ(executarLinha("P1 = X1, Y2", ModoLinha::executar), 0);
    const auto pontosAntes = documentoAtual.tabelaPontos.size();
    struct Caso {
        const char* nome;
        std::string texto;
        int esperado;
    };
    const std::string bom = dxf(entidades({"0", "POINT", "10", "1", "20", "1", "0", "LINE", "10", "0", "20", "0",
                                           "11", "1", "21", "1"}));
    const std::vector<Caso> casos = {
        {"cut after a group code", bom.substr(0, bom.find("LINE") + 5) + "10\n", 2203},
        {"cut inside the entities", bom.substr(0, bom.find("ENDSEC")), 2203},
        {"group code not a number", dxf(entidades({"0", "POINT", "1O", "1", "20", "1"})), 2203},
        {"value not a number", dxf(entidades({"0", "POINT", "10", "1,5", "20", "1"})), 2203},
        {"number beyond any drawing", dxf(entidades({"0", "POINT", "10", "1e300", "20", "1"})), 2203},
        {"not a number at all", dxf(entidades({"0", "LINE", "10", "nan", "20", "1"})), 2203},
        {"group code out of range", dxf(entidades({"99999", "x"})), 2203},
        {"huge control-point count", dxf(entidades({"0", "SPLINE", "70", "8", "73", "2000000000"})), 2203},
        {"ellipse of millions of arcs", dxf(entidades({"0", "ELLIPSE", "11", "4", "21", "0", "40", "1", "41", "0", "42", "1e8"})), 2203},
        {"block without its end",
         dxf({"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "A",
              "0", "POINT", "10", "1", "20", "1"}), 2203},
        {"empty file", "", 2203},
        {"blank lines only", "\n\n\n", 2203},
        {"cut inside the header", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n", 2203},
        {"cut between sections", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n", 2203},
        {"block inserting itself",
         dxf({"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "A",
              "0", "POINT", "0", "INSERT", "2", "A", "0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES",
              "0", "INSERT", "2", "A", "0", "ENDSEC", "0", "EOF"}), 2203},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_EQ(ler(caso.texto), caso.esperado);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(caso.esperado));
        EXPECT_EQ(documentoAtual.tabelaPontos.size(), pontosAntes);
        EXPECT_EQ(pontos().size(), 1u);
        EXPECT_TRUE(retas().empty());
        limparErro("");
    }
}

TEST_F(LeituraDXF, NestedBlocksMultiplyingBeyondTheLimitAreRefused) {
    // Ten levels of blocks each inserting the one below ten times: 10^10 points.
    std::vector<std::string> pares = {"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS",
                                      "0", "BLOCK", "2", "B0", "0", "POINT", "10", "1", "20", "1", "0", "ENDBLK"};
    for (int nivel = 1; nivel <= 10; ++nivel) {
        for (const std::string& s : {std::string("0"), std::string("BLOCK"), std::string("2"), "B" + std::to_string(nivel)})
            pares.push_back(s);
        for (int k = 0; k < 10; ++k)
            for (const std::string& s : {std::string("0"), std::string("INSERT"), std::string("2"), "B" + std::to_string(nivel - 1)})
                pares.push_back(s);
        pares.push_back("0");
        pares.push_back("ENDBLK");
    }
    for (const char* s : {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "B10", "0", "ENDSEC",
                          "0", "EOF"})
        pares.push_back(s);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(ler(dxf(pares)), 2203);
    EXPECT_EQ(ultimoErro.textoErro2, std::to_string(limiteElementosDXF + 1));
    EXPECT_TRUE(pontos().empty());
}

TEST_F(LeituraDXF, ExpandingReadKeepsNumbersAndMarksTheElements) {
    ASSERT_EQ(executarLinha("P1 = X1, Y2", ModoLinha::executar), 0);
    ASSERT_EQ(lerArquivoDXF(gravar(dxf(entidades({"0", "POINT", "10", "3", "20", "4"}))), true, false, true), 0);
    ASSERT_EQ(pontos().size(), 2u);
    EXPECT_EQ(pontos()[1].numero, 2);
    EXPECT_EQ(pontos()[1].definicao, "pDXF");
    EXPECT_EQ(pontos()[0].definicao, "PXY");
}

TEST_F(LeituraDXF, FileOfMoreLinesThanTheLimitIsRefused) {
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(ler(std::string(static_cast<size_t>(limiteLinhasDXF), '\n')), 2203);
    EXPECT_EQ(ultimoErro.numeroErro, 2203);
}

TEST_F(LeituraDXF, StatementOptionsAndMissingFile) {
    const std::string arquivo = gravar(dxf(entidades({"0", "POINT", "10", "1", "20", "2"})), "Peca.DXF");
    const std::string dxfPalavra = palavraChave(kw::DXF);
    ASSERT_EQ(executarLinha(dxfPalavra + ", \"" + arquivo + "\", " + palavraChave(kw::NCT), ModoLinha::executar), 0);
    ASSERT_EQ(pontos().size(), 1u);
    EXPECT_EQ(arquivosSessao().nomeDXF, arquivo);

    // The same file named the Windows way: drive prefix, backslashes, other letter case.
    std::string windows = "C:" + arquivo;
    for (char& c : windows) if (c == '/') c = '\\';
    windows.replace(windows.size() - 8, 8, "peca.dxf");
    ASSERT_EQ(executarLinha(dxfPalavra + ", \"" + windows + "\"", ModoLinha::executar), 0);
    ASSERT_EQ(pontos().size(), 2u);

    // A missing file: message 179, the statement fails; the reader and the
    // handler answer the message they reported.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executarLinha(dxfPalavra + ", \"" + (pasta / "nada.dxf") + "\"", ModoLinha::executar), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 179);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(lerArquivoDXF(pasta / "nada.dxf", false, false, false), 179);
    plataforma::roteiro::responderCaixa(1);
    LinhaPrograma semArquivo;
    semArquivo.texto = dxfPalavra;
    ASSERT_EQ(analisarLinha(semArquivo, true), 0);
    EXPECT_EQ(executarComandoDXF(semArquivo), 114);

    // No file named: a statement that reads nothing does not pass for done.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executarLinha(dxfPalavra, ModoLinha::executar), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 114);

    // GPF: the profiles of the geometry are made after the read (their
    // chaining is tested with the drawing-import programs).
    const auto ligado = gerarPerfisDaGeometriaDXF;
    ASSERT_TRUE(ligado);
    int chamadas = 0;
    gerarPerfisDaGeometriaDXF = [&] { ++chamadas; return 0; };
    EXPECT_EQ(executarLinha(dxfPalavra + ", \"" + arquivo + "\", " + palavraChave(kw::GPF), ModoLinha::executar), 0);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(pontos().size(), 3u);
    gerarPerfisDaGeometriaDXF = ligado;
}

}  // namespace

namespace {

// The line number (from 1) of the `vez`-th line of `texto` equal to `linha`.
size_t linhaDe(const std::string& texto, const std::string& linha, int vez = 1) {
    size_t numero = 0, inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        ++numero;
        if (texto.compare(inicio, fim - inicio, linha) == 0 && --vez == 0) return numero;
        inicio = fim + 1;
    }
    return 0;
}

// A number written with every digit a double holds.
std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The circle through three points, by the perpendicular bisectors.
struct CirculoIndependente {
    double x, y, r;
};
CirculoIndependente circuloPor(double ax, double ay, double bx, double by, double cx, double cy) {
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double x = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    const double y = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    return {x, y, std::hypot(ax - x, ay - y)};
}

class LeituraDXFReparos : public LeituraDXF {
protected:
    void SetUp() override { plataforma::roteiro::limpar(); }
    // The boxes shown since the last call.
    static std::vector<std::string> caixas() { return caixasRegistradas(); }
    std::string mensagem(float numero) const { return obterMensagemGeral(codigoDeTeste(numero)); }
};

TEST_F(LeituraDXFReparos, DegenerateEntitiesAreSkippedOrRepairedAndSaidOnce) {
    // A sound line beside each case shows the rest of the file is read.
    const std::vector<std::string> boa = {"0", "LINE", "10", "0", "20", "0", "11", "5", "21", "0"};
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        float mensagem;     // the kind reported
        const char* nomeEntidade;
        int vez;            // which line naming that entity is the first of the kind
        size_t quantas;     // how many of that kind
        size_t retas, circulos;
    };
    const std::vector<Caso> casos = {
        {"zero-length lines", {"0", "LINE", "10", "3", "20", "3", "11", "3", "21", "3", "0", "LINE"}, 2203.5f, "LINE", 3, 2, 1, 0},
        {"circle without a radius", {"0", "CIRCLE", "10", "3", "20", "3", "40", "0"}, 2203.6f, "CIRCLE", 2, 1, 1, 0},
        {"ellipse of ratio 0", {"0", "ELLIPSE", "11", "4", "21", "0", "40", "0", "41", "0", "42", "6"}, 2203.4f, "ELLIPSE", 1, 1, 1, 0},
        {"ellipse of negative ratio", {"0", "ELLIPSE", "11", "4", "21", "0", "40", "-0.5", "41", "0", "42", "6"}, 2203.4f, "ELLIPSE", 1, 1, 1, 0},
        {"ellipse without a major axis", {"0", "ELLIPSE", "11", "0", "21", "0", "40", "0.5", "41", "0", "42", "6"}, 2203.4f, "ELLIPSE", 1, 1, 1, 0},
        {"bulge on coincident vertices",
         {"0", "LWPOLYLINE", "10", "0", "20", "0", "42", "1", "10", "0", "20", "0", "10", "10", "20", "0"}, 2203.7f,
         "LWPOLYLINE", 1, 1, 2, 0},
        {"insert of scale 0",
         {"0", "INSERT", "2", "B", "41", "0", "42", "0"}, 2203.8f, "LINE", 1, 2, 1, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        documentoAtual = Documento{};
        std::vector<std::string> pares = {"0", "SECTION", "2", "HEADER", "0", "ENDSEC",
                                          "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "0", "LINE", "10", "1",
                                          "20", "1", "11", "2", "21", "2", "0", "CIRCLE", "10", "0", "20", "0",
                                          "40", "1", "0", "ENDBLK", "0", "ENDSEC"};
        const std::vector<std::string> corpo = [&] {
            std::vector<std::string> c = boa;
            c.insert(c.end(), caso.corpo.begin(), caso.corpo.end());
            return c;
        }();
        for (const std::string& s : entidades(corpo)) pares.push_back(s);
        const std::string texto = dxf(pares);
        plataforma::roteiro::responderCaixa(1);
        ASSERT_EQ(ler(texto), 0);
        EXPECT_EQ(ultimoErro.numeroErro, 0);
        EXPECT_EQ(retas().size(), caso.retas);
        EXPECT_EQ(circulos().size(), caso.circulos);
        // One box: the heading, then the kind with its count and the line of
        // its first entity (for the insert, the line inside the block).
        const auto vistas = caixas();
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_NE(vistas[0].find(mensagem(2203.2f)), std::string::npos) << vistas[0];
        EXPECT_NE(vistas[0].find(mensagem(caso.mensagem) + ": " + std::to_string(caso.quantas) + ", " +
                                 std::to_string(linhaDe(texto, caso.nomeEntidade, caso.vez))),
                  std::string::npos)
            << vistas[0];
    }

    // A sound file shows no box; texts and dimensions say how many were left
    // out, unless they were not wanted.
    documentoAtual = Documento{};
    ASSERT_EQ(ler(dxf(entidades(boa))), 0);
    EXPECT_TRUE(caixas().empty());
    const std::string anotado = dxf(entidades({"0", "TEXT", "1", "abc", "0", "DIMENSION", "0", "MTEXT", "0", "POINT"}));
    plataforma::roteiro::responderCaixa(1);
    ASSERT_EQ(ler(anotado), 0);
    auto vistas = caixas();
    ASSERT_EQ(vistas.size(), 1u);
    // The text becomes a free text; the dimension without its type gives
    // nothing; the paragraph text is left out.
    EXPECT_NE(vistas[0].find(mensagem(2203.1f) + " 1"), std::string::npos) << vistas[0];
    EXPECT_EQ(vistas[0].find(mensagem(2203.2f)), std::string::npos) << vistas[0];
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 1);
    ASSERT_EQ(lerArquivoDXF(gravar(anotado, "b.dxf"), false, true, false), 0);
    EXPECT_TRUE(caixas().empty());
    EXPECT_EQ(pontos().size(), 2u);
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 1);
}

// DIMENSION, TEXT and ATTRIB entities become the system's own dimensions.
TEST_F(LeituraDXF, DimensionsAndTextsBecomeDimensionRecords) {
    const double pi = 3.14159265358979;
    const std::string texto = dxf(entidades({
        // rotated, horizontal
        "0", "DIMENSION", "10", "50", "20", "20", "11", "25", "21", "20", "13", "0", "23", "0", "14", "50", "24",
        "0", "50", "0", "70", "32",
        // rotated, vertical
        "0", "DIMENSION", "10", "20", "20", "50", "11", "20", "21", "25", "14", "0", "24", "50", "50", "90",
        "70", "0",
        // drawn by a block of its own, even with its type first
        "0", "DIMENSION", "70", "1", "2", "*D3",
        // radius: "<>" is the value
        "0", "DIMENSION", "10", "5", "20", "5", "15", "8", "25", "9", "11", "20", "21", "5", "1", "<>", "70", "4",
        // diameter with its sign written %%c
        "0", "DIMENSION", "10", "0", "20", "0", "15", "10", "25", "0", "11", "5", "21", "3", "1", "%%c10", "70",
        "3",
        // a blank text: no text
        "0", "DIMENSION", "1", " ", "70", "4",
        // angle by three points
        "0", "DIMENSION", "15", "0", "25", "0", "13", "10", "23", "0", "14", "0", "24", "10", "11", "3", "21", "3",
        "1", "<>", "70", "5",
        // ordinate: nothing
        "0", "DIMENSION", "70", "6",
        "0", "TEXT", "10", "7", "20", "8", "40", "2.5", "50", "30", "1", "R(5)",
        "0", "ATTRIB", "10", "1", "20", "2",
    }));
    ASSERT_EQ(ler(texto), 0);
    const Documento& d = documentoAtual;
    ASSERT_EQ(d.maiorNumeroCota, 8);
    const auto& c = d.tabelaCotas;
    EXPECT_EQ(c[1].tipo, cotaHorizontal);
    EXPECT_DOUBLE_EQ(c[1].valor1, 20);
    EXPECT_DOUBLE_EQ(c[1].valor2, 0.5);
    EXPECT_EQ(c[1].elemento2.x, 50);
    EXPECT_EQ(c[1].texto, "#");
    EXPECT_EQ(c[1].nome, "DIM1");
    EXPECT_EQ(c[1].marca, 1);
    EXPECT_EQ(c[2].tipo, cotaVertical);
    EXPECT_DOUBLE_EQ(c[2].valor1, -20);
    EXPECT_DOUBLE_EQ(c[2].valor2, 0.5);
    EXPECT_EQ(c[3].tipo, cotaRaio);
    EXPECT_EQ(c[3].texto, "R#");
    EXPECT_DOUBLE_EQ(c[3].elemento1.raio, 5);
    EXPECT_DOUBLE_EQ(c[3].valor2, 15);
    EXPECT_NEAR(c[3].valor3, 0, 1e-12);
    EXPECT_EQ(c[4].tipo, cotaDiametro);
    EXPECT_EQ(c[4].texto, obterMensagemGeral(855) + "10");
    EXPECT_DOUBLE_EQ(c[4].elemento1.x, 5);
    EXPECT_DOUBLE_EQ(c[4].elemento1.raio, 5);
    // The blank text inherits the points of the diameter before it.
    EXPECT_EQ(c[5].tipo, cotaRaio);
    EXPECT_EQ(c[5].texto, "");
    EXPECT_EQ(c[6].tipo, cotaAngulo);
    EXPECT_EQ(c[6].texto, "#\xC2\xB0");
    EXPECT_EQ(obterValorDaCota(c[6]), "90");
    EXPECT_EQ(c[7].tipo, cotaTexto);
    EXPECT_EQ(c[7].texto, "R{5}");
    EXPECT_DOUBLE_EQ(c[7].valor1, 2.5);
    EXPECT_NEAR(c[7].valor3, pi / 6, 1e-12);
    EXPECT_EQ(c[7].valor2, parametrosSistema.coresSistema[9]);
    EXPECT_EQ(c[7].elemento1.x, 7);
    // A text without its own keeps the one read before it.
    EXPECT_EQ(c[8].texto, "R{5}");
    EXPECT_EQ(c[8].elemento1.x, 1);
    EXPECT_EQ(c[8].elemento1.y, 2);
}

TEST_F(LeituraDXFReparos, EllipseOfRatioAboveOneIsReadWithItsAxesSwapped) {
    // Four elliptic arcs of one ellipse (semi-axes 17.5 and 5, the short one
    // along (0.6, 0.8)) as an exporter wrote them: the third gives the short
    // axis as its "major" axis, with ratio 3.5.
    const double xc = 20, yc = 10;
    struct Arco {
        double k, s, e;
        double ax, ay;  // the axis vector of codes 11 and 21
    };
    const double pi = 3.14159265358979;
    const double kCurto = 5 / 17.5;
    const std::vector<Arco> arcos = {{kCurto, 0, pi / 2, -14, 10.5}, {kCurto, pi / 2, pi, -14, 10.5},
                                     {3.5, 0.3, 1.9, 3, 4}, {kCurto, 1.5 * pi, 2 * pi, -14, 10.5}};
    std::vector<std::string> corpo;
    for (const Arco& a : arcos)
        for (const std::string& s : {std::string("0"), std::string("ELLIPSE"), std::string("10"), num(xc),
                                     std::string("20"), num(yc), std::string("11"), num(a.ax), std::string("21"),
                                     num(a.ay), std::string("40"), num(a.k), std::string("41"), num(a.s),
                                     std::string("42"), num(a.e)})
            corpo.push_back(s);
    const std::string texto = dxf(entidades(corpo));
    plataforma::roteiro::responderCaixa(1);
    ASSERT_EQ(ler(texto), 0);
    const auto vistas = caixas();
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_NE(vistas[0].find(mensagem(2203.3f) + ": 1, " + std::to_string(linhaDe(texto, "ELLIPSE", 3))),
              std::string::npos)
        << vistas[0];

    // The point of parameter t as the file defines it, ratio taken as given.
    auto ponto = [&](const Arco& a, double t) {
        const double comprimento = std::hypot(a.ax, a.ay);
        const double cx = a.ax / comprimento, cy = a.ay / comprimento;
        const double u = comprimento * std::cos(t), v = a.k * comprimento * std::sin(t);
        return std::pair<double, double>{xc + u * cx - v * cy, yc + u * cy + v * cx};
    };
    // Every arc read starts and ends on the ellipse: its equation in the
    // frame of the axes.
    const auto lidos = circulos();
    ASSERT_GE(lidos.size(), 12u);
    for (const Elemento& arco : lidos)
        for (const Elemento& q : {inicio(arco), fim(arco)}) {
            const double curto = (q.x - xc) * 0.6 + (q.y - yc) * 0.8, longo = -(q.x - xc) * 0.8 + (q.y - yc) * 0.6;
            EXPECT_NEAR(longo * longo / (17.5 * 17.5) + curto * curto / 25, 1, 1e-9);
        }
    // The swapped arc runs from the file's start point to its end point.
    size_t inicioSwap = 0;
    for (size_t i = 0; i < lidos.size(); ++i) {
        const auto [sx, sy] = ponto(arcos[2], arcos[2].s);
        if (std::hypot(inicio(lidos[i]).x - sx, inicio(lidos[i]).y - sy) < 1e-9) inicioSwap = i + 1;
    }
    ASSERT_NE(inicioSwap, 0u);
    const auto [fx, fy] = ponto(arcos[2], arcos[2].e);
    bool chegou = false;
    for (size_t i = inicioSwap - 1; i < lidos.size() && !chegou; ++i)
        chegou = std::hypot(fim(lidos[i]).x - fx, fim(lidos[i]).y - fy) < 1e-9;
    EXPECT_TRUE(chegou);
}

// A spline that gives no knots is read as the uniform B-spline of its
// degree (3 when not given): clamped at its end points when open, periodic
// when closed. Its pieces follow that curve, evaluated here span by span
// from its control points, within the geometric tolerance.
TEST_F(LeituraDXFReparos, SplineWithoutKnotsIsReadAsAUniformBSpline) {
    auto afastamento = [](const std::vector<Elemento>& pecas, const std::function<std::pair<double, double>(double)>& P) {
        // The nearest of the chords between 20,000 points of the curve (each
        // within a hundred-thousandth of the tolerance of it) to each of 9
        // points of every piece.
        std::vector<std::pair<double, double>> amostras;
        for (int i = 0; i <= 20000; ++i) amostras.push_back(P(i / 20000.0));
        const auto aoSegmento = [](double x, double y, std::pair<double, double> p, std::pair<double, double> q) {
            const double dx = q.first - p.first, dy = q.second - p.second, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((x - p.first) * dx + (y - p.second) * dy) / l2, 0.0, 1.0) : 0;
            return std::hypot(x - p.first - t * dx, y - p.second - t * dy);
        };
        double pior = 0;
        for (const Elemento& e : pecas) {
            const double r = std::fabs(e.raio);
            for (int k = 0; k <= 8; ++k) {
                double x, y;
                if (e.tipo == tipoCirculo) {
                    const double t = e.inicio + (e.fim - e.inicio) * k / 8;
                    x = e.x + r * std::cos(t), y = e.y + r * std::sin(t);
                } else {
                    Elemento a, b;
                    obterPontoDoElemento(1, e, a);
                    obterPontoDoElemento(2, e, b);
                    x = a.x + (b.x - a.x) * k / 8, y = a.y + (b.y - a.y) * k / 8;
                }
                double d = 1e300;
                for (size_t i = 1; i < amostras.size(); ++i) d = std::min(d, aoSegmento(x, y, amostras[i - 1], amostras[i]));
                pior = std::max(pior, d);
            }
        }
        return pior;
    };
    // The cubic of a quarter circle, forwards and backwards: pieces from its
    // first control point to its last, on the cubic (which is no circle).
    const double k = 0.5522847498;
    const double c[4][2] = {{10, 0}, {10, 10 * k}, {10 * k, 10}, {0, 10}};
    for (bool invertido : {false, true}) {
        SCOPED_TRACE(invertido ? "backwards" : "forwards");
        documentoAtual = Documento{};
        std::vector<std::string> corpo = {"0", "SPLINE", "70", "8", "73", "4"};
        for (int i = 0; i < 4; ++i) {
            const auto& p = c[invertido ? 3 - i : i];
            for (const std::string& s : {std::string("10"), num(p[0]), std::string("20"), num(p[1]),
                                         std::string("30"), std::string("0")})
                corpo.push_back(s);
        }
        ASSERT_EQ(ler(dxf(entidades(corpo))), 0);
        const auto pecas = circulos();
        ASSERT_FALSE(pecas.empty());
        const auto bezier = [&](double t) {
            const double u = 1 - t;
            const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
            return std::pair<double, double>{b0 * c[0][0] + b1 * c[1][0] + b2 * c[2][0] + b3 * c[3][0],
                                             b0 * c[0][1] + b1 * c[1][1] + b2 * c[2][1] + b3 * c[3][1]};
        };
        EXPECT_LE(afastamento(pecas, bezier), toleranciaGeometrica);
        EXPECT_PONTO(inicio(pecas.front()), invertido ? 0 : 10, invertido ? 10 : 0);
        EXPECT_PONTO(fim(pecas.back()), invertido ? 10 : 0, invertido ? 0 : 10);
        for (size_t i = 1; i < pecas.size(); ++i) {
            EXPECT_NEAR(fim(pecas[i - 1]).x, inicio(pecas[i]).x, 1e-9);
            EXPECT_NEAR(fim(pecas[i - 1]).y, inicio(pecas[i]).y, 1e-9);
        }
    }

    // A closed spline over the eight corners of a regular octagon: the
    // periodic uniform cubic, eight spans, closed.
    documentoAtual = Documento{};
    std::vector<std::string> corpo = {"0", "SPLINE", "70", "9", "73", "8"};
    const double pi = 3.14159265358979;
    std::vector<std::pair<double, double>> cantos;
    for (int i = 0; i < 8; ++i) {
        const double a = pi / 8 + i * pi / 4;
        cantos.emplace_back(10 * std::cos(a), 10 * std::sin(a));
        for (const std::string& s : {std::string("10"), num(cantos.back().first), std::string("20"),
                                     num(cantos.back().second), std::string("30"), std::string("0")})
            corpo.push_back(s);
    }
    ASSERT_EQ(ler(dxf(entidades(corpo))), 0);
    const auto pecas = circulos();
    ASSERT_FALSE(pecas.empty());
    const auto periodica = [&](double t) {
        const double v = t * 8;
        const int i = std::min(7, static_cast<int>(v));
        const double s = v - i, u = 1 - s;
        const double b0 = u * u * u / 6, b1 = (3 * s * s * s - 6 * s * s + 4) / 6,
                     b2 = (-3 * s * s * s + 3 * s * s + 3 * s + 1) / 6, b3 = s * s * s / 6;
        const auto& p0 = cantos[static_cast<size_t>(i)];
        const auto& p1 = cantos[static_cast<size_t>((i + 1) % 8)];
        const auto& p2 = cantos[static_cast<size_t>((i + 2) % 8)];
        const auto& p3 = cantos[static_cast<size_t>((i + 3) % 8)];
        return std::pair<double, double>{b0 * p0.first + b1 * p1.first + b2 * p2.first + b3 * p3.first,
                                         b0 * p0.second + b1 * p1.second + b2 * p2.second + b3 * p3.second};
    };
    EXPECT_LE(afastamento(pecas, periodica), toleranciaGeometrica);
    // Closed: the last piece ends where the first starts, at the curve's start.
    const auto [x0, y0] = periodica(0);
    EXPECT_PONTO(inicio(pecas.front()), x0, y0);
    EXPECT_NEAR(fim(pecas.back()).x, inicio(pecas.front()).x, 1e-9);
    EXPECT_NEAR(fim(pecas.back()).y, inicio(pecas.front()).y, 1e-9);
}

TEST_F(LeituraDXFReparos, BadInputAtScaleEndsQuicklyAndSaysWhy) {
    // A file past the size limit is refused by its size, without being read:
    // a sparse file takes no room on disk.
    const std::string enorme = pasta / "enorme.dxf";
    { std::ofstream(enorme, std::ios::binary) << "0\nSECTION\n"; }
    std::filesystem::resize_file(enorme, limiteBytesDXF + 1);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(lerArquivoDXF(enorme, false, false, false), 2203);
    EXPECT_EQ(ultimoErro.textoErro2, std::to_string(limiteBytesDXF + 1));
    caixas();

    // Nested inserts of scale 1e9 reach coordinates no drawing has: skipped
    // and said, nothing stored that is not finite.
    std::vector<std::string> pares = {"0", "SECTION", "2", "HEADER", "0", "ENDSEC",
                                      "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B0", "0", "LINE", "10", "1",
                                      "20", "1", "11", "2", "21", "3", "0", "ENDBLK"};
    for (int nivel = 1; nivel <= 4; ++nivel)
        for (const std::string& s : {std::string("0"), std::string("BLOCK"), std::string("2"), "B" + std::to_string(nivel),
                                     std::string("0"), std::string("INSERT"), std::string("2"), "B" + std::to_string(nivel - 1),
                                     std::string("41"), std::string("1e9"), std::string("42"), std::string("1e9"),
                                     std::string("0"), std::string("ENDBLK")})
            pares.push_back(s);
    for (const char* s : {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "B4", "0", "INSERT",
                          "2", "B0", "0", "ENDSEC", "0", "EOF"})
        pares.push_back(s);
    plataforma::roteiro::responderCaixa(1);
    ASSERT_EQ(ler(dxf(pares)), 0);
    ASSERT_EQ(retas().size(), 1u);  // the block inserted as it is
    for (double v : {retas()[0].x, retas()[0].y, retas()[0].raio, retas()[0].inicio, retas()[0].fim})
        EXPECT_TRUE(std::isfinite(v));
    auto vistas = caixas();
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_NE(vistas[0].find(mensagem(2203.8f) + ": 1, "), std::string::npos) << vistas[0];

    // Nested inserts padded with pairs the readers walk but do not convert:
    // the pairs walked are counted, so the read ends with 2203 instead of
    // running for minutes.
    documentoAtual = Documento{};
    std::vector<std::string> lento = {"0", "SECTION", "2", "HEADER", "0", "ENDSEC",
                                      "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "A0", "0", "POINT"};
    for (int k = 0; k < 2000; ++k)
        for (const char* s : {"999", "x"}) lento.push_back(s);
    lento.push_back("0");
    lento.push_back("ENDBLK");
    for (int nivel = 1; nivel <= 8; ++nivel) {
        for (const std::string& s : {std::string("0"), std::string("BLOCK"), std::string("2"), "A" + std::to_string(nivel)})
            lento.push_back(s);
        for (int k = 0; k < 10; ++k)
            for (const std::string& s : {std::string("0"), std::string("INSERT"), std::string("2"), "A" + std::to_string(nivel - 1)})
                lento.push_back(s);
        lento.push_back("0");
        lento.push_back("ENDBLK");
    }
    for (const char* s : {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "A8", "0", "ENDSEC", "0", "EOF"})
        lento.push_back(s);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(ler(dxf(lento)), 2203);
    EXPECT_TRUE(pontos().empty());
    caixas();

    // A spline whose count exceeds the points it gives is sized by the
    // points read: one span of the four points, no spans through the origin.
    std::vector<std::string> corpo = {"0", "SPLINE", "70", "8", "73", "40"};
    for (int i = 0; i < 4; ++i)
        for (const std::string& s : {std::string("10"), std::to_string(5 + i), std::string("20"), std::string("7"),
                                     std::string("30"), std::string("0")})
            corpo.push_back(s);
    for (int i = 0; i < 30; ++i) corpo.insert(corpo.end(), {"999", "pad"});
    ASSERT_EQ(ler(dxf(entidades(corpo))), 0);
    ASSERT_EQ(retas().size(), 1u);
    EXPECT_PONTO(inicio(retas()[0]), 5, 7);
    EXPECT_PONTO(fim(retas()[0]), 8, 7);
}

TEST_F(LeituraDXFReparos, AnInsertTakesTheFirstBlockOfItsName) {
    ASSERT_EQ(ler(dxf({"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS",
                       "0", "BLOCK", "2", "B", "0", "POINT", "10", "1", "20", "2", "0", "ENDBLK",
                       "0", "BLOCK", "2", "B", "0", "POINT", "10", "7", "20", "7", "0", "ENDBLK",
                       "0", "BLOCK", "2", "C", "0", "POINT", "10", "3", "20", "4", "0", "ENDBLK", "0", "ENDSEC",
                       "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "C", "0", "INSERT", "2", "B",
                       "0", "ENDSEC", "0", "EOF"})),
              0);
    ASSERT_EQ(pontos().size(), 2u);
    EXPECT_PONTO(pontos()[0], 3, 4);
    EXPECT_PONTO(pontos()[1], 1, 2);
}

TEST_F(LeituraDXFReparos, DamagedFileNamesTheLine) {
    const std::string texto = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n";
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(ler(texto), 2203);
    EXPECT_EQ(ultimoErro.textoErro2, "2: SECTION (ENDSEC)");
    const std::string bloco = dxf({"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0",
                                   "BLOCK", "2", "A", "0", "POINT", "0", "ENDSEC", "0", "EOF"});
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(ler(bloco), 2203);
    EXPECT_EQ(ultimoErro.textoErro2, "12: BLOCK (ENDBLK)");
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(ler(""), 2203);
    EXPECT_EQ(ultimoErro.textoErro2, "1:  (EOF)");
}

// A damaged header or table section (a pair with its code and value
// swapped, a line lost, added or swapped with the next, a section left
// open, a code 9 where the 0 of ENDSEC belongs) never costs the drawing:
// every damaged form of a whole file reads the same elements as the clean
// one, and one box names what was skipped. Damage in the entities
// themselves still refuses the file.
TEST_F(LeituraDXFReparos, DamagedHeaderOrTablesNeverCostTheEntities) {
    const std::vector<std::string> cabecalho = {"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "9",
                                                "$INSUNITS", "70", "4", "9", "$EXTMIN", "10", "0.0", "20", "0.0",
                                                "30", "0.0", "9", "$DWGCODEPAGE", "3", "ANSI_1252", "0", "ENDSEC"};
    const std::vector<std::string> tabelas = {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "1",
                                              "0", "LAYER", "2", "0", "70", "0", "62", "7", "6", "CONTINUOUS",
                                              "0", "ENDTAB", "0", "ENDSEC"};
    const std::vector<std::string> blocos = {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "10", "0", "20",
                                             "0", "0", "LINE", "10", "1", "20", "1", "11", "2", "21", "2", "0",
                                             "ENDBLK", "0", "ENDSEC"};
    const std::vector<std::string> corpo = {"0", "LINE", "10", "0", "20", "0", "11", "10", "21", "5",
                                            "0", "CIRCLE", "10", "3", "20", "4", "40", "2",
                                            "0", "ARC", "10", "0", "20", "0", "40", "5", "50", "0", "51", "90",
                                            "0", "INSERT", "2", "B", "10", "100", "20", "0"};
    auto arquivo = [&](const std::vector<std::string>& h, const std::vector<std::string>& t) {
        std::vector<std::string> linhas = h;
        linhas.insert(linhas.end(), t.begin(), t.end());
        linhas.insert(linhas.end(), blocos.begin(), blocos.end());
        const std::vector<std::string> e = entidades(corpo);
        linhas.insert(linhas.end(), e.begin(), e.end());
        return linhas;
    };
    // What a read stored, compared as values.
    auto lido = [&](const std::vector<std::string>& linhas) {
        documentoAtual = Documento{};
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        const CodigoMensagem r = ler(dxf(linhas));
        std::vector<std::array<double, 6>> v;
        for (const auto& e : retas()) v.push_back({2, e.x, e.y, e.raio, e.inicio, e.fim});
        for (const auto& e : circulos()) v.push_back({3, e.x, e.y, e.raio, e.inicio, e.fim});
        return std::make_pair(r, v);
    };
    const auto limpo = lido(arquivo(cabecalho, tabelas));
    ASSERT_EQ(limpo.first, 0);
    ASSERT_EQ(limpo.second.size(), 4u);
    EXPECT_TRUE(caixas().empty());

    struct Variante {
        std::string nome;
        std::vector<std::string> linhas;
    };
    std::vector<Variante> variantes;
    // Every line of the header and of the tables after the section's name,
    // lost, written twice or swapped with the next.
    for (int qual = 0; qual < 2; ++qual) {
        const std::vector<std::string>& secao = qual == 0 ? cabecalho : tabelas;
        for (size_t i = 4; i < secao.size(); ++i) {
            std::vector<std::string> perdida = secao, dobrada = secao, trocada = secao;
            perdida.erase(perdida.begin() + static_cast<ptrdiff_t>(i));
            dobrada.insert(dobrada.begin() + static_cast<ptrdiff_t>(i), secao[i]);
            if (i + 1 < secao.size()) std::swap(trocada[i], trocada[i + 1]);
            const std::string onde = std::string(qual == 0 ? "header" : "tables") + " line " + std::to_string(i + 1);
            for (auto& [nome, s] : {std::pair{"lost ", perdida}, std::pair{"twice ", dobrada}, std::pair{"swapped ", trocada}}) {
                if (s == secao) continue;
                variantes.push_back({nome + onde, qual == 0 ? arquivo(s, tabelas) : arquivo(cabecalho, s)});
            }
        }
    }
    // The plug-in's header: code 9 where the 0 of ENDSEC belongs.
    std::vector<std::string> nove = cabecalho;
    nove[nove.size() - 2] = "9";
    variantes.push_back({"code 9 before ENDSEC", arquivo(nove, tabelas)});
    // Sections left open: the header, the tables, both.
    const std::vector<std::string> cabecalhoAberto(cabecalho.begin(), cabecalho.end() - 2);
    const std::vector<std::string> tabelasAbertas(tabelas.begin(), tabelas.end() - 2);
    variantes.push_back({"header left open", arquivo(cabecalhoAberto, tabelas)});
    variantes.push_back({"tables left open", arquivo(cabecalho, tabelasAbertas)});
    variantes.push_back({"both left open", arquivo(cabecalhoAberto, tabelasAbertas)});
    // A stray line between two sections.
    std::vector<std::string> solta = cabecalho;
    solta.push_back("garbage");
    variantes.push_back({"stray line after the header", arquivo(solta, tabelas)});

    int lidas = 0;
    for (const Variante& v : variantes) {
        SCOPED_TRACE(v.nome);
        const auto r = lido(v.linhas);
        ASSERT_EQ(r.first, 0) << ultimoErro.textoErro2;
        EXPECT_EQ(r.second, limpo.second);
        const auto vistas = caixas();
        // One box names what was skipped (a swapped pair of two equal
        // values, or an added line the pairs absorb, may leave nothing damaged).
        ASSERT_LE(vistas.size(), 1u);
        if (!vistas.empty()) {
            EXPECT_NE(vistas[0].find(mensagem(2211.3f)), std::string::npos) << vistas[0];
            EXPECT_EQ(std::count(vistas[0].begin(), vistas[0].end(), '\n'), 2) << vistas[0];
            ++lidas;
        }
    }
    EXPECT_GT(lidas, static_cast<int>(variantes.size()) / 2);

    // The section left open is named with the line where the next one starts.
    const std::vector<std::string> linhas = arquivo(cabecalhoAberto, tabelas);
    lido(linhas);
    const auto vistas = caixas();
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_NE(vistas[0].find(mensagem(2211.3f) + " HEADER, " + std::to_string(cabecalhoAberto.size() + 1)),
              std::string::npos)
        << vistas[0];

    // The entities left open before the end-of-file pair, or before another
    // section, are read whole; damage inside them refuses the file.
    std::vector<std::string> semFim = arquivo(cabecalho, tabelas);
    semFim.erase(semFim.end() - 4, semFim.end() - 2);
    EXPECT_EQ(lido(semFim), limpo);
    std::vector<std::string> objetos = semFim;
    objetos.insert(objetos.end() - 2, {"0", "SECTION", "2", "OBJECTS", "0", "DICTIONARY", "0", "ENDSEC"});
    EXPECT_EQ(lido(objetos), limpo);
    std::vector<std::string> danificada = arquivo(cabecalho, tabelas);
    danificada.insert(danificada.end() - 6, "garbage");
    EXPECT_EQ(lido(danificada).first, 2203);
    limparErro("");
    plataforma::roteiro::limpar();
}

// An ARC whose end angle lies a whole number of turns from its start, from
// any start angle, is the whole circle (not the sliver the rounding of the
// angles in radians leaves over a turn); within the tolerance along the arc
// too. Ordinary sweeps, over a turn or not, stay as they are.
TEST_F(LeituraDXF, ArcOfWholeTurnsFromAnyStartIsTheCircle) {
    const double pi = 3.14159265358979;
    int casos = 0;
    for (int a0 = -720; a0 <= 720; a0 += 15)
        for (double varredura : {360.0, 360.0 + 1e-12, 360.0 - 1e-12, 720.0, -360.0, 30.0, 390.0, 359.0, 5.0}) {
            SCOPED_TRACE(std::to_string(a0) + " + " + num(varredura));
            documentoAtual = Documento{};
            const double r = 6;
            const std::string texto = dxf(entidades({"0", "ARC", "10", "50", "20", "50", "40", num(r), "50",
                                                     std::to_string(a0), "51", num(a0 + varredura)}));
            ASSERT_EQ(ler(texto), 0);
            ASSERT_EQ(circulos().size(), 1u);
            const Elemento c = circulos()[0];
            // The sweep it was meant to have, by this test's own reckoning.
            double esperada = std::fmod(varredura, 360.0);
            if (esperada < 0) esperada += 360;
            const bool inteiro = esperada * pi / 180 * r < 1e-6 || (360 - esperada) * pi / 180 * r < 1e-6;
            const double medida = std::fabs(c.fim - c.inicio) * 180 / pi;
            if (inteiro) {
                EXPECT_NEAR(medida, 360, 1e-9);
            } else {
                EXPECT_NEAR(medida, esperada, 1e-6);
                EXPECT_PONTO(inicio(c), 50 + r * std::cos(a0 * pi / 180), 50 + r * std::sin(a0 * pi / 180));
            }
            ++casos;
        }
    EXPECT_EQ(casos, 97 * 9);
}

// Ellipses and elliptic arcs, also one whose end parameter lies below its
// start (it runs through parameter 0), become arcs that follow the true
// curve within the geometric tolerance: points sampled along every arc are
// measured against the ellipse's own equation, and the arcs run joined from
// the file's start point to its end point through the parameters between.
TEST_F(LeituraDXF, EllipseArcsFollowTheTrueCurveWithinTheTolerance) {
    const double xc = 10, yc = -5, a = 50, b = 25, giro = 0.3;  // semi-axes; the major axis's angle
    struct Caso {
        const char* nome;
        double s, e;      // as the file gives them
        double varredura;  // the parameter span the arcs must cover
    };
    const double doisPi = 2 * M_PI;
    const Caso casos[] = {
        {"whole", 0, doisPi, doisPi},
        {"quarter", 0, M_PI / 2, M_PI / 2},
        {"through parameter 0", 5.5, 0.8, 0.8 + doisPi - 5.5},
        {"end equal to start", 1, 1, doisPi},
    };
    // The point of parameter t, and a point's offset from the ellipse: the
    // value of its equation over the equation's gradient, exact to the
    // first order at the tiny offsets measured here.
    const auto pontoElipse = [&](double t) {
        const double u = a * std::cos(t), v = b * std::sin(t);
        return std::pair<double, double>{xc + u * std::cos(giro) - v * std::sin(giro),
                                         yc + u * std::sin(giro) + v * std::cos(giro)};
    };
    const auto afastamento = [&](double x, double y) {
        const double dx = x - xc, dy = y - yc;
        const double u = dx * std::cos(giro) + dy * std::sin(giro), v = -dx * std::sin(giro) + dy * std::cos(giro);
        const double f = u * u / (a * a) + v * v / (b * b) - 1;
        return std::fabs(f) / std::hypot(2 * u / (a * a), 2 * v / (b * b));
    };
    const auto parametro = [&](double x, double y) {
        const double dx = x - xc, dy = y - yc;
        const double u = dx * std::cos(giro) + dy * std::sin(giro), v = -dx * std::sin(giro) + dy * std::cos(giro);
        return std::atan2(v / b, u / a);
    };
    const double tolerancia = toleranciaGeometrica;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        documentoAtual = Documento{};
        ASSERT_EQ(ler(dxf(entidades({"0", "ELLIPSE", "10", num(xc), "20", num(yc), "11", num(a * std::cos(giro)),
                                     "21", num(a * std::sin(giro)), "40", num(b / a), "41", num(caso.s), "42",
                                     num(caso.e)}))),
                  0);
        const auto arcos = circulos();
        ASSERT_FALSE(arcos.empty());
        double coberto = 0;
        for (size_t i = 0; i < arcos.size(); ++i) {
            const Elemento& arco = arcos[i];
            if (i > 0) {
                const Elemento p = fim(arcos[i - 1]), q = inicio(arco);
                EXPECT_LT(std::hypot(p.x - q.x, p.y - q.y), 1e-9) << "arc " << i;
            }
            const double r = std::fabs(arco.raio);
            double pior = 0;
            for (int k = 0; k <= 64; ++k) {
                const double ang = arco.inicio + (arco.fim - arco.inicio) * k / 64;
                pior = std::max(pior, afastamento(arco.x + r * std::cos(ang), arco.y + r * std::sin(ang)));
            }
            EXPECT_LE(pior, tolerancia) << "arc " << i;
            // Each arc runs forward in the parameter.
            const Elemento p = inicio(arco), q = fim(arco);
            double passo = parametro(q.x, q.y) - parametro(p.x, p.y);
            while (passo < 0) passo += doisPi;
            coberto += passo;
        }
        EXPECT_NEAR(coberto, caso.varredura, 1e-9);
        const auto [sx, sy] = pontoElipse(caso.s);
        const auto [ex, ey] = pontoElipse(caso.e);
        EXPECT_LT(std::hypot(inicio(arcos.front()).x - sx, inicio(arcos.front()).y - sy), 1e-9);
        EXPECT_LT(std::hypot(fim(arcos.back()).x - ex, fim(arcos.back()).y - ey), 1e-9);
    }
}

}  // namespace

TEST_F(LeituraDXF, ArcsThatRiseLessThanTheToleranceFromTheirChordReadAsTheChord) {
    // A bulge near 0 is an arc of a radius that outgrows any drawing (chord
    // / 2 over the sine of half its angle): where it rises from its chord
    // less than the geometric tolerance it is that chord, a line between the
    // vertices, whatever the bulge's sign, in both kinds of polyline.
    // An arc that rises more but whose radius outgrows the digits that place
    // it (beyond 1e5) is read as its chords, each within the tolerance.
    enum Leitura { reta, arco, cordas };
    struct Caso {
        double bojo, corda;
        Leitura leitura;
    };
    const Caso casos[] = {{1e-6, 100, reta},  {-1e-6, 100, reta},  {1e-9, 50, reta},   {-1e-9, 50, reta},
                          {1e-12, 1000, reta}, {1e-7, 1000, reta}, {1e-3, 10, arco},   {-1e-3, 100, arco},
                          {-1e-5, 1000, cordas}, {1e-6, 1000, cordas}};
    for (const Caso& k : casos) {
        for (bool antiga : {false, true}) {
            SCOPED_TRACE(testing::Message() << "bulge " << k.bojo << " chord " << k.corda << (antiga ? " POLYLINE" : ""));
            const std::string b = num(k.bojo), c = num(k.corda);
            const std::vector<std::string> corpo =
                antiga ? std::vector<std::string>{"0", "POLYLINE", "66", "1", "70", "1", "0", "VERTEX", "10", "0", "20", "0",
                                                  "42", b, "0", "VERTEX", "10", c, "20", "0", "0", "VERTEX", "10", c,
                                                  "20", c, "0", "SEQEND"}
                       : std::vector<std::string>{"0", "LWPOLYLINE", "70", "1", "10", "0", "20", "0", "42", b,
                                                  "10", c, "20", "0", "10", c, "20", c};
            const size_t r = retas().size(), a = circulos().size();
            ASSERT_EQ(ler(dxf(entidades(corpo))), 0);
            EXPECT_EQ(ultimoErro.numeroErro, 0);
            // Nothing skipped: the outline stays closed.
            if (k.leitura == cordas) {
                EXPECT_EQ(circulos().size(), a);
                ASSERT_GT(retas().size(), r + 3);
                const std::vector<Elemento> lidas = retas();
                const double b = std::fabs(k.bojo), flecha = b * k.corda / 2;
                // Each chord's middle lies within the tolerance of the true
                // arc: its rise above the vertices' line, (c/2)(1 - u^2)
                // b-scaled near a parabola for so flat an arc.
                for (size_t i = r; i + 2 < lidas.size(); ++i) {
                    const Elemento p = inicio(lidas[i]), q = fim(lidas[i]);
                    EXPECT_NEAR(p.x, i == r ? 0 : fim(lidas[i - 1]).x, 1e-5);
                    const double xm = (p.x + q.x) / 2, u = 2 * xm / k.corda - 1;
                    const double altura = -flecha * (1 - u * u) * (k.bojo > 0 ? 1 : -1);
                    EXPECT_NEAR((p.y + q.y) / 2, altura, 1e-4);
                }
                continue;
            }
            ASSERT_EQ(retas().size() + circulos().size(), r + a + 3);
            EXPECT_EQ(retas().size(), r + (k.leitura == reta ? 3 : 2));
            if (k.leitura == reta) {
                EXPECT_PONTO(inicio(retas()[r]), 0, 0);
                EXPECT_PONTO(fim(retas()[r]), k.corda, 0);
            }
        }
    }
    // An ARC of huge radius and a sweep of a millionth of a degree (3.5 mm
    // long, rising 1.5e-8): a line between its ends.
    const size_t r = retas().size(), a = circulos().size();
    ASSERT_EQ(ler(dxf(entidades({"0", "ARC", "10", "0", "20", "1e8", "40", "1e8", "50", "269.9999995", "51",
                                 "270.0000005"}))),
              0);
    ASSERT_EQ(retas().size(), r + 1);
    EXPECT_EQ(circulos().size(), a);
    const double meia = 1e8 * std::sin(0.0000005 * 3.14159265358979 / 180);
    EXPECT_NEAR(inicio(retas()[r]).x, -meia, 1e-6);
    EXPECT_NEAR(fim(retas()[r]).x, meia, 1e-6);
    EXPECT_NEAR(inicio(retas()[r]).y, 0, 1e-6);
}

// DXF reader and DXF statement: entities turned into elements, blocks and
// inserts, options, and hostile files refused without touching the document.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/instrucao_dxf.h"
#include "exchange/leitor_dxf.h"
#include "geometry/nucleo.h"
#include "language/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/palavras_chave.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "editor/arquivos_sistema.h"
#include "texts/documento.h"
#include "texts/erros.h"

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
    int ler(const std::string& texto) { return lerArquivoDXF(gravar(texto), false, false, false); }

    static std::vector<Elemento> usados(const std::vector<Elemento>& tabela) {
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
    // A spline without a control-point count yields nothing.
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
    ASSERT_EQ(executarLinha("P1 = X1, Y2", 0), 0);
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
        {"ellipse ratio 0", dxf(entidades({"0", "ELLIPSE", "11", "4", "21", "0", "40", "0", "41", "0", "42", "6"})), 2203},
        {"ellipse of millions of arcs", dxf(entidades({"0", "ELLIPSE", "11", "4", "21", "0", "40", "1", "41", "0", "42", "1e8"})), 2203},
        {"block without its end",
         dxf({"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "A",
              "0", "POINT", "10", "1", "20", "1"}), 2203},
        {"block inserting itself",
         dxf({"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "A",
              "0", "POINT", "0", "INSERT", "2", "A", "0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES",
              "0", "INSERT", "2", "A", "0", "ENDSEC", "0", "EOF"}), 2203},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_EQ(ler(caso.texto), caso.esperado);
        EXPECT_EQ(ultimoErro.numeroErro, caso.esperado);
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
    for (const char* s : {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "B10", "0", "ENDSEC"})
        pares.push_back(s);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(ler(dxf(pares)), 2203);
    EXPECT_TRUE(pontos().empty());
}

TEST_F(LeituraDXF, ExpandingReadKeepsNumbersAndMarksTheElements) {
    ASSERT_EQ(executarLinha("P1 = X1, Y2", 0), 0);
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
    ASSERT_EQ(executarLinha(dxfPalavra + ", \"" + arquivo + "\", " + palavraChave(kw::NCT), 0), 0);
    ASSERT_EQ(pontos().size(), 1u);
    EXPECT_EQ(frmFiles().nomeDXF, arquivo);

    // The same file named the Windows way: drive prefix, backslashes, other letter case.
    std::string windows = "C:" + arquivo;
    for (char& c : windows) if (c == '/') c = '\\';
    windows.replace(windows.size() - 8, 8, "peca.dxf");
    ASSERT_EQ(executarLinha(dxfPalavra + ", \"" + windows + "\"", 0), 0);
    ASSERT_EQ(pontos().size(), 2u);

    // A missing file: message 179, the statement fails.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executarLinha(dxfPalavra + ", \"" + (pasta / "nada.dxf") + "\"", 0), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 179);

    // No file named: a statement that reads nothing does not pass for done.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executarLinha(dxfPalavra, 0), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 114);

    // Profiles from the geometry are not built yet: message 37 and nothing read.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executarLinha(dxfPalavra + ", \"" + arquivo + "\", " + palavraChave(kw::GPF), 0), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 37);
    EXPECT_EQ(pontos().size(), 2u);
    EXPECT_FALSE(gerarPerfilDXF);

    // Once connected, the hook runs after the read.
    int chamadas = 0;
    gerarPerfisDaGeometriaDXF = [&] { ++chamadas; return 0; };
    EXPECT_EQ(executarLinha(dxfPalavra + ", \"" + arquivo + "\", " + palavraChave(kw::GPF), 0), 0);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(pontos().size(), 3u);
    gerarPerfisDaGeometriaDXF = nullptr;
}

}  // namespace

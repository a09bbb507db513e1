// Sets of points: the set statement's generators and the points they make,
// numbering by mark, the store's removal list, box and names, refused
// statements that leave the table unchanged, and the connections to the
// number searches, the existence test and expressions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambiente_instrucoes.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/funcoes_formula.h"
#include "language/servicos_janelas.h"

namespace {

class Conjuntos : public AmbienteInstrucoes {
protected:
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        programa({"P1 = X0, Y0", "P2 = X100, Y0", "P3 = X10, Y0", "P5 = X50, Y50", "L1 = P1, P5",
                  "SET2 = LIN, X0, Y0, NP3, D10"});
        base = documentoAtual;
    }
    void TearDown() override {
        servicosConjuntos::gravarConjuntoArquivo = nullptr;
        servicosConjuntos::primeiroRegistroConjunto = nullptr;
        AmbienteInstrucoes::TearDown();
    }

    static const ConjuntoPontos& conjunto(int n) { return documentoAtual.tabelaConjuntos.at(static_cast<size_t>(n)); }
    // The points of set n as "x y" texts joined by "; ".
    static std::string pontos(int n) {
        std::string t;
        const ConjuntoPontos& c = conjunto(n);
        for (int32_t i = 0; i < c.numPontos; ++i)
            t += (i ? "; " : "") + descreverTeste(c.pontos[static_cast<size_t>(i)]);
        return t;
    }
    // Every set in use: its name, count and points.
    static std::vector<std::string> tabelaConjuntos() {
        std::vector<std::string> t{std::to_string(documentoAtual.maiorNumeroConjunto)};
        for (int32_t k = 1; k <= documentoAtual.maiorNumeroConjunto; ++k)
            if (conjunto(k).numPontos > 0) t.push_back(conjunto(k).nome + ": " + pontos(k));
        return t;
    }

    Documento base;
};

struct Forma {
    const char* instrucao;
    const char* pontos;
};

const Forma formas[] = {
    {"SET1 = LIN, X5, Y1, NP3, D10", "5 1; 15 1; 25 1"},
    {"SET1 = LIN, P5, NP2, A90, D10", "50 50; 50 60"},
    {"SET1 = LIN, X5, P5, NP1", "50 50"},  // the last of X, Y, P decides
    {"SET1 = LIN, P5, X5, NP1", "5 50"},
    {"SET1 = LIN, NP3, D2, OUT2", "0 0; 4 0"},
    {"SET1 = CIR, X0, Y0, NP4, SA0, EA90, R10", "10 0; 8.66 5; 5 8.66; 0 10"},
    {"SET1 = CIR, NP4, SA0, EA-90, R10", "10 0; 8.66 -5; 5 -8.66; 0 -10"},
    {"SET1 = CIR, NP3, SA0, IA90, R10", "10 0; 0 10; -10 0"},
    {"SET1 = CIR, NP3, SA0, IA10, EA90, R10", "10 0; 7.071 7.071; 0 10"},  // the end angle wins
    {"SET1 = CIR, X1, Y1, NP2, IA90", "1 1; 1 1"},                         // no radius: all at the centre
    {"SET1 = RET, X0, Y0, B20, H10, A0", "0 0; 20 0; 20 10; 0 10"},
    {"SET1 = RET, P3, B10, H5, A90", "10 0; 10 10; 5 10; 5 0"},
    {"SET1 = MAT, X0, Y0, NB3, DB10, AB0, NH2, DH5, AH90", "0 0; 10 0; 20 0; 20 5; 10 5; 0 5"},
    {"SET1 = ELIN, X0, Y0, X10, Y0, NP3", "0 0; 5 0; 10 0"},
    {"SET1 = ELIN, P1, P2, NP5", "0 0; 25 0; 50 0; 75 0; 100 0"},
    {"SET1 = DMAX, P1, P2, D30", "0 0; 33.333 0; 66.667 0; 100 0"},  // 4.33 rounded to 4
    {"SET1 = DLIN, X0, Y0, NP5, D10, 20", "0 0; 10 0; 30 0; 50 0; 70 0"},
    {"SET1 = DLIN, NP3, A90", "0 0; 0 0; 0 0"},  // no distance: all gaps 0
    {"SET1 = SUM, SET2, SET2, P5", "0 0; 10 0; 20 0; 0 0; 10 0; 20 0; 50 50"},
    {"SET1 = COMB, SET2, SET3, P3", "-10 0; -10 1; 0 0; 0 1; 10 0; 10 1"},
    {"SET1 = REP3, SET3, P5, IX10", "50 50; 50 51; 60 50; 60 51; 70 50; 70 51"},
    {"SET1 = REP2, SET3, X1, Y1, IA90, RP3", "-9 1; -9 2; 1 -9; 0 -9"},
    {"SET1 = MIR, SET2, MX", "0 0; -10 0; -20 0"},
    {"SET1 = MIR, SET2, MXY", "0 0; -10 0; -20 0"},
    {"SET1 = MIR, SET2, L1", "0 0; 0 10; 0 20"},
    {"SET1 = MIR, SET2, P3", "20 0; 10 0; 0 0"},
};

}  // namespace

TEST_F(Conjuntos, EachFormMakesItsPoints) {
    programa({"SET3 = ELIN, X0, Y0, X0, Y1, NP2"});
    base = documentoAtual;
    for (const Forma& forma : formas) {
        SCOPED_TRACE(forma.instrucao);
        documentoAtual = base;
        ASSERT_EQ(executar(forma.instrucao), 0);
        EXPECT_EQ(pontos(1), forma.pontos);
        EXPECT_EQ(conjunto(1).nome, "SET1");
        EXPECT_EQ(conjunto(1).pontos.front().nome, "(e1,SET1)");
    }
}

TEST_F(Conjuntos, PatternFieldsDescribeTheGenerator) {
    struct Caso {
        const char* instrucao;
        std::vector<double> campos;  // kind, two counts, reference point, four values
    };
    const Caso casos[] = {
        {"SET1 = LIN, X5, Y1, NP3, A90, D10", {1, 3, 0, 0, 0, 90, 10, 0, 0}},
        {"SET1 = CIR, X1, Y2, NP3, SA90, IA45, R10", {2, 3, 0, 1, 2, piSistema / 2, 45, 10, 0}},
        {"SET1 = RET, X1, Y2, B20, H10, A30", {3, 2, 2, 1, 2, 30, 20, 10, 0}},
        {"SET1 = MAT, X1, Y2, NB3, DB10, AB0, NH2, DH5, AH90", {4, 3, 2, 1, 2, 0, 10, 90, 5}},
        {"SET1 = ELIN, X0, Y0, X0, Y10, NP3", {1, 3, 0, 0, 0, 90, 5, 0, 0}},
        {"SET1 = DLIN, NP3, D5", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"SET1 = LIN, NP3, D5, OUT2", {0, 0, 0, 0, 0, 0, 0, 0, 0}},  // a removal list clears them
        {"SET1 = MIR, SET2, MX", {1, 3, 0, 0, 0, 0, 10, 0, 0}},       // copied from the source
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        documentoAtual = base;
        ASSERT_EQ(executar(caso.instrucao), 0);
        const ConjuntoPontos& c = conjunto(1);
        const std::vector<double> campos = {double(c.tipoPadrao), double(c.quantidadePadrao1),
                                            double(c.quantidadePadrao2), c.xPadrao, c.yPadrao, c.parametroPadrao1,
                                            c.parametroPadrao2, c.parametroPadrao3, c.parametroPadrao4};
        ASSERT_EQ(campos.size(), caso.campos.size());
        for (size_t i = 0; i < campos.size(); ++i) EXPECT_NEAR(campos[i], caso.campos[i], 1e-9) << i;
    }
}

TEST_F(Conjuntos, OriginMovesPointsAndTurnsOnlyGivenAngles) {
    programa({"O1 = X100, Y0, A90"});
    ASSERT_EQ(executar("SET1 = LIN, X0, Y0, NP3, A90, D10"), 0);
    EXPECT_EQ(pontos(1), "100 0; 90 0; 80 0");
    ASSERT_EQ(executar("SET1 = LIN, X0, Y0, NP3, D10"), 0);
    EXPECT_EQ(pontos(1), "100 0; 110 0; 120 0");
    // A point from the table is absolute; so are the placements of REP.
    ASSERT_EQ(executar("SET1 = LIN, P5, NP1"), 0);
    EXPECT_EQ(pontos(1), "50 50");
    ASSERT_EQ(executar("SET1 = ELIN, X0, Y0, X0, Y10, NP2"), 0);
    EXPECT_EQ(pontos(1), "100 0; 90 0");
}

TEST_F(Conjuntos, InchSessionConvertsNamedLengthsButNotPlainNumbers) {
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("SET1 = DLIN, X0, Y0, NP3, D1, 20"), 0);
    EXPECT_EQ(pontos(1), "0 0; 25.4 0; 45.4 0");
}

TEST_F(Conjuntos, NumbersFollowTheFirstFreeEntry) {
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa({"P5 = X50, Y50", "P6 = X60, Y60", "SET7 = LIN, NP2, D1"});
    EXPECT_EQ(documentoAtual.maiorNumeroConjunto, 7);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoConjunto), 1);
    EXPECT_EQ(obterUltimoIndiceUsado(tipoConjunto), 8);
    EXPECT_EQ(gerarNomeAutomaticoElemento(tipoConjunto), "SET1");
    // REP makes one set per placement: the statement's number, then the first free.
    ASSERT_EQ(executar("SET7 = REP, SET7, P5, P6"), 0);
    EXPECT_EQ(tabelaConjuntos(), (std::vector<std::string>{"7", "SET1: 60 60; 61 60", "SET7: 50 50; 51 50"}));
    EXPECT_EQ(conjunto(1).layer, 0);
    EXPECT_EQ(documentoAtual.layersUsados & 1, 1);
}

TEST_F(Conjuntos, RemovalListLeavesPointsOutAndRenamesTheRest) {
    ASSERT_EQ(executar("SET1 = LIN, NP6, D1, OUT2, 4"), 0);
    EXPECT_EQ(pontos(1), "0 0; 2 0; 4 0; 5 0");
    EXPECT_EQ(conjunto(1).pontos[2].nome, "(e3,SET1)");
    // A number after the list, as a value of another part, removes too.
    ASSERT_EQ(executar("SET1 = DLIN, NP6, OUT1, D5, 3"), 0);
    EXPECT_EQ(pontos(1), "5 0; 11 0; 14 0; 17 0");
    // The removal word after a comment is no removal list.
    ASSERT_EQ(executar("SET1 = LIN, NP3, D1 ' OUT2"), 0);
    EXPECT_EQ(conjunto(1).numPontos, 3);
    // Re-storing a stored set with an empty text keeps every point.
    int32_t numero = 1;
    ASSERT_TRUE(guardarConjunto(numero, "", documentoAtual.tabelaConjuntos[1], -1));
    EXPECT_EQ(pontos(1), "0 0; 1 0; 2 0");
    EXPECT_EQ(conjunto(1).tipoPadrao, padraoLinear);
}

TEST_F(Conjuntos, BoxMeanAndStoredFields) {
    parametrosSistema.coresSistema[5] = 0x123456;
    documentoAtual.numeroLayerAtual = 3;
    ASSERT_EQ(executar("SET1 = LIN, X4, Y-2, NP1"), 0);
    const ConjuntoPontos& c = conjunto(1);
    EXPECT_EQ(std::vector<double>({c.xMin, c.yMin, c.xMax, c.yMax, c.xMedio, c.yMedio}),
              std::vector<double>({4, -2, 4, -2, 4, -2}));
    EXPECT_EQ(c.cor, 0x123456);
    EXPECT_EQ(c.layer, 3);
    EXPECT_EQ(c.definicao, "LIN");
    EXPECT_EQ(c.marca, 0);
    ASSERT_EQ(executar("SET1 = RET, X0, Y0, B20, H10"), 0);
    EXPECT_EQ(std::vector<double>({c.xMin, c.yMin, c.xMax, c.yMax, c.xMedio, c.yMedio}),
              std::vector<double>({0, 0, 20, 10, 10, 5}));
}

TEST_F(Conjuntos, UnionByDiameterTakesWholeCirclesOfTheCurrentLayer) {
    toleranciaGeometrica = 0.0001;
    programa({"C1 = X0, Y0, R5", "C2 = X10, Y0, R5.00005", "C3 = X20, Y0, R5", "C4 = X30, Y0, R4",
              "LAYER1", "C5 = X40, Y0, R5", "LAYER0"});
    documentoAtual.tabelaCirculos[3].fim = piSistema / 2;  // an arc
    ASSERT_EQ(executar("SET1 = SUM, D10"), 0);
    EXPECT_EQ(pontos(1), "0 0; 10 0");
    EXPECT_EQ(conjunto(1).raioFuro, 5);
    // Nothing of that diameter: nothing stored, and no failure.
    documentoAtual.tabelaConjuntos[1] = ConjuntoPontos{};
    ASSERT_EQ(executar("SET1 = SUM, D30"), 0);
    EXPECT_EQ(conjunto(1).numPontos, 0);
}

TEST_F(Conjuntos, UnionSeparatesPickedCentresByDiameter) {
    programa({"C1 = X0, Y0, R5", "C2 = X20, Y0, R3", "C3 = X40, Y0, R5", "P11 = X0, Y0", "P12 = X20, Y0",
              "P13 = X40, Y0", "SET4 = LIN, X7, Y7, NP1"});
    documentoAtual.tabelaPontos[11].definicao = "(pc,C1)";
    documentoAtual.tabelaPontos[12].definicao = "(pc,C2)";
    documentoAtual.tabelaPontos[13].definicao = "(pc,C3)";
    ASSERT_EQ(executar("SET5 = SUM, P11, P12, P13, P5, SEPC"), 0);
    // The smaller diameter first under the statement's number, then the next
    // free numbers; the point with a definition of its own stays in the rest.
    EXPECT_EQ(pontos(5), "20 0");
    EXPECT_EQ(conjunto(5).raioFuro, 3);
    EXPECT_EQ(pontos(1), "0 0; 40 0");
    EXPECT_EQ(conjunto(1).raioFuro, 5);
    EXPECT_EQ(pontos(3), "50 50");
}

TEST_F(Conjuntos, CombinedSetsTakeColourAndAttributes) {
    documentoAtual.tabelaConjuntos[2].cor = 77;
    documentoAtual.tabelaConjuntos[2].zBase = -3;
    documentoAtual.tabelaConjuntos[2].zTopo = 4;
    ASSERT_EQ(executar("SET1 = COMB, SET2, SET2, Z7"), 0);
    EXPECT_EQ(conjunto(1).numPontos, 9);
    EXPECT_EQ(conjunto(1).cor, 77);
    EXPECT_EQ(conjunto(1).zTopo, 7);
    EXPECT_EQ(conjunto(1).tipoPadrao, padraoNenhum);
    ASSERT_EQ(executar("SET1 = REP, SET2, P5"), 0);
    EXPECT_EQ(conjunto(1).zBase, -3);
    EXPECT_EQ(conjunto(1).zTopo, 4);
    ASSERT_EQ(executar("SET1 = MIR, SET2, MY"), 0);
    EXPECT_EQ(conjunto(1).zBase, -3);
    EXPECT_EQ(conjunto(1).zTopo, 0);
    EXPECT_EQ(conjunto(1).definicao, "MIR");
}

namespace {

const FalhaInstrucao falhas[] = {
    // refused by the check, for its reason alone
    {"SET1 = CIR, NP4, R-5", CodigoMensagem{120, 6}, {120.6f}},
    {"SET1 = CIR, NP0, R5", CodigoMensagem{120, 2}, {120.2f}},
    {"SET1 = LIN, X0, Y0, NP1e9, A0, D10", 51, {51}},
    {"SET1 = MIR, SET2, C1", 113, {113}},
    {"SET1 = LIN, NP2, Q5", 113, {113}},
    {"SET = LIN, NP2", CodigoMensagem{120, 2}, {120.2f}},
    // refused by the generator
    {"SET1 = LIN, NP2, R5", 113, {113}},
    {"SET1 = LIN, 5, NP2", 113, {113}},
    {"SET1 = P5", 113, {113}},
    {"SET1 = LIN, P9, NP2", 86, {1, 86}},
    {"SET1 = ELIN, X0, NP1", 113, {113}},
    {"SET1 = ELIN, P1, P1, NP3, OUT1, 2, 3", CodigoMensagem{47, 1}, {47.1f}},
    {"SET1 = SECTOR, P1, P3, R9, NP3", 27, {27}},
    {"SET1 = SECTOR, P1, P3, R10, NP1", 113, {113}},
    {"SET1 = SECTOR, P1, P3, R10, NP3, X5", 113, {113}},
    {"SET1 = SUM, SET9", 1, {1}},
    {"SET1 = SUM, P9", 86, {1, 86}},
    {"SET1 = COMB, SET2, SET9", 91, {91}},
    {"SET1 = COMB, SET2", 91, {91}},
    {"SET1 = REP, SET2, P9", 1, {1}},
    {"SET1 = REP, SET2, P1, X5", 113, {113}},
    {"SET1 = REP, SET2, X5, X6", 113, {113}},
    {"SET1 = REP2, SET9, P1", 91, {91}},
    {"SET1 = REP2, SET2", 114, {114}},  // no placement
    {"SET1 = MIR, SET2, L9", 1, {1}},
    {"SET1 = MIR, P1, MX", 91, {91}},
    // counts the statement cannot make
    {"SET1 = LIN, D5", 114, {114}},
    {"SET1 = MAT, NB3", 114, {114}},
    {"SET1 = CIR, NP1, SA0, EA90, R5", 51, {51}},
    {"SET1 = DMAX, P1, P2", 114, {114}},
    {"SET1 = DMAX, P1, P2, D0.000001", CodigoMensagem{47, 1}, {47.1f}},
    {"SET1 = LIN, NP200000, D1", CodigoMensagem{47, 1}, {47.1f}},
    {"SET1 = MAT, NB1000, NH1000", CodigoMensagem{47, 1}, {47.1f}},
    {"SET1 = REP5000000, SET2, P1", CodigoMensagem{47, 1}, {47.1f}},
    {"SET1 = LIN, NP2, D1, OUT1, 2", CodigoMensagem{47, 1}, {47.1f}},  // nothing left
};

}  // namespace

TEST_F(Conjuntos, FailingStatementsReportAndChangeNothing) {
    // A freed slot keeps its coordinates but is no point.
    base.tabelaPontos[9] = base.tabelaPontos[1];
    base.tabelaPontos[9].numero = 0;
    base.numPontos = 9;
    verificarFalhas(falhas, base, [this] { return tabelaConjuntos(); });
}

TEST_F(Conjuntos, MarksSearchesExistenceAndExpressionsSeeTheTable) {
    EXPECT_TRUE(existeElemento("SET", 2));
    EXPECT_TRUE(existeElemento("SET", -2));
    EXPECT_FALSE(existeElemento("SET", 3));
    // A statement naming an existing set passes the language's existence check.
    ASSERT_NE(pontosDoConjunto(2), nullptr);
    EXPECT_EQ(pontosDoConjunto(2)->size(), 3u);
    EXPECT_EQ(pontosDoConjunto(9), nullptr);
    EXPECT_EQ(pontosDoConjunto(0), nullptr);
    // References count positions from 0.
    Elemento ponto;
    ASSERT_TRUE(lerReferenciaElemento("(E2,SET2)", ponto, false));
    EXPECT_EQ(ponto.x, 20);

    // The objects of one mark are deleted together, sets among them.
    documentoAtual.tabelaConjuntos[2].marca = 40;
    apagarElementosDaLinha(40);
    EXPECT_EQ(documentoAtual.maiorNumeroConjunto, 1);
    EXPECT_EQ(conjunto(2).numPontos, 0);
    EXPECT_FALSE(existeElemento("SET", 2));
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoConjunto), 1);
}

TEST_F(Conjuntos, AFreedEntryIsTheNextFreeNumberAfterAutomaticNumbers) {
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    ConjuntoPontos c;
    c.pontos.push_back(criarPontoXY(1, 2));
    c.numPontos = 1;
    for (int32_t esperado = 1; esperado <= 3; ++esperado) {
        int32_t numero = static_cast<int32_t>(valorAusente);
        ASSERT_TRUE(guardarConjunto(numero, "", c, 0));
        EXPECT_EQ(numero, esperado);
    }
    // A set stored without points frees its entry.
    int32_t dois = 2;
    ASSERT_TRUE(guardarConjunto(dois, "", ConjuntoPontos{}, 0));
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoConjunto), 2);
    int32_t numero = static_cast<int32_t>(valorAusente);
    ASSERT_TRUE(guardarConjunto(numero, "", c, 0));
    EXPECT_EQ(numero, 2);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoConjunto), 4);
    // Deleting by mark frees the entry too.
    documentoAtual.tabelaConjuntos[1].marca = 40;
    apagarElementosDaLinha(40);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoConjunto), 1);
}

TEST_F(Conjuntos, WorkFilesAreWrittenThroughTheTechnologyHook) {
    std::vector<int32_t> gravados;
    servicosConjuntos::gravarConjuntoArquivo = [&gravados](int32_t n) { gravados.push_back(n); };
    EXPECT_FALSE(testarConjuntoGravado(4));
    ASSERT_EQ(executar("SET4 = LIN, NP2"), 0);
    EXPECT_EQ(gravados, std::vector<int32_t>{4});
    servicosConjuntos::primeiroRegistroConjunto = [](int32_t n) { return n == 4 ? 17 : 0; };
    EXPECT_TRUE(testarConjuntoGravado(4));
    EXPECT_FALSE(testarConjuntoGravado(5));
}

TEST(ConjuntosPortugues, PortugueseKeywordsNameTheSetAndItsPoints) {
    SistemaTeste sistema(0);
    ASSERT_EQ(executarLinha("CONJ3 = LINEAR, X0, Y0, NP4, DIST5, TIRA 2, 3", ModoLinha::executar), 0);
    const ConjuntoPontos& c = documentoAtual.tabelaConjuntos.at(3);
    EXPECT_EQ(c.nome, "CONJ3");
    EXPECT_EQ(c.definicao, "LINEAR");
    ASSERT_EQ(c.numPontos, 2);
    EXPECT_EQ(c.pontos[1].nome, "(e2,CONJ3)");
    EXPECT_EQ(c.pontos[1].x, 15);
}

TEST_F(Conjuntos, SectorRunsAlongTheArcThroughBothPoints) {
    // The radius equal to the chord is the shortest admitted; the points run
    // from the first point to the second, both included.
    ASSERT_EQ(executar("SET1 = SECTOR, P1, P3, R10, NP3"), 0);
    EXPECT_EQ(pontos(1), "0 0; 5 -1.34; 10 0");
    ASSERT_EQ(executar("SET1 = SECTOR, P3, P1, R10, NP5"), 0);
    EXPECT_EQ(pontos(1), "10 0; 7.588 0.999; 5 1.34; 2.412 0.999; 0 0");
}

TEST_F(Conjuntos, PickingTogglesTheNearestPointsReference) {
    const std::vector<Elemento> picks = {criarPontoXY(9, 1), criarPontoXY(19, 0), criarPontoXY(11, 0)};
    size_t proximo = 0;
    std::vector<size_t> marcasMostradas;
    servicosConjuntos::pedirPonto = [&](Elemento& p) {
        if (proximo == picks.size()) return false;
        p = picks[proximo++];
        return true;
    };
    servicosConjuntos::mostrarMarcas = [&](const std::vector<Elemento>& m) { marcasMostradas.push_back(m.size()); };
    // A reference to a point the set does not have is never marked.
    std::string lista = "(e9,SET2)";
    selecionarConjunto("SET2", lista);
    EXPECT_EQ(lista, "(e9,SET2)(e3,SET2)");
    EXPECT_EQ(marcasMostradas, (std::vector<size_t>{0, 1, 2, 1, 0}));
    EXPECT_EQ(referenciaSelecionada, "");
    servicosConjuntos::pedirPonto = nullptr;
    servicosConjuntos::mostrarMarcas = nullptr;
}

TEST_F(Conjuntos, AttributeDialogShowsTheSetAndComposesTheStatement) {
    documentoAtual.tabelaConjuntos[2].zTopo = 5;
    documentoAtual.tabelaConjuntos[2].raioFuro = 2;
    servicosConjuntos::espessuraChapa = [] { return 3.0; };
    std::vector<std::string> mostradas;
    servicosEntrada::perguntarParametros = [&](const std::string& chave, std::vector<std::string>& r) {
        EXPECT_EQ(chave, "ATRCNJ");
        mostradas = r;
        r[3] = "0";   // a recess Z of 0 is not written
        r[5] = "255";
        return true;
    };
    // This test program connects no attribute statement: its box says so,
    // and the error record keeps the statement the dialog made.
    plataforma::roteiro::responderCaixa(1);
    editarAtributosConjunto("SET2");
    EXPECT_EQ(mostradas, (std::vector<std::string>{"", "SET2", "5", "", "-3", "", "4", ""}));
    EXPECT_EQ(ultimoErro.textoErro1, "ATT, SET2, ZTOP5, ZBOT-3, COLOR255, D4");
    servicosEntrada::perguntarParametros = nullptr;
    servicosConjuntos::espessuraChapa = nullptr;
}

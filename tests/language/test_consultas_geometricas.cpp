// The geometric queries: numbers written back, temporary points and elements
// stored and named, records returned on request, and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "support/tabelas_teste.h"
#include "language/consultas_geometricas.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "support/codigos_teste.h"

namespace {

// The system started in English with a small drawing:
// P1 (0,0), P2 (10,0), P3 (0,10), P4 (25.4,5), P5 (3,4);
// L1 P1-P2 (along +X), L2 P1-P3 (along +Y), L4 P1-P5 (length 5);
// C1 the upper half circle of radius 10 at the origin, C2 the full circle of
// radius -10 at (50,0).
class Consultas : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X0, Y10", "P4 = X25.4, Y5", "P5 = X3, Y4",
                                  "L1 = P1, P2", "L2 = P1, P3", "L4 = P1, P5", "A1 = X0, Y0, R10, A0, A180",
                                  "C2 = X50, Y0, R-10"})
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        plataforma::roteiro::limpar();
        limparErro("");
    }
    // The answer of a query that must succeed.
    static std::string responder(const std::string& consulta) {
        std::string texto = consulta;
        Elemento registro;
        EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, true), 0) << consulta;
        return texto;
    }

    // The stored point a query answered with its name.
    static Elemento pontoGuardado(const std::string& nome) {
        EXPECT_EQ(nome.substr(0, 1), "P") << nome;
        const size_t n = static_cast<size_t>(std::stoi(nome.substr(1)));
        EXPECT_LT(n, documentoAtual.tabelaPontos.size()) << nome;
        return n < documentoAtual.tabelaPontos.size() ? documentoAtual.tabelaPontos[n] : Elemento{};
    }

    static void aceitarCaixas(int n) {
        for (int i = 0; i < n; ++i) plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    }

    // The general message number of every box shown so far, in order, found
    // by its head line (the message's text).
    static std::vector<float> caixas() {
        std::vector<float> numeros;
        for (const auto& registro : plataforma::roteiro::registros()) {
            if (registro.tipo != "caixa") continue;
            const std::string cabeca = registro.texto.substr(0, registro.texto.find('\n'));
            float achado = 0;
            for (size_t i = 0; i < numerosMensagensGerais.size(); ++i)
                if (cabeca == textosMensagensGerais[i]) achado = numeroDeTeste(numerosMensagensGerais[i]);
            numeros.push_back(achado);
        }
        return numeros;
    }

    SistemaTeste sistema;
};

Elemento ponto(double x, double y, const std::string& nome = "") {
    Elemento e;
    e.tipo = tipoPonto;
    e.x = x;
    e.y = y;
    e.nome = nome;
    return e;
}

TEST_F(Consultas, NumbersAreWrittenBack) {
    const std::pair<const char*, const char*> casos[] = {
        {"(XP,P4)", "25.4"},         {"YP,P4", "5"},          {"(AL,L2)", "90"},
        {"(AL,L1)", "0"},            {"(ALL,L1,L2)", "90"},   {"(ALL,L2,L1)", "-90"},
        {"(ALL,L99,L2)", "90"},      {"(APP,P1,P3)", "90"},   {"(APPP,P1,P2,P3)", "90"},
        {"(APPP,P1,P3,P2)", "-90"},  {"(CL,L4)", "5"},        {"(CL,C1)", "31.415926536"},
        {"(R,C2)", "10"},            {"(D,C2)", "20"},        {"(AI,C1)", "0"},
        {"(AM,C1)", "90"},           {"(AE,C1)", "180"},      {"(DS,P3,L1)", "10"},
        {"(P3@L1)", "10"},           {"((P4@P1))", "25.887448696"}, {"(DX,P1,P4)", "25.4"},
        {"(DY,P1,P4)", "5"},         {"(DS,L1,L2)", "0"},     {"(CGEO,L1,L4)", "15"},
        {"( xp , p4 )", "25.4"},
    };
    for (const auto& [consulta, resposta] : casos) EXPECT_EQ(responder(consulta), resposta) << consulta;
    EXPECT_TRUE(caixas().empty());
}

TEST_F(Consultas, UnitAndRadiusFactorsScaleTheAnswers) {
    parametrosSistema.fatorUnidade = 25.4;
    EXPECT_EQ(responder("(XP,P4)"), "1");
    EXPECT_EQ(responder("(D,C2)"), "0.787401575");
    EXPECT_EQ(responder("(CGEO,L1)"), "0.394");  // written with three decimals
    parametrosSistema.fatorUnidade = 1;
    parametrosSistema.fatorRaioDiametro = 0.5;
    EXPECT_EQ(responder("(YP,P4)"), "10");
    // Y of a coordinate point is scaled by the same factor.
    const Elemento p = pontoGuardado(responder("(10,20)"));
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(p.y, 10);
}

TEST_F(Consultas, PointsAreStoredAsNamedTemporaryPoints) {
    struct Caso {
        const char* consulta;
        double x, y;
    };
    const double r = 10 / std::sqrt(2.0);
    const Caso casos[] = {
        {"(PI,L4)", 0, 0},         {"(PE,L4)", 3, 4},            {"(PM,L4)", 1.5, 2},
        {"(PC,C2)", 50, 0},        {"(PREF,P4)", 25.4, 5},       {"(T0,C2)", 60, 0},
        {"(T1,C2)", 50, 10},       {"(T2,C2)", 40, 0},           {"(T3,C2)", 50, -10},
        {"(PR,P2,P4)", 35.4, 5},   {"(PR,P2,X5)", 15, 0},        {"(PR,P2,X5,Y2)", 15, 2},
        {"(PR,P2,Y3)", 10, 3},     {"(PR,P1,M10,A90)", 0, 10},   {"(PL,L4,D5)", 3, 4},
        {"(PL,-L4,D1)", 2.4, 3.2}, {"(PL,C1,A45)", r, r},        {"(PL,-C1,A45)", -r, r},
        {"(PL,C2,A90)", 50, -10},  {"(10,20)", 10, 20},          {"(M10,A90)", 0, 10},
        {"(X10,D20,A90)", 10, 5 * 3.14159265358979},             {"(Z5,X10)", 5, 10},
        {"(XP2,YP3)", 10, 10},     {"(X1,YP4)", 1, 5},
    };
    for (const Caso& c : casos) {
        const int32_t antes = documentoAtual.numPontos;
        const std::string nome = responder(c.consulta);
        const Elemento p = pontoGuardado(nome);
        EXPECT_GT(documentoAtual.numPontos, antes) << c.consulta;
        EXPECT_EQ(p.tipo, tipoPonto) << c.consulta;
        EXPECT_EQ(p.marca, marcaTemporaria) << c.consulta;
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.consulta;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.consulta;
        std::string consulta = c.consulta;
        if (consulta.front() != '(') consulta = "(" + consulta + ")";
        EXPECT_EQ(p.definicao, consulta) << c.consulta;
    }
    // Temporary points go with the temporary objects.
    apagarElementosDaLinha(0);
    EXPECT_EQ(documentoAtual.numPontos, 5);
}

TEST_F(Consultas, CoordinatesAreReadInTheCurrentOrigin) {
    ASSERT_EQ(executarLinha("O1 = X100, Y0, A90", ModoLinha::executar), 0);
    Elemento p = pontoGuardado(responder("(10,20)"));
    EXPECT_NEAR(p.x, 80, 1e-9);
    EXPECT_NEAR(p.y, 10, 1e-9);
    p = pontoGuardado(responder("(M10,A90)"));
    EXPECT_NEAR(p.x, 90, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    // Lengths are read in the current unit.
    ASSERT_EQ(executarLinha("O0", ModoLinha::executar), 0);
    parametrosSistema.fatorUnidade = 25.4;
    p = pontoGuardado(responder("(1,2)"));
    EXPECT_NEAR(p.x, 25.4, 1e-9);
    EXPECT_NEAR(p.y, 50.8, 1e-9);
}

// A point moved by written coordinates, (PR, P, (x,y)), is moved by a step
// in the current origin's axes: turned with the origin, not moved by its
// place. The base point (10, 0) and the step (10, 20) of the origin give
// the point (20, 20) of the origin, which is (xo + 20 cos a - 20 sin a,
// yo + 20 sin a + 20 cos a) on the drawing. A stored point as the step
// still moves by its coordinates on the drawing.
TEST_F(Consultas, ARelativePointsCoordinatesAreAStepInTheCurrentOrigin) {
    struct Caso {
        const char* origem;
        double xo, yo, graus;
    };
    const Caso casos[] = {
        {"O0", 0, 0, 0},
        {"O1 = X100, Y50", 100, 50, 0},
        {"O2 = X100, Y50, A90", 100, 50, 90},
        {"O3 = X-30, Y200, A30", -30, 200, 30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        ASSERT_EQ(executarLinha(c.origem, ModoLinha::executar), 0);
        ASSERT_EQ(executarLinha("P20 = X10, Y0", ModoLinha::executar), 0);
        ASSERT_EQ(executarLinha("P21 = (PR, P20, (10,20))", ModoLinha::executar), 0);
        const double a = c.graus * std::acos(-1.0) / 180;
        const Elemento& p = documentoAtual.tabelaPontos[21];
        EXPECT_NEAR(p.x, c.xo + 20 * std::cos(a) - 20 * std::sin(a), 1e-9);
        EXPECT_NEAR(p.y, c.yo + 20 * std::sin(a) + 20 * std::cos(a), 1e-9);
        // P4 (25.4, 5) stored before any origin: its coordinates on the drawing.
        const Elemento base = documentoAtual.tabelaPontos[20];
        ASSERT_EQ(executarLinha("P22 = (PR, P20, P4)", ModoLinha::executar), 0);
        EXPECT_NEAR(documentoAtual.tabelaPontos[22].x, base.x + 25.4, 1e-9);
        EXPECT_NEAR(documentoAtual.tabelaPontos[22].y, base.y + 5, 1e-9);
    }
}

TEST_F(Consultas, RecordRequestedStoresNothing) {
    std::string texto = "(PI,L4)";
    Elemento registro;
    EXPECT_EQ(responderConsultaGeometrica(texto, true, registro, true), 0);
    EXPECT_EQ(texto, "(PI,L4)");
    EXPECT_EQ(documentoAtual.numPontos, 5);
    EXPECT_EQ(registro.tipo, tipoPonto);
    EXPECT_EQ(registro.marca, marcaTemporaria);
    EXPECT_EQ(registro.nome, "(PI,L4)");
    EXPECT_DOUBLE_EQ(registro.x, 0);
    // A text without a comma is an element reference.
    texto = "L4";
    EXPECT_EQ(responderConsultaGeometrica(texto, true, registro, true), 0);
    EXPECT_EQ(registro.tipo, tipoReta);
    EXPECT_EQ(registro.numero, 4);
}

TEST_F(Consultas, IntersectionGoesThroughThePointStatement) {
    const std::string nome = responder("(I,L1,C2)");
    const Elemento p = pontoGuardado(nome);
    EXPECT_EQ(p.marca, marcaTemporaria);
    EXPECT_NEAR(p.x, 40, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    // Asked as a record, the point is stored all the same, and named after the query.
    std::string texto = "I0,L1,L2";
    Elemento registro;
    EXPECT_EQ(responderConsultaGeometrica(texto, true, registro, true), 0);
    EXPECT_EQ(registro.nome, "(I0,L1,L2)");
    EXPECT_EQ(pontoGuardado(texto).tipo, tipoPonto);
    // Parallel lines have no intersection: the statement's error, then the query's.
    for (const char* linha : {"P6 = X0, Y5", "P7 = X10, Y5", "L6 = P6, P7"}) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0);
    aceitarCaixas(2);
    texto = "(I,L1,L6)";
    EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, true), 1);
    EXPECT_EQ(texto, "(I,L1,L6)");
    EXPECT_EQ(caixas(), (std::vector<float>{22, 1}));
}

// S1, S2 and T0 to T3 of two elements: the meeting points, always stored as
// temporary points. L1 (the X axis) meets C2 (radius 10 about (50,0)) at
// x = 40 and x = 60, beyond L1's own extent.
TEST_F(Consultas, CrossingPointsLieOnBothElementsAndAreAlwaysStored) {
    auto naReta = [](const Elemento& p) { return std::fabs(p.y) < 1e-9; };
    auto noCirculo = [](const Elemento& p) { return std::fabs(std::hypot(p.x - 50, p.y) - 10) < 1e-9; };
    std::string texto = "(S2,L1,C2)";
    Elemento registro;
    EXPECT_EQ(responderConsultaGeometrica(texto, true, registro, true), 0);
    const Elemento segundo = pontoGuardado(texto);
    EXPECT_EQ(segundo.marca, marcaTemporaria);
    EXPECT_EQ(registro.nome, "(S2,L1,C2)");
    EXPECT_DOUBLE_EQ(registro.x, segundo.x);
    const Elemento primeiro = pontoGuardado(responder("(S1,L1,C2)"));
    EXPECT_EQ(primeiro.marca, marcaTemporaria);
    for (const Elemento& p : {primeiro, segundo}) {
        EXPECT_TRUE(naReta(p)) << p.x << " " << p.y;
        EXPECT_TRUE(noCirculo(p)) << p.x << " " << p.y;
    }
    EXPECT_DOUBLE_EQ(std::min(primeiro.x, segundo.x), 40);
    EXPECT_DOUBLE_EQ(std::max(primeiro.x, segundo.x), 60);
    // T0 gives the first meeting point, as S1 does.
    EXPECT_DOUBLE_EQ(pontoGuardado(responder("(T0,L1,C2)")).x, primeiro.x);
    // S1 and S2 of one element answer nothing and leave the text.
    EXPECT_EQ(responder("S1,L1"), "S1,L1");
    // Two lines meet once: there is no second point to give.
    texto = "(S2,L1,L2)";
    EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, false), 1);
    EXPECT_EQ(texto, "(S2,L1,L2)");
    // A missing element gives message 1 and stores nothing.
    const int32_t pontos = documentoAtual.numPontos;
    plataforma::roteiro::limpar();
    aceitarCaixas(2);
    texto = "(S1,L1,L9)";
    EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, true), 1);
    EXPECT_EQ(caixas(), (std::vector<float>{1, 1}));
    EXPECT_EQ(documentoAtual.numPontos, pontos);
}

TEST_F(Consultas, ProfileAndSetElements) {
    std::vector<Elemento> perfil(3);
    perfil[0].tipo = tipoReta;
    perfil[0].nome = "(e 1,PF 2)";
    perfil[0].inicio = 0;
    perfil[0].fim = 4;
    perfil[0].y = 1;
    perfil[1].tipo = tipoCirculo;
    perfil[1].nome = "(e 2,PF 2)";
    perfil[1].raio = 3;
    perfil[1].x = 7;
    perfil[1].fim = 3.14159265358979;
    perfil[2] = ponto(0, 0, "(e 3,PF 2)");
    guardarPerfilTeste(2, perfil);
    guardarConjuntoTeste(1, {ponto(1, 1), ponto(2, 2), ponto(3, 3)});
    // Profile 1: the counter-clockwise square of side 2.5 (area 6.25).
    std::vector<Elemento> quadrado(4);
    const double cantos[5][2] = {{0, 0}, {2.5, 0}, {2.5, 2.5}, {0, 2.5}, {0, 0}};
    for (size_t i = 0; i < 4; ++i)
        ASSERT_EQ(criarRetaPorDoisPontos(criarPontoXY(cantos[i][0], cantos[i][1]),
                                         criarPontoXY(cantos[i + 1][0], cantos[i + 1][1]), quadrado[i]),
                  0);
    guardarPerfilTeste(1, quadrado);

    EXPECT_EQ(responder("(CPF,PF2)"), "13.424777961");
    EXPECT_EQ(responder("(APF,PF1)"), "6.25");
    EXPECT_EQ(responder("(CPF,PF1)"), "10");
    // The named element is copied as a temporary element of its kind.
    const std::string nome = responder("(E2,PF2)");
    ASSERT_EQ(nome.substr(0, 1), "C");
    const Elemento& c = documentoAtual.tabelaCirculos[static_cast<size_t>(std::stoi(nome.substr(1)))];
    EXPECT_EQ(c.marca, marcaTemporaria);
    EXPECT_DOUBLE_EQ(c.raio, 3);
    EXPECT_EQ(c.definicao, "(E2,PF2)");
    // Set points are counted from 1.
    EXPECT_DOUBLE_EQ(pontoGuardado(responder("(E3,SET1)")).x, 3);
    Elemento registro;
    for (const char* falha : {"(E4,SET1)", "(E0,SET1)", "(E1,SET2)", "(CPF,PF3)", "(APF,PF0)", "(E1,PF3)"}) {
        std::string texto = falha;
        EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, false), 1) << falha;
        EXPECT_EQ(texto, falha);
    }
    EXPECT_TRUE(caixas().empty());
    // A profile element that is not there is always reported.
    aceitarCaixas(1);
    std::string texto = "(E7,PF2)";
    expressaoOriginal = "X(E7,PF2)";
    EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, false), 1);
    EXPECT_EQ(caixas(), std::vector<float>{1});
    EXPECT_EQ(ultimoErro.textoErro1, "X(E7,PF2)");
}

TEST_F(Consultas, QueriesOfMissingProfilesAndSetsFail) {
    Elemento registro;
    for (const char* consulta : {"(CPF,PF1)", "(APF,PF1)", "(E1,PF1)", "(E1,SET1)"}) {
        std::string texto = consulta;
        EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, false), 1) << consulta;
        EXPECT_EQ(texto, consulta);
    }
    EXPECT_TRUE(caixas().empty());
}

TEST_F(Consultas, FailuresLeaveTheTextAndReportMessage1) {
    const char* falhas[] = {
        "(XP,P9)",        "(T0,L1)",       "(PC,L1)",        "(PR,P1,X5,Z3)", "(PR,P1,Q5)",  "(PR,P1,Y5,X1)",
        "(PL,P1,D3)",     "(PL,L1,Q)",     "(CL,P1)",        "(X10,Q5)",      "(Z5,Y10)",    "(M10,D5)",
        "(X10,D20,Q90)",  "(XABC,Y1)",     "(X1E999,Y0)",    "(FOO,L1)",      "(PI,L99)",    "(ALL,L1,L99)",
        "(APPP,P1,P2,P9)", "(XP,P99999999999)", "(DS,P1,L77)",
    };
    Elemento registro;
    for (const char* falha : falhas) {
        std::string texto = falha;
        EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, false), 1) << falha;
        EXPECT_EQ(texto, falha);
    }
    EXPECT_TRUE(caixas().empty());
    EXPECT_EQ(documentoAtual.numPontos, 5);

    // Shown: the lookup's own message, then the query's, whose second text
    // becomes the whole expression.
    aceitarCaixas(2);
    std::string texto = "X(XP,P9)+1";
    EXPECT_EQ(avaliarExpressao(texto, true), 1);
    EXPECT_EQ(texto, "X(XP,P9)+1");
    EXPECT_EQ(caixas(), (std::vector<float>{1, 1}));
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_EQ(ultimoErro.textoErro1, "");
    EXPECT_EQ(ultimoErro.textoErro2, "X(XP,P9)+1");
}

TEST_F(Consultas, SplittingAndOuterParentheses) {
    // A text without a name is left as it is.
    EXPECT_EQ(responder(",P1"), ",P1");
    // Only parentheses that enclose the whole text are taken off.
    std::string texto = "(P1),(P2)";
    Elemento registro;
    EXPECT_EQ(responderConsultaGeometrica(texto, false, registro, false), 1);
    // The distance form needs the whole group: inside an operation it is not a query.
    texto = "X(P3@L1), Y(2*P3@L1)";
    EXPECT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto.substr(0, 5), "X10, ");
    EXPECT_NE(texto, "X10, Y20");
    EXPECT_TRUE(caixas().empty());
}

TEST_F(Consultas, EvaluatorUsesTheQueries) {
    std::string texto = "P9 = X(XP,P4), Y((YP,P4)*2)";
    EXPECT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto, "P9 = X25.4, Y10");
    ASSERT_EQ(executarLinha("P9 = (PM,L4)", ModoLinha::executar), 0);
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaPontos[9].x, 1.5);
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaPontos[9].y, 2);
}

}  // namespace

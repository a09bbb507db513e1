// The expression evaluator: the table of expressions and results, the error
// numbers and the order of their boxes, variables inside expressions, and the
// text left unchanged by a failure.
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "language/ambiente_expressoes.h"
#include "language/expressoes.h"
#include "language/linha.h"
#include "support/codigos_teste.h"

namespace {

struct CasoValor {
    const char* entrada;
    const char* saida;
};

struct CasoErro {
    const char* entrada;
    float codigo;
    std::vector<float> caixas;  // message numbers of the boxes, in order
};

}  // namespace

class Expressoes : public AmbienteExpressoes {};

TEST_F(Expressoes, TableOfValues) {
    const CasoValor casos[] = {
        {"(2+3*4)", "14"},         {"(2^3^2)", "64"},        {"(-2^2)", "4"},
        {"(10:30)", "10.5"},       {"(-10:30)", "-9.5"},     {"(10:30:36)", "10.51"},
        {"(8\\2*2)", "2"},         {"(7\\2)", "3"},          {"(-7\\2)", "-3"},
        {"(7%3)", "1"},            {"(-7%3)", "-1"},         {"(2.5\\1)", "2"},
        {"(7%3\\2)", "0"},         {"((0-8)^2)", "64"},      {"(1<2)", "1"},
        {"(2<=2)", "1"},           {"(2=<2)", "1"},          {"(3>=4)", "0"},
        {"(1<>1)", "0"},           {"(3&0)", "0"},           {"(3|0)", "1"},
        {"(1+1=2&2>1)", "1"},      {"(0.5&2)", "1"},      {"(0.00001*0.00001)", "0"}, {"(2*-3)", "-6"},
        {"(1-(0-2))", "3"},        {"(2*PI)", "6.283185307"}, {"(PI)", "3.14159265358979"},
        {"(1/3)", "0.333333333"},  {"(P12)", "P12"},         {"X(4+2)", "X6"},
        {"P1, X(1+1), Y(2*3)", "P1, X2, Y6"},
        {"SIN(30)", "SIN30"},      {"(SIN(30))", "0.5"},     {"(sin(30))", "0.5"},
        {"(2*SIN(30)+COS(0))", "2"},
        {"T\"a(b\", (1+1)", "T\"a(b\", 2"},
        {"()", ""},
    };
    for (const auto& caso : casos) {
        std::string texto = caso.entrada;
        EXPECT_EQ(avaliarExpressao(texto, true), 0) << caso.entrada;
        EXPECT_EQ(texto, caso.saida) << caso.entrada;
    }
    EXPECT_TRUE(plataforma::roteiro::registros().empty());
}

// Long expressions are read in one pass: many terms of one level, levels
// mixed, many groups inside one group, many PI, many comparisons; the results
// are those of the rules (left to right within a level, ":" from the right).
TEST_F(Expressoes, LongExpressionsKeepTheOrderOfTheRules) {
    auto repetir = [](const std::string& parte, const std::string& juncao, int n) {
        std::string texto = parte;
        for (int i = 1; i < n; ++i) texto += juncao + parte;
        return texto;
    };
    struct Caso {
        std::string entrada, saida;
    };
    const Caso casos[] = {
        {"(" + repetir("1", "+", 20000) + ")", "20000"},
        {"(" + repetir("2*3-5", "+", 5000) + ")", "5000"},
        {"(100" + repetir("-1", "", 3000) + ")", "-2900"},
        {"(" + repetir("(1+1)", "+", 4000) + ")", "8000"},
        {"(" + repetir("PI", "*0+", 3000) + ")", "3.141592654"},
        {"(" + repetir("1<2", "+", 2000) + ")", "1"},
        {"(" + repetir("2", ":", 1000) + ")", "2.033898305"},
    };
    for (const auto& caso : casos) {
        std::string texto = caso.entrada;
        EXPECT_EQ(avaliarExpressao(texto, true), 0) << caso.entrada.substr(0, 40);
        EXPECT_EQ(texto, caso.saida) << caso.entrada.substr(0, 40);
    }
    EXPECT_TRUE(plataforma::roteiro::registros().empty());
}

TEST_F(Expressoes, ErrorsNumbersAndBoxOrder) {
    definirVariavel("SPIN", {"1"});
    const CasoErro casos[] = {
        {"(1/0)", 92, {92}},
        {"(5\\0.3)", 92, {92}},
        {"(5%0.4)", 92, {92}},
        {"((0-8)^0.5)", 138, {0}},     // message 138 has no text
        {"(2 * -3)", 2, {417, 2}},     // the blank is an operand of its own
        {"(2*pi)", 2, {417, 2}},
        {"(3*/2)", 1, {1}},
        {"(SPIN)", 1, {2}},            // PI inside a name
        {"(2+(3)", 137, {137}},
        {"(\"a\")", 137, {137}},       // a quote inside a group
        {"(1+B)", 2, {417, 2}},
        {"(SQR(-4))", 136, {136}},
        {"(ASN(1.5))", 139, {139}},
        {"(ACS(-2))", 140, {140}},
    };
    for (const auto& caso : casos) {
        plataforma::roteiro::limpar();
        aceitarCaixas();
        std::string texto = caso.entrada;
        EXPECT_EQ(avaliarExpressao(texto, true), codigoDeTeste(caso.codigo)) << caso.entrada;
        EXPECT_EQ(texto, caso.entrada) << caso.entrada;
        EXPECT_EQ(caixas(), caso.caixas) << caso.entrada;
    }
}

TEST_F(Expressoes, FailureLeavesWholeTextUnchanged) {
    aceitarCaixas();
    std::string texto = "P1, X(1+1), Y(4/0), Z(SIN(30))";
    EXPECT_EQ(avaliarExpressao(texto, true), 92);
    EXPECT_EQ(texto, "P1, X(1+1), Y(4/0), Z(SIN(30))");
    EXPECT_EQ(ultimoErro.numeroErro, 92);
    EXPECT_EQ(ultimoErro.textoErro1, "P1, X(1+1), Y(4/0), Z(SIN(30))");
}

TEST_F(Expressoes, Variables) {
    definirVariavel("A", {"5"});
    definirVariavel("L", {"1", "2.5", "(A*2)"});
    definirVariavel("N", {"-4"});
    const CasoValor casos[] = {
        {"(A)", "5"},          {"(A+1)", "6"},       {"(-A)", "-5"},    {"(L[2])", "2.5"},
        {"(L[3])", "10"},      {"(L[0])", "L"},      {"(2*L[A])", "0"}, {"(-N)", "4"},
        {"(L[L])", "1"},  // an index named by a variable takes its first value
    };
    aceitarCaixas();  // (2*L[A]): index 5 lies beyond L's values
    for (const auto& caso : casos) {
        std::string texto = caso.entrada;
        EXPECT_EQ(avaliarExpressao(texto, true), 0) << caso.entrada;
        EXPECT_EQ(texto, caso.saida) << caso.entrada;
    }
    EXPECT_EQ(caixas(), std::vector<float>{1});
}

TEST_F(Expressoes, IndexBeyondValuesReportsAndReadsZero) {
    definirVariavel("A", {"5", "6"});
    aceitarCaixas();
    std::string texto = "(1+A[9])";
    EXPECT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto, "1");
    EXPECT_EQ(caixas(), std::vector<float>{1});
    EXPECT_EQ(ultimoErro.textoErro1, "A[9]");
}

TEST_F(Expressoes, NegativeIndexReadsNothingOutsideTheValues) {
    definirVariavel("A", {"5", "6"});
    definirVariavel("B", {"-1"});
    aceitarCaixas();
    std::string texto = "(1+A[B])";
    EXPECT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto, "1");
    EXPECT_EQ(caixas(), std::vector<float>{1});
    EXPECT_EQ(ultimoErro.textoErro1, "A[B]");
    // Written out, the minus after "[" is a binary minus: the expression fails.
    plataforma::roteiro::limpar();
    aceitarCaixas();
    texto = "(1+A[-1])";
    EXPECT_EQ(avaliarExpressao(texto, true), 2);
    EXPECT_EQ(texto, "(1+A[-1])");
    EXPECT_EQ(caixas(), (std::vector<float>{417, 2}));
}

TEST_F(Expressoes, NestedIndexIsASyntaxError) {
    definirVariavel("A", {"5", "6"});
    definirVariavel("B", {"1"});
    aceitarCaixas();
    std::string texto = "(A[B[1]])";
    EXPECT_EQ(avaliarExpressao(texto, true), 113);
    EXPECT_EQ(caixas(), std::vector<float>{113});
    plataforma::roteiro::limpar();
    aceitarCaixas();
    texto = "(1+A[B[1]])";
    EXPECT_EQ(avaliarExpressao(texto, true), 113);
    EXPECT_EQ(caixas(), std::vector<float>{113});
}

TEST_F(Expressoes, VariableInItsOwnDefiningLineReadsZero) {
    interpretador.linhaEmExecucao.texto = "[X] = (X+1)";
    std::string texto = "(X+1)";
    EXPECT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto, "1");
}

TEST_F(Expressoes, OutOfRangeResultsFailWithAMessage) {
    for (const char* entrada : {"(0^-1)", "(1E200*1E200)", "(5000000000\\2)", "(3000000000&1)"}) {
        plataforma::roteiro::limpar();
        aceitarCaixas();
        std::string texto = entrada;
        EXPECT_EQ(avaliarExpressao(texto, true), 2) << entrada;
        EXPECT_EQ(texto, entrada);
        EXPECT_EQ(caixas(), std::vector<float>{2}) << entrada;
    }
}

TEST_F(Expressoes, SelfReferringVariableEnds) {
    // A value that names its own variable would be evaluated without end.
    definirVariavel("R", {"(R)"});
    aceitarCaixas(3);
    std::string texto = "(R+1)";
    avaliarExpressao(texto, true);
    EXPECT_FALSE(caixas().empty());
}

// A query of a missing element: the query and the expression each report
// message 1 (inside a line only the first of them shows a box).
TEST_F(Expressoes, GeometricQueryOfAMissingElementFailsCleanly) {
    aceitarCaixas();
    std::string texto = "X(XP,P3)";
    EXPECT_EQ(avaliarExpressao(texto, true), 1);
    EXPECT_EQ(texto, "X(XP,P3)");
    EXPECT_EQ(caixas(), (std::vector<float>{1, 1}));
    // Not shown when the caller asks for silence, but still a failure.
    plataforma::roteiro::limpar();
    EXPECT_EQ(avaliarExpressao(texto, false), 1);
    EXPECT_TRUE(caixas().empty());
}

// The geometric queries inside an expression: the group form and the
// distance form. P3 lies at x = 7, P1 at 7 above L2 (the X axis).
TEST_F(Expressoes, GeometricQueriesInsideAnExpression) {
    Elemento p3 = criarPontoXY(7, 0), p1 = criarPontoXY(0, 7), l2;
    p3.marca = 3;
    p1.marca = 1;
    ASSERT_EQ(guardarPonto(p3, false), 3);
    ASSERT_EQ(guardarPonto(p1, false), 1);
    ASSERT_EQ(criarRetaPorDoisPontos(criarPontoXY(0, 0), criarPontoXY(10, 0), l2), 0);
    l2.marca = 2;
    ASSERT_EQ(guardarReta(l2, false), 2);
    std::string texto = "X((XP,P3)+1), Y(P1@L2)";
    EXPECT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto, "X8, Y7");
    // A query of a missing element fails the expression.
    aceitarCaixas();
    texto = "X((XP,P9)+1)";
    EXPECT_NE(avaliarExpressao(texto, true), 0);
}

TEST(Parenteses, Balance) {
    EXPECT_TRUE(verificarParenteses("(1+(2))"));
    EXPECT_TRUE(verificarParenteses("T\"(\", (1)"));
    EXPECT_TRUE(verificarParenteses("\"((("));
    EXPECT_FALSE(verificarParenteses("(1+2"));
    EXPECT_FALSE(verificarParenteses(")("));
    EXPECT_FALSE(verificarParenteses("(\"a\")"));
}

TEST_F(Expressoes, TokenizerEvaluatesGroupsAndUnfoldsRanges) {
    definirVariavel("A", {"5"});
    LinhaPrograma linha;
    linha.texto = "P1, X(A*2), Y(SIN(30)), L(A-2)";
    ASSERT_EQ(analisarLinha(linha, true), 0);
    EXPECT_EQ(linha.tokens[2].valor, 10);
    EXPECT_EQ(linha.tokens[3].valor, 0.5);
    EXPECT_EQ(linha.tokens[4].nome, "L");
    EXPECT_EQ(linha.tokens[4].valor, 3);

    linha.texto = "PF1, L(A-4), TO, L3";
    ASSERT_EQ(analisarLinha(linha, true), 0);
    EXPECT_EQ(linha.texto, "PF1, L(A-4), L2, L3");
    EXPECT_EQ(linha.tokensEmUso, 4);
    EXPECT_EQ(linha.tokens[2].valor, 1);

    aceitarCaixas();
    linha.texto = "P1, X(A/0)";
    EXPECT_EQ(analisarLinha(linha, true), 2);
    EXPECT_EQ(caixas(), std::vector<float>{92});
}

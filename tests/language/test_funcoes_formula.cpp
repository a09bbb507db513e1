// Formula functions, element references, the list length and the calculator.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "language/ambiente_expressoes.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "kernel/geometry/elementos.h"
#include "wiring/ligacoes.h"
#include "support/tabelas_teste.h"
#include "support/codigos_teste.h"
#include "support/interacao_teste.h"

namespace {

// Checks formula evaluation, element references, list lengths and calculator input against a small
// document in the global documentoAtual. The fixture refills it before each test, and the numbers,
// positions and lengths expected below come from it. Some evaluators rewrite the string passed to
// them. Errors surface as scripted message boxes: aceitarCaixas queues the answers, caixas() gives
// the error numbers shown, and ultimoErro keeps the texts.
Elemento reta(int32_t numero, double comprimento) {
    Elemento e;
    e.tipo = tipoReta;
    e.numero = numero;
    e.x = 0;  // direction along +Y: sin 0, cos 1
    e.y = 1;
    e.raio = 2;
    e.inicio = 1;
    e.fim = 1 + comprimento;
    e.nome = "L" + std::to_string(numero);
    return e;
}

Elemento ponto(int32_t numero, double x, double y) {
    Elemento e;
    e.tipo = tipoPonto;
    e.numero = numero;
    e.x = x;
    e.y = y;
    e.nome = "P" + std::to_string(numero);
    return e;
}

}  // namespace

class FuncoesFormula : public AmbienteExpressoes {
protected:
    void SetUp() override {
        AmbienteExpressoes::SetUp();
        auto& doc = documentoAtual;
        // Entry 0 is an empty filler, so an element's number is its index and the count is one
        // less than the table's size.
        doc.tabelaPontos = {Elemento{}, ponto(1, 0, 0), ponto(2, 5, 5)};
        doc.numPontos = 2;
        doc.tabelaLinhas = {Elemento{}, reta(1, 10), reta(2, 20), reta(3, 30)};
        doc.numLinhas = 3;
        // Profile 2 begins with its start point; profile 3 does not.
        guardarPerfilTeste(2, {ponto(7, 0, 0), reta(11, 3), reta(12, 4), reta(13, 5)});
        guardarPerfilTeste(3, {reta(21, 6), reta(22, 7)});
        guardarConjuntoTeste(1, {ponto(31, 0, 0), ponto(32, 1, 0), ponto(33, 2, 0)});
    }
};

// avaliarExpressao returns 0 on success and replaces the text with the result, so results are
// compared as text. Angles are in degrees: SIN(30) gives 0.5 and ATN(1) gives 45. INT rounds down,
// so -2.5 becomes -3, not -2.
TEST_F(FuncoesFormula, FunctionTable) {
    const std::pair<const char*, const char*> casos[] = {
        {"(SIN(30))", "0.5"},   {"(COS(90))", "0"},   {"(TAN(45))", "1"},     {"(ATN(1))", "45"},
        {"(ASN(1))", "90"},     {"(ASN(-1))", "-90"}, {"(ASN(0.5))", "30"},   {"(ACS(0))", "90"},
        {"(ACS(1))", "0"},      {"(ACS(-1))", "180"}, {"(ACS(-0.5))", "120"}, {"(ACS(0.5))", "60"},
        {"(SQR(16))", "4"},     {"(RQD(16))", "4"},   {"(MIL(1))", "25.4"},   {"(POL(25.4))", "1"},
        {"(INT(2.7))", "2"},    {"(INT(-2.5))", "-3"}, {"(INT(-3))", "-3"},   {"(ABS(-2))", "2"},
        {"(SGN(-7))", "-1"},    {"(SGN(0))", "0"},    {"(SGN(3))", "1"},      {"(NOT(0))", "1"},
        {"(NOT(5))", "0"},      {"(NEG(5))", "5"},    {"(SIN(2*15))", "0.5"}, {"(ABS(SIN(-30)))", "0.5"},
    };
    for (const auto& [entrada, saida] : casos) {
        std::string texto = entrada;
        EXPECT_EQ(avaliarExpressao(texto, true), 0) << entrada;
        EXPECT_EQ(texto, saida) << entrada;
    }
}

// An argument outside the function's domain is reported once and stays in the text unchanged; ASN,
// for example, refuses -1.01 because a sine lies between -1 and 1.
TEST_F(FuncoesFormula, FunctionErrorsLeaveArgument) {
    for (auto [funcao, argumento, erro] : {std::tuple{"SQR", "-4", 136.0f}, std::tuple{"RQD", "-1", 136.0f},
                                           std::tuple{"ASN", "1.5", 139.0f}, std::tuple{"ASN", "-1.01", 139.0f},
                                           std::tuple{"ACS", "2", 140.0f}}) {
        plataforma::roteiro::limpar();
        aceitarCaixas(1);
        std::string texto = argumento;
        EXPECT_EQ(avaliarFuncaoUnaria(funcao, texto), codigoDeTeste(erro)) << funcao;
        EXPECT_EQ(texto, argumento);
        EXPECT_EQ(caixas(), std::vector<float>{erro});
    }
}

TEST_F(FuncoesFormula, ElementByKindAndNumber) {
    const Elemento l3 = obterElementoPLC(2, 3, true);
    EXPECT_EQ(l3.tipo, tipoReta);
    EXPECT_EQ(l3.numero, 3);
    // A negative number asks for the element reversed: direction and radius change sign, and the
    // two ends are swapped and negated.
    const Elemento invertida = obterElementoPLC(2, -3, true);
    EXPECT_EQ(invertida.numero, -3);
    EXPECT_EQ(invertida.y, -1);
    EXPECT_EQ(invertida.raio, -2);
    EXPECT_EQ(invertida.inicio, -31);
    EXPECT_EQ(invertida.fim, -1);
    EXPECT_EQ(obterElementoPLC(1, 2, true).x, 5);
    EXPECT_TRUE(caixas().empty());

    // With false as the last argument a failed lookup reports nothing; the single box checked
    // after the next lookup confirms it for these three.
    EXPECT_EQ(obterElementoPLC(2, 4, false).tipo, 0);
    EXPECT_EQ(obterElementoPLC(3, 1, false).tipo, 0);
    EXPECT_EQ(obterElementoPLC(5, 1, false).tipo, 0);
    aceitarCaixas(1);
    EXPECT_EQ(obterElementoPLC(2, 0, true).tipo, 0);
    EXPECT_EQ(caixas(), std::vector<float>{1});
    EXPECT_EQ(ultimoErro.textoErro1, "L0");
    plataforma::roteiro::limpar();
    aceitarCaixas(1);
    obterElementoPLC(2, -7, true);
    EXPECT_EQ(ultimoErro.textoErro1, "L-7");
}

TEST_F(FuncoesFormula, ReferenceTable) {
    struct Caso {
        const char* referencia;
        bool achado;
        int32_t numero;  // of the element found
    };
    const Caso casos[] = {
        {"PF3", false, 0},        {"L-3", true, -3},       {"-L3", false, 0},     {"L 2", true, 2},
        {"P2", true, 2},          {"(E3,PF2)", true, 12},  {"(e3, PF3)", true, 22}, {"(E2,SET1)", true, 33},
        {"(E1,SET1)", true, 32},  {"(E2,XX1)", false, 0},
        // Positions outside the profile or set, and missing ones, name nothing.
        {"(E1,PF3)", false, 0},   {"(E0,PF2)", false, 0},  {"(E9,PF2)", false, 0}, {"(E-5,PF2)", false, 0},
        {"(E3,SET1)", false, 0},  {"(E1,SET9)", false, 0}, {"(E1,PF9)", false, 0},
        {"L99999999999", false, 0}, {"", false, 0},
    };
    for (const auto& caso : casos) {
        Elemento e;
        EXPECT_EQ(lerReferenciaElemento(caso.referencia, e, false), caso.achado) << caso.referencia;
        if (caso.achado) EXPECT_EQ(e.numero, caso.numero) << caso.referencia;
    }
    EXPECT_TRUE(caixas().empty());
}

TEST_F(FuncoesFormula, ReferenceWithExpressions) {
    EXPECT_EQ(resolverExpressaoElemento("L(1+2)").numero, 3);
    EXPECT_EQ(resolverExpressaoElemento("l(4-3)").numero, 1);
    EXPECT_EQ(resolverExpressaoElemento("").tipo, 0);
    EXPECT_EQ(resolverExpressaoElemento("L3)").tipo, 0);
    // These used to be tried again without end.
    EXPECT_EQ(resolverExpressaoElemento("L)(").tipo, 0);
    // Two answers are queued though one box is expected, so a repeated report would appear as a
    // second entry below.
    aceitarCaixas(2);
    EXPECT_EQ(resolverExpressaoElemento("L(1/0)").tipo, 0);
    EXPECT_EQ(caixas(), std::vector<float>{92});
    // A profile-element reference is a query; without the query service it
    // fails once and is not tried again.
    plataforma::roteiro::limpar();
    aceitarCaixas(2);
    EXPECT_EQ(resolverExpressaoElemento("(E2,PF2)").tipo, 0);
    EXPECT_EQ(caixas(), std::vector<float>{1});
}

TEST_F(FuncoesFormula, ReferenceDeletesTemporaryObjects) {
    // A temporary enters the table through the store, as every temporary does.
    ligarLinguagemAGeometria();
    Elemento temporario = ponto(0, 1, 1);
    temporario.marca = -2;
    // Points 1 and 2 are taken, so the temporary lands at 3; resolving a reference must then bring
    // the count back to 2.
    ASSERT_EQ(guardarPonto(temporario, false), 3);
    ASSERT_EQ(documentoAtual.numPontos, 3);
    EXPECT_EQ(resolverExpressaoElemento("P(1+1)").numero, 2);
    EXPECT_EQ(documentoAtual.numPontos, 2);
}

TEST_F(FuncoesFormula, ListLength) {
    std::string lista = "L1, TO, L3";
    EXPECT_DOUBLE_EQ(calcularComprimentoLista(lista), 60);
    // The range is expanded in the caller's own string, so measuring a list also changes it.
    EXPECT_EQ(lista, "L1, L2, L3");
    lista = "PF2";
    EXPECT_DOUBLE_EQ(calcularComprimentoLista(lista), 12);
    lista = "(e1,PF2), (e0,PF3), (e7,PF3)";
    EXPECT_DOUBLE_EQ(calcularComprimentoLista(lista), 3 + 6);
    lista = "P1, -L1, (E2,PF2)";
    EXPECT_DOUBLE_EQ(calcularComprimentoLista(lista), 0);
}

TEST_F(FuncoesFormula, Calculator) {
    plataforma::roteiro::acrescentar({"calculadora", 0, "(2*3)", nullptr});
    EXPECT_EQ(pedirValorCalculadora("", "Value"), 6);
    plataforma::roteiro::acrescentar({"calculadora", 0, "", nullptr});
    // An empty answer with number 0 gives 999999, the mark for no value, and not the "5" offered
    // as the initial text.
    EXPECT_EQ(pedirValorCalculadora("5", "Value"), 999999);
    plataforma::roteiro::acrescentar({"calculadora", 12, "", nullptr});
    EXPECT_EQ(pedirValorCalculadora("", "Value"), 12);
    ASSERT_EQ(plataforma::roteiro::registros().size(), 3u);
    EXPECT_EQ(plataforma::roteiro::registros()[1].texto, "5");
    EXPECT_EQ(plataforma::roteiro::registros()[1].titulo, "Value");
}

// With no calculator window the value is asked of the interaction in force,
// which a program without windows may answer itself: no script is read.
TEST_F(FuncoesFormula, WithoutACalculatorWindowTheInteractionAnswers) {
    InteracaoQueResponde responde({true, 0, "(3*4)"});
    // The window is kept aside to be put back later; with the script switched off as well, the
    // value can only come from the interaction.
    auto janela = std::exchange(servicosExpressao::calculadora, nullptr);
    plataforma::roteiro::desativar();
    double valor = 0;
    {
        const EscopoInteracao escopo(responde);
        valor = pedirValorCalculadora("5", "Value");
    }
    // Script and window are global, so they are restored before the checks: a failing ASSERT_EQ
    // leaves the test at once and would skip any later restoring.
    plataforma::roteiro::ativar();
    servicosExpressao::calculadora = std::move(janela);
    EXPECT_EQ(valor, 12);
    ASSERT_EQ(responde.pedidos.size(), 1u);
    EXPECT_EQ(responde.pedidos[0].tipo, "calculadora");
    EXPECT_EQ(responde.pedidos[0].titulo, "Value");
    EXPECT_EQ(responde.pedidos[0].texto, "5");
    EXPECT_TRUE(plataforma::roteiro::registros().empty());
}

TEST_F(FuncoesFormula, CalculatorWithoutWindowOrScriptIsCancelled) {
    plataforma::roteiro::desativar();
    EXPECT_EQ(pedirValorCalculadora("", "Value"), 999999);
    plataforma::roteiro::ativar();
}

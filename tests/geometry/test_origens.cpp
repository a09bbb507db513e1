// Origins: the O statement's table and the transform of local points.
#include <cmath>

#include "apoio_geometria.h"
#include "platform/widgets/caixas.h"
#include "statements/geometry/instrucao_origem.h"
#include "language/leitura_valores.h"

using plataforma::roteiro::responderCaixa;

namespace {
// One argument as the tokenizer hands it over: the name prefix, the value,
// the text as written.
struct Argumento {
    std::string prefixo;
    double valor;
    std::string texto;
};
}  // namespace

namespace {

class Origens : public AmbienteGeometria {
protected:
    // "O n = ..." as the tokenizer hands it over.
    int32_t o(double n, std::vector<Argumento> resto = {}) {
        std::vector<Argumento> args{{"O", n, "O" + formatarNumero(n, "...3..")}};
        args.insert(args.end(), resto.begin(), resto.end());
        LinhaPrograma linha;
        linha.texto = "O line";
        linha.tokensEmUso = static_cast<int32_t>(args.size());
        linha.tokens.resize(args.size() + 1 + tokensReserva);
        for (size_t i = 0; i < args.size(); ++i) {
            Token& t = linha.tokens[i + 1];
            t.nome = args[i].prefixo;
            t.valor = args[i].valor;
            t.texto = args[i].texto;
        }
        const LinhaPrograma antes = linha;
        const int32_t resultado = definirOrigem(linha);
        // The statement's tokens are read, never rewritten.
        for (size_t i = 1; i <= args.size(); ++i) EXPECT_EQ(linha.tokens[i].valor, antes.tokens[i].valor);
        return resultado;
    }
    static Argumento arg(const char* prefixo, double valor, const char* texto) { return {prefixo, valor, texto}; }
};

TEST_F(Origens, ResetLeavesTheAbsoluteOriginNamedFromTheKeywords) {
    ASSERT_EQ(documentoAtual.tabelaOrigens.size(), 1u);
    EXPECT_EQ(documentoAtual.tabelaOrigens[0].nome, "(X0,Y0,A0)");
    EXPECT_EQ(documentoAtual.tabelaOrigens[0].tipo, tipoPonto);
    EXPECT_EQ(documentoAtual.origemAtual, 0);
}

TEST_F(Origens, LocalPointsAreTurnedAndMovedByTheCurrentOrigin) {
    ASSERT_EQ(o(1, {arg("X", 100, "X100"), arg("Y", 0, "Y0"), arg("A", 90, "A90")}), 0);
    EXPECT_EQ(documentoAtual.origemAtual, 1);
    EXPECT_EQ(documentoAtual.tabelaOrigens[1].nome, "(X100,Y0,A90)");
    Elemento p = transformarPonto(10, 0);
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 10, 1e-9);
    EXPECT_EQ(p.tipo, tipoPonto);
    ASSERT_EQ(o(0), 0);
    p = transformarPonto(10, 0);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 0);
    ASSERT_EQ(o(1), 0);  // selecting an existing origin
    EXPECT_NEAR(transformarPonto(0, 5).x, 95, 1e-9);
}

TEST_F(Origens, PointArgumentGivesThePositionAndAGivesTheAngle) {
    Elemento p5 = ponto(30, 40, 5);
    guardarPonto(p5, false);
    ASSERT_EQ(o(2, {arg("P", 5, "P5")}), 0);
    EXPECT_EQ(documentoAtual.tabelaOrigens[2].x, 30);
    EXPECT_EQ(documentoAtual.tabelaOrigens[2].inicio, 0);
    // The point's written text gives no angle (an A there belongs to an
    // expression); the angle comes as its own argument.
    ASSERT_EQ(o(5, {arg("P", 5, "P(A2)")}), 0);
    EXPECT_EQ(documentoAtual.tabelaOrigens[5].inicio, 0);
    // The angle comes as its own argument, as the tokenizer hands it over.
    ASSERT_EQ(o(3, {arg("P", 5, "P5"), arg("A", 45, "A45")}), 0);
    EXPECT_EQ(documentoAtual.tabelaOrigens[3].y, 40);
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaOrigens[3].inicio, 45 / 180.0 * piSistema);
    // A later argument overrides an earlier one.
    ASSERT_EQ(o(4, {arg("P", 5, "P5"), arg("X", 0, "X0")}), 0);
    EXPECT_EQ(documentoAtual.tabelaOrigens[4].x, 0);
    EXPECT_EQ(documentoAtual.tabelaOrigens[4].y, 40);
}

TEST_F(Origens, DefiningBeyondTheTableGrowsItWithEmptyOrigins) {
    ASSERT_EQ(o(1, {arg("X", 1, "X1")}), 0);
    ASSERT_EQ(o(5, {arg("X", 1, "X1"), arg("Y", 1, "Y1")}), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 5);
    EXPECT_EQ(documentoAtual.tabelaOrigens.size(), 6u);
    ASSERT_EQ(o(3), 0);
    EXPECT_EQ(transformarPonto(2, 3).x, 2);
}

TEST_F(Origens, InchesScaleTheOriginAndItIsNamedInInches) {
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(o(1, {arg("X", 1, "X1"), arg("Y", 1, "Y1")}), 0);
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaOrigens[1].x, 25.4);
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaOrigens[1].y, 25.4);
    EXPECT_EQ(documentoAtual.tabelaOrigens[1].nome, "(X1,Y1,A0)");
    // Lengths read from typed text are in the user's units too.
    Elemento p = transformarPonto(lerComprimento("1"), 0);
    EXPECT_DOUBLE_EQ(p.x, 50.8);
}

TEST_F(Origens, BadNumbersAndArgumentsFailWithMessage2AndChangeNothing) {
    ASSERT_EQ(o(1, {arg("X", 7, "X7")}), 0);
    struct Caso { double n; std::vector<Argumento> resto; const char* palavra; };
    const Caso casos[] = {
        {3, {}, "O3"},                                   // selecting beyond the table
        {-1, {}, "O-1"},                                 // a negative selection
        {-1, {{"X", 1, "X1"}}, "O-1"},                   // a negative definition
        {valorAusente, {{"X", 1, "X1"}}, "O999999"},     // no number
        {2000000000, {{"X", 1, "X1"}}, "O2000000000"},   // a table that cannot grow that far
        {2, {{"Z", 1, "Z1"}}, "Z1"},                     // an unknown argument
    };
    for (const Caso& c : casos) {
        responderCaixa(plataforma::respostaOk);
        limparErro("");
        EXPECT_EQ(o(c.n, c.resto), 2) << c.palavra;
        EXPECT_EQ(ultimoErro.numeroErro, 2) << c.palavra;
        EXPECT_EQ(ultimoErro.textoErro2, c.palavra);
        EXPECT_EQ(documentoAtual.origemAtual, 1);
        EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 1);
        EXPECT_EQ(documentoAtual.tabelaOrigens.size(), 2u);
    }
}

TEST_F(Origens, MissingPointAndRefusedArgumentFail) {
    responderCaixa(plataforma::respostaOk);
    EXPECT_EQ(o(1, {arg("P", 9, "P9")}), 2);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 0);
    // A value the parameter check refuses (a point reference that is no
    // number) stops the statement before anything is stored.
    responderCaixa(plataforma::respostaOk);
    EXPECT_EQ(o(1, {arg("X", 1, "X1"), arg("P", -3, "P-3")}), 2);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 0);
    EXPECT_EQ(documentoAtual.origemAtual, 0);
}

}  // namespace

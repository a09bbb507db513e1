// Typed point entry and pick registration: the expression each entry builds,
// the point it registers and the displacement from the previous pick.
#include <functional>
#include <utility>

#include "statements/geometry/entrada_pontos.h"
#include "language/expressoes.h"
#include "platform/widgets/caixas.h"
#include "tests/geometry/ambiente_instrucoes.h"
#include "support/interacao_teste.h"
#include "texts/listas.h"

namespace {

class EntradaPontos : public AmbienteInstrucoes {
protected:
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        cursorElementos = {};
        elementoAtual = {};
        referenciaSelecionada.clear();
        anguloForma = 0;
        servicosEntrada::habilitarBotoesDigitacao = [this](bool ligar) { botoes.push_back(ligar); };
        // Without the sketch's grid snap, displacements round to the decimals.
        gradeX = std::exchange(servicosEntrada::ajustarXNaGrade, nullptr);
        gradeY = std::exchange(servicosEntrada::ajustarYNaGrade, nullptr);
    }
    void TearDown() override {
        servicosEntrada::habilitarBotoesDigitacao = nullptr;
        servicosEntrada::ajustarXNaGrade = std::move(gradeX);
        servicosEntrada::ajustarYNaGrade = std::move(gradeY);
        AmbienteInstrucoes::TearDown();
    }
    std::function<double(double)> gradeX, gradeY;
    static void responder(const std::string& caixas, int resposta = 1) {
        plataforma::roteiro::acrescentar({"xy", resposta, caixas, {}});
    }
    std::vector<bool> botoes;
};

}  // namespace

TEST_F(EntradaPontos, EachEntryBuildsItsExpression) {
    programa({"P5 = X100, Y50", "L1 = X3, Y4, X9, Y9"});
    constexpr auto xy = EntradaCoordenadas::cartesianas;
    constexpr auto ma = EntradaCoordenadas::polares;
    struct Caso {
        EntradaCoordenadas modo;
        const char* caixas;
        const char* referencia;
        const char* ponto;
    };
    const Caso casos[] = {
        {xy, "10\n\n", "(10,0)", "10 0"},
        {ma, "10\n90\n", "(M10,A90)", "0 10"},
        {xy, "10\n20\nP5", "(pr,P5,(10,20))", "110 70"},
        {xy, "\n\nP5", "P5", "100 50"},
        {xy, "\n\n", "(0,0)", "0 0"},
        // a point reference typed into the first box is used as it is
        {xy, "(pi,L1)\n\n", "((pi,L1))", "3 4"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caixas);
        responder(caso.caixas);
        ASSERT_TRUE(digitarCoordenadas(caso.modo));
        EXPECT_EQ(referenciaSelecionada, caso.referencia);
        EXPECT_EQ(descreverTeste(elementoAtual), caso.ponto);
        EXPECT_EQ(cursorElementos[0].nome, caso.referencia);
        EXPECT_EQ(cursorElementos[1].nome, caso.referencia);
    }
    // the dialog's keys name the values: X, Y, P or M, A, P
    const auto& registros = plataforma::roteiro::registros();
    EXPECT_EQ(registros[0].texto, "X\nY\nP");
    EXPECT_EQ(registros[1].texto, "M\nA\nP");
    EXPECT_EQ(botoes.size(), 12u);
    EXPECT_FALSE(botoes[0]);
    EXPECT_TRUE(botoes[1]);
}

TEST_F(EntradaPontos, RegistrationMeasuresFromThePreviousPick) {
    registrarSelecao(criarPontoXY(10, 10), "P1");
    anguloForma = piSistema / 2;
    registrarSelecao(criarPontoXY(13, 14.00004), "P2");
    // (3, 4.00004) turned by -90 degrees, rounded to three decimals
    EXPECT_DOUBLE_EQ(deslocamentoFormaX, 4);
    EXPECT_DOUBLE_EQ(deslocamentoFormaY, -3);
    EXPECT_EQ(referenciaSelecionada, "P2");
    EXPECT_EQ(cursorElementos[1].x, 13);
}

TEST_F(EntradaPontos, CancelledOrFailedEntryRegistersNothing) {
    registrarSelecao(criarPontoXY(1, 2), "P7");
    responder("10\n20\n", 0);
    EXPECT_FALSE(digitarCoordenadas(EntradaCoordenadas::cartesianas));
    // a reference that yields no point (there is no line 99)
    responder("(pi,L99)\n\n");
    // each level of the evaluation says "Element not existent." once
    for (int i = 0; i < 4; ++i) plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_FALSE(digitarCoordenadas(EntradaCoordenadas::cartesianas));
    EXPECT_TRUE(plataforma::roteiro::vazio());
    EXPECT_EQ(referenciaSelecionada, "P7");
    EXPECT_EQ(descreverTeste(elementoAtual), "1 2");
}

// A coordinate box that holds no number says so, naming the box and the
// text, in one box, and registers nothing; numbers pass.
TEST_F(EntradaPontos, ATextThatIsNoNumberIsRefusedAsSuch) {
    programa({"P5 = X100, Y50"});
    struct Caso {
        EntradaCoordenadas modo;
        const char* caixas;
        const char* caixa;  // the box's head and text, or "" when accepted
        const char* texto;
    };
    constexpr auto xy = EntradaCoordenadas::cartesianas;
    constexpr auto ma = EntradaCoordenadas::polares;
    const Caso casos[] = {
        {xy, "abc\n\n", "X", "abc"},
        {xy, "10\nxyz\n", "Y", "xyz"},
        {xy, "P5\n\n", "X", "P5"},
        {ma, "abc\n90\n", "M", "abc"},
        {xy, "10\n4\n", "", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caixas);
        plataforma::roteiro::limpar();
        registrarSelecao(criarPontoXY(1, 2), "P7");
        responder(caso.caixas);
        const bool aceito = *caso.caixa == 0;
        if (!aceito) plataforma::roteiro::responderCaixa(plataforma::respostaOk);
        EXPECT_EQ(digitarCoordenadas(caso.modo), aceito);
        EXPECT_TRUE(plataforma::roteiro::vazio());
        std::vector<std::string> caixas;
        for (const auto& r : plataforma::roteiro::registros())
            if (r.tipo == "caixa") caixas.push_back(r.texto);
        if (aceito) {
            EXPECT_TRUE(caixas.empty());
            EXPECT_EQ(descreverTeste(elementoAtual), "10 4");
            continue;
        }
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_EQ(caixas[0], std::string(caso.caixa) + ": " + obterMensagemGeral(3701) + "\n" + caso.texto + "\n\n");
        EXPECT_EQ(obterMensagemGeral(3701), "The value is not a number.");
        EXPECT_EQ(referenciaSelecionada, "P7");
    }
}

// A typed reference to a deleted point registers nothing, as for a missing one.
TEST_F(EntradaPontos, ADeletedPointIsNoEntry) {
    programa({"P5 = X100, Y50", "P6 = X1, Y1", "DEL, P6"});
    registrarSelecao(criarPontoXY(1, 2), "P7");
    for (const char* caixas : {"\n\nP6", "\n\nP9"}) {
        responder(caixas);
        EXPECT_FALSE(digitarCoordenadas(EntradaCoordenadas::cartesianas)) << caixas;
    }
    EXPECT_EQ(referenciaSelecionada, "P7");
    responder("\n\nP5");
    EXPECT_TRUE(digitarCoordenadas(EntradaCoordenadas::cartesianas));
    EXPECT_EQ(descreverTeste(elementoAtual), "100 50");
}

TEST_F(EntradaPontos, LMAScreenFillsTheNumericDialog) {
    valoresDialogoMA = {"a", "b", "c"};
    plataforma::roteiro::acrescentar({"parametros", 0, "", {}});
    EXPECT_FALSE(pedirParametrosLMA());
    EXPECT_EQ(valoresDialogoMA[0], "a");
    plataforma::roteiro::acrescentar({"parametros", 1, "25\n30\nL4", {}});
    EXPECT_TRUE(pedirParametrosLMA());
    EXPECT_EQ(plataforma::roteiro::registros().back().titulo, "LMA");
    EXPECT_EQ(valoresDialogoMA, (std::array<std::string, 3>{"25", "30", "L4"}));
}

// With no XY or parameter window the dialogs are asked of the interaction in
// force, which a program without windows may answer itself: no script is read.
TEST_F(EntradaPontos, WithoutWindowsTheDialogsAskTheInteraction) {
    InteracaoQueResponde responde({true, 1, "10\n20\n"});
    auto janelaXY = std::exchange(servicosEntrada::mostrarDialogoXY, nullptr);
    auto janelaParametros = std::exchange(servicosEntrada::perguntarParametros, nullptr);
    plataforma::roteiro::desativar();
    bool digitado = false, parametros = false;
    {
        const EscopoInteracao escopo(responde);
        digitado = digitarCoordenadas(EntradaCoordenadas::cartesianas);
        parametros = pedirParametrosLMA();
    }
    plataforma::roteiro::ativar();
    servicosEntrada::mostrarDialogoXY = std::move(janelaXY);
    servicosEntrada::perguntarParametros = std::move(janelaParametros);
    EXPECT_TRUE(digitado);
    EXPECT_EQ(referenciaSelecionada, "(10,20)");
    EXPECT_TRUE(parametros);
    EXPECT_EQ(valoresDialogoMA, (std::array<std::string, 3>{"10", "20", ""}));
    ASSERT_EQ(responde.pedidos.size(), 2u);
    EXPECT_EQ(responde.pedidos[0].tipo + "|" + responde.pedidos[0].texto, "xy|X\nY\nP");
    EXPECT_EQ(responde.pedidos[1].tipo + "|" + responde.pedidos[1].titulo, "parametros|LMA");
    EXPECT_TRUE(plataforma::roteiro::registros().empty());
}

// The cutting language's boxes and error signal: exact box texts and state.
#include <gtest/gtest.h>

#include "language/interpretador.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"
#include "support/codigos_teste.h"

using namespace plataforma;

// Checks the text, icon, buttons and after-effects of the error and warning boxes, and the signal
// that turns numeric codes into such boxes. The tests queue OK answers in roteiro, trigger the
// boxes, then read back the recorded box and the globals ultimoErro and estadoErroTecnologia. The
// message lists and those globals are shared between tests, so SetUp refills or resets them before
// each one.
class MensagensTecnologia : public ::testing::Test {
protected:
    void SetUp() override {
        roteiro::limpar();
        numerosMensagensCorte.clear();
        textosMensagensCorte.clear();
        gravaMsgModulo("1 Syntax error.");
        gravaMsgModulo("2 Element not existent.");
        gravaMsgModulo("5 Excess of parameters.");
        gravaMsgModulo("35 Wrong parameters in the special word.");
        gravaMsgModulo("120.3 Parameter must be integer >= 0.");
        limparErro("");
        estadoErroTecnologia.subCodigoErroTecnologia = 0;
        // The signal test expects this text as the middle line of its boxes.
        linhaCorrente.linhaAtual.texto = "CUT, PF3";
    }
    // Needs at least one recorded box, since back() on an empty list is undefined.
    static std::string ultimaCaixa() { return roteiro::registros().back().texto; }
};

TEST_F(MensagensTecnologia, ErrorBoxTextAndState) {
    roteiro::responderCaixa(respostaOk);
    mostrarErroTecnologia(CodigoMensagem{120, 3}, "A", "B");
    const auto& caixa = roteiro::registros().back();
    EXPECT_EQ(caixa.texto, "Parameter must be integer >= 0.\nA\nB");
    EXPECT_EQ(caixa.titulo, "Orvane");
    EXPECT_EQ(caixa.icone, static_cast<int>(Icone::aviso));
    EXPECT_EQ(caixa.botoes, static_cast<int>(Botoes::ok));
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{120, 3}));
    EXPECT_EQ(ultimoErro.textoErro1, "A");
    EXPECT_EQ(ultimoErro.textoErro2, "B");
    EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);
    // SetUp left 0 here, so the 1 comes from this call; it is not the message's own part number,
    // which is 3.
    EXPECT_EQ(estadoErroTecnologia.subCodigoErroTecnologia, 1);

    // No message part: the box begins with the line feed; a missing number
    // shows only the texts.
    roteiro::responderCaixa(respostaOk);
    roteiro::responderCaixa(respostaOk);
    mostrarErroTecnologia(0, "x", "");
    EXPECT_EQ(ultimaCaixa(), "\nx\n");
    mostrarErroTecnologia(77, "x", "y");
    EXPECT_EQ(ultimaCaixa(), "\nx\ny");
    EXPECT_EQ(ultimoErro.numeroErro, 77);
}

TEST_F(MensagensTecnologia, WarningBoxChangesNoState) {
    roteiro::responderCaixa(respostaOk);
    roteiro::responderCaixa(respostaOk);
    mostrarAvisoTecnologia(2, "P7");
    EXPECT_EQ(ultimaCaixa(), "Element not existent.\nP7");
    mostrarAvisoTecnologia(0, "only text");
    // A warning takes one text, so there is one line feed and none at the end, unlike the error
    // box above.
    EXPECT_EQ(ultimaCaixa(), "\nonly text");
    EXPECT_EQ(roteiro::registros().back().icone, static_cast<int>(Icone::aviso));
    EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 0);
    EXPECT_EQ(ultimoErro.numeroErro, 0);
}

TEST_F(MensagensTecnologia, SignalTurnsCodesIntoBoxes) {
    struct Caso {
        int32_t codigo, subCodigo;
        const char* texto;
        int32_t numero;
    };
    // Codes 880 and 890 give messages 1 and 2 with sub code 0; for 900 and 910 the sub code names
    // the message, so 900 with 35 shows message 35.
    const Caso casos[] = {
        {880, 0, "Syntax error.\nCUT, PF3\n", 1},
        {890, 0, "Element not existent.\nCUT, PF3\n", 2},
        {900, 35, "Wrong parameters in the special word.\nCUT, PF3\n", 35},
        {910, 5, "Excess of parameters.\nCUT, PF3\n", 5},
    };
    for (const Caso& c : casos) {
        limparErro("");
        // The sub code is input to the signal, so it must be set before the call.
        estadoErroTecnologia.subCodigoErroTecnologia = c.subCodigo;
        roteiro::responderCaixa(respostaOk);
        sinalizarErroCL(c.codigo);
        EXPECT_EQ(ultimaCaixa(), c.texto) << c.codigo;
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.numero));
        EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);
    }
    // Any other code shows nothing but still marks the error.
    const size_t caixas = roteiro::registros().size();
    // The last round left the flag at 1 and error number 5; clearing them makes the checks below
    // speak for code 123 alone.
    limparErro("");
    sinalizarErroCL(123);
    EXPECT_EQ(roteiro::registros().size(), caixas);
    EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);
    EXPECT_EQ(ultimoErro.numeroErro, 0);
}

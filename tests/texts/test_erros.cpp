// The error road: box text, recorded error and flag.
#include <gtest/gtest.h>

#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"
#include "support/codigos_teste.h"

using namespace plataforma;

// Drives reportarErro and compares what it shows with what it records. The fixture loads a small
// message table, roteiro answers each box in place of a user and keeps its text, title, icon and
// buttons, and the tests read those records next to ultimoErro and estadoErroTecnologia. All of
// this is global state, so an answer has to be queued before the call that opens a box, and the
// records read after it.
class Erros : public ::testing::Test {
protected:
    // The message lists outlive a test, so they are emptied and refilled here. Only 113 and 120.3
    // get a text, which is what lets 777 serve below as a number without one.
    void SetUp() override {
        roteiro::limpar();
        numerosMensagensGerais.clear();
        textosMensagensGerais.clear();
        incluirMensagemGeral("113 Parameter error.");
        incluirMensagemGeral("120.3 Parameter must be integer >= 0.");
        limparErro("");
    }
};

TEST_F(Erros, BoxTextAndRecord) {
    roteiro::responderCaixa(respostaOk);
    reportarErro(113, "P1=X,Y", "X", "", true);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    const auto& caixa = roteiro::registros()[0];
    // No statement name: the head line is the message alone.
    EXPECT_EQ(caixa.texto, "Parameter error.\nP1=X,Y\n\nX");
    EXPECT_EQ(caixa.titulo, "Orvane");
    EXPECT_EQ(caixa.icone, static_cast<int>(Icone::aviso));
    EXPECT_EQ(caixa.botoes, static_cast<int>(Botoes::ok));
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    EXPECT_EQ(ultimoErro.textoErro1, "P1=X,Y");
    EXPECT_EQ(ultimoErro.textoErro2, "X");
    EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);
}

// The prefix depends on the number, not on a text being found: 0 drops "PF" and leaves the head
// line empty, while 777 still gives "PF: " with nothing after it.
TEST_F(Erros, HeadLineOnlyAboveZeroAndPrefixC) {
    roteiro::responderCaixa(respostaOk);
    roteiro::responderCaixa(respostaOk);
    roteiro::responderCaixa(respostaOk);
    reportarErro(0, "linha", "palavra", "PF", true);
    reportarErro(777, "linha", "", "PF", true);
    reportarErro(CodigoMensagem{120, 3}, "a", "b", "PF", true);
    EXPECT_EQ(roteiro::registros()[0].texto, "\nlinha\n\npalavra");
    EXPECT_EQ(roteiro::registros()[1].texto, "PF: \nlinha\n\n");
    EXPECT_EQ(roteiro::registros()[2].texto, "PF: Parameter must be integer >= 0.\na\n\nb");
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{120, 3}));
}

// The record keeps the message with its sub-code, exactly as reported.
TEST_F(Erros, RecordWithoutBoxKeepsTheSubCode) {
    struct Caso { CodigoMensagem numero; int32_t inteiro, subcodigo; };
    // A plain number converts to a CodigoMensagem with sub-code 0, so 37 must come back as 37 and
    // 0.
    for (Caso c : {Caso{{120, 5}, 120, 5}, Caso{{2203, 1}, 2203, 1}, Caso{0, 0, 0}, Caso{37, 37, 0}}) {
        limparErro("x");
        reportarErro(c.numero, "A", "B", "", false);
        EXPECT_EQ(ultimoErro.numeroErro, c.numero) << c.numero;
        EXPECT_EQ(ultimoErro.numeroErro.numero(), c.inteiro) << c.numero;
        EXPECT_EQ(ultimoErro.numeroErro.subcodigo(), c.subcodigo) << c.numero;
        EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);
    }
    // Checked once after the loop, since nothing clears the records between cases: a box from any
    // of the four would still be here.
    EXPECT_TRUE(roteiro::registros().empty());
}

// Each way a box is asked for: its exact text (or no box) and the record it
// leaves, the same whether the box is shown or not.
TEST_F(Erros, BoxTextAndRecordOfEachCase) {
    struct Caso {
        const char* nome;
        CodigoMensagem numero;
        const char* textoC;
        bool mostrar;
        const char* caixa;  // nullptr: no box
        int32_t registrado;
    };
    // Expected texts read head line, reported line, blank line, word. The two shown cases with
    // number 0 expect the same text, with and without "PF".
    const Caso casos[] = {
        {"no prefix", 113, "", true, "Parameter error.\nP1=X,Y\n\nX", 113},
        {"no message number", 0, "", true, "\nP1=X,Y\n\nX", 0},
        {"no message number with a prefix", 0, "PF", true, "\nP1=X,Y\n\nX", 0},
        {"number without a text", 777, "", true, "\nP1=X,Y\n\nX", 777},
        {"prefix", 113, "PF", true, "PF: Parameter error.\nP1=X,Y\n\nX", 113},
        {"sub-code", {120, 3}, "", true, "Parameter must be integer >= 0.\nP1=X,Y\n\nX", 120},
        {"no box", 113, "", false, nullptr, 113},
        {"no box, no message number", 0, "PF", false, nullptr, 0},
    };
    for (const Caso& c : casos) {
        // Drops the previous case's box, so that a count of 1 and index 0 mean this case, along
        // with an answer a boxless case left unused.
        roteiro::limpar();
        // Queued even when no box is expected: an unwanted box is then answered and recorded, and
        // the empty check below reports it.
        roteiro::responderCaixa(respostaOk);
        limparErro("linha anterior");
        reportarErro(c.numero, "P1=X,Y", "X", c.textoC, c.mostrar);
        if (c.caixa) {
            // ASSERT guards the index 0 reads that follow; a failure here leaves the whole test,
            // so later cases do not run.
            ASSERT_EQ(roteiro::registros().size(), 1u) << c.nome;
            EXPECT_EQ(roteiro::registros()[0].texto, c.caixa) << c.nome;
            EXPECT_EQ(roteiro::registros()[0].titulo, "Orvane") << c.nome;
            EXPECT_EQ(roteiro::registros()[0].icone, static_cast<int>(Icone::aviso)) << c.nome;
        } else {
            EXPECT_TRUE(roteiro::registros().empty()) << c.nome;
        }
        // The record keeps the code as reported, sub-code and all; its whole
        // number is the message's (120 of 120.3).
        EXPECT_EQ(ultimoErro.numeroErro, c.numero) << c.nome;
        EXPECT_EQ(ultimoErro.numeroErro.numero(), c.registrado) << c.nome;
        EXPECT_EQ(ultimoErro.textoErro1, "P1=X,Y") << c.nome;
        EXPECT_EQ(ultimoErro.textoErro2, "X") << c.nome;
        EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1) << c.nome;
    }
}

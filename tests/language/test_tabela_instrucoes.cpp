// The statement table, through the real line interpreter: a first word reaches
// the handler registered for its row (by any word of the row), a row with no
// handler fails with message 37 and stores nothing, the words no row names go
// to the cutting technology, a second registration replaces the first, and a
// cell that keys no row a family answers is refused; the interpreter's own
// statements answer with every handler emptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "language/controle.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"
#include "vocabulary/palavras_chave.h"
#include "wiring/ligacao_instrucoes.h"

namespace {

class TabelaInstrucoes : public ::testing::Test {
protected:
    void TearDown() override {
        restaurarManipuladores();
        reiniciarPilhaBlocos();
        manterPontosTemporarios = 0;
    }
    // A handler that records "name: statement (mode)" and succeeds.
    ManipuladorInstrucao registrador(const std::string& nome) {
        return [this, nome](LinhaPrograma& linha, ModoLinha modo) -> CodigoMensagem {
            alcancados.push_back(nome + ": " + linha.texto + (modo == ModoLinha::executar ? "" : " (stored)"));
            return 0;
        };
    }
    static int32_t linhasGuardadas() { return documentoAtual.programa.ultimaLinha; }

    SistemaTeste sistema;  // English keywords
    std::vector<std::string> alcancados;
};

using Textos = std::vector<std::string>;

TEST_F(TabelaInstrucoes, EveryWordOfARowReachesItsHandlerWithTheLinesMode) {
    ASSERT_TRUE(registrarInstrucao(kw::ELEM_C, registrador("circle")));
    ASSERT_TRUE(registrarInstrucao(kw::CLIP, registrador("element operation")));
    EXPECT_EQ(executarLinha("C1, X0, Y0, R5", ModoLinha::executar), 0);
    EXPECT_EQ(executarLinha("A2, X0, Y0, R5, A0, A90", ModoLinha::gravar), 0);  // the row's second cell
    EXPECT_EQ(executarLinha("MIRROR, L1, P1", ModoLinha::executar), 0);         // a later cell of its row
    EXPECT_EQ(alcancados, (Textos{"circle: C1, X0, Y0, R5", "circle: A2, X0, Y0, R5, A0, A90 (stored)",
                                  "element operation: MIRROR, L1, P1"}));
    EXPECT_EQ(linhasGuardadas(), 1);
}

TEST_F(TabelaInstrucoes, ARowWithoutAHandlerFailsWithInstructionNotEnabledAndStoresNothing) {
    ASSERT_TRUE(registrarInstrucao(kw::ELEM_L, nullptr));
    EXPECT_FALSE(manipuladorRegistrado(kw::ELEM_L));
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_EQ(executarLinha("L1, P1, P2", ModoLinha::gravar), 37);
    EXPECT_EQ(ultimoErro.numeroErro, 37);
    EXPECT_EQ(ultimoErro.textoErro1, "L1, P1, P2");
    EXPECT_EQ(ultimoErro.textoErro2, "L");
    EXPECT_EQ(plataforma::roteiro::registros().back().texto.rfind("Instruction not enabled.", 0), 0u)
        << plataforma::roteiro::registros().back().texto;
    EXPECT_EQ(linhasGuardadas(), 0);
    EXPECT_EQ(documentoAtual.numLinhas, 0);
}

TEST_F(TabelaInstrucoes, WordsNoRowNamesGoToTheTechnologyOrFailWithoutIt) {
    registrarOutrasPalavras(registrador("cutting"));
    ASSERT_TRUE(registrarInstrucao(kw::ELEM_P, registrador("point")));
    for (const char* linha : {"XYZ1", "5, A", "END", "P1, X1, Y1"})
        EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    EXPECT_EQ(alcancados, (Textos{"cutting: XYZ1", "cutting: 5, A", "cutting: END", "point: P1, X1, Y1"}));

    registrarOutrasPalavras(nullptr);
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_EQ(executarLinha("XYZ1", ModoLinha::executar), 37);
    EXPECT_EQ(ultimoErro.textoErro2, "XYZ");  // the word, its number apart
}

TEST_F(TabelaInstrucoes, ASecondRegistrationReplacesTheFirst) {
    ASSERT_TRUE(registrarInstrucao(kw::ELEM_P, registrador("first")));
    ASSERT_TRUE(registrarInstrucao(kw::ELEM_P, registrador("second")));
    EXPECT_EQ(executarLinha("P1, X1, Y1", ModoLinha::executar), 0);
    EXPECT_EQ(alcancados, Textos{"second: P1, X1, Y1"});
    // The families registering again at a new start leave the table as one
    // registration does: the real point statement answers.
    restaurarManipuladores();
    restaurarManipuladores();
    EXPECT_EQ(executarLinha("P1, X1, Y1", ModoLinha::executar), 0);
    EXPECT_EQ(documentoAtual.numPontos, 1);
    EXPECT_EQ(alcancados.size(), 1u);
}

TEST_F(TabelaInstrucoes, CellsThatKeyNoRowOfAFamilyAreRefusedAndChangeNothing) {
    ASSERT_TRUE(registrarInstrucao(kw::ELEM_C, registrador("circle")));
    // A cell of a row that is not its key, the interpreter's own statements,
    // and a cell of no row.
    for (const kw::Celula celula : {kw::ELEM_A, kw::EXEC, kw::CTRL_REP, kw::SE, kw::SIST, kw::FIM})
        EXPECT_FALSE(registrarInstrucao(celula, registrador("refused"))) << celula;
    EXPECT_FALSE(manipuladorRegistrado(kw::ELEM_A));
    EXPECT_EQ(executarLinha("A2, X0, Y0, R5, A0, A90", ModoLinha::executar), 0);
    EXPECT_TRUE(manipuladorDasOutrasPalavras());
    EXPECT_EQ(alcancados, Textos{"circle: A2, X0, Y0, R5, A0, A90"});
}

TEST_F(TabelaInstrucoes, TheInterpretersOwnStatementsAnswerWithEveryHandlerEmptied) {
    esvaziarTabelaInstrucoes();
    EXPECT_FALSE(manipuladorRegistrado(kw::ELEM_P));
    EXPECT_FALSE(manipuladorDasOutrasPalavras());
    for (const char* linha : {"IF0", "P1, X1, Y1", "ELSE", "ENDIF", "PTEMP", "TESTE"})
        EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    // The point statement, inside the false block, never reached its empty row.
    EXPECT_EQ(profundidadeBlocos, 0);
    EXPECT_EQ(manterPontosTemporarios, -1);
}

}  // namespace

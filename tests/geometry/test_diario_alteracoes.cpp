// The stores' change journal as the observers see it: one publication a
// line, the changes in the order the stores made them, nothing published
// that was not stored.
#include "ambiente_instrucoes.h"

#include "kernel/geometry/diario_alteracoes.h"
#include "platform/widgets/caixas.h"

namespace {

// What one observer saw, one text per change: mudanca, kind, number, key.
std::vector<std::vector<std::string>> publicacoes;

void registrar(const Publicacao& publicacao) {
    std::vector<std::string>& vistas = publicacoes.emplace_back();
    for (const Alteracao& a : publicacao.alteracoes) {
        static const char* const mudancas[] = {"made", "changed", "removed"};
        vistas.push_back(std::string(mudancas[static_cast<int>(a.mudanca)]) + " " + std::to_string(a.tipo) + " " +
                         std::to_string(a.numero) + " " + a.chave);
    }
}

class DiarioAlteracoes : public AmbienteInstrucoes {
protected:
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        publicacoes.clear();
        observarAlteracoes(registrar);
    }
    void TearDown() override {
        esquecerObservadoresAlteracoes();
        AmbienteInstrucoes::TearDown();
    }
};

TEST_F(DiarioAlteracoes, ALinePublishesItsChangesOnceInOrder) {
    ASSERT_EQ(executar("P1 = X0, Y0; P1 = X5, Y5; L1 = X0, Y0, X9, Y0; DEL, P1"), 0);
    ASSERT_EQ(publicacoes.size(), 1u);
    EXPECT_EQ(publicacoes[0], (std::vector<std::string>{"made 1 1 P1", "changed 1 1 P1", "made 2 1 L1",
                                                        "removed 1 1 P1"}));
    // The observer was handed each change once: a line that stores nothing
    // publishes nothing.
    ASSERT_EQ(executar("' a comment"), 0);
    EXPECT_EQ(publicacoes.size(), 1u);
}

// A failing line keeps what its statements stored before the failure, and
// publishes exactly that.
TEST_F(DiarioAlteracoes, AFailingLinePublishesWhatItStored) {
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_NE(executar("P1 = X0, Y0; P2 = P77"), 0);
    EXPECT_TRUE(plataforma::roteiro::vazio());
    ASSERT_EQ(publicacoes.size(), 1u);
    EXPECT_EQ(publicacoes[0], (std::vector<std::string>{"made 1 1 P1"}));
    EXPECT_EQ(ponto(1).numero, 1);
    EXPECT_EQ(documentoAtual.numPontos, 1);
}

// Outside a line (a window's own store, the tests of the stores) each change
// is published as it is made; inside a statement that runs lines of its own,
// each of those lines publishes what is pending.
TEST_F(DiarioAlteracoes, OutsideALineEachChangeIsPublishedAtOnce) {
    Elemento p = criarPontoXY(1, 2);
    p.marca = 3;
    guardarPonto(p, false);
    liberarElemento(tipoPonto, documentoAtual.tabelaPontos[3]);
    EXPECT_EQ(publicacoes, (std::vector<std::vector<std::string>>{{"made 1 3 P3"}, {"removed 1 3 P3"}}));
    EXPECT_EQ(alteracoesPendentes(), 0u);
}

}  // namespace

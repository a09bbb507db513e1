// RETLIN, PFUNI and PFINT: the statements they rewrite themselves into, run
// through the interpreter, and the union's numbering flag.
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "language/celulas_palavras.h"
#include "language/palavras_chave.h"
#include "profiles/comando_pf.h"

namespace {

class InstrucoesCurtas : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        ASSERT_EQ(executar("P3 = X10, Y5"), 0);
        // The union records the lines it is handed and whether it was asked
        // to number after the last profile.
        servicosComandoPF::executarBooleanaPerfis = [this](LinhaPrograma& linha) {
            linhas.push_back(linha.texto);
            aposUltimo.push_back(interpretador.numerarAposUltimo);
            return falhaSoma;
        };
    }
    void TearDown() override {
        servicosComandoPF::desligarTodos();
        AmbientePerfis::TearDown();
    }
    std::vector<std::string> linhas;
    std::vector<bool> aposUltimo;
    int32_t falhaSoma = 0;
};

TEST_F(InstrucoesCurtas, RectangleOfLinesIsTheRectangleShapeAsLooseLines) {
    const std::string retlin = palavraChave(kw::RETLIN);
    ASSERT_EQ(executar(retlin + ", B100, H50, P3, R5"), 0);
    EXPECT_EQ(documentoAtual.numPerfis, 0);
    const int32_t soltas = documentoAtual.numLinhas + documentoAtual.numCirculos;
    EXPECT_EQ(documentoAtual.numLinhas, 4);
    EXPECT_EQ(documentoAtual.numCirculos, 4);
    // The shape itself gives the same elements.
    ASSERT_EQ(executar("PF1, PFRET, B100, H50, P3, R5"), 0);
    ASSERT_EQ(perfil(1).numElementos, soltas);
    for (int32_t i = 0; i < soltas; ++i) {
        const Elemento& e = perfil(1).elementos[static_cast<size_t>(i)];
        const Elemento& solto = e.tipo == tipoReta ? documentoAtual.tabelaLinhas[static_cast<size_t>(i / 2 + 1)]
                                                    : documentoAtual.tabelaCirculos[static_cast<size_t>(i / 2 + 1)];
        EXPECT_EQ(solto.tipo, e.tipo) << i;
        EXPECT_DOUBLE_EQ(solto.x, e.x) << i;
        EXPECT_DOUBLE_EQ(solto.y, e.y) << i;
        EXPECT_DOUBLE_EQ(solto.raio, e.raio) << i;
        EXPECT_DOUBLE_EQ(solto.inicio, e.inicio) << i;
        EXPECT_DOUBLE_EQ(solto.fim, e.fim) << i;
    }
    // A bad argument fails as the shape does, storing nothing.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar(retlin + ", B100, H50, P99"), 0);
    EXPECT_EQ(documentoAtual.numLinhas, 4);
}

TEST_F(InstrucoesCurtas, UnionAndIntersectionRunTheSumsTheyStandFor) {
    const std::string soma = palavraChave(kw::PFOP_SOMA), canc = palavraChave(kw::CANC);
    for (const char* l : {"PF1, PFRET, B10, H10", "PF2, PFRET, B10, H10, P3", "PF4, CIR, D8, P3"})
        ASSERT_EQ(executar(l), 0) << l;
    ASSERT_EQ(executar(palavraChave(kw::PFUNI) + ", PF1, PF2"), 0);
    ASSERT_EQ(executar(palavraChave(kw::PFINT) + ", PF1, PF2, " + canc), 0);
    ASSERT_EQ(executar(palavraChave(kw::PFINT) + ", PF1, PF2, PF4, " + palavraChave(kw::PFOP_OFFSET) + "0.5, " +
                       palavraChave(kw::NA)),
              0);
    const std::vector<std::string> esperadas = {
        // After the last profile in use (4), whatever number is free.
        "PF5," + soma + ",PF1,PF2",
        "PF3," + soma + ",-PF1,-PF2," + canc,
        "PF3," + soma + ",-PF1,-PF2," + palavraChave(kw::PFOP_OFFSET) + "0.5," + palavraChave(kw::NA),
        "PF3," + soma + ",-PF3,-PF4," + palavraChave(kw::PFOP_OFFSET) + "0.5," + palavraChave(kw::NA),
    };
    EXPECT_EQ(linhas, esperadas);
    EXPECT_EQ(aposUltimo, (std::vector<bool>{true, false, false, false}));
    // The flag does not outlive its line.
    EXPECT_FALSE(interpretador.numerarAposUltimo);
    // A failing first sum ends the intersection.
    linhas.clear();
    falhaSoma = 7;
    EXPECT_EQ(executar(palavraChave(kw::PFINT) + ", PF1, PF2, PF4"), 7);
    EXPECT_EQ(linhas.size(), 1u);
}

TEST_F(InstrucoesCurtas, WithoutTheBooleansTheStatementsFailClearly) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10"), 0);
    servicosComandoPF::executarBooleanaPerfis = nullptr;
    plataforma::roteiro::responderCaixa(1);
    limparErro("");
    EXPECT_EQ(executar(palavraChave(kw::PFUNI) + ", PF1, PF1"), 37);
    EXPECT_EQ(ultimoErro.numeroErro, 37);
    EXPECT_EQ(documentoAtual.numPerfis, 1);
}

}  // namespace

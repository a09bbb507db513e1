// The part and remnant statements (PC/PRT, SOBRA) and numbered texts (GR):
// the records they leave (English keywords) and the failures that leave the tables unchanged.
#include <gtest/gtest.h>

#include "apoio_perfis.h"
#include "wiring/nova_sessao.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/utilitarios_linha.h"
#include "wiring/ligacao_instrucoes.h"
#include "statements/profiles/pecas.h"

using plataforma::roteiro::responderCaixa;

namespace {

class Pecas : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        restaurarManipuladores();
        Perfil externo = quadrado(0, 0, 100, true);  // stored clockwise
        Perfil furo = quadrado(10, 10, 30);          // stored counter-clockwise
        Perfil solto = quadrado(300, 0, 10);
        ASSERT_EQ(guardarPerfil(1, externo, ""), 1);
        ASSERT_EQ(guardarPerfil(2, furo, ""), 2);
        ASSERT_EQ(guardarPerfil(3, solto, ""), 3);
    }
    void TearDown() override {
        AmbientePerfis::TearDown();
    }
    static const Peca& peca(int32_t n) { return documentoAtual.tabelaPecas.at(static_cast<size_t>(n)); }
    static std::vector<int32_t> perfisDe(int32_t n) {
        const Peca& p = peca(n);
        const auto& lista = p.itens[listaPerfisPeca];
        return std::vector<int32_t>(lista.begin() + 1, lista.begin() + 1 + p.numItens[listaPerfisPeca]);
    }
};

TEST_F(Pecas, PartListsProfilesOrdersAndLevelsThem) {
    interpretador.numeroLinhaAtual = 7;
    ASSERT_EQ(executar("PRT1, PF1, PF2, NP4, \"Flange A\""), 0);
    const Peca& p = peca(1);
    EXPECT_EQ(p.nome, "PRT1");
    EXPECT_EQ(p.texto, "PF1,PF2,NP4,\"Flange A\"");
    EXPECT_EQ(p.descricao, "\"Flange A\"");  // as the tokenizer gives it
    EXPECT_EQ(p.quantidade, 4);
    EXPECT_EQ(p.linha, 7);
    EXPECT_EQ(perfisDe(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(p.numItens[0] + p.numItens[1] + p.numItens[2] + p.numItens[4], 0);
    EXPECT_FLOAT_EQ(perfil(1).ordem, 1.0f);
    EXPECT_FLOAT_EQ(perfil(2).ordem, 1.1f);
    EXPECT_EQ(perfil(2).nivel, 1);
    EXPECT_GT(calcularAreaPerfil(perfil(1)), 0);  // material counter-clockwise
    EXPECT_LT(calcularAreaPerfil(perfil(2)), 0);  // hole clockwise
    EXPECT_DOUBLE_EQ(p.dxMin, -50);
    EXPECT_DOUBLE_EQ(p.dyMax, 50);
    // The nesting geometry: outer copy counter-clockwise, later ones clockwise.
    ASSERT_EQ(documentoAtual.numGeometriasPecas(), 1);
    const GeometriaPeca& g = documentoAtual.geometriasPecas.at(1);
    ASSERT_EQ(g.numPerfis, 2);
    EXPECT_GT(calcularAreaPerfil(g.perfis.at(1)), 0);
    EXPECT_LT(calcularAreaPerfil(g.perfis.at(2)), 0);
}

TEST_F(Pecas, TablesGrowAndRepeatedStatementsAppend) {
    ASSERT_EQ(executar("PRT1, PF1"), 0);
    ASSERT_EQ(executar("PRT3, PF3"), 0);
    EXPECT_EQ(documentoAtual.numPecas(), 3);
    ASSERT_EQ(documentoAtual.tabelaPecas.size(), 4u);
    EXPECT_EQ(perfisDe(2), std::vector<int32_t>{});  // never given: free
    EXPECT_EQ(peca(3).quantidade, 0);                  // no NP: no limit
    ASSERT_EQ(executar("PRT1, PF2, NP2"), 0);
    EXPECT_EQ(perfisDe(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(peca(1).quantidade, 2);
    ASSERT_EQ(executar("PRT1, PF3"), 0);  // quantity kept without NP
    EXPECT_EQ(peca(1).quantidade, 2);
    EXPECT_EQ(documentoAtual.numGeometriasPecas(), 4);
    // The remnant without a number is entry 0.
    ASSERT_EQ(executar("SOBRA, PF3"), 0);
    EXPECT_EQ(peca(0).nome, "SOBRA");
    EXPECT_EQ(perfisDe(0), std::vector<int32_t>{3});
    EXPECT_EQ(documentoAtual.numPecas(), 3);
    // The reset leaves one cleared entry of each table.
    limparDocumento(documentoAtual);
    ASSERT_EQ(documentoAtual.tabelaPecas.size(), 1u);
    EXPECT_EQ(peca(0).numItens, (std::array<int32_t, 5>{}));
    EXPECT_EQ(documentoAtual.numGeometriasPecas(), 0);
    EXPECT_EQ(documentoAtual.tabelaTextos.size(), 1u);
}

// The part's nesting geometry holds both contours with their polygons, and
// its box is the outline's: 0..100 both ways.
TEST_F(Pecas, NestingGeometryIsBuiltWithThePart) {
    ASSERT_EQ(executar("PRT2, PF1, PF2"), 0);
    ASSERT_EQ(documentoAtual.numGeometriasPecas(), 1);
    const GeometriaPeca& g = documentoAtual.geometriasPecas.at(1);
    ASSERT_EQ(g.numPerfis, 2);
    ASSERT_GE(g.poligonos.size(), 3u);
    EXPECT_GT(g.poligonos[1].numPontos, 2);
    EXPECT_GT(g.poligonos[2].numPontos, 2);
    EXPECT_DOUBLE_EQ(g.xMin, 0);
    EXPECT_DOUBLE_EQ(g.xMax, 100);
    EXPECT_DOUBLE_EQ(g.yMin, 0);
    EXPECT_DOUBLE_EQ(g.yMax, 100);
}

TEST_F(Pecas, FailuresLeaveTheTablesUnchanged) {
    ASSERT_EQ(executar("PRT1, PF1"), 0);
    struct Caso {
        const char* instrucao;
        CodigoMensagem mensagem;  // the statement's code and the record's, sub-code included
    };
    const Caso casos[] = {
        {"PRT1, PF9", 1},        // no such profile
        {"PRT2, PF1, PF0", 1},   // profile 0 is never stored
        {"PRT2, PF-1", 1},
        {"PRT4, PF1, PF1e9", 1}, // far beyond any profile number
        {"SOBRA-2, PF1", 2},    // a negative remnant number would index below the table
        {"SOBRA1e9, PF1", 2},   // the table would grow without bound
        {"GR1e9, text", 51},                       // a whole number beyond the range of a count
        {"PRT2, PF1, NP1e9", 51},
        {"GR-1, text", CodigoMensagem{120, 2}},
        {"PRT2, PF1, NP-1", CodigoMensagem{120, 2}},  // the type check of NP
        {"PRT2, PF1, NP1.5", CodigoMensagem{120, 2}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        responderCaixa(1);
        limparErro("");
        EXPECT_EQ(executar(caso.instrucao), caso.mensagem);
        EXPECT_EQ(ultimoErro.numeroErro, caso.mensagem);
        EXPECT_EQ(documentoAtual.numPecas(), 1);
        EXPECT_EQ(documentoAtual.tabelaPecas.size(), 2u);
        EXPECT_EQ(perfisDe(1), std::vector<int32_t>{1});
        EXPECT_EQ(documentoAtual.numGeometriasPecas(), 1);
        EXPECT_EQ(documentoAtual.numTextos(), 0);
        EXPECT_FLOAT_EQ(perfil(2).ordem, 0.0f);
    }
}

TEST_F(Pecas, NumberedTexts) {
    ASSERT_EQ(executar("GR5, Cut with care"), 0);
    EXPECT_EQ(documentoAtual.numTextos(), 5);
    ASSERT_EQ(documentoAtual.tabelaTextos.size(), 6u);
    EXPECT_EQ(documentoAtual.tabelaTextos[5].texto, "Cut with care");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(documentoAtual.tabelaTextos[static_cast<size_t>(k)].texto, "");
    ASSERT_EQ(executar("GR2"), 0);  // no comma: the whole line
    EXPECT_EQ(documentoAtual.tabelaTextos[2].texto, "GR2");
    EXPECT_EQ(documentoAtual.numTextos(), 5);
    ASSERT_EQ(executar("GR5, P1,P2,P3,P4"), 0);  // stored like a program line
    EXPECT_EQ(documentoAtual.tabelaTextos[5].texto, "P1, TO, P4");
}

}  // namespace

// A picked outline takes the profiles inside it: PF1 (100 x 100) holds the
// hole PF2 and, in it, the island PF4; PF5, inside PF1 too, belongs to
// another part and stays out, as does the loose PF3 outside; the open PF6
// inside is no hole. A sheet outline takes nothing and is never taken.
TEST_F(Pecas, APickedOutlineTakesTheProfilesInsideIt) {
    Perfil ilha = quadrado(20, 20, 5), outra = quadrado(60, 60, 10);
    ASSERT_EQ(guardarPerfil(4, ilha, ""), 4);
    ASSERT_EQ(guardarPerfil(5, outra, ""), 5);
    ASSERT_EQ(executar("PRT9, PF5"), 0);
    Perfil aberto = quadrado(70, 10, 10);
    aberto.elementosAtivos -= 1;
    aberto.elementos.pop_back();
    ASSERT_EQ(guardarPerfil(6, aberto, ""), 6);
    const struct {
        const char* lista;
        const char* esperada;
    } casos[] = {
        {"PF1", "PF1, PF2, PF4"},
        {"PF2", "PF2, PF4"},
        {"PF4, PF1", "PF4, PF1, PF2"},
        {"PF3", "PF3"},
        {"PF1, TO, PF2", "PF1, PF2, PF4"},
        {"", ""},
    };
    for (const auto& c : casos) {
        std::string lista = c.lista;
        incluirPerfisInternos(lista);
        EXPECT_EQ(lista, c.esperada) << c.lista;
    }
    // The part the outline already belongs to keeps its own profiles in.
    ASSERT_EQ(executar("PRT2, PF1, PF2"), 0);
    std::string lista = "PF1";
    incluirPerfisInternos(lista);
    EXPECT_EQ(lista, "PF1, PF2, PF4");
    documentoAtual.tabelaPerfis[1].nome = "BLANK";
    lista = "PF1";
    incluirPerfisInternos(lista);
    EXPECT_EQ(lista, "PF1");
    documentoAtual.tabelaPerfis[1].nome.clear();
    documentoAtual.tabelaPerfis[2].nome = "BLANK";
    lista = "PF1";
    incluirPerfisInternos(lista);
    EXPECT_EQ(lista, "PF1, PF4");
}

// Parts from a list of profiles: PF1 (holding the hole PF2) and PF3 are the
// outer contours; PF4 already belongs to part 2, so it gets no statement.
// The statements wait in the deferred queue and make the parts when it is
// flushed; the free part numbers are taken in order, part 2 skipped.
TEST_F(Pecas, PartsFromAListOfProfilesWaitInTheQueue) {
    Perfil outro = quadrado(500, 0, 10);
    ASSERT_EQ(guardarPerfil(4, outro, ""), 4);
    ASSERT_EQ(executar("PRT2, PF4"), 0);
    EXPECT_EQ(obterPecaDoPerfil("PF4"), 2);
    EXPECT_EQ(obterPecaDoPerfil("PF1"), 0);
    EXPECT_EQ(obterPecaDoPerfil("PF9"), 0);
    EXPECT_EQ(obterPrimeiroIndiceLivre(8), 1);

    numFilaLinhas = 0;
    std::string lista = "PF1, TO, PF4";
    EXPECT_EQ(montarPecaDePerfis(lista, 0), "PF1, PF2, PF3, PF4");
    EXPECT_EQ(lista, "PF1, PF2, PF3, PF4");  // the range unfolded
    ASSERT_EQ(numFilaLinhas, 2);
    EXPECT_EQ(filaLinhas[0], "PRT1, PF1, PF2");
    EXPECT_EQ(filaLinhas[1], "PRT3, PF3");
    EXPECT_EQ(modosFilaLinhas[0], ModoLinha::gravar);
    // Nothing changes until the queue runs.
    EXPECT_EQ(obterPecaDoPerfil("PF1"), 0);

    descarregarFilaLinhas();
    EXPECT_EQ(numFilaLinhas, 0);
    EXPECT_EQ(perfisDe(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(perfisDe(3), (std::vector<int32_t>{3}));
    EXPECT_EQ(obterPecaDoPerfil("PF2"), 1);  // the hole's order is 1.1
    EXPECT_EQ(obterPecaDoPerfil("PF3"), 3);
    EXPECT_EQ(obterPrimeiroIndiceLivre(8), 4);
    // Built again, every contour has its part: nothing is queued.
    lista = "PF1, PF3";
    EXPECT_EQ(montarPecaDePerfis(lista, 0), "PF1, PF3");
    EXPECT_EQ(numFilaLinhas, 0);
    lista = "PF9";
    EXPECT_EQ(montarPecaDePerfis(lista, 0), "");
}

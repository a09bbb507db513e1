// What the sketch shows and lets pick (tree checks, layer masks, the
// inactive-layer option), the colour rule, and the layer statements VIEW and
// OLAYER run through the interpreter.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/geometry/arvore_elementos.h"
#include "support/arvore_teste.h"
#include "language/interpretador.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "statements/display/camadas_arvore.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "statements/display/visibilidade.h"

namespace {

class CamadasEsboco : public ::testing::Test {
protected:
    SistemaTeste sistema;
    plataforma::Arvore arvore;

    void SetUp() override {
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        opcoesCores = OpcoesCores{};
        selecaoDeFerramenta = false;
        numLayers = 1;
    }
    void TearDown() override {
        usarArvoreDocumento(nullptr);
        opcoesCores = OpcoesCores{};
        selecaoDeFerramenta = false;
    }
    // A tree with the geometry group, the point group and one node per point.
    void montarArvore() {
        arvore.adicionar("", "geo", "Geometry");
        arvore.adicionar("geo", "p", "Points");
        for (const char* chave : {"geo", "p"}) arvore.definirMarcado(arvore.localizar(chave), true);
        usarArvoreDocumento(&arvore);
    }
    Elemento ponto(int32_t numero, int32_t layer) {
        Elemento e;
        e.tipo = tipoPonto;
        e.numero = numero;
        e.layer = layer;
        e.nome = "P" + std::to_string(numero);
        if (arvore.localizar(e.nome) < 0) arvore.adicionar("p", e.nome, e.nome);
        arvore.definirMarcado(arvore.localizar(e.nome), true);
        return e;
    }
};

TEST_F(CamadasEsboco, TreeChecksLayerMaskAndNumberDecideWhatIsShown) {
    montarArvore();
    documentoAtual.layersVisiveis = 0b11;
    const Elemento p1 = ponto(1, 0), p2 = ponto(2, 1), p3 = ponto(3, 2);
    EXPECT_TRUE(testarElementoVisivel(p1));
    EXPECT_TRUE(testarElementoVisivel(p2));
    EXPECT_FALSE(testarElementoVisivel(p3));  // layer 2 hidden
    Elemento vazio = p1;
    vazio.numero = 0;
    EXPECT_FALSE(testarElementoVisivel(vazio));  // an empty slot is never shown
    arvore.definirMarcado(arvore.localizar("P2"), false);
    EXPECT_FALSE(testarElementoVisivel(p2));
    Elemento semNo = p1;
    semNo.nome = "P9";
    EXPECT_FALSE(testarElementoVisivel(semNo));  // a failed lookup hides
    // Sets: a named set without a node counts as shown; profiles need theirs.
    ConjuntoPontos c;
    c.nome = "SET1";
    EXPECT_TRUE(testarConjuntoVisivel(c));
    // A profile's node is keyed by its key, as the profile store adds it.
    Perfil pf;
    pf.chave = "PF1";
    EXPECT_FALSE(testarPerfilVisivel(pf));
    arvore.adicionar("geo", "PF1", "PF1");
    arvore.definirMarcado(arvore.localizar("PF1"), true);
    EXPECT_TRUE(testarPerfilVisivel(pf));
    pf.marca = -1;  // a tool's temporary profile
    EXPECT_FALSE(testarPerfilVisivel(pf));
    // Unchecking the geometry group hides everything.
    arvore.definirMarcado(arvore.localizar("geo"), false);
    EXPECT_FALSE(testarElementoVisivel(p1));
    EXPECT_FALSE(testarConjuntoVisivel(c));
    pf.marca = 0;
    EXPECT_FALSE(testarPerfilVisivel(pf));
}

TEST_F(CamadasEsboco, InactiveLayersAndUnpickableLayersKeepObjectsOutOfReach) {
    montarArvore();
    documentoAtual.layersVisiveis = -1;
    documentoAtual.numeroLayerAtual = 1;
    const Elemento p = ponto(1, 2);
    opcoesCores.layersInativos = true;
    EXPECT_TRUE(testarElementoSelecionavel(p));  // outside a tool's pick
    selecaoDeFerramenta = true;
    EXPECT_TRUE(testarElementoVisivel(p));
    EXPECT_FALSE(testarElementoSelecionavel(p));
    selecaoDeFerramenta = false;
    // A layer filled by an import: its elements cannot be picked, its
    // profiles can.
    documentoAtual.layersSelecionaveis = ~(1 << 2);
    EXPECT_FALSE(testarElementoSelecionavel(p));
    arvore.adicionar("geo", "PF1", "PF1");
    arvore.definirMarcado(arvore.localizar("PF1"), true);
    Perfil pf;
    pf.chave = "PF1";
    pf.layer = 2;
    EXPECT_TRUE(testarPerfilSelecionavel(pf));
}

TEST_F(CamadasEsboco, ColourRuleOfLayersOptionsAndSelection) {
    const auto& cores = parametrosSistema.coresSistema;
    plataforma::SuperficieGravacao superficie(10, 10);
    contextoDesenho().superficie = &superficie;
    struct Caso {
        bool inativos, sistema;
        bool passagem;  // the current layer's pass
        int32_t corTipo, esperada;
    };
    const Caso casos[] = {
        {false, true, true, cores[2], cores[2]},
        {false, false, true, cores[2], parametrosSistema.coresLayers[3]},
        {true, true, false, cores[2], cores[11]},   // other-layers pass: inactive colour
        {true, true, true, cores[2], cores[2]},   // the current layer keeps its colour
        {true, false, false, cores[8], cores[8]},   // the selection colour stays
    };
    for (const Caso& caso : casos) {
        opcoesCores = {caso.inativos, caso.sistema};
        desenhandoLayerAtual = caso.passagem;
        contextoDesenho().corCaneta = -5;
        aplicarCorElemento(3, caso.corTipo);
        EXPECT_EQ(contextoDesenho().corCaneta, caso.esperada);
        EXPECT_EQ(superficie.caneta().cor, caso.esperada);
    }
    desenhandoLayerAtual = true;
    contextoDesenho().superficie = nullptr;
}

TEST_F(CamadasEsboco, ViewStatementShowsExactlyTheListedLayers) {
    ASSERT_EQ(executarLinha("VIEW, LAYER1, LAYER3", ModoLinha::executar), 0);
    EXPECT_EQ(documentoAtual.layersVisiveis, 0b1010);
    ASSERT_EQ(executarLinha("VIEW", ModoLinha::executar), 0);
    EXPECT_EQ(documentoAtual.layersVisiveis, 0);
}

TEST_F(CamadasEsboco, LayerOriginMovesAndTurnsOnlyItsLayer) {
    for (const char* linha : {"P1 = X1, Y1", "LAYER1", "P5 = X10, Y20", "P6 = X11, Y20", "L1 = P5, P6",
                              "SET1 = LIN, X10, Y30, NP2, A0, D5", "LAYER2", "P7 = X10, Y20"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    ASSERT_EQ(executarLinha("OLAYER1, P5, A90", ModoLinha::executar), 0);
    const Documento& d = documentoAtual;
    auto perto = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    EXPECT_TRUE(perto(d.tabelaPontos[5].x, 0) && perto(d.tabelaPontos[5].y, 0));
    // P6 was 1 to the right of P5: a quarter turn puts it 1 above the origin.
    EXPECT_TRUE(perto(d.tabelaPontos[6].x, 0) && perto(d.tabelaPontos[6].y, 1)) << d.tabelaPontos[6].x;
    EXPECT_TRUE(perto(d.tabelaConjuntos[1].pontos[1].x, -10) && perto(d.tabelaConjuntos[1].pontos[1].y, 5));
    EXPECT_TRUE(perto(d.tabelaConjuntos[1].xMin, -10));
    EXPECT_EQ(d.tabelaPontos[1].x, 1);   // layer 0 untouched
    EXPECT_EQ(d.tabelaPontos[7].x, 10);  // layer 2 untouched
}

TEST_F(CamadasEsboco, LayerOriginWithABadArgumentFailsAndMovesNothing) {
    ASSERT_EQ(executarLinha("LAYER1", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("P1 = X10, Y20", ModoLinha::executar), 0);
    EXPECT_NE(executarLinha("OLAYER1, A90, P1, X3", ModoLinha::executar), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    EXPECT_EQ(documentoAtual.tabelaPontos[1].x, 10);
    EXPECT_EQ(documentoAtual.tabelaPontos[1].y, 20);
    EXPECT_NE(executarLinha("OLAYER1, P4", ModoLinha::executar), 0);  // no point 4
    EXPECT_EQ(documentoAtual.tabelaPontos[1].x, 10);
}

TEST_F(CamadasEsboco, LayerStatementAddsTheLayerNodesUpToTheNextLayer) {
    // The tree as it is built: the layer branch with layers 0 and 1.
    arvore.adicionar("", "geo", "Geometry");
    arvore.adicionar("geo", "layer", "Layers");
    usarArvoreDocumento(&arvore);
    adicionarNoLayer(0);
    adicionarNoLayer(1);
    ASSERT_EQ(executarLinha("LAYER3", ModoLinha::executar), 0);
    EXPECT_EQ(documentoAtual.numeroLayerAtual, 3);
    EXPECT_EQ(numLayers, 4);
    for (const char* chave : {"layer2", "layer3", "layer4"}) EXPECT_TRUE(arvore.existe(chave)) << chave;
    EXPECT_FALSE(arvore.existe("layer5"));
    EXPECT_EQ(arvore.tag(arvore.localizar("layer3")).substr(0, 1), "g");
    EXPECT_EQ(arvore.tag(arvore.localizar("layer4")), "g0");
    EXPECT_TRUE(arvore.marcado(arvore.localizar("layer3")));
    ASSERT_EQ(executarLinha("LAYER15", ModoLinha::executar), 0);
    EXPECT_EQ(numLayers, 15);
    EXPECT_FALSE(arvore.existe("layer16"));
    // Beyond the masks: refused, nothing changes.
    EXPECT_NE(executarLinha("LAYER16", ModoLinha::executar), 0);
    EXPECT_EQ(documentoAtual.numeroLayerAtual, 15);
    // The node refresh shows the visible mask and the state in the image.
    documentoAtual.layersUsados = 1 << 15;
    documentoAtual.layersVisiveis = 1;
    atualizarCamadasNaArvore(-1);
    EXPECT_EQ(arvore.imagem(arvore.localizar("layer15")), "layerUsadoAtual");
    EXPECT_EQ(arvore.imagem(arvore.localizar("layer3")), "layer");
    EXPECT_FALSE(arvore.marcado(arvore.localizar("layer3")));
    EXPECT_TRUE(arvore.marcado(arvore.localizar("layer0")));
}

TEST_F(CamadasEsboco, FirstFreeLayerLooksOnlyUpToTheLastNode) {
    numLayers = 2;
    documentoAtual.layersUsados = 0b110;
    EXPECT_EQ(obterPrimeiroLayerLivre(), 15);
    documentoAtual.layersUsados = 0b100;
    EXPECT_EQ(obterPrimeiroLayerLivre(), 1);
}

}  // namespace

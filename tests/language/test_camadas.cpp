// The layer move and copy statements: tables of statements over one small
// drawing of points, lines, circles and a set on two layers, with the layer of
// every object, the lines stored in the program and the failures' messages.
#include "statements/language/camadas.h"
#include "support/arvore_teste.h"

#include "windows/editor/arquivos_sistema.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/despacho.h"
#include "wiring/ligacao_instrucoes.h"
#include "language/servicos_janelas.h"
#include "platform/arvore.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/teclado.h"
#include "kernel/profiles/perfis.h"
#include "windows/app/main/estado_janela.h"
#include "language/interrupcao.h"
#include "tests/geometry/ambiente_instrucoes.h"
#include "support/codigos_teste.h"
#include "support/interacao_teste.h"

namespace {

// Layer 0: P1, P2, L1, C1, SET1; layer 2: P3, L2, C2. Layer 0 is current.
const std::vector<std::string> desenho = {
    "P1 = X0, Y0",  "P2 = X10, Y0", "L1 = P1, P2",   "C1 = X5, Y5, R2", "SET1 = LIN, X0, Y0, NP3, A0, D5",
    "LAYER 2",      "P3 = X1, Y1",  "L2 = P1, P3",   "C2 = X0, Y0, R1", "LAYER 0",
};

class Camadas : public AmbienteInstrucoes {
protected:
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        programa(desenho);
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    }
    void TearDown() override {
        usarArvoreDocumento(nullptr);
        restaurarManipuladores();
        AmbienteInstrucoes::TearDown();
    }

    // Every object in use with its layer ("P1 0 P2 0 ... SET1 0"), then the
    // used-layer mask.
    static std::string layers() {
        std::string texto;
        const Documento& d = documentoAtual;
        auto tabela = [&texto](const char* letra, const TabelaElementos& t, int32_t maior) {
            for (int32_t i = 1; i <= maior; ++i)
                if (t[static_cast<size_t>(i)].numero != 0)
                    texto += letra + std::to_string(i) + " " + std::to_string(t[static_cast<size_t>(i)].layer) + " ";
        };
        tabela("P", d.tabelaPontos, d.numPontos);
        tabela("L", d.tabelaLinhas, d.numLinhas);
        tabela("C", d.tabelaCirculos, d.numCirculos);
        for (int32_t i = 1; i <= d.maiorNumeroConjunto; ++i)
            if (existeConjunto(i)) texto += "SET" + std::to_string(i) + " " + std::to_string(d.tabelaConjuntos[i].layer) + " ";
        return texto + "used " + std::to_string(d.layersUsados);
    }

    // The lines stored in the program.
    static std::vector<std::string> linhasGravadas() {
        std::vector<std::string> linhas;
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i) linhas.push_back(p.linhas[static_cast<size_t>(i)].texto);
        return linhas;
    }
};

struct Caso {
    const char* instrucao;
    int32_t resultado;
    const char* layers;     // after the statement
    int32_t mensagem;       // of the failure, 0 for none
    const char* parametro;  // the failure's second text
};

// The drawing's own state: "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5".
const Caso casosMover[] = {
    {"MOVE, LAYER 3, P2", 0, "P1 0 P2 3 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 13", 0, ""},
    {"MOVE, P3, L2, C2", 0, "P1 0 P2 0 P3 0 L1 0 L2 0 C1 0 C2 0 SET1 0 used 5", 0, ""},
    {"MOVE, LAYER 1, P1, LAYER 5, L1", 0, "P1 5 P2 0 P3 2 L1 5 L2 2 C1 0 C2 2 SET1 0 used 37", 0, ""},
    {"MOVE, LAYER 4, SET1, C1", 0, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 4 C2 2 SET1 4 used 21", 0, ""},
    {"MOVE, LAYER 15, P1.6", 0, "P1 0 P2 15 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 32773", 0, ""},
    // The objects before a failing parameter stay moved; the mask is not set.
    {"MOVE, LAYER 3, P1, P9", 1, "P1 3 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "P9"},
    {"MOVE, LAYER 3, P0", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "P0"},
    {"MOVE, LAYER 3, P0.3", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "P0.3"},
    {"MOVE, LAYER 3, P-1", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "P-1"},
    {"MOVE, LAYER 3, P", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "P"},
    {"MOVE, LAYER 3, L(1E300)", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "L(1E300)"},
    {"MOVE, LAYER 3, C3", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "C3"},
    {"MOVE, LAYER 3, SET2", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "SET2"},
    {"MOVE, LAYER 3, PF1", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 1, "PF1"},
    // Neither a layer nor an object, the row's other words included.
    {"MOVE, LAYER 3, P1, NX5", 1, "P1 3 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 113, "NX5"},
    {"MOVE, X5", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 113, "X5"},
    {"MOVE, ALL, P1", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 113, "ALL"},
    // A layer without a bit in the 16-layer masks moves nothing at all.
    {"MOVE, P1, LAYER 16", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 113, "LAYER 16"},
    {"MOVE, LAYER 40, P1, LAYER 2", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 113, "LAYER 40"},
    {"MOVE, LAYER -1, P1", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 113, "LAYER -1"},
    {"MOVE, LAYER, P1", 1, "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5", 113, "LAYER"},
};

TEST_F(Camadas, MoveStatement) {
    const Documento base = documentoAtual;
    ASSERT_EQ(layers(), "P1 0 P2 0 P3 2 L1 0 L2 2 C1 0 C2 2 SET1 0 used 5");
    for (const Caso& caso : casosMover) {
        SCOPED_TRACE(caso.instrucao);
        documentoAtual = base;
        limparErro("");
        int redesenhos = 0;
        servicosEsboco::redesenhar = [&redesenhos] { ++redesenhos; };
        EXPECT_EQ(executar(caso.instrucao), caso.resultado);
        EXPECT_EQ(layers(), caso.layers);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(caso.mensagem));
        if (caso.mensagem != 0) {
            EXPECT_EQ(ultimoErro.textoErro1, caso.instrucao);
            EXPECT_EQ(ultimoErro.textoErro2, caso.parametro);
            EXPECT_EQ(caixas(), std::vector<std::string>{cabeca(static_cast<float>(caso.mensagem))});
        }
        EXPECT_EQ(redesenhos, caso.resultado == 0 ? 1 : 0);
        servicosEsboco::redesenhar = nullptr;
    }
}

TEST_F(Camadas, MoveRefusesADeletedElement) {
    ASSERT_EQ(executar("DEL, P2"), 0);
    EXPECT_EQ(executar("MOVE, LAYER 3, P2"), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_EQ(documentoAtual.tabelaPontos[2].layer, 0);
}

TEST_F(Camadas, PortugueseWords) {
    sistema.reset();
    sistema = std::make_unique<SistemaTeste>(0);
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa({"P1 = X0, Y0", "PAG 2", "P2 = X1, Y1", "CONJ1 = LINEAR, X0, Y0, NP2, A0, DIST5", "PAG 0"});
    EXPECT_EQ(executar("MOVER, PAG 3, P1, CONJ1"), 0);
    EXPECT_EQ(documentoAtual.tabelaPontos[1].layer, 3);
    EXPECT_EQ(documentoAtual.tabelaConjuntos[1].layer, 3);
    EXPECT_EQ(executar("COPIAR, P2, CONJ1"), 0);
    EXPECT_EQ(documentoAtual.numPontos, 3);
    EXPECT_EQ(documentoAtual.tabelaPontos[3].layer, 0);
    EXPECT_EQ(documentoAtual.tabelaConjuntos.at(2).numPontos, 2);
    EXPECT_EQ(documentoAtual.tabelaConjuntos.at(2).layer, 0);
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    EXPECT_EQ(executar("COPIAR, TUDO, P1"), 0);  // every layer pickable: nothing
    EXPECT_EQ(executar("COPIAR, P1, TUDO"), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    // The English word is no statement here: the cutting language knows no
    // such word either.
    EXPECT_EQ(executar("MOVE, P1"), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
}

// Copies by reference: one new object per listed object of another layer,
// equal to it, on the current layer; nothing is stored.
TEST_F(Camadas, CopyByReferenceFromPickableLayers) {
    ASSERT_EQ(executar("LAYER 4"), 0);
    EXPECT_EQ(executar("COPY, P3, L2, C2, SET1, P1"), 0);
    EXPECT_EQ(layers(), "P1 0 P2 0 P3 2 P4 4 P5 4 L1 0 L2 2 L3 4 C1 0 C2 2 C3 4 SET1 0 SET2 4 used 21");
    EXPECT_EQ(descreverTeste(ponto(4)), "1 1");
    EXPECT_EQ(descreverTeste(reta(3)), descreverTeste(reta(2)));
    EXPECT_EQ(descreverTeste(circulo(3)), descreverTeste(circulo(2)));
    EXPECT_EQ(documentoAtual.tabelaConjuntos[2].numPontos, 3);
    EXPECT_EQ(linhasGravadas(), std::vector<std::string>{});
    EXPECT_EQ(ultimoErro.numeroErro, 0);
}

TEST_F(Camadas, CopyLeavesObjectsOfTheCurrentLayerAlone) {
    const std::string antes = layers();
    EXPECT_EQ(executar("COPY, P1, L1, SET1"), 0);
    EXPECT_EQ(layers(), antes);
    EXPECT_EQ(executar("COPY, LAYER 6"), 0);
    EXPECT_EQ(documentoAtual.layersUsados, 5 | 64);
}

// The copy statement's failures stop it; the copies made before stay, and
// the tree, the refresh after each line and the pencil come back.
TEST_F(Camadas, CopyFailuresRestoreTheWindowState) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    plataforma::Arvore arvore;
    arvore.definirVisivel(true);
    usarArvoreDocumento(&arvore);
    ASSERT_EQ(executar("LAYER 4"), 0);
    const Caso casos[] = {
        {"COPY, P3, P7", 1, "", 1, "P7"},
        {"COPY, C2, X1", 1, "", 113, "X1"},
        {"COPY, P3, LAYER 99", 1, "", 113, "LAYER 99"},
        {"COPY, P3, ALL", 1, "", 113, "ALL"},
        {"COPY, PF2", 1, "", 1, "PF2"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        plataforma::definirCursor(plataforma::Cursor::ocupado);
        redesenharAposLinha = false;
        EXPECT_EQ(executar(caso.instrucao), 1);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(caso.mensagem));
        EXPECT_EQ(ultimoErro.textoErro2, caso.parametro);
        EXPECT_TRUE(arvore.visivel());
        EXPECT_TRUE(redesenharAposLinha);
        EXPECT_EQ(plataforma::cursorAtual(), plataforma::Cursor::lapis);
    }
    // The first case copied P3 before failing on P7.
    EXPECT_EQ(documentoAtual.tabelaPontos[4].layer, 4);
    EXPECT_EQ(descreverTeste(ponto(4)), "1 1");
}

// A stop confirmed inside a composed line ends that line and the whole copy:
// the objects after it are not copied, and the window state comes back.
TEST_F(Camadas, StopDuringACopiedLineStopsTheCopy) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    plataforma::Arvore arvore;
    arvore.definirVisivel(true);
    usarArvoreDocumento(&arvore);
    ASSERT_EQ(executar("LAYER 4"), 0);
    const int32_t pontos = documentoAtual.numPontos;
    registrarInstrucao(kw::ELEM_CONJ, [](LinhaPrograma&, ModoLinha) -> CodigoMensagem {
        plataforma::definirTecla(plataforma::teclaF10, true);
        atualizarProgresso(1, 2, false);  // the set's own progress sees F10
        return 0;
    });
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    EXPECT_EQ(executar("COPY, SET1, P3"), 1);
    plataforma::definirTecla(plataforma::teclaF10, false);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_EQ(ultimoErro.textoErro1, "COPY, SET1, P3");
    EXPECT_EQ(documentoAtual.numPontos, pontos);
    EXPECT_TRUE(arvore.visivel());
    EXPECT_TRUE(redesenharAposLinha);
    EXPECT_EQ(plataforma::cursorAtual(), plataforma::Cursor::lapis);
    EXPECT_TRUE(plataforma::roteiro::vazio());
    estadoParada.abortado = false;
}

TEST_F(Camadas, TreeIsHiddenWhileCopying) {
    plataforma::Arvore arvore;
    arvore.definirVisivel(true);
    usarArvoreDocumento(&arvore);
    ASSERT_EQ(executar("LAYER 4"), 0);
    std::vector<bool> visivel;
    registrarInstrucao(kw::ELEM_CONJ, [&visivel](LinhaPrograma&, ModoLinha) -> CodigoMensagem {
        visivel.push_back(arvoreDocumento->visivel());
        return 0;
    });
    EXPECT_EQ(executar("COPY, SET1"), 0);
    EXPECT_EQ(visivel, std::vector<bool>{false});
    EXPECT_TRUE(arvore.visivel());
}

// An object of a layer a drawing import made unpickable is copied by its
// definition in coordinates, stored in the program after the comment naming
// the imported file; the copy statement itself is stored after them.
TEST_F(Camadas, CopyFromAnImportedLayerStoresTheDefinitions) {
    documentoAtual.layersSelecionaveis = ~(1 << 2);
    arquivosSessao().nomeDXF = "C:\\draw\\part.dxf";
    ASSERT_EQ(executar("LAYER 4"), 0);
    layerDaUltimaLinha = 4;
    EXPECT_EQ(executarLinha("COPY, L2, P1, C2", ModoLinha::gravarComando), 0);
    EXPECT_EQ(linhasGravadas(), (std::vector<std::string>{
                                    "'" + obterMensagemGeral(904) + " C:\\draw\\part.dxf",
                                    "L3, (0, 0), (1, 1)",
                                    "C3, (0, 0), R1, A0, A360",
                                    "COPY, L2, P1, C2",
                                }));
    EXPECT_EQ(layers(), "P1 0 P2 0 P3 2 P4 4 L1 0 L2 2 L3 4 C1 0 C2 2 C3 4 SET1 0 used 21");
    EXPECT_EQ(descreverTeste(reta(3)), "0 0 > 1 1");
    // Each object records the line that made it.
    EXPECT_EQ(reta(3).linhaOrigem, 2);
    EXPECT_EQ(circulo(3).linhaOrigem, 3);
}

TEST_F(Camadas, CopyOfAProfileOrSetComposesItsStatement) {
    // PF1, the circle shape on layer 2; PF2 is free.
    ASSERT_EQ(executar("LAYER 2"), 0);
    ASSERT_EQ(executar("PF1, CIR, D4, P3"), 0);
    ASSERT_EQ(executar("LAYER 0"), 0);
    ASSERT_EQ(documentoAtual.tabelaPerfis.at(1).layer, 2);
    std::vector<std::string> compostas;
    auto gravar = [&compostas](LinhaPrograma& linha, ModoLinha modo) -> CodigoMensagem {
        compostas.push_back(linha.texto + (modo != ModoLinha::executar ? " (stored)" : ""));
        return 0;
    };
    registrarInstrucao(kw::ELEM_PF, gravar);
    EXPECT_EQ(executar("MOVE, LAYER 7, PF1"), 0);
    EXPECT_EQ(documentoAtual.tabelaPerfis.at(1).layer, 7);
    EXPECT_EQ(executar("MOVE, PF2"), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    ASSERT_EQ(executar("MOVE, LAYER 2, PF1"), 0);

    // The copy takes the first free profile number the profile table gives.
    const std::string copia = "PF" + std::to_string(obterPrimeiroIndiceLivre(6));
    EXPECT_EQ(executar("COPY, PF1"), 0);
    documentoAtual.layersSelecionaveis = ~(1 << 2);
    registrarInstrucao(kw::ELEM_CONJ, gravar);
    documentoAtual.tabelaConjuntos[1].layer = 2;
    EXPECT_EQ(executar("COPY, PF1, SET1"), 0);
    EXPECT_EQ(compostas,
              (std::vector<std::string>{copia + ", PF1", copia + ", CIR (stored)", "SET2, SUM, SET1 (stored)"}));
}

// A stored profile moves with its elements and copies by reference; a free
// number is no profile.
TEST_F(Camadas, ProfilesMoveAndCopyThroughTheProfileTable) {
    ASSERT_EQ(executar("PF1, L1"), 0);
    ASSERT_EQ(executar("PF3, L1"), 0);
    ASSERT_EQ(executar("DEL, PF3"), 0);
    EXPECT_EQ(executar("MOVE, LAYER 7, PF1"), 0);
    const Perfil& movido = documentoAtual.tabelaPerfis.at(1);
    EXPECT_EQ(movido.layer, 7);
    for (const Elemento& e : movido.elementos) EXPECT_EQ(e.layer, 7);
    EXPECT_EQ(documentoAtual.layersUsados & (1 << 7), 1 << 7);
    for (const char* livre : {"MOVE, PF3", "COPY, PF3", "MOVE, PF4"}) {
        limparErro("");
        EXPECT_EQ(executar(livre), 1) << livre;
        EXPECT_EQ(ultimoErro.numeroErro, 1) << livre;
    }
    const int32_t livre = obterPrimeiroPerfilLivre();
    EXPECT_EQ(livre, 2);
    EXPECT_EQ(executar("COPY, PF1"), 0);
    ASSERT_TRUE(existePerfil(livre));
    const Perfil& copia = documentoAtual.tabelaPerfis.at(static_cast<size_t>(livre));
    EXPECT_EQ(copia.layer, 0);
    EXPECT_EQ(copia.elementosAtivos, documentoAtual.tabelaPerfis.at(1).elementosAtivos);
}

// The all form copies, by definitions stored in the program, the imported
// points, the lines and circles and the dimensions of the one unpickable layer.
TEST_F(Camadas, CopyAllOfTheImportedLayer) {
    documentoAtual.tabelaPontos[3].definicao = "pDXF";
    ASSERT_EQ(executar("P4 = X7, Y7"), 0);  // on layer 0: not imported
    // A dimension on the imported layer (P1 to P3) and one on layer 0.
    ASSERT_EQ(executar("LAYER 2"), 0);
    ASSERT_EQ(executar("DIM1, PP3, P1, P3, TH2, TL0.5"), 0);
    ASSERT_EQ(executar("LAYER 0"), 0);
    ASSERT_EQ(executar("DIM2, PP3, P1, P2, TH2, TL0.5"), 0);

    // Every layer pickable: nothing.
    EXPECT_EQ(executarLinha("COPY, ALL", ModoLinha::gravarComando), 0);
    EXPECT_EQ(linhasGravadas(), std::vector<std::string>{"COPY, ALL"});
    documentoAtual.programa = Programa{};

    documentoAtual.layersSelecionaveis = ~(1 << 2);
    ASSERT_EQ(executar("LAYER 4"), 0);
    layerDaUltimaLinha = 4;
    EXPECT_EQ(executarLinha("COPY, ALL", ModoLinha::gravarComando), 0);
    EXPECT_EQ(linhasGravadas(), (std::vector<std::string>{
                                    "'" + obterMensagemGeral(904),
                                    "P5, (1, 1)",
                                    "L3, (0, 0), (1, 1)",
                                    "C3, (0, 0), R1, A0, A360",
                                    // The dimension by the coordinates of its points.
                                    "DIM3, PP3, (0, 0), (1, 1), TH2, TL0.5, A0, \"#\"",
                                    "COPY, ALL",
                                }));
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 3);

    // Two unpickable layers: the all form copies nothing.
    documentoAtual.programa = Programa{};
    documentoAtual.layersSelecionaveis = ~((1 << 2) | (1 << 4));
    const int32_t pontos = documentoAtual.numPontos;
    EXPECT_EQ(copiarTudoParaPagina(), 0);
    EXPECT_EQ(documentoAtual.numPontos, pontos);
    EXPECT_EQ(linhasGravadas(), std::vector<std::string>{});
}

// When the current layer is the imported one, every copy belongs to the copy
// again: the walk still ends, each element copied once.
TEST_F(Camadas, CopyAllOntoTheImportedLayerEnds) {
    documentoAtual.layersSelecionaveis = ~(1 << 2);
    ASSERT_EQ(executar("LAYER 2"), 0);
    EXPECT_EQ(copiarTudoParaPagina(), 0);
    EXPECT_EQ(documentoAtual.numLinhas, 3);
    EXPECT_EQ(documentoAtual.numCirculos, 3);
}

TEST_F(Camadas, DrawingImportCopy) {
    documentoAtual.layersSelecionaveis = ~(1 << 2);
    ASSERT_EQ(executar("LAYER 4"), 0);
    layerDaUltimaLinha = 4;
    int16_t tudo = 0;
    // The screen is shown with every layer pickable; cancelled, nothing.
    int32_t mascaraDurante = 0;
    plataforma::roteiro::acrescentar(
        {"parametros", 0, "", [&mascaraDurante] { mascaraDurante = documentoAtual.layersSelecionaveis; }});
    copiarGeometriaDXF(tudo);
    EXPECT_EQ(mascaraDurante, -1);
    EXPECT_EQ(documentoAtual.layersSelecionaveis, ~(1 << 2));
    EXPECT_EQ(linhasGravadas(), std::vector<std::string>{});

    plataforma::roteiro::acrescentar({"parametros", 1, "L2", {}});
    copiarGeometriaDXF(tudo);
    EXPECT_EQ(linhasGravadas(), (std::vector<std::string>{"'" + obterMensagemGeral(904), "L3, (0, 0), (1, 1)"}));
    documentoAtual.programa = Programa{};
    tudo = -1;
    copiarGeometriaDXF(tudo);
    EXPECT_EQ(linhasGravadas().size(), 3u);  // the comment, L2 and C2: the statement itself is not stored
    EXPECT_TRUE(plataforma::roteiro::vazio());
}

}  // namespace

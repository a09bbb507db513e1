// The document tree a program builds in the main window: every node's key,
// parent, text, icon, Tag and check, and what a typed line selects, for a
// program that stores one object of every kind, deletes one and cuts.
#include "janela_teste.h"

#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/arvore.h"

namespace {

// Every node below the roots, each before its children, as one line.
std::vector<std::string> descreverArvore(const plataforma::Arvore& arvore) {
    std::vector<std::string> linhas;
    const auto visitar = [&](auto& proprio, int no) -> void {
        for (int filho = arvore.primeiroFilho(no); filho >= 0; filho = arvore.proximoIrmao(filho)) {
            linhas.push_back(arvore.chave(filho) + "|" + (no < 0 ? std::string() : arvore.chave(no)) + "|" +
                             arvore.texto(filho) + "|" + arvore.imagem(filho) + "|" + arvore.tag(filho) + "|" +
                             (arvore.marcado(filho) ? "1" : "0"));
            proprio(proprio, filho);
        }
    };
    visitar(visitar, -1);
    return linhas;
}

constexpr const char* programaDeCadaTipo =
    "P1 = X0, Y0\r\n"
    "P2 = X40, Y10\r\n"
    "P5 = X-10, Y25\r\n"
    "L1 = P1, P2\r\n"
    "C1 = P2, R5\r\n"
    "PF1, PFRET, B100, H50, P1\r\n"
    "SET1 = CIR, P1, NP6, SA0, IA60, R55\r\n"
    "DIM1, PP3, P1, P2, L20\r\n"
    "[K]=1\r\n"
    "P9 = X3, Y3\r\n"
    "DEL, P9\r\n"
    "BLANK, W1000, H500, DP5\r\n"
    "TOOL, D2, LASER\r\n"
    "CUT1 = PF1, SP5, OFF1\r\n";

// Nodes of the whole tree after the program's run, in tree order.
const std::vector<std::string> arvoreDoPrograma = {
    "geo||GEO|geo||1",
    "p|geo|P|p||1",
    "P1|p|P1|PXY|g1|1",
    "P2|p|P2|PXY|g2|1",
    "P5|p|P5|PXY|g3|1",
    "l|geo|L|l||1",
    "L1|l|L1|LTT|g4|1",
    "c|geo|C|c||1",
    "C1|c|C1|CPR|g5|1",
    "pf|geo|PF|pf||1",
    "PF1|pf|PF1|retangulo|g6|1",
    "cnj|geo|SET|cnj||1",
    "SET1|cnj|SET1|cnjcir|g7|1",
    "d|geo|DIM|d||1",
    "DIM1|d|DIM1|d2p|g8|1",
    "v|geo|VAR|var||1",
    "v1|v|K||g9|1",
    "layer|geo|LAYER|lay||0",
    "layer0|layer|0|layerUsadoAtual|g0|1",
    "layer1|layer|1|layer|g0|0",
    "tec||TEC|tec||1",
    "t1|tec|BLANK|peca|t12|1",
    "t2|tec|TOOL|fio|t13|1",
    "t3|t2|CUT1|cortar|t14|1",
};

TEST_F(JanelaTeste, DocumentTreeOfAProgramOfEveryKind) {
    iniciar(escreverPrograma("arvore.kvc", programaDeCadaTipo));
    const plataforma::Arvore& arvore = estadoJanela().TreeView1;
    EXPECT_EQ(descreverArvore(arvore), arvoreDoPrograma);
    // Typed lines: a new line's node comes after its group's others; a
    // stored point made again keeps its node, which takes the new line's Tag
    // and is selected and scrolled to; the line keeps the node's key.
    ASSERT_EQ(executarLinha("L2 = P5, P1", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("P1 = X1, Y1", ModoLinha::gravar), 0);
    std::vector<std::string> esperado = arvoreDoPrograma;
    esperado[2] = "P1|p|P1|PXY|g16|1";
    esperado.insert(esperado.begin() + 7, "L2|l|L2|LTT|g15|1");
    EXPECT_EQ(descreverArvore(arvore), esperado);
    EXPECT_EQ(arvore.chave(arvore.selecionado()), "P1");
    EXPECT_EQ(arvore.chave(arvore.ultimoTornadoVisivel()), "P1");
    const Programa& programa = documentoAtual.programa;
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].chaveNo.str(), "P1");
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha - 1)].chaveNo.str(), "L2");
}

}  // namespace

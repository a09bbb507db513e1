// The view tools' pieces without a window: cursor alignment with points, the
// coordinate texts of edge-on views, the rubber band on a recording surface
// and the pick history.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "windows/app/main/estado_janela.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/transformacoes.h"

namespace {

Elemento ponto(const std::string& nome, double x, double y) {
    Elemento p = criarPontoXYZ(x, y, 0);
    p.nome = nome;
    return p;
}

class FerramentasVistaTeste : public ::testing::Test {
protected:
    plataforma::SuperficieGravacao superficie{400, 300};
    // The tool state the view tools are handed.
    InteracaoCroqui interacao;
    // The grid is off: coordinates round to the display decimals.
    void SetUp() override {
        zerar();
        botoesExibicao.grade = false;
    }
    void TearDown() override {
        zerar();
        botoesExibicao = BotoesExibicao{};
        contextoDesenho().superficie = nullptr;
    }
    void zerar() {
        documentoAtual = Documento{};
        vistas = {};
        vistaAtual = 0;
        cursorElementos = {};
        elementoAtual = {};
        interacao.historicoSelecao = {};
        interacao.historicoEstadosSelecao = {};
        interacao = InteracaoCroqui{};
        interacao.estadoSelecao = 0;
        contextoDesenho().superficie = &superficie;
        vistas[0].altura = 0;
        prepararVista();
    }
};

// Each case: the points of the table, the snap points, the cursor; then the
// aligned cursor, its name and mark, and which guide lines are drawn. The
// tolerance is 10 pixels (4 world units at this view).
TEST_F(FerramentasVistaTeste, CursorAlignsWithTheNearestPointsInXAndY) {
    struct Caso {
        const char* nome;
        std::vector<Elemento> tabela, notaveis;
        double cx, cy;
        double x, y;
        std::string nomeCursor;
        char marca;
        bool linhaA, linhaB;
    };
    const std::vector<Caso> casos = {
        {"none near", {ponto("P1", 50, 50)}, {}, 10, 10, 10, 10, "(, )", ' ', false, false},
        {"x only", {ponto("P1", 11, 50)}, {}, 10, 10, 11, 10, "(xP1, )", ' ', true, false},
        {"both from two points", {ponto("P1", 12, 50), ponto("P2", 40, 9)}, {}, 10, 10, 12, 9, "(xP1, yP2)", '+',
         true, true},
        {"one point locks both", {ponto("P1", 11, 12)}, {}, 10, 10, 11, 12, "P1", '+', false, false},
        // Equal distances in x: the one nearer in y wins.
        {"tie in x", {ponto("P1", 12, 80), ponto("P2", 8, 30)}, {}, 10, 10, 8, 10, "(xP2, )", ' ', true, false},
        // A snap point comes before the table and keeps a tie.
        {"snap point first", {ponto("P1", 12, 60)}, {ponto("C", 12, 60)}, 10, 10, 12, 10, "(xC, )", ' ', true,
         false},
    };
    for (const Caso& c : casos) {
        documentoAtual.tabelaPontos = {Elemento{}};
        for (const Elemento& p : c.tabela) documentoAtual.tabelaPontos.push_back(p);
        cursorElementos[0] = ponto("", c.cx, c.cy);
        interacao = InteracaoCroqui{};
        alinharCursorComPontos(interacao, c.notaveis);
        const Elemento& cursor = cursorElementos[0];
        EXPECT_DOUBLE_EQ(cursor.x, c.x) << c.nome;
        EXPECT_DOUBLE_EQ(cursor.y, c.y) << c.nome;
        EXPECT_EQ(cursor.nome, c.nomeCursor) << c.nome;
        EXPECT_EQ(cursor.marcaTrabalho, c.marca) << c.nome;
        EXPECT_EQ(interacao.linhaTemporariaA.marca == -1, c.linhaA) << c.nome;
        EXPECT_EQ(interacao.linhaTemporariaB.marca == -1, c.linhaB) << c.nome;
    }
}

// Seen edge-on with rotation -90 the labels show the unturned y and the
// height; a plain top view the turned coordinates.
TEST_F(FerramentasVistaTeste, EdgeOnViewsShowTheHeight) {
    struct Caso {
        float a, b;
        std::string x, y;
    };
    const Caso casos[] = {{0, 0, formatarComprimento(1), formatarCoordenadaY(2)},
                          {-90, -90, formatarCoordenadaY(3), formatarCoordenadaY(4)},
                          {0, -90, formatarComprimento(1), formatarCoordenadaY(4)}};
    for (const Caso& c : casos) {
        vistas[0].anguloA = c.a;
        vistas[0].anguloB = c.b;
        prepararVista();
        mostrarCoordenadasCursor(interacao, 1, 2, 3, 4);
        EXPECT_EQ(interacao.textoCoordenadaX, c.x) << c.a << " " << c.b;
        EXPECT_EQ(interacao.textoCoordenadaY, c.y) << c.a << " " << c.b;
    }
}

// The band is drawn in XOR on the shown image only: a crosshair through the
// pointer, or a rectangle from the first corner; the persistent drawing stays.
TEST_F(FerramentasVistaTeste, RubberBandIsACrosshairOrARectangleOnTheScreenOnly) {
    struct Caso {
        int32_t marca;
        std::vector<std::array<int, 4>> linhas;
    };
    const Caso casos[] = {
        {0, {{0, 80, 400, 80}, {120, 0, 120, 300}}},
        {1, {{20, 30, 120, 30}, {120, 30, 120, 80}, {120, 80, 20, 80}, {20, 80, 20, 30}}},
    };
    for (const Caso& c : casos) {
        superficie.limpar();
        cursorElementos[0].marca = c.marca;
        desenharElastico(true, 20, 30, 120, 80);
        std::vector<std::array<int, 4>> linhas;
        for (const auto& linha : superficie.linhas()) {
            EXPECT_EQ(linha.caneta.modo, plataforma::modoXor);
            EXPECT_FALSE(linha.persistente);
            linhas.push_back({linha.x1, linha.y1, linha.x2, linha.y2});
        }
        EXPECT_EQ(linhas, c.linhas) << c.marca;
        EXPECT_TRUE(superficie.autoRedraw());
        EXPECT_EQ(contextoDesenho().modoCaneta, plataforma::modoCopiar);
    }
}

// Saving and taking back the pick state is a round trip, and the cursor
// records move down a level with each save.
TEST_F(FerramentasVistaTeste, PickHistoryRoundTrip) {
    elementoAtual = ponto("P1", 1, 2);
    interacao.estadoSelecao = -1;
    cursorElementos[0] = ponto("", 5, 6);
    empilharSelecao(interacao);
    EXPECT_EQ(cursorElementos[1].x, 5);
    elementoAtual = ponto("P2", 3, 4);
    interacao.estadoSelecao = 0;
    empilharSelecao(interacao);
    elementoAtual = {};
    interacao.estadoSelecao = 2;
    desempilharSelecao(interacao);
    EXPECT_EQ(elementoAtual.nome, "P2");
    EXPECT_EQ(interacao.estadoSelecao, 0);
    desempilharSelecao(interacao);
    EXPECT_EQ(elementoAtual.nome, "P1");
    EXPECT_EQ(interacao.estadoSelecao, -1);
}

// A view-bar command works on the tool state it is handed and on no other:
// the mouse tools leave their state in it, a one-shot command ends with none
// and gives the pick state saved at its start back, and the main window's
// record, which the window hands when the user presses the button, is not
// touched.
TEST_F(FerramentasVistaTeste, ViewCommandsWriteTheToolStateTheyAreHanded) {
    struct Caso {
        const char* chave;
        FimComandoVista fim;
        int32_t ferramenta;  // the tool state left
        int32_t modoJanela;  // non-zero while a tool owns the mouse
        int32_t iso;         // the isometric views' counter left
    };
    const Caso casos[] = {
        {"r1", FimComandoVista::ferramenta, 1, 1, 0}, {"r6", FimComandoVista::ferramenta, 3, 1, 0},
        {"r7", FimComandoVista::ferramenta, 4, 1, 0}, {"r8", FimComandoVista::ferramenta, 5, 1, 0},
        {"r9", FimComandoVista::soltar, 0, 0, 1},      {"r10", FimComandoVista::soltar, 0, 0, 0},
        {"r13", FimComandoVista::manter, 0, 0, 0},
    };
    vistas[0].altura = 40;
    prepararVista();
    const InteracaoCroqui& janela = estadoJanela().interacao;
    const auto retrato = [](const InteracaoCroqui& i) {
        return std::array<int32_t, 5>{i.estadoFerramenta, i.modoJanela, i.estadoSelecao, i.contadorVistasIso,
                                      i.historicoEstadosSelecao[0]};
    };
    const std::array<int32_t, 5> janelaAntes = retrato(janela);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        interacao = InteracaoCroqui{};
        interacao.estadoSelecao = -1;
        interacao.contadorVistasIso = 0;
        InteracaoCroqui outro;
        EXPECT_EQ(executarComandoVista(interacao, c.chave), c.fim);
        EXPECT_EQ(interacao.estadoFerramenta, c.ferramenta);
        EXPECT_EQ(interacao.modoJanela, c.modoJanela);
        EXPECT_EQ(interacao.contadorVistasIso, c.iso);
        // A tool keeps the pick state saved; a one-shot command took it back.
        EXPECT_EQ(interacao.estadoSelecao, -1);
        if (c.fim == FimComandoVista::ferramenta) EXPECT_EQ(interacao.historicoEstadosSelecao[0], -1);
        EXPECT_EQ(retrato(outro), retrato(InteracaoCroqui{}));
        EXPECT_EQ(retrato(janela), janelaAntes);
    }
}

}  // namespace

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
#include "windows/view/caneta.h"
#include "windows/view/exibicao.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/transformacoes.h"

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

}  // namespace

// The display statements run through real lines: the whole-drawing and layer
// transforms against coordinates worked out here, the show statement's framed
// area, and refused arguments that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kernel/geometry/servicos_geometria.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/poligonos.h"
#include "language/interpretador.h"
#include "language/servicos_janelas.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/imagem_fundo.h"
#include "model/linha_corrente.h"
#include "model/vistas.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "statements/display/servicos_vista.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"

namespace {

struct Ponto {
    double x, y;
};

// Every position the document stores for its points, lines, circles,
// profile elements, set points, dimensions and entry points, in table order:
// a point, the ends of a line, the centre of a circle.
std::vector<Ponto> posicoes() {
    std::vector<Ponto> r;
    auto elemento = [&r](const Elemento& e) {
        if (e.tipo < tipoPonto || e.tipo > tipoCirculo) return;
        // A full circle keeps its start angle whatever turns it: its centre
        // alone says where it went.
        if (e.tipo != tipoReta) r.push_back({e.x, e.y});
        if (e.tipo != tipoReta) return;
        for (int32_t qual : {1, 2}) {
            Ponto p{};
            obterCoordenadasDoElemento(qual, e, p.x, p.y);
            r.push_back(p);
        }
    };
    const Documento& d = documentoAtual;
    for (const auto* tabela : {&d.tabelaPontos, &d.tabelaLinhas, &d.tabelaCirculos})
        for (size_t i = 1; i < tabela->size(); ++i)
            if ((*tabela)[i].numero != 0) elemento((*tabela)[i]);
    for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, static_cast<int64_t>(d.tabelaPerfis.size())))
        for (int32_t i = 0; i < p.elementosAtivos; ++i) elemento(p.elementos[static_cast<size_t>(i)]);
    for (size_t k = 1; k < d.tabelaConjuntos.size(); ++k)
        for (int32_t i = 0; i < d.tabelaConjuntos[k].numPontos; ++i) elemento(d.tabelaConjuntos[k].pontos[static_cast<size_t>(i)]);
    for (size_t k = 1; k < d.tabelaCotas.size(); ++k) {
        if (d.tabelaCotas[k].nome.empty()) continue;
        elemento(d.tabelaCotas[k].elemento1);
        elemento(d.tabelaCotas[k].elemento2);
    }
    for (size_t k = 1; k < d.pontosEntrada.size(); ++k) elemento(d.pontosEntrada[k].ponto);
    return r;
}

// The point turned counter-clockwise by `graus` about the origin.
Ponto girar(Ponto p, double graus) {
    const double a = graus * piSistema / 180, c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

class InstrucoesExibicao : public ::testing::Test {
protected:
    SistemaTeste sistema;
    // What the statements asked of the sketch, in order.
    std::vector<std::string> pedidos;
    std::function<void()> preparar, enquadrar, redesenhar;
    std::function<double()> proporcao;

    void SetUp() override {
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        preparar = servicosVista::recalcularVista;
        enquadrar = servicosVista::enquadrarDesenho;
        proporcao = servicosVista::proporcaoSuperficie;
        redesenhar = servicosEsboco::redesenhar;
        servicosVista::recalcularVista = [this] { pedidos.push_back("prepare"); };
        servicosVista::enquadrarDesenho = [this] { pedidos.push_back("fit"); };
        servicosEsboco::redesenhar = [this] { pedidos.push_back("redraw"); };
        vistas[0] = Vista{};
    }
    void TearDown() override {
        servicosVista::recalcularVista = preparar;
        servicosVista::enquadrarDesenho = enquadrar;
        servicosVista::proporcaoSuperficie = proporcao;
        servicosEsboco::redesenhar = redesenhar;
        reiniciarImagemFundo();
        botoesImagemFundo = {};
        vistas[0] = Vista{};
    }
    // A drawing with a record of every kind that the whole-drawing statements
    // move; P1 at (10, 20), P2 at (30, 20).
    void desenhar() {
        for (const char* linha : {"P1 = X10, Y20", "P2 = X30, Y20", "L1 = P1, P2", "C1 = X50, Y60, R5",
                                  "PF1, PFRET, B20, H10, X40, Y40", "SET1 = LIN, X0, Y-20, NP3, A0, D10",
                                  "DIM1, PP1, P1, P2, TH20, TL0.5"})
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        pedidos.clear();
    }
    // A picture of 300 x 150 mm at 0.5 mm a pixel, centred on the origin.
    static void colocarImagem() {
        imagemFundo = EstadoImagemFundo{150, 300, 300, 600, 0.5, 150, 75};
    }
};

TEST_F(InstrucoesExibicao, WholeDrawingStatementsMoveEveryStoredPositionAsWorkedOutHere) {
    struct Caso {
        const char* linha;
        std::function<Ponto(Ponto)> esperado;
        std::vector<std::string> pedidos;
    };
    const std::vector<std::string> ajustar = {"prepare", "fit", "redraw"};
    const Caso casos[] = {
        {"ZERO, P1", [](Ponto p) { return Ponto{p.x - 10, p.y - 20}; }, ajustar},
        {"ZERO, P2, A90", [](Ponto p) { return girar({p.x - 30, p.y - 20}, 90); }, ajustar},
        {"ABMP, 30", [](Ponto p) { return girar(p, -30); }, ajustar},
        {"OBMP, P2", [](Ponto p) { return Ponto{p.x - 30, p.y - 20}; }, ajustar},
        // P1 and P2 lie 20 apart: 80 apart is four times the drawing.
        {"WBMP, P1, P2, D-80", [](Ponto p) { return Ponto{4 * p.x, 4 * p.y}; }, ajustar},
    };
    for (const Caso& c : casos) {
        iniciarNovaSessao();
        colocarImagem();
        desenhar();
        const std::vector<Ponto> antes = posicoes();
        ASSERT_EQ(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        const std::vector<Ponto> depois = posicoes();
        ASSERT_EQ(depois.size(), antes.size()) << c.linha;
        for (size_t i = 0; i < antes.size(); ++i) {
            const Ponto e = c.esperado(antes[i]);
            EXPECT_NEAR(depois[i].x, e.x, 1e-9) << c.linha << " position " << i;
            EXPECT_NEAR(depois[i].y, e.y, 1e-9) << c.linha << " position " << i;
        }
        EXPECT_EQ(pedidos, c.pedidos) << c.linha;
    }
    // Only ABMP keeps its angle for the view, clockwise in radians.
    EXPECT_EQ(anguloImagemFundo, 0);
    iniciarNovaSessao();
    desenhar();
    ASSERT_EQ(executarLinha("ABMP, 30", ModoLinha::executar), 0);
    EXPECT_NEAR(anguloImagemFundo, -piSistema / 6, 1e-15);
}

TEST_F(InstrucoesExibicao, ThePictureGoesWithTheDrawingsOriginAndScale) {
    desenhar();
    colocarImagem();
    ASSERT_EQ(executarLinha("OBMP, P1", ModoLinha::executar), 0);
    EXPECT_EQ(imagemFundo.deslocamentoImagemX, 160);
    EXPECT_EQ(imagemFundo.deslocamentoImagemY, 95);
    // The view keeps showing the same place of the drawing.
    EXPECT_EQ(vistas[0].centroX, -10);
    EXPECT_EQ(vistas[0].centroY, -20);
    ASSERT_EQ(executarLinha("WBMP, P1, P2, D40", ModoLinha::executar), 0);
    EXPECT_NEAR(imagemFundo.deslocamentoImagemX, 320, 1e-9);
    EXPECT_NEAR(imagemFundo.larguraImagem, 600, 1e-9);
    EXPECT_NEAR(imagemFundo.milimetrosPorPixelImagem, 1, 1e-12);
    EXPECT_NEAR(vistas[0].altura, 480, 1e-3);
}

TEST_F(InstrucoesExibicao, ZeroInARunLeavesTheViewAndOnlyRedraws) {
    desenhar();
    vistas[0].centroX = 5;
    linhaCorrente.executandoPrograma = true;
    const CodigoMensagem r = executarLinha("ZERO, P1", ModoLinha::executar);
    linhaCorrente.executandoPrograma = false;
    ASSERT_EQ(r, 0);
    EXPECT_EQ(documentoAtual.tabelaPontos[2].x, 20);
    EXPECT_EQ(vistas[0].centroX, 5);
    EXPECT_EQ(pedidos, std::vector<std::string>{"redraw"});
}

TEST_F(InstrucoesExibicao, RefusedArgumentsMoveNothing) {
    struct Caso {
        const char* linha;
        int32_t erro;
    };
    const Caso casos[] = {
        {"ZERO, P7", 86},           // no point 7
        {"OBMP, P7", 86},
        {"WBMP, P1, P7, D10", 86},
        {"WBMP, P1, P1, D10", 44},  // no scale parts one point from itself
        {"ABMP", 113},              // no angle
        {"OLAYER0, A90, P1, X3", 113},
        {"OLAYER0, P7", 1},         // the point store's own message
        {"LAYER16", 113},           // no mask has a bit for it
    };
    desenhar();
    colocarImagem();
    const std::vector<Ponto> antes = posicoes();
    const EstadoImagemFundo imagem = imagemFundo;
    for (const Caso& c : casos) {
        limparErro("");
        EXPECT_NE(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        EXPECT_EQ(ultimoErro.numeroErro, c.erro) << c.linha;
        const std::vector<Ponto> depois = posicoes();
        ASSERT_EQ(depois.size(), antes.size());
        for (size_t i = 0; i < antes.size(); ++i) {
            EXPECT_EQ(depois[i].x, antes[i].x) << c.linha;
            EXPECT_EQ(depois[i].y, antes[i].y) << c.linha;
        }
        EXPECT_EQ(imagemFundo.deslocamentoImagemX, imagem.deslocamentoImagemX) << c.linha;
        EXPECT_EQ(imagemFundo.alturaImagem, imagem.alturaImagem) << c.linha;
        EXPECT_EQ(anguloImagemFundo, 0) << c.linha;
        EXPECT_EQ(documentoAtual.numeroLayerAtual, 0) << c.linha;
        EXPECT_TRUE(pedidos.empty()) << c.linha;
    }
}

TEST_F(InstrucoesExibicao, LayerOriginTakesItsProfilesPolygonAlong) {
    for (const char* linha : {"LAYER1", "PF1, PFRET, B20, H10, X40, Y40", "P5 = X40, Y40", "LAYER0"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    pedidos.clear();
    ASSERT_EQ(executarLinha("OLAYER1, P5, A90", ModoLinha::executar), 0);
    EXPECT_EQ(pedidos, (std::vector<std::string>{"fit", "redraw"}));
    // The rectangle (40..60, 40..50) moved to the origin by its corner and
    // turned a quarter: it now covers (-10..0, 0..20).
    const Perfil& p = std::as_const(documentoAtual.tabelaPerfis)[1];
    EXPECT_NEAR(p.xMin, -10, 1e-9);
    EXPECT_NEAR(p.yMax, 20, 1e-9);
    const PoligonoPerfil& q = documentoAtual.tabelaPoligonosPerfis[1];
    EXPECT_EQ(localizarPontoNoPoligono(q, -5, 10), 1);
    EXPECT_EQ(localizarPontoNoPoligono(q, 45, 45), -1);
}

TEST_F(InstrucoesExibicao, ShowStatementFramesItsAreaAndSwitchesTheKindsItNames) {
    desenhar();
    std::vector<std::pair<std::string, bool>> botoes;
    const auto checar = servicosGeometria::checarRDS;
    servicosGeometria::checarRDS = [&botoes](const std::string& chave, bool ligar) { botoes.emplace_back(chave, ligar); };
    servicosVista::proporcaoSuperficie = [] { return 2.0; };
    const CodigoMensagem r = executarLinha("PLOT, P3, L, LAYER1, XC100, YC50, WIDTH200", ModoLinha::executar);
    servicosGeometria::checarRDS = checar;
    ASSERT_EQ(r, 0);
    // 200 wide at 2:1 is 100 high, shown with a fifth more height.
    EXPECT_NEAR(vistas[0].centroX, 100, 1e-4);
    EXPECT_NEAR(vistas[0].centroY, 50, 1e-4);
    EXPECT_NEAR(vistas[0].altura, 120, 1e-4);
    EXPECT_EQ(documentoAtual.layersVisiveis, 0b10);
    const std::vector<std::pair<std::string, bool>> esperados = {
        {"p", true}, {"l", true}, {"c", false}, {"pf", false}, {"cnj", false}, {"d", false}};
    EXPECT_EQ(botoes, esperados);
    EXPECT_EQ(pedidos, std::vector<std::string>{"redraw"});
}

}  // namespace

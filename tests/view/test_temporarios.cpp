// The temporaries of the sketch on a raster surface: XOR drawing that a
// second draw takes away, the erase that leaves the persistent drawing, the
// crosshair, the nearest point of the moving profile, and the rings of the
// candidate entry points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/selecao.h"
#include "model/vistas.h"
#include "platform/cores.h"
#include "platform/widgets/superficie.h"
#include "statements/nesting/aplicacao.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "windows/view/previa_forma.h"
#include "drawing/redesenho.h"
#include "windows/app/main/estado_janela.h"
#include "windows/view/selecao.h"
#include "windows/view/temporarios.h"
#include "drawing/transformacoes.h"

namespace {

class TemporariosTeste : public ::testing::Test {
protected:
    plataforma::SuperficieRaster superficie{200, 150};
    // The hook a test connects, given back as it was.
    const std::function<void()> marcasAntes = servicosDesenho::desenharMarcasEscolha;
    // No grid: the figures are drawn on the bare background.
    void SetUp() override {
        botoesExibicao.grade = false;
        zerar();
    }
    void TearDown() override {
        servicosDesenho::desenharMarcasEscolha = marcasAntes;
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
        perfilEmDefinicao = Perfil{};
        perfilEmMovimento = Perfil{};
        previaAtiva = 0;
        cruzCursor = Elemento{};
        cotaPreviaAtiva = 0;
        estadoJanela().selecao.marcasPontosEntrada.clear();
        contextoDesenho().superficie = &superficie;
        // One unit per pixel about the origin.
        vistas[0].altura = 150;
        prepararVista();
        redesenhar();
    }
    std::vector<int32_t> pixels() const {
        std::vector<int32_t> p;
        for (int y = 0; y < superficie.altura(); ++y)
            for (int x = 0; x < superficie.largura(); ++x) p.push_back(superficie.corPixel(x, y));
        return p;
    }
    int32_t corEm(double x, double y) const { return superficie.corPixel(converterXParaTela(x), converterYParaTela(y)); }
    // Whether a pixel within one of the drawing point (x, y) has colour `cor`.
    bool corPerto(double x, double y, int32_t cor) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (superficie.corPixel(converterXParaTela(x) + dx, converterYParaTela(y) + dy) == cor) return true;
        return false;
    }
};

Elemento reta(double x1, double y1, double x2, double y2) {
    Elemento r;
    criarRetaPorDoisPontos(criarPontoXY(x1, y1), criarPontoXY(x2, y2), r);
    return r;
}

// A figure drawn twice is gone (XOR); drawn once it is in the selection
// colour on the background; the erase brings the persistent drawing back
// and clears every drawn flag.
TEST_F(TemporariosTeste, XorFiguresToggleAndTheEraseClearsTheirFlags) {
    const std::vector<int32_t> antes = pixels();
    perfilEmDefinicao.elementos = {reta(-40, 13, 40, 13)};
    perfilEmDefinicao.elementosAtivos = 1;
    previaAtiva = -1;
    cruzCursor = criarPontoXY(20, -20);
    cruzCursor.marca = -1;
    apagarTemporarios(-1);
    const int32_t realce = parametrosSistema.coresSistema[8];
    EXPECT_EQ(corEm(7, 13), realce);
    // The crosshair reaches the view's edges.
    EXPECT_EQ(superficie.corPixel(0, converterYParaTela(-20)), realce);
    EXPECT_EQ(superficie.corPixel(converterXParaTela(20), 0), realce);
    EXPECT_NE(pixels(), antes);
    apagarTemporarios(-1);
    EXPECT_EQ(pixels(), antes);
    apagarTemporarios(-1);
    apagarTemporarios(0);
    EXPECT_EQ(pixels(), antes);
    EXPECT_EQ(previaAtiva, 0);
    EXPECT_EQ(cruzCursor.marca, 0);
    // The persistent image never held them.
    EXPECT_NE(superficie.corPixel(converterXParaTela(7), converterYParaTela(13), true), realce);
}

// The nearest point of the moving profile (a 40 by 20 rectangle from the
// origin) becomes the pick and is ringed by a circle of the pick tolerance.
TEST_F(TemporariosTeste, MovingProfileMarksItsNearestPoint) {
    struct Caso {
        double x, y, px, py;  // the cursor and the foot expected on the outline
    };
    const Caso casos[] = {{10, -3, 10, 0}, {43, 5, 40, 5}, {25, 18, 25, 20}, {-2, 15, 0, 15}};
    Perfil& p = perfilEmMovimento;
    p.elementos = {reta(0, 0, 40, 0), reta(40, 0, 40, 20), reta(40, 20, 0, 20), reta(0, 20, 0, 0)};
    p.elementosAtivos = 4;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        marcarPontoNoPerfilEmMovimento(c.x, c.y);
        EXPECT_EQ(elementoAtual.tipo, tipoPonto);
        EXPECT_NEAR(elementoAtual.x, c.px, 1e-9);
        EXPECT_NEAR(elementoAtual.y, c.py, 1e-9);
        ASSERT_EQ(perfilEmDefinicao.elementosAtivos, 1);
        const Elemento& marca = perfilEmDefinicao.elementos[0];
        EXPECT_EQ(marca.tipo, tipoCirculo);
        EXPECT_NEAR(marca.x, c.px, 1e-9);
        EXPECT_NEAR(marca.y, c.py, 1e-9);
        EXPECT_NEAR(marca.raio, toleranciaSelecao, 1e-12);
        EXPECT_NE(previaAtiva, 0);
        // The ring is on the screen, a tolerance away from the foot.
        const double d = toleranciaSelecao / std::sqrt(2.0);
        EXPECT_TRUE(corPerto(c.px + d, c.py + d, parametrosSistema.coresSistema[8]));
    }
}

// Each candidate entry point gets two rings: 6 pixels, cyan while it is
// offered (registration mark set) and red otherwise, and 4 pixels red.
TEST_F(TemporariosTeste, CandidateEntryPointsAreRingedByTheirState) {
    const int32_t ciano = plataforma::corRGB(0, 255, 255), vermelho = plataforma::corRGB(255, 0, 0);
    Elemento oferecido = criarPontoXY(-30, 0), outro = criarPontoXY(30, 0);
    oferecido.marca = -1;
    estadoJanela().selecao.marcasPontosEntrada = {oferecido, outro};
    // The refresh asks the windows for the pick's marks, as the desktop's
    // start-up connects it (hooks.connected checks that it does).
    servicosDesenho::desenharMarcasEscolha = [] { desenharMarcasDaSelecao(estadoJanela().selecao); };
    atualizarTela();
    // Whether the ring of `raio` pixels about p has colour `cor` at the four
    // points of the compass (within a pixel of the radius: rasterisation).
    const auto anel = [&](const Elemento& p, int raio, int32_t cor) {
        const int cx = converterXParaTela(p.x), cy = converterYParaTela(p.y);
        int pontos = 0;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            bool achou = false;
            for (int r = raio - 1; r <= raio + 1; ++r) achou = achou || superficie.corPixel(cx + dx * r, cy + dy * r) == cor;
            pontos += achou;
        }
        return pontos;
    };
    EXPECT_EQ(anel(oferecido, 6, ciano), 4);
    EXPECT_EQ(anel(outro, 6, vermelho), 4);
    EXPECT_EQ(anel(outro, 6, ciano), 0);
    EXPECT_EQ(anel(oferecido, 4, vermelho), 4);
    // The centre is left clear.
    EXPECT_NE(corEm(-30, 0), ciano);
}

}  // namespace

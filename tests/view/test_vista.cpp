// The view set-up and transforms, the primitives on the recording surface,
// zoom to extents and the view history.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "platform/widgets/superficie.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "drawing/zoom.h"
#include "model/documento.h"

namespace {

constexpr double pi = 3.14159265358979;

// A recording surface of 800x600 as the current surface, view 0 fresh.
class VistaTeste : public ::testing::Test {
protected:
    plataforma::SuperficieGravacao superficie{800, 600};
    void SetUp() override {
        vistas = {};
        historicoVistas = {};
        vistaAtual = 0;
        anguloImagemFundo = 0;
        contextoDesenho().calculandoLimites = false;
        contextoDesenho().larguraCaneta = 1;
        contextoDesenho().estiloCaneta = 0;
        contextoDesenho().modoCaneta = plataforma::modoCopiar;
        documentoAtual = Documento{};
        contextoDesenho().superficie = &superficie;
        vistas[0].altura = 0;
        prepararVista();
    }
    void TearDown() override { contextoDesenho().superficie = nullptr; }
};

TEST_F(VistaTeste, FreshRecordOn800x600GivesTheDefaultView) {
    const Vista& v = vistas[0];
    EXPECT_EQ(v.altura, 240);
    EXPECT_FLOAT_EQ(v.escala, 0.4f);
    EXPECT_FLOAT_EQ(v.largura, 320);
    EXPECT_DOUBLE_EQ(toleranciaSelecao, 10.0 * 0.4f);
    EXPECT_EQ(v.perto, 240);
    EXPECT_EQ(v.longe, 2160);
    EXPECT_EQ(v.distanciaOlho, 1200);
    EXPECT_NEAR(v.perspectiva, 2 * std::atan(0.1) * 180 / pi, 1e-4);
    EXPECT_NEAR(circuloVista.raio, 200, 1e-9);
    EXPECT_EQ(circuloVista.x, 0);
    // Any height gives the same angle: zooming moves the eye.
    vistas[0].altura = 37;
    prepararVista();
    EXPECT_NEAR(vistas[0].perspectiva, 2 * std::atan(0.1) * 180 / pi, 1e-4);
    EXPECT_FLOAT_EQ(vistas[0].distanciaOlho, 5 * 37.0f);
}

TEST_F(VistaTeste, PixelConversionsRoundDownAndSurviveOverflow) {
    EXPECT_EQ(converterXParaTela(0), 400);
    EXPECT_EQ(converterYParaTela(0), 300);
    EXPECT_EQ(converterXParaTela(-0.2), 399);  // half a pixel left: the column left of the centre
    EXPECT_EQ(converterYParaTela(0.2), 299);
    EXPECT_EQ(converterXParaTela(1e300), 0);
    vistas[0].altura = 300;  // 0.5 per pixel, exact in the record's precision
    prepararVista();
    EXPECT_EQ(converterComprimentoParaTela(1.25), 2);  // 2.5 pixels: halves to even
    EXPECT_EQ(converterComprimentoParaTela(1.75), 4);  // 3.5 -> 4
    vistas[0].escala = 0;
    EXPECT_EQ(converterXParaTela(5), 0);
    EXPECT_EQ(converterComprimentoParaTela(5), 0);
}

TEST_F(VistaTeste, PixelRoundTripWithinOnePixelInTurnedAndTiltedViews) {
    for (const auto& [a, b] : {std::pair{0.0f, 0.0f}, {30.0f, 0.0f}, {-75.0f, 40.0f}}) {
        vistas[0].anguloA = a;
        vistas[0].anguloB = b;
        vistas[0].centroX = 12;
        vistas[0].centroY = -7;
        prepararVista();
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {50.5, -33.25}, {-100.0, 80.0}}) {
            double xs, ys, zs;
            rotacionarParaVista(x, y, 0, xs, ys, zs, 1);
            const int32_t coluna = converterXParaTela(xs) + 1, linha = converterYParaTela(ys) + 1;
            double xv = converterColunaParaVista(coluna), yv = converterLinhaParaVista(linha), z = 0;
            converterVistaParaMundo(xv, yv, z);
            const double pixel = vistas[0].escala / std::max<double>(vistas[0].cosB, 0.1);
            EXPECT_NEAR(xv, x, pixel) << a << " " << b;
            EXPECT_NEAR(yv, y, pixel) << a << " " << b;
        }
    }
    // Edge-on: the screen height goes into z and y stays at the centre.
    vistas[0].anguloA = 0;
    vistas[0].anguloB = 90;
    prepararVista();
    double x = 10, y = -7 + 20, z = 0;
    converterVistaParaMundo(x, y, z);
    EXPECT_NEAR(y, -7, 1e-9);
    EXPECT_NEAR(z, 20, 1e-9);
}

TEST_F(VistaTeste, ZeroHeightSurfaceKeepsTheLastScale) {
    plataforma::SuperficieGravacao vazia(800, 0);
    contextoDesenho().superficie = &vazia;
    vistas[0].altura = 480;
    prepararVista();
    EXPECT_FLOAT_EQ(vistas[0].escala, 0.4f);
    ampliarJanela(0, 0, 100, 50);  // no proportions to keep: no division by zero
    EXPECT_FLOAT_EQ(vistas[0].altura, 60);
}

TEST_F(VistaTeste, ArcChordsFollowTheRadiusInPixels) {
    // 0.5 per pixel: radius 0.5 is one pixel, 1 two pixels.
    vistas[0].altura = 300;
    prepararVista();
    desenharArco(0, 0, 0, 0.5, 0, 2 * pi);
    auto linhas = superficie.linhas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].x1, 400);
    EXPECT_EQ(linhas[0].x2, 401);
    EXPECT_EQ(linhas[0].y1, linhas[0].y2);
    superficie.limpar();
    desenharArco(0, 0, 0, 1, 0, 2 * pi);  // 60-degree chords: five, and the closing one
    EXPECT_EQ(superficie.linhas().size(), 6u);
    superficie.limpar();
    // Clockwise stored pi/2 -> 0: the quarter from 0 up to pi/2.
    desenharArco(0, 0, 0, -50, pi / 2, 0);  // 100 pixels: steps of about 8.11 degrees
    EXPECT_EQ(superficie.linhas().size(), 12u);
    EXPECT_EQ(superficie.linhas().front().x1, 500);
    superficie.limpar();
    // The same arc given 0 -> pi/2 turns clockwise the long way round: three
    // quarters, three times the chords, from pi/2 through pi to 0.
    desenharArco(0, 0, 0, -50, 0, pi / 2);
    linhas = superficie.linhas();
    ASSERT_EQ(linhas.size(), 34u);
    EXPECT_EQ(std::tie(linhas.front().x1, linhas.front().y1), std::make_tuple(400, 200));
    EXPECT_EQ(std::tie(linhas.back().x2, linhas.back().y2), std::make_tuple(500, 300));
}

// Every arc, in either sense, across 0, ending below its start, longer than
// half a turn or whole, is drawn along its own sweep: each chord's ends and
// middle lie on the circle, the chords turn counter-clockwise through exactly
// the sweep, between the arc's ends (a clockwise arc from its end to its
// start); a surface that keeps arcs gets that same sweep in the arc's own
// sense, and the extents pass boxes it. Pixels are carried back to the
// world by the plan view's own map (0.5 a pixel, the origin at the middle).
TEST_F(VistaTeste, EveryArcIsDrawnAlongItsOwnSweep) {
    vistas[0].altura = 300;
    prepararVista();
    constexpr double grau = pi / 180, raio = 100;  // 200 pixels
    struct Caso {
        double r, a1, a2;            // as stored, degrees
        double inicio, varredura;    // the arc meant: its start and signed sweep, degrees
    } casos[] = {
        {raio, 0, 90, 0, 90},
        {raio, 300, 30, 300, 90},    // counter-clockwise through 0, the end below the start
        {raio, -30, 30, -30, 60},
        {raio, 45, -45, 45, 270},    // more than half a turn, the end below the start
        {raio, 200, 100, 200, 260},
        {raio, 0, 360, 0, 360},
        {-raio, 30, 300, 30, -90},   // clockwise through 0, the end above the start
        {-raio, 90, 0, 90, -90},
        {-raio, 0, 90, 0, -270},
        {-raio, 0, -360, 0, -360},
        {-raio, 10, 400, 10, -330},  // an end beyond a turn
    };
    const auto mundo = [](double px, double py) { return std::array{(px - 400) * 0.5, (300 - py) * 0.5}; };
    const auto angulo = [](const std::array<double, 2>& p) { return std::atan2(p[1], p[0]); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.a1 << " " << c.a2);
        const double ini = c.inicio * grau, varr = c.varredura * grau;
        // The chords run counter-clockwise, from the lower end of the sweep.
        const double de = varr > 0 ? ini : ini + varr, ate = varr > 0 ? ini + varr : ini;
        const std::array inicioEsperado{raio * std::cos(de), raio * std::sin(de)};
        const std::array fimEsperado{raio * std::cos(ate), raio * std::sin(ate)};
        superficie.limpar();
        desenharArco(0, 0, 0, c.r, c.a1 * grau, c.a2 * grau);
        const auto linhas = superficie.linhas();
        ASSERT_GT(linhas.size(), 10u);
        double girado = 0;
        for (size_t k = 0; k < linhas.size(); ++k) {
            const auto& l = linhas[k];
            const auto a = mundo(l.x1, l.y1), b = mundo(l.x2, l.y2), m = mundo((l.x1 + l.x2) / 2.0, (l.y1 + l.y2) / 2.0);
            for (const auto& p : {a, b, m}) EXPECT_NEAR(std::hypot(p[0], p[1]), raio, 1.0);
            const double passo = std::remainder(angulo(b) - angulo(a), 2 * pi);
            EXPECT_GE(passo, 0) << "chord " << k << " turns the wrong way";
            girado += passo;
            if (k > 0) EXPECT_EQ(std::tie(l.x1, l.y1), std::tie(linhas[k - 1].x2, linhas[k - 1].y2));
        }
        EXPECT_NEAR(girado, std::fabs(varr), 0.01);
        const auto primeiro = mundo(linhas.front().x1, linhas.front().y1), ultimo = mundo(linhas.back().x2, linhas.back().y2);
        EXPECT_NEAR(primeiro[0], inicioEsperado[0], 1.0);
        EXPECT_NEAR(primeiro[1], inicioEsperado[1], 1.0);
        EXPECT_NEAR(ultimo[0], fimEsperado[0], 1.0);
        EXPECT_NEAR(ultimo[1], fimEsperado[1], 1.0);

        plataforma::SuperficieGravacao vetorial(800, 600);
        vetorial.tomarArcos(true);
        contextoDesenho().superficie = &vetorial;
        desenharArco(0, 0, 0, c.r, c.a1 * grau, c.a2 * grau);
        contextoDesenho().superficie = &superficie;
        ASSERT_EQ(vetorial.primitivas().size(), 1u);
        const plataforma::ArcoTela& arco = vetorial.primitivas()[0].arco;
        EXPECT_NEAR(std::remainder(arco.inicio - ini, 2 * pi), 0, 1e-9);
        EXPECT_NEAR(arco.varredura, varr, 1e-9);

        // The box holds every point of the sweep, short of the extents pass's
        // 30-degree sampling.
        Vista& v = vistas[0];
        v.xMin = v.yMin = 999999;
        v.xMax = v.yMax = -999999;
        contextoDesenho().calculandoLimites = true;
        desenharArco(0, 0, 0, c.r, c.a1 * grau, c.a2 * grau);
        contextoDesenho().calculandoLimites = false;
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
        for (int k = 0; k <= 3600; ++k) {
            const double a = ini + varr * k / 3600;
            xMin = std::min(xMin, raio * std::cos(a)), xMax = std::max(xMax, raio * std::cos(a));
            yMin = std::min(yMin, raio * std::sin(a)), yMax = std::max(yMax, raio * std::sin(a));
        }
        const double folga = raio * (1 - std::cos(pi / 12)) + 1e-6;
        EXPECT_NEAR(v.xMin, xMin, folga);
        EXPECT_NEAR(v.xMax, xMax, folga);
        EXPECT_NEAR(v.yMin, yMin, folga);
        EXPECT_NEAR(v.yMax, yMax, folga);
        prepararVista();
    }
}

// Turns the sketch's view about its axis and tilts it out of the plan
// (degrees), and sets it up.
void girarVista(float giroA, float inclinacaoB) {
    vistas[0].anguloA = giroA;
    vistas[0].anguloB = inclinacaoB;
    prepararVista();
}

// A surface that keeps arcs gets each arc whole, its centre and radius in
// unrounded pixels and its sense as given (worked out here from the view's
// scale and turn), where the view shows it as a circle; a view tilted out of
// the plan gives it an arc of an ellipse.
TEST_F(VistaTeste, ASurfaceThatKeepsArcsGetsThemWholeInAPlanView) {
    plataforma::SuperficieGravacao vetorial(800, 600);
    vetorial.tomarArcos(true);
    contextoDesenho().superficie = &vetorial;
    vistas[0].altura = 300;  // 0.5 world units a pixel
    struct Caso {
        double cx, cy, r, a1, a2;
        float giroA, inclinacaoB;  // the view's turn and tilt, degrees
        bool inteiro;              // expected whole
        plataforma::ArcoTela arco;
    } casos[] = {
        {10, 20, 50, 0, pi / 2, 0, 0, true, {420, 260, 100, 0, pi / 2}},
        {10, 20, -50, pi / 2, -pi / 6, 0, 0, true, {420, 260, 100, pi / 2, -2 * pi / 3}},
        {0, 0, 30, -pi / 4, 5 * pi / 4, 30, 0, true, {400, 300, 60, -pi / 4 + pi / 6, 3 * pi / 2}},
        {0, 0, 25, 0, 2 * pi, 0, 0, true, {400, 300, 50, 0, 2 * pi}},
        {0, 0, 30, 0, pi, 0, 30, false, {}},
        {0, 0, -30, 0, pi / 2, 0, 0, true, {400, 300, 60, 0, -3 * pi / 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.a1 << " " << c.a2 << " A" << c.giroA << " B" << c.inclinacaoB);
        girarVista(c.giroA, c.inclinacaoB);
        vetorial.limpar();
        desenharArco(c.cx, c.cy, 0, c.r, c.a1, c.a2);
        const auto& feitas = vetorial.primitivas();
        ASSERT_FALSE(feitas.empty());
        if (!c.inteiro) {
            ASSERT_EQ(feitas.size(), 1u);
            EXPECT_EQ(feitas[0].tipo, plataforma::SuperficieGravacao::Tipo::arcoEliptico);
            continue;
        }
        ASSERT_EQ(feitas.size(), 1u);
        ASSERT_EQ(feitas[0].tipo, plataforma::SuperficieGravacao::Tipo::arco);
        const plataforma::ArcoTela& a = feitas[0].arco;
        EXPECT_NEAR(a.cx, c.arco.cx, 1e-4);
        EXPECT_NEAR(a.cy, c.arco.cy, 1e-4);
        EXPECT_NEAR(a.raio, c.arco.raio, 1e-4);
        EXPECT_NEAR(std::remainder(a.inicio - c.arco.inicio, 2 * pi), 0, 1e-6);
        EXPECT_NEAR(a.varredura, c.arco.varredura, 1e-9);
    }
}

// In a view tilted out of the plan (from above or from below, turned or
// not) the arc a surface that keeps arcs gets is the curve the chords of a
// pixel surface follow: every chord end lies on it within the pixel's
// rounding, at a parameter inside its sweep, and its ends are the chords'
// ends. Seen edge on, the ellipse is thinner than a pixel and goes as chords.
TEST_F(VistaTeste, ATiltedViewGivesASurfaceThatKeepsArcsTheirEllipse) {
    plataforma::SuperficieGravacao vetorial(800, 600), pixels(800, 600);
    vetorial.tomarArcos(true);
    vistas[0].altura = 300;  // 0.5 world units a pixel
    struct Caso {
        double cx, cy, r, a1, a2;
        float giroA, inclinacaoB;
    } casos[] = {
        {10, 20, 50, 0, pi / 2, 0, 30},       {10, 20, -50, pi / 2, -pi / 6, 25, 60},
        {0, 0, 30, -pi / 4, 5 * pi / 4, 40, 150}, {0, 0, 25, 0, 2 * pi, 10, 45},
        {-20, 5, -40, 0, pi, 0, 120},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.a1 << " " << c.a2 << " A" << c.giroA << " B" << c.inclinacaoB);
        girarVista(c.giroA, c.inclinacaoB);
        vetorial.limpar();
        pixels.limpar();
        contextoDesenho().superficie = &vetorial;
        desenharArco(c.cx, c.cy, 0, c.r, c.a1, c.a2);
        contextoDesenho().superficie = &pixels;
        desenharArco(c.cx, c.cy, 0, c.r, c.a1, c.a2);
        const auto cordas = pixels.linhas();
        ASSERT_GT(cordas.size(), 10u);
        ASSERT_EQ(vetorial.primitivas().size(), 1u);
        ASSERT_EQ(vetorial.primitivas()[0].tipo, plataforma::SuperficieGravacao::Tipo::arcoEliptico);
        const plataforma::ArcoElipticoTela& e = vetorial.primitivas()[0].eliptico;
        // The arc sampled finely: a chord end is the pixel a point of it
        // falls in (rounded down), so the pixel's middle lies within half
        // its diagonal of some point of it.
        ASSERT_GT(std::get<1>(e.semiEixos()), 1);
        std::vector<std::pair<double, double>> amostras;
        for (int k = 0; k <= 8000; ++k) amostras.push_back(e.ponto(e.inicio + e.varredura * k / 8000));
        for (const auto& l : cordas)
            for (const auto& [x, y] : {std::pair<double, double>{l.x1, l.y1}, {l.x2, l.y2}}) {
                double perto = 1e9;
                for (const auto& [ex, ey] : amostras) perto = std::min(perto, std::hypot(ex - x - 0.5, ey - y - 0.5));
                EXPECT_LE(perto, 0.72) << x << " " << y;
            }
        // The chords run counter-clockwise in the plan, from the lower end.
        const auto [xa, ya] = e.ponto(e.inicio);
        const auto [xb, yb] = e.ponto(e.inicio + e.varredura);
        const bool daPrimeira = c.r > 0;
        EXPECT_NEAR(cordas.front().x1, daPrimeira ? xa : xb, 1);
        EXPECT_NEAR(cordas.front().y1, daPrimeira ? ya : yb, 1);
        EXPECT_NEAR(cordas.back().x2, daPrimeira ? xb : xa, 1);
        EXPECT_NEAR(cordas.back().y2, daPrimeira ? yb : ya, 1);
    }
    girarVista(0, 90);
    vetorial.limpar();
    contextoDesenho().superficie = &vetorial;
    desenharArco(0, 0, 0, 30, 0, pi);
    ASSERT_FALSE(vetorial.primitivas().empty());
    for (const auto& p : vetorial.primitivas()) EXPECT_EQ(p.tipo, plataforma::SuperficieGravacao::Tipo::linha);
}

TEST_F(VistaTeste, ScreenLinesAreClippedAlongTheirLongerAxis) {
    plataforma::SuperficieGravacao estreita(100, 100);
    contextoDesenho().superficie = &estreita;
    desenharLinhaTela(-50, 10, 0, 50, 10, 0);
    desenharLinhaTela(-50, 10, 0, -5, 12, 0);      // both left: nothing
    desenharLinhaTela(-20, -10, 0, 120, 60, 0);    // across a corner: x clipped only
    desenharLinhaTela(30, -50, 0, 40, 150, 0);     // steep: y clipped
    const auto linhas = estreita.linhas();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(std::tie(linhas[0].x1, linhas[0].y1, linhas[0].x2, linhas[0].y2), std::make_tuple(0, 10, 50, 10));
    EXPECT_EQ(std::tie(linhas[1].x1, linhas[1].y1, linhas[1].x2, linhas[1].y2), std::make_tuple(0, 0, 100, 50));
    EXPECT_EQ(std::tie(linhas[2].x1, linhas[2].y1, linhas[2].x2, linhas[2].y2), std::make_tuple(32, 0, 37, 100));
}

TEST_F(VistaTeste, DrawingElsewhereThroughItsOwnContextLeavesTheSketchsAsItWas) {
    const auto recortes = [](const plataforma::SuperficieGravacao& s) {
        return std::count_if(s.primitivas().begin(), s.primitivas().end(), [](const auto& p) {
            return p.tipo == plataforma::SuperficieGravacao::Tipo::recorte;
        });
    };
    contextoDesenho().retanguloRecorte = {-1, -1, -1, -1};
    contextoDesenho().corCaneta = 0x123456;
    contextoDesenho().larguraCaneta = 3;
    contextoDesenho().estiloCaneta = 2;
    contextoDesenho().modoCaneta = plataforma::modoXor;
    pintarFundo(10, 10, 100, 100, ModoFundo::recortarRetangulo);
    pintarFundo(10, 10, 100, 100, ModoFundo::recortarRetangulo);
    ASSERT_EQ(recortes(superficie), 1);  // the same clip is made once
    ContextoDesenho* const doEsboco = &contextoDesenho();
    const ContextoDesenho antes = *doEsboco;

    // Another drawing, through a context of its own, fails half-way (as a
    // print job may, with the printer's pen in force): the sketch's record
    // is in use again afterwards, as it was.
    plataforma::SuperficieGravacao outra{200, 200};
    ContextoDesenho outro;
    outro.superficie = &outra;
    outro.corCaneta = 0;
    outro.larguraCaneta = 5;
    outro.previaImpressao = outro.imprimindo = outro.impressaoFax = true;
    outro.largurasImpressao[4] = 9;
    outro.saltarArcosForaDaSuperficie = false;
    EXPECT_THROW(
        {
            const ContextoEmUso emUso(outro);
            EXPECT_EQ(&contextoDesenho(), &outro);
            EXPECT_EQ(larguraDoTipo(1, 4), 18);  // the print width, doubled by the fax option
            pintarFundo(10, 10, 100, 100, ModoFundo::recortarRetangulo);
            pintarFundo(0, 0, 50, 50, ModoFundo::recortarElipse);  // an elliptic clip on the other surface
            contextoDesenho().calculandoLimites = true;
            throw std::runtime_error("the printer went away");
        },
        std::runtime_error);
    EXPECT_EQ(recortes(outra), 2);
    EXPECT_EQ(recortes(superficie), 1);  // nothing of it reached the sketch's surface
    EXPECT_EQ(&contextoDesenho(), doEsboco);
    ContextoDesenho esperado = antes;
    esperado.retanguloRecorte = {-1, -1, -1, -1};
    EXPECT_TRUE(contextoDesenho() == esperado);
    EXPECT_EQ(larguraDoTipo(1, 4), parametrosSistema.largurasSistema[1]);
    // The sketch's clip is made again: what the other surface did meanwhile
    // says nothing about this one.
    pintarFundo(10, 10, 100, 100, ModoFundo::recortarRetangulo);
    EXPECT_EQ(recortes(superficie), 2);
}

TEST_F(VistaTeste, PenWidthIsKeptWithinOneToFive) {
    for (const auto& [pedida, aplicada] : {std::pair{9, 5}, {0, 1}, {-3, 1}, {3, 3}}) {
        contextoDesenho().larguraCaneta = pedida;
        contextoDesenho().corCaneta = 0x123456;
        contextoDesenho().estiloCaneta = 2;
        contextoDesenho().modoCaneta = plataforma::modoXor;
        aplicarCaneta(1);
        EXPECT_EQ(superficie.caneta(), (plataforma::Caneta{plataforma::modoXor, aplicada, 2, 0x123456}));
    }
}

TEST_F(VistaTeste, ExtentsPassGrowsTheBoxInViewOrientation) {
    Vista& v = vistas[0];
    v.xMin = v.yMin = 999999;
    v.xMax = v.yMax = -999999;
    contextoDesenho().calculandoLimites = true;
    desenharSegmento(10, 20, 0, -30, 5, 0);
    desenharArco(100, 0, 0, 10, 0, pi / 2);
    desenharPonto(0, -40, 0, 2);
    contextoDesenho().calculandoLimites = false;
    EXPECT_TRUE(superficie.primitivas().empty());
    EXPECT_DOUBLE_EQ(v.xMin, -30);
    EXPECT_DOUBLE_EQ(v.xMax, 110);
    EXPECT_DOUBLE_EQ(v.yMin, -40);
    EXPECT_DOUBLE_EQ(v.yMax, 20);
}

TEST_F(VistaTeste, ZoomToExtentsOfEmptyDrawingOnePointAndAWideWindow) {
    enquadrarTudo();
    EXPECT_FLOAT_EQ(vistas[0].altura, 288);
    EXPECT_EQ(vistas[0].centroX, 0);
    // One point: a box of no size, hence the default view.
    documentoAtual.tabelaPontos.resize(2);
    Elemento& p = documentoAtual.tabelaPontos[1];
    p.tipo = tipoPonto, p.numero = 1, p.x = 30, p.y = 40, p.nome = "P1";
    documentoAtual.numPontos = 1;
    documentoAtual.layersUsados = 1;
    enquadrarTudo();
    EXPECT_FLOAT_EQ(vistas[0].altura, 240);
    EXPECT_EQ(vistas[0].centroX, 0);
    EXPECT_DOUBLE_EQ(vistas[0].limiteXMin, 30);
    // A window four times as wide as high on 4:3: height = width * 3/4 * 1.2.
    ampliarJanela(0, 0, 400, 100);
    EXPECT_FLOAT_EQ(vistas[0].altura, 360);
    EXPECT_FLOAT_EQ(vistas[0].centroX, 200);
    EXPECT_FLOAT_EQ(vistas[0].centroY, 50);
}

TEST_F(VistaTeste, FramingAnElementZoomsOntoItOrCentresOnAPoint) {
    Elemento reta;
    reta.tipo = tipoReta, reta.x = 0, reta.y = 1, reta.raio = 0, reta.inicio = 0, reta.fim = 100;
    enquadrarElemento(reta);
    // Box 0..100 by 0: widened by half on each side to 200 wide, 150 high on 4:3, x 1.2.
    EXPECT_FLOAT_EQ(vistas[0].altura, 180);
    EXPECT_FLOAT_EQ(vistas[0].centroX, 50);
    EXPECT_FALSE(contextoDesenho().calculandoLimites);
    Elemento ponto;
    ponto.tipo = tipoPonto, ponto.x = -30, ponto.y = 7;
    enquadrarElemento(ponto);
    EXPECT_FLOAT_EQ(vistas[0].altura, 180);
    EXPECT_FLOAT_EQ(vistas[0].centroX, -30);
    EXPECT_FLOAT_EQ(vistas[0].centroY, 7);
}

TEST_F(VistaTeste, FivePreviousViewsCycleBackToTheNewest) {
    for (int k = 1; k <= 6; ++k) {
        vistas[0].centroX = static_cast<float>(k);
        empilharVista();
    }
    std::vector<float> vistos;
    for (int k = 0; k < 5; ++k) {
        voltarVista();
        vistos.push_back(vistas[0].centroX);
    }
    EXPECT_EQ(vistos, (std::vector<float>{5, 4, 3, 2, 6}));
}

TEST_F(VistaTeste, ScreenOnlyMarksAreDrawnWithAutoRedrawOff) {
    realceAtivo = 1;
    perfilRealcado = Perfil{};
    perfilRealcado.elementosAtivos = 1;
    Elemento l;
    l.tipo = tipoReta, l.x = 0, l.y = 1, l.raio = 0, l.inicio = 0, l.fim = 10;
    perfilRealcado.elementos = {l};
    atualizarTela();
    realceAtivo = 0;
    const auto& p = superficie.primitivas();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p.front().tipo, plataforma::SuperficieGravacao::Tipo::atualizar);
    bool algumaLinha = false;
    for (const auto& primitiva : p)
        if (primitiva.tipo == plataforma::SuperficieGravacao::Tipo::linha) {
            algumaLinha = true;
            EXPECT_FALSE(primitiva.persistente);
        }
    EXPECT_TRUE(algumaLinha);
    EXPECT_TRUE(superficie.autoRedraw());
}

// Circles wholly off the surface are skipped without walking their chords,
// and of the others the chords wholly off it are not handed on (runs of
// them far off are not even projected).
// Whatever the view, the skip must never lose a pixel: circles placed just
// inside and just outside each edge of the surface (their projected box, by
// the view's own half-axes, from a few pixels over the edge to well beyond
// it; along the edge at the corners and between) are drawn with the skip and
// without it, on a raster surface with the widest pen, and the pictures must
// be the same, also on tilted and turned views and above the plane.
TEST_F(VistaTeste, OffSurfaceCirclesAndChordsSkippedLoseNoPixel) {
    constexpr int largura = 64, altura = 48;
    plataforma::SuperficieRaster com{largura, altura}, sem{largura, altura};
    struct Angulos {
        float a, b;
    };
    int comTinta = 0, semTinta = 0;
    for (const Angulos angulos : {Angulos{0, 0}, Angulos{-75, 60}, Angulos{30, 45}, Angulos{120, 80}, Angulos{200, 10}}) {
        vistas[0] = Vista{};
        vistas[0].altura = 96;  // two world units a pixel
        vistas[0].anguloA = angulos.a;
        vistas[0].anguloB = angulos.b;
        contextoDesenho().superficie = &com;
        prepararVista();
        const Vista& v = vistas[0];
        for (const double z : {0.0, 25.0})
            for (const double raioPixels : {0.4, 3.0, 15.0, 40.0, 120.0, 400.0}) {
                // The projected circle's half-axes in pixels: the radius
                // across, foreshortened by the tilt down.
                const double hx = raioPixels, hy = raioPixels * std::fabs(std::cos(angulos.b * pi / 180));
                for (const double d : {-3.0, 0.0, 2.0, 4.0, 8.0, 14.0, 17.0, 20.0, 26.0})
                    for (const double t : {-0.2, 0.0, 0.5, 1.0, 1.2})
                        for (int borda = 0; borda < 4; ++borda) {
                            // The centre's pixel: the box d pixels beyond the
                            // edge, at fraction t along it.
                            double px = t * largura, py = t * altura;
                            if (borda == 0) px = -d - hx;
                            if (borda == 1) px = largura + d + hx;
                            if (borda == 2) py = -d - hy;
                            if (borda == 3) py = altura + d + hy;
                            // The world centre of that pixel at height z, by
                            // the view's rotation undone.
                            const double xs = (px - v.larguraPixels / 2.0) * v.escala;
                            const double ys = (v.alturaPixels / 2.0 - py) * v.escala;
                            const double y1 = (ys + z * v.senB) / v.cosB;
                            const double cx = v.centroX + xs * v.cosA + y1 * v.senA;
                            const double cy = v.centroY - xs * v.senA + y1 * v.cosA;
                            for (plataforma::SuperficieRaster* s : {&com, &sem}) {
                                s->preencherForma(0, 0, largura, altura, false, 0xFFFFFF);
                                contextoDesenho().superficie = s;
                                contextoDesenho().larguraCaneta = 5;
                                contextoDesenho().corCaneta = 0;
                                aplicarCaneta(1);
                                contextoDesenho().saltarArcosForaDaSuperficie = s == &com;
                                desenharArco(cx, cy, z, raioPixels * v.escala, 0.3, 0.3 + 2 * pi);
                                // And a part of it, ending where the whole one does not.
                                desenharArco(cx, cy, z, raioPixels * v.escala, 1.1, 1.1 + 0.8 * pi);
                            }
                            contextoDesenho().saltarArcosForaDaSuperficie = true;
                            bool tinta = false;
                            for (int x = 0; x < largura; ++x)
                                for (int y = 0; y < altura; ++y) {
                                    const int32_t c = sem.corPixel(x, y, true);
                                    tinta = tinta || c != 0xFFFFFF;
                                    ASSERT_EQ(com.corPixel(x, y, true), c)
                                        << "view " << angulos.a << "," << angulos.b << " z " << z << " radius "
                                        << raioPixels << " box " << d << " px beyond edge " << borda << " at " << t;
                                }
                            (tinta ? comTinta : semTinta) += 1;
                        }
            }
    }
    contextoDesenho().superficie = &superficie;
    // Both kinds were met: circles reaching into the surface and circles
    // wholly outside it.
    EXPECT_GT(comTinta, 500);
    EXPECT_GT(semTinta, 500);
}

// The skip leaves no call on the surface for a circle far off it, and draws
// a circle whose box only touches the surface.
TEST_F(VistaTeste, CircleFarOffTheSurfaceMakesNoCall) {
    vistas[0].altura = 600;  // one world unit a pixel on 800x600
    prepararVista();
    desenharArco(-400 - 80, 0, 0, 50, 0, 2 * pi);  // thirty pixels beyond the left edge
    EXPECT_TRUE(superficie.linhas().empty());
    desenharArco(-400 - 45, 0, 0, 50, 0, 2 * pi);  // five pixels into the surface
    EXPECT_FALSE(superficie.linhas().empty());
}

}  // namespace

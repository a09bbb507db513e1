// The kerf drawing of the cutting simulation checked against independent
// formulas: the cut face through the sheet as the view shows it, the bevel's
// shift of the lower point, the kerf circle and the tool axis, the depth
// test, the pace of the steps, the stop circles; the torch picture and the
// depth-buffered segments it is rendered with.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "windows/app/simulation/desenho_kerf.h"
#include "windows/app/simulation/imagem_ferramenta.h"
#include "windows/app/simulation/simulacao_2d.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "platform/cores.h"
#include "windows/app/simulation/janela_simulacao.h"
#include "platform/widgets/superficie.h"
#include "statements/technology/estado_cl.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"

#include "janela_teste.h"

namespace {

using Gravacao = plataforma::SuperficieGravacao;
const int32_t amarelo = plataforma::corRGB(255, 255, 0);
const int32_t branco = 0xFFFFFF;
constexpr double pi = 3.14159265358979;
// 75 mm over 300 pixels: a quarter of a millimetre per pixel, exactly.
constexpr double escala = 0.25;

// The main window gives the simulation window its switches; the drawing
// goes to a recording surface of our own, seen through view 0.
class Kerf : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        iniciar("");
        for (int k = 0; k < 5; ++k) plataforma::processarEventos();
        superficieOriginal_ = contextoDesenho().superficie;
        contextoDesenho().superficie = &gravacao;
        vistaAnterior_ = vistas[0];
        vistaAtual = 0;
        definirVista(0);
        buffersProfundidade[0].recriar(gravacao.largura(), gravacao.altura());
        estadoSimulacao2D() = EstadoSimulacao2D{};
        desvioInferiorX = desvioInferiorY = 0;
        anguloA = anguloB = anguloAAnterior = anguloBAnterior = 0;
        estadoCorte.espessuraChapa = 10;
        estadoCorte.diametroFerramenta = 10;
        posicaoAnterior = posicaoAlvo = PosicaoFerramenta{};
        resumoSimulacao = ResumoSimulacao{};
        imagemFerramenta = ImagemFerramenta{};
        estadoSaidaNC.simulacaoAtiva = true;
    }
    void TearDown() override {
        estadoSaidaNC.simulacaoAtiva = false;
        estadoCorte.espessuraChapa = 0;
        estadoCorte.diametroFerramenta = 0;
        desvioInferiorX = desvioInferiorY = 0;
        anguloA = anguloB = anguloAAnterior = anguloBAnterior = 0;
        estadoSimulacao2D() = EstadoSimulacao2D{};
        buffersProfundidade[0] = BufferProfundidade{};
        imagemFerramenta = ImagemFerramenta{};
        imagemFerramentaPronta = false;
        for (int i = 1; i <= barra().contar(); ++i) barra().definirValor(i, false);
        float quatro = 4;
        atualizarPicSlider(quatro);
        vistas[0] = vistaAnterior_;
        contextoDesenho().superficie = superficieOriginal_;
        JanelaTeste::TearDown();
    }
    // View 0 centred on the origin, 75 mm high, tilted by `inclinacao` degrees.
    void definirVista(double inclinacao) {
        vistas[0] = Vista{};
        vistas[0].altura = 75;
        vistas[0].anguloB = static_cast<float>(inclinacao);
        prepararVista();
        ASSERT_EQ(vistas[0].escala, escala);
    }
    static plataforma::BarraFerramentas& barra() { return janelaSimulacao().barra(); }
    static void pressionar(const char* chave) { barra().definirValor(barra().indice(chave), true); }

    // The single pixels painted in a colour (the depth-tested ones).
    std::vector<std::pair<int, int>> pixels(int32_t cor) const {
        std::vector<std::pair<int, int>> r;
        for (const auto& p : gravacao.linhas())
            if (p.caneta.cor == cor && p.x1 == p.x2 && p.y1 == p.y2) r.emplace_back(p.x1, p.y1);
        return r;
    }
    static std::pair<int, int> pixelDe(double x, double y, double z) {
        double vx = 0, vy = 0, vz = 0;
        rotacionarParaVista(x, y, z, vx, vy, vz, 1);
        return {converterXParaTela(vx), converterYParaTela(vy)};
    }

    Gravacao gravacao{400, 300};

private:
    plataforma::Superficie* superficieOriginal_ = nullptr;
    Vista vistaAnterior_;
};

PosicaoFerramenta posicao(double x, double y, double zb) {
    PosicaoFerramenta p;
    p.x = p.xb = x;
    p.y = p.yb = y;
    p.zb = zb;
    return p;
}

// Seen from above, a vertical cut's face is hidden behind its top point: only
// the white top point is painted. Tilted, the face runs down the screen for
// the thickness times the sine of the tilt, in yellow; a rapid move paints
// no kerf at all.
TEST_F(Kerf, CutFaceSpansTheThicknessAsTheViewShowsIt) {
    const struct {
        double inclinacao;
        int32_t codigo;
        size_t linhasDaFace;  // screen rows the face covers
    } casos[] = {{0, 1, 0}, {60, 1, 1 + static_cast<size_t>(std::lround(10 * std::sin(60 * pi / 180) / escala))},
                 {30, 1, 1 + static_cast<size_t>(std::lround(10 * std::sin(30 * pi / 180) / escala))},
                 {60, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inclinacao);
        definirVista(c.inclinacao);
        buffersProfundidade[0].recriar(400, 300);
        gravacao.limpar();
        desenharPosicaoFerramenta(posicao(2, 3, -10), c.codigo);
        std::set<int> linhas, colunas;
        for (const auto& [x, y] : pixels(amarelo)) linhas.insert(y), colunas.insert(x);
        EXPECT_NEAR(static_cast<double>(linhas.size()), static_cast<double>(c.linhasDaFace), 1.0);
        if (!linhas.empty()) EXPECT_EQ(colunas.size(), 1u);  // straight down the screen
        // The top point is white (the tool axis, seen end on from above,
        // adds a white point there too).
        const auto topo = pixelDe(2, 3, 0);
        const auto brancos = pixels(branco);
        if (c.codigo == 0) EXPECT_TRUE(brancos.empty());
        else EXPECT_EQ(brancos.front(), topo);
    }
}

// A bevel tilts the tool by B: the lower point is displaced by |zb| tan B,
// the displacement turning with A (here A = 90 degrees: the displacement
// points along +x and the painted lower point lies to its left). Along a
// move the face sweeps the band between the top and the displaced bottom.
TEST_F(Kerf, BevelShiftsTheLowerPointByTheThicknessTimesTanB) {
    pressionar("r2");
    float oito = 8;
    atualizarPicSlider(oito);
    anguloA = 90 * pi / 180;
    anguloB = 30 * pi / 180;
    posicaoAnterior = posicao(0, 0, -10);
    simularMovimentoLinear(posicao(0, 20, -10), 1);
    const double e = 10 * std::tan(30 * pi / 180);
    EXPECT_NEAR(desvioInferiorX, e, 1e-12);
    EXPECT_NEAR(desvioInferiorY, 0, 1e-12);
    int colunaMin = 1 << 30, colunaMax = -(1 << 30), linhaMin = 1 << 30, linhaMax = -(1 << 30);
    for (const auto& [x, y] : pixels(amarelo)) {
        colunaMin = std::min(colunaMin, x), colunaMax = std::max(colunaMax, x);
        linhaMin = std::min(linhaMin, y), linhaMax = std::max(linhaMax, y);
    }
    const auto inicio = pixelDe(0, 0, 0), fim = pixelDe(0, 20, 0), inferior = pixelDe(-e, 0, 0);
    EXPECT_NEAR(colunaMin, inferior.first, 1);
    EXPECT_LE(colunaMax, inicio.first);
    EXPECT_GE(colunaMax, inicio.first - 1);
    EXPECT_NEAR(linhaMax, inicio.second, 1);
    EXPECT_NEAR(linhaMin, fim.second, 1);
    EXPECT_DOUBLE_EQ(posicaoAnterior.y, 20);
    // Without a bevel the same move paints no face from above.
    gravacao.limpar();
    buffersProfundidade[0].recriar(400, 300);
    anguloB = 0;
    posicaoAnterior = posicao(0, 0, -10);
    simularMovimentoLinear(posicao(0, 20, -10), 1);
    EXPECT_TRUE(pixels(amarelo).empty());
    EXPECT_DOUBLE_EQ(desvioInferiorX, 0);
}

// The tool circle lies one pixel inside the kerf's edge; the axis runs
// through the sheet's thickness, seen as the thickness times the sine of the
// tilt; the circles at a stop have a quarter of the tool's diameter. While
// the simulation runs they are painted pixel by pixel through the depth
// buffer.
TEST_F(Kerf, KerfCircleAxisAndStopCircles) {
    definirVista(60);
    const auto centro = pixelDe(4, -2, 0);
    gravacao.limpar();
    marcarContornoKerf(posicao(4, -2, 0));
    const auto brancos = pixels(branco);
    ASSERT_EQ(brancos.size(), gravacao.linhas().size());  // single pixels, all white
    // Seen tilted by 60 degrees, a circle is an ellipse: its half width is
    // the radius, its half height the radius times the cosine of the tilt.
    const double raio = (10.0 / 2 - escala) / escala;
    int xMin = 1 << 30, xMax = -(1 << 30), yMin = 1 << 30, yMax = -(1 << 30), eixo = 0;
    for (const auto& [x, y] : brancos) {
        if (x == centro.first) {
            eixo = std::max(eixo, std::abs(y - centro.second));
            continue;
        }
        xMin = std::min(xMin, x), xMax = std::max(xMax, x);
        yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    }
    EXPECT_NEAR((xMax - xMin) / 2.0, raio, 1.0);
    EXPECT_NEAR((yMax - yMin) / 2.0, raio * std::cos(60 * pi / 180), 1.0);
    EXPECT_NEAR(eixo, 10 * std::sin(60 * pi / 180) / escala, 1.0);
    // The stop's circles: radius a quarter of the diameter, at the top and,
    // in a tilted view, at every pixel's depth down to the bottom.
    const struct {
        double inclinacao;
        double alturaTotal;  // the circles' vertical extent in pixels
    } casos[] = {{0, 2 * 2.5 / escala},
                 {60, 2 * 2.5 * std::cos(60 * pi / 180) / escala + 10 * std::sin(60 * pi / 180) / escala}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inclinacao);
        definirVista(c.inclinacao);
        buffersProfundidade[0].recriar(400, 300);
        gravacao.limpar();
        desenharFerramentaNaParada(4, -2, 5);
        int y0 = 1 << 30, y1 = -(1 << 30), x0 = 1 << 30, x1 = -(1 << 30);
        for (const auto& [x, y] : pixels(branco)) {
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        EXPECT_NEAR((x1 - x0) / 2.0, 2.5 / escala, 1.0);
        EXPECT_NEAR(y1 - y0, c.alturaTotal, 2.0);
    }
    // A line of the sketch behind a painted pixel leaves it as it is.
    buffersProfundidade[0].recriar(400, 300);
    gravacao.limpar();
    pintarPixelKerf(0, 100, 50, 40, amarelo);
    contextoDesenho().corCaneta = branco;
    desenharLinhaTela(90, 50, 0, 110, 50, 0);
    const auto depois = pixels(branco);
    EXPECT_EQ(depois.size(), 20u);
    EXPECT_EQ(std::count(depois.begin(), depois.end(), std::pair(100, 50)), 0);
}

// The depth test: a pixel behind what is painted keeps the colour there, an
// equal depth wins, row 0 and column 0 are never painted, a negative colour
// only records its depth.
TEST_F(Kerf, DepthTestedPixels) {
    const struct {
        int coluna, linha, profundidade;
        int32_t cor;
        bool pintado;
    } passos[] = {{5, 5, 3, 1, true},   {5, 5, 1, 2, false},  {5, 5, 3, 3, true},   {0, 5, 9, 4, false},
                  {5, 0, 9, 5, false},  {400, 5, 9, 6, false}, {7, 7, 8, -1, false}, {7, 7, 6, 7, false},
                  {7, 7, 8, 8, true},   {399, 299, -20000, 9, false}, {398, 298, -9000, 10, true}};
    for (const auto& p : passos) {
        gravacao.limpar();
        pintarPixelKerf(0, p.coluna, p.linha, p.profundidade, p.cor);
        const auto l = gravacao.linhas();
        EXPECT_EQ(l.size(), p.pintado ? 1u : 0u) << p.cor;
        if (p.pintado && !l.empty()) {
            EXPECT_EQ(l[0].caneta.cor, p.cor);
            EXPECT_EQ(std::pair(l[0].x1, l[0].y1), std::pair(p.coluna, p.linha));
        }
    }
}

// The pace: a step moves the tool speed / 10 / 1.5 pixels, five times that
// for a rapid move, a tenth in slow mode; every step is painted.
TEST_F(Kerf, StepsFollowTheSpeed) {
    pressionar("r2");
    const double pixelsDoMovimento = 20 / escala;
    const struct {
        float velocidade;
        int32_t codigo;
        bool lento;
    } casos[] = {{8, 1, false}, {4, 1, false}, {8, 0, false}, {8, 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.velocidade) + " " + std::to_string(c.codigo) + (c.lento ? " slow" : ""));
        float v = c.velocidade;
        atualizarPicSlider(v);
        estadoSimulacao2D().lento = c.lento;
        resumoSimulacao.passos = 0;
        posicaoAnterior = posicao(-10, 0, 0);
        simularMovimentoLinear(posicao(10, 0, 0), c.codigo);
        const double porPasso = c.velocidade / 10 / 1.5 * (c.codigo == 0 ? 5 : 1) / (c.lento ? 10 : 1);
        EXPECT_NEAR(resumoSimulacao.passos, std::floor(pixelsDoMovimento / porPasso + 1e-9) + 1, 1.0);
        EXPECT_DOUBLE_EQ(posicaoAnterior.x, 10);
    }
    // Simulate released: the move ends after the step painted, at its end.
    barra().definirValor(barra().indice("r2"), false);
    resumoSimulacao.passos = 0;
    posicaoAnterior = posicao(-10, 0, 0);
    simularMovimentoLinear(posicao(10, 0, 0), 1);
    EXPECT_EQ(resumoSimulacao.passos, 1);
    EXPECT_DOUBLE_EQ(posicaoAnterior.x, 10);
}

// An arc: every painted top point lies on the circle, the whole sweep from
// the start angle to the end one.
TEST_F(Kerf, ArcMoveFollowsItsCircle) {
    estadoCorte.diametroFerramenta = 0;  // no kerf circle: only the top points are single white pixels
    pressionar("r2");
    float oito = 8;
    atualizarPicSlider(oito);
    double passo = 0;
    posicaoAnterior = posicao(10, 0, 0);
    PosicaoFerramenta alvo = posicao(0, 10, 0);
    simularMovimentoCircular(0, 0, 10, 0, 0, passo, 0, pi / 2, alvo);
    const auto brancos = pixels(branco);
    ASSERT_GT(brancos.size(), 20u);
    const auto centro = pixelDe(0, 0, 0);
    for (const auto& [x, y] : brancos)
        EXPECT_NEAR(std::hypot(x - centro.first, y - centro.second), 10 / escala, 1.5) << x << "," << y;
    const double comprimento = pi / 2 * 10 * 1.5;
    EXPECT_NEAR(passo, escala / comprimento * 0.8, 1e-15);
    EXPECT_DOUBLE_EQ(posicaoAnterior.y, 10);
}

// The shading: a flat face is painted yellow, a shaded one takes its colours
// from the sphere picture by the normal, so no face pixel is yellow.
TEST_F(Kerf, ShadedFaceTakesTheSphereColours) {
    definirVista(60);
    pressionar("r2");
    for (bool sombreado : {false, true}) {
        SCOPED_TRACE(sombreado);
        estadoSimulacao2D().sombreado = sombreado;
        gravacao.limpar();
        buffersProfundidade[0].recriar(400, 300);
        posicaoAnterior = posicao(0, 0, -10);
        simularMovimentoLinear(posicao(10, 0, -10), 1);
        size_t face = 0, amarelos = 0;
        for (const auto& l : gravacao.linhas())
            if (l.x1 == l.x2 && l.y1 == l.y2 && l.caneta.cor != branco) {
                ++face;
                amarelos += l.caneta.cor == amarelo;
            }
        EXPECT_GT(face, 100u);
        EXPECT_EQ(amarelos, sombreado ? 0u : face);
    }
}

// The torch picture from above: a disc of the torch's 40 mm with a tenth of
// the box as margin on each side, its top face's shade in the middle, the
// tip in the centre; tilted on its side the torch shows its 150 mm.
TEST_F(Kerf, TorchPictureFromAboveAndFromTheSide) {
    prepararImagemFerramenta();
    ASSERT_EQ(imagemFerramenta.marca, "OK");
    EXPECT_TRUE(imagemFerramentaPronta);
    const int32_t lado = static_cast<int32_t>(std::lround(2 * 24 / escala)) + 1;
    EXPECT_EQ(larguraImagemFerramenta, lado);
    EXPECT_EQ(alturaImagemFerramenta, lado);
    EXPECT_EQ(pontaImagemX, lado / 2);
    EXPECT_EQ(pontaImagemY, lado / 2);
    const auto em = [&](int coluna, int linha) {
        return imagemFerramenta.pixels[static_cast<size_t>(linha * larguraImagemFerramenta + coluna)];
    };
    // The top face (its normal straight up) round the nozzle's bore.
    EXPECT_EQ(em(pontaImagemX + static_cast<int>(5 / escala), pontaImagemY), lerPixelKerf(0, 0, 1));
    for (double raio : {5.0, 15.0, 19.0}) {
        EXPECT_GE(em(pontaImagemX + static_cast<int>(raio / escala), pontaImagemY), 0) << raio;
        EXPECT_GE(em(pontaImagemX, pontaImagemY - static_cast<int>(raio / escala)), 0) << raio;
    }
    for (double raio : {21.0, 23.0}) EXPECT_EQ(em(pontaImagemX + static_cast<int>(raio / escala), pontaImagemY), -1);
    EXPECT_EQ(em(0, 0), -1);
    // From the side: as wide as before, 150 mm tall in one column plus the
    // margins of the box.
    definirVista(90);
    prepararImagemFerramenta();
    EXPECT_EQ(larguraImagemFerramenta, lado);
    EXPECT_NEAR(alturaImagemFerramenta, 1.2 * 150 / escala + 1, 2);
    int opacos = 0;
    for (int linha = 0; linha < alturaImagemFerramenta; ++linha) opacos += em(pontaImagemX, linha) >= 0;
    EXPECT_NEAR(opacos, 150 / escala, 4);
    // Zoomed far out the picture shrinks to a pixel.
    vistas[0].altura = 3e6f;
    prepararVista();
    prepararImagemFerramenta();
    EXPECT_EQ(larguraImagemFerramenta, 1);
    EXPECT_EQ(alturaImagemFerramenta, 1);
}

// The depth-buffered segments of the torch picture: a segment without extent
// in the plane draws nothing; the visible part of a segment leaving the
// buffer is drawn; the front takes a later equal depth, the back keeps the
// earlier; equal end points append no profile segment.
TEST_F(Kerf, DepthBufferedSegmentsAndTheTorchProfile) {
    BufferImagemFerramenta b;
    b.recriar(10, 10);
    tracarSegmentoProfundidade(2, 2, 0, 0, 0, 50, 7, 1, b);
    EXPECT_EQ(std::count(b.profundidadeSuperior.begin(), b.profundidadeSuperior.end(), 0),
              static_cast<long>(b.profundidadeSuperior.size()));
    tracarSegmentoProfundidade(5, 1, 0, 10, 0, 0, 7, 1, b);  // x 5 to 15 on row 1
    for (int x = 0; x <= 10; ++x)
        EXPECT_EQ(b.identificadorSuperior[b.indice(1, x)], x >= 5 && x < 10 ? 7 : 0) << x;
    tracarSegmentoProfundidade(5, 1, 0, 4, 0, 0, 8, 1, b);   // the same depth again
    EXPECT_EQ(b.identificadorSuperior[b.indice(1, 6)], 8);
    tracarSegmentoProfundidade(5, 1, -1, 4, 0, 0, 9, 1, b);  // behind
    EXPECT_EQ(b.identificadorSuperior[b.indice(1, 6)], 8);
    tracarSegmentoProfundidade(0, 3, 4, 5, 0, 0, 1, -1, b);
    tracarSegmentoProfundidade(0, 3, 4, 5, 0, 0, 2, -1, b);  // equal: the earlier stays
    tracarSegmentoProfundidade(0, 3, 6, 5, 0, 0, 3, -1, b);  // farther: stays
    EXPECT_EQ(b.identificadorInferior[b.indice(3, 2)], 1);
    tracarSegmentoProfundidade(0, 3, 2, 5, 0, 0, 4, -1, b);  // nearer to the back
    EXPECT_EQ(b.identificadorInferior[b.indice(3, 2)], 4);
    EXPECT_EQ(b.profundidadeInferior[b.indice(3, 2)], 1000002);

    perfilFerramenta = Perfil{};
    acrescentarSegmentoSimulacao(1, 0, 20, 50);
    acrescentarSegmentoSimulacao(3, 3, 3, 3);
    acrescentarSegmentoSimulacao(20, 50, 20, 148);
    ASSERT_EQ(perfilFerramenta.elementosAtivos, 2);
    // The second line runs along the axis' parallel r = 20.
    const Elemento& reta = perfilFerramenta.elementos[1];
    EXPECT_EQ(reta.tipo, tipoReta);
    EXPECT_NEAR(std::fabs(reta.raio), 20, 1e-9);
}

}  // namespace

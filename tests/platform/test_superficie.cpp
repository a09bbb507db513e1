// The raster drawing surface: pens (copy, XOR, widths, dashes), fills up to a
// border, clipping, the persistent image and the shown one, PNG round trip.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/cores.h"
#include "platform/widgets/superficie.h"

namespace {

using plataforma::Caneta;
using plataforma::SuperficieRaster;

constexpr int32_t branco = 0xFFFFFF, preto = 0, vermelho = 0x0000FF, azul = 0xFF0000;

TEST(SuperficieRaster, CopyAndXorPensAndTheirWidths) {
    SuperficieRaster s(40, 20);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, vermelho});
    s.linha(0, 5, 39, 5);
    s.atualizar();
    EXPECT_EQ(s.corPixel(0, 5), vermelho);
    EXPECT_EQ(s.corPixel(39, 5), vermelho);
    EXPECT_EQ(s.corPixel(10, 4), branco);
    // XOR twice gives back what was there.
    s.definirCaneta({plataforma::modoXor, 1, 0, 0x00FFFF});
    s.linha(10, 0, 10, 19);
    s.atualizar();
    EXPECT_EQ(s.corPixel(10, 0), branco ^ 0x00FFFF);
    EXPECT_EQ(s.corPixel(10, 5), vermelho ^ 0x00FFFF);
    s.linha(10, 0, 10, 19);
    s.atualizar();
    EXPECT_EQ(s.corPixel(10, 0), branco);
    EXPECT_EQ(s.corPixel(10, 5), vermelho);
    // A width of 5 covers the rows around the line.
    s.definirCaneta({plataforma::modoCopiar, 5, 0, azul});
    s.linha(20, 12, 35, 12);
    s.atualizar();
    EXPECT_EQ(s.corPixel(27, 10), azul);
    EXPECT_EQ(s.corPixel(27, 14), azul);
    EXPECT_EQ(s.corPixel(27, 16), branco);
}

TEST(SuperficieRaster, DottedLinesLeaveGaps) {
    SuperficieRaster s(60, 5);
    s.definirCaneta({plataforma::modoCopiar, 1, 2, preto});
    s.linha(0, 2, 59, 2);
    s.atualizar();
    int pintados = 0;
    for (int x = 0; x < 60; ++x) pintados += s.corPixel(x, 2) == preto;
    EXPECT_GT(pintados, 10);
    EXPECT_LT(pintados, 50);
}

TEST(SuperficieRaster, FloodFillStopsAtTheBorderAndClipsHold) {
    SuperficieRaster s(30, 30);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, 0x010101});
    for (auto [x1, y1, x2, y2] : {std::array{5, 5, 20, 5}, {20, 5, 20, 20}, {20, 20, 5, 20}, {5, 20, 5, 5}})
        s.linha(x1, y1, x2, y2);
    s.preencherAteBorda(10, 10, azul, 0x010101);
    s.preencherAteBorda(-1, 50, azul, 0x010101);  // outside: nothing
    s.atualizar();
    EXPECT_EQ(s.corPixel(10, 10), azul);
    EXPECT_EQ(s.corPixel(19, 19), azul);
    EXPECT_EQ(s.corPixel(5, 10), 0x010101);
    EXPECT_EQ(s.corPixel(25, 25), branco);
    // An elliptic clip: the corners of its box stay unpainted.
    s.recortar(0, 0, 30, 30, true);
    s.preencherForma(0, 0, 30, 30, false, vermelho);
    s.semRecorte();
    s.atualizar();
    EXPECT_EQ(s.corPixel(15, 15), vermelho);
    EXPECT_EQ(s.corPixel(0, 0), branco);
    // A rectangular clip also holds for the fast one-pixel lines.
    s.recortar(0, 0, 10, 30, false);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, preto});
    s.linha(0, 28, 29, 28);
    s.semRecorte();
    s.atualizar();
    EXPECT_EQ(s.corPixel(9, 28), preto);
    EXPECT_EQ(s.corPixel(12, 28), vermelho);  // beyond the clip: as the fill left it
}

// One-pixel lines wholly inside the surface are set without testing each
// pixel; lines reaching past its edges or its clip are tested pixel by
// pixel. Both must set the same pixels: each line drawn on a small clipped
// surface (crossing its edges) is drawn again, moved by (50, 50), on a big
// surface that holds it whole, and every pixel of the small surface must
// match its place on the big one, in copy and in XOR mode.
TEST(SuperficieRaster, OnePixelLinesSetTheSamePixelsInsideAndAcrossTheEdges) {
    constexpr int largura = 40, altura = 30, deslocamento = 50;
    const std::array<int, 4> linhas[] = {
        {-10, 3, 50, 27},  {35, -8, 2, 40},  {-5, -5, 45, 35}, {20, 15, 20, 15}, {0, 29, 39, 0},
        {-20, 10, 60, 11}, {7, -30, 9, 60},  {39, 2, -3, 2},   {12, 5, 30, 22},  {-1, 31, 41, -1},
    };
    for (const int modo : {plataforma::modoCopiar, plataforma::modoXor})
        for (const bool recorte : {false, true}) {
            SuperficieRaster pequena(largura, altura), grande(largura + 2 * deslocamento, altura + 2 * deslocamento);
            if (recorte) pequena.recortar(4, 3, 33, 25, false);
            if (recorte)
                grande.recortar(4 + deslocamento, 3 + deslocamento, 33 + deslocamento, 25 + deslocamento, false);
            for (SuperficieRaster* s : {&pequena, &grande}) s->definirCaneta({modo, 1, 0, 0x3060C0});
            for (const auto& [x1, y1, x2, y2] : linhas) {
                pequena.linha(x1, y1, x2, y2);
                grande.linha(x1 + deslocamento, y1 + deslocamento, x2 + deslocamento, y2 + deslocamento);
            }
            int pintados = 0;
            for (int x = 0; x < largura; ++x)
                for (int y = 0; y < altura; ++y) {
                    const int32_t c = pequena.corPixel(x, y, true);
                    pintados += c != branco;
                    ASSERT_EQ(c, grande.corPixel(x + deslocamento, y + deslocamento, true))
                        << "mode " << modo << " clip " << recorte << " at " << x << "," << y;
                }
            EXPECT_GT(pintados, 100);
        }
}

// The walk of one-pixel lines against a plain Bresenham written here: an
// image of its own, every pixel of every line tested against the surface and
// the clip. Many random lines of every direction and length (none to several
// hundred pixels, and a few reaching far off), with ends inside, on and
// beyond the edges, with and without a rectangular clip, in copy and XOR
// mode, one call a line and in batches: the pictures must agree pixel for
// pixel.
TEST(SuperficieRaster, OnePixelLinesMatchAPlainBresenhamPixelForPixel) {
    constexpr int largura = 97, altura = 61;
    struct Referencia {
        std::vector<int32_t> pixels = std::vector<int32_t>(largura * altura, branco);
        int xMin = 0, yMin = 0, xMax = largura - 1, yMax = altura - 1;
        void linha(int x1, int y1, int x2, int y2, int32_t cor, bool ouExclusivo) {
            const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
            const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
            int erro = dx + dy, x = x1, y = y1;
            for (;;) {
                if (x >= xMin && x <= xMax && y >= yMin && y <= yMax) {
                    int32_t& p = pixels[static_cast<size_t>(y * largura + x)];
                    p = ouExclusivo ? p ^ cor : cor;
                }
                if (x == x2 && y == y2) break;
                const int e2 = 2 * erro;
                if (e2 >= dy) erro += dy, x += sx;
                if (e2 <= dx) erro += dx, y += sy;
            }
        }
    };
    std::mt19937 gerador(20261214);
    const auto inteiro = [&gerador](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador); };
    // An end: well inside, on an edge or just beyond it, or far off.
    const auto extremo = [&](int tamanho) {
        switch (inteiro(0, 5)) {
            case 0: return inteiro(-1, 0) + (inteiro(0, 1) ? 0 : tamanho);
            case 1: return inteiro(-300, tamanho + 300);
            case 2: return inteiro(0, 1) ? inteiro(-5000, -1000) : inteiro(tamanho + 1000, tamanho + 5000);
            default: return inteiro(0, tamanho - 1);
        }
    };
    int diferentes = 0, casos = 0;
    for (const int modo : {plataforma::modoCopiar, plataforma::modoXor})
        for (const bool recorte : {false, true})
            for (const bool emLote : {false, true}) {
                SuperficieRaster s(largura, altura);
                Referencia ref;
                if (recorte) {
                    s.recortar(9, 4, 80, 50, false);
                    ref.xMin = 9, ref.yMin = 4, ref.xMax = 79, ref.yMax = 49;
                }
                std::vector<plataforma::SegmentoTela> lote;
                for (int i = 0; i < 3000; ++i) {
                    const int32_t cor = inteiro(0, 0xFFFFFF);
                    s.definirCaneta({modo, 1, 0, cor});
                    // A short line near the first end, of any direction, or
                    // one between two ends chosen apart.
                    plataforma::SegmentoTela l{extremo(largura), extremo(altura), 0, 0};
                    if (inteiro(0, 1)) {
                        const int comprimento = inteiro(0, 2) == 0 ? inteiro(0, 3) : inteiro(0, 400);
                        const double angulo = inteiro(0, 3599) * 3.14159265358979 / 1800;
                        l.x2 = l.x1 + static_cast<int>(std::lround(comprimento * std::cos(angulo)));
                        l.y2 = l.y1 + static_cast<int>(std::lround(comprimento * std::sin(angulo)));
                    } else {
                        l.x2 = extremo(largura), l.y2 = extremo(altura);
                    }
                    // Lines are batched under one pen: the pen changes after
                    // each few.
                    lote.push_back(l);
                    ref.linha(l.x1, l.y1, l.x2, l.y2, cor, modo == plataforma::modoXor);
                    if (emLote) {
                        for (int k = inteiro(0, 6); k > 0; --k) {
                            plataforma::SegmentoTela m{l.x2, l.y2, l.x2 + inteiro(-60, 60), l.y2 + inteiro(-60, 60)};
                            lote.push_back(m);
                            ref.linha(m.x1, m.y1, m.x2, m.y2, cor, modo == plataforma::modoXor);
                            l = m;
                        }
                        s.linhas(lote.data(), lote.size());
                    } else {
                        s.linha(l.x1, l.y1, l.x2, l.y2);
                    }
                    lote.clear();
                }
                for (int y = 0; y < altura; ++y)
                    for (int x = 0; x < largura; ++x) {
                        ++casos;
                        const int32_t esperado = ref.pixels[static_cast<size_t>(y * largura + x)];
                        if (s.corPixel(x, y, true) != esperado && ++diferentes <= 5)
                            ADD_FAILURE() << "mode " << modo << " clip " << recorte << " batch " << emLote << " at " << x
                                          << "," << y << ": " << s.corPixel(x, y, true) << " instead of " << esperado;
                    }
            }
    EXPECT_EQ(diferentes, 0) << "of " << casos << " pixels";
}

// Every direction and length up to 40 pixels from one point, each line
// XORed in a colour of its own: a fault of one octant or of the ties between
// two pixels leaves its line's colour where it does not belong.
TEST(SuperficieRaster, OnePixelLinesOfEveryDirectionSetBresenhamsPixels) {
    constexpr int lado = 101, centro = 50;
    SuperficieRaster s(lado, lado);
    std::vector<int32_t> esperado(lado * lado, branco);
    std::mt19937 gerador(7);
    for (int dx = -40; dx <= 40; ++dx)
        for (int dy = -40; dy <= 40; ++dy) {
            const int32_t cor = static_cast<int32_t>(gerador() & 0xFFFFFF);
            s.definirCaneta({plataforma::modoXor, 1, 0, cor});
            s.linha(centro, centro, centro + dx, centro + dy);
            const int adx = std::abs(dx), sx = dx > 0 ? 1 : -1, ady = -std::abs(dy), sy = dy > 0 ? 1 : -1;
            int erro = adx + ady, x = centro, y = centro;
            for (;;) {
                esperado[static_cast<size_t>(y * lado + x)] ^= cor;
                if (x == centro + dx && y == centro + dy) break;
                const int e2 = 2 * erro;
                if (e2 >= ady) erro += ady, x += sx;
                if (e2 <= adx) erro += adx, y += sy;
            }
        }
    for (int py = 0; py < lado; ++py)
        for (int px = 0; px < lado; ++px)
            ASSERT_EQ(s.corPixel(px, py, true), esperado[static_cast<size_t>(py * lado + px)]) << "at " << px << "," << py;
}

TEST(SuperficieRaster, MarksWithoutAutoRedrawVanishAtRefresh) {
    SuperficieRaster s(20, 20);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, preto});
    s.linha(0, 1, 19, 1);
    s.atualizar();
    s.definirAutoRedraw(false);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, vermelho});
    s.linha(0, 10, 19, 10);
    s.definirAutoRedraw(true);
    EXPECT_EQ(s.corPixel(5, 10), vermelho);
    EXPECT_EQ(s.corPixel(5, 10, true), branco);
    s.atualizar();
    EXPECT_EQ(s.corPixel(5, 10), branco);
    EXPECT_EQ(s.corPixel(5, 1), preto);
    EXPECT_EQ(s.corPixel(-1, 0), -1);
}

// A picture is laid over the surface where its pixels are not negative, cut
// at the surface's edges; a refresh of a rectangle shows the persistent
// image there and leaves the rest of the shown image as it was.
TEST(SuperficieRaster, PictureOverItsMaskAndRefreshOfARectangle) {
    SuperficieRaster s(20, 20);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, preto});
    s.linha(0, 5, 19, 5);
    // 3 by 2: a transparent pixel in the middle of the first row.
    const std::vector<int32_t> figura = {vermelho, -1, azul, azul, vermelho, azul};
    s.imagem(4, 4, 3, 2, figura);
    EXPECT_EQ(s.corPixel(4, 4, true), vermelho);
    EXPECT_EQ(s.corPixel(5, 4, true), branco);
    EXPECT_EQ(s.corPixel(5, 5, true), vermelho);
    EXPECT_EQ(s.corPixel(7, 5, true), preto);
    s.imagem(18, 19, 3, 2, figura);  // only its upper left part fits
    EXPECT_EQ(s.corPixel(18, 19, true), vermelho);
    EXPECT_EQ(s.corPixel(19, 19, true), branco);
    s.imagem(0, 0, 3, 2, {vermelho});  // too few pixels: nothing
    EXPECT_EQ(s.corPixel(0, 0, true), branco);
    s.atualizar();
    // A mark on the shown image, the persistent one changed in two places:
    // the refresh of a rectangle shows only the change inside it.
    s.definirAutoRedraw(false);
    s.imagem(10, 10, 1, 1, {azul});
    s.definirAutoRedraw(true);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, vermelho});
    s.linha(10, 12, 10, 12);
    s.linha(2, 15, 2, 15);
    s.atualizarRetangulo(8, 8, 5, 5);
    EXPECT_EQ(s.corPixel(10, 10), branco);
    EXPECT_EQ(s.corPixel(10, 12), vermelho);
    EXPECT_EQ(s.corPixel(2, 15), branco);
    EXPECT_EQ(s.corPixel(5, 5), vermelho);
    s.atualizarRetangulo(-5, -5, 100, 100);  // cut to the surface
    EXPECT_EQ(s.corPixel(2, 15), vermelho);
}

TEST(SuperficieRaster, TextIsWrittenInThePenColour) {
    SuperficieRaster s(80, 40);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, preto});
    s.texto(5, 30, 0, 20, "Verdana", "100");
    s.texto(5, 30, 0, 0, "Verdana", "too small to show");
    s.atualizar();
    int escuros = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) escuros += s.corPixel(x, y) != branco;
    EXPECT_GT(escuros, 20);
    for (int x = 0; x < 80; ++x) EXPECT_EQ(s.corPixel(x, 38), branco);  // below the baseline's descent
}

TEST(SuperficieRaster, PngRoundTripAndAnEmptySurface) {
    SuperficieRaster s(16, 8);
    s.preencherForma(0, 0, 8, 8, false, azul);
    s.atualizar();
    const auto caminho = std::filesystem::temp_directory_path() / "orvane_superficie_teste.png";
    ASSERT_TRUE(s.salvarPng(caminho.string()));
    auto lida = SuperficieRaster::carregarPng(caminho.string());
    std::filesystem::remove(caminho);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->largura(), 16);
    EXPECT_EQ(lida->corPixel(3, 3), azul);
    EXPECT_EQ(lida->corPixel(12, 3), branco);
    EXPECT_FALSE(SuperficieRaster::carregarPng("/nonexistent/x.png"));
    SuperficieRaster vazia(0, 0);  // drawing on nothing does nothing
    vazia.linha(0, 0, 5, 5);
    vazia.preencherAteBorda(0, 0, azul, preto);
    vazia.atualizar();
    EXPECT_EQ(vazia.corPixel(0, 0), -1);
}

}  // namespace

// A colour value splits into the components it was packed from; a high byte
// (system colour flags, a negative value) does not leak into them.
TEST(Cores, SplitGivesThePackedComponents) {
    struct Caso {
        int32_t cor;
        plataforma::ComponentesCor componentes;
    };
    const Caso casos[] = {{plataforma::corRGB(10, 20, 30), {10, 20, 30}},
                          {plataforma::corRGB(255, 0, 128), {255, 0, 128}},
                          {static_cast<int32_t>(0x80FFEEDD), {0xDD, 0xEE, 0xFF}},
                          {-1, {255, 255, 255}}};
    for (const Caso& c : casos) EXPECT_EQ(plataforma::decomporCor(c.cor), c.componentes) << c.cor;
}

// An arc on a surface that keeps no arcs is drawn as a chain of chords from
// its start to its end (each point worked out here from the angle), turning
// the way the sweep says and straying no more than a pixel and the rounding
// from the circle; a recording keeps the arc whole only when asked to, and
// then still takes an arc too small to be a curve as chords.
TEST(ArcosSuperficie, ChordsFollowTheArcAndRecordingsKeepArcsOnlyWhenAsked) {
    using plataforma::ArcoTela;
    using plataforma::SuperficieGravacao;
    const double pi = 3.14159265358979323846;
    const ArcoTela casos[] = {
        {100, 80, 50, 0, pi / 2},                 // a quarter, counter-clockwise
        {100, 80, 50, pi / 6, -pi / 3},           // clockwise across 0
        {60.5, 40.25, 30, 1, 2 * pi},             // the whole circle
        {200, 150, 400, 3 * pi / 2, 7 * pi / 4},  // large, past a half turn
        {10, 10, 1.2, 0, pi},                     // a radius of about a pixel
    };
    for (const ArcoTela& a : casos) {
        SCOPED_TRACE(testing::Message() << a.cx << " " << a.cy << " r" << a.raio << " " << a.inicio << " " << a.varredura);
        SuperficieGravacao s(400, 300);
        ASSERT_FALSE(s.tomaArcos());
        s.arco(a);
        const auto cordas = s.linhas();
        ASSERT_FALSE(cordas.empty());
        ASSERT_EQ(cordas.size(), s.primitivas().size());
        const auto pixel = [&](double t) {
            return std::pair<int, int>{static_cast<int>(std::lround(a.cx + a.raio * std::cos(t))),
                                       static_cast<int>(std::lround(a.cy - a.raio * std::sin(t)))};
        };
        EXPECT_EQ(std::make_pair(cordas.front().x1, cordas.front().y1), pixel(a.inicio));
        EXPECT_EQ(std::make_pair(cordas.back().x2, cordas.back().y2), pixel(a.inicio + a.varredura));
        double giro = 0;  // the angle turned about the centre, counter-clockwise as seen
        for (size_t i = 0; i < cordas.size(); ++i) {
            const auto& c = cordas[i];
            if (i > 0) EXPECT_EQ(std::make_pair(c.x1, c.y1), std::make_pair(cordas[i - 1].x2, cordas[i - 1].y2));
            for (const double t : {0.0, 0.5, 1.0}) {
                const double d = std::hypot(c.x1 + t * (c.x2 - c.x1) - a.cx, c.y1 + t * (c.y2 - c.y1) - a.cy);
                EXPECT_NEAR(d, a.raio, 1.75) << "chord " << i;
            }
            const double a1 = std::atan2(a.cy - c.y1, c.x1 - a.cx), a2 = std::atan2(a.cy - c.y2, c.x2 - a.cx);
            giro += std::remainder(a2 - a1, 2 * pi);
        }
        if (a.raio > 2) EXPECT_NEAR(giro, a.varredura, 0.05);
        // Kept whole when asked for; an arc of no size still as chords.
        SuperficieGravacao inteira(400, 300);
        inteira.tomarArcos(true);
        inteira.arco(a);
        ASSERT_EQ(inteira.primitivas().size(), 1u);
        EXPECT_EQ(inteira.primitivas()[0].tipo, SuperficieGravacao::Tipo::arco);
        EXPECT_EQ(inteira.primitivas()[0].arco, a);
        inteira.limpar();
        inteira.arco({a.cx, a.cy, 0.2, a.inicio, a.varredura});
        inteira.arco({a.cx, a.cy, a.raio, a.inicio, 0});
        inteira.arco({a.cx, NAN, a.raio, a.inicio, a.varredura});
        for (const auto& p : inteira.primitivas()) EXPECT_EQ(p.tipo, SuperficieGravacao::Tipo::linha);
    }
}

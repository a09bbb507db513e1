// The 3D simulation bar's pictures, drawn line by line on a small raster
// surface and handed over with a transparent background.
#include "windows/app/simulation/icones_simulacao_ogl.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "platform/widgets/superficie.h"

namespace {

using plataforma::SuperficieRaster;

// Turns an image tag into a small icon. A table links the tags to drawing routines; the entry
// point looks a tag up, floods a raster surface with the key colour, lets the routine paint over
// it, and reads the surface back pixel by pixel, making the key colour transparent and swapping
// the channel order of the rest. The routines share helpers for lines, polygons, arrows, arcs and
// the magnifier. Painting order matters, since later shapes cover earlier ones.
constexpr int lado = 24;
// The background colour, which becomes transparent: no picture uses it.
constexpr int32_t corChave = 0xFF00FF;
// Red sits in the low byte: vermelho 0x1010D0 is red 0xD0 with green and blue 0x10. A new colour
// must keep this order, and must differ from corChave or it turns transparent.
constexpr int32_t preto = 0x202020, cinza = 0x707070, vermelho = 0x1010D0, verde = 0x10A010, azul = 0xC05010,
                  laranja = 0x0080F0, amarelo = 0x10D0F8, roxo = 0x900090, claro = 0xF0D8C0;

// The pen stays on the surface until the next call, so a run of s.linha calls can share one
// setting. Helpers that draw with another colour or width replace it.
void caneta(SuperficieRaster& s, int32_t cor, int largura = 1) {
    plataforma::Caneta c;
    c.cor = cor;
    c.largura = largura;
    s.definirCaneta(c);
}

void linha(SuperficieRaster& s, int x1, int y1, int x2, int y2, int32_t cor, int largura = 1) {
    caneta(s, cor, largura);
    s.linha(x1, y1, x2, y2);
}

// The outline takes the default width of 1, even when a wider pen was set just before.
void poligono(SuperficieRaster& s, const std::vector<std::pair<int, int>>& p, int32_t contorno, int32_t fundo) {
    caneta(s, contorno);
    s.poligono(p, fundo);
}

// A ring of the circle of centre (cx, cy) and radius r from angle a1 to a2
// (degrees, counter-clockwise on the screen), ending in an arrow head.
void arcoComSeta(SuperficieRaster& s, double cx, double cy, double r, double a1, double a2, int32_t cor) {
    const double grau = piSistema / 180;
    // The sine is subtracted because rows grow downwards. Angles beyond 360 are fine here, so an
    // arc can run past the zero direction.
    const auto ponto = [&](double a) {
        return std::pair<int, int>{static_cast<int>(std::lround(cx + r * std::cos(a * grau))),
                                   static_cast<int>(std::lround(cy - r * std::sin(a * grau)))};
    };
    caneta(s, cor, 2);
    // Chords of 15 degrees, the last one cut at a2 so that the ring meets the head. From 200 to
    // 480 there are 18 full chords up to 470 and one of 10 degrees.
    for (double a = a1; a < a2; a += 15) {
        const auto p = ponto(a), q = ponto(std::min(a + 15, a2));
        s.linha(p.first, p.second, q.first, q.second);
    }
    // The head: along the tangent at the end, opening backwards.
    const auto fim = ponto(a2);
    // Growing angles run counter-clockwise, so the direction of travel at the end is a2 + 90
    // degrees; ty is negated for the downward rows, and (nx, ny) is the perpendicular to it.
    const double t = (a2 + 90) * grau;
    const double tx = std::cos(t), ty = -std::sin(t);
    const double nx = -ty, ny = tx;
    const auto canto = [&](double ao, double atras) {
        return std::pair<int, int>{static_cast<int>(std::lround(fim.first + ao * nx - atras * tx)),
                                   static_cast<int>(std::lround(fim.second + ao * ny - atras * ty))};
    };
    // The tip lies 3 pixels beyond the arc's end and the two corners 3 behind it, 4 to either
    // side. All are measured from the rounded end point, so the head sits on the last pixel drawn.
    poligono(s, {{static_cast<int>(std::lround(fim.first + 3 * tx)), static_cast<int>(std::lround(fim.second + 3 * ty))},
                 canto(4, 3),
                 canto(-4, 3)},
             cor, cor);
}

// The lens is filled first, then outlined, and the handle starts at the outline's corner (14, 14).
// Callers add their marks afterwards, because the filled lens would cover them.
void lupa(SuperficieRaster& s) {
    caneta(s, preto, 2);
    s.preencherForma(3, 3, 16, 16, true, claro);
    poligono(s, {{3, 9}, {5, 4}, {9, 3}, {14, 5}, {16, 9}, {14, 14}, {9, 16}, {5, 14}}, preto, -1);
    linha(s, 14, 14, 21, 21, preto, 3);
}

// A shaft of width 2 with a filled head whose tip is exactly (x2, y2).
void seta(SuperficieRaster& s, int x1, int y1, int x2, int y2, int32_t cor) {
    linha(s, x1, y1, x2, y2, cor, 2);
    const double d = std::hypot(x2 - x1, y2 - y1);
    // Without length there is no direction to divide by, so only the line call is made.
    if (!(d > 0)) return;
    const double ux = (x2 - x1) / d, uy = (y2 - y1) / d;
    // Gives a point `atras` pixels behind the tip and `ao` pixels to the side. For the arrow from
    // (12, 12) to (12, 2) the direction is (0, -1), which puts the head's corners at (15, 6) and
    // (9, 6).
    const auto p = [&](double ao, double atras) {
        return std::pair<int, int>{static_cast<int>(std::lround(x2 - atras * ux - ao * uy)),
                                   static_cast<int>(std::lround(y2 - atras * uy + ao * ux))};
    };
    poligono(s, {{x2, y2}, p(3, 4), p(-3, 4)}, cor, cor);
}

using Desenho = std::function<void(SuperficieRaster&)>;

// Built once, on the first call, and shared by later lookups. A new icon needs only a new entry
// whose key is the bar's image tag.
const std::map<std::string, Desenho>& desenhos() {
    static const std::map<std::string, Desenho> d = {
        {"fim", [](SuperficieRaster& s) {
             linha(s, 5, 5, 18, 18, vermelho, 3);
             linha(s, 18, 5, 5, 18, vermelho, 3);
         }},
        {"go", [](SuperficieRaster& s) { poligono(s, {{7, 4}, {19, 12}, {7, 20}}, 0x106010, verde); }},
        {"stop", [](SuperficieRaster& s) {
             s.preencherForma(7, 5, 11, 19, false, azul);
             s.preencherForma(13, 5, 17, 19, false, azul);
         }},
        {"editar", [](SuperficieRaster& s) {
             for (int y : {5, 10, 15, 20}) {
                 s.preencherForma(3, y - 1, 6, y + 2, false, laranja);
                 linha(s, 9, y, 20, y, preto, 2);
             }
         }},
        {"seta", [](SuperficieRaster& s) { arcoComSeta(s, 12, 12, 7, 30, 300, verde); }},
        {"geoOGL", [](SuperficieRaster& s) {
             poligono(s, {{3, 5}, {20, 5}, {20, 18}, {3, 18}}, roxo, -1);
             caneta(s, roxo);
             s.preencherForma(8, 8, 15, 15, true, roxo);
             // Painting with the key colour punches a see-through hole in the disc, leaving a
             // ring.
             s.preencherForma(10, 10, 13, 13, true, corChave);
         }},
        {"zmais", [](SuperficieRaster& s) {
             lupa(s);
             linha(s, 6, 9, 13, 9, preto, 2);
             linha(s, 9, 6, 9, 13, preto, 2);
         }},
        {"zmenos", [](SuperficieRaster& s) {
             lupa(s);
             linha(s, 6, 9, 13, 9, preto, 2);
         }},
        {"mover", [](SuperficieRaster& s) {
             seta(s, 12, 12, 12, 2, azul);
             seta(s, 12, 12, 12, 21, azul);
             seta(s, 12, 12, 2, 12, azul);
             seta(s, 12, 12, 21, 12, azul);
         }},
        {"vot", [](SuperficieRaster& s) {
             poligono(s, {{8, 8}, {15, 8}, {15, 15}, {8, 15}}, preto, claro);
             seta(s, 7, 7, 2, 2, azul);
             seta(s, 16, 7, 21, 2, azul);
             seta(s, 7, 16, 2, 21, azul);
             seta(s, 16, 16, 21, 21, azul);
         }},
        {"zoom", [](SuperficieRaster& s) {
             lupa(s);
             linha(s, 6, 7, 12, 7, preto);
             linha(s, 9, 4, 9, 10, preto);
             linha(s, 6, 12, 12, 12, preto);
         }},
        {"girar", [](SuperficieRaster& s) {
             // The end angle 480 is 120 degrees after a full turn: the arc starts at the lower
             // left, passes the right side and ends at the upper left.
             arcoComSeta(s, 12, 12, 8, 200, 480, azul);
             s.preencherForma(10, 10, 14, 14, true, preto);
         }},
        {"viso", [](SuperficieRaster& s) {
             // A cube seen from a corner.
             poligono(s, {{12, 3}, {20, 7}, {12, 11}, {4, 7}}, preto, claro);
             // The three faces share the corner (12, 11) and get darker from the top to the left
             // to the right one, which makes the flat shapes read as a solid.
             poligono(s, {{4, 7}, {12, 11}, {12, 21}, {4, 17}}, preto, 0xC0A080);
             poligono(s, {{12, 11}, {20, 7}, {20, 17}, {12, 21}}, preto, 0x906040);
         }},
        {"vxy", [](SuperficieRaster& s) {
             seta(s, 4, 19, 21, 19, vermelho);
             seta(s, 4, 19, 4, 2, verde);
             poligono(s, {{8, 7}, {17, 7}, {17, 15}, {8, 15}}, preto, claro);
         }},
        {"eixos", [](SuperficieRaster& s) {
             seta(s, 9, 15, 22, 15, vermelho);
             seta(s, 9, 15, 18, 7, verde);
             seta(s, 9, 15, 9, 1, azul);
         }},
        {"zvertical", [](SuperficieRaster& s) {
             seta(s, 12, 12, 12, 2, azul);
             seta(s, 12, 12, 12, 21, azul);
             linha(s, 3, 12, 8, 12, cinza, 2);
             linha(s, 16, 12, 21, 12, cinza, 2);
         }},
        {"transparente", [](SuperficieRaster& s) {
             poligono(s, {{3, 3}, {15, 3}, {15, 15}, {3, 15}}, azul, 0xF0C090);
             poligono(s, {{8, 8}, {20, 8}, {20, 20}, {8, 20}}, preto, -1);
         }},
        {"fundo", [](SuperficieRaster& s) {
             // The default background: dark brown above, light peach below.
             for (int y = 3; y <= 20; ++y) {
                 // Runs from 0 at row 3 to 1 at row 20, so the first row is red 80, green 32, blue
                 // 0 and the last 255, 200, 160.
                 const double t = (y - 3) / 17.0;
                 const auto canal = [t](int a, int b) { return static_cast<int32_t>(std::lround(a + (b - a) * t)); };
                 linha(s, 3, y, 20, y, canal(80, 255) | canal(32, 200) << 8 | canal(0, 160) << 16);
             }
         }},
        {"sombra", [](SuperficieRaster& s) {
             // A ball lit from the upper left: rings lighter towards the light.
             const int32_t aneis[] = {0x403020, 0x705030, 0xA07848, 0xD0A070, 0xF0D0B0};
             // The left and top edges move in by 1 per ring and the right and bottom ones by 2, so
             // the centre drifts from 12 to 10, towards the light. The largest and darkest disc
             // must come first or it would hide the others.
             for (int k = 0; k < 5; ++k)
                 s.preencherForma(3 + k, 3 + k, 21 - 2 * k, 21 - 2 * k, true, aneis[k]);
         }},
        {"4j", [](SuperficieRaster& s) {
             for (int x : {3, 13})
                 for (int y : {3, 13}) poligono(s, {{x, y}, {x + 8, y}, {x + 8, y + 8}, {x, y + 8}}, preto, claro);
         }},
        {"wf", [](SuperficieRaster& s) {
             poligono(s, {{3, 3}, {20, 3}, {20, 20}, {3, 20}}, preto, 0xC0C0C0);
             linha(s, 6, 16, 17, 7, verde, 2);
         }},
        {"esfera", [](SuperficieRaster& s) {
             // The light: a sun with its rays.
             for (int k = 0; k < 8; ++k) {
                 // Eight rays 45 degrees apart, from radius 7 to 11. The first runs from (19, 12)
                 // to (23, 12), the surface's last column, so longer rays would leave the picture.
                 const double a = k * piSistema / 4;
                 linha(s, static_cast<int>(std::lround(12 + 7 * std::cos(a))),
                       static_cast<int>(std::lround(12 + 7 * std::sin(a))),
                       static_cast<int>(std::lround(12 + 11 * std::cos(a))),
                       static_cast<int>(std::lround(12 + 11 * std::sin(a))), laranja, 2);
             }
             s.preencherForma(6, 6, 18, 18, true, amarelo);
         }},
        {"editarISO", [](SuperficieRaster& s) {
             for (int y : {5, 10, 15}) linha(s, 3, y, 13, y, cinza, 2);
             linha(s, 9, 20, 20, 9, laranja, 4);
             linha(s, 7, 22, 9, 20, preto, 2);
         }},
    };
    return d;
}

}  // namespace

// An unknown tag returns before a surface is made, with the image as constructed.
plataforma::Imagem iconeSimulacaoOGL(const std::string& tag) {
    plataforma::Imagem imagem;
    const auto achado = desenhos().find(tag);
    if (achado == desenhos().end()) return imagem;
    SuperficieRaster s(lado, lado);
    // Whatever the routine leaves unpainted keeps this colour and so ends up transparent.
    s.preencherForma(0, 0, lado, lado, false, corChave);
    achado->second(s);
    s.atualizar();
    imagem.largura = imagem.altura = lado;
    imagem.pixels.reserve(lado * lado);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            // Only an exact match with the key becomes transparent; other pixels are made fully
            // opaque. Red and blue change places: 0x1010D0 on the surface becomes 0xFFD01010 in
            // the image.
            const int32_t c = s.corPixel(x, y);
            imagem.pixels.push_back(c == corChave ? 0u
                                                  : 0xFF000000u | static_cast<uint32_t>((c & 255) << 16) |
                                                        static_cast<uint32_t>(c & 0xFF00) |
                                                        static_cast<uint32_t>((c >> 16) & 255));
        }
    return imagem;
}

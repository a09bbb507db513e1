// The nesting key pad's pictures, drawn on a small raster surface and read
// back as pixels; the background colour drawn first becomes transparent.
#include "windows/app/banks/figuras_teclado_encaixe.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/cores.h"
#include "platform/widgets/superficie.h"

namespace {

constexpr int lado = ladoFiguraTeclaEncaixe;
// A colour no figure uses: what is left of it is the transparent background.
constexpr int32_t corFundo = plataforma::corRGB(255, 0, 255);
constexpr int32_t corTraco = plataforma::corRGB(40, 40, 40);
constexpr int32_t corDestaque = plataforma::corRGB(0, 90, 200);
constexpr int32_t corAplicar = plataforma::corRGB(0, 150, 0);
constexpr int32_t corColisao = plataforma::corRGB(210, 0, 0);
constexpr double pi = 3.14159265358979;

using Pontos = std::vector<std::pair<int, int>>;

void caneta(plataforma::Superficie& s, int32_t cor, int largura = 1, int estilo = 0) {
    plataforma::Caneta c;
    c.cor = cor;
    c.largura = largura;
    c.estilo = estilo;
    s.definirCaneta(c);
}

int arredondar(double v) { return static_cast<int>(std::lround(v)); }

// An arrow pointing up, turned a quarter counter-clockwise `quartos` times
// about the picture's centre.
void seta(plataforma::Superficie& s, int quartos) {
    const Pontos acima = {{0, -10}, {8, -2}, {3, -2}, {3, 9}, {-3, 9}, {-3, -2}, {-8, -2}};
    Pontos p;
    for (auto [dx, dy] : acima) {
        for (int q = 0; q < quartos; ++q) dx = std::exchange(dy, -dx);
        p.emplace_back(lado / 2 + dx, lado / 2 + dy);
    }
    caneta(s, corTraco);
    s.poligono(p, corDestaque);
}

// An arc about (cx, cy) of radius r from angle a0 to a1 (degrees, counter-
// clockwise as seen), with an arrowhead at its end; mirrored left to right
// when `espelhar`.
void arcoComSeta(plataforma::Superficie& s, double cx, double cy, double r, double a0, double a1, bool espelhar) {
    const auto x = [espelhar](double v) { return espelhar ? lado - 1 - v : v; };
    caneta(s, corDestaque, 2);
    const int passos = 24;
    double xa = cx + r * std::cos(a0 * pi / 180), ya = cy - r * std::sin(a0 * pi / 180);
    for (int k = 1; k <= passos; ++k) {
        const double a = (a0 + (a1 - a0) * k / passos) * pi / 180;
        const double xb = cx + r * std::cos(a), yb = cy - r * std::sin(a);
        s.linha(arredondar(x(xa)), arredondar(ya), arredondar(x(xb)), arredondar(yb));
        xa = xb, ya = yb;
    }
    // The head points along the arc's way at its end.
    const double a = a1 * pi / 180, sentido = a1 > a0 ? 1 : -1;
    const double tx = -std::sin(a) * sentido, ty = -std::cos(a) * sentido;
    const double nx = -ty, ny = tx;
    const Pontos cabeca = {{arredondar(x(xa + 5 * tx)), arredondar(ya + 5 * ty)},
                           {arredondar(x(xa + 4 * nx)), arredondar(ya + 4 * ny)},
                           {arredondar(x(xa - 4 * nx)), arredondar(ya - 4 * ny)}};
    caneta(s, corDestaque);
    s.poligono(cabeca, corDestaque);
}

// A triangle filled on one side of a dashed axis and its outline mirrored on
// the other: the axis upright (`vertical`, a mirror in x) or lying.
void espelho(plataforma::Superficie& s, bool vertical) {
    const auto p = [vertical](int a, int b) { return vertical ? std::pair{a, b} : std::pair{b, a}; };
    caneta(s, corTraco, 1, 1);
    s.linha(p(12, 1).first, p(12, 1).second, p(12, 22).first, p(12, 22).second);
    caneta(s, corTraco);
    s.poligono({p(10, 5), p(10, 18), p(2, 18)}, corDestaque);
    s.poligono({p(14, 5), p(14, 18), p(22, 18)}, -1);
}

void desenhar(plataforma::Superficie& s, int indice) {
    switch (indice) {
        case 0: arcoComSeta(s, 12, 13, 8, -60, 200, false); break;  // turn left
        case 2: arcoComSeta(s, 12, 13, 8, -60, 200, true); break;   // turn right
        case 1: seta(s, 0); break;
        case 3: seta(s, 1); break;
        case 7: seta(s, 2); break;
        case 5: seta(s, 3); break;
        case 4:
            // A quarter turn about a right angle.
            caneta(s, corTraco);
            s.linha(4, 20, 20, 20);
            s.linha(4, 20, 4, 4);
            s.poligono({{4, 16}, {8, 16}, {8, 20}}, -1);
            arcoComSeta(s, 4, 20, 13, 5, 80, false);
            break;
        case 6: espelho(s, true); break;
        case 8: espelho(s, false); break;
        case 9:
            // Three sliders: the parameters.
            caneta(s, corTraco);
            for (auto [y, x] : {std::pair{5, 15}, std::pair{12, 7}, std::pair{19, 12}}) {
                s.linha(2, y, 21, y);
                s.preencherForma(x - 2, y - 3, x + 3, y + 4, false, corDestaque);
            }
            break;
        case 10:
            caneta(s, corAplicar, 3);
            s.linha(3, 12, 9, 19);
            s.linha(9, 19, 21, 5);
            break;
        case 11:
            // Two parts kept apart where they would touch.
            caneta(s, corTraco);
            s.poligono({{1, 5}, {9, 5}, {9, 19}, {1, 19}}, corDestaque);
            s.poligono({{14, 5}, {22, 5}, {22, 19}, {14, 19}}, corDestaque);
            caneta(s, corColisao, 2);
            s.linha(11, 2, 11, 22);
            break;
        case 12: {
            // A question mark: a hook, its stem and the dot.
            caneta(s, corDestaque, 3);
            double xa = 12 + 5 * std::cos(160 * pi / 180), ya = 8 - 5 * std::sin(160 * pi / 180);
            for (int a = 140; a >= -90; a -= 10) {
                const double xb = 12 + 5 * std::cos(a * pi / 180), yb = 8 - 5 * std::sin(a * pi / 180);
                s.linha(arredondar(xa), arredondar(ya), arredondar(xb), arredondar(yb));
                xa = xb, ya = yb;
            }
            s.linha(12, 13, 12, 16);
            s.preencherForma(10, 19, 14, 23, false, corDestaque);
            break;
        }
        case 14:
            // Two copies placed and the next one where the step leads.
            caneta(s, corTraco);
            s.preencherForma(1, 15, 8, 22, false, corDestaque);
            s.preencherForma(8, 8, 15, 15, false, corDestaque);
            caneta(s, corTraco, 1, 2);
            s.poligono({{15, 1}, {22, 1}, {22, 8}, {15, 8}}, -1);
            break;
        default: break;
    }
}

}  // namespace

plataforma::Bitmap figuraTeclaEncaixe(int indice) {
    plataforma::Bitmap b;
    if (indice < 0 || indice > 14 || indice == 13) return b;
    plataforma::SuperficieRaster s(lado, lado);
    s.preencherForma(0, 0, lado, lado, false, corFundo);
    desenhar(s, indice);
    b.largura = b.altura = lado;
    b.pixels.reserve(static_cast<size_t>(lado * lado));
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            const int32_t c = s.corPixel(x, y, true);
            b.pixels.push_back(c == corFundo ? -1 : c);
        }
    return b;
}

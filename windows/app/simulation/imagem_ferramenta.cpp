// The torch picture of the 2D simulation: the depth-buffered segment
// rasteriser, the torch's half profile and its rendering as a solid of
// revolution shaded from the sphere picture.
#include "windows/app/simulation/imagem_ferramenta.h"

#include <algorithm>
#include <cmath>

#include "model/caixa_crescente.h"
#include "windows/app/simulation/desenho_kerf.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/vistas.h"
#include "drawing/transformacoes.h"

// Renders the torch as a solid of revolution into a picture that can be laid over the sheet. The
// preparation fills the profile from a fixed table, measures the turned profile in view 0, sizes
// the depth buffer, sweeps the profile's segments round the axis and copies the front colours out.
// The sweep draws each slice as a depth-tested line and reads the current view, the tip's pixel
// and the buffer from shared variables, so these must be set before it runs.
BufferImagemFerramenta bufferImagemFerramenta;
Perfil perfilFerramenta;
ImagemFerramenta imagemFerramenta;
int32_t pontaImagemX = 0, pontaImagemY = 0, larguraImagemFerramenta = 0, alturaImagemFerramenta = 0;
bool imagemFerramentaPronta = false;

namespace {

constexpr double pi = 3.14159265358979;
// A picture larger than this (a view zoomed far in) is not worth its memory:
// the torch then covers the whole sketch anyway.
constexpr int64_t maiorImagem = 4096LL * 4096LL;

// The torch's half profile: (distance from the axis, height above the tip).
constexpr double segmentosTocha[4][4] = {{1, 0, 20, 50}, {20, 50, 20, 148}, {20, 148, 18, 150}, {18, 150, 1, 150}};

// Also used for depths, so z is in the same unit as x and y on the screen.
int32_t paraPixels(double comprimento) { return converterComprimentoParaTela(comprimento); }

// Turns the part of the profile from (r1, h1) to (r2, h2) about the axis.
void girarSegmento(double r1, double h1, double r2, double h2) {
    const double q = vistas[static_cast<size_t>(vistaAtual)].escala;
    const double maior = std::max(std::fabs(r1), std::fabs(r2));
    double ex = r2 - r1, ey = h2 - h1;
    const double comprimento = std::hypot(ex, ey);
    // A segment without length has no normal, and a radius or scale of zero would give a step that
    // is infinite or never advances the loop.
    if (comprimento == 0 || maior == 0 || !(q > 0)) return;
    ex /= comprimento;
    ey /= comprimento;
    // The wider end moves q along its circle per step, the narrower one less. With radius 20 and q
    // = 0.5 the step is 0.025 radians, about 252 slices.
    const double passo = q / maior;
    for (double t = 0; t <= 2 * pi; t += passo) {
        double nx = 0, ny = 0, nz = 0;
        // The normal is the profile's direction turned a quarter, so it points outwards only when
        // the profile runs from the tip upwards. The cone from (1, 0) to (20, 50) gives about
        // 0.935 outwards and 0.355 downwards.
        rotacionarVista(ey * std::cos(t), ey * std::sin(t), -ex, nx, ny, nz, 1);
        const int32_t cor = lerPixelKerf(nx, ny, nz);
        double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
        rotacionarVista(r1 * std::cos(t), r1 * std::sin(t), h1, ax, ay, az, 1);
        rotacionarVista(r2 * std::cos(t), r2 * std::sin(t), h2, bx, by, bz, 1);
        const int32_t pax = paraPixels(ax), pay = paraPixels(ay), paz = paraPixels(az);
        const int32_t pbx = paraPixels(bx), pby = paraPixels(by), pbz = paraPixels(bz);
        // Picture rows grow downwards, hence the subtracted height and the reversed y difference.
        // The sign of nz decides whether the slice goes to the front or the back buffer.
        tracarSegmentoProfundidade(pontaImagemX + pax, pontaImagemY - pay, paz, pbx - pax, pay - pby, pbz - paz, cor,
                                   nz, bufferImagemFerramenta);
    }
}

}  // namespace

// Negative sizes count as 0. The arrays hold one row and one column more than the size says,
// matching the row stride in indice().
void BufferImagemFerramenta::recriar(int32_t novaLargura, int32_t novaAltura) {
    largura = std::max(novaLargura, 0);
    altura = std::max(novaAltura, 0);
    const size_t n = static_cast<size_t>(largura + 1) * static_cast<size_t>(altura + 1);
    for (auto* v : {&profundidadeSuperior, &profundidadeInferior, &identificadorSuperior, &identificadorInferior})
        v->assign(n, 0);
}

void tracarSegmentoProfundidade(int32_t x0, int32_t y0, int32_t z0, int32_t dx, int32_t dy, int32_t dz,
                                int32_t cor, double seletor, BufferImagemFerramenta& b) {
    // The factors are widened first, since the square of a large int32_t difference would
    // overflow.
    const double l = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (!(l > 0)) return;
    const double h = std::fabs(1 / l);
    // One sample per unit of length: a segment of 3 by 4 pixels has length 5 and is sampled every
    // 0.2.
    for (double t = 0; t <= 1; t += h) {
        const double px = std::nearbyint(x0 + t * dx), py = std::nearbyint(y0 + t * dy);
        // The offset keeps ordinary depths, negative ones included, above 0, the value that marks
        // an empty cell.
        const double z = z0 + t * dz + 1000000;
        if (px < 0 || py < 0 || px >= b.largura || py >= b.altura) continue;
        const size_t i = b.indice(static_cast<int32_t>(py), static_cast<int32_t>(px));
        if (seletor >= 0) {
            // At equal depth the later segment wins in front, while the back keeps the earlier
            // one. The back also needs its test for 0, because an empty cell would otherwise look
            // nearer than any depth.
            if (z >= b.profundidadeSuperior[i]) {
                b.profundidadeSuperior[i] = static_cast<int32_t>(std::nearbyint(z));
                b.identificadorSuperior[i] = cor;
            }
        } else if (z < b.profundidadeInferior[i] || b.profundidadeInferior[i] == 0) {
            b.profundidadeInferior[i] = static_cast<int32_t>(std::nearbyint(z));
            b.identificadorInferior[i] = cor;
        }
    }
}

void acrescentarSegmentoSimulacao(double x1, double y1, double x2, double y2) {
    Perfil& p = perfilFerramenta;
    const size_t n = static_cast<size_t>(std::max(p.elementosAtivos, 0));
    // Grown before the reference below is taken, as resizing can move the elements.
    if (p.elementos.size() <= n) p.elementos.resize(n + 1);
    Elemento& e = p.elementos[n];
    e = Elemento{};
    e.tipo = tipoReta;
    Elemento a, b;
    a.tipo = b.tipo = tipoCirculo;
    a.x = x1, a.y = y1, b.x = x2, b.y = y2;
    a.fim = b.fim = 2 * pi;
    // The line is built as the tangent of two full circles centred on the end points. The count
    // rises only on success, so a failed slot is overwritten by the next call.
    if (criarRetaTangenteDoisCirculos(a, b, e) == 0) ++p.elementosAtivos;
}

void prepararImagemFerramenta() {
    imagemFerramentaPronta = false;
    vistaAtual = 0;
    imagemFerramenta.marca.clear();
    imagemFerramentaPronta = true;
    // Resetting the count makes the appends below reuse the old slots instead of lengthening the
    // profile.
    perfilFerramenta.elementosAtivos = 0;
    for (const auto& s : segmentosTocha) acrescentarSegmentoSimulacao(s[0], s[1], s[2], s[3]);
    // The profile's points: the start of the first segment, every end.
    std::vector<std::pair<double, double>> pontos;
    for (int32_t k = 0; k < perfilFerramenta.elementosAtivos; ++k) {
        const Elemento& e = perfilFerramenta.elementos[static_cast<size_t>(k)];
        Elemento p;
        if (k == 0) {
            obterPontoDoElemento(1, e, p);
            pontos.emplace_back(p.x, p.y);
        }
        obterPontoDoElemento(2, e, p);
        pontos.emplace_back(p.x, p.y);
    }
    CaixaCrescente caixa;
    for (const auto& [r, h] : pontos)
        for (double t = 0; t <= 2 * pi; t += pi / 32) {
            double x = 0, y = 0, z = 0;
            rotacionarVista(r * std::cos(t), r * std::sin(t), h, x, y, z, 1);
            caixa.incluir(x, y);
        }
    const double xMin = caixa.vazia ? valorAusente : caixa.xMin, yMin = caixa.vazia ? valorAusente : caixa.yMin;
    const double xMax = caixa.vazia ? -valorAusente : caixa.xMax, yMax = caixa.vazia ? -valorAusente : caixa.yMax;
    // A tenth of the extent is added on each side, which also absorbs the small error of measuring
    // circles at 64 directions: a width from -20 to 20 becomes -24 to 24.
    const double mx = (xMax - xMin) / 10, my = (yMax - yMin) / 10;
    const int32_t pxMin = paraPixels(xMin - mx), pyMin = paraPixels(yMin - my);
    const int32_t pxMax = paraPixels(xMax + mx), pyMax = paraPixels(yMax + my);
    const int32_t w = pxMax - pxMin, h = pyMax - pyMin;
    // A view without a scale, or one so far zoomed in that the picture would
    // be huge, gives no picture: the tool moves without it.
    if (w < 0 || h < 0 || static_cast<int64_t>(w + 1) * (h + 1) > maiorImagem) {
        imagemFerramentaPronta = false;
        return;
    }
    pontaImagemX = pxMax;
    pontaImagemY = pyMax;
    alturaImagemFerramenta = h + 1;
    larguraImagemFerramenta = w + 1;
    bufferImagemFerramenta.recriar(w, h);
    Elemento atual;
    obterPontoDoElemento(1, perfilFerramenta.elementos[0], atual);
    for (int32_t k = 0; k < perfilFerramenta.elementosAtivos; ++k) {
        const Elemento& e = perfilFerramenta.elementos[static_cast<size_t>(k)];
        Elemento fim;
        obterPontoDoElemento(2, e, fim);
        if (e.tipo == tipoCirculo) {
            // An arc is turned chord by chord.
            const double r = std::fabs(e.raio), sentido = e.fim >= e.inicio ? 1 : -1;
            double a = e.inicio, xa = atual.x, ya = atual.y;
            while ((e.fim - a) * sentido > 0) {
                // The step is clamped to the arc's end in either direction, so the last chord
                // lands exactly on it and the loop stops.
                a = sentido > 0 ? std::min(a + pi / 32, e.fim) : std::max(a - pi / 32, e.fim);
                const double xb = e.x + r * std::cos(a), yb = e.y + r * std::sin(a);
                girarSegmento(xa, ya, xb, yb);
                xa = xb, ya = yb;
            }
        } else {
            girarSegmento(atual.x, atual.y, fim.x, fim.y);
        }
        // Each segment starts where the one before it ended, which keeps the surface closed at the
        // joints.
        atual = fim;
    }
    const BufferImagemFerramenta& b = bufferImagemFerramenta;
    imagemFerramenta.pixels.assign(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), -1);
    for (int32_t linha = 0; linha <= h; ++linha)
        for (int32_t coluna = 0; coluna <= w; ++coluna) {
            const size_t i = b.indice(linha, coluna);
            // Only the front buffer is copied. The mask keeps colours from being negative, so none
            // can be mistaken for the transparent -1.
            if (b.profundidadeSuperior[i] != 0) imagemFerramenta.pixels[i] = b.identificadorSuperior[i] & 0xFFFFFF;
        }
    imagemFerramenta.marca = "OK";
    imagemFerramentaPronta = true;
}

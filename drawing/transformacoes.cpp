// View set-up and the world / view / pixel transforms.
#include "drawing/transformacoes.h"

#include <cmath>
#include <limits>

#include "kernel/nucleo/nucleo_projecoes.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "model/vistas.h"

// Derives the working fields of the view in use and carries points between world, view plane and
// pixels. prepararVista turns centre, height and angles into the sines, cosines and scale that the
// other functions read, so it has to run after a change to those and before the next conversion.
// Drawing goes through rotacionarParaVista and then the pixel conversions. A cursor position comes
// back through converterColunaParaVista and converterLinhaParaVista, then converterVistaParaMundo,
// which also records the detail inset it fell in.
double toleranciaSelecao = 0;
Elemento circuloVista = [] {
    Elemento c;
    c.tipo = tipoCirculo;
    c.fim = 2 * piSistema;
    return c;
}();
int32_t detalheSobCursor = 0;
double aspectoControle3D = 4.0 / 3.0;

namespace {

constexpr double pi = piSistema;

}  // namespace

void prepararVista() {
    Vista& v = vistaEmUso();
    if (v.anguloA == 0 && v.anguloB == 0) v.anguloA = static_cast<float>(anguloImagemFundo);
    // Height 0 marks a fresh record; restaurarZoom sets it on purpose to land here. The angles are
    // cleared too, so the rotation is lost along with the zoom.
    if (v.altura == 0) {
        v.centroX = v.centroY = v.centroZ = 0;
        circuloVista.tipo = tipoCirculo;
        circuloVista.inicio = 0;
        circuloVista.fim = 2 * pi;
        v.altura = 240;
        v.anguloA = 0;
        v.anguloB = 0;
    }
    const double t = v.anguloA * pi / 180 - anguloImagemFundo;
    const double b = v.anguloB * pi / 180;
    v.cosA = static_cast<float>(std::cos(t));
    v.senA = static_cast<float>(std::sin(t));
    v.cosB = static_cast<float>(std::cos(b));
    v.senB = static_cast<float>(std::sin(b));
    v.cosMenosA = static_cast<float>(std::cos(-t));
    v.senMenosA = static_cast<float>(std::sin(-t));
    v.cosMenosB = static_cast<float>(std::cos(-b));
    v.senMenosB = static_cast<float>(std::sin(-b));
    v.perto = v.altura;
    v.longe = 9 * v.altura;
    v.distanciaOlho = (v.perto + v.longe) / 2;
    v.aspecto = static_cast<float>(aspectoControle3D);
    // The eye distance is 5 heights, so the opening angle is 2 atan(0.1), about 11.4 degrees, at
    // every zoom.
    v.perspectiva = static_cast<float>(2 * std::atan((v.altura / 2.0) / v.distanciaOlho) * 180 / pi);
    if (contextoDesenho().superficie && contextoDesenho().superficie->altura() != 0) {
        const double w = contextoDesenho().superficie->largura(), h = contextoDesenho().superficie->altura();
        v.alturaPixels = h;
        v.larguraPixels = w;
        v.largura = static_cast<float>(w * v.altura / h);
        // One scale serves both axes. An 800 by 600 surface at height 240 gives 0.4 units per
        // pixel, a width of 320 and a pick tolerance of 4.
        v.escala = static_cast<float>(v.altura / h);
        toleranciaSelecao = 10.0 * v.escala;
    }
    circuloVista.x = v.centroX;
    circuloVista.y = v.centroY;
    circuloVista.raio = std::sqrt(std::pow(v.largura / 2.0, 2) + std::pow(v.altura / 2.0, 2));
}

void restaurarZoom() {
    vistaEmUso().altura = 0;
    prepararVista();
}

void rotacionarVista(double x, double y, double z, double& xs, double& ys, double& zs, double k) {
    const Vista& v = vistaEmUso();
    const double x0 = x, y0 = y, z0 = z;
    xs = k * (x0 * v.cosA - y0 * v.senA);
    // y1 already carries k, so the part of ys and zs that comes from x and y is scaled twice, the
    // part from z once.
    const double y1 = k * (y0 * v.cosA + x0 * v.senA);
    ys = k * (y1 * v.cosB - z0 * v.senB);
    zs = k * (z0 * v.cosB + y1 * v.senB);
}

void rotacionarParaVista(double x, double y, double z, double& xs, double& ys, double& zs, double k) {
    const Vista& v = vistaEmUso();
    rotacionarVista(x - v.centroX, y - v.centroY, z - v.centroZ, xs, ys, zs, k);
    xs += v.centroX;
    ys += v.centroY;
    zs += v.centroZ;
}

int32_t converterXParaTela(double x) {
    const Vista& v = vistaEmUso();
    if (v.escala == 0) return 0;
    return arredondarPixel(v.larguraPixels / 2 + (x - v.centroX) / v.escala);
}

int32_t converterYParaTela(double y) {
    const Vista& v = vistaEmUso();
    if (v.escala == 0) return 0;
    // Subtracted because pixel rows grow downwards: with 600 rows, scale 0.4 and centre 0, y 40
    // lands on row 200.
    return arredondarPixel(v.alturaPixels / 2 - (y - v.centroY) / v.escala);
}

int32_t converterComprimentoParaTela(double comprimento) {
    const Vista& v = vistaEmUso();
    if (v.escala == 0) return 0;
    const double n = std::nearbyint(comprimento / v.escala);
    // Tested before the cast, which is undefined for values int32_t cannot hold.
    if (!std::isfinite(n) || n >= 2147483647.0 || n < -2147483648.0) return 0;
    return static_cast<int32_t>(n);
}

double converterPixelsParaComprimento(int32_t pixels) { return pixels * static_cast<double>(vistaEmUso().escala); }

double converterColunaParaVista(double px) {
    const Vista& v = vistaEmUso();
    return v.centroX + v.escala * ((px - 1) - v.larguraPixels / 2);
}

double converterLinhaParaVista(double py) {
    const Vista& v = vistaEmUso();
    return v.centroY - v.escala * ((py - 1) - v.alturaPixels / 2);
}

void converterVistaParaMundo(double& x, double& y, double& z) {
    const Vista& v = vistaEmUso();
    const double dx = x - v.centroX;
    double dy = y - v.centroY;
    if (std::fabs(v.cosMenosB) <= 0.0001f) {
        z = dy;
        dy = 0;
    } else {
        // Undoes the foreshortening of the tilt for a point on the ground plane: at 60 degrees an
        // offset of 10 on the view becomes 20. The branch above avoids dividing by almost zero.
        dy = dy / v.cosMenosB;
        z = 0;
    }
    y = v.cosMenosA * dy + v.senMenosA * dx + v.centroY;
    x = v.cosMenosA * dx - v.senMenosA * dy + v.centroX;
    detalheSobCursor = 0;
    if (contextoDesenho().calculandoLimites || !botoesExibicao.detalhes) return;
    const Documento& d = documentoAtual;
    for (int32_t k = 1; k <= d.numDetalhes() && k < static_cast<int32_t>(d.detalhes.size()); ++k) {
        const Detalhe& detalhe = d.detalhes[static_cast<size_t>(k)];
        const double r = std::fabs(detalhe.circulo.raio);
        // The first inset that holds the point wins, and its rim counts as outside. With the inset
        // at x 100, magnification 2 and source x 10, a point at x 104 maps to 4 / 2 + 10 = 12.
        if (std::hypot(x - detalhe.circulo.x, y - detalhe.circulo.y) >= r || detalhe.ampliacao == 0) continue;
        x = (x - detalhe.circulo.x) / detalhe.ampliacao + detalhe.ponto.x;
        y = (y - detalhe.circulo.y) / detalhe.ampliacao + detalhe.ponto.y;
        detalheSobCursor = k;
        return;
    }
}

bool testarElementoNaVista(const Elemento& e) {
    Elemento centro;
    centro.tipo = tipoPonto;
    centro.x = circuloVista.x;
    centro.y = circuloVista.y;
    // Strictly less, so an element that only touches the circle is reported as out of view.
    return calcularDistanciaPontoElemento(centro, e) < std::fabs(circuloVista.raio);
}

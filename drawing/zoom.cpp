// Zoom window, zoom to extents and the view history.
#include "drawing/zoom.h"

#include <cmath>

#include "model/caixa_crescente.h"
#include "language/execucao_linhas.h"
#include "language/interpretador.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/vistas.h"

void ampliarJanela(double x1, double y1, double x2, double y2) {
    double dy = std::fabs(y2 - y1), dx = std::fabs(x2 - x1);
    const double w = contextoDesenho().superficie ? contextoDesenho().superficie->largura() : 0;
    const double h = contextoDesenho().superficie ? contextoDesenho().superficie->altura() : 0;
    // Without a surface of some size there are no proportions to keep.
    if (w > 0 && h > 0) {
        if (dx / w > dy / h) dy = h * dx / w;
        else dx = dy / h * w;
    }
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, cz = 0;
    if (vistaAtual == 0) converterVistaParaMundo(cx, cy, cz);
    Vista& v = vistaEmUso();
    v.altura = static_cast<float>(dy * 1.2);
    v.centroX = static_cast<float>(cx);
    v.centroY = static_cast<float>(cy);
    v.centroZ = 0;
    prepararVista();
}

namespace {

// Moves the view centre by (dx, dy) in the view's own orientation: turned back
// into the world by the view angles (an edge-on view moves in height).
void deslocarCentroNaVista(double dx, double dy) {
    Vista& v = vistaEmUso();
    double z = 0;
    if (std::fabs(v.cosMenosB) <= 0.0001f) {
        z = dy;
        dy = 0;
    } else {
        dy /= v.cosMenosB;
    }
    v.centroX = static_cast<float>(v.centroX + v.cosMenosA * dx - v.senMenosA * dy);
    v.centroY = static_cast<float>(v.centroY + v.cosMenosA * dy + v.senMenosA * dx);
    v.centroZ = static_cast<float>(v.centroZ + z);
}

}  // namespace

void ampliarNoPixel(double fator, double x, double y) {
    Vista& v = vistaEmUso();
    if (!(fator > 0) || !std::isfinite(fator) || v.escala == 0 || v.altura == 0) return;
    // The point under the pointer, in view coordinates about the centre.
    const double px = converterColunaParaVista(x + 1) - v.centroX;
    const double py = converterLinhaParaVista(y + 1) - v.centroY;
    v.altura = static_cast<float>(v.altura * fator);
    deslocarCentroNaVista(px * (1 - fator), py * (1 - fator));
    prepararVista();
}

void deslocarVistaPixels(double dx, double dy) {
    const Vista& v = vistaEmUso();
    if (v.escala == 0) return;
    deslocarCentroNaVista(-dx * v.escala, dy * v.escala);
    prepararVista();
}

void enquadrarTudo() {
    if (linhaCorrente.executandoPrograma && manterVista) return;
    Vista& v = vistaEmUso();
    abrirLimites(v);
    v.centroX = v.centroY = v.centroZ = 0;
    contextoDesenho().calculandoLimites = true;
    redesenhar();
    fecharLimites(v);
    v.limiteXMin = v.xMin;
    v.limiteYMin = v.yMin;
    v.limiteXMax = v.xMax;
    v.limiteYMax = v.yMax;
    if (v.xMin == 999999) ampliarJanela(-160, -120, 160, 120);
    else ampliarJanela(v.xMin, v.yMin, v.xMax, v.yMax);
    contextoDesenho().calculandoLimites = false;
}

void empilharVista() {
    if (vistaAtual < 0 || vistaAtual > 5) return;
    auto& nivel = historicoVistas[static_cast<size_t>(vistaAtual)];
    for (size_t k = 4; k > 0; --k) nivel[k] = nivel[k - 1];
    nivel[0] = vistas[static_cast<size_t>(vistaAtual)];
}

void voltarVista() {
    if (vistaAtual < 0 || vistaAtual > 5) return;
    auto& nivel = historicoVistas[static_cast<size_t>(vistaAtual)];
    // A true ring of five: the view left goes to the end and none is lost,
    // so five uses come back to the newest.
    const Vista deixada = nivel[0];
    for (size_t k = 0; k < 4; ++k) nivel[k] = nivel[k + 1];
    nivel[4] = deixada;
    vistas[static_cast<size_t>(vistaAtual)] = nivel[0];
    redesenhar();
}

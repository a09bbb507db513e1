// Exact least distances between lines and arcs given by their geometry: the
// kernel's one exact measure of pieces (distancia_trechos.h) reads them.
#include "kernel/geometry/distancia_tracos.h"

#include <cmath>

#include "kernel/nucleo/distancia_trechos.h"

namespace {

// Kind 2 is a segment, 3 an arc, 1 a single point and 0 a piece with unusable numbers; both
// distance functions convert through here.
TrechoExato trechoDoTraco(const Traco& t) {
    TrechoExato e;
    if (!t.arco) {
        e.tipo = 2;
        e.a = {t.x0, t.y0};
        e.b = {t.x1, t.y1};
    } else {
        e.tipo = 3;
        e.c = {t.cx, t.cy};
        e.r = t.r;
        e.de = t.a1;
        // Plain subtraction, not reduced to one turn, so a2 must not be below a1: from 3 pi/2 to 5
        // pi/2 the sweep is pi, through angle 0.
        e.varre = t.a2 - t.a1;
        e.a = {t.cx + t.r * std::cos(t.a1), t.cy + t.r * std::sin(t.a1)};
        e.b = {t.cx + t.r * std::cos(t.a2), t.cy + t.r * std::sin(t.a2)};
        // Tested on the sweep, not on the ends, because a whole circle's ends coincide too.
        if (e.varre == 0 || e.r == 0) e.tipo = 1;
    }
    // Runs last so that a NaN or infinity overrides whichever kind was set above.
    for (double v : {e.a.x, e.a.y, e.b.x, e.b.y, e.c.x, e.c.y, e.r, e.de, e.varre})
        if (!std::isfinite(v)) e.tipo = 0;
    return e;
}

}  // namespace

Traco tracoReto(double x0, double y0, double x1, double y1) {
    Traco t;
    t.x0 = x0, t.y0 = y0, t.x1 = x1, t.y1 = y1;
    return t;
}

Traco tracoArco(double cx, double cy, double r, double a1, double a2) {
    Traco t;
    t.arco = true;
    // A radius of -5 becomes 5 with the angles unchanged.
    t.cx = cx, t.cy = cy, t.r = std::fabs(r), t.a1 = a1, t.a2 = a2;
    return t;
}

double distanciaPontoTraco(const Traco& t, double x, double y) {
    return distanciaPontoTrechoExato(trechoDoTraco(t), x, y);
}

double distanciaEntreTracos(const Traco& a, const Traco& b) {
    return distanciaEntreTrechosExatos(trechoDoTraco(a), trechoDoTraco(b));
}

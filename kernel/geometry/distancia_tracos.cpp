// Exact least distances between lines and arcs. The least distance between
// two traces is taken at an end of one of them, where they meet, or where
// the segment joining them is square to both: for a line and an arc that
// segment runs along the arc's radius through the foot of its centre on the
// line, for two arcs along the line of their centres. Each of these places
// gives a distance between real points of the two, so the least of them is
// the answer whatever the case.
#include "kernel/geometry/distancia_tracos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double volta = 2 * std::numbers::pi;
// How far past an arc's end an angle still counts as on it: far below any
// length a cut is measured to, and the ends are measured apart anyway.
constexpr double folgaAngulo = 1e-12;

bool noArco(const Traco& t, double angulo) {
    double u = angulo - t.a1;
    u -= volta * std::floor(u / volta);
    return u <= t.a2 - t.a1 + folgaAngulo || u >= volta - folgaAngulo;
}

void pontoNoAngulo(const Traco& t, double angulo, double& x, double& y) {
    x = t.cx + t.r * std::cos(angulo);
    y = t.cy + t.r * std::sin(angulo);
}

void pontas(const Traco& t, double p[4]) {
    if (!t.arco) {
        p[0] = t.x0, p[1] = t.y0, p[2] = t.x1, p[3] = t.y1;
        return;
    }
    pontoNoAngulo(t, t.a1, p[0], p[1]);
    pontoNoAngulo(t, t.a2, p[2], p[3]);
}

double cruz(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

bool retasSeCruzam(const Traco& a, const Traco& b) {
    const double d1 = cruz(b.x1 - b.x0, b.y1 - b.y0, a.x0 - b.x0, a.y0 - b.y0);
    const double d2 = cruz(b.x1 - b.x0, b.y1 - b.y0, a.x1 - b.x0, a.y1 - b.y0);
    const double d3 = cruz(a.x1 - a.x0, a.y1 - a.y0, b.x0 - a.x0, b.y0 - a.y0);
    const double d4 = cruz(a.x1 - a.x0, a.y1 - a.y0, b.x1 - a.x0, b.y1 - a.y0);
    // Touching or collinear overlaps give 0 through the ends' distances.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double retaArco(const Traco& s, const Traco& c) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, c2 = dx * dx + dy * dy;
    double menor = std::numeric_limits<double>::infinity();
    // The foot of the centre on the line, and the arc's point towards it.
    const double t = c2 > 0 ? std::clamp(((c.cx - s.x0) * dx + (c.cy - s.y0) * dy) / c2, 0.0, 1.0) : 0.0;
    const double fx = s.x0 + t * dx, fy = s.y0 + t * dy;
    const double h = std::hypot(fx - c.cx, fy - c.cy);
    if (h > 0 && noArco(c, std::atan2(fy - c.cy, fx - c.cx))) menor = std::fabs(h - c.r);
    // Where the line crosses the circle on the arc.
    if (c2 > 0) {
        const double ox = s.x0 - c.cx, oy = s.y0 - c.cy;
        const double b = 2 * (ox * dx + oy * dy), k = ox * ox + oy * oy - c.r * c.r;
        const double disc = b * b - 4 * c2 * k;
        if (disc >= 0) {
            const double raiz = std::sqrt(disc);
            for (const double u : {(-b - raiz) / (2 * c2), (-b + raiz) / (2 * c2)})
                if (u >= 0 && u <= 1 && noArco(c, std::atan2(oy + u * dy, ox + u * dx))) return 0;
        }
    }
    return menor;
}

double arcoArco(const Traco& a, const Traco& b) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy, d = std::hypot(dx, dy);
    double menor = std::numeric_limits<double>::infinity();
    if (d == 0) {
        // Concentric: as far apart as the radii wherever their angles share.
        if (noArco(b, a.a1) || noArco(b, a.a2) || noArco(a, b.a1) || noArco(a, b.a2)) menor = std::fabs(a.r - b.r);
        return menor;
    }
    const double teta = std::atan2(dy, dx);
    for (const double ua : {teta, teta + std::numbers::pi}) {
        if (!noArco(a, ua)) continue;
        double ax = 0, ay = 0;
        pontoNoAngulo(a, ua, ax, ay);
        for (const double ub : {teta, teta + std::numbers::pi}) {
            if (!noArco(b, ub)) continue;
            double bx = 0, by = 0;
            pontoNoAngulo(b, ub, bx, by);
            menor = std::min(menor, std::hypot(ax - bx, ay - by));
        }
    }
    // Where the circles cross on both arcs.
    if (d <= a.r + b.r && d >= std::fabs(a.r - b.r)) {
        const double l = (a.r * a.r - b.r * b.r + d * d) / (2 * d);
        const double meia = std::acos(std::clamp(l / a.r, -1.0, 1.0));
        for (const double ua : {teta - meia, teta + meia}) {
            double x = 0, y = 0;
            pontoNoAngulo(a, ua, x, y);
            if (noArco(a, ua) && noArco(b, std::atan2(y - b.cy, x - b.cx))) return 0;
        }
    }
    return menor;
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
    t.cx = cx, t.cy = cy, t.r = std::fabs(r), t.a1 = a1, t.a2 = a2;
    return t;
}

double distanciaPontoTraco(const Traco& t, double x, double y) {
    if (!t.arco) {
        const double dx = t.x1 - t.x0, dy = t.y1 - t.y0, c2 = dx * dx + dy * dy;
        const double u = c2 > 0 ? std::clamp(((x - t.x0) * dx + (y - t.y0) * dy) / c2, 0.0, 1.0) : 0.0;
        return std::hypot(x - (t.x0 + u * dx), y - (t.y0 + u * dy));
    }
    const double dx = x - t.cx, dy = y - t.cy;
    if ((dx != 0 || dy != 0) && noArco(t, std::atan2(dy, dx))) return std::fabs(std::hypot(dx, dy) - t.r);
    double p[4];
    pontas(t, p);
    return std::min(std::hypot(x - p[0], y - p[1]), std::hypot(x - p[2], y - p[3]));
}

double distanciaEntreTracos(const Traco& a, const Traco& b) {
    double pa[4], pb[4];
    pontas(a, pa);
    pontas(b, pb);
    double menor = std::min({distanciaPontoTraco(b, pa[0], pa[1]), distanciaPontoTraco(b, pa[2], pa[3]),
                             distanciaPontoTraco(a, pb[0], pb[1]), distanciaPontoTraco(a, pb[2], pb[3])});
    if (menor == 0) return 0;
    if (!a.arco && !b.arco) return retasSeCruzam(a, b) ? 0 : menor;
    if (!a.arco) return std::min(menor, retaArco(a, b));
    if (!b.arco) return std::min(menor, retaArco(b, a));
    return std::min(menor, arcoArco(a, b));
}

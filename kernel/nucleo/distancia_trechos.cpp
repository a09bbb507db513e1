// The least distance between two bounded elements (see distancia_trechos.h).
//
// Between two curves that neither meet nor cross, the least distance is
// found either at an end of one of them, or between two inner points joined
// by a common normal: for a segment and an arc that is the perpendicular
// from the arc's centre to the segment; for two arcs the line through both
// centres; two segments have none that the ends do not give.
#include "kernel/nucleo/distancia_trechos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_pontos.h"

namespace {

constexpr double infinito = std::numeric_limits<double>::infinity();

using P2 = PontoTrecho;
using Trecho = TrechoExato;

}  // namespace

TrechoExato trechoExatoDoElemento(const Elemento& e, const Tolerancias& tolerancias) {
    Trecho t;
    if (e.tipo == tipoPonto) {
        t.tipo = 1;
        t.a = {e.x, e.y};
    } else if (tipoComoReta(e.tipo)) {
        t.tipo = 2;
        obterCoordenadasDoElemento(1, e, t.a.x, t.a.y);
        obterCoordenadasDoElemento(2, e, t.b.x, t.b.y);
    } else if (e.tipo == tipoCirculo) {
        double inicio = e.inicio, fim = e.fim;
        normalizarAngulos(inicio, fim, e.raio, tolerancias);
        t.tipo = 3;
        t.c = {e.x, e.y};
        t.r = std::fabs(e.raio);
        t.de = inicio;
        t.varre = fim - inicio;
        obterCoordenadasDoElemento(1, e, t.a.x, t.a.y);
        obterCoordenadasDoElemento(2, e, t.b.x, t.b.y);
        if (t.varre == 0 || t.r == 0) t.tipo = 1;
    }
    for (double v : {t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, t.r, t.de, t.varre})
        if (!std::isfinite(v)) t.tipo = 0;
    return t;
}

namespace {

double dist(P2 p, P2 q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Whether the direction `angulo` about the arc's centre falls within its sweep.
bool noArco(const Trecho& t, double angulo) {
    if (std::fabs(t.varre) >= doisPiSistema) return true;
    double k = t.varre > 0 ? angulo - t.de : t.de - angulo;
    k = std::fmod(k, doisPiSistema);
    if (k < 0) k += doisPiSistema;
    return k <= std::fabs(t.varre);
}

bool pontoNoArco(const Trecho& t, P2 p) { return noArco(t, std::atan2(p.y - t.c.y, p.x - t.c.x)); }

double pontoSegmento(P2 p, P2 a, P2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (!(l2 > 0)) return dist(p, a);
    const double u = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return dist(p, {a.x + u * dx, a.y + u * dy});
}

double pontoArco(P2 p, const Trecho& t) {
    const double rho = dist(p, t.c);
    double menor = std::min(dist(p, t.a), dist(p, t.b));
    if (rho == 0) return t.r;
    if (pontoNoArco(t, p)) menor = std::min(menor, std::fabs(rho - t.r));
    return menor;
}

double pontoTrecho(P2 p, const Trecho& t) {
    if (t.tipo == 1) return dist(p, t.a);
    if (t.tipo == 2) return pontoSegmento(p, t.a, t.b);
    return pontoArco(p, t);
}

double cruz(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool segmentosCruzam(P2 a, P2 b, P2 c, P2 d) {
    const double d1 = cruz(c, d, a), d2 = cruz(c, d, b), d3 = cruz(a, b, c), d4 = cruz(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double segmentoArco(const Trecho& s, const Trecho& t) {
    double menor = std::min({pontoArco(s.a, t), pontoArco(s.b, t), pontoSegmento(t.a, s.a, s.b),
                             pontoSegmento(t.b, s.a, s.b)});
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, l = std::hypot(dx, dy);
    if (!(l > 0)) return menor;
    const double ux = dx / l, uy = dy / l;
    // The foot of the centre on the segment's line, and the centre's
    // distance from that line.
    const double u = (t.c.x - s.a.x) * ux + (t.c.y - s.a.y) * uy;
    const P2 pe{s.a.x + u * ux, s.a.y + u * uy};
    const double h = dist(pe, t.c);
    // Where the line crosses the circle, on both: they meet.
    if (h <= t.r) {
        const double m = std::sqrt(std::max(0.0, t.r * t.r - h * h));
        for (const double k : {u - m, u + m})
            if (k >= 0 && k <= l && pontoNoArco(t, {s.a.x + k * ux, s.a.y + k * uy})) return 0;
    }
    // The common normal: from the foot to the circle, both ways.
    if (u >= 0 && u <= l) {
        if (h > 0) {
            const double nx = (pe.x - t.c.x) / h, ny = (pe.y - t.c.y) / h;
            for (const double sentido : {1.0, -1.0}) {
                const P2 q{t.c.x + sentido * t.r * nx, t.c.y + sentido * t.r * ny};
                if (pontoNoArco(t, q)) menor = std::min(menor, dist(q, pe));
            }
        } else {
            menor = std::min(menor, t.r);
        }
    }
    return menor;
}

double arcoArco(const Trecho& s, const Trecho& t) {
    double menor = std::min({pontoArco(s.a, t), pontoArco(s.b, t), pontoArco(t.a, s), pontoArco(t.b, s)});
    const double dc = dist(s.c, t.c);
    if (dc == 0) {
        // One centre: where their sweeps share a direction the radii's
        // difference apart, else the ends said it.
        if (pontoNoArco(s, t.a) || pontoNoArco(s, t.b) || pontoNoArco(t, s.a) || pontoNoArco(t, s.b))
            menor = std::min(menor, std::fabs(s.r - t.r));
        return menor;
    }
    const double ux = (t.c.x - s.c.x) / dc, uy = (t.c.y - s.c.y) / dc;
    // Where the circles cross, on both: they meet.
    if (dc <= s.r + t.r && dc >= std::fabs(s.r - t.r)) {
        const double a = (dc * dc + s.r * s.r - t.r * t.r) / (2 * dc);
        const double h = std::sqrt(std::max(0.0, s.r * s.r - a * a));
        for (const double sentido : {1.0, -1.0}) {
            const P2 q{s.c.x + a * ux - sentido * h * uy, s.c.y + a * uy + sentido * h * ux};
            if (pontoNoArco(s, q) && pontoNoArco(t, q)) return 0;
        }
    }
    // The common normals: the points of both circles on the line of centres.
    for (const double ss : {1.0, -1.0}) {
        const P2 p{s.c.x + ss * s.r * ux, s.c.y + ss * s.r * uy};
        if (!pontoNoArco(s, p)) continue;
        for (const double st : {1.0, -1.0}) {
            const P2 q{t.c.x + st * t.r * ux, t.c.y + st * t.r * uy};
            if (pontoNoArco(t, q)) menor = std::min(menor, dist(p, q));
        }
    }
    return menor;
}

}  // namespace

double distanciaEntreTrechosExatos(const TrechoExato& s, const TrechoExato& t) {
    if (s.tipo == 0 || t.tipo == 0) return infinito;
    if (s.tipo == 1) return pontoTrecho(s.a, t);
    if (t.tipo == 1) return pontoTrecho(t.a, s);
    if (s.tipo == 2 && t.tipo == 2) {
        if (segmentosCruzam(s.a, s.b, t.a, t.b)) return 0;
        return std::min({pontoSegmento(s.a, t.a, t.b), pontoSegmento(s.b, t.a, t.b), pontoSegmento(t.a, s.a, s.b),
                         pontoSegmento(t.b, s.a, s.b)});
    }
    if (s.tipo == 2) return segmentoArco(s, t);
    if (t.tipo == 2) return segmentoArco(t, s);
    return arcoArco(s, t);
}

namespace {

// The extent of t across and along the line through a with the unit
// direction u: the least and greatest of (p - a) x u and (p - a) . u over
// t (an arc by its whole circle).
struct Faixa {
    double menorAtravessado, maiorAtravessado, menorAoLongo, maiorAoLongo;
};

Faixa faixaDe(const Trecho& t, P2 a, double ux, double uy) {
    const auto atravessado = [&](P2 p) { return (p.x - a.x) * uy - (p.y - a.y) * ux; };
    const auto aoLongo = [&](P2 p) { return (p.x - a.x) * ux + (p.y - a.y) * uy; };
    if (t.tipo == 3) {
        const double r = std::fabs(t.r), v = atravessado(t.c), w = aoLongo(t.c);
        return {v - r, v + r, w - r, w + r};
    }
    const double va = atravessado(t.a), vb = atravessado(t.b), wa = aoLongo(t.a), wb = aoLongo(t.b);
    return {std::min(va, vb), std::max(va, vb), std::min(wa, wb), std::max(wa, wb)};
}

// Whether t lies beyond the reach of the segment s, on one side of its
// carrier or past one of its ends.
bool foraDoSegmento(const Trecho& s, const Trecho& t, double alcance) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, l = std::hypot(dx, dy);
    if (!(l > 0) || !std::isfinite(l)) return false;
    const Faixa f = faixaDe(t, s.a, dx / l, dy / l);
    return f.menorAtravessado > alcance || f.maiorAtravessado < -alcance || f.menorAoLongo > l + alcance ||
           f.maiorAoLongo < -alcance;
}

// Whether t lies beyond the reach of the whole circle of the arc s, wholly
// outside it or wholly inside it.
bool foraDoCirculo(const Trecho& s, const Trecho& t, double alcance) {
    const double r = std::fabs(s.r);
    if (t.tipo == 3) {
        const double d = dist(s.c, t.c), rt = std::fabs(t.r);
        return d - r - rt > alcance || std::fabs(r - rt) - d > alcance;
    }
    // A segment: its farthest point from the centre is an end, its nearest
    // the foot of the perpendicular or an end.
    const double longe = std::max(dist(s.c, t.a), dist(s.c, t.b));
    return r - longe > alcance || pontoSegmento(s.c, t.a, t.b) - r > alcance;
}

}  // namespace

bool longeAlemDoAlcance(const TrechoExato& s, const TrechoExato& t, double alcance) {
    if ((s.tipo != 2 && s.tipo != 3) || (t.tipo != 2 && t.tipo != 3) || !(alcance >= 0)) return false;
    // A margin for the rounding of the bounds against the exact measure.
    const auto tamanho = [](const Trecho& x) {
        return std::fabs(x.a.x) + std::fabs(x.a.y) + std::fabs(x.b.x) + std::fabs(x.b.y) + std::fabs(x.c.x) +
               std::fabs(x.c.y) + std::fabs(x.r);
    };
    const double alem = alcance + 1e-9 * (alcance + tamanho(s) + tamanho(t));
    if (!std::isfinite(alem)) return false;
    if (s.tipo == 2 && foraDoSegmento(s, t, alem)) return true;
    if (t.tipo == 2 && foraDoSegmento(t, s, alem)) return true;
    if (s.tipo == 3 && foraDoCirculo(s, t, alem)) return true;
    if (t.tipo == 3 && foraDoCirculo(t, s, alem)) return true;
    return false;
}

double distanciaPontoTrechoExato(const TrechoExato& t, double x, double y) {
    if (t.tipo == 0) return infinito;
    return pontoTrecho({x, y}, t);
}

double calcularDistanciaEntreTrechos(const Elemento& a, const Elemento& b, const Tolerancias& tolerancias) {
    return distanciaEntreTrechosExatos(trechoExatoDoElemento(a, tolerancias), trechoExatoDoElemento(b, tolerancias));
}

// Geometric kernel: point-on-element tests, the intersection of two elements
// with its named solutions, mirrors and small point transforms.
#include "kernel/nucleo/nucleo_testes.h"

#include <cmath>
#include <string>
#include <string_view>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"

using nucleo_interno::hipot2;

namespace {

// The segment test on a line's values, with its start and end points already
// known; inlined, as the point test runs it for every crossing it checks.
[[gnu::always_inline]] inline bool testarSegmento(double tol, double px, double py, double seno, double cosseno, double d,
                    double sx, double sy, double ex, double ey, double& dist, const Tolerancias& tolerancias) {
    // Here `seno` and `cosseno` receive the element's x and y, so the line runs along (cosseno,
    // seno) and `d` is its offset to the right of the origin. The distance is only reported: the
    // result depends on the foot (fx, fy) lying between the ends. On a line from (0,0) to (10,0),
    // point (12,3) gives dist -3, foot (12,0), m = 7 against h = 5, hence false with a small tol.
    dist = px * seno - py * cosseno - d;
    const double t = px * cosseno + py * seno;
    const double fx = t * cosseno + d * seno, fy = t * seno - d * cosseno;
    const double mx = (sx + ex) / 2, my = (sy + ey) / 2;
    double h = hipot2(ex - sx, ey - sy) / 2;
    const double m = hipot2(fx - mx, fy - my);
    // Takes a foot that misses the end by less than the geometric tolerance as exactly at the end,
    // so rounding does not reject an end point even when tol is 0.
    if (std::fabs(h - m) < tolerancias.geometrica) h = m;
    return m <= h + tol;
}

// Starts from the foot of the origin on the line, raio * (x, -y), and moves along the direction
// (y, x) by `inicio` and `fim`. With x = 0, y = 1, raio = 2, inicio = 1, fim = 5 the ends are
// (1,-2) and (5,-2).
void extremosDaReta(const Elemento& l, double& sx, double& sy, double& ex, double& ey) {
    sx = l.raio * l.x + l.inicio * l.y;
    sy = -l.raio * l.y + l.inicio * l.x;
    ex = l.raio * l.x + l.fim * l.y;
    ey = -l.raio * l.y + l.fim * l.x;
}

// The arc test on angles already normalised.
[[gnu::always_inline]] inline bool testarArcoNormalizado(double tol, double px, double py, double cx, double cy, double raio, double a1,
                           double a2, double& dist, bool repetir, const Tolerancias& tolerancias) {
    // Clockwise arcs (negative radius) run from a larger to a smaller angle; the range test below
    // needs them ascending.
    if (a1 > a2) std::swap(a1, a2);
    // Turns the length `tol` into an angle at this radius, so the slack at both ends is the same
    // distance on small and large arcs. The radius must not be zero, which both callers see to
    // beforehand.
    a1 -= tol / std::fabs(raio);
    a2 += tol / std::fabs(raio);
    const double rho = hipot2(px - cx, py - cy);
    // The centre has no angle to test, so it counts as within, at the distance the formula below
    // would also give: (0 - |raio|) * sinal(raio) = -raio.
    if (rho == 0) {
        dist = -raio;
        return true;
    }
    double fi = calcularAnguloDoVetor(px - cx, py - cy, tolerancias);
    dist = (rho - std::fabs(raio)) * sinal(raio);
    if (std::fabs(dist) < tol) dist = 0;
    // The same direction can lie a full turn away from the arc's range, so with `repetir` a failed
    // angle is shifted by one turn and tried again. For a range of -30 to 30 degrees, a point at
    // 350 fails at first, becomes -10 and passes.
    if (a1 <= fi && fi <= a2) return true;
    if (!repetir) return false;
    fi = fi >= a1 ? fi - doisPiSistema : fi + doisPiSistema;
    return a1 <= fi && fi <= a2;
}

// Whether normalizarAngulos would leave these angles exactly as they are:
// in order for the radius' sense, less than a turn apart, the start above
// -2pi and the end at most 2pi (so that none of its steps moves them), no
// negative zero (its additions of zero would turn one into +0), and its
// closing checks for a full or vanished sweep do not apply. Non-finite
// angles it leaves alone too.
bool angulosJaNormalizados(double inicio, double fim, double raio, const Tolerancias& tolerancias) {
    if (!std::isfinite(inicio) || !std::isfinite(fim)) return true;
    const double v = doisPiSistema;
    const bool emOrdem = raio > 0 ? inicio <= fim && fim - inicio <= v : fim <= inicio && inicio - fim <= v;
    if (!emOrdem || !(inicio > -v) || !(fim <= v)) return false;
    if ((inicio == 0 && std::signbit(inicio)) || (fim == 0 && std::signbit(fim))) return false;
    // Has to come before the sweep check below: 0 to 2pi differs from a full turn by nothing, so
    // that check would send plain full circles through a second normalisation.
    if (inicio == 0 && std::fabs(fim) == v) return true;  // full circle
    const double g = tolerancias.geometrica;
    if (std::fabs(std::fabs(fim - inicio) - v) < g) return false;
    return !(std::fabs(std::fabs(fim) - v) < g && std::fabs(fim - inicio) < g);
}

}  // namespace

// True means that the foot of the point falls within the element's extent, not that the point lies
// on it; callers must judge `distancia` themselves. A line or arc of no length, or a kind not
// handled here, leaves `distancia` as the caller set it. Extended geometry changes only the
// result, after the distance has been measured as usual.
bool testarPontoNoElemento(double tolerancia, const Elemento& ponto, const Elemento& elemento,
                           double& distancia, bool geometriaEstendida, const Tolerancias& tolerancias) {
    bool dentro = false;
    const int32_t tipo = elemento.tipo;
    if (tipo == tipoPonto) {
        // A point element has no extent to miss, so the answer is true at whatever distance, and
        // the distance carries no sign.
        dentro = true;
        distancia = hipot2(ponto.x - elemento.x, ponto.y - elemento.y);
    } else if (tipo == tipoReta || tipo == 4) {
        double sx, sy, ex, ey;
        extremosDaReta(elemento, sx, sy, ex, ey);
        if (hipot2(ex - sx, ey - sy) > 0)
            dentro = testarSegmento(tolerancia, ponto.x, ponto.y, elemento.x, elemento.y,
                                    elemento.raio, sx, sy, ex, ey, distancia, tolerancias);
    } else if (tipo == tipoCirculo) {
        // the length is measured on normalised angles, which the test then uses
        double inicio = elemento.inicio, fim = elemento.fim;
        normalizarAngulos(inicio, fim, elemento.raio, tolerancias);
        // A zero radius also makes this product zero, which keeps the division by the radius in
        // the arc test from being reached.
        if (std::fabs(fim - inicio) * std::fabs(elemento.raio) > 0) {
            // Angles that a second normalisation would leave as they are
            // (nearly always) go to the test as they stand.
            if (angulosJaNormalizados(inicio, fim, elemento.raio, tolerancias))
                dentro = testarArcoNormalizado(tolerancia, ponto.x, ponto.y, elemento.x, elemento.y,
                                               elemento.raio, inicio, fim, distancia, true, tolerancias);
            else
                dentro = testarPontoNoArcoCoord(tolerancia, ponto.x, ponto.y, elemento.x, elemento.y,
                                                elemento.raio, inicio, fim, distancia, true, tolerancias);
        }
    }
    // kinds above 80 have no length (see calcularComprimentoDoElemento): never within
    if (geometriaEstendida) dentro = true;
    return dentro;
}

// Rotates the plane so that the segment lies along u, which turns the extent test into a
// comparison of u values and the distance into a difference of v values. For (0,0) to (10,0) with
// tol 0.1, point (10.05, 0.05) passes, as it overshoots by 0.05, and its distance of -0.05 is
// snapped to 0. The geometric tolerance adds no slack at the ends here, unlike in testarSegmento.
bool testarPontoNoSegmentoCoord(double tol, double px, double py, double x1, double y1, double x2,
                                double y2, double& dist, const Tolerancias& tolerancias) {
    // Coinciding ends give no direction to rotate by, so the distance is marked absent.
    if (x2 - x1 == 0 && y2 - y1 == 0) {
        dist = valorAusente;
        return false;
    }
    const double fi = calcularAnguloDoVetor(x2 - x1, y2 - y1, tolerancias);
    const double c = std::cos(fi), s = std::sin(fi);
    const double up = c * px + s * py, vp = c * py - s * px;
    const double u1 = c * x1 + s * y1, v1 = c * y1 - s * x1;
    const double u2 = c * x2 + s * y2;
    dist = v1 - vp;
    if (std::fabs(dist) <= std::fabs(tol)) dist = 0;
    return up - u1 >= -tol && up - u2 <= tol;
}

// Entry for angles as they come: a1 and a2 are copies, so normalising them leaves the caller's
// values alone. testarPontoNoElemento normalises beforehand and comes here only when a second pass
// could still move the angles.
bool testarPontoNoArcoCoord(double tol, double px, double py, double cx, double cy, double raio,
                            double a1, double a2, double& dist, bool repetir, const Tolerancias& tolerancias) {
    if (raio == 0 || std::isnan(raio)) {
        // a circle without radius has no extent (and no angle of tol)
        dist = valorAusente;
        return false;
    }
    normalizarAngulos(a1, a2, raio, tolerancias);
    return testarArcoNormalizado(tol, px, py, cx, cy, raio, a1, a2, dist, repetir, tolerancias);
}

// Unlike testarPontoNoElemento, a line of no length is not refused here: h is then 0 and the point
// passes if its foot lies within tolerance of that single spot.
bool testarPontoNoSegmento(double tol, const Elemento& ponto, const Elemento& reta, double& dist,
                           const Tolerancias& tolerancias) {
    double sx, sy, ex, ey;
    extremosDaReta(reta, sx, sy, ex, ey);
    return testarSegmento(tol, ponto.x, ponto.y, reta.x, reta.y, reta.raio, sx, sy, ex, ey, dist, tolerancias);
}

bool testarPontoNoArco(double tol, const Elemento& ponto, const Elemento& arco, double& dist,
                       const Tolerancias& tolerancias) {
    // Returns with `dist` unwritten, whereas testarPontoNoArcoCoord would mark it absent; read
    // `dist` only if it was set before the call.
    if (arco.raio == 0) return false;
    return testarPontoNoArcoCoord(tol, ponto.x, ponto.y, arco.x, arco.y, arco.raio, arco.inicio,
                                  arco.fim, dist, true, tolerancias);
}

// Solves a + t*(b-a) = c + u*(d-c) for t and u and accepts the crossing when both lie in 0..1. For
// (0,0)-(10,0) and (4,-2)-(4,2), t = 16/40 = 0.4 and u = -20/-40 = 0.5, so the point is (4,0).
Elemento calcularIntersecaoSegmentos(const Elemento& a, const Elemento& b, const Elemento& c,
                                     const Elemento& d, bool& achou) {
    achou = false;
    Elemento r;
    const double d1x = b.x - a.x, d1y = b.y - a.y, d2x = d.x - c.x, d2y = d.y - c.y;
    // Leaves before the divisions, whose denominators vanish for parallel directions. Collinear
    // segments that overlap therefore also report no crossing.
    if ((d1x == 0 && d1y == 0) || (d2x == 0 && d2y == 0) || d1x * d2y == d1y * d2x) return r;
    const double t = ((c.x - a.x) * d2y + (a.y - c.y) * d2x) / (d2y * d1x - d2x * d1y);
    const double u = ((a.x - c.x) * d1y + (c.y - a.y) * d1x) / (d1y * d2x - d1x * d2y);
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
        r.tipo = tipoPonto;
        r.x = a.x + t * d1x;
        r.y = a.y + t * d1y;
        achou = true;
    }
    return r;
}

namespace {

// Gives "(i,A,B)", or "(i,-A,B)" when inverted; the six extra characters reserved cover the longer
// frame.
std::string nomeIntersecao(std::string_view primeiro, std::string_view segundo,
                           bool invertido = false) {
    std::string nome;
    nome.reserve(primeiro.size() + segundo.size() + 6);
    nome += invertido ? "(i,-" : "(i,";
    nome += primeiro;
    nome += ',';
    nome += segundo;
    nome += ')';
    return nome;
}

}  // namespace

int32_t calcularIntersecaoDeElementos(const Elemento& a, const Elemento& b, Elemento& s1,
                                      Elemento& s2, int32_t& mascara, double& tol, bool semTestes,
                                      bool geometriaEstendida, bool semNomes, const Tolerancias& tolerancias) {
    // Clears the name rather than skipping it, so that a reused record does not keep the name of
    // an earlier solution.
    auto nomear = [semNomes](Elemento& s, const TextoCompacto& primeiro, const TextoCompacto& segundo,
                             bool invertido = false) {
        if (semNomes) s.nome.clear();
        else s.nome = nomeIntersecao(primeiro, segundo, invertido);
    };
    // These writes come before a and b are read, which is why neither output may be the same
    // record as an input.
    s1.raio = 0;
    s2.raio = 0;
    int32_t n = 0;
    const int32_t ta = a.tipo, tb = b.tipo;
    if (ta == tipoPonto) {
        // The solution is the foot on b, not the point a itself, and the two can differ by up to
        // `tol`. On a miss s1 has still been overwritten, so only the count tells whether it holds
        // a solution.
        const double f = projetarPontoNoElemento(a, b, s1);
        if (std::fabs(f) <= tol) {
            n = 1;
            nomear(s1, a.nome, b.nome);
            s2 = s1;
        }
    } else if ((ta == tipoReta || ta == tipoCirculo) && tb == tipoPonto) {
        const double f = projetarPontoNoElemento(b, a, s1);
        if (std::fabs(f) <= tol) {
            n = 1;
            nomear(s1, a.nome, b.nome);
            s2 = s1;
        }
    } else if (ta == tipoReta && tb == tipoReta) {
        if (calcularIntersecaoRetas(a, b, s1, tol, tolerancias) == 0) {
            n = 1;
            nomear(s1, a.nome, b.nome);
            s2 = s1;
        }
    } else if ((ta == tipoReta && tb == tipoCirculo) || (ta == tipoCirculo && tb == tipoReta)) {
        // the line always comes first in the names
        const Elemento& l = ta == tipoReta ? a : b;
        const Elemento& c = ta == tipoReta ? b : a;
        // The helpers return 0 on success. The sign 1 or -1 selects one of the two crossings, and
        // each is counted by itself.
        if (calcularIntersecaoRetaCirculo(1, l, c, s1, tol, tolerancias) == 0) {
            ++n;
            nomear(s1, l.nome, c.nome);
        }
        if (calcularIntersecaoRetaCirculo(-1, l, c, s2, tol, tolerancias) == 0) {
            ++n;
            nomear(s2, l.nome, c.nome, true);
        }
    } else if (ta == tipoCirculo && tb == tipoCirculo) {
        if (calcularIntersecaoCirculos(1, a, b, s1, tol, tolerancias) == 0) {
            ++n;
            nomear(s1, a.nome, b.nome);
        }
        if (calcularIntersecaoCirculos(-1, a, b, s2, tol, tolerancias) == 0) {
            ++n;
            // The swapped names set the second crossing apart: s1 is "(i,A,B)" and s2 "(i,B,A)".
            nomear(s2, b.nome, a.nome);
        }
    }
    if (n > 0) {
        s1.tipo = tipoPonto;
        s1.raio = 0;
        s2.tipo = tipoPonto;
        s2.raio = 0;
    }
    // `mascara` keeps the caller's value on this path, so it must not be read after a call with
    // semTestes.
    if (semTestes) return n;
    // Read after the intersections, which take `tol` by reference. A point met with a tolerance of
    // 0 still has it at 0 here, and the extent tests then get this small slack instead.
    const double tt = tol != 0 ? tol : 0.00001;
    mascara = 0;
    // With one solution the s2 bits stay clear even where s2 is a copy of s1. If s1 lies within
    // both elements and s2 only within a, the mask is 1 + 2 + 4 = 7.
    if (n > 0) {
        double d = 0;
        if (testarPontoNoElemento(tt, s1, a, d, geometriaEstendida, tolerancias)) mascara |= mascaraS1EmA;
        if (n >= 2 && testarPontoNoElemento(tt, s2, a, d, geometriaEstendida, tolerancias)) mascara |= mascaraS2EmA;
        if (testarPontoNoElemento(tt, s1, b, d, geometriaEstendida, tolerancias)) mascara |= mascaraS1EmB;
        if (n >= 2 && testarPontoNoElemento(tt, s2, b, d, geometriaEstendida, tolerancias)) mascara |= mascaraS2EmB;
    }
    return n;
}

double espelharPonto(const Elemento& ponto, const Elemento& espelho, Elemento& resultado) {
    // Saved first because the projection writes to `resultado`, which would lose the coordinates
    // if it were the point's own record.
    const double px = ponto.x, py = ponto.y;
    const double f = projetarPontoNoElemento(ponto, espelho, resultado);
    // The foot is the midpoint between point and image. About a circle this reflects across the
    // nearest rim point: with radius 5 at the origin, counter-clockwise, (7,0) has foot (5,0),
    // image (3,0) and a return value of 4, the signed distance from image to point.
    resultado.x = 2 * resultado.x - px;
    resultado.y = 2 * resultado.y - py;
    return 2 * f;
}

// Mirrors the two ends and rebuilds the line from the images, start first, so the direction of
// travel carries over. About a circle the result is thus still a straight line between the end
// images.
void espelharReta(const Elemento& reta, const Elemento& espelho, Elemento& resultado, const Tolerancias& tolerancias) {
    Elemento s, e;
    obterPontoDoElemento(1, reta, s);
    obterPontoDoElemento(2, reta, e);
    Elemento si, ei;
    espelharPonto(s, espelho, si);
    espelharPonto(e, espelho, ei);
    criarRetaTangenteDoisCirculos(si, ei, resultado, tolerancias);
}

void espelharCirculo(const Elemento& arco, const Elemento& espelho, Elemento& resultado,
                     const Tolerancias& tolerancias) {
    const Elemento a = arco;  // resultado may be the arc itself
    const Elemento m = espelho;
    resultado = a;
    espelharPonto(a, m, resultado);
    // A mirror reverses the sense of rotation, so the radius changes sign and start and end keep
    // their roles. A quarter arc of radius 5 from (5,0) to (0,5), mirrored about the vertical
    // through the origin, runs clockwise from (-5,0) to (0,5).
    resultado.raio = -a.raio;
    resultado.tipo = tipoCirculo;
    // A full circle (0 to 0, or 0 to 2pi either way) has no ends to carry over and keeps its
    // angles; mirroring its ends would only bring rounding into them.
    if (a.inicio != 0 || (a.fim != 0 && std::fabs(a.fim) != doisPiSistema)) {
        Elemento s, e, si, ei;
        obterPontoDoElemento(1, a, s);
        obterPontoDoElemento(2, a, e);
        espelharPonto(s, m, si);
        espelharPonto(e, m, ei);
        ajustarLimiteDoElemento(1, resultado, si, true, tolerancias);
        ajustarLimiteDoElemento(2, resultado, ei, true, tolerancias);
    }
    normalizarAngulosArco(resultado, tolerancias);
}

// Kinds other than point, line and circle leave `resultado` untouched, so callers should fill it
// beforehand, as espelharNoEixoX does with a copy.
void espelharPorTipo(const Elemento& elemento, const Elemento& espelho, Elemento& resultado,
                     const Tolerancias& tolerancias) {
    if (elemento.tipo == tipoPonto)
        espelharPonto(elemento, espelho, resultado);
    else if (elemento.tipo == tipoReta)
        espelharReta(elemento, espelho, resultado, tolerancias);
    else if (elemento.tipo == tipoCirculo)
        espelharCirculo(elemento, espelho, resultado, tolerancias);
}

Elemento espelharNoEixoX(const Elemento& elemento, const Tolerancias& tolerancias) {
    Elemento eixo;
    eixo.tipo = tipoReta;
    // The direction of a line is (y, x), so x = 1, y = 0 points straight up, and raio = 0 puts it
    // through the origin. Point (3,2) has foot (0,2) and image (-3,2).
    eixo.x = 1;
    eixo.y = 0;
    eixo.raio = 0;
    Elemento resultado = elemento;
    espelharPorTipo(elemento, eixo, resultado, tolerancias);
    return resultado;
}

void girarTransladarPonto(Elemento& ponto, double angulo, const Elemento& deslocamento) {
    const double c = std::cos(angulo), s = std::sin(angulo);
    // Both coordinates are kept because ponto.x is overwritten before ponto.y is worked out.
    // Turning (1,0) by pi/2 and moving by (2,3) gives (2,4).
    const double x = ponto.x, y = ponto.y;
    ponto.x = x * c - y * s + deslocamento.x;
    ponto.y = x * s + y * c + deslocamento.y;
}

// Weighs the three points by u², 2tu and t², which sum to 1. At t = 0.5, (0,0), (2,4) and (4,0)
// give (2,2). `t` is not clamped, so values outside 0..1 run past the ends.
Elemento calcularPontoCurvaQuadratica(double t, const Elemento& p0, const Elemento& p1,
                                      const Elemento& p2) {
    const double u = 1 - t;
    Elemento p;
    p.tipo = tipoPonto;
    p.x = u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x;
    p.y = u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y;
    return p;
}

Elemento calcularPontoDeEncontro(const Elemento& circulo, const Elemento& e, const Tolerancias& tolerancias) {
    Elemento s1, s2;
    int32_t mascara = 0;
    // A local copy, since the intersection takes the tolerance by reference. The call skips the
    // extent tests, so the meeting point may lie beyond the ends of `e`.
    double tol = tolerancias.geometrica;
    if (calcularIntersecaoDeElementos(circulo, e, s1, s2, mascara, tol, true, false, false, tolerancias) > 0) return criarPontoXYZ(s1.x, s1.y, 0);
    if (e.tipo == tipoPonto) return criarPontoXYZ(e.x, e.y, 0);
    Elemento pe;
    projetarPontoNoElemento(criarPontoXYZ(circulo.x, circulo.y, 0), e, pe);
    return criarPontoXYZ(pe.x, pe.y, 0);
}

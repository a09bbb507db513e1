// Geometric kernel, intersections, tangents and fillets, with their
// plain-coordinate forms and the representative points of references.
#include "kernel/nucleo/nucleo_intersecoes.h"

#include <cmath>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "model/angulos.h"

using nucleo_interno::hipot2;

namespace {

// The default is written back into the caller's variable, so a tol used for a second call must be
// set to 0 again to ask for the default anew.
void usarToleranciaGeometricaSeZero(double& tol, const Tolerancias& tolerancias) {
    if (tol == 0) tol = tolerancias.geometrica;
}

// Radius and limits are cleared because p may be a reused record, and a leftover raio would make
// later constructions treat the point as a circle.
void escreverPonto(Elemento& p, double x, double y) {
    p.x = x;
    p.y = y;
    p.tipo = tipoPonto;
    p.raio = 0;
    p.inicio = 0;
    p.fim = 0;
}

Elemento circuloDe(double x, double y, double raio) {
    Elemento c;
    c.tipo = tipoCirculo;
    c.x = x;
    c.y = y;
    c.raio = raio;
    return c;
}

// Only the carrier is filled in, the points where x * s - y * c = d. The limits are not set, and
// the intersections below do not read them.
Elemento retaDe(double s, double c, double d) {
    Elemento r;
    r.tipo = tipoReta;
    r.x = s;
    r.y = c;
    r.raio = d;
    return r;
}

bool ehPontoOuCirculo(const Elemento& e) { return e.tipo == tipoPonto || e.tipo == tipoCirculo; }

}  // namespace

// The raio of c is an input: both lines are shifted by it to their left before they are crossed,
// so c becomes the centre of a circle touching both, or the plain crossing when raio is 0. For y =
// 0 towards +x, x = 0 towards +y and raio 2, d is -1 and the centre is (-2, 2).
CodigoMensagem calcularIntersecaoRetas(const Elemento& l1, const Elemento& l2, Elemento& c, double& tol,
                                       const Tolerancias& tolerancias) {
    usarToleranciaGeometricaSeZero(tol, tolerancias);
    const double r = c.raio;
    const double e1 = l1.raio - r, e2 = l2.raio - r;
    // With unit directions d is the sine of the angle between the lines, so the test below
    // measures how close they are to parallel, not a distance.
    const double d = l2.y * l1.x - l2.x * l1.y;
    if (tol * tol > std::fabs(d) || d == 0) {
        return std::fabs(l1.raio - l2.raio) < tol ? erroRetasCoincidentes : erroRetasParalelas;
    }
    const double x = (e1 * l2.y - e2 * l1.y) / d;
    const double y = (e1 * l2.x - e2 * l1.x) / d;
    c.x = x;
    c.y = y;
    // The type is set to circle even for a zero raio; a caller wanting a point has to change it,
    // as criarCirculoTangenteDoisElementos does.
    c.tipo = tipoCirculo;
    return 0;
}

CodigoMensagem calcularIntersecaoRetaCirculo(int32_t sel, const Elemento& l, const Elemento& c, Elemento& p,
                                             double& tol, const Tolerancias& tolerancias) {
    usarToleranciaGeometricaSeZero(tol, tolerancias);
    const double seno = l.x, cosseno = l.y, cx = c.x, cy = c.y, r = c.raio;
    // a is the signed distance from the centre to the line, and the foot of the centre plus or
    // minus the half chord h gives the two crossings. With sel 1 it is the one met first along the
    // line: y = 3 towards +x and a circle of radius 5 at the origin give a = -3, h = 4 and the
    // point (-4, 3).
    const double a = l.raio - seno * cx + cosseno * cy;
    const double g = std::fabs(r) - std::fabs(a);
    if (g < -tol || std::isnan(g)) return erroRetaNaoCortaCirculo;
    // A line that misses the circle by no more than tol counts as tangent. Setting h to 0 there
    // also keeps a negative value out of the square root.
    const double h = g <= tol * tol ? 0 : std::sqrt(r * r - a * a) * sel;
    escreverPonto(p, cx + a * seno - h * cosseno, cy - a * cosseno - h * seno);
    return 0;
}

CodigoMensagem calcularIntersecaoCirculos(int32_t sel, const Elemento& a, const Elemento& b, Elemento& p,
                                          double& tol, const Tolerancias& tolerancias) {
    usarToleranciaGeometricaSeZero(tol, tolerancias);
    const double ax = a.x, ay = a.y, ar = a.raio, bx = b.x, by = b.y, br = b.raio;
    const double g = hipot2(bx - ax, by - ay);
    if (g < tolerancias.geometrica || g == 0) return erroCirculosConcentricos;
    // The circles are refused when too far apart to meet or when one lies inside the other, each
    // by more than tol.
    if (g - std::fabs(ar) - std::fabs(br) > tol || g - std::fabs(std::fabs(ar) - std::fabs(br)) < -tol)
        return erroCirculosNaoSecantes;
    if (std::isnan(g)) return erroCirculosNaoSecantes;
    const double u = (ax - bx) / g, v = (by - ay) / g;
    // e is the distance from the centre of a to the common chord, measured away from b, and j is
    // the half chord. With sel 1 the point lies to the right of the way from a to b: radius 5 at
    // (0,0) and (8,0) gives e = -4, j = 3 and the point (4, -3).
    const double e = ((br * br - ar * ar) / g + (ax + bx) * u - (ay + by) * v) / 2 - u * ax + v * ay;
    if (std::fabs(ar) - std::fabs(e) < -tol) return erroTangenciaImpossivel;
    // Circles that just touch can leave e slightly longer than the radius through rounding, and
    // the half chord is then 0.
    const double j = std::fabs(e) > std::fabs(ar) ? 0 : std::sqrt(ar * ar - e * e) * sel;
    escreverPonto(p, u * e + ax + v * j, ay - v * e + u * j);
    return 0;
}

CodigoMensagem criarCirculoCentroTangenteReta(const Elemento& p, const Elemento& l, Elemento& c) {
    // The radius is the signed distance from p to the line, positive when p is on its left: (0,2)
    // and y = 0 towards +x give 2. It is worked out before the copy, so c may be the same record
    // as p or as l.
    const double raio = p.y * l.y - p.x * l.x + l.raio;
    if (&c != &p) c = p;
    c.tipo = tipoCirculo;
    c.raio = raio;
    return 0;
}

CodigoMensagem calcularConcordanciaRetaCirculo(int32_t& sel, const Elemento& l, const Elemento& c,
                                               Elemento& r, const Tolerancias& tolerancias) {
    const double raio = r.raio;
    if (c.raio != 0) {
        const double k = raio == 0 ? 1 : raio;
        // The two flips of sel cancel out when the line misses the circle. What remains is a flip
        // when the circle has the sense of the radius and the line cuts or touches it. A zero
        // radius counts as positive here, and the caller's sel keeps the change.
        if (k * c.raio > 0) {
            sel = -sel;
            const double menosDistancia = l.raio - l.x * c.x + l.y * c.y;
            if (std::fabs(menosDistancia) - std::fabs(c.raio) > 0.0001) sel = -sel;
        }
    }
    // The centre of the fillet lies where the line and the circle, both offset by raio, meet. For
    // y = 0 towards +x, a circle of radius 5 at the origin and raio 1, these are y = 1 and radius
    // 4; sel 1 is flipped and gives (3.87, 1).
    const Elemento deslocada = retaDe(l.x, l.y, l.raio - raio);
    const Elemento circulo = circuloDe(c.x, c.y, c.raio - raio);
    Elemento p;
    double tol = 0;
    const CodigoMensagem codigo = calcularIntersecaoRetaCirculo(sel, deslocada, circulo, p, tol, tolerancias);
    if (codigo != 0) return codigo;
    r.x = p.x;
    r.y = p.y;
    r.raio = raio;
    r.tipo = tipoCirculo;
    return 0;
}

CodigoMensagem calcularConcordanciaCirculos(const Elemento& a, const Elemento& b, Elemento& r, double sel,
                                            const Tolerancias& tolerancias) {
    const double raio = r.raio;
    const double g = hipot2(b.x - a.x, b.y - a.y);
    // Centres that coincide are sorted out before the intersection, so that two points, a point
    // and a circle, and two circles each get their own code.
    if (tolerancias.geometrica * tolerancias.geometrica > g) {
        if (a.raio == 0 && b.raio == 0) return erroPontosCoincidentes;
        if (a.raio == 0 || b.raio == 0) return erroTangenciaImpossivel;
        return erroCirculosConcentricos;
    }
    // The choice is turned round to suit the side rule of calcularIntersecaoCirculos, then
    // adjusted for the senses and for whether the circles are apart, crossing or nested. Circles
    // of radius 5 at (0,0) and (8,0) with raio 0.5 and sel 1 keep s = -1, and the offset radii of
    // 4.5 put the centre at (4, 2.06).
    int32_t s = -static_cast<int32_t>(std::lround(sel));
    const int32_t sa = a.raio >= 0 ? 1 : -1, sb = b.raio >= 0 ? 1 : -1, k = sa * sb;
    if (k * raio < 0) s = -s;
    if (g - std::fabs(a.raio) - std::fabs(b.raio) > -tolerancias.geometrica)
        s = s * k;
    else if (g - std::fabs(std::fabs(b.raio) - std::fabs(a.raio)) < 0 && k > 0)
        s = -s;
    const Elemento ca = circuloDe(a.x, a.y, a.raio - raio);
    const Elemento cb = circuloDe(b.x, b.y, b.raio - raio);
    Elemento p;
    double tol = 0;
    // Whatever the reason for a refusal, it is reported as an impossible tangency, since the
    // caller knows nothing of the offset circles.
    if (calcularIntersecaoCirculos(s, ca, cb, p, tol, tolerancias) != 0) return erroTangenciaImpossivel;
    r.x = p.x;
    r.y = p.y;
    r.raio = raio;
    r.tipo = std::fabs(raio) <= tolerancias.geometrica ? tipoPonto : tipoCirculo;
    return 0;
}

CodigoMensagem criarCirculoTangenteDoisElementos(const Elemento& a, const Elemento& b, Elemento& r,
                                                 double raio, double sel, const Tolerancias& tolerancias) {
    const Elemento ea = a, eb = b;  // r may be one of the inputs
    // The radius travels in r: the three constructions below read it from there as an input.
    r.raio = raio;
    CodigoMensagem codigo;
    if (ehPontoOuCirculo(ea) && ehPontoOuCirculo(eb)) {
        codigo = calcularConcordanciaCirculos(ea, eb, r, sel, tolerancias);
    } else if (ehPontoOuCirculo(ea) && eb.tipo == tipoReta) {
        // The line goes first in the call although it is the second element here, so sel takes the
        // opposite sign to the line-then-circle case below.
        int32_t s = -static_cast<int32_t>(std::lround(sel));
        codigo = calcularConcordanciaRetaCirculo(s, eb, ea, r, tolerancias);
    } else if (ea.tipo == tipoReta && ehPontoOuCirculo(eb)) {
        int32_t s = static_cast<int32_t>(std::lround(sel));
        codigo = calcularConcordanciaRetaCirculo(s, ea, eb, r, tolerancias);
    } else if (ea.tipo == tipoReta && eb.tipo == tipoReta) {
        // Two directed lines have a single centre for a signed radius, so sel plays no part.
        double tol = 0;
        codigo = calcularIntersecaoRetas(ea, eb, r, tol, tolerancias);
    } else {
        // other kinds have no fillet; say so rather than build on garbage
        return erroTangenciaImpossivel;
    }
    if (codigo != 0) return codigo;
    if (raio != 0) {
        r.tipo = tipoCirculo;
        // The feet of the centre on the two elements are the touch points. The one on ea starts
        // the arc and the one on eb ends it, and the angles are normalised only once both are in
        // place.
        Elemento pa, pb;
        projetarPontoNoElemento(r, ea, pa);
        projetarPontoNoElemento(r, eb, pb);
        ajustarLimiteDoElemento(1, r, pa, false, tolerancias);
        ajustarLimiteDoElemento(2, r, pb, false, tolerancias);
        normalizarAngulosArco(r, tolerancias);
    } else {
        r.tipo = tipoPonto;
        r.inicio = 0;
        r.fim = 0;
    }
    return 0;
}

namespace {

// Bisector of two lines: from their crossing to the centre of the circle of
// radius 0.01 tangent to both.
CodigoMensagem bissetrizInterna(const Elemento& a, const Elemento& b, Elemento& bissetriz,
                                const Tolerancias& tolerancias) {
    // Both points lie at equal signed distances from the two lines, 0 and 0.01, so the line
    // through them is the bisector, running from the crossing towards the side that is left of
    // both.
    Elemento i, k;
    i.raio = 0;
    k.raio = 0.01;
    double tol = 0;
    CodigoMensagem codigo = calcularIntersecaoRetas(a, b, i, tol, tolerancias);
    if (codigo != 0) return codigo;
    // The first call filled tol in, so it is cleared to ask for the default again.
    tol = 0;
    codigo = calcularIntersecaoRetas(a, b, k, tol, tolerancias);
    if (codigo != 0) return codigo;
    // The radii go back to 0 so that the tangent construction sees two points; with 0.01 left on k
    // the line would pass beside it.
    i.raio = 0;
    k.raio = 0;
    return criarRetaTangenteDoisCirculos(i, k, bissetriz, tolerancias);
}

}  // namespace

CodigoMensagem criarCirculoTangenteTresRetas(const Elemento& a, const Elemento& b, const Elemento& c,
                                             Elemento& r, const Tolerancias& tolerancias) {
    Elemento bab, bbc;
    CodigoMensagem codigo = bissetrizInterna(a, b, bab, tolerancias);
    if (codigo != 0) return codigo;
    codigo = bissetrizInterna(b, c, bbc, tolerancias);
    if (codigo != 0) return codigo;
    // b is kept aside because r may be the same record and is overwritten by the intersection.
    const double bx = b.x, by = b.y, bd = b.raio;
    r.raio = 0;
    double tol = 0;
    codigo = calcularIntersecaoRetas(bab, bbc, r, tol, tolerancias);
    if (codigo != 0) return codigo;
    // The centre is where the two bisectors cross, and its signed distance to b is the radius. For
    // the triangle (0,0), (4,0), (0,3) walked counter-clockwise with b on y = 0, the centre is
    // (1,1) and the radius 1.
    r.raio = r.y * by - r.x * bx + bd;
    r.tipo = tipoCirculo;
    return 0;
}

// Returns the number of solutions, 1 or 0; on 0 the reason is in codigo and x and y keep their old
// values.
int32_t calcularIntersecaoRetasCoord(double raio, double s1, double c1, double d1, double s2,
                                     double c2, double d2, double& x, double& y, CodigoMensagem& codigo,
                                     const Tolerancias& tolerancias) {
    Elemento c = circuloDe(0, 0, raio);
    double tol = 0;
    codigo = calcularIntersecaoRetas(retaDe(s1, c1, d1), retaDe(s2, c2, d2), c, tol, tolerancias);
    if (codigo != 0) return 0;
    x = c.x;
    y = c.y;
    return 1;
}

int32_t calcularRetaTangenteCoord(double xa, double ya, double ra, double xb, double yb, double rb,
                                  double& s, double& c, double& d, CodigoMensagem& codigo,
                                  const Tolerancias& tolerancias) {
    Elemento r;
    codigo = criarRetaTangenteDoisCirculos(circuloDe(xa, ya, ra), circuloDe(xb, yb, rb), r, tolerancias);
    if (codigo != 0) return 0;
    s = r.x;
    c = r.y;
    d = r.raio;
    return 1;
}

int32_t calcularConcordanciaCirculosCoord(double raio, double xa, double ya, double ra, double xb,
                                          double yb, double rb, double& x, double& y,
                                          CodigoMensagem& codigo, const Tolerancias& tolerancias) {
    Elemento r;
    r.raio = raio;
    // The choice is fixed at 1, so this form gives just one of the two possible centres.
    codigo = calcularConcordanciaCirculos(circuloDe(xa, ya, ra), circuloDe(xb, yb, rb), r, 1, tolerancias);
    if (codigo != 0) return 0;
    x = r.x;
    y = r.y;
    return 1;
}

int32_t calcularConcordanciaRetaCirculoCoord(int32_t& sel, double raio, double s, double c, double d,
                                             double xc, double yc, double rc, double& x, double& y,
                                             CodigoMensagem& codigo, const Tolerancias& tolerancias) {
    Elemento r;
    r.raio = raio;
    // sel is handed on by reference, so a flip made inside reaches the caller.
    codigo = calcularConcordanciaRetaCirculo(sel, retaDe(s, c, d), circuloDe(xc, yc, rc), r, tolerancias);
    if (codigo != 0) return 0;
    x = r.x;
    y = r.y;
    return 1;
}

namespace {

// Solutions no more than 0.001 apart count as one, so a tangent returns 1; x2 and y2 are written
// in that case too. When the first solution fails, the coordinates are left alone.
int32_t duasSolucoes(CodigoMensagem primeiro, CodigoMensagem segundo, const Elemento& p1, const Elemento& p2,
                     double& x1, double& y1, double& x2, double& y2, CodigoMensagem& codigo) {
    codigo = primeiro;
    if (primeiro != 0) return 0;
    x1 = p1.x;
    y1 = p1.y;
    codigo = segundo;
    x2 = p2.x;
    y2 = p2.y;
    return hipot2(x2 - x1, y2 - y1) > 0.001 ? 2 : 1;
}

}  // namespace

int32_t calcularIntersecaoRetaCirculoCoord(int32_t sel, double s, double c, double d, double xc,
                                           double yc, double rc, double& x1, double& y1, double& x2,
                                           double& y2, CodigoMensagem& codigo, const Tolerancias& tolerancias) {
    const Elemento l = retaDe(s, c, d), k = circuloDe(xc, yc, rc);
    Elemento p1, p2;
    double t1 = 0, t2 = 0;
    const CodigoMensagem c1 = calcularIntersecaoRetaCirculo(sel, l, k, p1, t1, tolerancias);
    // The opposite sel gives the other crossing. The tests for refusal do not depend on sel, so a
    // second call after a successful first one succeeds as well.
    const CodigoMensagem c2 = c1 == 0 ? calcularIntersecaoRetaCirculo(-sel, l, k, p2, t2, tolerancias) : c1;
    return duasSolucoes(c1, c2, p1, p2, x1, y1, x2, y2, codigo);
}

int32_t calcularIntersecaoCirculosCoord(int32_t sel, double xa, double ya, double ra, double xb,
                                        double yb, double rb, double& x1, double& y1, double& x2,
                                        double& y2, CodigoMensagem& codigo, const Tolerancias& tolerancias) {
    const Elemento a = circuloDe(xa, ya, ra), b = circuloDe(xb, yb, rb);
    Elemento p1, p2;
    double t1 = 0, t2 = 0;
    const CodigoMensagem c1 = calcularIntersecaoCirculos(sel, a, b, p1, t1, tolerancias);
    const CodigoMensagem c2 = c1 == 0 ? calcularIntersecaoCirculos(-sel, a, b, p2, t2, tolerancias) : c1;
    return duasSolucoes(c1, c2, p1, p2, x1, y1, x2, y2, codigo);
}

// A line is represented by the point of its carrier nearest the origin, whatever its limits: sine
// 0, cosine 1 and raio 5 give (0, -5). A circle or arc gives its centre. Only these derived points
// get a name built with "(pref,"; a point keeps its own name, and other kinds return a point
// without coordinates or name filled in.
Elemento obterPontoDeReferencia(const Elemento& e) {
    Elemento p;
    p.tipo = tipoPonto;
    if (e.tipo == tipoPonto) {
        p.x = e.x;
        p.y = e.y;
        p.nome = e.nome;
    } else if (tipoComoReta(e.tipo)) {
        p.x = e.raio * e.x;
        p.y = -e.raio * e.y;
        p.nome = "(pref," + e.nome + ")";
    } else if (e.tipo == tipoCirculo) {
        p.x = e.x;
        p.y = e.y;
        p.nome = "(pref," + e.nome + ")";
    }
    return p;
}

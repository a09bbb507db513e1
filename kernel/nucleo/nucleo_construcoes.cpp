// Geometric kernel, constructions: circles and lines from points and circles,
// arc normalisation, angle differences, Bezier controls, element equality,
// boxes and placement transforms.
#include "kernel/nucleo/nucleo_construcoes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/arco_corda.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"

using nucleo_interno::hipot2;

Elemento criarPontoXYZ(double x, double y, double z) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    p.definirZ(z);
    return p;
}

Elemento calcularPontoMedio(const Elemento& a, const Elemento& b) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = (a.x + b.x) / 2;
    p.y = (a.y + b.y) / 2;
    return p;
}

// The rise of an arc above its chord is half the chord times the tangent of a quarter of the
// sweep: chord 2 over half a turn gives 1 * tan(pi/4) = 1, the radius. The sweep is capped at one
// turn because beyond it the tangent would change sign and the rise come out negative.
double calcularFlechaArco(double corda, double varredura) {
    return std::fabs(corda) / 2 * std::tan(std::min(std::fabs(varredura), doisPiSistema) / 4);
}

bool arcoEhSuaCorda(double corda, double varredura, const Tolerancias& tolerancias) {
    // Past half a turn an arc rises more than its radius from the chord,
    // and a whole turn, whose chord is nothing, is a circle.
    return std::fabs(varredura) <= piSistema && calcularFlechaArco(corda, varredura) < tolerancias.geometrica;
}

// The sign of raio, not the order of the angles, sets the way round. From 5 to 1 the raw
// difference is -4: with a positive raio it becomes -4 + 2pi = 2.283, with a negative one it is
// turned to 4 and returned as -4.
double varreduraNoSentido(const Elemento& arco) {
    const double bruta = arco.fim - arco.inicio;
    // A raw difference of a turn or more counts as one whole turn, with 1e-12 of slack for
    // rounding, and so does the pair 0, 0.
    if (std::fabs(bruta) >= doisPiSistema - 1e-12 || (arco.inicio == 0 && arco.fim == 0))
        return arco.raio < 0 ? -doisPiSistema : doisPiSistema;
    double v = std::fmod(arco.raio < 0 ? -bruta : bruta, doisPiSistema);
    // Equal angles other than zero reach this step as v = 0 and also become a whole turn.
    if (v <= 0) v += doisPiSistema;
    return arco.raio < 0 ? -v : v;
}

// Every check that can refuse comes before the first write to arco, so a false return leaves the
// record as it was. On success only the type, the geometry and the box change; its other fields,
// such as layer, stay.
bool trocarArcoPelaCorda(Elemento& arco, const Tolerancias& tolerancias) {
    if (arco.tipo != tipoCirculo || !std::isfinite(arco.raio) || arco.raio == 0) return false;
    Elemento a, b, reta;
    obterPontoDoElemento(1, arco, a);
    obterPontoDoElemento(2, arco, b);
    if (!arcoEhSuaCorda(calcularDistanciaEntrePontos(a, b), varreduraNoSentido(arco), tolerancias)) return false;
    // Ends that coincide give no line, and the arc is then kept.
    if (criarRetaPorDoisPontos(a, b, reta, tolerancias) != 0) return false;
    ajustarLimiteDoElemento(1, reta, a, false, tolerancias);
    ajustarLimiteDoElemento(2, reta, b, false, tolerancias);
    arco.tipo = reta.tipo;
    arco.x = reta.x;
    arco.y = reta.y;
    arco.raio = reta.raio;
    arco.inicio = reta.inicio;
    arco.fim = reta.fim;
    // The box is taken from the two ends, since the bulge of the arc outside them is gone.
    arco.xMin = std::min(a.x, b.x);
    arco.xMax = std::max(a.x, b.x);
    arco.yMin = std::min(a.y, b.y);
    arco.yMax = std::max(a.y, b.y);
    return true;
}

std::vector<Elemento> cordasDoArco(const Elemento& arco, int32_t maximo, const Tolerancias& tolerancias) {
    const double r = std::fabs(arco.raio);
    if (arco.tipo != tipoCirculo || !std::isfinite(r) || r == 0 || !std::isfinite(arco.fim - arco.inicio)) return {};
    const double varredura = varreduraNoSentido(arco);
    // Each chord sweeps at most the angle whose chord rises the tolerance.
    const double passo = 4 * std::asin(std::min(1.0, std::sqrt(std::fabs(tolerancias.geometrica) / (2 * r))));
    // The step comes from rise = 2r * sin²(step / 4). With r = 50 and a tolerance of 0.01 it is 4
    // * asin(0.01) = 0.0400, so a whole circle needs 157.08 steps, rounded up to 158 chords. A
    // zero tolerance gives a zero step, and the count 0 is refused below.
    const double quantas = passo > 0 ? std::ceil(std::fabs(varredura) / passo) : 0;
    // Written as a negation so that a NaN count is refused too. The range is checked while the
    // count is still a double, because converting one too large for int32_t would be undefined.
    // Too many chords yield an empty list, not a shortened one.
    if (!(quantas >= 1 && quantas <= maximo)) return {};
    const int32_t n = static_cast<int32_t>(quantas);
    std::vector<Elemento> retas;
    Elemento a, b;
    obterPontoDoElemento(1, arco, a);
    for (int32_t k = 1; k <= n; ++k) {
        // The last end is read from the arc itself, so the chain closes on the same point that
        // other code gets for end 2, free of the rounding in the angle sum.
        if (k == n) {
            obterPontoDoElemento(2, arco, b);
        } else {
            // The sweep carries its sign, so an arc with negative raio is walked clockwise with
            // the same formula.
            const double angulo = arco.inicio + varredura * k / n;
            b = criarPontoXYZ(arco.x + r * std::cos(angulo), arco.y + r * std::sin(angulo), 0);
        }
        Elemento reta;
        // A piece whose ends coincide is left out, so the list can hold fewer than n lines.
        if (criarRetaPorDoisPontos(a, b, reta, tolerancias) == 0) {
            ajustarLimiteDoElemento(1, reta, a, false, tolerancias);
            ajustarLimiteDoElemento(2, reta, b, false, tolerancias);
            reta.layer = arco.layer;
            reta.xMin = std::min(a.x, b.x);
            reta.xMax = std::max(a.x, b.x);
            reta.yMin = std::min(a.y, b.y);
            reta.yMax = std::max(a.y, b.y);
            retas.push_back(reta);
        }
        a = b;
    }
    return retas;
}

CodigoMensagem criarCirculoPorTresPontos(const Elemento& p1, const Elemento& p2, const Elemento& p3,
                                         Elemento& c, const Tolerancias& tolerancias) {
    // All coordinates are copied before c is written, so c may be the same record as one of the
    // points.
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
    const double m = (x1 - x2) * (y1 - y3);
    const double n = (x1 - x3) * (y1 - y2);
    // d is twice the signed area of the triangle, positive when the points run counter-clockwise.
    // For (1,0), (0,1), (-1,0) it is 0 - (-2) = 2, s and t are 0, and the result is centre (0,0)
    // with raio +1.
    const double d = m - n;
    if (tolerancias.geometrica * tolerancias.geometrica > std::fabs(d) || !std::isfinite(d)) {
        c.raio = 0;
        return erroPontosAlinhados;
    }
    // Subtracting the circle equations of two points at a time removes the squares of the centre
    // and leaves two linear equations, with right sides s and t, solved by determinants over d.
    const double s = (x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2) / 2;
    const double t = (x1 * x1 + y1 * y1 - x3 * x3 - y3 * y3) / 2;
    const double cx = ((y1 - y3) * s - (y1 - y2) * t) / d;
    const double cy = ((x1 - x2) * t - (x1 - x3) * s) / d;
    c.x = cx;
    c.y = cy;
    c.raio = hipot2(x1 - cx, y1 - cy) * sinal(d);
    c.inicio = 0;
    // The end angle takes the sign of raio, so a clockwise circle runs from 0 to -2pi.
    c.fim = sinal(c.raio) * doisPiSistema;
    c.tipo = tipoCirculo;
    return 0;
}

CodigoMensagem criarRetaTangenteDoisCirculos(const Elemento& a, const Elemento& b, Elemento& r,
                                             const Tolerancias& tolerancias) {
    // The inputs are read into locals first, so r may be the same record as a or b.
    const double ax = a.x, ay = a.y, ar = a.raio, bx = b.x, by = b.y;
    const double dx = bx - ax, dy = by - ay, dr = b.raio - ar;
    const double q = dx * dx + dy * dy;
    // h2 is the squared length of the tangent between its two touch points. It goes negative when
    // one signed circle lies inside the other; within the tolerance that counts as touching and h
    // becomes 0.
    const double h2 = q - dr * dr;
    if (q == 0 || h2 < -tolerancias.geometrica || !std::isfinite(h2)) return erroTangenciaImpossivel;
    const double h = h2 <= 0 ? 0 : std::sqrt(h2);
    const double seno = (h * dy - dr * dx) / q;
    const double cosseno = (dr * dy + h * dx) / q;
    // A line record holds the sine and cosine of its direction in x and y, and in raio the offset
    // d of the points where x * sine - y * cosine = d. Centres of positive radius end up on its
    // left: circles of radius 1 at (0,0) and (4,0) give sine 0, cosine 1, d = 1, which is y = -1
    // running towards +x, from 0 to 4.
    r.tipo = tipoReta;
    r.x = seno;
    r.y = cosseno;
    r.raio = ax * seno - ay * cosseno + ar;
    // the line runs from the tangent point on a to the one on b: the feet of the centres
    r.inicio = ax * cosseno + ay * seno;
    r.fim = bx * cosseno + by * seno;
    return 0;
}

CodigoMensagem criarRetaPorDoisPontos(const Elemento& p, const Elemento& q, Elemento& r,
                                      const Tolerancias& tolerancias) {
    // Fresh points are built so that a raio carried by p or q cannot push the line off them.
    Elemento a = criarPontoXYZ(p.x, p.y, 0);
    Elemento b = criarPontoXYZ(q.x, q.y, 0);
    return criarRetaTangenteDoisCirculos(a, b, r, tolerancias);
}

// The raio of p shifts the line sideways, so a circle passed as p gives a tangent to it. A
// negative length covers the stretch behind p without reversing the line: from (0,0) at angle 0
// with length -5 the limits are -5 and 0, keeping inicio below fim.
CodigoMensagem criarRetaPorPontoEAngulo(const Elemento& p, double angulo, double comprimento, Elemento& r) {
    const double px = p.x, py = p.y, pr = p.raio;
    const double seno = std::sin(angulo), cosseno = std::cos(angulo);
    r.tipo = tipoReta;
    r.x = seno;
    r.y = cosseno;
    r.raio = px * seno - py * cosseno + pr;
    const double tp = px * cosseno + py * seno;
    const double tq = (px + comprimento * cosseno) * cosseno + (py + comprimento * seno) * seno;
    if (comprimento > 0) {
        r.inicio = tp;
        r.fim = tq;
    } else {
        r.inicio = tq;
        r.fim = tp;
    }
    return 0;
}

// c1 and c2 come in as any points on the end tangents and go out on the same rays, moved to the
// length that fits an arc.
CodigoMensagem calcularControlesBezier(const Elemento& p0, Elemento& c1, Elemento& c2, const Elemento& p3,
                                       const Tolerancias& tolerancias) {
    const double a = calcularDistanciaEntrePontos(p0, p3);
    if (a == 0) return erroPontosCoincidentes;
    // alfa is the angle between chord and tangent, half the arc's sweep. The arm is the usual 4/3
    // * tan(sweep / 4) * radius written in terms of the chord: a quarter circle of radius 1 has a
    // = 1.4142 and alfa = pi/4, giving 0.5523.
    auto braco = [a](double alfa) {
        if (alfa != 0 && std::fabs(piSistema - alfa) > 0.1)
            return a * 2 * std::tan(alfa / 2) / (3 * std::sin(alfa));
        // Near half a turn the sine tends to zero and the tangent grows without bound, so a fixed
        // two thirds of the chord is used. The last case, a / 3, is the limit of the formula for a
        // straight piece.
        if (std::fabs(piSistema - alfa) <= 0.1) return 2 * a / 3;
        return a / 3;
    };
    const double e = braco(std::fabs(calcularAnguloEntreTresPontos(p0, p3, c1, tolerancias)));
    const double f = braco(std::fabs(calcularAnguloEntreTresPontos(p3, p0, c2, tolerancias)));
    const double l1 = calcularDistanciaEntrePontos(c1, p0);
    if (l1 == 0) return erroPontosCoincidentes;
    c1.x = p0.x + e * (c1.x - p0.x) / l1;
    c1.y = p0.y + e * (c1.y - p0.y) / l1;
    const double l2 = calcularDistanciaEntrePontos(c2, p3);
    if (l2 == 0) return erroPontosCoincidentes;
    c2.x = p3.x + f * (c2.x - p3.x) / l2;
    c2.y = p3.y + f * (c2.y - p3.y) / l2;
    return 0;
}

Elemento calcularPontoBezier(double t, const Elemento& p0, const Elemento& p1, const Elemento& p2,
                             const Elemento& p3) {
    // The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. t is not clamped,
    // so values outside 0..1 run on past the ends.
    const double u = 1 - t;
    const double k0 = u * u * u, k1 = 3 * t * u * u, k2 = 3 * t * t * u, k3 = t * t * t;
    Elemento p;
    p.tipo = tipoPonto;
    p.x = k0 * p0.x + k1 * p1.x + k2 * p2.x + k3 * p3.x;
    p.y = k0 * p0.y + k1 * p1.y + k2 * p2.y + k3 * p3.y;
    return p;
}

// Uses the angles as stored, so they must already be normalised, unlike in varreduraNoSentido. The
// formula holds past half a turn as well: radius 10 over a quarter turn gives 2.93, and a whole
// turn gives 20.
double calcularFlechaDoArco(const Elemento& a) {
    const double r = std::fabs(a.raio);
    return r - r * std::cos(std::fabs(a.fim - a.inicio) / 2);
}

bool testarElementosDiferentes(const Elemento& a, const Elemento& b, bool sentidoConta,
                               double tolerancia) {
    // Two points are reported as different even at the same place, since they have no carrier to
    // compare.
    if (a.tipo != b.tipo || a.tipo == tipoPonto) return true;
    const double tol = tolerancia;
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol &&
        std::fabs(a.raio - b.raio) <= tol)
        return false;
    // Reversing a circle flips only its raio, while reversing a line flips all three values: y = 1
    // is (0, 1, -1) towards +x and (0, -1, 1) towards -x.
    if (!sentidoConta) {
        if (a.tipo == tipoCirculo) {
            if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol &&
                std::fabs(a.raio + b.raio) <= tol)
                return false;
        } else if (std::fabs(a.x + b.x) <= tol && std::fabs(a.y + b.y) <= tol &&
                   std::fabs(a.raio + b.raio) <= tol) {
            return false;
        }
    }
    return true;
}

bool testarMesmoTraco(const Elemento& a, const Elemento& b, double tolerancia, const Tolerancias& tolerancias) {
    if (a.tipo != b.tipo || testarElementosDiferentes(a, b, false, tolerancia)) return false;
    Elemento a1, a2, b1, b2;
    obterPontoDoElemento(1, a, a1);
    obterPontoDoElemento(2, a, a2);
    obterPontoDoElemento(1, b, b1);
    obterPontoDoElemento(2, b, b2);
    // Ends are matched within a quarter of the shorter element at most: the
    // sides of a curve flattened into sides shorter than the tolerance lie
    // end to end within it, and are neighbours, not one side drawn twice.
    Elemento ca = a, cb = b;
    // Lengths are measured on the copies because calcularComprimentoDoElemento rewrites an arc's
    // angles. With a tolerance of 0.1 and sides 0.08 long the reach is 0.02, so neighbours whose
    // matching ends are 0.08 apart are not taken for one side.
    const double alcance =
        std::min(tolerancia, 0.25 * std::min(calcularComprimentoDoElemento(ca, tolerancias), calcularComprimentoDoElemento(cb, tolerancias)));
    const auto perto = [alcance](const Elemento& p, const Elemento& q) {
        return std::hypot(p.x - q.x, p.y - q.y) <= alcance;
    };
    return (perto(a1, b1) && perto(a2, b2)) || (perto(a1, b2) && perto(a2, b1));
}

// Boxes that only touch count as crossing, as the comparisons are strict. A positive margin widens
// b on each side.
bool testarCruzamentoCaixas(const Elemento& a, const Elemento& b, double margem) {
    return !(b.xMin - margem > a.xMax || b.xMax + margem < a.xMin || b.yMin - margem > a.yMax ||
             b.yMax + margem < a.yMin);
}

namespace {

// The centre is not added back after the turn, so turning in place needs (dx, dy) equal to (xc,
// yc). Around (10,0) by a quarter turn with dx = 10, the point (12,0) goes to (2,0), then (0,2),
// then (10,2).
void transformarPonto(double& x, double& y, double angulo, double xc, double yc, double dx,
                      double dy) {
    if (!(xc == 0 && yc == 0)) {
        x -= xc;
        y -= yc;
    }
    if (angulo != 0) {
        const double c = std::cos(angulo), s = std::sin(angulo);
        // The new x waits in xr because the next line still needs the old one.
        const double xr = x * c - y * s;
        y = x * s + y * c;
        x = xr;
    }
    x += dx;
    y += dy;
}

}  // namespace

void girarTransladarElemento(Elemento& e, double angulo, double xCentro, double yCentro, double dx,
                             double dy, const Tolerancias& tolerancias) {
    if (e.tipo == tipoPonto) {
        transformarPonto(e.x, e.y, angulo, xCentro, yCentro, dx, dy);
    } else if (e.tipo == tipoReta) {
        // A turn changes the direction, offset and limits of a line all at once, so it is rebuilt
        // from its two moved ends.
        Elemento s, f;
        obterPontoDoElemento(1, e, s);
        obterPontoDoElemento(2, e, f);
        transformarPonto(s.x, s.y, angulo, xCentro, yCentro, dx, dy);
        transformarPonto(f.x, f.y, angulo, xCentro, yCentro, dx, dy);
        criarRetaPorDoisPontos(s, f, e, tolerancias);  // a degenerate line keeps its geometry
    } else if (e.tipo == tipoCirculo) {
        transformarPonto(e.x, e.y, angulo, xCentro, yCentro, dx, dy);
        // A whole circle looks the same after a turn, and its angles are left alone so that it
        // keeps the start at 0 by which it is recognised here.
        const bool completo =
            e.inicio == 0 && (std::fabs(e.fim) == doisPiSistema || e.fim == e.inicio);
        if (!completo && angulo != 0) {
            e.inicio += angulo;
            e.fim += angulo;
            normalizarAngulosArco(e, tolerancias);
        }
    }
}

// Turns about X first, then Y, then Z, and the order matters: (0,1,0) with a quarter turn about X
// and about Z ends at (0,0,1), while Z first would give (-1,0,0). The inputs are copies, so the
// outputs may be the caller's same variables.
void rotacionarPonto3D(double x, double y, double z, double anguloX, double anguloY, double anguloZ,
                       double& xr, double& yr, double& zr) {
    double c = std::cos(anguloX), s = std::sin(anguloX);
    double y1 = y * c - z * s;
    double z1 = z * c + y * s;
    c = std::cos(anguloY);
    s = std::sin(anguloY);
    double x2 = x * c + z1 * s;
    double z2 = z1 * c - x * s;
    c = std::cos(anguloZ);
    s = std::sin(anguloZ);
    const double x3 = x2 * c - y1 * s;
    const double y3 = y1 * c + x2 * s;
    xr = x3;
    yr = y3;
    zr = z2;
}

void transladarPonto3D(double x, double y, double z, double dx, double dy, double dz, double& xr,
                       double& yr, double& zr) {
    xr = x + dx;
    yr = y + dy;
    zr = z + dz;
}

void girarTransladarPonto3D(double x, double y, double z, double anguloX, double anguloY,
                            double anguloZ, double dx, double dy, double dz, double& xr, double& yr,
                            double& zr) {
    double a, b, c;
    // The shift follows the turn, so (dx, dy, dz) is measured along the fixed axes and is not
    // itself turned.
    rotacionarPonto3D(x, y, z, anguloX, anguloY, anguloZ, a, b, c);
    transladarPonto3D(a, b, c, dx, dy, dz, xr, yr, zr);
}

// The normal is a x b by the right-hand rule, so swapping the vectors reverses it. Parallel or
// zero vectors give (0,0,0), which normalizarVetor3D leaves as it is.
void calcularNormalUnitaria(double ax, double ay, double az, double bx, double by, double bz,
                            double& nx, double& ny, double& nz) {
    const double x = ay * bz - by * az, y = az * bx - bz * ax, z = ax * by - bx * ay;
    nx = x;
    ny = y;
    nz = z;
    normalizarVetor3D(nx, ny, nz);
}

void normalizarVetor3D(double& x, double& y, double& z) {
    const double l = std::sqrt(x * x + y * y + z * z);
    if (l > 0) {
        x /= l;
        y /= l;
        z /= l;
    }
}

int32_t calcularAnguloVerticeCoord(double xv, double yv, double xa, double ya, double xb, double yb,
                                   double& angulo, const Tolerancias& tolerancias) {
    double a = calcularAnguloEntreTresPontos(criarPontoXYZ(xv, yv, 0), criarPontoXYZ(xa, ya, 0),
                                             criarPontoXYZ(xb, yb, 0), tolerancias);
    // Angles within 0.001 of none or of a whole turn become 0, and those near half a turn become
    // +pi, so rounding cannot flip the sense there. An angle of 4.712 becomes -1.571: the sense is
    // -1 and the angle handed back is 4.712 again.
    if (std::fabs(a) < 0.001 || std::fabs(std::fabs(a) - doisPiSistema) < 0.001)
        a = 0;
    else if (std::fabs(std::fabs(a) - piSistema) < 0.001)
        a = piSistema;
    else if (a > piSistema)
        a -= doisPiSistema;
    const int32_t sentido = static_cast<int32_t>(sinal(a));
    angulo = a < 0 ? a + doisPiSistema : a;
    return sentido;
}

void calcularVarreduraArcoCoord(double xc, double yc, double raio, double x1, double y1, double x2,
                                double y2, double& varredura, double& inicio, const Tolerancias& tolerancias) {
    double ini = calcularAnguloDoVetor(x1 - xc, y1 - yc, tolerancias);
    double fim = calcularAnguloDoVetor(x2 - xc, y2 - yc, tolerancias);
    // The two raw angles do not say which way round the arc goes, so they are normalised together
    // with raio before the subtraction.
    normalizarAngulos(ini, fim, raio, tolerancias);
    varredura = fim - ini;
    inicio = ini;
}

double calcularDistanciaEntrePontos(const Elemento& a, const Elemento& b) {
    return hipot2(b.x - a.x, b.y - a.y);
}

// An arc's own record is rewritten here, so callers that must keep it pass a copy or use
// medirComprimentoDoElemento.
double calcularComprimentoDoElemento(Elemento& e, const Tolerancias& tolerancias) {
    if (e.tipo != tipoCirculo) return medirComprimentoDoElemento(e, tolerancias);
    normalizarAngulosArco(e, tolerancias);
    return std::fabs(e.fim - e.inicio) * std::fabs(e.raio);
}

double medirComprimentoDoElemento(const Elemento& e, const Tolerancias& tolerancias) {
    if (e.tipo == tipoReta || e.tipo == 4) {
        // The ends as bare coordinates: a point record would be named too.
        double xs, ys, xf, yf;
        obterCoordenadasDoElemento(1, e, xs, ys);
        obterCoordenadasDoElemento(2, e, xf, yf);
        return hipot2(xf - xs, yf - ys);
    }
    if (e.tipo == tipoCirculo) {
        double inicio = e.inicio, fim = e.fim;
        normalizarAngulos(inicio, fim, e.raio, tolerancias);
        return std::fabs(fim - inicio) * std::fabs(e.raio);
    }
    // Points and the remaining kinds measure 0, which in testarMesmoTraco shrinks the reach to 0.
    return 0;
}

// Geometric kernel, constructions: circles and lines from points and circles,
// arc normalisation, angle differences, Bezier controls, element equality,
// boxes and placement transforms.
#include "kernel/nucleo/nucleo_construcoes.h"

#include <algorithm>
#include <cmath>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"

using nucleo_interno::hipot2;

Elemento criarPontoXYZ(double x, double y, double z) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

Elemento calcularPontoMedio(const Elemento& a, const Elemento& b) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = (a.x + b.x) / 2;
    p.y = (a.y + b.y) / 2;
    return p;
}

CodigoMensagem criarCirculoPorTresPontos(const Elemento& p1, const Elemento& p2, const Elemento& p3,
                                         Elemento& c) {
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
    const double m = (x1 - x2) * (y1 - y3);
    const double n = (x1 - x3) * (y1 - y2);
    const double d = m - n;
    if (toleranciaGeometrica * toleranciaGeometrica > std::fabs(d) || !std::isfinite(d)) {
        c.raio = 0;
        return erroPontosAlinhados;
    }
    const double s = (x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2) / 2;
    const double t = (x1 * x1 + y1 * y1 - x3 * x3 - y3 * y3) / 2;
    const double cx = ((y1 - y3) * s - (y1 - y2) * t) / d;
    const double cy = ((x1 - x2) * t - (x1 - x3) * s) / d;
    c.x = cx;
    c.y = cy;
    c.raio = hipot2(x1 - cx, y1 - cy) * sinal(d);
    c.inicio = 0;
    c.fim = sinal(c.raio) * doisPiSistema;
    c.tipo = tipoCirculo;
    return 0;
}

CodigoMensagem criarRetaTangenteDoisCirculos(const Elemento& a, const Elemento& b, Elemento& r) {
    const double ax = a.x, ay = a.y, ar = a.raio, bx = b.x, by = b.y;
    const double dx = bx - ax, dy = by - ay, dr = b.raio - ar;
    const double q = dx * dx + dy * dy;
    const double h2 = q - dr * dr;
    if (q == 0 || h2 < -toleranciaGeometrica || !std::isfinite(h2)) return erroTangenciaImpossivel;
    const double h = h2 <= 0 ? 0 : std::sqrt(h2);
    const double seno = (h * dy - dr * dx) / q;
    const double cosseno = (dr * dy + h * dx) / q;
    r.tipo = tipoReta;
    r.x = seno;
    r.y = cosseno;
    r.raio = ax * seno - ay * cosseno + ar;
    // the line runs from the tangent point on a to the one on b: the feet of the centres
    r.inicio = ax * cosseno + ay * seno;
    r.fim = bx * cosseno + by * seno;
    return 0;
}

CodigoMensagem criarRetaPorDoisPontos(const Elemento& p, const Elemento& q, Elemento& r) {
    Elemento a = criarPontoXYZ(p.x, p.y, 0);
    Elemento b = criarPontoXYZ(q.x, q.y, 0);
    return criarRetaTangenteDoisCirculos(a, b, r);
}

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

int32_t calcularArcoTangenteDoisPontos(const Elemento& p1, const Elemento& tangente,
                                       const Elemento& p2, Elemento& a) {
    const Elemento q1 = p1, q2 = p2;  // a may be one of the inputs
    // N: the normal to the tangent at p1, from p1 + (sin, -cos) to p1
    Elemento n;
    Elemento deslocado = criarPontoXYZ(q1.x + tangente.x, q1.y - tangente.y, 0);
    double raio = 0, c = 0;
    Elemento f;
    // a tangent without direction gives no normal: the straight line is made
    if (criarRetaPorDoisPontos(deslocado, q1, n) == 0) {
        const double b = projetarPontoNoElemento(q2, n, f);
        c = hipot2(f.x - q1.x, f.y - q1.y);
        raio = c > 0 ? (c * c + b * b) / (2 * c) : 0;
    }
    if (raio > 1e6) raio = 0;
    if (raio > 0.01) {
        a.tipo = tipoCirculo;
        a.marca = 0;
        a.x = q1.x + raio * (f.x - q1.x) / c;
        a.y = q1.y + raio * (f.y - q1.y) / c;
        double sentido = obterSentidoTresPontos(a, q1, q2);
        if (sentido == 0) sentido = 1;
        a.raio = raio * sentido;
    } else {
        criarRetaTangenteDoisCirculos(q1, q2, a);
        a.tipo = tipoReta;
        a.marca = 0;
    }
    ajustarLimiteDoElemento(1, a, q1, true);
    ajustarLimiteDoElemento(2, a, q2, true);
    return 0;
}

Elemento calcularBissetrizDeRetas(const Elemento& l1, const Elemento& l2, bool geometriaEstendida) {
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    if (calcularIntersecaoDeElementos(l1, l2, s1, s2, mascara, tol, true) == 0) {
        Elemento media = l1;
        const bool mesmoSinal =
            l1.x == 0 ? sinal(l1.y) == sinal(l2.y) : sinal(l1.x) == sinal(l2.x);
        media.raio = mesmoSinal ? (l1.raio + l2.raio) / 2 : (l1.raio - l2.raio) / 2;
        return media;
    }
    const Elemento i = criarPontoXYZ(s1.x, s1.y, 0);
    Elemento inicio, fim;
    double dist = 0;
    obterPontoDoElemento(1, l1, inicio);
    obterPontoDoElemento(2, l1, fim);
    double rMin = testarPontoNoElemento(0, i, l1, dist, geometriaEstendida)
                      ? 0
                      : calcularDistanciaEntrePontos(i, inicio);
    double rMax = calcularDistanciaEntrePontos(i, fim);
    obterPontoDoElemento(1, l2, inicio);
    obterPontoDoElemento(2, l2, fim);
    if (testarPontoNoElemento(0, i, l2, dist, geometriaEstendida))
        rMin = 0;
    else
        rMin = std::fmin(rMin, calcularDistanciaEntrePontos(i, inicio));
    rMax = std::fmax(rMax, calcularDistanciaEntrePontos(i, fim));

    Elemento medios[2];
    const double raios[2] = {rMin, rMax};
    for (int k = 0; k < 2; ++k) {
        Elemento circulo = i;
        circulo.tipo = tipoCirculo;
        circulo.raio = raios[k];
        Elemento a, b;
        double t1 = 0, t2 = 0;
        calcularIntersecaoRetaCirculo(-1, l1, circulo, a, t1);
        calcularIntersecaoRetaCirculo(-1, l2, circulo, b, t2);
        medios[k] = calcularPontoMedio(a, b);
    }
    Elemento resultado;
    if (criarRetaPorDoisPontos(medios[0], medios[1], resultado) != 0) return Elemento{};
    return resultado;
}

CodigoMensagem calcularControlesBezier(const Elemento& p0, Elemento& c1, Elemento& c2, const Elemento& p3) {
    const double a = calcularDistanciaEntrePontos(p0, p3);
    if (a == 0) return erroPontosCoincidentes;
    auto braco = [a](double alfa) {
        if (alfa != 0 && std::fabs(piSistema - alfa) > 0.1)
            return a * 2 * std::tan(alfa / 2) / (3 * std::sin(alfa));
        if (std::fabs(piSistema - alfa) <= 0.1) return 2 * a / 3;
        return a / 3;
    };
    const double e = braco(std::fabs(calcularAnguloEntreTresPontos(p0, p3, c1)));
    const double f = braco(std::fabs(calcularAnguloEntreTresPontos(p3, p0, c2)));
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
    const double u = 1 - t;
    const double k0 = u * u * u, k1 = 3 * t * u * u, k2 = 3 * t * t * u, k3 = t * t * t;
    Elemento p;
    p.tipo = tipoPonto;
    p.x = k0 * p0.x + k1 * p1.x + k2 * p2.x + k3 * p3.x;
    p.y = k0 * p0.y + k1 * p1.y + k2 * p2.y + k3 * p3.y;
    return p;
}

double calcularFlechaDoArco(const Elemento& a) {
    const double r = std::fabs(a.raio);
    return r - r * std::cos(std::fabs(a.fim - a.inicio) / 2);
}

namespace {

using nucleo_interno::voltasMaximasPorPasso;
// More steps than any ordinary value needs after the bulk move; reached only
// when a value is too large for one turn to change it.
constexpr int passosMaximos = 4096;

// Number of whole turns by which `excesso` exceeds one turn, when that is too
// many to step through one by one; else 0.
double voltasEmBloco(double excesso) {
    // the common case costs one comparison
    constexpr double limiar = (voltasMaximasPorPasso + 2) * doisPiSistema;
    if (!(excesso > limiar)) return 0;
    return std::floor(excesso / doisPiSistema) - 1;
}

}  // namespace

void normalizarAngulos(double& inicio, double& fim, double raio) {
    if (!std::isfinite(inicio) || !std::isfinite(fim)) return;
    const double v = doisPiSistema;
    int guarda = 0;
    if (raio > 0) {
        inicio += voltasEmBloco(fim - inicio) * v;
        while (fim - inicio > v && ++guarda < passosMaximos) inicio += v;
        inicio -= voltasEmBloco(inicio - fim + v) * v;
        while (inicio > fim && ++guarda < 2 * passosMaximos) inicio -= v;
    } else {
        fim += voltasEmBloco(inicio - fim) * v;
        while (inicio - fim > v && ++guarda < passosMaximos) fim += v;
        fim -= voltasEmBloco(fim - inicio + v) * v;
        while (fim > inicio && ++guarda < 2 * passosMaximos) fim -= v;
    }
    guarda = 0;
    double n = voltasEmBloco(-inicio);
    inicio += n * v;
    fim += n * v;
    while (inicio <= -v && ++guarda < passosMaximos) {
        inicio += v;
        fim += v;
    }
    n = voltasEmBloco(fim);
    inicio -= n * v;
    fim -= n * v;
    while (fim > v && ++guarda < 2 * passosMaximos) {
        inicio -= v;
        fim -= v;
    }
    if (inicio == 0 && std::fabs(fim) == v) return;  // full circle
    if (std::fabs(std::fabs(fim - inicio) - v) < toleranciaGeometrica) fim = inicio;
    if (std::fabs(std::fabs(fim) - v) < toleranciaGeometrica &&
        std::fabs(fim - inicio) < toleranciaGeometrica) {
        inicio = 0;
        fim = 0;
    }
}

void normalizarAngulosArco(Elemento& e) { normalizarAngulos(e.inicio, e.fim, e.raio); }

void normalizarAngulosCoord(double raio, double& inicio, double& fim) {
    normalizarAngulos(inicio, fim, raio);
}

double calcularDiferencaAngular(double a, double b) {
    double d = b - a;
    if (!std::isfinite(d)) return 0;
    d -= sinal(d) * voltasEmBloco(std::fabs(d)) * doisPiSistema;
    int guarda = 0;
    while (std::fabs(d) > doisPiSistema - 0.0001 && ++guarda < passosMaximos)
        d -= sinal(d) * doisPiSistema;
    return d;
}

double calcularSentidoDeGiro(double a, double b) {
    double d = calcularDiferencaAngular(a, b);
    if (std::fabs(d) > piSistema - 0.0001) d -= sinal(d) * doisPiSistema;
    return sinal(d);
}

bool testarElementosDiferentes(const Elemento& a, const Elemento& b, bool sentidoConta,
                               double tolerancia) {
    if (a.tipo != b.tipo || a.tipo == tipoPonto) return true;
    const double tol = tolerancia;
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol &&
        std::fabs(a.raio - b.raio) <= tol)
        return false;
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

bool testarMesmoTraco(const Elemento& a, const Elemento& b, double tolerancia) {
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
    const double alcance =
        std::min(tolerancia, 0.25 * std::min(calcularComprimentoDoElemento(ca), calcularComprimentoDoElemento(cb)));
    const auto perto = [alcance](const Elemento& p, const Elemento& q) {
        return std::hypot(p.x - q.x, p.y - q.y) <= alcance;
    };
    return (perto(a1, b1) && perto(a2, b2)) || (perto(a1, b2) && perto(a2, b1));
}

bool testarCruzamentoCaixas(const Elemento& a, const Elemento& b, double margem) {
    return !(b.xMin - margem > a.xMax || b.xMax + margem < a.xMin || b.yMin - margem > a.yMax ||
             b.yMax + margem < a.yMin);
}

namespace {

void transformarPonto(double& x, double& y, double angulo, double xc, double yc, double dx,
                      double dy) {
    if (!(xc == 0 && yc == 0)) {
        x -= xc;
        y -= yc;
    }
    if (angulo != 0) {
        const double c = std::cos(angulo), s = std::sin(angulo);
        const double xr = x * c - y * s;
        y = x * s + y * c;
        x = xr;
    }
    x += dx;
    y += dy;
}

}  // namespace

void girarTransladarElemento(Elemento& e, double angulo, double xCentro, double yCentro, double dx,
                             double dy) {
    if (e.tipo == tipoPonto) {
        transformarPonto(e.x, e.y, angulo, xCentro, yCentro, dx, dy);
    } else if (e.tipo == tipoReta) {
        Elemento s, f;
        obterPontoDoElemento(1, e, s);
        obterPontoDoElemento(2, e, f);
        transformarPonto(s.x, s.y, angulo, xCentro, yCentro, dx, dy);
        transformarPonto(f.x, f.y, angulo, xCentro, yCentro, dx, dy);
        criarRetaPorDoisPontos(s, f, e);  // a degenerate line keeps its geometry
    } else if (e.tipo == tipoCirculo) {
        transformarPonto(e.x, e.y, angulo, xCentro, yCentro, dx, dy);
        const bool completo =
            e.inicio == 0 && (std::fabs(e.fim) == doisPiSistema || e.fim == e.inicio);
        if (!completo && angulo != 0) {
            e.inicio += angulo;
            e.fim += angulo;
            normalizarAngulosArco(e);
        }
    }
}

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
    rotacionarPonto3D(x, y, z, anguloX, anguloY, anguloZ, a, b, c);
    transladarPonto3D(a, b, c, dx, dy, dz, xr, yr, zr);
}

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
                                   double& angulo) {
    double a = calcularAnguloEntreTresPontos(criarPontoXYZ(xv, yv, 0), criarPontoXYZ(xa, ya, 0),
                                             criarPontoXYZ(xb, yb, 0));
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
                                double y2, double& varredura, double& inicio) {
    double ini = calcularAnguloDoVetor(x1 - xc, y1 - yc);
    double fim = calcularAnguloDoVetor(x2 - xc, y2 - yc);
    normalizarAngulos(ini, fim, raio);
    varredura = fim - ini;
    inicio = ini;
}

double calcularDistanciaEntrePontos(const Elemento& a, const Elemento& b) {
    return hipot2(b.x - a.x, b.y - a.y);
}

double calcularComprimentoDoElemento(Elemento& e) {
    if (e.tipo != tipoCirculo) return medirComprimentoDoElemento(e);
    normalizarAngulosArco(e);
    return std::fabs(e.fim - e.inicio) * std::fabs(e.raio);
}

double medirComprimentoDoElemento(const Elemento& e) {
    if (e.tipo == tipoReta || e.tipo == 4) {
        // The ends as bare coordinates: a point record would be named too.
        double xs, ys, xf, yf;
        obterCoordenadasDoElemento(1, e, xs, ys);
        obterCoordenadasDoElemento(2, e, xf, yf);
        return hipot2(xf - xs, yf - ys);
    }
    if (e.tipo == tipoCirculo) {
        double inicio = e.inicio, fim = e.fim;
        normalizarAngulos(inicio, fim, e.raio);
        return std::fabs(fim - inicio) * std::fabs(e.raio);
    }
    return 0;
}

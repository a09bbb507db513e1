// Geometric kernel, compound constructions: tangent arcs and circles,
// bisectors, nearest points and turn senses at a point.
#include "kernel/nucleo/nucleo_compostas.h"

#include <cmath>
#include <limits>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"

using nucleo_interno::hipot2;

namespace {

// The normal through `base` of the element `e` (a line: its normal direction;
// a circle: towards its centre); false when none can be built.
bool normalDoElemento(const Elemento& e, const Elemento& base, Elemento& normal, const Tolerancias& tolerancias) {
    if (e.tipo == tipoReta) {
        // A line record holds its direction as (y, x), so (-x, y) is that direction turned a
        // quarter turn to the left: a line along X (x = 0, y = 1) gives (0, 1).
        const Elemento outro = criarPontoXYZ(base.x - e.x, base.y + e.y, 0);
        return criarRetaPorDoisPontos(base, outro, normal, tolerancias) == 0;
    }
    if (e.tipo == tipoCirculo) return criarRetaPorDoisPontos(base, criarPontoXYZ(e.x, e.y, 0), normal, tolerancias) == 0;
    return false;
}

}  // namespace

// The centre of an arc tangent at p1 lies on the normal there, as far from p1 as from p2. The foot
// f of p2 on that normal gives the radius from two lengths, and a radius out of range makes the
// straight line instead. The tangent only supplies the normal.
int32_t calcularArcoTangenteDoisPontos(const Elemento& p1, const Elemento& tangente,
                                       const Elemento& p2, Elemento& a, const Tolerancias& tolerancias) {
    const Elemento q1 = p1, q2 = p2;  // a may be one of the inputs
    // N: the normal to the tangent at p1, from p1 + (sin, -cos) to p1
    Elemento n;
    Elemento deslocado = criarPontoXYZ(q1.x + tangente.x, q1.y - tangente.y, 0);
    double raio = 0, c = 0;
    Elemento f;
    // a tangent without direction gives no normal: the straight line is made
    if (criarRetaPorDoisPontos(deslocado, q1, n, tolerancias) == 0) {
        // With b the distance of p2 from the normal and c that of the foot from p1, equal
        // distances to the centre give (c² + b²) / 2c. For p1 (0, 0), a tangent along X and p2 (4,
        // 2): b = 4, c = 2, radius 5. When p2 lies on the tangent itself c is 0, and the radius
        // stays 0 to avoid the division.
        const double b = projetarPontoNoElemento(q2, n, f);
        c = hipot2(f.x - q1.x, f.y - q1.y);
        raio = c > 0 ? (c * c + b * b) / (2 * c) : 0;
    }
    // Zero is the mark for the straight line: an arc this flat falls into the same branch as one
    // with no radius. The limit has the value of raioMaximoArco.
    if (raio > 1e6) raio = 0;
    if (raio > 0.01) {
        a.tipo = tipoCirculo;
        a.marca = 0;
        a.x = q1.x + raio * (f.x - q1.x) / c;
        a.y = q1.y + raio * (f.y - q1.y) / c;
        // The centre must already be in `a`, since the turn from p1 to p2 is taken about it. The
        // radius carries that turn as its sign, and a sense of 0 becomes 1 because it would
        // otherwise wipe out the radius.
        double sentido = obterSentidoTresPontos(a, q1, q2);
        if (sentido == 0) sentido = 1;
        a.raio = raio * sentido;
    } else {
        criarRetaTangenteDoisCirculos(q1, q2, a, tolerancias);
        a.tipo = tipoReta;
        a.marca = 0;
    }
    // Either shape gets its ends only here, from the copies of the points, as `a` may have
    // overwritten p1 or p2.
    ajustarLimiteDoElemento(1, a, q1, true, tolerancias);
    ajustarLimiteDoElemento(2, a, q2, true, tolerancias);
    return 0;
}

Elemento calcularBissetrizDeRetas(const Elemento& l1, const Elemento& l2, bool geometriaEstendida,
                                  const Tolerancias& tolerancias) {
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    if (calcularIntersecaoDeElementos(l1, l2, s1, s2, mascara, tol, true, false, false, tolerancias) == 0) {
        Elemento media = l1;
        // Parallel lines: the middle one keeps the direction and ends of l1 and averages the
        // offsets. Lines running opposite ways have offsets of opposite sign, so that of l2 is
        // subtracted: 2 and -6 give 4, as 2 and 6 do for lines running the same way.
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
    // The radii about the crossing point span both lines. The smaller is 0 when the crossing lies
    // on either line, else the distance to the nearer start; the larger is the distance to the
    // farthest end. Starts at 1 and 2 with ends at 5 and 8 give 1 and 8.
    double rMin = testarPontoNoElemento(0, i, l1, dist, geometriaEstendida, tolerancias)
                      ? 0
                      : calcularDistanciaEntrePontos(i, inicio);
    double rMax = calcularDistanciaEntrePontos(i, fim);
    obterPontoDoElemento(1, l2, inicio);
    obterPontoDoElemento(2, l2, fim);
    if (testarPontoNoElemento(0, i, l2, dist, geometriaEstendida, tolerancias))
        rMin = 0;
    else
        rMin = std::fmin(rMin, calcularDistanciaEntrePontos(i, inicio));
    rMax = std::fmax(rMax, calcularDistanciaEntrePontos(i, fim));

    Elemento medios[2];
    const double raios[2] = {rMin, rMax};
    // A circle about the crossing cuts both lines equally far from it, so the middle of the two
    // cuts lies on the bisector. Two radii give two such points, and the result runs from the
    // smaller to the larger.
    for (int k = 0; k < 2; ++k) {
        Elemento circulo = i;
        circulo.tipo = tipoCirculo;
        circulo.raio = raios[k];
        Elemento a, b;
        double t1 = 0, t2 = 0;
        calcularIntersecaoRetaCirculo(-1, l1, circulo, a, t1, tolerancias);
        calcularIntersecaoRetaCirculo(-1, l2, circulo, b, t2, tolerancias);
        medios[k] = calcularPontoMedio(a, b);
    }
    Elemento resultado;
    // Without two usable points the answer is a default record, not an error code, so the caller
    // has to look at the record.
    if (criarRetaPorDoisPontos(medios[0], medios[1], resultado, tolerancias) != 0) return Elemento{};
    return resultado;
}

// `circulo` is read as well as written: its position on entry is the first guess, and decides
// which contact points the search starts from. Each pass draws the circle through three contact
// points and moves each contact to the middle of the chord the circle cuts there, until the chords
// vanish. After a failure `circulo` may hold an intermediate circle.
CodigoMensagem calcularCirculoTangenteTresElementos(const Elemento& a, const Elemento& b, const Elemento& c,
                                                    Elemento& circulo, const Tolerancias& tolerancias) {
    const Elemento* elementos[3] = {&a, &b, &c};
    Elemento t[3];
    for (int k = 0; k < 3; ++k) {
        const Elemento& x = *elementos[k];
        projetarPontoNoElemento(circulo, x, t[k]);
        if (x.tipo == tipoCirculo && x.marca < 0) {
            // the circle is to be touched on its far side
            t[k].x = 2 * x.x - t[k].x;
            t[k].y = 2 * x.y - t[k].y;
        }
    }
    if (criarCirculoPorTresPontos(t[0], t[1], t[2], circulo, tolerancias) != 0) {
        // Two neighbouring contacts may coincide, as when the guess projects onto a shared corner.
        // Mirroring the third contact across the normal at the shared one gives a third point, and
        // the circle through them is symmetric about that normal, hence tangent there.
        auto iguais = [](const Elemento& p, const Elemento& q) {
            return calcularDistanciaEntrePontos(p, q) == 0;
        };
        Elemento normal;
        if (iguais(t[0], t[1])) {
            if (iguais(t[1], t[2])) return erroTangenciaImpossivel;
            // A point has no normal, so the other element of the coinciding pair supplies it; if
            // both are points the construction is refused.
            const Elemento& origem = a.tipo == tipoPonto ? b : a;
            if (!normalDoElemento(origem, t[0], normal, tolerancias)) return erroTangenciaImpossivel;
            const Elemento tc = t[2];
            espelharPonto(tc, normal, t[0]);
        } else {
            if (!iguais(t[1], t[2])) return erroTangenciaImpossivel;
            const Elemento& origem = b.tipo == tipoPonto ? c : b;
            if (!normalDoElemento(origem, t[2], normal, tolerancias)) return erroTangenciaImpossivel;
            const Elemento ta = t[0];
            espelharPonto(ta, normal, t[2]);
        }
        if (criarCirculoPorTresPontos(t[0], t[1], t[2], circulo, tolerancias) != 0) return erroTangenciaImpossivel;
    }
    const double limite = tolerancias.calculo * tolerancias.calculo;
    for (int i = 0;; ++i) {
        double m = 0;
        for (int k = 0; k < 3; ++k) {
            Elemento s1, s2;
            int32_t mascara = 0;
            double tol = 0;
            // An element the circle does not meet keeps its contact point and adds nothing to m,
            // the longest chord of this pass.
            if (calcularIntersecaoDeElementos(circulo, *elementos[k], s1, s2, mascara, tol, true, false, false, tolerancias) > 0) {
                projetarPontoNoElemento(calcularPontoMedio(s1, s2), *elementos[k], t[k]);
                m = std::fmax(m, calcularDistanciaEntrePontos(s1, s2));
            }
        }
        // a circle that cannot be rebuilt has no radius and would meet nothing,
        // which must not read as settled
        if (criarCirculoPorTresPontos(t[0], t[1], t[2], circulo, tolerancias) != 0) return erroTangenciaImpossivel;
        if (limite > m) {
            circulo.inicio = 0;
            circulo.fim = doisPiSistema;
            normalizarAngulosArco(circulo, tolerancias);
            return 0;
        }
        // Gives up after 102 passes (i from 0 to 101) without settling.
        if (i > 100) return erroTangenciaImpossivel;
    }
}

// Each element offers its start and the foot of the perpendicular from the point. Only a strictly
// smaller distance replaces the best, so on a tie the earlier candidate stays, with its name and
// index.
Elemento procurarPontoMaisProximo(const Elemento& ponto, std::span<const Elemento> elementos,
                                  double& distancia, int32_t& indice, bool geometriaEstendida,
                                  const Tolerancias& tolerancias) {
    // The search starts beyond every distance, so that a contour however
    // far from the point is still found; 999999 only says none was.
    double melhor = std::numeric_limits<double>::infinity();
    indice = -1;
    Elemento resultado;
    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = elementos[i];
        Elemento s;
        obterPontoDoElemento(1, e, s);
        const double ds = calcularDistanciaEntrePontos(ponto, s);
        if (ds < melhor) {
            resultado = s;
            resultado.nome = e.nome + ",pi";
            indice = static_cast<int32_t>(i);
            melhor = ds;
        }
        Elemento f;
        const double df = projetarPontoNoElemento(ponto, e, f);
        double d = 0;
        // The projection's distance is signed, hence the absolute value; a foot counts only where
        // the point falls within the element's extent.
        if (std::fabs(df) < melhor && testarPontoNoElemento(0, ponto, e, d, geometriaEstendida, tolerancias)) {
            resultado = f;
            resultado.nome = e.nome;
            indice = static_cast<int32_t>(i);
            melhor = std::fabs(df);
        }
    }
    distancia = indice < 0 ? valorAusente : melhor;
    return resultado;
}

namespace {

void tangenteUnitaria(const Elemento& ponto, const Elemento& e, double& tx, double& ty) {
    tx = 0;
    ty = 0;
    if (e.tipo == tipoReta) {
        tx = e.y;
        ty = e.x;
    } else if (e.tipo == tipoCirculo) {
        const double vx = ponto.x - e.x, vy = ponto.y - e.y;
        const double rho = std::sqrt(vx * vx + vy * vy);
        const double s = sinal(e.raio);
        // At the centre, or with a zero radius, the tangent stays (0, 0). Otherwise the radius
        // vector is turned a quarter turn by the radius's sign: from (5, 0) about the origin a
        // positive radius gives (0, 1).
        if (s * rho != 0) {
            tx = s * -vy / rho;
            ty = s * vx / rho;
        }
    }
}

// Probe point 0.01 along the element from the point; false when the point is
// an arc's centre (no direction).
bool pontoDeSondagem(const Elemento& ponto, const Elemento& e, Elemento& q, bool estendida,
                     const Tolerancias& tolerancias) {
    constexpr double h = 0.01;
    q = Elemento{};
    q.tipo = tipoPonto;
    q.x = ponto.x;
    q.y = ponto.y;
    if (e.tipo == tipoReta) {
        q.x = ponto.x + h * e.y;
        q.y = ponto.y + h * e.x;
    } else if (e.tipo == tipoCirculo) {
        const double vx = ponto.x - e.x, vy = ponto.y - e.y;
        if (std::sqrt(vx * vx + vy * vy) == 0) return false;
        // Dividing by the signed radius makes the step follow the arc's own direction: radius 5
        // moves 0.002 radians.
        double a = calcularAnguloDoVetor(vx, vy, tolerancias) + h / e.raio;
        q.x = e.x + std::fabs(e.raio) * std::cos(a);
        q.y = e.y + std::fabs(e.raio) * std::sin(a);
        double dist = 0;
        if (!testarPontoNoElemento(0, q, e, dist, estendida, tolerancias)) {
            // The step ran off the arc, as at its end. The angle goes back to one step before the
            // point, and the probe is set a unit length from the point along the tangent at that
            // angle.
            a -= 2 * h / e.raio;
            const double s = sinal(e.raio);
            q.x = ponto.x + s * -std::sin(a);
            q.y = ponto.y + s * std::cos(a);
        }
    }
    return true;
}

}  // namespace

double obterSentidoTangentesNoPonto(const Elemento& ponto, const Elemento& primeiro,
                                    const Elemento& segundo, bool decidir,
                                    bool geometriaEstendida, const Tolerancias& tolerancias) {
    double t1x, t1y, t2x, t2y;
    tangenteUnitaria(ponto, primeiro, t1x, t1y);
    tangenteUnitaria(ponto, segundo, t2x, t2y);
    // The cross product is the sine of the angle from the first tangent to the second, positive
    // for a left turn. It is near 0 for tangents running the same way, opposite ways, or missing,
    // and only then does `decidir` call for the probes.
    double e = t1x * t2y - t2x * t1y;
    if (std::fabs(e) < tolerancias.geometrica) {
        e = 0;
        if (decidir) e = obterSentidoElementosNoPonto(ponto, primeiro, segundo, geometriaEstendida, tolerancias);
    }
    return sinal(e);
}

double obterSentidoElementosNoPonto(const Elemento& ponto, const Elemento& primeiro,
                                    const Elemento& segundo, bool geometriaEstendida, const Tolerancias& tolerancias) {
    Elemento q1, q2;
    if (!pontoDeSondagem(ponto, primeiro, q1, geometriaEstendida, tolerancias)) return 0;
    if (!pontoDeSondagem(ponto, segundo, q2, geometriaEstendida, tolerancias)) return 0;
    // Probes separate elements that share a tangent: 0.01 along, a line along X is still at height
    // 0 while an arc of radius 5 turning left has risen about 0.00001.
    return obterSentidoTresPontos(ponto, q1, q2);
}

// Geometric kernel: projections, distances and travel along elements, and the
// iterative circle tangent to three elements.
#include "kernel/nucleo/nucleo_projecoes.h"

#include <cmath>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"

using nucleo_interno::hipot2;

// Returns the distance from ponto to its foot on the unbounded element, positive when ponto lies
// to the right of the direction of travel, and writes the foot into pe. A line record holds the
// unit direction as (y, x) and the signed offset in raio. With x 0, y 1, raio 0 and the point (3,
// 2), the foot is (3, 0) and the result is -2. For kinds without a branch below, the coordinates
// of pe stay as they were and the result is 0.
double projetarPontoNoElemento(const Elemento& ponto, const Elemento& elemento, Elemento& pe) {
    // Inputs are copied to locals first, because pe may be the same record as ponto or elemento.
    const double px = ponto.x, py = ponto.y;
    const int32_t tipo = elemento.tipo;
    const double ex = elemento.x, ey = elemento.y, r = elemento.raio;
    double lado = 0;
    if (tipo == tipoPonto) {
        pe.x = ex;
        pe.y = ey;
        lado = 1;
    } else if (tipo == tipoReta) {
        const double t = px * ey + py * ex;
        pe.x = t * ey + r * ex;
        pe.y = t * ex - r * ey;
        lado = sinal(px * ex - py * ey - r);
    } else if (tipo == tipoCirculo && r != 0) {
        const double vx = px - ex, vy = py - ey;
        const double rho = hipot2(vx, vy);
        // Outside a counter-clockwise circle is the right of travel; a negative radius flips the
        // side, which matches the sign used for lines.
        lado = sinal(rho - std::fabs(r)) * sinal(r);
        // Too near the centre there is no usable direction to project along, so the middle of the
        // arc stands in as the foot. From the centre of a circle of radius 5 the result is then
        // -5.
        if (rho > 0.01) {
            pe.x = ex + vx * std::fabs(r) / rho;
            pe.y = ey + vy * std::fabs(r) / rho;
        } else if (&pe != &elemento) {
            obterPontoDoElemento(3, elemento, pe);
        } else {
            const Elemento copia = elemento;
            obterPontoDoElemento(3, copia, pe);
        }
    } else if (tipo == tipoCirculo) {
        pe.x = ex;
        pe.y = ey;
    }
    pe.tipo = tipoPonto;
    pe.raio = 0;
    pe.inicio = 0;
    pe.fim = 0;
    // Reached with 0 for a point exactly on the element, and also for a circle of zero radius,
    // whose foot is nevertheless set to the centre.
    if (lado == 0) return 0;
    return hipot2(px - pe.x, py - pe.y) * lado;
}

// Moves by distancia along the direction of travel, starting from the foot of ponto, without
// regard to the ends of the element. The result begins as a copy of ponto, so its other fields
// carry over, and for other kinds its coordinates do too.
Elemento calcularPontoADistanciaNoElemento(const Elemento& elemento, const Elemento& ponto,
                                           double distancia, const Tolerancias& tolerancias) {
    Elemento resultado = ponto;
    if (elemento.tipo == tipoReta) {
        Elemento f;
        projetarPontoNoElemento(ponto, elemento, f);
        resultado.x = f.x + distancia * elemento.y;
        resultado.y = f.y + distancia * elemento.x;
    } else if (elemento.tipo == tipoCirculo) {
        if (elemento.raio == 0) {
            // no travel on a circle without radius: its only point is the centre
            resultado.x = elemento.x;
            resultado.y = elemento.y;
        } else {
            // Dividing by the signed radius makes a positive distance follow the arc's own way
            // round: 5 along a radius of -10 turns the angle by -0.5 rad.
            const double a = calcularAnguloDoVetor(ponto.x - elemento.x, ponto.y - elemento.y, tolerancias) +
                             distancia / elemento.raio;
            resultado.x = elemento.x + std::fabs(elemento.raio) * std::cos(a);
            resultado.y = elemento.y + std::fabs(elemento.raio) * std::sin(a);
        }
    }
    resultado.tipo = tipoPonto;
    resultado.raio = 0;
    return resultado;
}

namespace {

// Whether f2 lies behind f1 along a line, by the dominant component of its direction.
bool atrasNaReta(const Elemento& l, const Elemento& f1, const Elemento& f2) {
    // The direction is (y, x), so l.x is compared with the change in y. The larger component
    // cannot be near zero for a unit direction, which keeps its sign reliable. Coinciding feet do
    // not count as behind.
    if (std::fabs(l.x) >= std::fabs(l.y)) return sinal(f2.y - f1.y) * sinal(l.x) < 0;
    return sinal(f2.x - f1.x) * sinal(l.y) < 0;
}

}  // namespace

// Signed travel from p1 to p2, measured between their feet and negative when p2 is reached against
// the direction of travel.
double calcularDistanciaNoElemento(const Elemento& elemento, const Elemento& p1, const Elemento& p2,
                                   const Tolerancias& tolerancias) {
    Elemento f1, f2;
    projetarPontoNoElemento(p1, elemento, f1);
    projetarPontoNoElemento(p2, elemento, f2);
    if (elemento.tipo == tipoPonto) return 1;
    if (elemento.tipo == tipoReta) {
        const double d = calcularDistanciaEntrePontos(f1, f2);
        return atrasNaReta(elemento, f1, f2) ? -d : d;
    }
    if (elemento.tipo != tipoCirculo) return 0;
    Elemento r = elemento;
    double direcao = 1;
    // A circle of exactly 0 to 2pi has no ends to order the feet by, so it is measured from f1
    // onward in the direction of travel.
    if (!(r.inicio == 0 && r.fim == doisPiSistema)) {
        normalizarAngulosArco(r, tolerancias);
        const double vao = std::fabs(r.fim - r.inicio);
        const double s = sinal(r.raio);
        const Elemento c = criarPontoXYZ(r.x, r.y, 0);
        // Within less than half a turn, the sense of centre, f1, f2 equals the sign of the radius
        // exactly when f2 comes after f1.
        if (vao < piSistema) {
            direcao = obterSentidoTresPontos(c, f1, f2) == s ? 1 : -1;
        } else {
            // On longer arcs the feet may be over half a turn apart, where that test reverses, so
            // the middle of the arc splits it. On a counter-clockwise arc of 0 to 270 degrees with
            // feet at 10 and 260, the middle is 135: t1 is +1 and t2 is -1, so f1 comes first,
            // though the direct test would give -1. Feet on the same side of the middle can use
            // the direct test.
            Elemento m;
            obterPontoDoElemento(3, r, m);
            const double t1 = obterSentidoTresPontos(c, f1, m);
            const double t2 = obterSentidoTresPontos(c, f2, m);
            if (t2 != t1)
                direcao = t1 == s ? 1 : -1;
            else
                direcao = obterSentidoTresPontos(c, f1, f2) == s ? 1 : -1;
        }
    }
    // The copy is cut down to the stretch between the feet, entered in order of travel; direcao
    // supplies the sign afterwards. Normalising handles the passage through 0: on a full
    // counter-clockwise circle, feet at 270 and 10 degrees become -90 to 10, a sweep of 100.
    if (direcao > 0) {
        ajustarLimiteDoElemento(1, r, f1, true, tolerancias);
        ajustarLimiteDoElemento(2, r, f2, true, tolerancias);
    } else {
        ajustarLimiteDoElemento(1, r, f2, true, tolerancias);
        ajustarLimiteDoElemento(2, r, f1, true, tolerancias);
    }
    return calcularComprimentoDoElemento(r, tolerancias) * direcao;
}

// Position of ponto's foot as a share of the element's length, 0 at the start and 1 at the end.
double calcularFracaoNoElemento(const Elemento& elemento, const Elemento& ponto, const Tolerancias& tolerancias) {
    if (elemento.tipo == tipoReta || elemento.tipo == 4) {
        // The same reckoning as below, on the ends' coordinates alone: the
        // element copies and the ends' reference names cost far more than
        // the numbers, and crossings along a line are sorted by this.
        const double r = elemento.raio, ex = elemento.x, ey = elemento.y;
        const double sx = r * ex + elemento.inicio * ey, sy = -r * ey + elemento.inicio * ex;
        const double total = hipot2(r * ex + elemento.fim * ey - sx, -r * ey + elemento.fim * ex - sy);
        if (total == 0 || !std::isfinite(total)) return 0;
        const double t = ponto.x * ey + ponto.y * ex;
        // The distance from the start is unsigned: with inicio 10 and fim 30, feet at 15 and at 5
        // both give 0.25.
        return hipot2(r * ex + t * ey - sx, -r * ey + t * ex - sy) / total;
    }
    Elemento inteiro = elemento;
    const double total = calcularComprimentoDoElemento(inteiro, tolerancias);
    // an element without length has no fractions (and must not divide by zero)
    if (total == 0 || !std::isfinite(total)) return 0;
    Elemento parte = elemento;
    // Normalising keeps the sweep running the arc's own way, so a point beyond the end gives more
    // than 1: on an arc of 0 to pi/2, a point at pi doubles the sweep.
    ajustarLimiteDoElemento(2, parte, ponto, true, tolerancias);
    return calcularComprimentoDoElemento(parte, tolerancias) / total;
}

// Interpolates the abscissa or the angle linearly, so t outside 0 to 1 continues past the ends.
// Clockwise arcs need no special case, since their fim is below inicio: 0 to -pi/2 at t 0.5 gives
// -pi/4.
Elemento obterPontoNaFracaoDoElemento(const Elemento& elemento, double t) {
    if (elemento.tipo == tipoPonto) return elemento;
    Elemento p;
    p.tipo = tipoPonto;
    if (tipoComoReta(elemento.tipo)) {
        const double u = elemento.inicio + (elemento.fim - elemento.inicio) * t;
        p.x = elemento.raio * elemento.x + u * elemento.y;
        p.y = -elemento.raio * elemento.y + u * elemento.x;
    } else if (elemento.tipo == tipoCirculo) {
        const double a = elemento.inicio + (elemento.fim - elemento.inicio) * t;
        p.x = elemento.x + std::fabs(elemento.raio) * std::cos(a);
        p.y = elemento.y + std::fabs(elemento.raio) * std::sin(a);
    }
    return p;
}

// Gives "-" when p2 lies behind p1 in the direction of travel, else an empty string, which also
// covers the kinds and failures that have no direction.
std::string obterSinalDoSentido(const Elemento& elemento, const Elemento& p1, const Elemento& p2,
                                const Tolerancias& tolerancias) {
    Elemento f1;
    projetarPontoNoElemento(p1, elemento, f1);
    Elemento referencia = elemento;
    if (elemento.tipo == tipoCirculo) {
        if (elemento.raio == 0) return "";  // a circle without radius counts as a point
        // The foot is used instead of p1 so that the tangent is taken at a point on the circle; p2
        // is then judged against that straight line.
        Elemento ponto = criarPontoXYZ(f1.x, f1.y, 0);
        Elemento tangente;
        if (criarRetaTangenteDoisCirculos(ponto, elemento, tangente, tolerancias) != 0) return "";
        // The projection and the order test below read only the direction and offset of the
        // tangent, so these ends do not limit the answer.
        tangente.inicio = -100;
        tangente.fim = 100;
        referencia = tangente;
    }
    if (referencia.tipo != tipoReta) return "";
    Elemento f2;
    projetarPontoNoElemento(p2, referencia, f2);
    return atrasNaReta(referencia, f1, f2) ? "-" : "";
}

// Makes the value of referencia negative for sinal of 0 or below, and not negative otherwise, by
// adding or removing a leading minus.
void ajustarSinalReferencia(std::string& referencia, int32_t sinal,
                            const std::function<std::string(const std::string&)>& avaliar) {
    // The sign is judged on the evaluated text but changed on the reference itself: "A" evaluating
    // to "-5" with sinal 1 becomes "-A". Without an evaluator the reference is its own value.
    const std::string valor = avaliar ? avaliar(referencia) : referencia;
    const bool negativo = !valor.empty() && valor[0] == '-';
    const bool trocar = sinal <= 0 ? !negativo : negativo;
    if (!trocar) return;
    if (!referencia.empty() && referencia[0] == '-')
        referencia.erase(0, 1);
    else
        referencia = "-" + referencia;
}

// Unsigned counterpart of projetarPontoNoElemento, likewise ignoring the ends of lines and arcs.
double calcularDistanciaPontoElemento(const Elemento& ponto, const Elemento& elemento) {
    if (elemento.tipo == tipoPonto) return calcularDistanciaEntrePontos(ponto, elemento);
    if (elemento.tipo == tipoReta) {
        Elemento f;
        projetarPontoNoElemento(ponto, elemento, f);
        return calcularDistanciaEntrePontos(ponto, f);
    }
    if (elemento.tipo == tipoCirculo)
        return std::fabs(calcularDistanciaEntrePontos(ponto, elemento) - std::fabs(elemento.raio));
    return 0;
}

// Distance between the unbounded elements, with dx and dy as its components along the angle fi.
// That angle does not always run from a to b: for a line and a point it goes from the point to its
// foot, and from a circle a it is taken from b towards a's centre. Pairs without a branch, and
// lines that cross, leave all three at 0.
double calcularDistanciaEntreElementos(const Elemento& a, const Elemento& b, double& dx, double& dy,
                                       bool somenteSeparados, const Tolerancias& tolerancias) {
    double d = 0, fi = 0;
    const int32_t ta = a.tipo, tb = b.tipo;
    Elemento f;
    if (ta == tipoPonto && tb == tipoPonto) {
        d = calcularDistanciaEntrePontos(a, b);
        fi = calcularAnguloDoVetor(b.x - a.x, b.y - a.y, tolerancias);
    } else if (ta == tipoPonto && tb == tipoReta) {
        projetarPontoNoElemento(a, b, f);
        d = calcularDistanciaEntrePontos(f, a);
        fi = calcularAnguloDoVetor(f.x - a.x, f.y - a.y, tolerancias);
    } else if (ta == tipoPonto && tb == tipoCirculo) {
        d = std::fabs(calcularDistanciaEntrePontos(b, a) - std::fabs(b.raio));
        fi = calcularAnguloDoVetor(b.x - a.x, b.y - a.y, tolerancias);
    } else if (ta == tipoReta && tb == tipoPonto) {
        projetarPontoNoElemento(b, a, f);
        d = calcularDistanciaEntrePontos(f, b);
        fi = calcularAnguloDoVetor(f.x - b.x, f.y - b.y, tolerancias);
    } else if (ta == tipoReta && tb == tipoReta) {
        const bool paralelas = std::fabs(std::fabs(a.x) - std::fabs(b.x)) < 1e-6 &&
                               std::fabs(std::fabs(a.y) - std::fabs(b.y)) < 1e-6;
        if (paralelas) {
            const bool mesmosSinais = sinal(a.x) == sinal(b.x) && sinal(a.y) == sinal(b.y);
            // Reversing a line negates its raio, so offsets are subtracted for equal directions
            // and added for opposite ones: 3 and -5 give 2.
            d = mesmosSinais ? std::fabs(a.raio - b.raio) : std::fabs(a.raio + b.raio);
            fi = d == 0 ? 0 : calcularAnguloDoVetor(sinal(d) * a.x, -sinal(d) * a.y, tolerancias);
        }
    } else if ((ta == tipoReta && tb == tipoCirculo) || (ta == tipoCirculo && tb == tipoReta)) {
        const Elemento& l = ta == tipoReta ? a : b;
        const Elemento& c = ta == tipoReta ? b : a;
        projetarPontoNoElemento(c, l, f);
        d = calcularDistanciaEntrePontos(f, c) - std::fabs(c.raio);
        if (d < 0 && somenteSeparados) d = 0;
        fi = calcularAnguloDoVetor(f.x - c.x, f.y - c.y, tolerancias);
    } else if (ta == tipoCirculo && tb == tipoPonto) {
        // The sign is kept here, so a point inside the circle gives a negative distance.
        d = calcularDistanciaEntrePontos(a, b) - std::fabs(a.raio);
        fi = calcularAnguloDoVetor(a.x - b.x, a.y - b.y, tolerancias);
    } else if (ta == tipoCirculo && tb == tipoCirculo) {
        const double c = calcularDistanciaEntrePontos(a, b);
        const double t = std::fabs(a.raio) + std::fabs(b.raio);
        if (c > t) {
            d = c - t;
        } else {
            const double maior = std::fmax(std::fabs(a.raio), std::fabs(b.raio));
            const double menor = std::fmin(std::fabs(a.raio), std::fabs(b.raio));
            // With radii 10 and 3, centres 2 apart leave a clearance of 5 inside the larger
            // circle. Centres 9 apart mean the circles cross: the result is 0 with
            // somenteSeparados, otherwise 2, the amount by which the smaller one sticks out.
            d = somenteSeparados && c > maior - menor ? 0 : std::fabs(c + menor - maior);
        }
        fi = calcularAnguloDoVetor(a.x - b.x, a.y - b.y, tolerancias);
    }
    // A negative d turns the components against fi.
    dx = d * std::cos(fi);
    dy = d * std::sin(fi);
    return d;
}

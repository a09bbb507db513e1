// The join code of two consecutive elements of a profile.
#include "kernel/profiles/juncao.h"

#include <algorithm>
#include <cmath>

#include "kernel/nucleo/nucleo.h"

namespace {

// The coordinates of an element's start (1), end (2) or middle (3), as
// obterPontoDoElemento gives them, without making the point's record and
// name: two pieces are joined at every step of a chain and again by the
// profile statement, and only the ends' places are weighed.
struct Ponto {
    double x = 0, y = 0;
};
Ponto pontoDe(int32_t qual, const Elemento& e) {
    if (e.tipo == tipoPonto) return {e.x, e.y};
    if (!tipoComoReta(e.tipo) && e.tipo != tipoCirculo) return {};
    Ponto p;
    obterCoordenadasDoElemento(qual, e, p.x, p.y);
    return p;
}
Ponto pontoDe(const Elemento& ponto) { return {ponto.x, ponto.y}; }
// As calcularDistanciaEntrePontos measures.
double distancia(Ponto a, Ponto b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}
// As calcularPontoMedio makes it.
Elemento pontoMedio(Ponto a, Ponto b) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = (a.x + b.x) / 2;
    p.y = (a.y + b.y) / 2;
    return p;
}

// Whether line b starts where line a ends (within t) and ends beyond a's
// end, so that it goes on from a instead of lying over it.
bool linhaSeguinte(double t, const Elemento& a, const Elemento& b) {
    if (a.tipo != tipoReta || b.tipo != tipoReta) return false;
    const Ponto inicioA = pontoDe(1, a), fimA = pontoDe(2, a), inicioB = pontoDe(1, b), fimB = pontoDe(2, b);
    const double avanco = (fimB.x - fimA.x) * (fimA.x - inicioA.x) + (fimB.y - fimA.y) * (fimA.y - inicioA.y);
    return distancia(fimA, inicioB) <= t && avanco > 0;
}

// How arc b stands to arc a when their circles agree within the joining
// tolerance but are not one circle (within the geometric tolerance): the
// arcs of a smooth curve flattened within a fine tolerance agree that
// closely with their neighbours, each going on from the one before (b
// starts where a ends) or leading to it (b ends where a starts), instead of
// lying over it. Arcs of one circle, or overlapping, are one circle's; but
// an arc that only leads to a (b ends where a starts) never goes on from a,
// however closely the circles agree: the arcs about a vertex of a small
// flattened ellipse agree within the geometric tolerance, and the chain
// from one of them must not take the one before it as its next piece, which
// closed the chain on its first arc. Arcs whose circles agree but that
// neither meet end to end nor lie over each other are apart: the pieces of
// a small flattened curve two or more apart agree that closely, and an
// arc taken for one circle with the chain's last one took the place of the
// piece between them, which was left out.
enum class VizinhoArco { mesmoCirculo, seguinte, anterior, separados };

// Whether a and b are arcs of one circle within the geometric tolerance.
bool umCirculo(const Elemento& a, const Elemento& b) {
    const double mesmo = std::max(std::fabs(toleranciaGeometrica), 1e-9);
    return a.tipo == tipoCirculo && b.tipo == tipoCirculo && !testarElementosDiferentes(a, b, true, mesmo);
}

// Whether one of the arcs lies partly over the other: a point of either
// (its ends or its middle) within t of the other one.
bool sobrepostos(double t, const Elemento& a, const Elemento& b) {
    const auto sobre = [t](const Elemento& de, const Elemento& em) {
        for (const int32_t qual : {1, 2, 3}) {
            Elemento p;
            obterPontoDoElemento(qual, de, p);
            double distancia = 0;
            if (testarPontoNoElemento(t, p, em, distancia) && std::fabs(distancia) <= t) return true;
        }
        return false;
    };
    return sobre(b, a) || sobre(a, b);
}

VizinhoArco vizinhoArco(double t, const Elemento& a, const Elemento& b) {
    const Ponto inicioA = pontoDe(1, a), fimA = pontoDe(2, a), inicioB = pontoDe(1, b), fimB = pontoDe(2, b);
    const bool seguinte = distancia(fimA, inicioB) <= t;
    const bool anterior = distancia(fimB, inicioA) <= t;
    if (anterior && !seguinte) return VizinhoArco::anterior;
    if (umCirculo(a, b)) return VizinhoArco::mesmoCirculo;
    if (seguinte && !anterior) return VizinhoArco::seguinte;
    if (!seguinte && !anterior && !sobrepostos(t, a, b)) return VizinhoArco::separados;
    return VizinhoArco::mesmoCirculo;
}

// Whether a crossing s of a and b, which meet end to end within t, lies near
// enough both ends to trim them there: within t, or within half the shorter
// element, so that neither is turned round when the other is trimmed to it
// (each end moves by no more than half its own element, whatever its other
// end does). Nearly collinear neighbours whose ends are a little apart cross
// far away: the sides of a curve flattened into thousands, whose joins are
// perturbed by rounding, cross up to their gap over their angle from the
// joint, behind one of them or beyond the other.
bool pertoDasPontas(double t, const Elemento& a, const Elemento& b, const Elemento& s) {
    const Ponto fimA = pontoDe(2, a), inicioB = pontoDe(1, b);
    const double d1 = distancia(pontoDe(s), fimA), d2 = distancia(pontoDe(s), inicioB);
    if (d1 <= t && d2 <= t) return true;  // most joins: no length to measure
    const double perto = std::max(t, std::min(medirComprimentoDoElemento(a), medirComprimentoDoElemento(b)) / 2);
    return d1 <= perto && d2 <= perto;
}

// Where b, which starts within t of a's end, joins a: the crossing of their
// carriers nearest the ends among those that lie near both (then it lies on
// both, and the two meet exactly), else halfway between the two ends. Two
// small circles cross twice within t of the ends: the pieces about the sharp
// end of a small flattened ellipse, trimmed at the far crossing, crossed.
Elemento juncaoDasPontas(double t, const Elemento& a, const Elemento& b) {
    const Ponto fimA = pontoDe(2, a), inicioB = pontoDe(1, b);
    Elemento s1, s2;
    int32_t mascara = 0;
    double tolerancia = t;
    const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tolerancia, true, false, true);
    const Elemento* melhor = nullptr;
    double menor = 0;
    for (int32_t k = 0; k < n && k < 2; ++k) {
        const Elemento& s = k == 0 ? s1 : s2;
        if (!pertoDasPontas(t, a, b, s)) continue;
        const double d = distancia(pontoDe(s), fimA) + distancia(pontoDe(s), inicioB);
        if (!melhor || d < menor) melhor = &s, menor = d;
    }
    return melhor ? *melhor : pontoMedio(fimA, inicioB);
}

// Whether b starts where a ends (within t) and does not lie back over a:
// its middle is off a. The middle of a piece shorter than twice t lies
// within t of a's end however it runs: b is then measured by its own size
// (the two pieces about the sharp end of a small flattened ellipse lie on
// one circle, and the second was taken for the first drawn again). A piece
// shorter than t has both ends within it of a's end: it starts there only
// when its start is the nearer end.
bool pecaSeguinte(double t, const Elemento& a, const Elemento& b) {
    const Ponto fimA = pontoDe(2, a), inicioB = pontoDe(1, b), fimB = pontoDe(2, b);
    const double folga = distancia(fimA, inicioB);
    if (!(folga <= t && !(distancia(fimA, fimB) < folga))) return false;
    Elemento meioB;
    obterPontoDoElemento(3, b, meioB);
    double fora = 0;
    const double sobre = std::min(t, medirComprimentoDoElemento(b) / 4);
    return !testarPontoNoElemento(sobre, meioB, a, fora);
}

}  // namespace

int32_t calcularIntersecaoConcordancia(double t, const Elemento& a, const Elemento& b, Elemento& p1,
                                       Elemento& p2, bool pelasPontas) {
    // Two unnamed working copies are not the same element because their
    // names are equally empty.
    if (!a.nome.empty() && a.nome == b.nome) return 0;
    if (!testarElementosDiferentes(a, b, true, t)) {
        // Two pieces on one carrier within t that follow each other (b
        // starts where a ends and goes on beyond it): their carriers cross
        // anywhere or nowhere, so the import and the profile statement join
        // them where they meet.
        if (pelasPontas && pecaSeguinte(t, a, b)) {
            p1 = p2 = juncaoDasPontas(t, a, b);
            return 1;
        }
        // The same, b drawn the other way: the pieces about the sharp end
        // of a small flattened ellipse, met backwards, agree within t, and
        // the one there, taken from its far end, stood as near as the piece
        // after it, and the chain forked.
        if (pelasPontas) {
            Elemento invertido = b;
            inverterElemento(invertido);
            if (pecaSeguinte(t, a, invertido)) {
                p1 = p2 = juncaoDasPontas(t, a, invertido);
                return -1;
            }
        }
        if (a.tipo == tipoCirculo && b.tipo == tipoCirculo) {
            const VizinhoArco v = vizinhoArco(t, a, b);
            // Arcs apart: an import joins ends only, so they do not join;
            // a pick keeps taking them for one circle.
            if (v == VizinhoArco::separados) return pelasPontas ? 0 : 5;
            if (v == VizinhoArco::mesmoCirculo) return 5;
            if (v == VizinhoArco::anterior) return 0;
        }
        // The carrier test weighs direction cosines against a length: the
        // sides of an outline of many short sides (a curve flattened by a
        // CAD program) agree that closely with their neighbours. A line that
        // starts where the other ends and does not run back to its start is
        // the next side, not the same line.
        if (a.tipo == tipoReta && !linhaSeguinte(t, a, b)) return 0;
    }
    double desvio = 0;
    if (a.tipo == tipoPonto && testarPontoNoElemento(t, a, b, desvio) && std::fabs(desvio) <= t) {
        p1 = a;
        p2 = a;
        return 1;
    }
    if (b.tipo == tipoPonto && testarPontoNoElemento(t, b, a, desvio) && std::fabs(desvio) <= t) {
        p1 = b;
        p2 = b;
        return 1;
    }
    if (a.tipo == tipoPonto || b.tipo == tipoPonto) return 0;

    Elemento s1, s2;
    int32_t mascara = 0;
    double tolerancia = t;
    const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tolerancia, false);
    const Ponto inicioA = pontoDe(1, a), fimA = pontoDe(2, a), inicioB = pontoDe(1, b), fimB = pontoDe(2, b);
    // A piece shorter than the tolerance has both ends within it of a's
    // end: it follows a from the end that lies nearer, so that the short
    // piece at the end of a flattened curve is not taken the wrong way
    // round (which made the chain fork there, the nearer end's
    // neighbour standing as near as the piece's far end).
    const double folgaInicio = distancia(fimA, inicioB);
    const bool comeca = folgaInicio <= t && !(distancia(fimA, fimB) < folgaInicio);
    if (n <= 0) {
        if (!pelasPontas) return 0;
        if (comeca) {
            p1 = p2 = juncaoDasPontas(t, a, b);
            return 1;
        }
        if (distancia(fimA, fimB) <= t) {
            p1 = p2 = pontoMedio(fimA, fimB);
            return -1;
        }
        return 0;
    }
    if (n == 1) s2 = s1;
    p1 = s1;
    p2 = s2;
    const double d1 = distancia(pontoDe(s1), fimA);
    const double d2 = distancia(pontoDe(s2), fimA);
    if (comeca) {
        // The import and the profile statement join a crossing far from the
        // ends where the ends meet: trimmed there, one element would turn
        // round or lose most of itself.
        if (pelasPontas && !pertoDasPontas(t, a, b, d2 < d1 ? s2 : s1)) {
            p1 = p2 = juncaoDasPontas(t, a, b);
            return 1;
        }
        return d2 < d1 ? 2 : 1;
    }
    if (distancia(fimA, fimB) <= t) {
        const bool primeiroMaisLonge = d1 > d2;
        if (b.tipo == tipoReta) return primeiroMaisLonge ? -1 : -2;
        return primeiroMaisLonge ? -2 : -1;
    }
    int32_t codigo = 0;
    if ((mascara & mascaraS1EmA) && (mascara & mascaraS1EmB) && distancia(pontoDe(s1), inicioA) > t) codigo = 3;
    if ((mascara & mascaraS2EmA) && (mascara & mascaraS2EmB) && distancia(pontoDe(s2), inicioA) > t) codigo = 4;
    return codigo;
}

int32_t calcularJuncaoPerfil(double t, const Elemento& a, const Elemento& b, Elemento& p1, Elemento& p2) {
    return calcularIntersecaoConcordancia(t, a, b, p1, p2, !umCirculo(a, b));
}

double folgaPontasPerfil() { return std::max(2 * std::fabs(toleranciaGeometrica), 1e-6); }

bool juncaoGuardaPontas(const Elemento& a, const Elemento& b, const Elemento& p) {
    const double folga = folgaPontasPerfil();
    // The ends as bare point records: the test below reads only their
    // places.
    const auto registro = [](Ponto q) {
        Elemento e;
        e.tipo = tipoPonto;
        e.x = q.x;
        e.y = q.y;
        return e;
    };
    const Elemento fimA = registro(pontoDe(2, a)), inicioB = registro(pontoDe(1, b));
    Elemento ate = a, desde = b;
    ajustarLimiteDoElemento(2, ate, p, ate.tipo == tipoCirculo);
    ajustarLimiteDoElemento(1, desde, p, desde.tipo == tipoCirculo);
    const auto sobre = [folga](const Elemento& q, const Elemento& e) {
        double distancia = 0;
        return testarPontoNoElemento(folga, q, e, distancia) && std::fabs(distancia) <= folga;
    };
    return distancia(pontoDe(2, ate), pontoDe(1, desde)) <= folga && (sobre(fimA, ate) || sobre(fimA, desde)) &&
           (sobre(inicioB, ate) || sobre(inicioB, desde));
}

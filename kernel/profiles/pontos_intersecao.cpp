// Meeting points of two elements with the names the command language gives
// them (crossings, tangencies, secants).
#include "kernel/profiles/pontos_intersecao.h"

#include <cmath>
#include <string>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/tolerancias.h"

namespace {

// Finds where two points, lines, circles or arcs meet and hands the places back as named point
// elements. The general element intersection is asked first, and its points are told apart as a
// crossing, a secant or a tangency. Only when it reports nothing are the elements projected on
// each other in search of a near tangency. Candidates must lie on both elements unless the caller
// turns that test off.
bool ehReta(const Elemento& e) { return e.tipo == tipoReta; }
bool ehCirculoOuPonto(const Elemento& e) { return e.tipo == tipoCirculo || e.tipo == tipoPonto; }
double raioAbsoluto(const Elemento& e) { return e.tipo == tipoPonto ? 0 : std::fabs(e.raio); }

Elemento pontoEm(double x, double y, const std::string& nome) {
    Elemento p = criarPontoXYZ(x, y, 0);
    p.tipo = tipoPonto;
    p.raio = 0;
    p.nome = nome;
    return p;
}

// The foot of a point on an element; a point element is its own foot.
Elemento pe(const Elemento& ponto, const Elemento& elemento) {
    if (elemento.tipo == tipoPonto) return pontoEm(elemento.x, elemento.y, "");
    Elemento f;
    projetarPontoNoElemento(ponto, elemento, f);
    return pontoEm(f.x, f.y, "");
}

double distancia(const Elemento& a, const Elemento& b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::string nome(const char* tipo, const std::string& a, const std::string& b) {
    return std::string("(") + tipo + "," + a + "," + b + ")";
}

}  // namespace

int32_t calcularPontosIntersecao(const Elemento& a, const Elemento& b, Elemento& p1, Elemento& p2, bool semTeste) {
    const double t = toleranciaSistema;
    const double tolGeo = toleranciaGeometrica;
    if (!(ehReta(a) || ehCirculoOuPonto(a)) || !(ehReta(b) || ehCirculoOuPonto(b))) return 0;
    auto aceitavel = [&](const Elemento& p) {
        if (semTeste) return true;
        double d = 0;
        return testarPontoNoElemento(t, p, a, d) && testarPontoNoElemento(t, p, b, d);
    };
    Elemento x1, x2;
    int32_t mascara = 0;
    double tol = tolGeo;
    const int32_t n = calcularIntersecaoDeElementos(a, b, x1, x2, mascara, tol, true);
    int32_t quantos = 0;
    if (n > 0) {
        if (ehReta(a) && ehReta(b)) {
            const Elemento p = pontoEm(x1.x, x1.y, nome("i0", a.nome, b.nome));
            if (!aceitavel(p)) return 0;
            p1 = p;
            return 1;
        }
        const double r = ehReta(a) ? raioAbsoluto(b)
                                   : (ehReta(b) ? raioAbsoluto(a) : std::fmin(raioAbsoluto(a), raioAbsoluto(b)));
        // Half the chord cut off at depth t in a circle of radius r: r = 5 and t = 1 would give
        // sqrt(10 - 1) = 3. Two points closer together than this count as one tangency.
        const double corda = r >= t ? std::sqrt(2 * r * t - t * t) : 0;
        const bool secante = n >= 2 && distancia(x1, x2) >= corda;
        Elemento p;
        if (secante) {
            p = pontoEm(x1.x, x1.y, nome("s1", a.nome, b.nome));
        } else {
            const Elemento fa = pe(x1, a), fb = pe(x1, b);
            p = pontoEm(x1.x, x1.y, nome(distancia(fa, fb) >= tolGeo ? "t1" : "t0", a.nome, b.nome));
        }
        if (aceitavel(p)) {
            p1 = p;
            quantos = 1;
        }
        if (secante) {
            std::string n2;
            // The second name puts the line first with a minus: circle C and line L give (s1,C,L),
            // then (s2,-L,C).
            if (ehReta(a)) n2 = nome("s2", "-" + a.nome, b.nome);
            else if (ehReta(b)) n2 = nome("s2", "-" + b.nome, a.nome);
            else n2 = nome("s2", a.nome, b.nome);
            const Elemento q = pontoEm(x2.x, x2.y, n2);
            // If the first point was refused, this still returns 2 and p1 stays as the caller
            // passed it.
            if (aceitavel(q)) {
                p2 = q;
                quantos = 2;
            }
        }
        return quantos;
    }
    Elemento y1, y2;
    if (ehReta(a) && ehCirculoOuPonto(b)) {
        y1 = pe(pontoEm(b.x, b.y, ""), a);
        y2 = pe(y1, b);
    } else if (ehCirculoOuPonto(a) && ehReta(b)) {
        y1 = pe(pontoEm(a.x, a.y, ""), b);
        y2 = pe(y1, a);
    } else if (ehCirculoOuPonto(a) && ehCirculoOuPonto(b) && std::hypot(a.x - b.x, a.y - b.y) > tolGeo) {
        // The smaller circle's centre is projected on the larger one, which also suits a circle
        // lying inside the other: radii 2 and 5 with centres 2.9 apart give a foot 2.1 from the
        // small centre, a gap of 0.1.
        if (!(raioAbsoluto(b) < raioAbsoluto(a))) {
            y1 = pe(pontoEm(a.x, a.y, ""), b);
            y2 = pe(y1, a);
        } else {
            y1 = pe(pontoEm(b.x, b.y, ""), a);
            y2 = pe(y1, b);
        }
    } else {
        return 0;
    }
    const Elemento p = pontoEm(y1.x, y1.y, nome("t1", a.nome, b.nome));
    // The gap is checked even with semTeste, which lifts only the on-element test.
    if (distancia(y1, y2) <= t && aceitavel(p)) {
        p1 = p;
        return 1;
    }
    return 0;
}

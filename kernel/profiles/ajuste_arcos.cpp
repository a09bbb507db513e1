// Re-fitting nearly tangent arcs of a profile and snapping its joints.
#include "kernel/profiles/ajuste_arcos.h"

#include <cmath>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/pontos_intersecao.h"

namespace {

// Matches only at the start of the name. "(t" also matches names that start with "(t0", which the
// checks in ajustarArcosTangentes rely on.
bool comeca(const Elemento& p, const char* prefixo) { return p.nome.rfind(prefixo, 0) == 0; }

// The meeting point of a and b; of two, the one nearer `referencia`.
bool pontoDeJuncao(const Elemento& a, const Elemento& b, const Elemento& referencia, Elemento& ponto) {
    Elemento p1, p2;
    const int32_t n = calcularPontosIntersecao(a, b, p1, p2, true);
    if (n <= 0) return false;
    ponto = p1;
    // On equal distances the first point stays. When there is no meeting point, `ponto` is left
    // unwritten.
    if (n >= 2 && calcularDistanciaEntrePontos(p2, referencia) < calcularDistanciaEntrePontos(p1, referencia))
        ponto = p2;
    return true;
}

// The neighbour moved by |raio| towards the arc's centre.
Elemento deslocarParaCentro(const Elemento& vizinho, const Elemento& centro, double raio) {
    // Gives the curve on which the centre of an arc of radius `raio` must lie to touch this
    // neighbour; crossing the curves of both neighbours yields the new centre. For a point that is
    // a full circle around it.
    Elemento r = vizinho;
    if (vizinho.tipo == tipoPonto) {
        r.tipo = tipoCirculo;
        r.raio = raio;
        r.inicio = 0;
        r.fim = doisPiSistema;
    } else if (vizinho.tipo == tipoReta) {
        Elemento pe;
        const double lado = projetarPontoNoElemento(centro, vizinho, pe);
        // The offset is measured to the right of the line, so adding `raio` with the sign of the
        // centre's side shifts the line towards the centre.
        r.raio = vizinho.raio + raio * sinal(lado);
    } else if (vizinho.tipo == tipoCirculo) {
        const double rv = std::fabs(vizinho.raio);
        const double e = std::hypot(vizinho.x - centro.x, vizinho.y - centro.y);
        double novo;
        // Picks the tangency from the present centre distance e. With rv = 5, raio = 3, e = 8 the
        // circles touch from outside: 8. With rv = 10, raio = 3, e = 7 the arc lies inside the
        // neighbour: 7. A negative result only reverses the sense of the circle.
        if (rv < e) novo = raio < e ? rv + raio : raio - rv;
        else novo = raio < e ? rv - raio : raio - rv;
        r.raio = novo;
        r.inicio = 0;
        r.fim = doisPiSistema;
    }
    return r;
}

Elemento pe(const Elemento& ponto, const Elemento& elemento) {
    Elemento p = ponto;
    projetarPontoNoElemento(ponto, elemento, p);
    p.tipo = tipoPonto;
    p.raio = 0;
    return p;
}

}  // namespace

// Two passes: the first moves each arc that qualifies so that it touches both neighbours, the
// second pulls linked elements to a common point. The chaining must run first, since both passes
// follow its links, linhaOrigem to the element before and marca to the one after.
void ajustarArcosTangentes(Perfil& perfil, int32_t) {
    encadearElementosPerfil(perfil, distanciaEncadeamento);
    const int32_t total = emUso(perfil);
    auto valido = [&](int32_t k, int32_t i) { return k >= 0 && k < total && k != i; };
    for (int32_t i = 0; i < total; ++i) {
        // Works on copies that are written back only at the end of the round, so each `continue`
        // leaves the profile as it was. Later arcs then read neighbours already trimmed here.
        Elemento arco = perfil.elementos[static_cast<size_t>(i)];
        if (arco.tipo != tipoCirculo) continue;
        const int32_t p = arco.linhaOrigem, n = arco.marca;
        // Links come from the chaining, but a link outside the list or to
        // the arc itself (a lone closed arc) has no neighbour to fit to.
        if (!valido(p, i) || !valido(n, i)) continue;
        Elemento a = perfil.elementos[static_cast<size_t>(p)];
        Elemento b = perfil.elementos[static_cast<size_t>(n)];
        Elemento fimA, inicioB, t1, t2;
        obterPontoDoElemento(2, a, fimA);
        obterPontoDoElemento(1, b, inicioB);
        if (!pontoDeJuncao(a, arco, fimA, t1) || !pontoDeJuncao(arco, b, inicioB, t2)) continue;
        // Together the two checks let an arc through when both joints start with "(t" and at least
        // one of them does not start with "(t0".
        if (comeca(t1, "(t0") && comeca(t2, "(t0")) continue;
        if (!comeca(t1, "(t") || !comeca(t2, "(t")) continue;

        double raio = arco.raio;
        const double d = calcularDistanciaEntrePontos(t1, t2);
        // An arc whose diameter is shorter than the distance between its joints cannot reach both,
        // so the radius grows to half that distance and keeps its sign: raio = -4 with d = 10
        // becomes -5.
        if (2 * std::fabs(raio) <= d && d - 2 * std::fabs(raio) > toleranciaGeometrica)
            raio = raio > 0 ? d / 2 : (raio < 0 ? -d / 2 : 0);
        const double modulo = std::fabs(raio);
        const Elemento centro = criarPontoXYZ(arco.x, arco.y, 0);
        const Elemento oa = deslocarParaCentro(a, centro, modulo);
        const Elemento ob = deslocarParaCentro(b, centro, modulo);
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = 0;
        const int32_t k = calcularIntersecaoDeElementos(oa, ob, s1, s2, mascara, tol, true);
        Elemento novo;
        if (k > 0) {
            if (k == 1) s2 = s1;
            // Of two candidate centres the one nearer the old centre wins, which keeps the arc on
            // its side of the neighbours. Copying s1 for a single solution makes the comparison
            // harmless.
            novo = calcularDistanciaEntrePontos(s2, centro) < calcularDistanciaEntrePontos(s1, centro) ? s2 : s1;
        } else {
            novo = calcularPontoMedio(t1, t2);
        }
        arco.x = novo.x;
        arco.y = novo.y;
        arco.raio = raio;
        const Elemento novoCentro = criarPontoXYZ(novo.x, novo.y, 0);
        // The foot of the new centre on each neighbour is where the moved arc touches it, so these
        // replace the joints found earlier. Centre and radius must already be set, as the arc's
        // limits are taken on the new circle.
        t1 = pe(novoCentro, a);
        t2 = pe(novoCentro, b);
        ajustarLimiteDoElemento(2, a, t1, a.tipo == tipoCirculo);
        ajustarLimiteDoElemento(1, arco, t1, false);
        ajustarLimiteDoElemento(2, arco, t2, true);
        ajustarLimiteDoElemento(1, b, t2, b.tipo == tipoCirculo);
        perfil.elementos[static_cast<size_t>(p)] = a;
        perfil.elementos[static_cast<size_t>(i)] = arco;
        perfil.elementos[static_cast<size_t>(n)] = b;
    }
    // Runs after the arcs have settled, since moving one can open joints next to it. Each element
    // and its successor get the same meeting point, the one nearest the element's present end; a
    // pair without one keeps its joint as it is.
    for (int32_t i = 0; i < total; ++i) {
        Elemento e = perfil.elementos[static_cast<size_t>(i)];
        const int32_t n = e.marca;
        if (!valido(n, i)) continue;
        Elemento seguinte = perfil.elementos[static_cast<size_t>(n)];
        Elemento fim, ponto;
        obterPontoDoElemento(2, e, fim);
        if (!pontoDeJuncao(e, seguinte, fim, ponto)) continue;
        ajustarLimiteDoElemento(2, e, ponto, e.tipo == tipoCirculo);
        ajustarLimiteDoElemento(1, seguinte, ponto, seguinte.tipo == tipoCirculo);
        perfil.elementos[static_cast<size_t>(i)] = e;
        perfil.elementos[static_cast<size_t>(n)] = seguinte;
    }
}

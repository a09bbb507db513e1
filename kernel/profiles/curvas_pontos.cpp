// The multiarc curve and the Bezier spline through a list of points, and the
// replacement of one cubic by arcs.
#include "kernel/nucleo/arco_corda.h"
#include "kernel/profiles/curvas_pontos.h"

#include <cmath>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/montagem_perfis.h"
#include "kernel/profiles/perfis.h"
#include "texts/codigo_mensagem.h"


namespace {
// A piece through three points: the arc from the first to the third, or the
// line between them when the arc is too flat to differ from its chord.
Elemento pecaPorTresPontos(const Elemento& a, const Elemento& m, const Elemento& b) {
    Elemento c;
    Elemento r;
    const double corda = calcularDistanciaEntrePontos(a, b);
    if (criarCirculoPorTresPontos(a, m, b, c) == 0 && std::isfinite(c.raio)) {
        c.tipo = tipoCirculo;
        ajustarLimiteDoElemento(1, c, a, true);
        ajustarLimiteDoElemento(2, c, b, true);
        normalizarAngulosArco(c);
        if (!arcoEhSuaCorda(corda, varreduraNoSentido(c))) return c;
    }
    criarRetaPorDoisPontos(a, b, r);
    return r;
}

// Unit direction of a line record (cosine in y, sine in x).
struct Direcao {
    double dx = 0, dy = 0;
};

Direcao direcaoDe(const Elemento& a, const Elemento& b) {
    const double d = calcularDistanciaEntrePontos(a, b);
    return {(b.x - a.x) / d, (b.y - a.y) / d};
}

// The tangent line at B: the bisector of the chords A-B and B-C, running
// forwards. A reversal (C back on A) has no bisector direction; the curve
// then turns there at right angles to the incoming chord.
Elemento tangenteEm(const Elemento& a, const Elemento& b, const Elemento& c) {
    const Direcao u = direcaoDe(a, b), v = direcaoDe(b, c);
    double dx = u.dx + v.dx, dy = u.dy + v.dy;
    if (std::hypot(dx, dy) < 1e-9) dx = -u.dy, dy = u.dx;
    Elemento t;
    criarRetaPorPontoEAngulo(b, std::atan2(dy, dx), 1, t);
    return t;
}

Elemento arcoTangente(const Elemento& de, const Elemento& tangente, const Elemento& ate) {
    Elemento a;
    if (calcularArcoTangenteDoisPontos(de, tangente, ate, a) != 0 || a.tipo == tipoVazio) criarRetaPorDoisPontos(de, ate, a);
    return a;
}

int32_t entregar(Perfil& construido, int32_t numero, const std::string& nome, Perfil& perfil) {
    if (numero < 0) {
        perfil = construido;
        return 0;
    }
    guardarPerfil(numero, construido, nome);
    perfil = construido;
    return 0;
}
}  // namespace

int32_t calcularArcoPorPontos(const Elemento& p0, const Elemento& p1, const Elemento& p2, const Elemento& p3,
                              Elemento& primeiro, Elemento& segundo) {
    if (calcularDistanciaEntrePontos(p0, p1) < toleranciaGeometrica) {
        primeiro = Elemento{};
        criarRetaPorDoisPontos(p0, p3, primeiro);
        return 1;
    }
    const double a0 = calcularAnguloEntreTresPontos(p0, p3, p1);
    const double a3 = calcularAnguloEntreTresPontos(p3, p2, p0);
    auto b = [&](double t) { return calcularPontoBezier(t, p0, p1, p2, p3); };
    if (std::fabs(a0 - a3) >= 0.001) {
        primeiro = pecaPorTresPontos(p0, b(0.25), b(0.5));
        segundo = pecaPorTresPontos(b(0.5), b(0.75), p3);
        return 2;
    }
    primeiro = pecaPorTresPontos(p0, b(0.5), p3);
    return 1;
}

CodigoMensagem construirPoliarc(std::vector<Elemento>& pontos, int32_t quantidade, int32_t numero, const std::string& nome,
                         Perfil& perfil) {
    if (quantidade < 0) quantidade = 0;
    if (static_cast<size_t>(quantidade) > pontos.size()) quantidade = static_cast<int32_t>(pontos.size());
    // A repeated point gives a chord of length 0, with no direction to
    // bisect: it is passed over.
    std::vector<Elemento> p;
    for (int32_t i = 0; i < quantidade; ++i) {
        const Elemento& e = pontos[static_cast<size_t>(i)];
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) return 47;
        if (!p.empty() && calcularDistanciaEntrePontos(p.back(), e) < toleranciaGeometrica) continue;
        p.push_back(e);
    }
    int32_t m = static_cast<int32_t>(p.size());
    if (m < 3) return 47;
    const bool fechado = calcularDistanciaEntrePontos(p[0], p[static_cast<size_t>(m) - 1]) < toleranciaGeometrica;
    if (fechado && m < 4) return 47;
    Perfil construido;
    iniciarElementos(construido);
    Elemento e1, e2;
    size_t ia, ib, ic;
    if (fechado) {
        pontos.push_back(pontos[1]);
        p[static_cast<size_t>(m) - 1] = p[0];
        p.push_back(p[1]);
        ia = static_cast<size_t>(m) - 2, ib = 0, ic = 1;
    } else {
        ia = 0, ib = 1, ic = 2;
    }
    Elemento tB = tangenteEm(p[ia], p[ib], p[ic]);
    if (!fechado) {
        Elemento contra = tB;
        criarRetaPorPontoEAngulo(p[ib], std::atan2(-tB.x, -tB.y), 1, contra);
        Elemento a = arcoTangente(p[ib], contra, p[ia]);
        inverterElemento(a);
        anexarElemento(construido, a);
    }
    const int32_t primeiroJ = fechado ? 2 : 3, ultimoJ = fechado ? m : m - 1;
    for (int32_t j = primeiroJ; j <= ultimoJ; ++j) {
        const size_t id = static_cast<size_t>(j);
        const Elemento tC = tangenteEm(p[ib], p[ic], p[id]);
        Elemento c1 = criarPontoXYZ(p[ib].x + tB.y, p[ib].y + tB.x, 0);
        Elemento c2 = criarPontoXYZ(p[ic].x - tC.y, p[ic].y - tC.x, 0);
        calcularControlesBezier(p[ib], c1, c2, p[ic]);
        e1 = Elemento{}, e2 = Elemento{};
        const int32_t k = calcularArcoPorPontos(p[ib], c1, c2, p[ic], e1, e2);
        if (k >= 1) anexarElemento(construido, e1);
        if (k == 2) anexarElemento(construido, e2);
        ia = ib, ib = ic, ic = id;
        tB = tC;
    }
    if (!fechado) anexarElemento(construido, arcoTangente(p[ib], tB, p[ic]));
    return entregar(construido, numero, nome, perfil);
}

CodigoMensagem construirSpline(const std::vector<Elemento>& pontos, int32_t quantidade, int32_t numero,
                      const std::string& nome, Perfil& perfil) {
    if (quantidade < 0) quantidade = 0;
    if (static_cast<size_t>(quantidade) > pontos.size()) quantidade = static_cast<int32_t>(pontos.size());
    if (quantidade <= 3) return CodigoMensagem{47, 1};
    for (int32_t i = 0; i < quantidade; ++i)
        if (!std::isfinite(pontos[static_cast<size_t>(i)].x) || !std::isfinite(pontos[static_cast<size_t>(i)].y))
            return CodigoMensagem{47, 1};
    // Below this interval the three test points cannot be told apart from a
    // line any more; the piece is closed with one instead of halving on.
    constexpr double intervaloMinimo = 1.0 / (1 << 30);
    Perfil construido;
    iniciarElementos(construido);
    for (int32_t i = 0; i <= quantidade - 4; i += 3) {
        const Elemento& p0 = pontos[static_cast<size_t>(i)];
        const Elemento& p1 = pontos[static_cast<size_t>(i) + 1];
        const Elemento& p2 = pontos[static_cast<size_t>(i) + 2];
        const Elemento& p3 = pontos[static_cast<size_t>(i) + 3];
        auto b = [&](double t) { return calcularPontoBezier(t, p0, p1, p2, p3); };
        const double a1 = calcularAnguloEntreTresPontos(p0, p3, p1);
        const double a2 = calcularAnguloEntreTresPontos(p3, p2, p0);
        double t0 = 0, t1 = ((a1 < 0) == (a2 < 0)) ? 1 : 0.5;
        for (;;) {
            const Elemento s = b(t0), mm = b((t0 + t1) / 2), e = b(t1);
            Elemento c;
            bool aceito = false;
            const bool circulo = criarCirculoPorTresPontos(s, mm, e, c) == 0 && std::isfinite(c.raio) && c.raio != 0;
            if (circulo) {
                c.tipo = tipoCirculo;
                ajustarLimiteDoElemento(1, c, s, true);
                ajustarLimiteDoElemento(2, c, e, true);
                normalizarAngulosArco(c);
            }
            // An arc that is its chord is tried as the chord: followed by
            // the span as the arc would be, or halved.
            const bool corda = circulo && arcoEhSuaCorda(calcularDistanciaEntrePontos(s, e), varreduraNoSentido(c));
            if (!circulo || t1 - t0 < intervaloMinimo) {
                Elemento r;
                criarRetaPorDoisPontos(s, e, r);
                if (calcularDistanciaEntrePontos(s, e) > 0) anexarElemento(construido, r);
                aceito = true;
            } else {
                const Elemento q = b((3 * t0 + t1) / 4);
                Elemento r;
                if (corda) criarRetaPorDoisPontos(s, e, r);
                const double d = corda ? calcularDistanciaPontoElemento(q, r)
                                       : std::fabs(calcularDistanciaEntrePontos(q, c) - std::fabs(c.raio));
                if (d > 0.001) {
                    t1 = (t0 + t1) / 2;
                } else {
                    anexarElemento(construido, corda ? r : c);
                    aceito = true;
                }
            }
            if (!aceito) continue;
            if (t1 >= 1) break;
            t0 = t1;
            t1 = 1;
        }
    }
    return static_cast<int32_t>(entregar(construido, numero, nome, perfil));
}

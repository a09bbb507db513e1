// NURBS splines and curves through fit points as drawings give them, and any
// smooth curve replaced by arcs and lines within a tolerance of it.
#include "kernel/profiles/curvas_suaves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/tolerancias.h"

namespace {

double distanciaAoSegmento(PontoCurva q, PontoCurva a, PontoCurva b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

// The circle through a, m and b, worked out about a so that far coordinates
// lose no digits; its radius is positive when a, m, b turn left.
bool circuloPorTresPontos(PontoCurva a, PontoCurva m, PontoCurva b, double& cx, double& cy, double& raio) {
    const double mx = m.x - a.x, my = m.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    const double d = 2 * (mx * by - my * bx);
    if (d == 0 || !std::isfinite(d)) return false;
    const double m2 = mx * mx + my * my, b2 = bx * bx + by * by;
    const double ux = (by * m2 - my * b2) / d, uy = (mx * b2 - bx * m2) / d;
    if (!std::isfinite(ux) || !std::isfinite(uy)) return false;
    cx = a.x + ux;
    cy = a.y + uy;
    raio = std::hypot(ux, uy) * (d > 0 ? 1 : -1);
    return true;
}

Elemento reta(PontoCurva a, PontoCurva b) {
    const Elemento pa = criarPontoXYZ(a.x, a.y, 0), pb = criarPontoXYZ(b.x, b.y, 0);
    Elemento r;
    criarRetaPorDoisPontos(pa, pb, r);
    // The ends exactly where the curve's points are.
    ajustarLimiteDoElemento(1, r, pa);
    ajustarLimiteDoElemento(2, r, pb);
    return r;
}

// The arc's angle swept from its start to its end, in its own direction.
double varredura(const Elemento& c) { return c.raio > 0 ? c.fim - c.inicio : c.inicio - c.fim; }

PontoEspaco menos(PontoEspaco a, PontoEspaco b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
PontoEspaco vezes(double k, PontoEspaco a) { return {k * a.x, k * a.y, k * a.z}; }
PontoEspaco mais(PontoEspaco a, PontoEspaco b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double norma(PontoEspaco a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
double normaVetorial(PontoEspaco a, PontoEspaco b) {
    return norma({a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x});
}

// Solves a tridiagonal system a[i] x[i-1] + b[i] x[i] + c[i] x[i+1] = d[i]
// for the three coordinates at once (Thomas' algorithm); a[0] and c[n-1] unused.
void resolverTridiagonal(std::vector<double> a, std::vector<double> b, std::vector<double> c,
                         std::vector<PontoEspaco>& d) {
    const size_t n = b.size();
    for (size_t i = 1; i < n; ++i) {
        const double f = a[i] / b[i - 1];
        b[i] -= f * c[i - 1];
        d[i] = menos(d[i], vezes(f, d[i - 1]));
    }
    d[n - 1] = vezes(1 / b[n - 1], d[n - 1]);
    for (size_t i = n - 1; i-- > 0;) d[i] = vezes(1 / b[i], menos(d[i], vezes(c[i], d[i + 1])));
}

// The cyclic form: a[0] couples x[0] to x[n-1] and c[n-1] x[n-1] to x[0]
// (Sherman and Morrison's correction of the plain system).
void resolverCiclico(const std::vector<double>& a, std::vector<double> b, const std::vector<double>& c,
                     std::vector<PontoEspaco>& d) {
    const size_t n = b.size();
    const double gama = -b[0];
    const double alfa = c[n - 1], beta = a[0];
    b[0] -= gama;
    b[n - 1] -= alfa * beta / gama;
    resolverTridiagonal(a, b, c, d);
    std::vector<PontoEspaco> u(n);
    u[0] = {gama, gama, gama};
    u[n - 1] = {alfa, alfa, alfa};
    resolverTridiagonal(a, b, c, u);
    auto fator = [&](double PontoEspaco::*k) {
        return (d[0].*k + beta * d[n - 1].*k / gama) / (1 + u[0].*k + beta * u[n - 1].*k / gama);
    };
    const PontoEspaco f{fator(&PontoEspaco::x), fator(&PontoEspaco::y), fator(&PontoEspaco::z)};
    for (size_t i = 0; i < n; ++i) d[i] = {d[i].x - f.x * u[i].x, d[i].y - f.y * u[i].y, d[i].z - f.z * u[i].z};
}

// The direction the curve through the points leaves its first point by,
// where the drawing gives none: the steps between the points, two more
// taken on beyond the end as the first two continue, weighed by how sharply
// each pair turns (Akima's five-point rule, as drawing programs estimate
// it). Two points: their chord.
PontoEspaco tangenteEstimada(const std::vector<PontoEspaco>& q) {
    if (q.size() < 3) return menos(q[1], q[0]);
    const PontoEspaco q1 = menos(q[1], q[0]), q2 = menos(q[2], q[1]);
    const PontoEspaco q0 = menos(vezes(2, q1), q2), qAntes = menos(vezes(2, q0), q1);
    const double v1 = normaVetorial(qAntes, q0), v2 = normaVetorial(q1, q2);
    const double alfa = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5;
    return mais(vezes(1 - alfa, q0), vezes(alfa, q1));
}

// The C2 cubic through the fit points, parameterised by chord length in
// space, as a chain of Bezier spans: a B-spline of degree 3 whose inner
// knots are threefold. Closed: periodic; open: each end leaves along the
// given tangent or the estimated one, at unit speed.
DefeitoSpline curvaPorPontosDeAjuste(const DadosSpline& dados, std::vector<PontoEspaco>& controles,
                                     std::vector<double>& nos) {
    auto iguais = [](PontoEspaco a, PontoEspaco b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    std::vector<PontoEspaco> q;
    for (const PontoEspaco& p : dados.ajuste)
        if (q.empty() || !iguais(p, q.back())) q.push_back(p);
    const bool fechada = dados.fechada || dados.periodica;
    if (fechada && q.size() > 2 && iguais(q.front(), q.back())) q.pop_back();
    if (q.size() < 2 || (fechada && q.size() < 3)) return DefeitoSpline::poucosPontos;
    if (fechada) q.push_back(q.front());
    const size_t m = q.size() - 1;  // spans
    std::vector<double> h(m);
    std::vector<PontoEspaco> inclinacao(m);
    for (size_t i = 0; i < m; ++i) {
        h[i] = norma(menos(q[i + 1], q[i]));
        inclinacao[i] = vezes(1 / h[i], menos(q[i + 1], q[i]));
    }
    // 3 (h[i] s[i-1] + h[i-1] s[i]): the right-hand side at an inner point.
    auto interior = [&](size_t i, size_t anterior) {
        return vezes(3, mais(vezes(h[i], inclinacao[anterior]), vezes(h[anterior], inclinacao[i])));
    };
    std::vector<PontoEspaco> tangente;
    if (fechada) {
        const size_t n = m;
        std::vector<double> a(n), b(n), c(n);
        tangente.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const size_t anterior = (i + n - 1) % n;
            a[i] = h[i];
            b[i] = 2 * (h[anterior] + h[i]);
            c[i] = h[anterior];
            tangente[i] = interior(i, anterior);
        }
        resolverCiclico(a, b, c, tangente);
        tangente.push_back(tangente.front());
    } else {
        const size_t n = m + 1;
        std::vector<double> a(n, 0), b(n, 0), c(n, 0);
        tangente.resize(n);
        // A unit direction: the given one, or the estimated one where none
        // (or none usable) is given.
        auto unitario = [](bool dada, PontoEspaco t, PontoEspaco estimada) {
            const double l = norma(t);
            if (!(dada && l > 0 && std::isfinite(l))) t = estimada, dada = false;
            const double le = norma(t);
            return le > 0 && std::isfinite(le) ? vezes(1 / le, t) : t;
        };
        std::vector<PontoEspaco> inverso(q.rbegin(), q.rend());
        b[0] = 1;
        tangente[0] = unitario(dados.temTangenteInicial, dados.tangenteInicial, tangenteEstimada(q));
        for (size_t i = 1; i < m; ++i) {
            a[i] = h[i];
            b[i] = 2 * (h[i - 1] + h[i]);
            c[i] = h[i - 1];
            tangente[i] = interior(i, i - 1);
        }
        b[m] = 1;
        tangente[m] = unitario(dados.temTangenteFinal, dados.tangenteFinal, vezes(-1, tangenteEstimada(inverso)));
        resolverTridiagonal(a, b, c, tangente);
    }
    controles.clear();
    nos.assign(4, 0.0);
    double t = 0;
    for (size_t i = 0; i < m; ++i) {
        controles.push_back(q[i]);
        controles.push_back(mais(q[i], vezes(h[i] / 3, tangente[i])));
        controles.push_back(menos(q[i + 1], vezes(h[i] / 3, tangente[i + 1])));
        t += h[i];
        for (int k = 0; k < (i + 1 < m ? 3 : 4); ++k) nos.push_back(t);
    }
    controles.push_back(q[m]);
    for (const PontoEspaco& p : controles)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return DefeitoSpline::valorInvalido;
    return DefeitoSpline::nenhum;
}

}  // namespace

namespace {

// Below this angle an arc's angles carry too few digits to place its ends:
// such a span is halved until its chord serves.
constexpr double varreduraMinima = 2e-4;
constexpr int profundidadeMaxima = 40;

// One piece made of the curve, with the span of the curve it stands for.
struct PecaCurva {
    Elemento elemento;
    double de, ate;
    PontoCurva a, b;
};

// The arc from a through m to b, when it sweeps enough to place its ends.
bool arcoPorTresPontos(PontoCurva a, PontoCurva m, PontoCurva b, Elemento& c) {
    double cx = 0, cy = 0, r = 0;
    if (!circuloPorTresPontos(a, m, b, cx, cy, r)) return false;
    c = Elemento{};
    c.tipo = tipoCirculo;
    c.x = cx;
    c.y = cy;
    c.raio = r;
    c.inicio = std::atan2(a.y - cy, a.x - cx);
    c.fim = std::atan2(b.y - cy, b.x - cx);
    normalizarAngulosArco(c);
    const double phi = varredura(c);
    return phi > varreduraMinima && phi < doisPiSistema - varreduraMinima;
}

// The arc from a to b that leaves a in the direction `rumo`, when it sweeps
// enough to place its ends.
bool arcoComRumo(PontoCurva a, PontoCurva rumo, PontoCurva b, Elemento& c) {
    const double l = std::hypot(rumo.x, rumo.y);
    const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
    if (!(l > 0) || !(d2 > 0)) return false;
    const double tx = rumo.x / l, ty = rumo.y / l;
    // Its signed curvature: positive where it turns left (anticlockwise).
    const double k = 2 * (tx * dy - ty * dx) / d2;
    if (k == 0 || !std::isfinite(1 / k)) return false;
    c = Elemento{};
    c.tipo = tipoCirculo;
    c.x = a.x - ty / k;
    c.y = a.y + tx / k;
    c.raio = 1 / k;
    c.inicio = std::atan2(a.y - c.y, a.x - c.x);
    c.fim = std::atan2(b.y - c.y, b.x - c.x);
    normalizarAngulosArco(c);
    const double phi = varredura(c);
    return phi > varreduraMinima && phi < doisPiSistema - varreduraMinima;
}

// The same arc run the other way.
Elemento arcoInvertido(Elemento c) {
    c.raio = -c.raio;
    std::swap(c.inicio, c.fim);
    normalizarAngulosArco(c);
    return c;
}

// Whether the chord from a to b runs along `rumo` as nearly as an arc that
// could be placed would: no arc leaving a that way sweeps enough.
bool cordaNoRumo(PontoCurva a, PontoCurva rumo, PontoCurva b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double angulo = std::atan2(rumo.x * dy - rumo.y * dx, rumo.x * dx + rumo.y * dy);
    return std::fabs(angulo) <= varreduraMinima / 2;
}

// The direction run backwards.
PontoCurva oposto(PontoCurva r) { return {-r.x, -r.y}; }

// Whether the curve's points, in order from a (the arc's start) to b (its
// end), run along the arc c: each within `limite` of its circle, none past
// its ends, and going round it once in its direction. A circle near every
// point is not enough: where the curve hardly moves or turns back (a span of
// bunched control points), the arc through three of its points may go the
// long way round, far from the curve.
bool curvaSegueArco(PontoCurva a, const std::vector<PontoCurva>& pontos, PontoCurva b, const Elemento& c, double limite) {
    const double r = std::fabs(c.raio), sentido = c.raio > 0 ? 1 : -1, total = varredura(c);
    const double folga = limite / r;
    double anterior = std::atan2(a.y - c.y, a.x - c.x), percorrido = 0;
    auto avancar = [&](PontoCurva q) {
        const double angulo = std::atan2(q.y - c.y, q.x - c.x);
        double passo = std::remainder(angulo - anterior, doisPiSistema);
        anterior = angulo;
        percorrido += sentido * passo;
        return percorrido >= -folga && percorrido <= total + folga;
    };
    for (const PontoCurva& q : pontos)
        if (std::fabs(std::hypot(q.x - c.x, q.y - c.y) - r) > limite || !avancar(q)) return false;
    return avancar(b) && std::fabs(percorrido - total) < piSistema;
}

// The ends of a curve whose pieces keep a direction there: the parameters
// of its start and end and the directions.
struct Extremos {
    double de = 0, ate = 0;
    RumosExtremos rumos;
    const PontoCurva* rumoInicio(double t) const { return rumos.temInicio && t == de ? &rumos.inicio : nullptr; }
    const PontoCurva* rumoFim(double t) const { return rumos.temFim && t == ate ? &rumos.fim : nullptr; }
};

// The arc from a to b (m a point of the curve between them) that keeps the
// direction at an end where one is kept (at the start where both are: the
// caller halves such a span), else the one through the three points; and
// whether the chord would keep that direction as nearly.
bool arcoDaPeca(PontoCurva a, PontoCurva m, PontoCurva b, const PontoCurva* rumoInicio, const PontoCurva* rumoFim,
                Elemento& c, bool& cordaServe) {
    cordaServe = true;
    if (rumoInicio) {
        cordaServe = cordaNoRumo(a, *rumoInicio, b);
        return arcoComRumo(a, *rumoInicio, b, c);
    }
    if (rumoFim) {
        cordaServe = cordaNoRumo(b, oposto(*rumoFim), a);
        if (!arcoComRumo(b, oposto(*rumoFim), a, c)) return false;
        c = arcoInvertido(c);
        return true;
    }
    return arcoPorTresPontos(a, m, b, c);
}

class Aproximacao {
public:
    Aproximacao(const CurvaParametrica& P, double limite, const Extremos& extremos)
        : P_(P), limite_(limite), extremos_(extremos) {}

    // The span from de to ate (ends a and b) as pieces appended to `saida`:
    // halved until an arc or the chord serves.
    void vao(double de, double ate, PontoCurva a, PontoCurva b, std::vector<PecaCurva>& saida) {
        struct Vao {
            double de, ate;
            PontoCurva a, b;
            int profundidade;
        };
        std::vector<Vao> pilha{{de, ate, a, b, 0}};
        while (!pilha.empty()) {
            const Vao v = pilha.back();
            pilha.pop_back();
            const double meio = v.de + (v.ate - v.de) / 2;
            const PontoCurva m = P_(meio);
            // A first span is sampled more finely: taken whole when it
            // holds, it must not hide a turn between its samples.
            amostrar(v.de, v.ate, v.profundidade == 0 ? 16 : 8, m, amostras_);
            double desvioCorda = 0;
            for (const PontoCurva& s : amostras_) desvioCorda = std::max(desvioCorda, distanciaAoSegmento(s, v.a, v.b));
            const bool ultimo = v.profundidade >= profundidadeMaxima;
            const bool mesmoPonto = v.a.x == v.b.x && v.a.y == v.b.y;
            // An arc where one serves, so that a curve bends from piece to
            // piece; the chord where the span is straight (no arc through
            // its points sweeps enough to place its ends). A span that
            // runs from the start to the end where both keep a direction
            // is halved (no one arc keeps both) unless its chord runs
            // along both.
            const PontoCurva* rumoInicio = extremos_.rumoInicio(v.de);
            const PontoCurva* rumoFim = extremos_.rumoFim(v.ate);
            const bool ambos = rumoInicio && rumoFim && !ultimo;
            Elemento c;
            bool cordaServe = true;
            if (ambos) {
                cordaServe = cordaNoRumo(v.a, *rumoInicio, v.b) && cordaNoRumo(v.b, oposto(*rumoFim), v.a);
            } else if (arcoDaPeca(v.a, m, v.b, rumoInicio, rumoFim, c, cordaServe) &&
                       curvaSegueArco(v.a, amostras_, v.b, c, ultimo ? 1e300 : limite_)) {
                saida.push_back({c, v.de, v.ate, v.a, v.b});
                continue;
            }
            if ((desvioCorda <= limite_ && cordaServe) || (ultimo && mesmoPonto)) {
                // A span whose ends coincide and whose points stay by them
                // is no piece at all.
                if (!mesmoPonto) saida.push_back({reta(v.a, v.b), v.de, v.ate, v.a, v.b});
                continue;
            }
            if (ultimo) {
                saida.push_back({reta(v.a, v.b), v.de, v.ate, v.a, v.b});
                continue;
            }
            pilha.push_back({meio, v.ate, m, v.b, v.profundidade + 1});
            pilha.push_back({v.de, meio, v.a, m, v.profundidade + 1});
        }
    }

private:
    void amostrar(double de, double ate, int quantas, PontoCurva meio, std::vector<PontoCurva>& pontos) const {
        pontos.clear();
        for (int k = 1; k < quantas; ++k) pontos.push_back(2 * k == quantas ? meio : P_(de + (ate - de) * k / quantas));
    }

    const CurvaParametrica& P_;
    double limite_;
    const Extremos& extremos_;
    std::vector<PontoCurva> amostras_;
};

// Pieces p and q that follow each other made one in p, where one arc (or
// the chord) through their outer ends and the point of the curve farthest
// from both among sixteen along each piece follows the curve within
// `tolerancia` at those points; the outer ends stay where they were. Each
// piece is sampled over its own span, so that a piece where the curve
// hardly moves (a degenerate span) takes no samples from the other. Where
// the two reach an end of the curve that keeps its direction, the arc keeps
// it too. False, p unchanged, where none does.
bool juntarPecas(const CurvaParametrica& P, PecaCurva& p, const PecaCurva& q, double tolerancia,
                 const Extremos& extremos) {
    PecaCurva juntas{Elemento{}, p.de, q.ate, p.a, q.b};
    std::vector<PontoCurva> amostras;
    for (const PecaCurva* parte : {static_cast<const PecaCurva*>(&p), &q}) {
        for (int k = 1; k < 16; ++k) amostras.push_back(P(parte->de + (parte->ate - parte->de) * k / 16));
        if (parte == &p) amostras.push_back(p.b);
    }
    PontoCurva m = p.b;
    double longe = -1;
    for (const PontoCurva& s : amostras) {
        const double d = std::min(std::hypot(s.x - juntas.a.x, s.y - juntas.a.y), std::hypot(s.x - juntas.b.x, s.y - juntas.b.y));
        if (d > longe) longe = d, m = s;
    }
    double desvioCorda = 0;
    for (const PontoCurva& s : amostras) desvioCorda = std::max(desvioCorda, distanciaAoSegmento(s, juntas.a, juntas.b));
    const PontoCurva* rumoInicio = extremos.rumoInicio(juntas.de);
    const PontoCurva* rumoFim = extremos.rumoFim(juntas.ate);
    const bool ambos = rumoInicio && rumoFim;
    Elemento c;
    bool cordaServe = true;
    if (ambos)
        cordaServe = cordaNoRumo(juntas.a, *rumoInicio, juntas.b) && cordaNoRumo(juntas.b, oposto(*rumoFim), juntas.a);
    if (!ambos && arcoDaPeca(juntas.a, m, juntas.b, rumoInicio, rumoFim, c, cordaServe) &&
        curvaSegueArco(juntas.a, amostras, juntas.b, c, tolerancia)) {
        juntas.elemento = c;
    } else if (desvioCorda <= tolerancia && cordaServe && (juntas.a.x != juntas.b.x || juntas.a.y != juntas.b.y)) {
        juntas.elemento = reta(juntas.a, juntas.b);
    } else {
        return false;
    }
    p = juntas;
    return true;
}

// Each piece whose chord is shorter than `menorPeca` made one with the
// piece before it, or else with the one after it, where juntarPecas can;
// one pass, each piece tried once.
void juntarPecasCurtas(const CurvaParametrica& P, std::vector<PecaCurva>& pecas, double menorPeca, double tolerancia,
                       const Extremos& extremos) {
    const auto curta = [menorPeca](const PecaCurva& p) { return std::hypot(p.b.x - p.a.x, p.b.y - p.a.y) < menorPeca; };
    std::vector<PecaCurva> saida;
    saida.reserve(pecas.size());
    for (size_t i = 0; i < pecas.size(); ++i) {
        PecaCurva atual = pecas[i];
        const bool anteriorCurta = !saida.empty() && curta(saida.back());
        if ((curta(atual) || anteriorCurta) && !saida.empty() && juntarPecas(P, saida.back(), atual, tolerancia, extremos))
            continue;
        if (curta(atual) && i + 1 < pecas.size() && juntarPecas(P, atual, pecas[i + 1], tolerancia, extremos)) ++i;
        saida.push_back(atual);
    }
    pecas = std::move(saida);
}

}  // namespace

void aproximarCurvaPorArcos(const CurvaParametrica& P, const std::vector<double>& quebras, int32_t divisoes,
                            bool fechada, double tolerancia, double menorPeca,
                            const std::function<void(const Elemento&)>& guardar, const RumosExtremos& rumos) {
    if (quebras.size() < 2) return;
    const Extremos extremos{quebras.front(), quebras.back(), rumos};
    Aproximacao aproximacao(P, std::max(std::fabs(tolerancia), 1e-12) / 2, extremos);
    const int32_t partes = std::max(1, divisoes);
    std::vector<PecaCurva> pecas;
    const PontoCurva primeiro = P(quebras.front());
    PontoCurva a = primeiro;
    for (size_t q = 0; q + 1 < quebras.size(); ++q) {
        const double de = quebras[q], ate = quebras[q + 1];
        if (!(ate > de)) continue;
        for (int32_t k = 0; k < partes; ++k) {
            const double t0 = k == 0 ? de : de + (ate - de) * k / partes;
            const double t1 = k == partes - 1 ? ate : de + (ate - de) * (k + 1) / partes;
            const bool fim = q + 2 == quebras.size() && k == partes - 1;
            const PontoCurva b = fim && fechada ? primeiro : P(t1);
            aproximacao.vao(t0, t1, a, b, pecas);
            a = b;
        }
    }
    if (menorPeca > 0) juntarPecasCurtas(P, pecas, menorPeca, std::max(std::fabs(tolerancia), 1e-12), extremos);
    for (const PecaCurva& p : pecas) guardar(p.elemento);
}

DefeitoSpline CurvaNURBS::montar(const DadosSpline& dados, CurvaNURBS& curva, const ProjecaoEspaco& projetar) {
    curva = CurvaNURBS{};
    const bool fechada = dados.fechada || dados.periodica;
    auto noPlano = [&projetar](const std::vector<PontoEspaco>& pontos) {
        std::vector<PontoCurva> r;
        r.reserve(pontos.size());
        for (const PontoEspaco& p : pontos) r.push_back(projetar ? projetar(p) : PontoCurva{p.x, p.y});
        return r;
    };
    if (dados.controles.empty()) {
        if (dados.ajuste.empty()) return DefeitoSpline::poucosPontos;
        std::vector<PontoEspaco> controles;
        const DefeitoSpline d = curvaPorPontosDeAjuste(dados, controles, curva.nos_);
        if (d != DefeitoSpline::nenhum) return d;
        curva.controles_ = noPlano(controles);
        for (const PontoCurva& q : curva.controles_)
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) return DefeitoSpline::valorInvalido;
        curva.grau_ = 3;
        curva.presaInicio_ = curva.presaFim_ = true;
        return DefeitoSpline::nenhum;
    }
    std::vector<PontoCurva> c = noPlano(dados.controles);
    std::vector<double> w = dados.pesos;
    std::vector<double> u = dados.nos;
    const size_t n = c.size();
    if (n < 2) return DefeitoSpline::poucosPontos;
    int64_t p = dados.grau;
    if (p == 0) p = u.size() > n + 1 ? static_cast<int64_t>(u.size() - n - 1) : std::min<int64_t>(3, static_cast<int64_t>(n) - 1);
    if (p < 1 || p > grauMaximoSpline) return DefeitoSpline::grau;
    const size_t g = static_cast<size_t>(p);
    if (n < g + 1) return DefeitoSpline::poucosPontos;
    if (!w.empty() && w.size() != n) return DefeitoSpline::pesos;
    for (double peso : w)
        if (!(peso > 0) || !std::isfinite(peso)) return DefeitoSpline::pesos;
    for (double no : u)
        if (!std::isfinite(no)) return DefeitoSpline::valorInvalido;
    // Closed curves whose control points do not repeat their start: the
    // first `g` points are taken again at the end.
    auto enrolar = [&]() {
        for (size_t i = 0; i < g; ++i) c.push_back(c[i]);
        if (!w.empty())
            for (size_t i = 0; i < g; ++i) w.push_back(w[i]);
    };
    if (u.empty()) {
        if (fechada) {
            enrolar();
            for (size_t i = 0; i < c.size() + g + 1; ++i) u.push_back(static_cast<double>(i));
        } else {
            for (size_t i = 0; i <= g; ++i) u.push_back(0);
            for (size_t i = 1; i < n - g; ++i) u.push_back(static_cast<double>(i));
            for (size_t i = 0; i <= g; ++i) u.push_back(static_cast<double>(n - g));
        }
    } else if (u.size() == n + g + 1) {
        // As given: clamped or not, closed by its own points.
    } else if (fechada && u.size() == n + 1) {
        // A periodic knot vector over the points once round: extended by
        // its period on both sides, the points wrapped.
        const double periodo = u[n] - u[0];
        std::vector<double> v;
        for (size_t i = n - g; i < n; ++i) v.push_back(u[i] - periodo);
        v.insert(v.end(), u.begin(), u.end());
        for (size_t i = 1; i <= g; ++i) v.push_back(u[i] + periodo);
        u = std::move(v);
        enrolar();
    } else if (fechada && u.size() == n + 2 * g + 1) {
        enrolar();
    } else {
        return DefeitoSpline::contagemNos;
    }
    for (size_t i = 1; i < u.size(); ++i)
        if (u[i] < u[i - 1]) return DefeitoSpline::nosDecrescentes;
    const size_t total = c.size();
    if (!(u[total] > u[g])) return DefeitoSpline::nosDecrescentes;
    for (const PontoCurva& q : c)
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return DefeitoSpline::valorInvalido;
    curva.grau_ = static_cast<int32_t>(g);
    curva.controles_ = std::move(c);
    curva.pesos_ = std::move(w);
    // Equal weights make no rational curve: the points are then taken as they are.
    if (!curva.pesos_.empty() &&
        std::all_of(curva.pesos_.begin(), curva.pesos_.end(), [&](double x) { return x == curva.pesos_[0]; }))
        curva.pesos_.clear();
    curva.nos_ = std::move(u);
    curva.presaInicio_ = curva.nos_[1] == curva.nos_[g];
    curva.presaFim_ = curva.nos_[total] == curva.nos_[total + g - 1];
    return DefeitoSpline::nenhum;
}

PontoCurva CurvaNURBS::ponto(double u) const {
    const size_t n = controles_.size(), p = static_cast<size_t>(grau_);
    if (u <= inicio()) {
        if (presaInicio_) return controles_.front();
        u = inicio();
    }
    if (u >= fim()) {
        if (presaFim_) return controles_.back();
        u = fim();
    }
    const auto& U = nos_;
    // The span [U[k], U[k+1]) holding u, never an empty one.
    size_t k = static_cast<size_t>(std::upper_bound(U.begin() + static_cast<std::ptrdiff_t>(p),
                                                    U.begin() + static_cast<std::ptrdiff_t>(n), u) -
                                   U.begin()) -
               1;
    while (k > p && !(U[k] < U[k + 1])) --k;
    std::array<double, grauMaximoSpline + 1> dx{}, dy{}, dw{};
    for (size_t j = 0; j <= p; ++j) {
        const size_t i = k - p + j;
        const double w = pesos_.empty() ? 1 : pesos_[i];
        dx[j] = controles_[i].x * w;
        dy[j] = controles_[i].y * w;
        dw[j] = w;
    }
    for (size_t r = 1; r <= p; ++r)
        for (size_t j = p; j >= r; --j) {
            const double base = U[j + k - p], den = U[j + 1 + k - r] - base;
            const double a = den > 0 ? (u - base) / den : 0;
            dx[j] = (1 - a) * dx[j - 1] + a * dx[j];
            dy[j] = (1 - a) * dy[j - 1] + a * dy[j];
            dw[j] = (1 - a) * dw[j - 1] + a * dw[j];
        }
    if (pesos_.empty()) return {dx[p], dy[p]};
    return {dx[p] / dw[p], dy[p] / dw[p]};
}

RumosExtremos CurvaNURBS::rumos() const {
    RumosExtremos r;
    const size_t n = controles_.size();
    const auto rumo = [&](size_t ponta, bool adiante, PontoCurva& saida) {
        const PontoCurva p = controles_[ponta];
        for (size_t k = 1; k < n; ++k) {
            const PontoCurva q = controles_[adiante ? ponta + k : ponta - k];
            if (q.x != p.x || q.y != p.y) {
                saida = adiante ? PontoCurva{q.x - p.x, q.y - p.y} : PontoCurva{p.x - q.x, p.y - q.y};
                return true;
            }
        }
        return false;
    };
    if (n == 0) return r;
    if (presaInicio_) r.temInicio = rumo(0, true, r.inicio);
    if (presaFim_) r.temFim = rumo(n - 1, false, r.fim);
    return r;
}

std::vector<double> CurvaNURBS::quebras() const {
    std::vector<double> q;
    const size_t n = controles_.size();
    for (size_t i = static_cast<size_t>(grau_); i <= n; ++i)
        if (q.empty() || nos_[i] > q.back()) q.push_back(nos_[i]);
    return q;
}

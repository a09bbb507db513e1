// Drawings of closed outlines made at random from a seed and written as DXF
// entities by a table of forms, each outline with its true area worked out
// here, apart from the kernel: the shoelace over its vertices plus the
// circular segment of every arc.
//
// A form is one way of writing an outline (its pieces as LINE and ARC, one
// LWPOLYLINE, one POLYLINE, one CIRCLE): a function that draws its own
// outline into the request's circle and says what it wrote. A new form (an
// ELLIPSE, a SPLINE) is one function of the type `Escrever` and one row of
// `formas()`; the drawing picks among the rows, so every drawing after that
// may hold it. The curves (ELLIPSE, SPLINE) take their area from the true
// curve, worked out here too, and allow the reader's geometric tolerance.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/curvas_nurbs.h"

namespace gerador {

// splitmix64: the same numbers from a seed on every platform and library.
class Aleatorio {
public:
    explicit Aleatorio(uint64_t semente) : estado_(semente) {}
    uint64_t proximo() {
        uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniforme(double a, double b) { return a + (b - a) * static_cast<double>(proximo() >> 11) * 0x1.0p-53; }
    // Spread evenly over the orders of magnitude between a and b.
    double logUniforme(double a, double b) { return std::exp(uniforme(std::log(a), std::log(b))); }
    int inteiro(int a, int b) { return a + static_cast<int>(proximo() % static_cast<uint64_t>(b - a + 1)); }
    bool sorte(double p) { return uniforme(0, 1) < p; }

private:
    uint64_t estado_;
};

constexpr double pi = 3.14159265358979323846;

// A vertex of an outline and the piece from it to the next vertex: straight
// for bulge 0, else the arc whose included angle is 4 atan(bulge),
// counter-clockwise for a positive bulge (the DXF polyline's own measure).
struct Vertice {
    double x = 0, y = 0, bojo = 0;
};

// A closed outline: its vertices in order, the last piece going back to the
// first vertex.
struct Contorno {
    std::vector<Vertice> v;
};

// The circle a piece's arc lies on: its centre, its radius and the angles
// of the piece's ends seen from it.
struct Arco {
    double cx, cy, r, a1, a2;
};

inline Arco arcoDaPeca(const Vertice& a, const Vertice& b) {
    const double corda = std::hypot(b.x - a.x, b.y - a.y);
    const double xm = (a.x + b.x) / 2, ym = (a.y + b.y) / 2;
    const double nx = -(b.y - a.y) / corda, ny = (b.x - a.x) / corda;
    // The centre lies on the chord's left for a positive bulge, at this
    // distance from its middle.
    const double d = (corda / 2) * (1 - a.bojo * a.bojo) / (2 * a.bojo);
    Arco c{xm + nx * d, ym + ny * d, 0, 0, 0};
    c.r = std::hypot(a.x - c.cx, a.y - c.cy);
    c.a1 = std::atan2(a.y - c.cy, a.x - c.cx);
    c.a2 = std::atan2(b.y - c.cy, b.x - c.cx);
    return c;
}

// The area between a piece's chord and its arc, signed as its bulge: on a
// counter-clockwise outline the arc of a positive bulge lies outside.
inline double areaSegmento(const Vertice& a, const Vertice& b) {
    if (a.bojo == 0) return 0;
    const double corda = std::hypot(b.x - a.x, b.y - a.y);
    const double angulo = 4 * std::atan(std::fabs(a.bojo));
    const double r = corda / (2 * std::sin(angulo / 2));
    return (a.bojo > 0 ? 1 : -1) * r * r / 2 * (angulo - std::sin(angulo));
}

// The signed area of a closed outline (positive counter-clockwise).
inline double areaContorno(const Contorno& c) {
    double a = 0;
    for (size_t i = 0; i < c.v.size(); ++i) {
        const Vertice& p = c.v[i];
        const Vertice& q = c.v[(i + 1) % c.v.size()];
        a += (p.x * q.y - q.x * p.y) / 2 + areaSegmento(p, q);
    }
    return a;
}

// A point `t` of the way along a piece (0 its start, 1 its end).
inline std::pair<double, double> pontoDaPeca(const Vertice& a, const Vertice& b, double t) {
    if (a.bojo == 0) return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    const Arco c = arcoDaPeca(a, b);
    const double varredura = 4 * std::atan(a.bojo);
    const double ang = c.a1 + t * varredura;
    return {c.cx + c.r * std::cos(ang), c.cy + c.r * std::sin(ang)};
}

// The nearest and farthest any point of the outline lies from the origin,
// by 16 steps along every piece (the nearest taken a little closer, since
// the steps can step over it).
inline std::pair<double, double> alcances(const Contorno& c) {
    double menor = 1e300, maior = 0;
    for (size_t i = 0; i < c.v.size(); ++i)
        for (int k = 0; k < 16; ++k) {
            const auto [x, y] = pontoDaPeca(c.v[i], c.v[(i + 1) % c.v.size()], k / 16.0);
            const double d = std::hypot(x, y);
            menor = std::min(menor, d);
            maior = std::max(maior, d);
        }
    return {menor * 0.97, maior};
}

// The shortest chord of the outline.
inline double menorCorda(const Contorno& c) {
    double m = 1e300;
    for (size_t i = 0; i < c.v.size(); ++i) {
        const Vertice& p = c.v[i];
        const Vertice& q = c.v[(i + 1) % c.v.size()];
        m = std::min(m, std::hypot(q.x - p.x, q.y - p.y));
    }
    return m;
}

// The same outline run the other way.
inline Contorno invertido(const Contorno& c) {
    Contorno r = c;
    const size_t n = c.v.size();
    for (size_t i = 0; i < n; ++i) {
        r.v[i] = c.v[n - 1 - i];
        // The piece from r[i] to r[i+1] is the piece from c[n-2-i] to c[n-1-i] reversed.
        r.v[i].bojo = -c.v[(2 * n - 2 - i) % n].bojo;
    }
    return r;
}

// ------------------------------------------------------------ shapes
// Each shape lies round the origin, about a unit across; the piece count is
// a wish that a shape of its own count may ignore.

// A regular polygon of n sides with bulges: straight, outward up to a half
// circle, or inward as far as keeps the sides apart.
inline Contorno poligonoComBojos(Aleatorio& g, int n) {
    Contorno c;
    n = std::max(n, 3);
    const double inicio = g.uniforme(0, 2 * pi);
    const double dentro = std::min(0.9, 0.4 / std::tan(pi / n));
    for (int i = 0; i < n; ++i) {
        const double a = inicio + 2 * pi * i / n;
        const double tipo = g.uniforme(0, 1);
        const double bojo = tipo < 0.4 ? 0 : (tipo < 0.8 ? g.uniforme(0.01, 1) : -g.uniforme(0.01, dentro));
        c.v.push_back({std::cos(a), std::sin(a), bojo});
    }
    return c;
}

// Two pieces: a half disc (the issue of arcs through 0 degrees), a major
// segment, a lens, or a whole circle of two half arcs.
inline Contorno duasPecas(Aleatorio& g, int) {
    Contorno c;
    const double a = g.uniforme(0, 2 * pi);
    const Vertice p{std::cos(a), std::sin(a), 0}, q{-std::cos(a), -std::sin(a), 0};
    switch (g.inteiro(0, 3)) {
        case 0: c.v = {{p.x, p.y, 1}, q}; break;
        case 1: c.v = {{p.x, p.y, g.uniforme(1.05, 3)}, q}; break;
        case 2: c.v = {{p.x, p.y, g.uniforme(0.05, 1)}, {q.x, q.y, g.uniforme(0.05, 1)}}; break;
        default: c.v = {{p.x, p.y, 1}, {q.x, q.y, 1}}; break;
    }
    return c;
}

// A wavy circle of n straight sides, as CAD programs flatten curves.
inline Contorno circuloOndulado(Aleatorio& g, int n) {
    Contorno c;
    n = std::max(n, 3);
    const double amplitude = g.uniforme(0.02, 0.2), fase = g.uniforme(0, 2 * pi);
    const int ondas = g.inteiro(2, 30);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * pi * i / n;
        const double r = 1 + amplitude * std::sin(ondas * a + fase);
        c.v.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return c;
}

// A star of n points (2n straight sides): an outline that is not convex.
inline Contorno estrela(Aleatorio& g, int n) {
    Contorno c;
    const int pontas = std::max(3, n / 2);
    const double interno = g.uniforme(0.35, 0.9), inicio = g.uniforme(0, 2 * pi);
    for (int i = 0; i < 2 * pontas; ++i) {
        const double a = inicio + pi * i / pontas, r = i % 2 ? interno : 1;
        c.v.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return c;
}

// A rectangle whose corners are rounded by quarter arcs (or left sharp):
// lines and arcs meeting tangentially.
inline Contorno retanguloArredondado(Aleatorio& g, int) {
    Contorno c;
    const double w = g.uniforme(0.5, 1), h = g.uniforme(0.3, 1);
    const double quarto = std::tan(pi / 8);
    // Corners counter-clockwise from the lower right: the corner point and
    // the directions of the side that comes in and of the one that leaves.
    const double cantos[4][6] = {{w, -h, 1, 0, 0, 1}, {w, h, 0, 1, -1, 0}, {-w, h, -1, 0, 0, -1}, {-w, -h, 0, -1, 1, 0}};
    for (const auto& k : cantos) {
        const double r = g.sorte(0.2) ? 0 : g.uniforme(0.02, 0.45) * std::min(w, h) * 2;
        if (r == 0) {
            c.v.push_back({k[0], k[1], 0});
            continue;
        }
        c.v.push_back({k[0] - r * k[2], k[1] - r * k[3], quarto});
        c.v.push_back({k[0] + r * k[4], k[1] + r * k[5], 0});
    }
    return c;
}

// The tolerance within which the import joins the ends of pieces.
constexpr double toleranciaLigacao = 0.01;

// Whether two vertices of the outline, scaled by `escala`, lie within `d`
// of each other: ends of pieces that do not meet, which the import cannot
// tell from a join where they lie within its tolerance (a star of
// thousands of points a few tenths across, its tips 0.00025 apart). A
// drawing meant for cutting keeps them apart: its joins are known only to
// that tolerance, and no cut tells points that close apart; the shape is
// drawn again with fewer pieces. By cells of the distance's size, so that
// an outline of many thousand pieces is checked in time that grows with
// its size.
inline bool pontasProximas(const Contorno& c, double escala, double d) {
    std::vector<std::pair<std::pair<long long, long long>, size_t>> celulas;
    const auto celula = [&](const Vertice& v, long long dx, long long dy) {
        return std::make_pair(static_cast<long long>(std::floor(v.x * escala / d)) + dx,
                              static_cast<long long>(std::floor(v.y * escala / d)) + dy);
    };
    for (size_t i = 0; i < c.v.size(); ++i) celulas.push_back({celula(c.v[i], 0, 0), i});
    std::sort(celulas.begin(), celulas.end());
    for (size_t i = 0; i < c.v.size(); ++i)
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                const auto chave = celula(c.v[i], dx, dy);
                auto k = std::lower_bound(celulas.begin(), celulas.end(), std::make_pair(chave, size_t{0}));
                for (; k != celulas.end() && k->first == chave; ++k) {
                    const Vertice& w = c.v[k->second];
                    if (k->second != i && std::hypot(w.x - c.v[i].x, w.y - c.v[i].y) * escala <= d) return true;
                }
            }
    return false;
}

// The nearest a point comes to a piece, by its chords of a 32nd of it.
inline double distanciaAPeca(double x, double y, const Vertice& a, const Vertice& b) {
    double menor = 1e300;
    auto anterior = pontoDaPeca(a, b, 0);
    for (int k = 1; k <= 32; ++k) {
        const auto atual = pontoDaPeca(a, b, k / 32.0);
        const double dx = atual.first - anterior.first, dy = atual.second - anterior.second;
        const double comprimento2 = dx * dx + dy * dy;
        const double t = comprimento2 > 0
                             ? std::clamp(((x - anterior.first) * dx + (y - anterior.second) * dy) / comprimento2, 0.0, 1.0)
                             : 0.0;
        menor = std::min(menor, std::hypot(anterior.first + t * dx - x, anterior.second + t * dy - y));
        anterior = atual;
    }
    return menor;
}

// The direction a piece leaves its start (t 0) or reaches its end (t 1) in.
inline double direcaoNaPonta(const Vertice& a, const Vertice& b, double t) {
    const double passo = t == 0 ? 1e-6 : -1e-6;
    const auto p = pontoDaPeca(a, b, t), q = pontoDaPeca(a, b, t + passo);
    return t == 0 ? std::atan2(q.second - p.second, q.first - p.first) : std::atan2(p.second - q.second, p.first - q.first);
}

// Whether two neighbouring pieces run together: the middle of one, scaled
// by `escala`, lies within `d` of the other, as the sides of a spike
// narrower than the tolerance do for half their length; or they meet at a
// point sharper than `agudo` (radians), which the import, measuring
// directions to its tolerance, takes for one line drawn back over itself.
inline bool pecasJuntas(const Contorno& c, double escala, double d, double agudo) {
    const size_t n = c.v.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        const Vertice& a = c.v[i];
        const Vertice& b = c.v[(i + 1) % n];
        const auto [mx, my] = pontoDaPeca(a, b, 0.5);
        const Vertice& antes = c.v[(i + n - 1) % n];
        const Vertice& depois = c.v[(i + 2) % n];
        if (distanciaAPeca(mx, my, antes, a) * escala <= d || distanciaAPeca(mx, my, b, depois) * escala <= d) return true;
        // The angle between the way back along the piece before and the
        // way on along this one.
        const double volta = std::remainder(direcaoNaPonta(antes, a, 1) + pi - direcaoNaPonta(a, b, 0), 2 * pi);
        if (std::fabs(volta) < agudo) return true;
    }
    return false;
}

// ------------------------------------------------------------ writing
inline std::string numero(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

inline void par(std::string& t, int codigo, const std::string& valor) {
    t += std::to_string(codigo) + "\n" + valor + "\n";
}

// A request: draw one outline round (cx, cy) within `raio` of it, of at
// most `pecasMaximas` pieces none shorter than `menorPeca`; where pieces are
// written apart, the ends that meet may lie up to `perturbacao` apart;
// `aberto` leaves one piece out, so that the outline cannot close.
struct Pedido {
    double cx = 0, cy = 0, raio = 1;
    int pecasMaximas = 100;
    double menorPeca = 0.05;
    double perturbacao = 0;
    bool aberto = false;
};

// What a form wrote: the entities, the true area enclosed (0 when open),
// the radius of a disc round the centre that lies inside the outline, and
// the number of pieces.
struct Escrito {
    std::string dxf;
    double area = 0;
    double raioInterno = 0;
    int pecas = 0;
    // How far the area of pieces that follow a curve within the geometric
    // tolerance may lie from the true one (that tolerance times the
    // outline's length, and the ends' moves times the length of the lines
    // that close a curve); 0 for outlines of lines and arcs, whose area the
    // relative measure alone judges.
    double folgaArea = 0;
    // The outline as written, followed by short straight steps (within a
    // thousandth of its size of the true curve), for tests that measure
    // where outlines lie against each other.
    std::vector<apoio::P2> tracado;
};

// The steps of a closed outline of lines and bulged pieces.
inline std::vector<apoio::P2> tracarContorno(const Contorno& c) {
    std::vector<apoio::P2> t;
    for (size_t i = 0; i < c.v.size(); ++i) {
        const Vertice& a = c.v[i];
        const Vertice& b = c.v[(i + 1) % c.v.size()];
        const int passos = a.bojo == 0 ? 1 : 32;
        for (int k = 0; k < passos; ++k) {
            const auto [x, y] = pontoDaPeca(a, b, static_cast<double>(k) / passos);
            t.push_back({x, y});
        }
    }
    return t;
}
// The steps of a curve from t0 to t1.
template <typename F>
std::vector<apoio::P2> tracarCurva(F&& ponto, double t0, double t1, int passos = 720) {
    std::vector<apoio::P2> t;
    for (int k = 0; k <= passos; ++k) t.push_back(ponto(t0 + (t1 - t0) * k / passos));
    return t;
}

// A form: false when it cannot write what is asked (an open circle).
using Escrever = bool (*)(Aleatorio&, const Pedido&, Escrito&);

// A shape of the vertex kinds above, turned, maybe reversed, started at any
// vertex, scaled into the request's circle with its pieces long enough, the
// ends of those that do not meet apart and no neighbours running together.
// False when even few pieces come out too short or too close.
inline bool contornoAoAcaso(Aleatorio& g, const Pedido& pedido, Contorno& saida) {
    using Forma = Contorno (*)(Aleatorio&, int);
    const Forma formas[] = {poligonoComBojos, duasPecas, circuloOndulado, estrela, retanguloArredondado};
    const int qual = g.inteiro(0, 4);
    // The piece count spread over its orders of magnitude.
    int n = static_cast<int>(std::lround(g.logUniforme(3, std::max(3, pedido.pecasMaximas))));
    for (int tentativa = 0; tentativa < 12; ++tentativa, n = std::max(3, n / 2)) {
        Contorno c = formas[qual](g, n);
        if (static_cast<int>(c.v.size()) > pedido.pecasMaximas) continue;
        if (g.sorte(0.5)) c = invertido(c);
        const size_t inicio = static_cast<size_t>(g.inteiro(0, static_cast<int>(c.v.size()) - 1));
        std::rotate(c.v.begin(), c.v.begin() + static_cast<std::ptrdiff_t>(inicio), c.v.end());
        const double escala = pedido.raio / alcances(c).second;
        if (menorCorda(c) * escala < pedido.menorPeca) continue;
        if (pontasProximas(c, escala, toleranciaLigacao + pedido.perturbacao) ||
            pecasJuntas(c, escala, toleranciaLigacao + pedido.perturbacao, 2 * toleranciaLigacao))
            continue;
        for (Vertice& v : c.v) v = {pedido.cx + v.x * escala, pedido.cy + v.y * escala, v.bojo};
        saida = c;
        return true;
    }
    return false;
}

inline void preencher(const Contorno& c, const Pedido& pedido, Escrito& e) {
    Contorno centrado = c;
    for (Vertice& v : centrado.v) v.x -= pedido.cx, v.y -= pedido.cy;
    e.area = pedido.aberto ? 0 : std::fabs(areaContorno(centrado));
    e.raioInterno = alcances(centrado).first;
    e.pecas = static_cast<int>(c.v.size()) - (pedido.aberto ? 1 : 0);
    e.tracado = tracarContorno(c);
}

// A point moved by up to `d` in a direction at random.
inline std::pair<double, double> perturbado(Aleatorio& g, double x, double y, double d) {
    const double a = g.uniforme(0, 2 * pi), r = g.uniforme(0, d);
    return {x + r * std::cos(a), y + r * std::sin(a)};
}

// An angle in degrees written as any of its turns.
inline std::string anguloAoAcaso(Aleatorio& g, double radianos) {
    return numero(radianos * 180 / pi + 360.0 * g.inteiro(-1, 1));
}

// Every piece an entity of its own, in an order and (for lines) a direction
// at random, each end moved by up to half the join perturbation (a line's in
// any direction, an arc's along its circle).
inline bool escreverLinhasEArcos(Aleatorio& g, const Pedido& pedido, Escrito& e) {
    Contorno c;
    if (!contornoAoAcaso(g, pedido, c)) return false;
    preencher(c, pedido, e);
    const size_t n = c.v.size();
    std::vector<size_t> ordem;
    for (size_t i = 0; i < n - (pedido.aberto ? 1 : 0); ++i) ordem.push_back(i);
    for (size_t i = ordem.size(); i > 1; --i) std::swap(ordem[i - 1], ordem[static_cast<size_t>(g.inteiro(0, static_cast<int>(i) - 1))]);
    // Each vertex moved once for the piece that ends there and once for the
    // one that starts there.
    std::vector<std::pair<double, double>> fins(n), inicios(n);
    for (size_t i = 0; i < n; ++i) {
        fins[i] = perturbado(g, c.v[i].x, c.v[i].y, pedido.perturbacao / 2);
        inicios[i] = perturbado(g, c.v[i].x, c.v[i].y, pedido.perturbacao / 2);
    }
    for (size_t i : ordem) {
        const size_t j = (i + 1) % n;
        const Vertice a{inicios[i].first, inicios[i].second, c.v[i].bojo};
        const Vertice b{fins[j].first, fins[j].second, 0};
        if (a.bojo == 0) {
            const bool trocar = g.sorte(0.5);
            const Vertice& p = trocar ? b : a;
            const Vertice& q = trocar ? a : b;
            par(e.dxf, 0, "LINE");
            par(e.dxf, 8, "0");
            par(e.dxf, 10, numero(p.x));
            par(e.dxf, 20, numero(p.y));
            par(e.dxf, 11, numero(q.x));
            par(e.dxf, 21, numero(q.y));
            continue;
        }
        // An ARC runs counter-clockwise from its start angle to its end. It
        // has no ends of its own: its joins are off by the rounding of its
        // angles, so its ends move along its true circle.
        Arco arco = arcoDaPeca(c.v[i], {c.v[j].x, c.v[j].y, 0});
        const double deslocamento = pedido.perturbacao / 2 / arco.r;
        arco.a1 += g.uniforme(-deslocamento, deslocamento);
        arco.a2 += g.uniforme(-deslocamento, deslocamento);
        par(e.dxf, 0, "ARC");
        par(e.dxf, 8, "0");
        par(e.dxf, 10, numero(arco.cx));
        par(e.dxf, 20, numero(arco.cy));
        par(e.dxf, 40, numero(arco.r));
        par(e.dxf, 50, anguloAoAcaso(g, a.bojo > 0 ? arco.a1 : arco.a2));
        par(e.dxf, 51, anguloAoAcaso(g, a.bojo > 0 ? arco.a2 : arco.a1));
    }
    return true;
}

// The vertices of a polyline: closed by its flag, or open with the first
// vertex written again at the end (moved by up to the join perturbation);
// an open outline leaves out its last piece.
inline std::vector<Vertice> verticesDaPolilinha(Aleatorio& g, const Pedido& pedido, const Contorno& c, bool& fechada) {
    std::vector<Vertice> v = c.v;
    fechada = !pedido.aberto && g.sorte(0.6);
    if (pedido.aberto) {
        v.back().bojo = 0;
    } else if (!fechada) {
        const auto [x, y] = perturbado(g, v.front().x, v.front().y, pedido.perturbacao);
        v.push_back({x, y, 0});
    }
    return v;
}

inline bool escreverPolilinhaLeve(Aleatorio& g, const Pedido& pedido, Escrito& e) {
    Contorno c;
    if (!contornoAoAcaso(g, pedido, c)) return false;
    preencher(c, pedido, e);
    bool fechada = false;
    const std::vector<Vertice> v = verticesDaPolilinha(g, pedido, c, fechada);
    par(e.dxf, 0, "LWPOLYLINE");
    par(e.dxf, 8, "0");
    par(e.dxf, 90, std::to_string(v.size()));
    par(e.dxf, 70, fechada ? "1" : "0");
    for (const Vertice& p : v) {
        par(e.dxf, 10, numero(p.x));
        par(e.dxf, 20, numero(p.y));
        if (p.bojo != 0) par(e.dxf, 42, numero(p.bojo));
    }
    return true;
}

inline bool escreverPolilinha(Aleatorio& g, const Pedido& pedido, Escrito& e) {
    Contorno c;
    if (!contornoAoAcaso(g, pedido, c)) return false;
    preencher(c, pedido, e);
    bool fechada = false;
    const std::vector<Vertice> v = verticesDaPolilinha(g, pedido, c, fechada);
    par(e.dxf, 0, "POLYLINE");
    par(e.dxf, 8, "0");
    par(e.dxf, 66, "1");
    par(e.dxf, 70, fechada ? "1" : "0");
    for (const Vertice& p : v) {
        par(e.dxf, 0, "VERTEX");
        par(e.dxf, 8, "0");
        par(e.dxf, 10, numero(p.x));
        par(e.dxf, 20, numero(p.y));
        if (p.bojo != 0) par(e.dxf, 42, numero(p.bojo));
    }
    par(e.dxf, 0, "SEQEND");
    return true;
}

inline bool escreverCirculo(Aleatorio& g, const Pedido& pedido, Escrito& e) {
    if (pedido.aberto) return false;
    const double r = pedido.raio * g.uniforme(0.5, 1);
    if (2 * r < pedido.menorPeca) return false;
    par(e.dxf, 0, "CIRCLE");
    par(e.dxf, 8, "0");
    par(e.dxf, 10, numero(pedido.cx));
    par(e.dxf, 20, numero(pedido.cy));
    par(e.dxf, 40, numero(r));
    e.area = pi * r * r;
    e.raioInterno = r;
    e.pecas = 1;
    e.tracado = tracarCurva([&](double t) { return apoio::P2{pedido.cx + r * std::cos(t), pedido.cy + r * std::sin(t)}; },
                            0, 2 * pi);
    return true;
}

// ------------------------------------------------------------ curves
// The geometric tolerance the reader keeps to a true curve it flattens.
constexpr double toleranciaCurva = 0.0001;

// An ellipse about (cx, cy): semi-axes a and b, the major axis turned by
// `giro`, its minor axis a quarter turn counter-clockwise from it, or
// clockwise when its normal points down (the entity seen from below).
struct Elipse {
    double cx = 0, cy = 0, a = 1, b = 1, giro = 0;
    bool deBaixo = false;
    apoio::P2 em(double t) const {
        const double u = a * std::cos(t), v = (deBaixo ? -1 : 1) * b * std::sin(t);
        return {cx + u * std::cos(giro) - v * std::sin(giro), cy + u * std::sin(giro) + v * std::cos(giro)};
    }
    // The length of its arc from parameter s over `delta`, by fine steps.
    double comprimento(double s, double delta) const {
        return apoio::comprimentoDaCurva({[this](double t) { return em(t); }, s, s + delta}, 2000);
    }
};

inline void escreverEntidadeElipse(std::string& t, const Elipse& e, double s, double fim) {
    par(t, 0, "ELLIPSE");
    par(t, 8, "0");
    par(t, 10, numero(e.cx));
    par(t, 20, numero(e.cy));
    par(t, 11, numero(e.a * std::cos(e.giro)));
    par(t, 21, numero(e.a * std::sin(e.giro)));
    par(t, 40, numero(e.b / e.a));
    par(t, 41, numero(s));
    par(t, 42, numero(fim));
    if (e.deBaixo) {
        par(t, 210, "0");
        par(t, 220, "0");
        par(t, 230, "-1");
    }
}

// An ellipse filling the request's circle, of any ratio and turn, facing
// either way; false when it would come out narrower than the shortest piece.
inline bool elipseAoAcaso(Aleatorio& g, const Pedido& pedido, Elipse& e) {
    e.cx = pedido.cx;
    e.cy = pedido.cy;
    e.a = pedido.raio * g.uniforme(0.5, 1);
    e.b = e.a * (g.sorte(0.1) ? 1 : g.logUniforme(0.05, 1));
    e.giro = g.uniforme(0, 2 * pi);
    e.deBaixo = g.sorte(0.3);
    return e.b >= pedido.menorPeca;
}

// A whole ELLIPSE, started at any parameter.
inline bool escreverElipse(Aleatorio& g, const Pedido& pedido, Escrito& e) {
    Elipse el;
    if (pedido.aberto || !elipseAoAcaso(g, pedido, el)) return false;
    const double s = g.sorte(0.3) ? 0 : g.uniforme(-pi, 2 * pi);
    escreverEntidadeElipse(e.dxf, el, s, s + 2 * pi);
    e.area = pi * el.a * el.b;
    e.raioInterno = el.b * 0.97;
    e.pecas = 1;
    e.folgaArea = toleranciaCurva * el.comprimento(0, 2 * pi);
    e.tracado = tracarCurva([&](double t) { return el.em(t); }, 0, 2 * pi);
    return true;
}

// A LINE from p to q, its ends each moved by up to `d`; the ends as written,
// from p's to q's.
inline std::pair<apoio::P2, apoio::P2> escreverLinhaPerturbada(Aleatorio& g, std::string& t, apoio::P2 p, apoio::P2 q,
                                                               double d) {
    const auto [x1, y1] = perturbado(g, p.x, p.y, d);
    const auto [x2, y2] = perturbado(g, q.x, q.y, d);
    const bool trocar = g.sorte(0.5);
    par(t, 0, "LINE");
    par(t, 8, "0");
    par(t, 10, numero(trocar ? x2 : x1));
    par(t, 20, numero(trocar ? y2 : y1));
    par(t, 11, numero(trocar ? x1 : x2));
    par(t, 21, numero(trocar ? y1 : y2));
    return {{x1, y1}, {x2, y2}};
}

// The signed area swept from `c` along a path of straight steps.
inline double areaDoCaminho(const std::vector<apoio::P2>& caminho, apoio::P2 c) {
    double a = 0;
    for (size_t i = 0; i + 1 < caminho.size(); ++i)
        a += ((caminho[i].x - c.x) * (caminho[i + 1].y - c.y) - (caminho[i + 1].x - c.x) * (caminho[i].y - c.y)) / 2;
    return a;
}

// An elliptic arc of any range (its end parameter written past 2 pi or
// wrapped below its start) closed by its chord, or by two lines through the
// ellipse's centre (a sector); the lines' ends up to half the join
// perturbation off the arc's.
inline bool escreverArcoEliptico(Aleatorio& g, const Pedido& pedido, Escrito& e) {
    Elipse el;
    if (pedido.aberto || !elipseAoAcaso(g, pedido, el)) return false;
    const double s = g.uniforme(0, 2 * pi), delta = g.uniforme(0.3, 2 * pi - 0.3);
    const bool setor = g.sorte(0.4);
    // A segment of a flat ellipse cut off near its ends is thinner than the
    // shortest piece.
    if (!setor && el.b * (1 - std::cos(std::min(delta, pi) / 2)) < pedido.menorPeca) return false;
    const double fim = g.sorte(0.5) ? s + delta : std::fmod(s + delta, 2 * pi);
    escreverEntidadeElipse(e.dxf, el, s, fim);
    const apoio::P2 p = el.em(s), q = el.em(s + delta), c{el.cx, el.cy};
    const double d = pedido.perturbacao / 2;
    double corda = 0;
    // The area is the drawing's as written: the sector the arc sweeps
    // about the centre, and the path back from its end to its start along
    // the lines, their ends where they were moved to. A line's end moved
    // across a long chord of a thin segment changes the area by more than
    // the measure allows.
    const double sentido = el.deBaixo ? -1 : 1;
    if (setor) {
        const auto [q1, c1] = escreverLinhaPerturbada(g, e.dxf, q, c, d);
        const auto [c2, p2] = escreverLinhaPerturbada(g, e.dxf, c, p, d);
        corda = std::hypot(q.x - c.x, q.y - c.y) + std::hypot(p.x - c.x, p.y - c.y);
        e.area = std::fabs(sentido * el.a * el.b / 2 * delta + areaDoCaminho({q, q1, c1, c2, p2, p}, c));
        e.pecas = 3;
    } else {
        const auto [q1, p1] = escreverLinhaPerturbada(g, e.dxf, q, p, d);
        corda = std::hypot(q.x - p.x, q.y - p.y);
        e.area = std::fabs(sentido * el.a * el.b / 2 * delta + areaDoCaminho({q, q1, p1, p}, c));
        // A disc round the centre lies inside when the arc is the greater
        // part: as far as the chord, in the ellipse's unit circle.
        e.raioInterno = delta > pi + 0.2 ? el.b * std::fabs(std::cos(delta / 2)) * 0.97 : 0;
        e.pecas = 2;
    }
    // The lines' ends moved by up to d each move the area by up to d times
    // their length: no small part of a thin segment, whose area is small
    // next to its chord.
    e.folgaArea = toleranciaCurva * (el.comprimento(s, delta) + corda) + d * corda;
    e.tracado = tracarCurva([&](double t) { return el.em(t); }, s, s + delta);
    if (setor) e.tracado.push_back(c);
    return true;
}

// A closed spline round the request's centre: control points at angles in
// order and radii at random, of degree 2 or 3, either uniform and periodic
// (its first points again at the end), or clamped and closed by its first
// point repeated with knots unevenly spaced, maybe rational; or an open
// clamped one closed by a LINE back to its start. Its area by the curve
// evaluated here; false when the curve does not go round the centre once
// (it could cross itself).
inline bool escreverSpline(Aleatorio& g, const Pedido& pedido, Escrito& e) {
    if (pedido.aberto) return false;
    apoio::Nurbs nurbs;
    nurbs.p = g.inteiro(2, 3);
    // Control points no closer than the shortest piece, so that the curve
    // keeps its turns apart by more than the joining tolerance.
    const int n = std::min({std::max(5, pedido.pecasMaximas), static_cast<int>(std::lround(g.logUniforme(5, 40))),
                            static_cast<int>(0.6 * pedido.raio * 2 * pi / (4 * pedido.menorPeca))});
    if (n < 5) return false;
    const double inicio = g.uniforme(0, 2 * pi), r0 = g.uniforme(0.6, 1);
    std::vector<apoio::P2> pontos;
    for (int i = 0; i < n; ++i) {
        const double ang = inicio + 2 * pi * i / n, r = pedido.raio * (g.sorte(0.3) ? r0 : g.uniforme(0.6, 1));
        pontos.push_back({pedido.cx + r * std::cos(ang), pedido.cy + r * std::sin(ang)});
    }
    const int tipo = g.inteiro(0, 3);  // periodic, clamped closed, rational clamped closed, open and a LINE
    int flags = 0;
    nurbs.C = pontos;
    if (tipo == 0) {
        for (int i = 0; i < nurbs.p; ++i) nurbs.C.push_back(pontos[static_cast<size_t>(i)]);
        for (size_t i = 0; i < nurbs.C.size() + static_cast<size_t>(nurbs.p) + 1; ++i) nurbs.U.push_back(static_cast<double>(i));
        flags = 3;
    } else {
        if (tipo != 3) nurbs.C.push_back(pontos[0]);
        const size_t m = nurbs.C.size();
        const double escalaNos = g.logUniforme(0.01, 100);
        for (int i = 0; i <= nurbs.p; ++i) nurbs.U.push_back(0);
        double u = 0;
        for (size_t i = 1; i < m - static_cast<size_t>(nurbs.p); ++i) nurbs.U.push_back(u += escalaNos * g.uniforme(0.2, 2));
        u += escalaNos * g.uniforme(0.2, 2);
        for (int i = 0; i <= nurbs.p; ++i) nurbs.U.push_back(u);
        if (tipo == 2) {
            for (size_t i = 0; i < m; ++i) nurbs.W.push_back(g.uniforme(0.3, 3));
            nurbs.W.back() = nurbs.W.front();
            flags |= 4;
        }
        flags |= tipo == 3 ? 0 : 1;
    }
    flags |= g.sorte(0.5) ? 8 : 0;
    // The curve must wind once round the centre, each step turning the same
    // way, and keep clear of it.
    const apoio::Curva curva = nurbs.curva();
    constexpr int passos = 2000;
    double giro = 0, perto = 1e300;
    double anterior = 0;
    for (int i = 0; i <= passos; ++i) {
        const apoio::P2 q = curva.ponto(curva.t0 + (curva.t1 - curva.t0) * i / passos);
        const double ang = std::atan2(q.y - pedido.cy, q.x - pedido.cx);
        perto = std::min(perto, std::hypot(q.x - pedido.cx, q.y - pedido.cy));
        if (i > 0) {
            double passo = ang - anterior;
            if (passo > pi) passo -= 2 * pi;
            if (passo < -pi) passo += 2 * pi;
            if (passo <= 0) return false;
            giro += passo;
        }
        anterior = ang;
    }
    if (std::fabs(giro - 2 * pi) > (tipo == 3 ? 2 * pi / n * 2 : 1e-6)) return false;
    if (perto * 0.97 < pedido.menorPeca) return false;
    if (tipo == 3 && std::hypot(curva.ponto(curva.t1).x - curva.ponto(curva.t0).x,
                                curva.ponto(curva.t1).y - curva.ponto(curva.t0).y) < 4 * pedido.menorPeca)
        return false;
    par(e.dxf, 0, "SPLINE");
    par(e.dxf, 8, "0");
    par(e.dxf, 70, std::to_string(flags));
    par(e.dxf, 71, std::to_string(nurbs.p));
    par(e.dxf, 72, std::to_string(nurbs.U.size()));
    par(e.dxf, 73, std::to_string(nurbs.C.size()));
    for (double u : nurbs.U) par(e.dxf, 40, numero(u));
    for (double w : nurbs.W) par(e.dxf, 41, numero(w));
    for (const apoio::P2& c : nurbs.C) {
        par(e.dxf, 10, numero(c.x));
        par(e.dxf, 20, numero(c.y));
        par(e.dxf, 30, "0");
    }
    double fecho = 0;
    e.pecas = 1;
    // About the centre, so that far coordinates cancel nothing; the closing
    // line adds what the path back along it, its ends as written, sweeps.
    const apoio::P2 centro{pedido.cx, pedido.cy};
    double areaFecho = 0;
    if (tipo == 3) {
        const apoio::P2 a = curva.ponto(curva.t0), b = curva.ponto(curva.t1);
        const auto [b1, a1] = escreverLinhaPerturbada(g, e.dxf, b, a, pedido.perturbacao / 2);
        fecho = std::hypot(b.x - a.x, b.y - a.y);
        areaFecho = areaDoCaminho({b, b1, a1, a}, centro);
        e.pecas = 2;
    }
    e.area = std::fabs(apoio::areaDaCurva(curva, 20000, &centro) + areaFecho);
    e.raioInterno = tipo == 3 ? 0 : perto * 0.97;
    e.folgaArea = toleranciaCurva * (apoio::comprimentoDaCurva(curva) + fecho);
    e.tracado = tracarCurva([&curva](double t) { return curva.ponto(t); }, curva.t0, curva.t1, 2000);
    return true;
}

struct Forma {
    const char* nome;
    Escrever escrever;
};

// The forms a drawing may hold.
inline const std::vector<Forma>& formas() {
    static const std::vector<Forma> tabela = {
        {"LINE and ARC", escreverLinhasEArcos},
        {"LWPOLYLINE", escreverPolilinhaLeve},
        {"POLYLINE", escreverPolilinha},
        {"CIRCLE", escreverCirculo},
        {"ELLIPSE", escreverElipse},
        {"elliptic arc closed by lines", escreverArcoEliptico},
        {"SPLINE", escreverSpline},
    };
    return tabela;
}

// ------------------------------------------------------------ drawings
// The bounds of a drawing: the largest piece count of an outline, whether
// an outline that cannot close may stand beside the others.
struct Limites {
    int pecasMaximas = 2000;
    bool comAbertos = true;
};

// A drawing: a plate at a scale from 0.001 to 10,000 and placed up to 1e5
// away from the origin, with holes in it and islands in the holes, and
// maybe an outline that cannot close beside it.
struct Desenho {
    std::string dxf;
    std::vector<double> areas;      // of the closed outlines
    std::vector<double> folgas;     // each one's Escrito::folgaArea
    int pecasAbertas = 0;           // of the outlines that cannot close
    std::vector<std::string> nomes; // the form of each outline, to tell a failure
};

inline bool escreverAoAcaso(Aleatorio& g, const Pedido& pedido, Escrito& e, std::string& nome) {
    const std::vector<Forma>& tabela = formas();
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        const Forma& f = tabela[static_cast<size_t>(g.inteiro(0, static_cast<int>(tabela.size()) - 1))];
        e = Escrito{};
        if (f.escrever(g, pedido, e)) {
            nome = f.nome;
            return true;
        }
    }
    return false;
}

inline void desenharDentro(Aleatorio& g, Desenho& d, const Limites& l, const Pedido& pedido, int profundidade) {
    Escrito e;
    std::string nome;
    if (!escreverAoAcaso(g, pedido, e, nome)) return;
    d.dxf += e.dxf;
    d.nomes.push_back(nome + " of " + std::to_string(e.pecas) + (pedido.aberto ? " (open)" : ""));
    if (pedido.aberto) {
        d.pecasAbertas += e.pecas;
        return;
    }
    d.areas.push_back(e.area);
    d.folgas.push_back(e.folgaArea);
    if (profundidade >= 2) return;
    // One hole round the same centre, or two side by side. A drawing meant
    // for cutting keeps its outlines apart by more than the joining
    // tolerance: two holes side by side leave a tenth of the inner radius
    // to the outline round them, one hole at least three tenths, so a
    // small outline takes fewer holes, or none, where that web would be
    // narrower than twice the tolerance.
    const double ri = e.raioInterno;
    int furos = g.inteiro(0, 2);
    const double almaMinima = 0.02;
    if (furos == 2 && 0.1 * ri <= almaMinima) furos = 1;
    if (furos == 1 && 0.3 * ri <= almaMinima) furos = 0;
    const double a = g.uniforme(0, 2 * pi);
    for (int k = 0; k < furos; ++k) {
        Pedido filho = pedido;
        if (furos == 1) {
            filho.raio = ri * g.uniforme(0.3, 0.7);
        } else {
            filho.cx += (k ? -1 : 1) * ri * 0.5 * std::cos(a);
            filho.cy += (k ? -1 : 1) * ri * 0.5 * std::sin(a);
            filho.raio = ri * 0.4;
        }
        filho.perturbacao = std::min(pedido.perturbacao, filho.raio * 2e-5);
        desenharDentro(g, d, l, filho, profundidade + 1);
    }
}

inline Desenho gerarDesenho(uint64_t semente, const Limites& l) {
    Aleatorio g(semente);
    Desenho d;
    Pedido pedido;
    pedido.raio = 100 * g.logUniforme(0.001, 10000);
    const double alcance = g.sorte(0.3) ? 0 : g.logUniforme(1, 1e5);
    pedido.cx = g.sorte(0.5) ? alcance : -alcance;
    pedido.cy = g.uniforme(-1, 1) * alcance;
    pedido.pecasMaximas = l.pecasMaximas;
    // The ends of pieces that meet lie up to half the joining tolerance
    // apart, less on small outlines, where a gap that size would change the
    // area by more than the measure allows.
    pedido.perturbacao = std::min(0.005, pedido.raio * 2e-5);
    desenharDentro(g, d, l, pedido, 0);
    if (l.comAbertos && g.sorte(0.4)) {
        Pedido aberto = pedido;
        aberto.cx += 2.5 * pedido.raio;
        aberto.raio = pedido.raio * 0.5;
        aberto.aberto = true;
        desenharDentro(g, d, l, aberto, 0);
    }
    d.dxf = "0\nSECTION\n2\nENTITIES\n" + d.dxf + "0\nENDSEC\n0\nEOF\n";
    return d;
}

}  // namespace gerador

// Offsets of outlines of two sides (a half disc, a D-shaped hole, segments of
// every sweep, lenses, crescents, unions of two discs) at every start
// element, both directions, chords from 0.1 to 500, shrunk and grown: the
// offset must exist exactly when the region at the distance inside (or
// outside) the outline is not empty, and lie at the distance, on its side,
// enclosing that region. The region's largest inscribed circle is bounded
// here by a search of the test's own, the distances and the sides worked
// out from the element records, never by the kernel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "geometria_independente.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/curvas_suaves.h"
#include "kernel/profiles/offset.h"

namespace {

namespace gi = geometriaIndependente;
using gi::Ponto2;

class OffsetDoisCantos : public AmbientePerfis {};

// An outline: its corners in order and, for the side from each corner to the
// next, the signed sweep in degrees (positive counter-clockwise, 0 a line).
struct Contorno {
    const char* tipo;
    std::vector<Ponto2> cantos;
    std::vector<double> varreduras;
};

Elemento ladoDe(Ponto2 a, Ponto2 b, double graus) {
    if (graus == 0) return reta(a.x, a.y, b.x, b.y);
    const double s = graus * piSistema / 180, dx = b.x - a.x, dy = b.y - a.y, c = std::hypot(dx, dy);
    const double recuo = c / 2 / std::tan(s / 2);
    const double cx = (a.x + b.x) / 2 - dy / c * recuo, cy = (a.y + b.y) / 2 + dx / c * recuo;
    const double r = c / (2 * std::fabs(std::sin(s / 2)));
    const double a1 = std::atan2(a.y - cy, a.x - cx) * 180 / piSistema;
    return arco(cx, cy, s > 0 ? r : -r, a1, a1 + graus);
}

// The outline's profile starting with side `inicio`, run forwards or back.
Perfil perfilDoContorno(const Contorno& k, size_t inicio, bool inverso) {
    const size_t n = k.cantos.size();
    std::vector<Elemento> e;
    for (size_t j = 0; j < n; ++j) {
        const size_t i = (inicio + j) % n;
        if (!inverso) {
            e.push_back(ladoDe(k.cantos[i], k.cantos[(i + 1) % n], k.varreduras[i]));
        } else {
            // Backwards: the sides from the last one, each from its far corner.
            const size_t t = (n - 1 - i + n) % n;
            e.push_back(ladoDe(k.cantos[(t + 1) % n], k.cantos[t], -k.varreduras[t]));
        }
    }
    return perfilDe(e);
}

// ---- Independent geometry. ----

// Crossings of the ray from p towards +x with the segment ab.
int32_t cruzamentosSegmento(Ponto2 p, Ponto2 a, Ponto2 b) {
    if ((a.y > p.y) == (b.y > p.y)) return 0;
    return a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) > p.x ? 1 : 0;
}

// Crossings of the ray from p towards +x with the element.
int32_t cruzamentosRaio(Ponto2 p, const Elemento& e) {
    if (e.tipo != tipoCirculo) return cruzamentosSegmento(p, gi::pontoEm(e, 0), gi::pontoEm(e, 1));
    const double r = std::fabs(e.raio), dy = p.y - e.y;
    if (std::fabs(dy) >= r) return 0;
    const double dx = std::sqrt(r * r - dy * dy), varredura = e.fim - e.inicio;
    int32_t n = 0;
    for (const double x : {e.x - dx, e.x + dx}) {
        if (x <= p.x) continue;
        const double a = std::atan2(dy, x - e.x);
        double delta = std::fmod(varredura >= 0 ? a - e.inicio : e.inicio - a, 2 * piSistema);
        if (delta < 0) delta += 2 * piSistema;
        if (delta <= std::fabs(varredura)) ++n;
    }
    return n;
}

bool dentroDe(Ponto2 p, const std::vector<const Perfil*>& lacos) {
    // The ray passes a hair above the point: never through a corner that
    // lies level with it (an outline's corners and its offset's points on
    // the axis of a symmetric outline do).
    p.y += 1e-9 * (1 + std::fabs(p.y));
    // Each loop closed by the chords of the gaps between its elements (a
    // corner arc stands 0.0001 off the pieces it joins): a ray through a gap
    // would otherwise miss the loop there.
    int32_t n = 0;
    for (const Perfil* l : lacos)
        for (int32_t i = 0; i < l->elementosAtivos; ++i) {
            const Elemento& e = l->elementos[static_cast<size_t>(i)];
            const Elemento& seguinte = l->elementos[static_cast<size_t>((i + 1) % l->elementosAtivos)];
            n += cruzamentosRaio(p, e) + cruzamentosSegmento(p, gi::pontoEm(e, 1), gi::pontoEm(seguinte, 0));
        }
    return n % 2 == 1;
}

// Exact signed area of a closed outline by Green's theorem, element by element.
double areaDe(const Perfil& p) {
    double soma = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        const Ponto2 a = gi::pontoEm(e, 0), b = gi::pontoEm(e, 1);
        if (e.tipo != tipoCirculo) {
            soma += (a.x * b.y - b.x * a.y) / 2;
            continue;
        }
        const double r = std::fabs(e.raio), t0 = e.inicio, t1 = e.fim;
        soma += (r * (e.x * (std::sin(t1) - std::sin(t0)) - e.y * (std::cos(t1) - std::cos(t0))) + r * r * (t1 - t0)) / 2;
    }
    return soma;
}

// The outline drawn as short chords (for the simplicity check).
std::vector<Ponto2> cordas(const Perfil& p, int32_t porElemento) {
    std::vector<Ponto2> v;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        const int32_t m = e.tipo == tipoCirculo ? porElemento : 1;
        for (int32_t k = 0; k < m; ++k) v.push_back(gi::pontoEm(e, static_cast<double>(k) / m));
    }
    return v;
}

bool segmentosCruzam(Ponto2 a, Ponto2 b, Ponto2 c, Ponto2 d) {
    auto lado = [](Ponto2 p, Ponto2 q, Ponto2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return (lado(a, b, c) > 0) != (lado(a, b, d) > 0) && (lado(c, d, a) > 0) != (lado(c, d, b) > 0);
}

// Whether p lies on the element strictly between its ends (p on its carrier).
bool dentroDoElemento(Ponto2 p, const Elemento& e) {
    if (e.tipo != tipoCirculo) {
        const Ponto2 a = gi::pontoEm(e, 0), b = gi::pontoEm(e, 1);
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) /
                         ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        return t > 1e-9 && t < 1 - 1e-9;
    }
    const double varredura = e.fim - e.inicio, a = std::atan2(p.y - e.y, p.x - e.x);
    double delta = std::fmod(varredura >= 0 ? a - e.inicio : e.inicio - a, 2 * piSistema);
    if (delta < 0) delta += 2 * piSistema;
    return delta > 1e-9 && delta < std::fabs(varredura) - 1e-9;
}

// Whether two elements that meet at the end of the first and the start of
// the second cross again: their carriers' second common point (the far end
// of a line's chord through an arc's circle, the mirror of the corner in
// two circles' line of centres) lies on both.
bool vizinhosCruzam(const Elemento& e, const Elemento& f) {
    const Ponto2 p = gi::pontoEm(f, 0);
    const double escala = 1e-9 * (1 + std::fabs(p.x) + std::fabs(p.y));
    Ponto2 x;
    if (e.tipo != tipoCirculo && f.tipo != tipoCirculo) return false;  // lines meet once
    if (e.tipo == tipoCirculo && f.tipo == tipoCirculo) {
        const double ux = f.x - e.x, uy = f.y - e.y, l2 = ux * ux + uy * uy;
        if (l2 <= escala * escala) return false;  // one circle
        const double t = ((p.x - e.x) * ux + (p.y - e.y) * uy) / l2;
        x = {2 * (e.x + t * ux) - p.x, 2 * (e.y + t * uy) - p.y};
    } else {
        const Elemento& reta = e.tipo == tipoCirculo ? f : e;
        const Elemento& arco = e.tipo == tipoCirculo ? e : f;
        const Ponto2 a = gi::pontoEm(reta, 0), b = gi::pontoEm(reta, 1);
        const double c = std::hypot(b.x - a.x, b.y - a.y), ux = (b.x - a.x) / c, uy = (b.y - a.y) / c;
        const double t = -2 * ((p.x - arco.x) * ux + (p.y - arco.y) * uy);
        x = {p.x + t * ux, p.y + t * uy};
    }
    if (std::hypot(x.x - p.x, x.y - p.y) <= escala) return false;  // touching there only
    return dentroDoElemento(x, e) && dentroDoElemento(x, f);
}

// Whether the outline never crosses itself: its chords, neighbours apart,
// and each two elements that meet exactly.
bool simples(const Perfil& p) {
    for (int32_t i = 0; i < p.elementosAtivos; ++i)
        if (vizinhosCruzam(p.elementos[static_cast<size_t>(i)],
                           p.elementos[static_cast<size_t>((i + 1) % p.elementosAtivos)]))
            return false;
    const std::vector<Ponto2> v = cordas(p, 90);
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (segmentosCruzam(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n])) return false;
        }
    return true;
}

struct Caixa {
    double x0, y0, x1, y1;
};

Caixa caixaDe(const Perfil& p) {
    Caixa c{1e300, 1e300, -1e300, -1e300};
    for (const Ponto2& q : cordas(p, 720)) {
        c.x0 = std::min(c.x0, q.x);
        c.y0 = std::min(c.y0, q.y);
        c.x1 = std::max(c.x1, q.x);
        c.y1 = std::max(c.y1, q.y);
    }
    return c;
}

// Bounds of the radius of the largest circle inside the outline: a point
// inside at `menor` from it exists, none lies farther than `maior`. Branch
// and bound over square cells: the distance to the outline changes no faster
// than the position, so a cell's points lie no farther than its centre's
// distance plus its half diagonal.
struct Inscrito {
    double menor, maior;
};

Inscrito raioInscrito(const Perfil& p) {
    const std::vector<const Perfil*> lacos{&p};
    const Caixa c = caixaDe(p);
    double lado = std::max(c.x1 - c.x0, c.y1 - c.y0) / 16;
    struct Celula {
        double x, y, teto;
    };
    std::vector<Celula> celulas;
    double menor = 0;
    auto avaliar = [&](double x, double y, double meioLado, std::vector<Celula>& saida) {
        const Ponto2 q{x, y};
        const double d = gi::distanciaAoPerfil(q, p);
        const bool dentro = dentroDe(q, lacos);
        if (dentro) menor = std::max(menor, d);
        const double teto = (dentro ? d : -d) + meioLado * std::sqrt(2.0);
        if (teto > 0) saida.push_back({x, y, teto});
    };
    for (int32_t i = 0; i < 17; ++i)
        for (int32_t j = 0; j < 17; ++j) avaliar(c.x0 + (i + 0.5) * lado, c.y0 + (j + 0.5) * lado, lado / 2, celulas);
    for (int32_t nivel = 0; nivel < 30 && !celulas.empty(); ++nivel) {
        double maior = 0;
        for (const Celula& k : celulas) maior = std::max(maior, k.teto);
        if (maior - menor <= 1e-3 * menor) break;
        std::vector<Celula> filhas;
        lado /= 2;
        for (const Celula& k : celulas) {
            if (k.teto <= menor) continue;
            for (const double dx : {-0.5, 0.5})
                for (const double dy : {-0.5, 0.5}) avaliar(k.x + dx * lado, k.y + dy * lado, lado / 2, filhas);
        }
        celulas = std::move(filhas);
        if (celulas.size() > 20000) break;
    }
    double maior = menor;
    for (const Celula& k : celulas) maior = std::max(maior, k.teto);
    return {menor, maior};
}

// ---- The outlines. ----

std::vector<Contorno> contornosDeDoisLados() {
    std::vector<Contorno> lista;
    const Ponto2 a{0, 0}, b{1, 0};
    // A circular segment of every sweep: a half disc, a D, a sliver.
    for (double s = 10; s <= 350; s += 20) lista.push_back({"segment", {a, b}, {s, 0}});
    lista.push_back({"segment", {a, b}, {350, 0}});
    // Lenses and discs' unions (two arcs bulging apart), crescents (one
    // inside the other), corners from 1 to 179 degrees.
    std::mt19937 sorteio(20261217);
    auto entre = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(sorteio); };
    for (int32_t i = 0; i < 24; ++i) {
        const double s1 = entre(10, 350), s2 = entre(10, 350);
        if (std::fabs(s1 + s2 - 360) < 6) continue;  // one circle
        lista.push_back({"two arcs", {a, b}, {s1, s2}});
    }
    for (const double canto : {1.0, 5.0, 45.0, 90.0, 135.0, 165.0}) {
        const double s1 = entre(canto * 2 + 10, 350);
        lista.push_back({"crescent", {a, b}, {s1, -(s1 - 2 * canto)}});
    }
    for (const double canto : {2.0, 20.0, 90.0, 170.0, 179.0}) lista.push_back({"lens", {a, b}, {canto, canto}});
    return lista;
}

// The outline of an arc, a line and an arc round the triangle of corners
// alfa (at the origin), beta (at (1, 0)) and 180 - alfa - beta, with the
// arcs' signed sweeps s1 and s3.
Contorno arcoRetaArco(double alfa, double beta, double s1, double s3) {
    const double gama = 180 - alfa - beta;
    // The third corner by the law of sines.
    const double ac = std::sin(beta * piSistema / 180) / std::sin(gama * piSistema / 180);
    const Ponto2 c{ac * std::cos(alfa * piSistema / 180), ac * std::sin(alfa * piSistema / 180)};
    return {"arc-line-arc", {{0, 0}, {1, 0}, c}, {s1, 0, s3}};
}

// Outlines of an arc, a line and an arc round triangles of corners 1 to 178
// degrees, each arc turning either way: first drawn triangles with sweeps
// of 10 to 300 degrees, then the sharpest, the bluntest and a few between,
// and more drawn ones, with sweeps of 10 to 350 degrees. The outlines that
// cross themselves are left out.
std::vector<Contorno> contornosDeTresLados() {
    std::vector<Contorno> lista;
    std::mt19937 sorteio(20261218);
    auto entre = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(sorteio); };
    auto varredura = [&](double maior) { return (entre(0, 1) < 0.5 ? -1 : 1) * entre(10, maior); };
    for (int32_t i = 0; lista.size() < 27 && i < 400; ++i) {
        const double alfa = entre(1, 178), beta = entre(1, 179 - alfa);
        if (180 - alfa - beta < 1) continue;
        const double s1 = varredura(300), s3 = varredura(300);
        const Contorno k = arcoRetaArco(alfa, beta, s1, s3);
        if (simples(perfilDoContorno(k, 0, false))) lista.push_back(k);
    }
    // Each fixed triangle with the first pair of sweeps (of 40 drawn) that
    // keeps its outline simple.
    const std::pair<double, double> triangulos[] = {{1, 1}, {1, 178}, {178, 1}, {1, 89}, {60, 60}, {120, 30}};
    for (const auto& [alfa, beta] : triangulos)
        for (int32_t i = 0; i < 40; ++i) {
            const double s1 = varredura(350), s3 = varredura(350);
            const Contorno k = arcoRetaArco(alfa, beta, s1, s3);
            if (!simples(perfilDoContorno(k, 0, false))) continue;
            lista.push_back(k);
            break;
        }
    // More drawn triangles, sweeps up to 350 degrees.
    for (int32_t i = 0, extra = 0; extra < 40 && i < 4000; ++i) {
        const double alfa = entre(1, 178), beta = entre(1, 179 - alfa);
        if (180 - alfa - beta < 1) continue;
        const double s1 = varredura(350), s3 = varredura(350);
        const Contorno k = arcoRetaArco(alfa, beta, s1, s3);
        if (!simples(perfilDoContorno(k, 0, false))) continue;
        lista.push_back(k);
        ++extra;
    }
    return lista;
}

Contorno escalado(Contorno k, double fator) {
    for (Ponto2& p : k.cantos) p = {p.x * fator + 7 * fator, p.y * fator - 3 * fator};
    return k;
}

struct Contagem {
    int32_t casos = 0, falhas = 0;
    std::vector<std::string> exemplos;
    std::map<std::string, int32_t> porTipo;  // the failures by outline and kind
    std::string tipoAtual;
    void falhou(const std::string& texto) {
        ++falhas;
        ++porTipo[tipoAtual + ": " + texto.substr(texto.find(": ") + 2, texto.find(" d=") - texto.find(": ") - 2)];
        if (exemplos.size() < 25) exemplos.push_back(texto);
    }
};

// The corners where the outline turns by more than a degree: the points
// where one element ends and the next starts with another tangent, the
// tangents taken from the elements' own points a millionth of their length
// from the corner.
std::vector<Ponto2> quinas(const Perfil& p) {
    std::vector<Ponto2> v;
    const int32_t n = p.elementosAtivos;
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        const Elemento& f = p.elementos[static_cast<size_t>((i + 1) % n)];
        const Ponto2 a = gi::pontoEm(e, 1 - 1e-6), b = gi::pontoEm(e, 1);
        const Ponto2 c = gi::pontoEm(f, 0), d = gi::pontoEm(f, 1e-6);
        const double giro = std::atan2(d.y - c.y, d.x - c.x) - std::atan2(b.y - a.y, b.x - a.x);
        if (std::fabs(std::remainder(giro, 2 * piSistema)) > piSistema / 180) v.push_back(b);
    }
    return v;
}

// Distance from p to the outline, each gap between an element's end and the
// next one's start closed by its chord, as the inside test closes it: an
// outline whose arcs' ends miss by a little is meant as one line round, and
// a point of its offset opposite a miss stands off the chord, not off the
// two ends.
double distanciaAoContorno(Ponto2 p, const Perfil& perfil) {
    double menor = gi::distanciaAoPerfil(p, perfil);
    const int32_t n = perfil.elementosAtivos;
    for (int32_t i = 0; i < n; ++i) {
        const Ponto2 a = gi::pontoEm(perfil.elementos[static_cast<size_t>(i)], 1);
        const Ponto2 b = gi::pontoEm(perfil.elementos[static_cast<size_t>((i + 1) % n)], 0);
        if (a.x != b.x || a.y != b.y) menor = std::min(menor, gi::distanciaSegmento(p, a, b));
    }
    return menor;
}

// Checks one offset of `fonte` at `d` (signed, `encolhe` towards the
// inside) against the region's bounds `ins`.
void conferir(const Perfil& fonte, double d, bool encolhe, const Inscrito& ins, double tamanho, const std::string& nome,
              Contagem& contagem, bool vivos) {
    ++contagem.casos;
    const double dist = std::fabs(d);
    std::vector<Perfil> lacos;
    const bool impossivel = calcularLacosParalelos(fonte, d, lacos, vivos);
    // A shrink whose region keeps a circle of 0.02 (an area above the
    // kernel's least measured area) and 3% of the distance must be made; one
    // whose distance exceeds the region's reach by 3% must be refused. A
    // grow always exists.
    const bool deveExistir = !encolhe || (dist <= 0.97 * ins.menor && ins.menor - dist >= 0.02);
    const bool deveFaltar = encolhe && dist >= 1.03 * ins.maior + 1e-4;
    char texto[200];
    std::snprintf(texto, sizeof texto, " d=%.6g (inscribed %.6g..%.6g)", d, ins.menor, ins.maior);
    if (impossivel) {
        if (deveExistir) contagem.falhou(nome + ": refused although a path exists" + texto);
        return;
    }
    if (deveFaltar) {
        contagem.falhou(nome + ": an offset where no path fits" + texto);
        return;
    }
    const double tol = 3e-4 + 2e-6 * tamanho;
    // Where the source's elements miss each other, the offset stands off the
    // miss (its parallels' ends and their joint) up to the miss farther than
    // the distance: never nearer.
    double falha = 0;
    for (int32_t i = 0; i < fonte.elementosAtivos; ++i) {
        const Ponto2 a = gi::pontoEm(fonte.elementos[static_cast<size_t>(i)], 1);
        const Ponto2 b = gi::pontoEm(fonte.elementos[static_cast<size_t>((i + 1) % fonte.elementosAtivos)], 0);
        falha = std::max(falha, std::hypot(b.x - a.x, b.y - a.y));
    }
    std::vector<const Perfil*> fonteL{&fonte}, saida;
    for (const Perfil& l : lacos) saida.push_back(&l);
    // Every point of the offset lies at the distance (a grown outline's
    // sharp corners without a round farther), on its side.
    for (const Perfil& l : lacos)
        for (int32_t i = 0; i < l.elementosAtivos; ++i)
            for (int32_t k = 0; k <= 8; ++k) {
                const Ponto2 q = gi::pontoEm(l.elementos[static_cast<size_t>(i)], k / 8.0);
                const double medida = distanciaAoContorno(q, fonte);
                const bool dentro = dentroDe(q, fonteL);
                // A sharp corner (the kerf path's) stands farther off than
                // the distance, grown or shrunk.
                if (medida < dist - tol || (encolhe && !vivos && medida > dist + tol + falha) ||
                    (medida > tol && dentro != encolhe)) {
                    char t[160];
                    std::snprintf(t, sizeof t, " point (%.6g, %.6g) at %.6g, %s", q.x, q.y, medida,
                                  dentro ? "inside" : "outside");
                    contagem.falhou(nome + ": offset off its place" + texto + t);
                    return;
                }
            }
    // The offset encloses exactly the region at the distance: seeded points
    // clear of its edge by a margin are inside the offset or not as they
    // should be.
    const Caixa c = caixaDe(fonte);
    const double m = std::max(0.02 * dist, 2 * tol), folga = encolhe ? 0 : dist * 1.2;
    // A sharp corner of a shrink, where the outline turns back into the
    // region (a notch, a cusp pointing in), stands off the corner farther
    // than the distance, into the region: chamfered or not, no farther than
    // 1.8 times the distance from it (its farthest point, a chamfer's end,
    // lies √3 times the distance off). Points that near such a corner are
    // not asked to be enclosed; the points of the offset are measured above.
    const std::vector<Ponto2> cantos = encolhe && vivos ? quinas(fonte) : std::vector<Ponto2>{};
    auto juntoDeCanto = [&](Ponto2 q) {
        return std::any_of(cantos.begin(), cantos.end(),
                           [&](Ponto2 k) { return std::hypot(q.x - k.x, q.y - k.y) < 1.8 * dist; });
    };
    std::mt19937 sorteio(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int32_t k = 0; k < 300; ++k) {
        const Ponto2 q{c.x0 - folga + u(sorteio) * (c.x1 - c.x0 + 2 * folga),
                       c.y0 - folga + u(sorteio) * (c.y1 - c.y0 + 2 * folga)};
        const double medida = distanciaAoContorno(q, fonte);
        const bool naFonte = dentroDe(q, fonteL);
        bool esperado;
        if (encolhe) {
            if (!naFonte || medida < dist - m) esperado = false;
            else if (medida > dist + m && !juntoDeCanto(q)) esperado = true;
            else continue;
        } else {
            // Sharp corners of a small grow reach beyond the distance: only
            // the points that must be enclosed are asked.
            if (naFonte || medida < dist - m) esperado = true;
            else continue;
        }
        if (dentroDe(q, saida) != esperado) {
            char t[160];
            std::snprintf(t, sizeof t, " point (%.6g, %.6g) at %.6g %s the source is %s the offset", q.x, q.y, medida,
                          naFonte ? "inside" : "outside", esperado ? "outside" : "inside");
            contagem.falhou(nome + ": offset encloses the wrong region" + texto + t);
            return;
        }
    }
}

// Every outline of the list at every size, start and direction, shrunk and
// grown by distances from the least to beyond the reach: the failures.
// `so`, when given, names the outlines checked (the others keep their
// sizes in turn).
void conferirContornos(const std::vector<Contorno>& lista, Contagem& contagem, bool vivos,
                       const std::function<bool(const Contorno&)>& so) {
    int32_t cont = 0;
    for (const Contorno& base : lista) {
        // Chords from 0.1 to 500 (radii from 0.05), one per outline in turn.
        const double tamanhos[] = {0.1, 0.4, 3, 20, 500};
        const double tamanho = tamanhos[cont++ % 5];
        if (so && !so(base)) continue;
        const Contorno k = escalado(base, tamanho);
        const Perfil referencia = perfilDoContorno(k, 0, false);
        const Inscrito ins = raioInscrito(referencia);
        ASSERT_GT(ins.menor, 0) << base.tipo;
        // Distances from a thousandth of the size to just under the reach,
        // and beyond it.
        // The least distance is ten geometric tolerances, the least an
        // offset tells from the outline (its clearance test is shortened by
        // that much).
        const double minimo = std::max(1e-3 * tamanho, 10 * toleranciaGeometrica);
        const double dentro[] = {minimo, 0.3 * ins.menor, 0.5 * ins.menor, 0.7 * ins.menor, 0.8 * ins.menor, 0.96 * ins.menor};
        const double alem[] = {1.05 * ins.maior, 2 * ins.maior};
        // Every start of an outline of a few sides; some eight spread along
        // a curve of many pieces.
        const size_t passo = std::max<size_t>(1, k.cantos.size() / 8);
        for (size_t inicio = 0; inicio < k.cantos.size(); inicio += passo)
            for (const bool inverso : {false, true}) {
                const Perfil fonte = perfilDoContorno(k, inicio, inverso);
                const double lado = areaDe(fonte) > 0 ? 1 : -1;  // positive distances grow it
                char nome[160];
                std::snprintf(nome, sizeof nome, "%s %.0f/%.0f/%.0f size %g from side %zu%s%s", base.tipo,
                              base.varreduras[0], base.varreduras[1],
                              base.varreduras.size() > 2 ? base.varreduras[2] : 0.0, tamanho, inicio,
                              inverso ? " reversed" : "", vivos ? " sharp" : "");
                char tipo[80];
                std::snprintf(tipo, sizeof tipo, "%s size %g", base.tipo, tamanho);
                contagem.tipoAtual = tipo;
                for (const double d : dentro) conferir(fonte, -lado * d, true, ins, tamanho, nome, contagem, vivos);
                for (const double d : alem) conferir(fonte, -lado * d, true, ins, tamanho, nome, contagem, vivos);
                for (const double d : {minimo, 0.5 * ins.menor, 1.5 * ins.maior, 3 * ins.maior})
                    conferir(fonte, lado * d, false, ins, tamanho, nome, contagem, vivos);
            }
    }
}

// The list checked, its failures reported (the first ones whole, then the
// count by outline and kind); with `vivos`, the offsets with sharp corners
// as well, as a kerf path is made.
void conferirLista(const std::vector<Contorno>& lista, size_t minimo, bool vivos = false,
                   const std::function<bool(const Contorno&)>& so = {}) {
    ASSERT_GE(lista.size(), minimo);
    for (const Contorno& k : lista) ASSERT_TRUE(simples(perfilDoContorno(k, 0, false))) << k.tipo;
    Contagem contagem;
    conferirContornos(lista, contagem, false, so);
    if (vivos) conferirContornos(lista, contagem, true, so);
    for (const std::string& e : contagem.exemplos) ADD_FAILURE() << e;
    for (const auto& [tipo, n] : contagem.porTipo) std::printf("  %s: %d\n", tipo.c_str(), n);
    EXPECT_EQ(contagem.falhas, 0) << "of " << contagem.casos << " offsets";
}

TEST_F(OffsetDoisCantos, AnOutlineOfTwoSidesIsOffsetExactlyWhereThePathFitsWhateverItsStartAndDirection) {
    conferirLista(contornosDeDoisLados(), 50);
}

// Among them outlines where the distance takes one side's parallel past
// the point where its neighbours close in on it: shrunk just short of its
// reach (116/0/140 at a chord of 0.4), and a tiny one grown (22/0/200 at a
// chord of 0.1), whose vanishing side's parallel must go and its
// neighbours meet; small ones whose corner lies a few ten-thousandths past
// a crossing too near the end to split it (-223/0/-103, -121/0/278); and a
// slightly re-entrant corner between two arcs of a few hundredths' radius
// (162/0/64 at a chord of 0.1), which needs its round.
TEST_F(OffsetDoisCantos, AnOutlineOfAnArcALineAndAnArcIsOffsetExactlyWhereThePathFits) {
    conferirLista(contornosDeTresLados(), 45);
}

// Circles drawn as two to six arcs whose ends stand a little off the circle
// and whose sweeps differ a little from equal parts, as curves fitted by
// arcs give them, and as two arcs split anywhere: centres and ends part by
// 0 to a thousandth of the diameter, each outline at one size of the list in
// turn.
std::vector<Contorno> quaseCirculos() {
    std::vector<Contorno> lista;
    std::mt19937 sorteio(20261219);
    auto entre = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(sorteio); };
    const std::pair<double, const char*> desvios[] = {{0.0, "circle of arcs"},      {1e-6, "near circle 1e-6"},
                                                      {1e-5, "near circle 1e-5"},   {1e-4, "near circle 1e-4"},
                                                      {2e-4, "near circle 2e-4"},   {5e-4, "near circle 5e-4"},
                                                      {1e-3, "near circle 1e-3"}};
    // The sweeps of the arcs in degrees, from a start drawn at random: equal
    // parts, and two arcs split anywhere (as an import that joins the arcs
    // of one centre leaves them: five of six arcs in one).
    auto quaseCirculo = [&](const char* tipo, double desvio, const std::vector<double>& partes) {
        Contorno k{tipo, {}, {}};
        double a = entre(0, 360);
        for (const double parte : partes) {
            const double r = 0.5 + desvio * entre(-1, 1);
            k.cantos.push_back({r * std::cos(a * piSistema / 180), r * std::sin(a * piSistema / 180)});
            a += parte;
        }
        // A sweep s over a chord c has its centre c / (2 tan(s / 2)) from the
        // chord: a change of ds moves it by about c ds / (4 sin²(s / 2)).
        for (const double parte : partes) {
            const double meia = parte * piSistema / 360, corda = std::sin(meia);
            k.varreduras.push_back(parte + desvio * entre(-1, 1) * 4 * std::sin(meia) * std::sin(meia) / corda * 180 /
                                               piSistema);
        }
        return k;
    };
    for (const int32_t n : {2, 3, 4, 6})
        for (const auto& [desvio, tipo] : desvios)
            for (int32_t vez = 0; vez < 5; ++vez)
                lista.push_back(quaseCirculo(tipo, desvio, std::vector<double>(static_cast<size_t>(n), 360.0 / n)));
    for (const double parte : {10.0, 60.0, 135.0, 250.0, 340.0})
        for (const auto& [desvio, tipo] : desvios) lista.push_back(quaseCirculo(tipo, desvio, {parte, 360 - parte}));
    return lista;
}

// The point `c` along the direction `graus` from `a`.
Ponto2 adiante(Ponto2 a, double graus, double c) {
    return {a.x + c * std::cos(graus * piSistema / 180), a.y + c * std::sin(graus * piSistema / 180)};
}

// Slots whose right end is an arc meeting the sides 0 to 1 degree off their
// tangent, each end its own way (turning on, a corner; turning back, a
// notch): a line along the bottom, the arc leaving it `fora1` degrees up and
// meeting the top side `fora2` degrees off, the top side back, and a half
// circle down to the start. A polyline's bulge of -0.998 is such an arc 0.057
// degrees off at each end.
std::vector<Contorno> quaseTangentes() {
    std::vector<Contorno> lista;
    const double desvios[] = {0, 1e-3, 0.01, 0.03, 0.06, 0.08, 0.11, 0.3, 1};
    for (const double comprimento : {2.0, 0.3})
        for (const double fora : desvios)
            for (const auto& [s1, s2] : {std::pair{1, 1}, std::pair{-1, -1}, std::pair{1, 0}, std::pair{0, -1},
                                         std::pair{1, -1}}) {
                if (fora == 0 && (s1 != 1 || s2 != 1)) continue;
                const double fora1 = s1 * fora, fora2 = s2 * fora;
                const double varredura = 180 - fora1 - fora2, corda = 2 * 0.5 * std::sin(varredura * piSistema / 360);
                const Ponto2 a{0, 0}, b{comprimento, 0}, c = adiante(b, fora1 + varredura / 2, corda), d{0, c.y};
                lista.push_back({"near tangent", {a, b, c, d}, {0, varredura, 0, 180}});
            }
    return lista;
}

// V-shaped outlines whose top is an arc bowing in or out.
std::vector<Contorno> vesComArco() {
    std::vector<Contorno> lista;
    for (const double largura : {0.5, 1.0, 2.0})
        for (const double varredura : {-170.0, -120.0, -60.0, -20.0, -5.0, 5.0, 60.0, 150.0}) {
            // A deep arc that runs out through the sides is no outline.
            const Contorno k{"V with arc", {{0, 0}, {largura / 2, 1}, {-largura / 2, 1}}, {0, varredura, 0}};
            if (simples(perfilDoContorno(k, 0, false))) lista.push_back(k);
        }
    return lista;
}

// The signed sweep in degrees of a line (0) or arc, from its ends and
// centre.
double varreduraDe(const Elemento& e) {
    if (e.tipo != tipoCirculo) return 0;
    const Ponto2 a = gi::pontoEm(e, 0), b = gi::pontoEm(e, 1);
    double v = std::atan2(b.y - e.y, b.x - e.x) - std::atan2(a.y - e.y, a.x - e.x);
    if (e.raio > 0) {
        while (v <= 1e-12) v += 2 * piSistema;
    } else {
        while (v >= -1e-12) v -= 2 * piSistema;
    }
    return v * 180 / piSistema;
}

// Closed curves with cusps (a spindle, an S-shaped logo, a nephroid, a
// cardioid, a deltoid) and near-cusps, fitted by arcs and lines within the
// geometric tolerance as a drawing's splines are read, breaks at the cusps.
std::vector<Contorno> curvasComCuspides() {
    struct Curva {
        const char* tipo;
        std::function<PontoCurva(double)> ponto;
        std::vector<double> quebras;
    };
    const double pi = piSistema;
    std::vector<Curva> curvas;
    for (const double romba : {0.0, 1e-3, 0.05}) {
        // Cusps at (±0.5, 0) pointing out; `romba` blunts them.
        curvas.push_back({romba > 0.01 ? "blunt spindle" : "spindle", [romba](double t) {
                              return PontoCurva{0.5 * std::cos(t), 0.2 * std::sin(t) * (std::sin(t) * std::sin(t) + romba)};
                          }, {0, pi, 2 * pi}});
        curvas.push_back({"S logo", [romba](double t) {
                              const double x = 0.5 * std::cos(t);
                              return PontoCurva{x, 0.15 * std::sin(t) * (std::sin(t) * std::sin(t) + romba) +
                                                       0.12 * std::sin(2 * piSistema * x)};
                          }, {0, pi, 2 * pi}});
        // Cusps pointing in.
        curvas.push_back({"nephroid", [romba](double t) {
                              const double k = 1 - romba;
                              return PontoCurva{(3 * std::cos(t) - k * std::cos(3 * t)) / 8,
                                                (3 * std::sin(t) - k * std::sin(3 * t)) / 8};
                          }, {0, pi, 2 * pi}});
        curvas.push_back({"cardioid", [romba](double t) {
                              const double r = 0.25 * (1 - (1 - romba) * std::cos(t));
                              return PontoCurva{r * std::cos(t), r * std::sin(t)};
                          }, {0, 2 * pi}});
        curvas.push_back({"deltoid", [romba](double t) {
                              const double k = 1 - romba;
                              return PontoCurva{(2 * std::cos(t) + k * std::cos(2 * t)) / 6,
                                                (2 * std::sin(t) - k * std::sin(2 * t)) / 6};
                          }, {0, 2 * pi / 3, 4 * pi / 3, 2 * pi}});
    }
    std::vector<Contorno> lista;
    for (const Curva& curva : curvas) {
        std::vector<Elemento> pecas;
        aproximarCurvaPorArcos(curva.ponto, curva.quebras, 4, true, toleranciaGeometrica, 0.01,
                               [&pecas](const Elemento& e) { pecas.push_back(e); });
        Contorno k{curva.tipo, {}, {}};
        for (const Elemento& e : pecas) {
            k.cantos.push_back(gi::pontoEm(e, 0));
            k.varreduras.push_back(varreduraDe(e));
        }
        lista.push_back(k);
    }
    return lista;
}

TEST_F(OffsetDoisCantos, CirclesOfArcsOfNearlyOneCentreAreOffsetExactlyWhereThePathFits) {
    conferirLista(quaseCirculos(), 100, true);
}

// The outline of the arcs a then b (each counter-clockwise, b starting
// where a ends) from either start, run either way (the arcs reversed),
// sharp-cornered or round: `conferirForma` gets each source, the sign of a
// distance that grows it, the form (0 a-b, 1 b-a, 2 and 3 the same run
// back) and whether its corners are sharp.
void cadaFormaDosDoisArcos(const Elemento& a, const Elemento& b,
                           const std::function<void(const Perfil&, double, int32_t, bool)>& conferirForma) {
    auto invertido = [](Elemento e) {
        e.raio = -e.raio;
        std::swap(e.inicio, e.fim);
        return e;
    };
    const Elemento ar = invertido(a), br = invertido(b);
    for (const bool vivos : {false, true})
        for (int32_t forma = 0; forma < 4; ++forma) {
            const Perfil fonte = forma == 0   ? perfilDe({a, b})
                                 : forma == 1 ? perfilDe({b, a})
                                 : forma == 2 ? perfilDe({br, ar})
                                              : perfilDe({ar, br});
            conferirForma(fonte, areaDe(fonte) > 0 ? 1 : -1, forma, vivos);
        }
}

// A circle of arcs of nearly one centre as the import leaves it when it
// joins the arcs of one centre: two arcs split anywhere, the first on its
// own circle through both corners, the second on a circle whose centre parts
// from the first's by up to a thousandth of the diameter, starting where the
// first ends and ending on its own circle at the first's start angle, off
// that start by about as much (within the import's joining tolerance).
// Every split at every size from 0.1 to 500, both directions, shrunk by
// `dentro` and grown by `fora` (fractions of the inscribed radius; 0 the
// least distance; above 1 beyond the reach, taken of its bound).
void conferirDoisArcos(const std::vector<double>& dentro, const std::vector<double>& fora) {
    std::mt19937 sorteio(20261220);
    auto entre = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(sorteio); };
    Contagem contagem;
    for (const double tamanho : {0.1, 0.4, 3.0, 20.0, 500.0})
        for (const double parte : {10.0, 60.0, 135.0, 250.0, 340.0})
            for (const double desvio : {1e-6, 1e-5, 1e-4, 2e-4, 5e-4, 1e-3}) {
                const double r = tamanho / 2, giro = entre(0, 360);
                const double cx = 7 * tamanho, cy = -3 * tamanho;
                // The second centre, and the second arc's radius through the first's end.
                const double fim1 = giro + parte, angulo = entre(0, 2 * piSistema);
                // The import joins ends within its tolerance (0.01) only: the
                // centres part by no more than half that.
                const double parte2 = std::min(desvio * tamanho, 0.005);
                const double c2x = cx + parte2 * std::cos(angulo), c2y = cy + parte2 * std::sin(angulo);
                const Ponto2 juncao{cx + r * std::cos(fim1 * piSistema / 180),
                                    cy + r * std::sin(fim1 * piSistema / 180)};
                const double r2 = std::hypot(juncao.x - c2x, juncao.y - c2y);
                const double inicio2 =
                    fim1 + std::remainder(std::atan2(juncao.y - c2y, juncao.x - c2x) * 180 / piSistema - fim1, 360.0);
                const double fim2 = giro + 360;
                const Elemento a = arco(cx, cy, r, giro, fim1), b = arco(c2x, c2y, r2, inicio2, fim2);
                const Inscrito ins = raioInscrito(perfilDe({a, b}));
                ASSERT_GT(ins.menor, 0);
                const double minimo = std::max(1e-3 * tamanho, 10 * toleranciaGeometrica);
                auto distancia = [&](double f) { return f == 0 ? minimo : f > 1 ? f * ins.maior : f * ins.menor; };
                cadaFormaDosDoisArcos(a, b, [&](const Perfil& fonte, double lado, int32_t forma, bool vivos) {
                    char nome[160];
                    std::snprintf(nome, sizeof nome, "two arcs %.0f/%.0f apart %g size %g form %d%s", parte,
                                  360 - parte, desvio, tamanho, forma, vivos ? " sharp" : "");
                    contagem.tipoAtual = "two arcs";
                    for (const double f : dentro)
                        conferir(fonte, -lado * distancia(f), true, ins, tamanho, nome, contagem, vivos);
                    for (const double f : fora)
                        conferir(fonte, lado * distancia(f), false, ins, tamanho, nome, contagem, vivos);
                });
            }
    for (const std::string& e : contagem.exemplos) ADD_FAILURE() << e;
    EXPECT_EQ(contagem.falhas, 0) << "of " << contagem.casos << " offsets";
}

// Kerfs from the least to the width (a hole's path shrinks it by up to half
// the width, a part's grows it as much), and every distance beyond the
// reach (refused).
TEST_F(OffsetDoisCantos, TwoArcsOfNearlyOneCircleSplitAnywhereAreOffsetExactlyWhereThePathFits) {
    conferirDoisArcos({0, 0.3, 0.5, 1.05}, {0, 0.5});
}

// The widest distances, where the parallels' ends at the miss lie apart by
// more than a corner arc's least length and a corner arc joins them: shrunk
// to 0.8 and 0.96 of the reach, grown by 0.96 to three times the reach. The
// parallel of one arc passes the other's drawn end, which stands off its
// circle by the miss, and the two parallels cross again only at their far
// ends: with sharp corners too, the path must keep both parallels.
TEST_F(OffsetDoisCantos, TwoArcsOfNearlyOneCircleSplitAnywhereAreOffsetAtTheWidestKerfs) {
    conferirDoisArcos({0.8, 0.96}, {0.96, 1.5, 3});
}

TEST_F(OffsetDoisCantos, SlotsWhoseArcMeetsItsSidesNearlyInLineAreOffsetExactlyWhereThePathFits) {
    conferirLista(quaseTangentes(), 60, true);
}

TEST_F(OffsetDoisCantos, VsWithAnArcTopAreOffsetExactlyWhereThePathFits) { conferirLista(vesComArco(), 20, true); }

// The curves whose cusps point in (a nephroid, a cardioid, a deltoid), at
// their sizes of the list.
TEST_F(OffsetDoisCantos, CurvesWithCuspsPointingInAreOffsetExactlyWhereThePathFits) {
    conferirLista(curvasComCuspides(), 15, true, [](const Contorno& k) {
        const std::string tipo = k.tipo;
        return tipo == "nephroid" || tipo == "cardioid" || tipo == "deltoid";
    });
}

// The curves whose cusps point out: two spindles and three S-shaped logos,
// among them a small S shrunk by the least distance, beside whose tips the
// shrunk sides' pieces are too short to keep, and a spindle grown by three
// times its reach, whose sides' parallels near a tip turn almost about
// their centres.
TEST_F(OffsetDoisCantos, CurvesWithCuspsPointingOutAreOffsetExactlyWhereThePathFits) {
    conferirLista(curvasComCuspides(), 15, true, [](const Contorno& k) {
        const std::string tipo = k.tipo;
        return tipo == "spindle" || tipo == "S logo";
    });
}

// The blunted spindles, among them one of chord 0.1 grown by three times
// its reach: beside its tips the parallels of the sides' short pieces stand
// within the clearance test's margin of the distance and the pieces on the
// region's edge between them are too short to keep.
TEST_F(OffsetDoisCantos, BluntSpindlesAreOffsetExactlyWhereThePathFits) {
    conferirLista(curvasComCuspides(), 15, true, [](const Contorno& k) { return std::string(k.tipo) == "blunt spindle"; });
}

// A circle drawn as two arcs whose ends miss each other's: the first about
// the circle's centre, the second about a centre up to 0.001 off it, of a
// radius of its own within as much, its ends where its circle meets the
// rays to the first's ends (each miss up to about twice that, bridged by
// the offset). Circles of radius 0.025 to 10, split anywhere, both
// directions, shrunk and grown by kerfs of a hundredth to 0.8 of the
// radius (halved, as the path's distance), from the least distance the
// offset tells up. The smallest grown by 0.01, where a drawn end stands
// 0.0013 off the other arc, keep the round about that end from their
// joint to its crossing with the other arc's parallel, shorter than the
// least piece: without it a chord closed the gap 0.0025 nearer the end
// than the distance.
TEST_F(OffsetDoisCantos, TwoArcsWhoseEndsMissAreOffsetExactlyWhereThePathFits) {
    std::mt19937 sorteio(20261221);
    auto entre = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(sorteio); };
    Contagem contagem;
    for (const double raio : {0.05, 0.4, 4.0, 10.0})
        for (const double r : {raio, raio / 2})
            for (const double parte : {10.0, 90.0, 180.0, 250.0, 350.0})
                for (const double afastamento : {1e-6, 1e-5, 1e-4, 3e-4, 8e-4, 1e-3}) {
                    const double giro = entre(0, 360), fim = giro + parte, angulo = entre(0, 2 * piSistema);
                    const double cx = 3 * raio, cy = 1.5 * raio;
                    const double ox = cx + afastamento * std::cos(angulo), oy = cy + afastamento * std::sin(angulo);
                    const double r2 = r + afastamento * entre(-1, 1);
                    auto noCirculo = [&](double graus) {
                        const double t = graus * piSistema / 180;
                        return Ponto2{cx + r * std::cos(t), cy + r * std::sin(t)};
                    };
                    const Ponto2 p = noCirculo(giro), q = noCirculo(fim);
                    const double a1 = std::atan2(q.y - oy, q.x - ox) * 180 / piSistema;
                    double a2 = std::atan2(p.y - oy, p.x - ox) * 180 / piSistema;
                    while (a2 <= a1) a2 += 360;
                    const Elemento a = arco(cx, cy, r, giro, fim), b = arco(ox, oy, r2, a1, a2);
                    const Inscrito ins = raioInscrito(perfilDe({a, b}));
                    cadaFormaDosDoisArcos(a, b, [&](const Perfil& fonte, double lado, int32_t forma, bool vivos) {
                        char nome[160];
                        std::snprintf(nome, sizeof nome, "two arcs missing radius %g split %g off %g form %d%s", r,
                                      parte, afastamento, forma, vivos ? " sharp" : "");
                        contagem.tipoAtual = "two arcs missing";
                        for (const double fracao : {0.01, 0.1, 0.4, 0.8}) {
                            const double d = fracao * raio / 4;
                            if (d < 10 * toleranciaGeometrica) continue;
                            conferir(fonte, -lado * d, true, ins, 2 * r, nome, contagem, vivos);
                            conferir(fonte, lado * d, false, ins, 2 * r, nome, contagem, vivos);
                        }
                    });
                }
    for (const std::string& e : contagem.exemplos) ADD_FAILURE() << e;
    EXPECT_EQ(contagem.falhas, 0) << "of " << contagem.casos << " offsets";
}

}  // namespace

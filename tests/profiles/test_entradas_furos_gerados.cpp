// Leads of generated outlines of every form the drawings bring (lines,
// bulges, arcs and circles, rounded corners, ellipse and spline pieces as the
// import follows them, round splines and narrow ones like the outline of a
// digit), at sizes from far below the lead to far above it,
// each entered as a hole and as a part, either way round, with and without
// a kerf path, by every lead kind: every lead element and the approach point
// lie on the side the lead is asked for, inside the hole it enters (outside
// the part), or the contour is given no lead and the entry says so. The side
// is measured by a point-in-outline test of our own against the outline as
// the generator defines it (its vertices and bulges, its curve), never
// through the kernel's elements.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "geometria_independente.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/curvas_suaves.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"

namespace {

using geometriaIndependente::Ponto2;

// The outline as the generator defines it, flattened finely enough for the
// margins below (chords within `erro` of it), closed.
struct Contorno {
    std::vector<Ponto2> pontos;
    double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;

    void acrescentar(Ponto2 p) {
        pontos.push_back(p);
        xMin = std::min(xMin, p.x), yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x), yMax = std::max(yMax, p.y);
    }
    double tamanho() const { return std::max(xMax - xMin, yMax - yMin); }

    // Crossing number of a ray to +x.
    bool dentro(Ponto2 p) const {
        if (p.x < xMin || p.x > xMax || p.y < yMin || p.y > yMax) return false;
        bool d = false;
        const size_t n = pontos.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Ponto2 a = pontos[i], b = pontos[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) d = !d;
        }
        return d;
    }
    // Whether p lies farther than `margem` from every chord.
    bool longe(Ponto2 p, double margem) const {
        const double m2 = margem * margem;
        const size_t n = pontos.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Ponto2 a = pontos[j], b = pontos[i];
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
            const double ex = p.x - a.x - t * dx, ey = p.y - a.y - t * dy;
            if (ex * ex + ey * ey <= m2) return false;
        }
        return true;
    }
    double distancia(Ponto2 p) const {
        double menor = 1e300;
        const size_t n = pontos.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++)
            menor = std::min(menor, geometriaIndependente::distanciaSegmento(p, pontos[j], pontos[i]));
        return menor;
    }
};

constexpr double pi = 3.14159265358979323846;

// The sweep of an arc element from its start angle, by the sign of its
// radius (positive anticlockwise); equal angles make the whole circle.
double varreduraArco(const Elemento& e) {
    double v = std::fmod(e.raio > 0 ? e.fim - e.inicio : e.inicio - e.fim, 2 * pi);
    if (v < 0) v += 2 * pi;
    if (v < 1e-12) v = 2 * pi;
    return e.raio > 0 ? v : -v;
}

// The point at fraction t of a line or an arc.
Ponto2 pontoElemento(const Elemento& e, double t) {
    if (e.tipo == tipoPonto) return {e.x, e.y};
    if (e.tipo != tipoCirculo) return geometriaIndependente::pontoEm(e, t);
    const double a = e.inicio + varreduraArco(e) * t, r = std::fabs(e.raio);
    return {e.x + r * std::cos(a), e.y + r * std::sin(a)};
}

// The flattening of an element path (the contour a lead enters).
Contorno contornoDosElementos(const std::vector<Elemento>& elementos, double erro) {
    Contorno c;
    for (const Elemento& e : elementos) {
        if (e.tipo == tipoPonto) continue;
        int32_t partes = 1;
        if (e.tipo == tipoCirculo) {
            const double r = std::fabs(e.raio), v = std::fabs(varreduraArco(e));
            const double passo = r > erro ? 2 * std::acos(std::max(-1.0, 1 - erro / r)) : v;
            partes = std::clamp(static_cast<int32_t>(std::ceil(v / std::max(passo, 1e-9))), 1, 100000);
        }
        for (int32_t k = 0; k < partes; ++k) c.acrescentar(pontoElemento(e, static_cast<double>(k) / partes));
    }
    return c;
}

// A generated outline: its definition flattened (the truth the leads are
// measured against) and its elements as the import or a profile statement
// brings them, anticlockwise.
struct Forma {
    std::string nome;
    Contorno verdade;
    std::vector<Elemento> elementos;
    Ponto2 centro{0, 0};
};

struct Vertice {
    double x, y, bojo;
};

// A closed polyline with bulges: the elements (lines, and arcs whose
// included angle is 4 atan(bulge)) and the outline flattened from the
// vertices and bulges alone.
Forma formaDeBojos(const std::string& nome, const std::vector<Vertice>& v, double erro) {
    Forma f{nome, {}, {}};
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertice a = v[i], b = v[(i + 1) % n];
        if (a.bojo == 0) {
            f.elementos.push_back(reta(a.x, a.y, b.x, b.y));
            f.verdade.acrescentar({a.x, a.y});
            continue;
        }
        const double theta = 4 * std::atan(a.bojo), corda = std::hypot(b.x - a.x, b.y - a.y);
        const double r = corda / (2 * std::sin(std::fabs(theta) / 2));
        // The centre lies on the chord's normal, to the left for an
        // anticlockwise arc of less than a half turn.
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2, nx = -(b.y - a.y) / corda, ny = (b.x - a.x) / corda;
        const double h = r * std::cos(theta / 2) * (theta > 0 ? 1 : -1);
        const double cx = mx + nx * h, cy = my + ny * h;
        const double a0 = std::atan2(a.y - cy, a.x - cx);
        const int32_t partes =
            std::max(2, static_cast<int32_t>(std::ceil(std::fabs(theta) / (2 * std::acos(std::max(-1.0, 1 - erro / r))))));
        for (int32_t k = 0; k < partes; ++k) {
            const double ang = a0 + theta * k / partes;
            f.verdade.acrescentar({cx + r * std::cos(ang), cy + r * std::sin(ang)});
        }
        const double a1 = std::atan2(b.y - cy, b.x - cx);
        f.elementos.push_back(arco(cx, cy, theta > 0 ? r : -r, a0 * 180 / pi, a1 * 180 / pi));
    }
    return f;
}

// A smooth closed curve followed into arcs and lines as the import follows
// an ELLIPSE or a SPLINE, and flattened by its own points.
Forma formaDeCurva(const std::string& nome, const std::function<Ponto2(double)>& curva,
                   const std::vector<double>& quebras, int32_t divisoes) {
    Forma f{nome, {}, {}};
    const CurvaParametrica P = [&](double t) {
        const Ponto2 p = curva(t);
        return PontoCurva{p.x, p.y};
    };
    aproximarCurvaPorArcos(P, quebras, divisoes, true, toleranciaGeometrica, toleranciaSistema,
                           [&](const Elemento& e) { f.elementos.push_back(e); });
    const int32_t amostras = 4000;
    for (int32_t k = 0; k < amostras; ++k)
        f.verdade.acrescentar(curva(quebras.front() + (quebras.back() - quebras.front()) * k / amostras));
    return f;
}

struct Gerador {
    uint32_t semente;
    double uniforme(double de, double ate) {
        semente = semente * 1664525u + 1013904223u;
        return de + (ate - de) * static_cast<double>(semente >> 8) / 16777216.0;
    }
    int32_t inteiro(int32_t de, int32_t ate) { return std::min(ate, de + static_cast<int32_t>(uniforme(0, ate - de + 1))); }
};

// The forms, each about `tamanho` across, centred near (cx, cy).
std::vector<Forma> gerarFormas(Gerador& g, double tamanho, double cx, double cy) {
    const double erro = 1e-7 * std::max(1.0, tamanho);
    const double a = tamanho / 2, b = a * g.uniforme(0.45, 1.0);
    const double giro = g.uniforme(0, 2 * pi);
    auto girar = [&](double x, double y) {
        return Ponto2{cx + x * std::cos(giro) - y * std::sin(giro), cy + x * std::sin(giro) + y * std::cos(giro)};
    };
    std::vector<Forma> formas;
    // Polygons of lines and of arcs of every bulge, on a jittered ellipse.
    auto poligono = [&](int32_t n, double bojoMin, double bojoMax, double jitter) {
        std::vector<Vertice> v;
        for (int32_t k = 0; k < n; ++k) {
            const double t = 2 * pi * (k + g.uniforme(-jitter, jitter)) / n, f = 1 + g.uniforme(-jitter, jitter);
            const Ponto2 p = girar(a * f * std::cos(t), b * f * std::sin(t));
            v.push_back({p.x, p.y, g.uniforme(bojoMin, bojoMax)});
        }
        return v;
    };
    formas.push_back(formaDeBojos("lines", poligono(g.inteiro(3, 14), 0, 0, 0.3), erro));
    formas.push_back(formaDeBojos("12 arcs of small bulge", poligono(12, 0.02, 0.06, 0), erro));
    {
        // A rectangle whose sides are three arcs each, bulging a little
        // either way.
        std::vector<Vertice> v;
        const Ponto2 cantos[4] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
        for (int32_t k = 0; k < 4; ++k)
            for (int32_t j = 0; j < 3; ++j) {
                const Ponto2 c0 = cantos[k], c1 = cantos[(k + 1) % 4];
                const Ponto2 q = girar(c0.x + (c1.x - c0.x) * j / 3, c0.y + (c1.y - c0.y) * j / 3);
                v.push_back({q.x, q.y, g.uniforme(-0.01, 0.01)});
            }
        formas.push_back(formaDeBojos("rectangle of 12 arcs of small bulge", v, erro));
    }
    formas.push_back(formaDeBojos("arcs of mixed bulge", poligono(g.inteiro(3, 12), -0.15, 0.4, 0.2), erro));
    formas.push_back(formaDeBojos("diamond of arcs", poligono(4, 0.1, 0.5, 0), erro));
    // A triangle and a rectangle with rounded corners (sides tangent to them).
    {
        const double r = std::min(a, b) * g.uniforme(0.05, 0.6);
        std::vector<Vertice> v;
        const Ponto2 cantos[4] = {{a, b}, {-a, b}, {-a, -b}, {a, -b}};
        const double bojo = std::tan(pi / 8);
        for (int32_t k = 0; k < 4; ++k) {
            const Ponto2 c = cantos[k];
            const double sx = c.x > 0 ? 1 : -1, sy = c.y > 0 ? 1 : -1;
            // Into the corner along one side, out along the next, anticlockwise.
            const Ponto2 p1 = (k % 2 == 0) ? Ponto2{c.x, c.y - sy * r} : Ponto2{c.x - sx * r, c.y};
            const Ponto2 p2 = (k % 2 == 0) ? Ponto2{c.x - sx * r, c.y} : Ponto2{c.x, c.y - sy * r};
            const Ponto2 q1 = girar(p1.x, p1.y), q2 = girar(p2.x, p2.y);
            v.push_back({q1.x, q1.y, bojo});
            v.push_back({q2.x, q2.y, 0});
        }
        formas.push_back(formaDeBojos("rounded rectangle", v, erro));
        std::vector<Vertice> t;
        for (int32_t k = 0; k < 3; ++k) {
            const double ang = 2 * pi * k / 3 + g.uniforme(-0.3, 0.3);
            const Ponto2 q = girar(a * std::cos(ang), b * std::sin(ang));
            t.push_back({q.x, q.y, 0});
        }
        formas.push_back(formaDeBojos("triangle", t, erro));
    }
    // A circle as one element and as arcs about one centre.
    {
        Forma c{"circle", {}, {arco(cx, cy, a, 0, 360)}};
        for (int32_t k = 0; k < 4000; ++k) c.verdade.acrescentar({cx + a * std::cos(2 * pi * k / 4000), cy + a * std::sin(2 * pi * k / 4000)});
        formas.push_back(c);
        const int32_t n = g.inteiro(2, 6);
        std::vector<Vertice> v;
        const double bojo = std::tan(2 * pi / n / 4);
        for (int32_t k = 0; k < n; ++k) v.push_back({cx + a * std::cos(2 * pi * k / n + giro), cy + a * std::sin(2 * pi * k / n + giro), bojo});
        formas.push_back(formaDeBojos("circle of arcs", v, erro));
    }
    // An ellipse, and a closed uniform cubic spline on a jittered control
    // polygon, followed as the import follows them.
    formas.push_back(formaDeCurva(
        "ellipse", [&, a, b](double t) { return girar(a * std::cos(t), b * std::sin(t)); }, {0, 2 * pi}, 8));
    // Closed uniform cubic splines on a jittered control polygon, round and
    // narrow (the outline of a digit), followed as the import follows them.
    for (const bool estreita : {false, true}) {
        const int32_t n = estreita ? g.inteiro(8, 14) : g.inteiro(4, 9);
        const double bb = estreita ? a * g.uniforme(0.08, 0.2) : b;
        std::vector<Ponto2> controles;
        for (int32_t k = 0; k < n; ++k) {
            const double t = 2 * pi * k / n, f = g.uniforme(0.75, 1.25);
            controles.push_back(girar(a * f * std::cos(t) * 1.3, bb * f * std::sin(t) * 1.3));
        }
        auto spline = [controles, n](double u) {
            const int32_t i = std::min(n - 1, static_cast<int32_t>(std::floor(u)));
            const double t = u - i, t2 = t * t, t3 = t2 * t;
            const double w[4] = {(1 - t) * (1 - t) * (1 - t) / 6, (3 * t3 - 6 * t2 + 4) / 6,
                                 (-3 * t3 + 3 * t2 + 3 * t + 1) / 6, t3 / 6};
            Ponto2 p{0, 0};
            for (int32_t k = 0; k < 4; ++k) {
                const Ponto2 c = controles[static_cast<size_t>((i + k) % n)];
                p.x += w[k] * c.x, p.y += w[k] * c.y;
            }
            return p;
        };
        std::vector<double> nos;
        for (int32_t k = 0; k <= n; ++k) nos.push_back(k);
        formas.push_back(formaDeCurva(estreita ? "narrow spline" : "spline", spline, nos, 1));
    }
    for (Forma& f : formas) f.centro = {cx, cy};
    return formas;
}

double areaAssinada(const Contorno& c) {
    double s = 0;
    const size_t n = c.pontos.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) s += c.pontos[j].x * c.pontos[i].y - c.pontos[i].x * c.pontos[j].y;
    return s / 2;
}

class EntradasFurosGerados : public AmbientePerfis {};

TEST_F(EntradasFurosGerados, EveryLeadLiesOnItsSideOfTheOutlineOrThereIsNone) {
    Gerador g{8303};
    const double L = 2;
    const int32_t tipos[] = {entradaArco, entradaGota, entradaMeiaGota, entradaReta};
    int32_t casos = 0, comLead = 0, falhas = 0, grandesSemLead = 0;
    for (const double relativo : {0.02, 0.06, 0.11, 0.2, 0.35, 0.6, 1.0, 1.6, 2.5, 4.0, 8.0, 25.0}) {
        for (int32_t rodada = 0; rodada < 4; ++rodada) {
            const double tamanho = relativo * L * g.uniforme(0.9, 1.1);
            const std::vector<Forma> formas = gerarFormas(g, tamanho, g.uniforme(-50, 50), g.uniforme(-50, 50));
            for (const Forma& forma : formas) {
                ASSERT_GT(areaAssinada(forma.verdade), 0) << forma.nome;
                for (const bool furo : {true, false})
                    for (const int32_t lado : {1, -1}) {
                        // A hole is cut on its inside: clockwise with the
                        // kerf to the right (RGT), anticlockwise to the left.
                        Perfil contorno = perfilDe(forma.elementos);
                        const bool horario = furo == (lado > 0);
                        if (horario) inverterSentidoPerfil(contorno);
                        const double meioKerf = rodada == 0 ? 0 : tamanho * g.uniforme(0.01, 0.12);
                        std::vector<Perfil> lacos;
                        if (meioKerf == 0) lacos.push_back(contorno);
                        else if (calcularLacosParalelos(contorno, meioKerf * lado, lacos, true)) continue;
                        for (const Perfil& laco : lacos)
                            for (const int32_t tipo : tipos) {
                                ++casos;
                                Perfil p = laco;
                                std::optional<Elemento> nova;
                                const EntradaFeita feita = calcularPontoEntrada(p, L, 0, lado, tipo, false, nova);
                                const std::string caso = forma.nome + " of " + std::to_string(tamanho) +
                                                         (furo ? " as a hole" : " as a part") + " side " +
                                                         std::to_string(lado) + " half kerf " +
                                                         std::to_string(meioKerf) + " kind " + std::to_string(tipo);
                                std::vector<Elemento> caminho(p.elementos.begin(),
                                                              p.elementos.begin() + p.elementosAtivos);
                                const bool temLead = std::any_of(caminho.begin(), caminho.end(), [](const Elemento& e) {
                                    return e.marcaEntrada == 'G';
                                });
                                EXPECT_EQ(temLead, feita != EntradaFeita::semLead) << caso;
                                // A hole round a disc twice the lead wide (its
                                // kerf path too) has room for every kind: a
                                // straight lead comes in at a corner, which a
                                // round smaller than the lead does not give.
                                const bool folgado =
                                    furo && forma.verdade.dentro(forma.centro) &&
                                    forma.verdade.distancia(forma.centro) - meioKerf > 2 * L &&
                                    forma.nome.find("spline") == std::string::npos && forma.nome != "diamond of arcs" &&
                                    forma.nome != "arcs of mixed bulge" &&
                                    !(forma.nome == "rounded rectangle" && tipo == entradaReta);
                                if (!temLead) {
                                    grandesSemLead += folgado;
                                    if (folgado) ADD_FAILURE() << caso << ": no lead";
                                    continue;
                                }
                                ++comLead;
                                // Measured against the contour entered and the
                                // true outline, beyond the rounding of each.
                                const std::vector<Elemento> original(laco.elementos.begin(),
                                                                     laco.elementos.begin() + laco.elementosAtivos);
                                const Contorno entrado = contornoDosElementos(original, 1e-7 * std::max(1.0, tamanho));
                                const double margemLaco = 1e-5 * std::max(1.0, tamanho + L);
                                const double margemVerdade = margemLaco + 2 * toleranciaGeometrica;
                                bool falhou = false;
                                for (const Elemento& e : caminho) {
                                    if (e.marcaEntrada != 'G' || falhou) continue;
                                    const int32_t amostras = e.tipo == tipoPonto ? 1 : 12;
                                    for (int32_t k = 0; k <= amostras && !falhou; ++k) {
                                        const Ponto2 q = pontoElemento(e, static_cast<double>(k) / amostras);
                                        for (const auto& [outline, margem] :
                                             {std::pair{&entrado, margemLaco}, std::pair{&forma.verdade, margemVerdade}}) {
                                            if (!outline->longe(q, margem)) continue;
                                            if (outline->dentro(q) == furo) continue;
                                            ADD_FAILURE() << caso << ": lead point " << q.x << " " << q.y << " lies "
                                                          << (furo ? "outside the hole" : "inside the part")
                                                          << (outline == &entrado ? " (path)" : " (outline)")
                                                          << ", " << outline->distancia(q) << " from it";
                                            falhou = true;
                                            break;
                                        }
                                    }
                                }
                                falhas += falhou;
                            }
                    }
            }
        }
    }
    // The cases hold leads made and leads left out; a hole far larger than
    // its lead always gets one.
    EXPECT_GT(comLead, casos / 3);
    EXPECT_LT(comLead, casos);
    EXPECT_EQ(grandesSemLead, 0);
    EXPECT_EQ(falhas, 0) << casos << " cases";
}

}  // namespace

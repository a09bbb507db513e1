// The profile offset checked from outside: distances of the result from the
// source, closure and areas by independent formulas, and the OFFSET form of
// the PF statement with its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/area_poligono.h"
#include "apoio_perfis.h"
#include "geometria_independente.h"
#include "texts/listas.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/interrupcao.h"
#include "language/interpretador.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/progresso.h"
#include "platform/widgets/teclado.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/perto_do_raio.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "support/interacao_teste.h"

using plataforma::roteiro::responderCaixa;

namespace {

// ---- Independent geometry: the element records decoded here, not by the
// kernel. ----

using geometriaIndependente::distanciaArco;
using geometriaIndependente::distanciaAoPerfil;
using geometriaIndependente::distanciaSegmento;
using geometriaIndependente::Ponto2;
using geometriaIndependente::pontoEm;

// Green's theorem element by element: the sum over closed loops is their
// signed area whatever the order of the elements. It is taken about the
// first element's start: the 0.0001 steps beside corner arcs would
// otherwise each weigh as much as their distance from the origin.
double areaGreen(const Perfil& perfil) {
    if (perfil.elementosAtivos < 1) return 0;
    const Ponto2 o = pontoEm(perfil.elementos[0], 0);
    double soma = 0;
    for (int32_t i = 0; i < perfil.elementosAtivos; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        const Ponto2 a = pontoEm(e, 0), b = pontoEm(e, 1);
        const double ax = a.x - o.x, ay = a.y - o.y, bx = b.x - o.x, by = b.y - o.y;
        if (e.tipo != tipoCirculo) {
            soma += (ax * by - bx * ay) / 2;
            continue;
        }
        const double r = std::fabs(e.raio), t0 = e.inicio, t1 = e.fim, cx = e.x - o.x, cy = e.y - o.y;
        soma += (r * (cx * (std::sin(t1) - std::sin(t0)) - cy * (std::cos(t1) - std::cos(t0))) + r * r * (t1 - t0)) / 2;
    }
    return soma;
}

// Every element's end meets some element's start: the result is made of
// closed loops. Corner arcs are 0.0001 wider than the distance, so their ends
// stand that far from the lines they join.
bool fechadoEmLacos(const Perfil& perfil) {
    for (int32_t i = 0; i < perfil.elementosAtivos; ++i) {
        const Ponto2 f = pontoEm(perfil.elementos[static_cast<size_t>(i)], 1);
        bool achou = false;
        for (int32_t j = 0; j < perfil.elementosAtivos && !achou; ++j) {
            const Ponto2 s = pontoEm(perfil.elementos[static_cast<size_t>(j)], 0);
            achou = std::hypot(f.x - s.x, f.y - s.y) < 1.5e-4;
        }
        if (!achou) return false;
    }
    return true;
}

Perfil poligonoAberto(const std::vector<std::pair<double, double>>& v) {
    std::vector<Elemento> e;
    for (size_t i = 0; i + 1 < v.size(); ++i) e.push_back(reta(v[i].first, v[i].second, v[i + 1].first, v[i + 1].second));
    return perfilDe(e);
}

// A five-pointed star of outer radius 50 and inner radius 19, counter-clockwise.
std::vector<std::pair<double, double>> estrela() {
    std::vector<std::pair<double, double>> v;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? 50 : 19;
        const double a = piSistema / 2 + k * piSistema / 5;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

// Turn angles of a closed polygon (positive left).
std::vector<double> giros(const std::vector<std::pair<double, double>>& v) {
    std::vector<double> g;
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& a = v[(i + n - 1) % n];
        const auto& b = v[i];
        const auto& c = v[(i + 1) % n];
        double t = std::atan2(c.second - b.second, c.first - b.first) - std::atan2(b.second - a.second, b.first - a.first);
        while (t > piSistema) t -= 2 * piSistema;
        while (t < -piSistema) t += 2 * piSistema;
        g.push_back(t);
    }
    return g;
}

double perimetro(const std::vector<std::pair<double, double>>& v) {
    double p = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        p += std::hypot(b.first - a.first, b.second - a.second);
    }
    return p;
}

double areaPoligono(const std::vector<std::pair<double, double>>& v) {
    return apoio::areaShoelace(v, [](const std::pair<double, double>& p) { return p; });
}

// The area of a polygon's rounded offset at d (either side) as long as no
// two non-adjacent edges interact: the strip along the edges, a sector at
// each corner that opens towards the offset, a kite removed at each corner
// that closes towards it.
double areaOffsetPoligono(const std::vector<std::pair<double, double>>& v, double d) {
    const double s = d > 0 ? 1 : -1;
    double a = areaPoligono(v) + perimetro(v) * d;
    for (double t : giros(v)) {
        if (t * s > 0) a += s * std::fabs(t) / 2 * d * d;
        else a -= s * std::tan(std::fabs(t) / 2) * d * d;
    }
    return a;
}

// A counter-clockwise gear of `dentes` teeth 1 mm apart on its root circle
// and 0.5 mm high: root arc, rising flank, tip arc, falling flank.
Perfil engrenagem(int32_t dentes) {
    const double passo = 2 * piSistema / dentes, raiz = dentes / (2 * piSistema), topo = raiz + 0.5;
    const double g = 180 / piSistema;
    std::vector<Elemento> e;
    for (int32_t k = 0; k < dentes; ++k) {
        const double a = k * passo;
        e.push_back(arco(0, 0, raiz, a * g, (a + 0.3 * passo) * g));
        e.push_back(reta(raiz * std::cos(a + 0.3 * passo), raiz * std::sin(a + 0.3 * passo),
                         topo * std::cos(a + 0.45 * passo), topo * std::sin(a + 0.45 * passo)));
        e.push_back(arco(0, 0, topo, (a + 0.45 * passo) * g, (a + 0.85 * passo) * g));
        e.push_back(reta(topo * std::cos(a + 0.85 * passo), topo * std::sin(a + 0.85 * passo),
                         raiz * std::cos(a + passo), raiz * std::sin(a + passo)));
    }
    return perfilDe(e);
}

class Offset : public AmbientePerfis {
protected:
    void TearDown() override {
        plataforma::definirTecla(plataforma::teclaF10, false);
        interpretador.executandoLinha = false;
        AmbientePerfis::TearDown();
    }
    void definirQuadrado() {
        for (const char* linha : {"P1 = X0, Y0", "P2 = X100, Y0", "P3 = X100, Y100", "P4 = X0, Y100", "L1 = P1, P2",
                                  "L2 = P2, P3", "L3 = P3, P4", "L4 = P4, P1", "PF3, L1, L2, L3, L4"})
            ASSERT_EQ(executar(linha), 0) << linha;
    }
    static int32_t contar(const Perfil& p, int32_t tipo) {
        return static_cast<int32_t>(std::count_if(p.elementos.begin(), p.elementos.begin() + p.elementosAtivos,
                                                   [tipo](const Elemento& e) { return e.tipo == tipo; }));
    }
};

struct Fixture {
    const char* nome;
    Perfil perfil;
    double distancia;
    bool fechado;
    double area;  // expected signed area (closed only)
};

TEST_F(Offset, ResultLiesAtTheDistanceIsClosedAndHasTheAnalyticArea) {
    const auto l = std::vector<std::pair<double, double>>{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}};
    const auto q = std::vector<std::pair<double, double>>{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const auto s = estrela();
    // A slot: two half circles of radius 10 joined by lines 40 long.
    const Perfil rasgo = perfilDe({reta(0, -10, 40, -10), arco(40, 0, 10, -90, 90), reta(40, 10, 0, 10),
                                   arco(0, 0, 10, 90, 270)});
    const double areaRasgo = [](double r) { return 40 * 2 * r + piSistema * r * r; }(10);
    const double perimetroRasgo = 80 + 2 * piSistema * 10;
    const Perfil circulo = perfilDe({arco(0, 0, 10, 0, 180), arco(0, 0, 10, 180, 360)});
    // Two 40 x 40 lobes joined by a neck 4 wide: shrinking by 3 cuts the neck
    // and leaves two loops, each with a small lens where the neck was.
    const auto halter = std::vector<std::pair<double, double>>{{0, 0},   {40, 0},   {40, 18}, {60, 18}, {60, 0},
                                                               {100, 0}, {100, 40}, {60, 40}, {60, 22}, {40, 22},
                                                               {40, 40}, {0, 40}};
    const double raiz5 = std::sqrt(5.0);
    const double lente = 4 * (3 - raiz5) - 9 * piSistema / 2 + 2 * raiz5 + 9 * std::asin(raiz5 / 3);
    const Fixture casos[] = {
        {"square out", poligonoFechado(q), 5, true, 10000 + 400 * 5 + piSistema * 25},
        {"square in", poligonoFechado(q), -5, true, 8100},
        {"L out", poligonoFechado(l), 2, true, areaOffsetPoligono(l, 2)},
        {"L in", poligonoFechado(l), -2, true, areaOffsetPoligono(l, -2)},
        {"slot out", rasgo, 3, true, areaRasgo + perimetroRasgo * 3 + piSistema * 9},
        {"slot in", rasgo, -3, true, 40 * 14 + piSistema * 49},
        {"circle of two arcs out", circulo, 3, true, piSistema * 169},
        {"circle of two arcs in", circulo, -3, true, piSistema * 49},
        {"star out", poligonoFechado(s), 1, true, areaOffsetPoligono(s, 1)},
        {"star in", poligonoFechado(s), -1, true, areaOffsetPoligono(s, -1)},
        {"dumbbell in", poligonoFechado(halter), -3, true, 2 * (34 * 34 + lente)},
        // Many small elements: the pieces meet their neighbours through the
        // offset's spatial index. No closed formula for the area.
        {"gear out", engrenagem(60), 0.1, true, std::nan("")},
        {"gear in", engrenagem(60), -0.1, true, std::nan("")},
        {"gear in past its flanks", engrenagem(60), -0.4, true, std::nan("")},
        {"open polyline", poligonoAberto({{0, 0}, {50, 0}, {50, 30}, {80, 30}}), 2, false, 0},
        {"open polyline other side", poligonoAberto({{0, 0}, {50, 0}, {50, 30}, {80, 30}}), -2, false, 0},
    };
    for (const Fixture& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Perfil r;
        ASSERT_FALSE(calcularPerfilParalelo(caso.perfil, caso.distancia, r, false));
        ASSERT_GT(r.elementosAtivos, 0);
        const double d = std::fabs(caso.distancia);
        for (int32_t i = 0; i < r.elementosAtivos; ++i)
            for (int k = 0; k <= 20; ++k) {
                const Ponto2 p = pontoEm(r.elementos[static_cast<size_t>(i)], k / 20.0);
                // Corner arcs are 0.0001 wider than the distance.
                EXPECT_NEAR(distanciaAoPerfil(p, caso.perfil), d, 2e-4) << "element " << i << " at " << k;
            }
        EXPECT_EQ(fechadoEmLacos(r), caso.fechado);
        if (caso.fechado && !std::isnan(caso.area)) EXPECT_NEAR(areaGreen(r), caso.area, 0.01 + 1e-3 * d * 50);
    }
}

// The distance from points to a closed polygon of many sides: the sides are
// kept in square cells as wide as the reach, so the sides within the reach
// of a point lie in the nine cells round it (a walk over 20,000 sides for
// each of 100,000 points would take minutes). Farther points walk them all.
class DistanciaAoPoligono {
public:
    DistanciaAoPoligono(const std::vector<std::pair<double, double>>& v, double alcance) : v_(v), lado_(alcance) {
        for (size_t i = 0; i < v_.size(); ++i) {
            const auto& a = v_[i];
            const auto& b = v_[(i + 1) % v_.size()];
            for (int64_t cx = celula(std::min(a.first, b.first)); cx <= celula(std::max(a.first, b.first)); ++cx)
                for (int64_t cy = celula(std::min(a.second, b.second)); cy <= celula(std::max(a.second, b.second)); ++cy)
                    celulas_[{cx, cy}].push_back(i);
        }
    }
    double operator()(Ponto2 p) const {
        double menor = 1e300;
        for (int64_t cx = celula(p.x) - 1; cx <= celula(p.x) + 1; ++cx)
            for (int64_t cy = celula(p.y) - 1; cy <= celula(p.y) + 1; ++cy) {
                const auto it = celulas_.find({cx, cy});
                if (it == celulas_.end()) continue;
                for (size_t i : it->second) menor = std::min(menor, lado(p, i));
            }
        if (menor <= lado_) return menor;
        for (size_t i = 0; i < v_.size(); ++i) menor = std::min(menor, lado(p, i));
        return menor;
    }

private:
    int64_t celula(double v) const { return static_cast<int64_t>(std::floor(v / lado_)); }
    double lado(Ponto2 p, size_t i) const {
        const auto& a = v_[i];
        const auto& b = v_[(i + 1) % v_.size()];
        return distanciaSegmento(p, {a.first, a.second}, {b.first, b.second});
    }
    std::vector<std::pair<double, double>> v_;
    double lado_;
    std::map<std::pair<int64_t, int64_t>, std::vector<size_t>> celulas_;
};

// n vertices counter-clockwise on the ellipse of half axes a and b, evenly
// spaced in its parameter (a circle when a = b).
std::vector<std::pair<double, double>> elipse(int32_t n, double a, double b) {
    std::vector<std::pair<double, double>> v;
    for (int32_t k = 0; k < n; ++k) {
        const double t = 2 * piSistema * k / n;
        v.push_back({a * std::cos(t), b * std::sin(t)});
    }
    return v;
}

// Outlines of thousands of short sides (a circle or an ellipse drawn as a
// polygon) offset both ways, rounded and sharp: every point of the result
// lies at the distance from the polygon (a sharp corner no farther than
// where its sides meet), the result is one closed loop, and its area is the
// polygon's grown or shrunk along its sides and corners. Near 45 degrees
// consecutive sides of a polygon of 4,500 sides or more differ in direction
// by less than a thousandth in sine and cosine: such sides must still keep
// their own corners.
TEST_F(Offset, OutlinesOfManyShortSidesOffsetAtTheDistanceWithTheirArea) {
    const struct {
        const char* nome;
        std::vector<std::pair<double, double>> v;
    } formas[] = {{"100-gon", elipse(100, 50, 50)},
                  {"4,500-gon", elipse(4500, 50, 50)},
                  {"6,400-gon", elipse(6400, 50, 50)},
                  {"20,000-gon", elipse(20000, 50, 50)},
                  {"flattened ellipse of 20,000 sides", elipse(20000, 60, 20)}};
    for (const auto& forma : formas) {
        const DistanciaAoPoligono distancia(forma.v, 1.5);
        const std::vector<double> g = giros(forma.v);
        double maiorGiro = 0, somaTangentes = 0;
        for (double t : g) {
            maiorGiro = std::max(maiorGiro, std::fabs(t));
            somaTangentes += std::tan(std::fabs(t) / 2);
        }
        for (const double d : {1.0, -1.0})
            for (const bool vivos : {false, true}) {
                SCOPED_TRACE(std::string(forma.nome) + (d > 0 ? " out" : " in") + (vivos ? " sharp" : " rounded"));
                Perfil r;
                ASSERT_FALSE(calcularPerfilParalelo(poligonoFechado(forma.v), d, r, vivos));
                ASSERT_GT(r.elementosAtivos, 0);
                // A sharp corner stands out to where its sides meet.
                const double alem = vivos ? std::fabs(d) * (1 / std::cos(maiorGiro / 2) - 1) : 0;
                double menor = 1e300, maior = 0;
                for (int32_t i = 0; i < r.elementosAtivos; ++i) {
                    const Elemento& e = r.elementos[static_cast<size_t>(i)];
                    for (const double t : {0.0, 0.5, 1.0}) {
                        const double dist = distancia(pontoEm(e, t));
                        menor = std::min(menor, dist);
                        maior = std::max(maior, dist);
                    }
                    const Ponto2 fim = pontoEm(e, 1);
                    const Ponto2 seguinte = pontoEm(r.elementos[static_cast<size_t>((i + 1) % r.elementosAtivos)], 0);
                    ASSERT_LT(std::hypot(fim.x - seguinte.x, fim.y - seguinte.y), 1.5e-4) << "gap after element " << i;
                }
                EXPECT_NEAR(menor, std::fabs(d), 2e-4);
                EXPECT_LE(maior, std::fabs(d) + alem + 2e-4);
                // Rounded: a circular sector at each corner that opens towards
                // the offset, a kite taken off where it closes; sharp: a kite at
                // every corner of this convex polygon, either side.
                const double area = vivos ? areaPoligono(forma.v) + perimetro(forma.v) * d + d * d * somaTangentes
                                          : areaOffsetPoligono(forma.v, d);
                EXPECT_NEAR(areaGreen(r), area, 2e-4 * perimetro(forma.v));
            }
    }
}

// The outward parallel of an outline whose sides are shorter than the
// distance and turn by a few degrees at each corner: each corner arc is
// shorter than the joint distance, so a line nearly tangent to it crosses
// its circle twice within that distance, once on each side of the arc.
// Every parallel must stay one closed chain of the area the sides, the
// corner sectors and the kites of the concave corners give.
void esperarParaleloSemFalhas(const Perfil& fonte, const std::vector<std::pair<double, double>>& v, double d) {
    for (const bool vivos : {false, true}) {
        SCOPED_TRACE(std::string("distance ") + std::to_string(d) + (vivos ? " sharp" : " rounded"));
        std::vector<Perfil> lacos;
        ASSERT_FALSE(calcularLacosParalelos(fonte, d, lacos, vivos));
        ASSERT_EQ(lacos.size(), 1u);
        const Perfil& r = lacos[0];
        for (int32_t i = 0; i < r.elementosAtivos; ++i) {
            const Ponto2 fim = pontoEm(r.elementos[static_cast<size_t>(i)], 1);
            const Ponto2 seguinte = pontoEm(r.elementos[static_cast<size_t>((i + 1) % r.elementosAtivos)], 0);
            ASSERT_LT(std::hypot(fim.x - seguinte.x, fim.y - seguinte.y), 1.5e-4) << "gap after element " << i;
        }
        double menor = 1e300;
        for (int32_t i = 0; i < r.elementosAtivos; ++i)
            for (int k = 0; k <= 4; ++k)
                menor = std::min(menor, distanciaAoPerfil(pontoEm(r.elementos[static_cast<size_t>(i)], k / 4.0), fonte));
        // Two sharp corners about a side shorter than the tolerance make one
        // straight corner, which may come inside the distance by less than
        // the tolerance.
        EXPECT_NEAR(menor, std::fabs(d), vivos ? toleranciaGeometrica : 2e-4);
        // Outward, the sharp parallel of a polygon is a polygon: every corner
        // is built, none left round.
        if (vivos)
            for (int32_t i = 0; i < r.elementosAtivos; ++i)
                EXPECT_EQ(r.elementos[static_cast<size_t>(i)].tipo, tipoReta) << "element " << i;
        // Corner arcs stand 0.0001 wider than the distance: their sectors
        // add up to 0.0001 x 2 pi |d|, and as much again where they meet
        // the sides.
        const double area = areaOffsetPoligono(v, d);
        const double folga = 1e-4 * (perimetro(v) + 4 * piSistema * std::fabs(d));
        if (vivos) EXPECT_GE(areaGreen(r), area - folga);
        else EXPECT_NEAR(areaGreen(r), area, folga);
    }
}

TEST_F(Offset, SidesShorterThanTheDistanceLeaveNoGapInTheParallel) {
    // A letter's outline from a real map drawing, as the import chains its
    // lines (sine, cosine, distance, start and end abscissae): ends that
    // meet to within 1e-14, sides of 0.013 to 0.12.
    const double lados[][5] = {
    {-0.42580701746093835, -0.9048140051308998, 2.890271430916421, -18.339465087358416, -18.262265796008045},
    {-0.44721359549996903, -0.8944271909999103, 2.4549620383801614, -18.325861025843487, -18.261547238674638},
    {-0.4788453262868729, -0.8778992843676421, 1.8017574297309231, -18.337519361261553, -18.286035095577756},
    {-0.600000000000007, -0.7999999999999948, -0.8439644000001589, -18.355194199999993, -18.314104199999996},
    {-0.640181334596282, -0.7682238338105132, -1.7807363372958882, -18.246853609703756, -18.21476270219088},
    {-0.9284766908852427, -0.3713906763541452, -10.228016778061189, -15.17683449385305, -15.154706851660535},
    {-1, 0, -15.124792, -10.272202, -10.255767},
    {-0.7071067811865476, 0.7071067811865476, -17.94676537920526, 3.4429205952668296, 3.4603536058502042},
    {-0.5999999999999861, 0.8000000000000104, -17.277022799999894, 5.9636304000003, 6.0047204000003},
    {-0.6247020004520639, 0.7808632470741529, -17.456198297816947, 5.461990968388883, 5.514609656941525},
    {-0.6368797604159326, 0.7709631448860212, -17.540593545212907, 5.239976790289756, 5.36255722831312},
    {-0.6246927299452707, 0.7808706635247128, -17.4542076213702, 5.63738221654345, 5.690001685963048},
    {-0.341738054474257, 0.939795244786943, -14.71295636807713, 10.979726671790091, 11.02781906239401},
    {0.5546534640786142, 0.8320814472066983, 0.1676289395077717, 18.386292687309222, 18.401107342823273},
    {0.948683298050514, 0.316227766016838, 11.430315071724404, 14.421399668481907, 14.43439346738754},
    {0.9805696594779828, 0.19617120816071013, 13.131690301549616, 12.905909773288695, 12.92686086003855},
    {0.9980516332553124, -0.06239340795631582, 16.012535175118074, 9.11831718637745, 9.18418952986089},
    {0.9938832430186391, -0.11043595087992403, 16.436678665688465, 8.40156207572798, 8.475976249142727},
    {0.9823398617978848, -0.1871053070410146, 17.043951336459813, 7.177064197614906, 7.264902432991079},
    {0.9789811630551885, -0.20395068615503756, 17.16622142408992, 6.971079341883961, 7.07180957421269}};
    std::vector<Elemento> elementos;
    std::vector<std::pair<double, double>> v;
    for (const auto& l : lados) {
        Elemento e;
        e.tipo = tipoReta;
        std::tie(e.x, e.y, e.raio, e.inicio, e.fim) = std::tie(l[0], l[1], l[2], l[3], l[4]);
        const Ponto2 p = pontoEm(e, 0);
        v.push_back({p.x, p.y});
        elementos.push_back(e);
    }
    const Perfil letra = perfilDe(elementos);
    for (const double d : {0.005, 0.01, 0.015, 0.02, 0.025, 0.03, 0.04, 0.06, 0.1})
        esperarParaleloSemFalhas(letra, v, d);
    // A corner of 60 degrees cut by a short bevel, and a tip of 161 degrees
    // of turn: the bevel's parallel vanishes between the joints of its
    // corner arcs, and at a small distance the tip's arc is stretched past
    // half a turn.
    for (const double bisel : {0.0005, 0.002, 0.009, 0.02}) {
        const double c = std::cos(piSistema / 6), s = std::sin(piSistema / 6);
        std::vector<std::pair<double, double>> ponta = {{0, 0}, {100, 0}, {100 + bisel * c, bisel * s}};
        ponta.push_back({ponta[2].first + 50 * s, ponta[2].second + 50 * c});
        for (const double d : {0.005, 0.02, 0.1, 1.0}) {
            SCOPED_TRACE("bevel " + std::to_string(bisel));
            esperarParaleloSemFalhas(poligonoFechado(ponta), ponta, d);
        }
    }
    // The same class drawn at random: convex outlines of 8 to 60 sides
    // about a small ellipse, their ends moved by up to 1e-13 apart as a
    // joined import leaves them, offset out by about a side.
    std::mt19937_64 gerador(20261217);
    std::uniform_real_distribution<double> uniforme(0, 1);
    for (int32_t caso = 0; caso < 300; ++caso) {
        SCOPED_TRACE("random outline " + std::to_string(caso));
        const int32_t n = 8 + static_cast<int32_t>(uniforme(gerador) * 53);
        const double a = 0.05 + uniforme(gerador) * 0.5, b = a * (0.3 + 0.7 * uniforme(gerador));
        const double cx = uniforme(gerador) * 200, cy = uniforme(gerador) * 200;
        std::vector<double> angulos;
        for (int32_t k = 0; k < n; ++k) angulos.push_back(uniforme(gerador) * 2 * piSistema);
        std::sort(angulos.begin(), angulos.end());
        std::vector<std::pair<double, double>> pontos;
        for (const double t : angulos) pontos.push_back({cx + a * std::cos(t), cy + b * std::sin(t)});
        auto mexido = [&](double x) { return x + (uniforme(gerador) - 0.5) * 2e-13; };
        std::vector<Elemento> lista;
        for (size_t k = 0; k < pontos.size(); ++k) {
            const auto& p = pontos[k];
            const auto& q = pontos[(k + 1) % pontos.size()];
            lista.push_back(reta(mexido(p.first), mexido(p.second), mexido(q.first), mexido(q.second)));
        }
        const double lado = perimetro(pontos) / n;
        const double d = lado * (0.3 + 2 * uniforme(gerador));
        esperarParaleloSemFalhas(perfilDe(lista), pontos, d);
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
}

// The clearance test against outlines of many short sides and of arcs, for
// circles all about them: measured apart, an outline that reaches well
// inside the circle is always found, and an element found always comes
// within the radius (and the tolerance by which a foot may pass its ends).
TEST_F(Offset, TheClearanceTestFindsExactlyTheElementsWithinTheRadius) {
    const struct {
        const char* nome;
        Perfil perfil;
    } fontes[] = {{"5,000-gon", poligonoFechado(elipse(5000, 50, 50))},
                  {"flattened ellipse of 2,000 sides", poligonoFechado(elipse(2000, 60, 20))},
                  {"gear of lines and arcs", engrenagem(40)}};
    for (const auto& fonte : fontes) {
        SCOPED_TRACE(fonte.nome);
        Perfil p = fonte.perfil;
        encadearElementosPerfil(p, 0.1);
        calcularCaixaPerfil(p);
        int32_t achados = 0, vazios = 0;
        // Centres on ellipses from well inside the outline to outside it.
        for (int32_t k = 0; k < 120; ++k) {
            const double a = 2 * piSistema * k / 120, f = 0.8 + (k % 17) * 0.025;
            const Ponto2 centro{f * p.xMax * std::cos(a), f * p.yMax * std::sin(a)};
            const double perto = distanciaAoPerfil(centro, p);
            for (const double r : {0.4, 1.0, 2.5, 7.0}) {
                const int32_t achado = procurarElementoNoRaio(arco(centro.x, centro.y, r, 0, 360), p);
                if (perto < r - 0.002) EXPECT_GE(achado, 0) << k << " r " << r << " nearest " << perto;
                if (achado < 0) {
                    ++vazios;
                    continue;
                }
                ++achados;
                const Elemento& e = p.elementos[static_cast<size_t>(achado)];
                const double dele = e.tipo == tipoCirculo ? distanciaArco(centro, e)
                                                          : distanciaSegmento(centro, pontoEm(e, 0), pontoEm(e, 1));
                EXPECT_LT(dele, r + 2 * toleranciaGeometrica) << k << " r " << r << " element " << achado;
            }
        }
        // Both answers occur, so neither check is empty.
        EXPECT_GT(achados, 0);
        EXPECT_GT(vazios, 0);
    }
}

// The clearance test's "nearer than the radius by more than the margin"
// settles far points by their square distance: its answer must be the one
// of the distance itself, r - hypot > margin, for distances at and around
// the radius less the margin (by parts in 1e10, by units in the last place)
// and far from it, in every direction, for radii from below the margin to
// a million, and for non-finite offsets.
TEST(ClearanceDistance, SquareDistanceAnswersAsTheDistance) {
    std::mt19937_64 gerador(65);
    std::uniform_real_distribution<double> angulo(0, 2 * piSistema);
    int32_t sim = 0, nao = 0;
    for (const double margem : {0.001, 0.0})
        for (const double r : {1e-9, 0.001, 0.0015, 0.002, 0.0021, 1.0, 2.5, 1e3, 1e6}) {
            const double s = r - margem;
            std::vector<double> distancias = {0, s, r, 2 * r, 1e-12, 1e300};
            for (int32_t k = -30; k <= 30; ++k) distancias.push_back(s * (1 + k * 1e-10));
            double d = s;
            for (int32_t k = 0; k < 8; ++k) distancias.push_back(d = std::nextafter(d, INFINITY));
            d = s;
            for (int32_t k = 0; k < 8; ++k) distancias.push_back(d = std::nextafter(d, -INFINITY));
            for (const double distancia : distancias)
                for (int32_t k = 0; k < 24; ++k) {
                    const double a = k < 4 ? k * piSistema / 2 : angulo(gerador);
                    const double dx = distancia * std::cos(a), dy = distancia * std::sin(a);
                    const bool esperado = r - std::hypot(dx, dy) > margem;
                    ASSERT_EQ(pertoDoRaio(dx, dy, r, margem), esperado) << r << " " << distancia << " " << a;
                    (esperado ? sim : nao)++;
                }
        }
    for (const double v : {INFINITY, -INFINITY, NAN})
        for (const double outro : {0.0, 1.0, v})
            EXPECT_EQ(pertoDoRaio(v, outro, 1.0, 0.001), 1.0 - std::hypot(v, outro) > 0.001) << v << " " << outro;
    EXPECT_GT(sim, 1000);
    EXPECT_GT(nao, 1000);
}

TEST_F(Offset, SharpCornersStayClosedAndNeverComeCloserThanTheDistance) {
    const auto l = std::vector<std::pair<double, double>>{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}};
    const struct {
        const char* nome;
        Perfil perfil;
        double distancia;
    } casos[] = {{"L out", poligonoFechado(l), 2},     {"L in", poligonoFechado(l), -2},
                 {"star out", poligonoFechado(estrela()), 1}, {"star in", poligonoFechado(estrela()), -1},
                 {"gear out", engrenagem(60), 0.1},    {"clockwise square", quadrado(0, 0, 50, true), 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Perfil r;
        ASSERT_FALSE(calcularPerfilParalelo(caso.perfil, caso.distancia, r, true));
        EXPECT_TRUE(fechadoEmLacos(r));
        double menor = 1e300;
        for (int32_t i = 0; i < r.elementosAtivos; ++i)
            for (int k = 0; k <= 20; ++k)
                menor = std::min(menor, distanciaAoPerfil(pontoEm(r.elementos[static_cast<size_t>(i)], k / 20.0), caso.perfil));
        EXPECT_NEAR(menor, std::fabs(caso.distancia), 2e-4);
    }
}

// An open U whose last arm comes back to `folga` above its first side: the
// parallel inside the U (at 0.6) passes within the distance of that free
// end when the gap is narrower than the distance, and is refused there
// rather than cut into the part; with room it is whole and keeps the
// distance everywhere.
TEST_F(Offset, AnOpenOutlineKeepsTheDistanceFromItsOwnFreeEnds) {
    const struct {
        double folga, d;
        bool inteiro;  // the parallel is made, one chain
    } casos[] = {{1.12, -0.6, false}, {2.84, -2.07, false}, {1.5, -0.6, true}, {1.12, 0.6, true}};
    for (const auto& caso : casos)
        for (const bool vivos : {false, true}) {
            SCOPED_TRACE("gap " + std::to_string(caso.folga) + " distance " + std::to_string(caso.d) +
                         (vivos ? " sharp" : " rounded"));
            const Perfil u = poligonoAberto({{0, 0}, {20, 0}, {20, 6}, {12, 6}, {12, caso.folga}});
            Perfil r;
            const bool impossivel = calcularPerfilParalelo(u, caso.d, r, vivos);
            EXPECT_EQ(impossivel, !caso.inteiro);
            if (impossivel) continue;
            double menor = 1e300;
            for (int32_t i = 0; i < r.elementosAtivos; ++i)
                for (int k = 0; k <= 40; ++k)
                    menor = std::min(menor, distanciaAoPerfil(pontoEm(r.elementos[static_cast<size_t>(i)], k / 40.0), u));
            EXPECT_NEAR(menor, std::fabs(caso.d), 1e-6);
            const Ponto2 inicio = pontoEm(r.elementos[0], 0);
            EXPECT_NEAR(inicio.x, 0, 1e-9);
            EXPECT_NEAR(inicio.y, -caso.d, 1e-9);
        }
}

TEST_F(Offset, OpenPolylineEndsOnThePerpendicularsThroughItsEnds) {
    Perfil r;
    ASSERT_FALSE(calcularPerfilParalelo(poligonoAberto({{0, 0}, {50, 0}, {50, 30}, {80, 30}}), 2, r, false));
    const Ponto2 inicio = pontoEm(r.elementos[0], 0);
    const Ponto2 fim = pontoEm(r.elementos[static_cast<size_t>(r.elementosAtivos - 1)], 1);
    EXPECT_NEAR(inicio.x, 0, 1e-9);
    EXPECT_NEAR(inicio.y, -2, 1e-9);
    EXPECT_NEAR(fim.x, 80, 1e-9);
    EXPECT_NEAR(fim.y, 28, 1e-9);
}

TEST_F(Offset, SquareCornersRoundSharpOrTrimmedAndTooDeepIsImpossible) {
    const Perfil q = quadrado(0, 0, 100);
    Perfil r;
    ASSERT_FALSE(calcularPerfilParalelo(q, 5, r, false));
    EXPECT_EQ(contar(r, tipoReta), 4);
    ASSERT_EQ(contar(r, tipoCirculo), 4);
    for (const Elemento& e : r.elementos)
        if (e.tipo == tipoCirculo) EXPECT_NEAR(e.raio, 5.0001, 1e-12);
    // Sharp: one line per side, the corners where the sides meet.
    ASSERT_FALSE(calcularPerfilParalelo(q, 5, r, true));
    ASSERT_EQ(r.elementosAtivos, 4);
    EXPECT_EQ(contar(r, tipoReta), 4);
    EXPECT_NEAR(areaGreen(r), 110 * 110, 0.1);
    // The source's flags travel; nothing else does.
    Perfil comFlags = q;
    comFlags.flags = 3;
    comFlags.nome = "X";
    ASSERT_FALSE(calcularPerfilParalelo(comFlags, -5, r, false));
    EXPECT_EQ(r.flags, 3);
    EXPECT_EQ(r.nome, "");
    EXPECT_EQ(r.elementosAtivos, 4);
    EXPECT_NEAR(areaGreen(r), 8100, 1e-6);
    // Deeper than half the side: every piece is too close, nothing is left.
    EXPECT_TRUE(calcularPerfilParalelo(q, -60, r, false));
    EXPECT_EQ(r.elementosAtivos, 0);
    // Distance 0: a copy.
    EXPECT_FALSE(calcularPerfilParalelo(comFlags, 0, r, false));
    EXPECT_EQ(r.nome, "X");
}

TEST_F(Offset, SharpCornersAreChamferedBetween99And178Degrees) {
    // A triangle with a 45-degree tip (turn 135 degrees): chamfered.
    const Perfil triangulo = poligonoFechado({{0, 0}, {100, 0}, {0, 100}});
    Perfil r;
    ASSERT_FALSE(calcularPerfilParalelo(triangulo, 2, r, true));
    // Three sides, the right-angle corner sharp, two tips chamfered.
    EXPECT_EQ(r.elementosAtivos, 5);
    EXPECT_TRUE(fechadoEmLacos(r));
    // Each chamfer touches the circle of radius sqrt(2) (2 + 0.0001) about its tip.
    const double raio = std::sqrt(2.0) * 2.0001;
    int32_t chanfros = 0;
    for (int32_t i = 0; i < r.elementosAtivos; ++i) {
        const Elemento& e = r.elementos[static_cast<size_t>(i)];
        for (const Ponto2 tip : {Ponto2{100, 0}, Ponto2{0, 100}}) {
            const Ponto2 a = pontoEm(e, 0), b = pontoEm(e, 1);
            const double linha = std::fabs((b.x - a.x) * (a.y - tip.y) - (a.x - tip.x) * (b.y - a.y)) /
                                 std::hypot(b.x - a.x, b.y - a.y);
            if (std::fabs(linha - raio) < 1e-6) ++chanfros;
        }
    }
    EXPECT_EQ(chanfros, 2);
}

// A tip whose two sides leave it along one tangent (arcs tangent there, as
// the import reads the sides of a logo's cusp) turns by a half turn. Grown
// with sharp corners, at every size and turn, its corner is never sent out
// to where tangents that rounding leaves a hair from parallel meet (a point
// millions of distances off, beyond what an NC word holds): a turn within a
// hundredth of a degree of a half turn stays round. The path keeps the
// distance.
TEST_F(Offset, ATipWhoseSidesLeaveItAlongOneTangentIsNeverSentFarOut) {
    for (const double s : {0.1, 1.0, 20.0})
        for (const double giro : {0.0, 50.0, 200.0})
            for (const double fator : {0.01, 0.1})
                for (const double desvio : {0.0, 1e-12, 1e-9, 1e-6}) {
                SCOPED_TRACE("size " + std::to_string(s) + ", turn " + std::to_string(giro) + ", distance " +
                             std::to_string(fator) + ", tangents apart by " + std::to_string(desvio));
                const double g = giro * piSistema / 180, c = std::cos(g), sn = std::sin(g);
                const auto em = [&](double x, double y) { return std::pair{x * c - y * sn + 3, x * sn + y * c - 1}; };
                // The tip at (0, 0) turned: the lower side a circle of
                // radius 2s, the upper one of radius s, both tangent to the x
                // axis there (the upper one's tangent turned by `desvio`, as
                // rounding leaves it); a line closes them.
                const auto [cbx, cby] = em(0, 2 * s);
                const auto [cax, cay] = em(-s * std::sin(desvio), s * std::cos(desvio));
                const auto [bx, by] = em(2 * s * std::sin(piSistema / 6), 2 * s - 2 * s * std::cos(piSistema / 6));
                const auto [ax, ay] = em(s * std::sin(piSistema / 3), s - s * std::cos(piSistema / 3));
                const double fimA = -90 + giro + desvio * 180 / piSistema;
                const Perfil ponta = perfilDe({arco(cbx, cby, 2 * s, -90 + giro, -60 + giro), reta(bx, by, ax, ay),
                                               arco(cax, cay, -s, -30 + giro, fimA)});
                const double d = fator * s;
                Perfil r;
                ASSERT_FALSE(calcularPerfilParalelo(ponta, d, r, true));
                EXPECT_TRUE(fechadoEmLacos(r));
                double menor = 1e300, maior = 0;
                for (int32_t i = 0; i < r.elementosAtivos; ++i)
                    for (int k = 0; k <= 20; ++k) {
                        const double m = distanciaAoPerfil(pontoEm(r.elementos[static_cast<size_t>(i)], k / 20.0), ponta);
                        menor = std::min(menor, m);
                        maior = std::max(maior, m);
                    }
                EXPECT_NEAR(menor, d, 2e-4);
                // Ten thousand times the corner's radius (the distance and
                // its standing-off).
                EXPECT_LE(maior, 1e4 * (d + 1e-4));
            }
}

// Sharp corners lie where the moved sides meet, whatever the distance: every
// line of the result runs at exactly the distance from the side it comes
// from (no side a little farther out, no short piece at a corner), and a
// rectangle keeps one line per side.
TEST_F(Offset, SharpCornersLieExactlyWhereTheSidesMeet) {
    const auto l = std::vector<std::pair<double, double>>{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}};
    const auto t = std::vector<std::pair<double, double>>{{0, 0}, {100, 0}, {0, 100}};
    const struct {
        const char* nome;
        std::vector<std::pair<double, double>> v;
        size_t elementos;  // of the result
    } formas[] = {{"rectangle", {{181.5, 8.5}, {281.5, 8.5}, {281.5, 58.5}, {181.5, 58.5}}, 4},
                  {"L", l, 6},
                  {"triangle, two tips chamfered", t, 5}};
    for (const auto& forma : formas)
        for (const double d : {0.05, 0.1, 0.15, 0.5, 1.0, 5.0}) {
            SCOPED_TRACE(std::string(forma.nome) + " at " + std::to_string(d));
            Perfil r;
            ASSERT_FALSE(calcularPerfilParalelo(poligonoFechado(forma.v), d, r, true));
            EXPECT_EQ(static_cast<size_t>(r.elementosAtivos), forma.elementos);
            EXPECT_TRUE(fechadoEmLacos(r));
            // Each line of the result runs along a side of the polygon (the
            // same direction) exactly d to its right (outside): of the sides
            // with its direction, the one whose distance comes nearest to d.
            int32_t lados = 0;
            for (int32_t i = 0; i < r.elementosAtivos; ++i) {
                const Elemento& e = r.elementos[static_cast<size_t>(i)];
                ASSERT_EQ(e.tipo, tipoReta);
                const Ponto2 a = pontoEm(e, 0), b = pontoEm(e, 1);
                const double comprimento = std::hypot(b.x - a.x, b.y - a.y);
                double melhorA = 1e300, melhorB = 1e300;
                for (size_t k = 0; k < forma.v.size(); ++k) {
                    const auto& p = forma.v[k];
                    const auto& q = forma.v[(k + 1) % forma.v.size()];
                    const double c = std::hypot(q.first - p.first, q.second - p.second);
                    const double ux = (q.first - p.first) / c, uy = (q.second - p.second) / c;
                    if (std::fabs((b.x - a.x) * uy - (b.y - a.y) * ux) > 1e-9 * comprimento ||
                        (b.x - a.x) * ux + (b.y - a.y) * uy <= 0)
                        continue;
                    const double ladoA = (a.x - p.first) * uy - (a.y - p.second) * ux;
                    const double ladoB = (b.x - p.first) * uy - (b.y - p.second) * ux;
                    if (std::fabs(ladoA - d) < std::fabs(melhorA - d)) melhorA = ladoA, melhorB = ladoB;
                }
                if (melhorA == 1e300) continue;  // a chamfer
                EXPECT_NEAR(melhorA, d, 1e-9) << "element " << i;
                EXPECT_NEAR(melhorB, d, 1e-9) << "element " << i;
                ++lados;
            }
            EXPECT_EQ(lados, static_cast<int32_t>(forma.v.size()));
        }
}

// A kerf wider than a neck parts the parallel into loops. Each loop comes on
// its own (closed, every element starting where the one before ends), none
// comes nearer to the outline than the distance, and the whole profile holds
// the loops one after the other: no element runs from one loop to another.
TEST_F(Offset, ASplitParallelComesAsSeparateClosedLoops) {
    // A plate with a keyhole in its top edge (neck 3, chamber 6 x 4), grown by
    // 1.6: the outline and the chamber, the chamber turned against it.
    const auto chave = std::vector<std::pair<double, double>>{
        {0, 0}, {100, 0}, {100, 50}, {51.5, 50}, {51.5, 45}, {53, 45}, {53, 41}, {47, 41}, {47, 45}, {48.5, 45},
        {48.5, 50}, {0, 50}};
    // Two chambers joined by a waist 4 wide, shrunk by 2.5: two loops.
    const auto cintura = std::vector<std::pair<double, double>>{
        {20, 20}, {40, 20}, {40, 28}, {50, 28}, {50, 20}, {70, 20}, {70, 40}, {50, 40}, {50, 32}, {40, 32},
        {40, 40}, {20, 40}};
    const struct {
        const char* nome;
        Perfil perfil;
        double distancia;
        std::vector<double> areas;  // of the loops, in the order they come
    } casos[] = {
        // The chamber's top is the chord where the rounds of the neck's
        // corners (radius 1.6001) meet the chamber's sides.
        {"keyhole, sharp", poligonoFechado(chave), 1.6,
         {103.2 * 53.2, -2.8 * (45 - std::sqrt(1.6001 * 1.6001 - 0.01) - 42.6)}},
        {"waist, sharp", poligonoFechado(cintura), -2.5, {15 * 15, 15 * 15}},
    };
    for (const auto& caso : casos)
        for (const bool vivos : {true, false}) {
            SCOPED_TRACE(std::string(caso.nome) + (vivos ? "" : ", rounded instead"));
            std::vector<Perfil> lacos;
            ASSERT_FALSE(calcularLacosParalelos(caso.perfil, caso.distancia, lacos, vivos));
            ASSERT_EQ(lacos.size(), caso.areas.size());
            const double d = std::fabs(caso.distancia);
            for (size_t k = 0; k < lacos.size(); ++k) {
                const Perfil& laco = lacos[k];
                const int32_t n = laco.elementosAtivos;
                for (int32_t i = 0; i < n; ++i) {
                    const Ponto2 f = pontoEm(laco.elementos[static_cast<size_t>(i)], 1);
                    const Ponto2 s = pontoEm(laco.elementos[static_cast<size_t>((i + 1) % n)], 0);
                    // Round corners are 0.0001 wider than the distance.
                    EXPECT_LT(std::hypot(f.x - s.x, f.y - s.y), vivos ? 1e-6 : 1.5e-4) << "loop " << k << " element " << i;
                    for (int j = 0; j <= 50; ++j)
                        EXPECT_GE(distanciaAoPerfil(pontoEm(laco.elementos[static_cast<size_t>(i)], j / 50.0),
                                                    caso.perfil),
                                  d - 1e-6)
                            << "loop " << k << " element " << i;
                }
                // Sharp loops are the rectangles; rounded ones lose the
                // corners' quarter circles where they round.
                if (vivos) EXPECT_NEAR(areaGreen(laco), caso.areas[k], 1e-6) << "loop " << k;
                else EXPECT_EQ(areaGreen(laco) > 0, caso.areas[k] > 0) << "loop " << k;
            }
            Perfil junto;
            ASSERT_FALSE(calcularPerfilParalelo(caso.perfil, caso.distancia, junto, vivos));
            int32_t total = 0;
            for (const Perfil& l : lacos) {
                for (int32_t i = 0; i < l.elementosAtivos; ++i) {
                    const Ponto2 a = pontoEm(l.elementos[static_cast<size_t>(i)], 0);
                    const Ponto2 b = pontoEm(junto.elementos[static_cast<size_t>(total + i)], 0);
                    EXPECT_NEAR(a.x, b.x, 1e-12);
                    EXPECT_NEAR(a.y, b.y, 1e-12);
                }
                total += l.elementosAtivos;
            }
            EXPECT_EQ(junto.elementosAtivos, total);
        }
}

TEST_F(Offset, TheResultMayBeTheSourceRecordAndBadDistancesGiveNothing) {
    Perfil p = quadrado(0, 0, 100);
    ASSERT_FALSE(calcularPerfilParalelo(p, -5, p, false));
    EXPECT_NEAR(areaGreen(p), 8100, 1e-6);
    p.flags = 2;
    EXPECT_TRUE(calcularPerfilParalelo(p, std::nan(""), p, false));
    EXPECT_EQ(p.elementosAtivos, 0);
    EXPECT_EQ(p.flags, 2);
}

TEST_F(Offset, StopKeyEndsTheOffsetInsideItsLoops) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    interpretador.executandoLinha = true;
    plataforma::definirTecla(plataforma::teclaF10, true);
    responderCaixa(plataforma::respostaSim);
    Perfil r;
    EXPECT_THROW(calcularPerfilParalelo(quadrado(0, 0, 100), 5, r, false), ErroInterrupcao);
}

// The clearance pass of a large profile shows how far it has come on the
// progress display (every 256 pieces of the pass, its percentage) and hides
// the display when it ends.
TEST_F(Offset, ClearancePassShowsItsProgress) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    constexpr int lados = 1000;
    std::vector<std::pair<double, double>> vertices;
    for (int k = 0; k < lados; ++k) {
        const double a = 2 * piSistema * k / lados;
        vertices.emplace_back(100 * std::cos(a), 100 * std::sin(a));
    }
    Perfil poligono = poligonoFechado(vertices);
    ASSERT_EQ(guardarPerfil(3, poligono, "PF"), 3);
    const auto conectado = servicosPerfis::progresso;
    ASSERT_TRUE(conectado);
    struct Chamada {
        int32_t atual, total;
        std::string texto;
        bool visivel;
    };
    std::vector<Chamada> chamadas;
    servicosPerfis::progresso = [&](int32_t atual, int32_t total) {
        const bool parado = conectado(atual, total);
        const plataforma::SuperficieProgresso& s = plataforma::superficieProgresso();
        chamadas.push_back({atual, total, s.texto(), s.visivel()});
        return parado;
    };
    ASSERT_EQ(executar("PF12, OFF5, PF3"), 0);
    servicosPerfis::progresso = conectado;
    // The pass over the trimmed parallels: a side and a corner arc a vertex.
    std::vector<Chamada> passe;
    for (const Chamada& c : chamadas)
        if (c.total >= lados) passe.push_back(c);
    ASSERT_GE(passe.size(), 4u);
    for (size_t k = 0; k < passe.size(); ++k) {
        EXPECT_EQ(passe[k].atual, static_cast<int32_t>(256 * k));
        EXPECT_TRUE(passe[k].visivel);
        const double porcento = 100.0 * passe[k].atual / passe[k].total;
        EXPECT_NEAR(std::stod(passe[k].texto), porcento, 0.051) << passe[k].texto;
        EXPECT_EQ(passe[k].texto.substr(passe[k].texto.size() - 2), " %");
    }
    ASSERT_FALSE(chamadas.empty());
    EXPECT_EQ(chamadas.back().total, 0);
    EXPECT_EQ(chamadas.back().texto, "");
    EXPECT_EQ(perfil(12).elementosAtivos, 2 * lados);
}

TEST_F(Offset, StatementStoresTheOffsetAndItsFormsFromTheProgramLine) {
    definirQuadrado();
    ASSERT_EQ(executar("PF12, OFF5, PF3"), 0);
    EXPECT_EQ(perfil(12).nome, "PFOFF");
    EXPECT_EQ(contar(perfil(12), tipoReta), 4);
    EXPECT_EQ(contar(perfil(12), tipoCirculo), 4);
    ASSERT_EQ(executar("PF15, OFF5, PF3, NA"), 0);
    EXPECT_EQ(perfil(15).elementosAtivos, 4);
    ASSERT_EQ(executar("PF13, OFF-5, PF3"), 0);
    EXPECT_NEAR(calcularAreaPerfil(perfil(13)), 8100, 1e-6);
    // Loose elements: no profile, one line per side and the corner arcs.
    const int32_t perfisAntes = documentoAtual.maiorNumeroPerfil;
    ASSERT_EQ(executar("PF0, OFF1, PF3"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfisAntes);
    EXPECT_FALSE(existePerfil(0));
    EXPECT_EQ(documentoAtual.numCirculos, 4);
    // The source is emptied after a successful offset only.
    responderCaixa(1);
    EXPECT_NE(executar("PF14, OFF-60, PF13, DEL"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 40);
    EXPECT_TRUE(existePerfil(13));
    EXPECT_FALSE(existePerfil(14));
    ASSERT_EQ(executar("PF14, OFF-1, PF13, DEL"), 0);
    EXPECT_TRUE(existePerfil(14));
    EXPECT_FALSE(existePerfil(13));
}

TEST_F(Offset, OnlyASuccessfulOffsetEntersTheProgram) {
    definirQuadrado();
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    responderCaixa(1);
    EXPECT_NE(executarLinha("PF14, OFF-60, PF3", ModoLinha::gravarComando), 0);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
    ASSERT_EQ(executarLinha("PF14, OFF-6, PF3", ModoLinha::gravarComando), 0);
    ASSERT_EQ(documentoAtual.programa.ultimaLinha, linhas + 1);
    EXPECT_EQ(documentoAtual.programa.linhas.at(static_cast<size_t>(linhas + 1)).texto, "PF14, OFF-6, PF3");
}

TEST_F(Offset, StatementFailuresNameTheirCauseThenOffsetImpossible) {
    definirQuadrado();
    struct Caso {
        const char* instrucao;
        const char* primeira;  // the message before 40, if any
    };
    for (const Caso& caso :
         {Caso{"PF12, OFF5, PF99", "Element not existent."}, Caso{"PF12, OFF5, PF3, XX", "Syntax error."},
          Caso{"PF12, OFF5, PF100000", "Element not existent."},
          Caso{"PF12, OFF5, PF0", "Parameter must be integer > 0."}, Caso{"PF-12, OFF5, PF3", "Syntax error."},
          Caso{"PF12, OFF-60, PF3", nullptr},
          Caso{"PF12, OFF5", nullptr}}) {
        SCOPED_TRACE(caso.instrucao);
        plataforma::roteiro::limpar();
        // One box: the cause where there is one, else "Offset impossible";
        // the record keeps 40 either way.
        const size_t caixas = 1;
        responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(caso.instrucao), 0);
        EXPECT_EQ(ultimoErro.numeroErro, 40);
        EXPECT_EQ(ultimoErro.textoErro1, caso.instrucao);
        const auto& mostradas = plataforma::roteiro::registros();
        ASSERT_EQ(mostradas.size(), caixas);
        const std::string esperada = caso.primeira ? caso.primeira : obterMensagemGeral(40);
        EXPECT_NE(mostradas[0].texto.find(esperada), std::string::npos) << mostradas[0].texto;
        EXPECT_FALSE(existePerfil(12));
        EXPECT_EQ(perfil(3).elementosAtivos, 4);
    }
}

TEST_F(Offset, DuplicatedElementsAreOffsetOnce) {
    Perfil q = quadrado(0, 0, 100);
    Perfil duplo = q;
    duplo.elementos.insert(duplo.elementos.begin() + 1, q.elementos[1]);
    duplo.elementosAtivos = 5;
    removerElementosSobrepostos(duplo);
    ASSERT_EQ(duplo.elementosAtivos, 4);
    Perfil inverso = q;
    Elemento volta = q.elementos[0];
    inverterElemento(volta);
    inverso.elementos.push_back(volta);  // the same line the other way
    inverso.elementos.push_back(reta(10, 0, 20, 0));  // a piece of the first side
    inverso.elementosAtivos = 6;
    removerElementosSobrepostos(inverso);
    EXPECT_EQ(inverso.elementosAtivos, 4);
    // The later of two identical elements stays.
    EXPECT_EQ(inverso.elementos[0].marcaTrabalho, '0');
    // Two halves of a circle hold each other's ends but are no duplicates.
    Perfil circulo = perfilDe({arco(0.00004, 0, 10, -90, 90), arco(-0.00004, 0, 10, 90, 270)});
    removerElementosSobrepostos(circulo);
    EXPECT_EQ(circulo.elementosAtivos, 2);
}

TEST_F(Offset, CornerLoopsAndJunctionArcs) {
    // A counter-clockwise square cut with the kerf on its right (outside):
    // every corner is an outer corner and gets a loop.
    Perfil q = quadrado(0, 0, 100);
    inserirElementosCanto(q, 1, 2, 3, 0.5);
    ASSERT_EQ(q.elementosAtivos, 8);
    for (int32_t i = 1; i < 8; i += 2) {
        const Elemento& laco = q.elementos[static_cast<size_t>(i)];
        ASSERT_EQ(laco.tipo, tipoCirculo);
        EXPECT_NEAR(std::fabs(laco.raio), 3, 1e-12);
        // Three quarters of a turn, the other way from the corner.
        EXPECT_NEAR(std::fabs(laco.fim - laco.inicio), 1.5 * piSistema, 1e-9);
        // The sides run 3 past the corners.
        EXPECT_NEAR(std::hypot(pontoEm(q.elementos[static_cast<size_t>(i - 1)], 1).x - pontoEm(laco, 0).x,
                               pontoEm(q.elementos[static_cast<size_t>(i - 1)], 1).y - pontoEm(laco, 0).y),
                    0, 1e-9);
    }
    EXPECT_NEAR(pontoEm(q.elementos[0], 1).x, 103, 1e-9);
    EXPECT_NEAR(pontoEm(q.elementos[0], 1).y, 0, 1e-9);
    // Corners that turn away from the kerf, or too little, get nothing; a
    // straight loop joins the extended ends.
    Perfil horario = quadrado(0, 0, 100, true);
    inserirElementosCanto(horario, 1, 2, 3, 0.5);
    EXPECT_EQ(horario.elementosAtivos, 4);
    Perfil raso = quadrado(0, 0, 100);
    inserirElementosCanto(raso, 1, 2, 3, 2.0);
    EXPECT_EQ(raso.elementosAtivos, 4);
    Perfil reto = quadrado(0, 0, 100);
    inserirElementosCanto(reto, 1, 1, 3, 0.5);
    ASSERT_EQ(reto.elementosAtivos, 8);
    EXPECT_EQ(reto.elementos[1].tipo, tipoReta);
    // Where the caller refuses a loop (one that would come too near an
    // outline), its corner stays as it was: the refused are counted, and
    // each loop asked about comes as the run past the corner, the loop and
    // the run back, from the corner to the corner.
    Perfil medido = quadrado(0, 0, 100);
    int32_t perguntas = 0;
    const int32_t recusados = inserirElementosCanto(medido, 1, 2, 3, 0.5, [&](const std::vector<Elemento>& pecas) {
        ++perguntas;
        EXPECT_EQ(pecas.size(), 3u);
        const auto de = pontoEm(pecas.front(), 0), ate = pontoEm(pecas.back(), 1);
        EXPECT_NEAR(std::hypot(de.x - ate.x, de.y - ate.y), 0, 1e-9);
        EXPECT_NEAR(std::hypot(pontoEm(pecas[0], 1).x - pontoEm(pecas[1], 0).x, pontoEm(pecas[0], 1).y - pontoEm(pecas[1], 0).y), 0, 1e-9);
        return de.x < 50;  // the corners on the right refused
    });
    EXPECT_EQ(perguntas, 4);
    EXPECT_EQ(recusados, 2);
    ASSERT_EQ(medido.elementosAtivos, 6);
    const Perfil intacto = quadrado(0, 0, 100);
    for (const Elemento& e : medido.elementos)
        if (e.tipo == tipoReta) {
            EXPECT_GE(pontoEm(e, 0).x, -3 - 1e-9);
            EXPECT_LE(pontoEm(e, 1).x, 100 + 1e-9);
        }
    EXPECT_NEAR(pontoEm(medido.elementos[0], 1).x, intacto.elementos[0].fim, 1e-9);
    // An open path: a loop at its one outer corner, nothing at its ends.
    Perfil aberto = poligonoAberto({{0, 0}, {50, 0}, {50, 50}});
    inserirElementosCanto(aberto, 1, 2, 3, 0.5);
    EXPECT_EQ(aberto.elementosAtivos, 3);

    const Elemento a = reta(0, 0, 10, 0), b = reta(10, 0, 10, 10);
    const Elemento j = ligarElementos(a, b, 0, true);
    ASSERT_EQ(j.tipo, tipoCirculo);
    EXPECT_NEAR(std::fabs(j.raio), 0.0001, 1e-15);
    EXPECT_NEAR(j.x, 10, 1e-12);
    EXPECT_NEAR(j.y, 0, 1e-12);
    // Tangent elements meet without a turn: no junction.
    EXPECT_EQ(ligarElementos(a, reta(10, 0, 20, 0), 0, true).raio, 0);
}

// A crossing far from the source splits a long parallel even when the other
// parallel is tiny, wherever the tiny one stands in the list; two tiny
// parallels crossing each other split nothing. A piece of a split parallel
// no longer than 0.01 is dropped, so a tiny parallel with a cut point goes.
TEST_F(Offset, ATinyParallelCrossingALongOneSplitsIt) {
    const Elemento longa = reta(0, 0, 10, 0), longe = reta(0, 50, 10, 50);
    const Elemento miuda = reta(5, 0.0002, 5, -0.0002);
    const Elemento outraMiuda = reta(20, 5.0002, 20, 4.9998), terceira = reta(25.0002, 5, 24.9998, 5);
    const Elemento cruzada = reta(29.9998, 9, 30.0002, 9), cruzando = reta(30, 9.0002, 30, 8.9998);
    using Trecho = std::array<double, 4>;
    const Trecho metade1{0, 0, 5, 0}, metade2{5, 0, 10, 0}, trechoLonge{0, 50, 10, 50};
    struct Caso {
        const char* nome;
        std::vector<Elemento> paralelas;
        std::vector<Trecho> esperado;
    };
    const std::vector<Caso> casos = {
        {"tiny last", {longa, longe, miuda}, {metade1, metade2, trechoLonge}},
        {"tiny first", {miuda, longe, longa}, {trechoLonge, metade1, metade2}},
        {"tinies before it",
         {outraMiuda, terceira, miuda, longe, longa},
         {{20, 5.0002, 20, 4.9998}, {25.0002, 5, 24.9998, 5}, trechoLonge, metade1, metade2}},
        {"two tinies",
         {cruzada, longa, longe, cruzando},
         {{29.9998, 9, 30.0002, 9}, {0, 0, 10, 0}, trechoLonge, {30, 9.0002, 30, 8.9998}}},
    };
    // The source lies far below: no crossing comes too close to it.
    const Perfil fonte = perfilDe({reta(0, -100, 10, -100)});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Perfil r = apararParalelas(perfilDe(caso.paralelas), fonte, 1, false);
        ASSERT_EQ(r.elementosAtivos, static_cast<int32_t>(caso.esperado.size()));
        for (int32_t i = 0; i < r.elementosAtivos; ++i) {
            const Ponto2 a = pontoEm(r.elementos[static_cast<size_t>(i)], 0), b = pontoEm(r.elementos[static_cast<size_t>(i)], 1);
            const Trecho& t = caso.esperado[static_cast<size_t>(i)];
            EXPECT_NEAR(a.x, t[0], 1e-9) << i;
            EXPECT_NEAR(a.y, t[1], 1e-9) << i;
            EXPECT_NEAR(b.x, t[2], 1e-9) << i;
            EXPECT_NEAR(b.y, t[3], 1e-9) << i;
        }
    }
}

// Many parallels crossing one: a crossing near the source (within the
// distance of a short source line under the left part) cuts nothing, one
// clear of it cuts both parallels, whichever are checked as a crowd.
TEST_F(Offset, ACrowdOfCrossingParallelsIsCutOnlyClearOfTheSource) {
    const Perfil fonte = perfilDe({reta(0, -0.5, 3, -0.5)});
    std::vector<Elemento> paralelas = {reta(0, 0, 10, 0)};
    std::vector<double> perto, longe;
    for (int32_t k = 1; k <= 13; ++k) perto.push_back(0.2 * k);  // 0.2 .. 2.6: within 1 of the source line
    for (int32_t k = 5; k <= 9; ++k) longe.push_back(k);          // farther than 2 from it
    for (double x : perto) paralelas.push_back(reta(x, 0.1, x, -0.1));
    for (double x : longe) paralelas.push_back(reta(x, 0.1, x, -0.1));
    std::vector<std::array<double, 4>> esperado;
    double x0 = 0;
    for (double x : longe) {
        esperado.push_back({x0, 0, x, 0});
        x0 = x;
    }
    esperado.push_back({x0, 0, 10, 0});
    for (double x : perto) esperado.push_back({x, 0.1, x, -0.1});
    for (double x : longe) {
        esperado.push_back({x, 0.1, x, 0});
        esperado.push_back({x, 0, x, -0.1});
    }
    const Perfil r = apararParalelas(perfilDe(paralelas), fonte, 1, false);
    ASSERT_EQ(r.elementosAtivos, static_cast<int32_t>(esperado.size()));
    for (int32_t i = 0; i < r.elementosAtivos; ++i) {
        const Ponto2 a = pontoEm(r.elementos[static_cast<size_t>(i)], 0), b = pontoEm(r.elementos[static_cast<size_t>(i)], 1);
        const auto& t = esperado[static_cast<size_t>(i)];
        EXPECT_NEAR(a.x, t[0], 1e-9) << i;
        EXPECT_NEAR(a.y, t[1], 1e-9) << i;
        EXPECT_NEAR(b.x, t[2], 1e-9) << i;
        EXPECT_NEAR(b.y, t[3], 1e-9) << i;
    }
}


// ---- The merge of pieces on one carrier against a plain form of it: the
// points of every piece worked out as it joins the run (before a merge moves
// its start), then the same carrier, projection and chord tests. ----

struct XyRef {
    double x, y;
};

bool pontosNoSuporteRef(const Elemento& e, const std::vector<XyRef>& pontos, double desvio) {
    for (const XyRef& p : pontos) {
        const double lado = e.tipo == tipoCirculo ? std::hypot(p.x - e.x, p.y - e.y) - std::fabs(e.raio)
                                                  : p.x * e.x - p.y * e.y - e.raio;
        if (!(std::fabs(lado) <= desvio)) return false;
    }
    return true;
}

void pontosDeRef(const Elemento& e, std::vector<XyRef>& pontos) {
    for (int32_t qual : {1, 3, 2}) {
        XyRef p{};
        obterCoordenadasDoElemento(qual, e, p.x, p.y);
        pontos.push_back(p);
    }
}

bool fundirEmRef(const Elemento& a, Elemento& b, const std::vector<XyRef>& pontos) {
    constexpr double desvioMaximo = 2 * raioArcoCanto, desvioProjecao = 1.5 * raioArcoCanto;
    if (testarElementosDiferentes(a, b, true, 0.001)) return false;
    double ix = 0, iy = 0;
    obterCoordenadasDoElemento(1, a, ix, iy);
    // Arcs whose sweeps add up to more than half a turn and whose outer ends
    // lie within 0.02 close (all but) a whole turn: they stay two.
    if (b.tipo == tipoCirculo) {
        auto varredura = [](const Elemento& e) {
            if (e.tipo != tipoCirculo) return 0.0;
            double v = std::fmod((e.raio > 0 ? 1 : -1) * (e.fim - e.inicio), 2 * piSistema);
            return v < 0 ? v + 2 * piSistema : v;
        };
        double fx = 0, fy = 0;
        obterCoordenadasDoElemento(2, b, fx, fy);
        if (varredura(a) + varredura(b) > piSistema && std::hypot(fx - ix, fy - iy) <= 0.02) return false;
    }
    const Elemento inicio = criarPontoXYZ(ix, iy, 0);
    if (a.tipo == b.tipo && a.x == b.x && a.y == b.y && a.raio == b.raio) {
        ajustarLimiteDoElemento(1, b, inicio, b.tipo == tipoCirculo);
        return true;
    }
    if (pontos.size() > 192) return false;
    if (pontosNoSuporteRef(b, pontos, b.tipo == tipoCirculo ? desvioMaximo : desvioProjecao)) {
        ajustarLimiteDoElemento(1, b, inicio, b.tipo == tipoCirculo);
        return true;
    }
    if (b.tipo == tipoCirculo) return false;
    double fx = 0, fy = 0;
    obterCoordenadasDoElemento(2, b, fx, fy);
    Elemento corda;
    if (criarRetaPorDoisPontos(criarPontoXYZ(pontos.front().x, pontos.front().y, 0), criarPontoXYZ(fx, fy, 0),
                               corda) != 0 ||
        !pontosNoSuporteRef(corda, pontos, desvioMaximo))
        return false;
    b.x = corda.x;
    b.y = corda.y;
    b.raio = corda.raio;
    b.inicio = corda.inicio;
    b.fim = corda.fim;
    return true;
}

void fundirRef(std::vector<Elemento>& q, bool fechado) {
    const size_t m = q.size();
    if (m < 2) return;
    std::vector<Elemento> nova;
    std::vector<XyRef> corrida, primeira;
    pontosDeRef(q[0], corrida);
    for (size_t i = 0; i < m; ++i) {
        if (!(i + 1 < m || fechado)) {
            nova.push_back(q[i]);
            continue;
        }
        if (i + 1 < m) {
            const size_t antes = corrida.size();
            pontosDeRef(q[i + 1], corrida);
            if (!fundirEmRef(q[i], q[i + 1], corrida)) {
                nova.push_back(q[i]);
                if (nova.size() == 1) primeira.assign(corrida.begin(), corrida.begin() + static_cast<std::ptrdiff_t>(antes));
                corrida.erase(corrida.begin(), corrida.begin() + static_cast<std::ptrdiff_t>(antes));
            }
            continue;
        }
        corrida.insert(corrida.end(), primeira.begin(), primeira.end());
        if (nova.empty() || !fundirEmRef(q[i], nova.front(), corrida)) nova.push_back(q[i]);
    }
    q = nova;
}

bool mesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Random runs of pieces: pieces of one line or one circle (one carrier),
// pieces turning by less than the carrier tolerance (chords and projections),
// pieces parting by more, joined end to end or with gaps about as wide as a
// merge lets a point stand off (where the start a merge moves differs from
// the start the piece came with), open and closed, some long enough for a
// run to pass the point limit.
TEST(MergeOnOneCarrier, GivesThePiecesOfThePlainFormBitForBit) {
    std::mt19937_64 gerador(57);
    std::uniform_real_distribution<double> u(0, 1);
    int32_t fundidas = 0, cordas = 0;
    for (int32_t caso = 0; caso < 3000; ++caso) {
        std::vector<Elemento> pecas;
        double x = u(gerador) * 100, y = u(gerador) * 100, direcao = u(gerador) * 2 * piSistema;
        const int32_t quantas = 2 + static_cast<int32_t>(u(gerador) * (caso % 10 == 0 ? 300 : 12));
        for (int32_t k = 0; k < quantas; ++k) {
            const double sorte = u(gerador), passo = 0.001 + u(gerador) * 3;
            if (u(gerador) < 0.3) {
                // A gap about as wide as the merge allows a point off the carrier.
                x += (u(gerador) - 0.5) * 6e-4;
                y += (u(gerador) - 0.5) * 6e-4;
            }
            if (sorte < 0.5) {
                // A line, often on the carrier of the one before.
                const bool mesmaReta = sorte < 0.25 && !pecas.empty() && tipoComoReta(pecas.back().tipo);
                if (!mesmaReta) direcao += sorte < 0.4 ? (u(gerador) - 0.5) * 4e-4 : (u(gerador) - 0.5) * 2;
                Elemento r;
                if (mesmaReta) {
                    r = pecas.back();
                    r.inicio = r.fim;
                    r.fim = r.inicio + passo;
                } else {
                    ASSERT_EQ(criarRetaPorDoisPontos(criarPontoXYZ(x, y, 0),
                                                     criarPontoXYZ(x + passo * std::cos(direcao),
                                                                   y + passo * std::sin(direcao), 0),
                                                     r),
                              0);
                }
                obterCoordenadasDoElemento(2, r, x, y);
                pecas.push_back(r);
            } else {
                // An arc from the last end, often on the circle of the one before.
                const Elemento* anterior = pecas.empty() ? nullptr : &pecas.back();
                Elemento a;
                a.tipo = tipoCirculo;
                if (sorte < 0.8 && anterior && anterior->tipo == tipoCirculo) {
                    a = *anterior;
                    a.inicio = anterior->fim;
                    a.fim = a.inicio + (a.raio > 0 ? 1 : -1) * passo / std::fabs(a.raio);
                } else {
                    const double r = (0.5 + u(gerador) * 20) * (u(gerador) < 0.5 ? 1 : -1);
                    const double normal = direcao + (r > 0 ? piSistema / 2 : -piSistema / 2);
                    a.x = x + std::fabs(r) * std::cos(normal) * (sorte < 0.9 ? 1 : 1 + 1e-5);
                    a.y = y + std::fabs(r) * std::sin(normal);
                    a.raio = r;
                    a.inicio = std::atan2(y - a.y, x - a.x);
                    a.fim = a.inicio + (r > 0 ? 1 : -1) * passo / std::fabs(r);
                }
                obterCoordenadasDoElemento(2, a, x, y);
                direcao = a.fim + (a.raio > 0 ? piSistema / 2 : -piSistema / 2);
                pecas.push_back(a);
            }
            pecas.back().marcaTrabalho = static_cast<char>('a' + k % 26);
        }
        const bool fechado = caso % 2 == 1;
        std::vector<Elemento> esperado = pecas, obtido = pecas;
        fundirRef(esperado, fechado);
        fundirPecasMesmoSuporte(obtido, fechado);
        ASSERT_EQ(obtido.size(), esperado.size()) << caso;
        for (size_t i = 0; i < obtido.size(); ++i) {
            const Elemento &a = obtido[i], &b = esperado[i];
            EXPECT_TRUE(a.tipo == b.tipo && a.marcaTrabalho == b.marcaTrabalho && mesmosBits(a.x, b.x) &&
                        mesmosBits(a.y, b.y) && mesmosBits(a.raio, b.raio) && mesmosBits(a.inicio, b.inicio) &&
                        mesmosBits(a.fim, b.fim))
                << "case " << caso << " piece " << i;
            if (tipoComoReta(a.tipo) &&
                std::none_of(pecas.begin(), pecas.end(), [&](const Elemento& p) { return mesmosBits(p.raio, a.raio); }))
                ++cordas;
        }
        fundidas += static_cast<int32_t>(pecas.size() - obtido.size());
    }
    // The cases reach every road of the merge: many merges, and chords.
    EXPECT_GT(fundidas, 3000);
    EXPECT_GT(cordas, 50);
}


// An arc's box takes the quadrant points from a table of cosines and sines
// that the compiler folds into correctly rounded constants: the maths
// library, called at run time, must give the same bits for those angles
// (otherwise boxes, and the cut work files with them, would change).
TEST(QuadrantAngles, TheLibraryGivesTheFoldedValues) {
    double (*volatile cosseno)(double) = [](double a) { return std::cos(a); };
    double (*volatile seno)(double) = [](double a) { return std::sin(a); };
    // cos and sin of q * meioPiSistema, q = -4 .. 4, correctly rounded.
    const double esperadoCos[9] = {1, -4.6245891183727289e-15, -1, 1.6155445744325867e-15, 1,
                                   1.6155445744325867e-15, -1, -4.6245891183727289e-15, 1};
    const double esperadoSen[9] = {6.4621782977303469e-15, 1, -3.2310891488651735e-15, -1, 0,
                                   1, 3.2310891488651735e-15, -1, -6.4621782977303469e-15};
    for (int32_t q = -4; q <= 4; ++q) {
        volatile double angulo = q * meioPiSistema;
        EXPECT_TRUE(mesmosBits(cosseno(angulo), esperadoCos[q + 4])) << q;
        EXPECT_TRUE(mesmosBits(seno(angulo), esperadoSen[q + 4])) << q;
        EXPECT_TRUE(mesmosBits(std::cos(q * meioPiSistema), esperadoCos[q + 4])) << q;
        EXPECT_TRUE(mesmosBits(std::sin(q * meioPiSistema), esperadoSen[q + 4])) << q;
    }
}


// ---- Offsets one after another on a thread, which lends each the working
// lists of the last. ----

// Every field of every loop, bit for bit.
void esperarMesmosLacos(const std::vector<Perfil>& a, const std::vector<Perfil>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        ASSERT_EQ(a[k].elementosAtivos, b[k].elementosAtivos) << "loop " << k;
        EXPECT_EQ(a[k].flags, b[k].flags);
        for (int32_t i = 0; i < a[k].elementosAtivos; ++i) {
            const Elemento& x = a[k].elementos[static_cast<size_t>(i)];
            const Elemento& y = b[k].elementos[static_cast<size_t>(i)];
            EXPECT_TRUE(x.tipo == y.tipo && x.marcaTrabalho == y.marcaTrabalho && x.marcaEntrada == y.marcaEntrada &&
                        x.numero == y.numero && x.linhaOrigem == y.linhaOrigem && x.marca == y.marca &&
                        mesmosBits(x.x, y.x) && mesmosBits(x.y, y.y) && mesmosBits(x.raio, y.raio) &&
                        mesmosBits(x.inicio, y.inicio) && mesmosBits(x.fim, y.fim) && mesmosBits(x.xMin, y.xMin) &&
                        mesmosBits(x.yMin, y.yMin) && mesmosBits(x.xMax, y.xMax) && mesmosBits(x.yMax, y.yMax) &&
                        x.nome == y.nome && x.definicao == y.definicao && mesmosBits(x.z(), y.z()) &&
                        mesmosBits(x.zFim(), y.zFim()))
                << "loop " << k << " element " << i;
        }
    }
}

struct CasoSequencia {
    const char* nome;
    Perfil perfil;
    double distancia;
    bool vivos;
};

// Small outlines (the kind a sheet of parts is made of, a hole, one that
// parts into two loops, an open one, one that cannot be offset), and large
// ones whose lists outgrow what the thread keeps, so that the small ones
// after them run in memory that large ones used.
std::vector<CasoSequencia> casosSequencia() {
    std::vector<std::pair<double, double>> dentes = {{0, 0}, {20, 0}, {20, 12}};
    for (int k = 1; k <= 16; ++k) dentes.push_back({20 - 20.0 * k / 17, k % 2 ? 11 : 12});
    dentes.push_back({0, 12});
    std::vector<std::pair<double, double>> circulo;
    for (int k = 0; k < 20000; ++k)
        circulo.push_back({50 * std::cos(2 * piSistema * k / 20000), 50 * std::sin(2 * piSistema * k / 20000)});
    const auto cintura = std::vector<std::pair<double, double>>{
        {20, 20}, {40, 20}, {40, 28}, {50, 28}, {50, 20}, {70, 20}, {70, 40}, {50, 40}, {50, 32}, {40, 32},
        {40, 40}, {20, 40}};
    // A comb of 300 teeth 1 wide shrunk by 0.8: the parallels of each
    // tooth's sides cross, which gives cut points all along; then a round
    // outline of 720 sides, whose corner arcs are shorter than the pieces a
    // cut keeps.
    std::vector<std::pair<double, double>> pente = {{0, 0}, {600, 0}};
    for (int k = 299; k >= 0; --k) {
        pente.push_back({2.0 * k + 1, 10});
        pente.push_back({2.0 * k + 1, 20});
        pente.push_back({2.0 * k, 20});
        pente.push_back({2.0 * k, 10});
    }
    std::vector<std::pair<double, double>> redondo;
    for (int k = 0; k < 720; ++k)
        redondo.push_back({50 * std::cos(2 * piSistema * k / 720), 50 * std::sin(2 * piSistema * k / 720)});
    std::vector<CasoSequencia> casos;
    casos.push_back({"comb", poligonoFechado(pente), -0.8, true});
    casos.push_back({"round, 720 sides", poligonoFechado(redondo), 1, true});
    casos.push_back({"toothed part", poligonoFechado(dentes), 1, true});
    casos.push_back({"hole", poligonoFechado({{5, 2}, {13, 2}, {13, 8}, {5, 8}}), -1, true});
    casos.push_back({"circle of 20,000 sides", poligonoFechado(circulo), -1, true});
    casos.push_back({"waist, two loops", poligonoFechado(cintura), -2.5, true});
    casos.push_back({"gear, rounded", engrenagem(40), 0.1, false});
    casos.push_back({"gear of 2,000 teeth", engrenagem(2000), 0.1, true});
    casos.push_back({"open", poligonoAberto({{0, 0}, {10, 0}, {10, 10}, {20, 10}}), 0.5, true});
    casos.push_back({"too deep", quadrado(0, 0, 10), -6, true});
    casos.push_back({"toothed part again", poligonoFechado(dentes), 1, true});
    return casos;
}

TEST_F(Offset, OffsetsInARowGiveWhatEachGivesOnAFreshThread) {
    const std::vector<CasoSequencia> casos = casosSequencia();
    // Each case on a thread of its own, where nothing was lent before.
    std::vector<std::vector<Perfil>> frescos(casos.size());
    std::vector<char> impossiveis(casos.size());
    for (size_t k = 0; k < casos.size(); ++k)
        std::thread([&, k] {
            impossiveis[k] = calcularLacosParalelos(casos[k].perfil, casos[k].distancia, frescos[k], casos[k].vivos);
        }).join();
    EXPECT_TRUE(impossiveis[9]);
    EXPECT_EQ(frescos[5].size(), 2u);
    // Then all on this thread, forwards handing back the last loops (whose
    // lists the next offset takes over), and backwards into fresh lists.
    std::vector<Perfil> devolvidos;
    for (const bool avesso : {false, true})
        for (size_t j = 0; j < casos.size(); ++j) {
            const size_t k = avesso ? casos.size() - 1 - j : j;
            SCOPED_TRACE(std::string(casos[k].nome) + (avesso ? ", backwards" : ""));
            std::vector<Perfil> novos;
            std::vector<Perfil>& lacos = avesso ? novos : devolvidos;
            EXPECT_EQ(calcularLacosParalelos(casos[k].perfil, casos[k].distancia, lacos, casos[k].vivos),
                      impossiveis[k] != 0);
            esperarMesmosLacos(lacos, frescos[k]);
            // The large outlines' lists are given back on the way out.
            EXPECT_LT(memoriaGuardadaOffset(), size_t{4} << 20);
        }
    // The small ones' lists are kept for the next.
    std::vector<Perfil> lacos;
    ASSERT_FALSE(calcularLacosParalelos(casos[2].perfil, 1, lacos, true));
    EXPECT_GT(memoriaGuardadaOffset(), 0u);
}

// An offset started from inside another (here from the progress display of
// the clearance pass) works in lists of its own: both come out as each does
// alone.
TEST_F(Offset, AnOffsetInsideAnotherLeavesTheOuterOnesListsAlone) {
    const std::vector<CasoSequencia> casos = casosSequencia();
    const CasoSequencia& externo = casos[7];
    const CasoSequencia& interno = casos[2];
    std::vector<Perfil> sozinhoExterno, sozinhoInterno;
    ASSERT_FALSE(calcularLacosParalelos(externo.perfil, externo.distancia, sozinhoExterno, externo.vivos));
    ASSERT_FALSE(calcularLacosParalelos(interno.perfil, interno.distancia, sozinhoInterno, interno.vivos));
    const auto conectado = servicosPerfis::progresso;
    int32_t chamadas = 0;
    std::vector<Perfil> dentro;
    servicosPerfis::progresso = [&](int32_t, int32_t) {
        if (chamadas++ == 1) {
            std::vector<Perfil> lacos;
            EXPECT_FALSE(calcularLacosParalelos(interno.perfil, interno.distancia, lacos, interno.vivos));
            dentro = std::move(lacos);
        }
        return false;
    };
    std::vector<Perfil> fora;
    const bool impossivel = calcularLacosParalelos(externo.perfil, externo.distancia, fora, externo.vivos);
    servicosPerfis::progresso = conectado;
    ASSERT_FALSE(impossivel);
    ASSERT_GT(chamadas, 1);
    esperarMesmosLacos(fora, sozinhoExterno);
    esperarMesmosLacos(dentro, sozinhoInterno);
}

// Tiny round holes and parts: a circle of radius 0.01 to 0.1 drawn whole or
// as two, three or four arcs, either way round, at coordinates as drawn
// (4-6 decimals), shrunk by every kerf up to just under its diameter and
// grown as much. The path is the concentric circle of radius r - kerf/2 (or
// r + kerf/2) wherever that radius exceeds the geometric tolerance (half a
// tolerance beyond it included); a kerf of the diameter or more leaves no
// path inside.
TEST_F(Offset, TinyCirclesAreOffsetToTheConcentricCircleWhereverItFits) {
    const double cx = 123.45678, cy = -45.6789;
    int32_t casos = 0;
    for (const double r : {0.01, 0.015, 0.025, 0.04, 0.0625, 0.1}) {
        std::vector<double> meiosKerf;
        for (const double fracao : {0.01, 0.2, 0.5, 0.64, 0.8, 0.9, 0.96, 1.0, 1.3}) meiosKerf.push_back(fracao * r);
        // Just wider than the tolerance left, and within it.
        meiosKerf.push_back(r - 1.5 * toleranciaGeometrica);
        meiosKerf.push_back(r - 0.5 * toleranciaGeometrica);
        for (int32_t partes = 1; partes <= 4; ++partes)
            for (const double s : {1.0, -1.0}) {
                // A whole circle starts at 0 as drawn; its arcs anywhere.
                std::vector<Elemento> arcos;
                const double a = partes == 1 ? 0 : 17.25;
                for (int32_t k = 0; k < partes; ++k)
                    arcos.push_back(arco(cx, cy, s * r, a + s * 360.0 * k / partes, a + s * 360.0 * (k + 1) / partes));
                const Perfil p = perfilDe(arcos);
                for (const double meioKerf : meiosKerf)
                    for (const bool encolhe : {true, false}) {
                        const double esperado = encolhe ? r - meioKerf : r + meioKerf;
                        // Shrinking goes against the sense of the outline.
                        const double d = (encolhe ? -s : s) * meioKerf;
                        SCOPED_TRACE(testing::Message() << "r " << r << " kerf/2 " << meioKerf << " arcs " << partes
                                                        << (s > 0 ? "" : " clockwise") << (encolhe ? " shrunk" : " grown"));
                        Perfil q;
                        const bool falhou = calcularPerfilParalelo(p, d, q, false);
                        ++casos;
                        if (esperado <= 0) {
                            EXPECT_TRUE(falhou || q.elementosAtivos == 0);
                            continue;
                        }
                        if (esperado <= toleranciaGeometrica) continue;
                        EXPECT_FALSE(falhou);
                        EXPECT_GT(q.elementosAtivos, 0);
                        if (falhou || q.elementosAtivos == 0) continue;
                        for (int32_t i = 0; i < q.elementosAtivos; ++i) {
                            const Elemento& e = q.elementos[static_cast<size_t>(i)];
                            EXPECT_EQ(e.tipo, tipoCirculo);
                            for (int k = 0; k <= 8; ++k) {
                                const Ponto2 pt = pontoEm(e, k / 8.0);
                                EXPECT_NEAR(std::hypot(pt.x - cx, pt.y - cy), esperado, 1e-9);
                            }
                        }
                        // One closed turn, the outline's own way.
                        EXPECT_TRUE(fechadoEmLacos(q));
                        EXPECT_NEAR(areaGreen(q), s * piSistema * esperado * esperado, 1e-9);
                    }
            }
    }
    EXPECT_EQ(casos, 6 * 11 * 4 * 2 * 2);
}

}  // namespace

// Point location by the index of an outline's heights: the polygon form
// answers as the walk over every segment does, on every kind of polygon the
// profiles give (arcs, several loops, segments that do not chain, gaps a
// hair wide, points on and beside the outline); the form of lines and arcs
// against circles and polygons measured independently.
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

#include "apoio_perfis.h"
#include "kernel/profiles/localizacao_pontos.h"
#include "kernel/profiles/poligonos.h"

namespace {

PoligonoPerfil poligonoDe(const Perfil& p) {
    PoligonoPerfil poligono;
    montarPoligono(p, poligono);
    return poligono;
}

// A closed wobbly ring of m straight sides about (cx, cy).
Perfil anelOndulado(double cx, double cy, double raio, int32_t m, double onda, bool horario) {
    std::vector<Elemento> lados;
    auto ponto = [&](int32_t k) {
        const double a = 2 * std::numbers::pi * k / m * (horario ? -1 : 1);
        const double r = raio + onda * std::sin(7 * a) + 0.3 * onda * std::cos(19 * a);
        return std::array<double, 2>{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    for (int32_t k = 0; k < m; ++k) {
        const auto a = ponto(k), b = ponto((k + 1) % m);
        lados.push_back(reta(a[0], a[1], b[0], b[1]));
    }
    return perfilDe(lados);
}

}  // namespace

TEST_F(AmbientePerfis, IndexedPolygonLocationAnswersAsTheWalk) {
    // Every kind of segment list the profiles give.
    Perfil comFuro = quadrado(0, 0, 10);
    juntarElementosPerfis(comFuro, quadrado(4, 4, 2, true));
    Perfil doisLacos = quadrado(0, 0, 10);
    juntarElementosPerfis(doisLacos, perfilDe({arco(20, 5, 4, 0, 360)}));
    Perfil aberto = perfilDe({reta(0, 0, 10, 0), reta(10, 1, 10, 10), reta(9, 10, 0, 10)});
    // Arcs whose computed ends miss the lines' ends by a hair.
    Perfil arredondado = perfilDe({reta(2, 0, 8, 0), arco(8, 2, 2, -90, 0), reta(10, 2, 10, 8), arco(8, 8, 2, 0, 90),
                                   reta(8, 10, 2, 10), arco(2, 8, 2, 90, 180), reta(0, 8, 0, 2),
                                   arco(2, 2, 2, 180, 270)});
    // Gaps a little under and over the tolerance between sides.
    Perfil frestas = perfilDe({reta(0, 0, 10, 0), reta(10, 0.00005, 10, 10), reta(10, 10, 0, 10.0003),
                               reta(0, 10, 0, 0.00002)});
    Perfil circulo = perfilDe({arco(3, 3, 10, 0, 360)});
    Perfil ondulado = anelOndulado(0, 0, 20, 500, 1.5, false);
    Perfil horario = anelOndulado(1, -2, 7, 64, 0.5, true);
    Perfil aninhados = anelOndulado(0, 0, 20, 300, 1, false);
    juntarElementosPerfis(aninhados, anelOndulado(0, 0, 12, 200, 1, true));
    juntarElementosPerfis(aninhados, anelOndulado(0, 0, 6, 100, 0.5, false));
    std::mt19937 gerador(11);
    for (const Perfil* perfil : {&comFuro, &doisLacos, &aberto, &arredondado, &frestas, &circulo, &ondulado, &horario,
                                 &aninhados}) {
        const PoligonoPerfil q = poligonoDe(*perfil);
        const LocalizacaoNoPoligono indice(q);
        std::uniform_real_distribution<double> px(q.xMin - 3, q.xMax + 3), py(q.yMin - 3, q.yMax + 3);
        std::uniform_real_distribution<double> perto(-3 * toleranciaGeometrica, 3 * toleranciaGeometrica);
        int32_t lugares[3] = {0, 0, 0};
        const auto comparar = [&](double x, double y) {
            const int32_t esperado = localizarPontoNoPoligono(q, x, y);
            ++lugares[esperado + 1];
            ASSERT_EQ(indice.localizar(x, y), esperado) << x << " " << y;
            const double longe = std::hypot(q.xMax - q.xMin, q.yMax - q.yMin) + 10;
            for (const double limite : {2.0, longe})
                if (indice.distanciaAoContorno(x, y, limite) <= limite || limite == longe) {
                    // The least distance, wherever it is within the bound,
                    // is the one over every segment.
                    double menor = std::numeric_limits<double>::infinity();
                    for (int32_t i = 0; i + 1 < q.numPontos; i += 2) {
                        const auto& a = q.pontos[static_cast<size_t>(i)];
                        const auto& b = q.pontos[static_cast<size_t>(i) + 1];
                        const double dx = b[0] - a[0], dy = b[1] - a[1], c2 = dx * dx + dy * dy;
                        const double t = c2 > 0 ? std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / c2, 0.0, 1.0) : 0;
                        menor = std::min(menor, std::hypot(x - a[0] - t * dx, y - a[1] - t * dy));
                    }
                    if (menor <= limite) ASSERT_EQ(indice.distanciaAoContorno(x, y, limite), menor);
                }
        };
        for (int i = 0; i < 3000; ++i) comparar(px(gerador), py(gerador));
        // On the vertices and beside them, on whole coordinates (the
        // heights where half-open crossings decide), and on the steps.
        for (int32_t i = 0; i < q.numPontos; ++i) {
            const auto& p = q.pontos[static_cast<size_t>(i)];
            comparar(p[0], p[1]);
            comparar(p[0] + perto(gerador), p[1] + perto(gerador));
            comparar(p[0] + 0.5, p[1]);
            comparar(p[0] - 0.5, p[1]);
        }
        for (double x = std::floor(q.xMin) - 1; x <= q.xMax + 1; x += 0.5)
            for (double y = std::floor(q.yMin) - 1; y <= q.yMax + 1; y += 0.5) comparar(x, y);
        EXPECT_GT(lugares[0], 0);
        EXPECT_GT(lugares[1], 0);
        EXPECT_GT(lugares[2], 0);
    }
    // Empty and degenerate lists.
    EXPECT_EQ(LocalizacaoNoPoligono(PoligonoPerfil{}).localizar(0, 0), -1);
    EXPECT_EQ(LocalizacaoNoPoligono().localizar(0, 0), -1);
}

TEST_F(AmbientePerfis, OutlineOfLinesAndArcsLocatesPoints) {
    const double tol = 1e-4;
    std::mt19937 gerador(5);
    // Circles drawn as one element, as two arcs either way round and as
    // arcs of odd starts: inside exactly where nearer the centre than the
    // radius.
    const double cx = 1.25, cy = -3.5, r = 7;
    const std::vector<std::vector<Elemento>> circulos = {
        {arco(cx, cy, r, 0, 360)},
        {arco(cx, cy, r, 30, 200), arco(cx, cy, r, 200, 390)},
        {arco(cx, cy, -r, 100, -10), arco(cx, cy, -r, -10, -260)},
        {arco(cx, cy, r, 89.9, 180), arco(cx, cy, r, 180, 270.1), arco(cx, cy, r, 270.1, 449.9)},
    };
    std::uniform_real_distribution<double> coordenada(-12, 12);
    for (const auto& elementos : circulos) {
        const LocalizacaoDePontos l(elementos, tol);
        for (int i = 0; i < 4000; ++i) {
            const double x = coordenada(gerador), y = coordenada(gerador);
            const double d = std::hypot(x - cx, y - cy) - r;
            const int32_t esperado = std::fabs(d) <= tol ? 0 : (d < 0 ? 1 : -1);
            if (std::fabs(std::fabs(d) - tol) < 1e-9) continue;  // the boundary's own edge
            ASSERT_EQ(l.localizar(x, y), esperado) << x << " " << y;
            ASSERT_EQ(l.localizarParidade(x, y), esperado) << x << " " << y;
            if (std::fabs(d) < 1) ASSERT_NEAR(l.distancia(x, y, 1), std::fabs(d), 1e-9);
        }
        // The highest, lowest and side points, where arcs are cut.
        for (const auto& [x, y, lugar] : std::vector<std::tuple<double, double, int32_t>>{
                 {cx, cy + r, 0}, {cx, cy - r, 0}, {cx + r, cy, 0}, {cx - r, cy, 0},
                 {cx, cy + r - 0.01, 1}, {cx, cy - r + 0.01, 1}, {cx - r + 0.01, cy, 1}, {cx + r + 0.01, cy, -1},
                 {cx - 20, cy + r - 0.01, -1}, {cx - 20, cy, -1}, {cx - 20, cy + r, -1}})
            EXPECT_EQ(l.localizar(x, y), lugar) << x << " " << y;
    }
    // A square with a round hole against the polygon walk, a wobbly ring
    // too; the even-odd rule agrees on these simple loops.
    Perfil peca = quadrado(0, 0, 20);
    juntarElementosPerfis(peca, perfilDe({arco(10, 10, -4, 0, -360)}));
    Perfil ondulado = anelOndulado(0, 0, 20, 400, 1.5, true);
    for (const Perfil* perfil : {&peca, &ondulado}) {
        std::vector<Elemento> elementos(perfil->elementos.begin(), perfil->elementos.begin() + perfil->elementosAtivos);
        const LocalizacaoDePontos l(elementos, tol);
        const PoligonoPerfil q = poligonoDe(*perfil);
        std::uniform_real_distribution<double> px(q.xMin - 2, q.xMax + 2), py(q.yMin - 2, q.yMax + 2);
        for (int i = 0; i < 4000; ++i) {
            const double x = px(gerador), y = py(gerador);
            const double d = l.distancia(x, y, 2);
            if (d < 1.2) continue;  // the polygon's chords stand off the round hole
            const int32_t esperado = localizarPontoNoPoligono(q, x, y);
            ASSERT_EQ(l.localizar(x, y), esperado) << x << " " << y;
            ASSERT_EQ(l.localizarParidade(x, y), esperado) << x << " " << y;
        }
    }
    EXPECT_EQ(LocalizacaoDePontos().localizar(0, 0), -1);
}

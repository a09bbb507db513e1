// Point location by the index of an outline's heights: the polygon form
// answers as the walk over every segment does, on every kind of polygon the
// profiles give (arcs, several loops, segments that do not chain, gaps a
// hair wide, points on and beside the outline); the form of lines and arcs
// against circles and polygons measured independently.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <tuple>

#include "apoio_perfis.h"
#include "kernel/nucleo/distancia_trechos.h"
#include "kernel/profiles/geometria_entrada.h"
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

// Outlines whose pieces miss each other: at every scale, in both senses,
// from every start, with misses from none to far beyond the tolerance in
// every direction (the point located beside each miss, on its ends, on its
// chord and across it), the index answers as the walk over every segment.
TEST_F(AmbientePerfis, IndexedPolygonLocationAnswersAsTheWalkAcrossMisses) {
    constexpr double grau = std::numbers::pi / 180;
    using Ponto = std::array<double, 2>;
    // A ring of twelve pieces about (cx, cy), lines (one segment) and arcs
    // (six chained segments) in turn; each piece starts `folga` away from
    // where the one before it ends, in a direction that turns from piece to
    // piece.
    const auto anel = [&](std::vector<std::array<Ponto, 2>>& segmentos, double cx, double cy, double r, int32_t pecas,
                          bool horario, double folga, int32_t giro) {
        const double passo = 360.0 / pecas * (horario ? -1 : 1);
        for (int32_t j = 0; j < pecas; ++j) {
            const double a0 = j * passo, a1 = (j + 1) * passo;
            const double direcao = (45.0 * (j + giro) + 22.5 * giro) * grau;
            const Ponto desvio{folga * std::cos(direcao), folga * std::sin(direcao)};
            const auto noCirculo = [&](double a) { return Ponto{cx + r * std::cos(a * grau), cy + r * std::sin(a * grau)}; };
            const int32_t partes = j % 2 == 0 ? 1 : 6;
            for (int32_t k = 0; k < partes; ++k) {
                Ponto a = noCirculo(a0 + (a1 - a0) * k / partes);
                const Ponto b = noCirculo(a0 + (a1 - a0) * (k + 1) / partes);
                if (k == 0) a = {a[0] + desvio[0], a[1] + desvio[1]};
                segmentos.push_back({a, b});
            }
        }
    };
    const double tol = toleranciaGeometrica;
    int64_t dentro = 0, fora = 0, sobre = 0;
    for (const double escala : {0.05, 0.3, 1.0, 4.0, 10.0})
        for (const bool horario : {false, true})
            for (const double folga : {0.0, 0.2 * tol, tol, 3 * tol, 0.001, 0.004, 0.01})
                for (int32_t inicio = 0; inicio < 4; ++inicio) {
                    std::vector<std::array<Ponto, 2>> segmentos;
                    anel(segmentos, 3 * escala, -2 * escala, 10 * escala, 12, horario, folga, inicio);
                    anel(segmentos, 3.5 * escala, -2 * escala, 4 * escala, 5, !horario, folga, inicio + 1);
                    // The list begins at another piece: the step after the
                    // last segment closes the path.
                    std::rotate(segmentos.begin(), segmentos.begin() + 7 * inicio, segmentos.end());
                    PoligonoPerfil q;
                    q.pontos.clear();
                    for (const auto& s : segmentos)
                        for (const Ponto& p : s) {
                            q.pontos.push_back(p);
                            q.xMin = std::min(q.xMin, p[0]);
                            q.yMin = std::min(q.yMin, p[1]);
                            q.xMax = std::max(q.xMax, p[0]);
                            q.yMax = std::max(q.yMax, p[1]);
                        }
                    q.numPontos = static_cast<int32_t>(q.pontos.size());
                    const LocalizacaoNoPoligono indice(q);
                    const auto comparar = [&](double x, double y) {
                        const int32_t esperado = localizarPontoNoPoligono(q, x, y);
                        (esperado > 0 ? dentro : esperado < 0 ? fora : sobre) += 1;
                        ASSERT_EQ(indice.localizar(x, y), esperado)
                            << x << " " << y << " scale " << escala << " miss " << folga << " start " << inicio;
                    };
                    for (size_t k = 0; k < segmentos.size(); ++k) {
                        const Ponto& b = segmentos[k][1];
                        const Ponto& c = segmentos[(k + 1) % segmentos.size()][0];
                        const double dx = c[0] - b[0], dy = c[1] - b[1], l = std::hypot(dx, dy);
                        const Ponto normal = l > 0 ? Ponto{-dy / l, dx / l} : Ponto{0, 1};
                        for (const double t : {-0.5, 0.0, 0.25, 0.5, 1.0, 1.5})
                            for (const double lado : {0.0, 0.5 * tol, 1.01 * tol, 2 * tol, folga, 0.01 * escala})
                                for (const double sinal : {-1.0, 1.0}) {
                                    ASSERT_NO_FATAL_FAILURE(comparar(b[0] + t * dx + sinal * lado * normal[0],
                                                                     b[1] + t * dy + sinal * lado * normal[1]));
                                }
                        // The ray through the miss's ends and beside them.
                        for (const double d : {-0.3 * escala, 0.3 * escala, 3 * escala})
                            for (const Ponto& p : {b, c}) ASSERT_NO_FATAL_FAILURE(comparar(p[0] + d, p[1]));
                    }
                    std::mt19937 gerador(static_cast<uint32_t>(inicio + 17 * (horario ? 1 : 0)));
                    std::uniform_real_distribution<double> px(q.xMin - escala, q.xMax + escala),
                        py(q.yMin - escala, q.yMax + escala);
                    for (int i = 0; i < 200; ++i) ASSERT_NO_FATAL_FAILURE(comparar(px(gerador), py(gerador)));
                }
    EXPECT_GT(dentro, 0);
    EXPECT_GT(fora, 0);
    EXPECT_GT(sobre, 0);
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

// The containment memory of a statement gives the answers the test gives
// without it, for outlines far apart and near, one loop or several, open,
// crossing, with arcs, asked twice, and after one is stored again in its
// lifetime.
TEST_F(AmbientePerfis, ContainmentMemoryAnswersAsTheTestWithout) {
    std::vector<Perfil> perfis;
    for (const double r : {20.0, 30.0, 40.0, 21.5}) perfis.push_back(anelOndulado(0, 0, r, 200, 0.8, r > 35));
    perfis.push_back(anelOndulado(0.4, 0, 20, 150, 0.8, false));  // crosses the ring of 20
    Perfil placa = anelOndulado(0, 0, 50, 300, 0.5, false);
    juntarElementosPerfis(placa, anelOndulado(0, 0, 45, 250, 0.5, true));
    perfis.push_back(placa);  // a plate of two loops round the rings
    perfis.push_back(perfilDe({arco(0, 0, 25.5, 0, 360)}));  // a circle between rings
    perfis.push_back(perfilDe({arco(0, 0, 10, 0, 180), reta(-10, 0, 10, 0)}));
    std::vector<Elemento> u;  // an open chain of many sides round the centre
    for (int32_t k = 0; k < 120; ++k) {
        const double a0 = 0.05 * k, a1 = 0.05 * (k + 1);
        u.push_back(reta(35 * std::cos(a0), 35 * std::sin(a0), 35 * std::cos(a1), 35 * std::sin(a1)));
    }
    perfis.push_back(perfilDe(u));
    perfis.push_back(anelOndulado(80, 0, 20, 200, 0.8, false));  // beside, boxes apart
    perfis.push_back(anelOndulado(45, 0, 20, 200, 0.8, false));  // across the rings
    const int32_t n = static_cast<int32_t>(perfis.size());
    for (int32_t i = 0; i < n; ++i) {
        Perfil p = perfis[static_cast<size_t>(i)];
        ASSERT_EQ(guardarPerfil(i + 1, p, ""), i + 1);
    }
    std::vector<std::vector<bool>> sem(static_cast<size_t>(n), std::vector<bool>(static_cast<size_t>(n)));
    int32_t contidos = 0;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) {
            sem[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] = testarPoligonoDentroDePoligono(i, j);
            contidos += testarPoligonoDentroDePoligono(i, j);
        }
    EXPECT_GT(contidos, 5);
    EXPECT_TRUE(sem[0][1] && sem[0][2] && sem[1][2] && !sem[1][0] && !sem[4][0] && !sem[0][4]);
    {
        const MemoriaContencao memoria;
        for (int vez = 0; vez < 2; ++vez)
            for (int32_t i = 1; i <= n; ++i)
                for (int32_t j = 1; j <= n; ++j)
                    EXPECT_EQ(testarPoligonoDentroDePoligono(i, j), sem[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)])
                        << i << " in " << j << " (time " << vez << ")";
        // Stored again as another shape while the memory lives: asked
        // afresh.
        Perfil maior = anelOndulado(0, 0, 60, 200, 0.8, false);
        ASSERT_EQ(guardarPerfil(1, maior, ""), 1);
        EXPECT_FALSE(testarPoligonoDentroDePoligono(1, 2));
        EXPECT_TRUE(testarPoligonoDentroDePoligono(2, 1));
        Perfil primeiro = perfis[0];
        ASSERT_EQ(guardarPerfil(1, primeiro, ""), 1);
        EXPECT_TRUE(testarPoligonoDentroDePoligono(1, 2));
        EXPECT_FALSE(testarPoligonoDentroDePoligono(2, 1));
    }
}

// The clearance of a trace from the other outlines names an outline that
// truly comes nearer than the clearance (measured here over every piece of
// every outline), and only such a one; none where none does: nested wobbly
// rings and long diagonal slots, whose boxes all overlap.
TEST_F(AmbientePerfis, ClearanceNamesOnlyOutlinesThatComeNear) {
    std::vector<Perfil> perfis;
    for (int32_t k = 0; k < 8; ++k) perfis.push_back(anelOndulado(0, 0, 10 + 3 * k, 150, 1.2, k % 2 == 1));
    for (int32_t k = 0; k < 8; ++k) {
        const double c = -40 + 10 * k, d = 0.3;
        perfis.push_back(poligonoFechado({{60 + d, 60 - c - d}, {140 + d, 140 - c - d}, {140 - d, 140 - c + d}, {60 - d, 60 - c + d}}));
    }
    std::vector<int32_t> numeros;
    for (size_t i = 0; i < perfis.size(); ++i) {
        Perfil p = perfis[i];
        ASSERT_EQ(guardarPerfil(static_cast<int32_t>(i) + 1, p, ""), static_cast<int32_t>(i) + 1);
        numeros.push_back(static_cast<int32_t>(i) + 1);
    }
    int32_t nomeados = 0, livres = 0;
    for (const double folga : {0.8, 1.6, 4.0}) {
        FolgaEntrePecas medida(numeros, folga);
        for (const int32_t n : numeros) {
            medida.entrarPerfil(n);
            const Perfil& p = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
            for (int32_t i = 0; i < p.elementosAtivos; ++i) {
                const std::vector<Elemento> traco{p.elementos[static_cast<size_t>(i)]};
                const int32_t achado = medida.vizinhoPerto(traco, 1, false);
                // Every outline within the clearance of this piece.
                std::vector<int32_t> perto;
                for (const int32_t m : numeros) {
                    if (m == n) continue;
                    const Perfil& q = documentoAtual.tabelaPerfis[static_cast<size_t>(m)];
                    double menor = std::numeric_limits<double>::infinity();
                    for (int32_t j = 0; j < q.elementosAtivos; ++j)
                        menor = std::min(menor, calcularDistanciaEntreTrechos(traco[0], q.elementos[static_cast<size_t>(j)]));
                    if (menor < folga - 0.0005) perto.push_back(m);
                }
                if (perto.empty()) {
                    ++livres;
                    EXPECT_EQ(achado, 0) << n << " piece " << i << " clearance " << folga;
                } else {
                    ++nomeados;
                    EXPECT_NE(std::find(perto.begin(), perto.end(), achado), perto.end())
                        << n << " piece " << i << " clearance " << folga << " named " << achado;
                }
            }
        }
    }
    EXPECT_GT(nomeados, 100);
    EXPECT_GT(livres, 100);
}

namespace {

// A closed outline for the even-odd table: its pieces in order round it, each
// from `a` to `b` (an arc about `c`, radius r, `varre` radians, anticlockwise
// positive; a line when varre is 0; a whole circle when a == b and varre is
// a full turn).
struct PecaExata {
    std::array<double, 2> a, b, c{};
    double r = 0, varre = 0;
};

// The even-odd answer measured from the exact pieces, independently of the
// index: the angle the outline sweeps round the point, each line by its ends,
// each arc by its chord and a whole turn more where the point lies between
// the arc and its chord. Also the least distance to the pieces.
std::pair<int32_t, double> paridadeExata(const std::vector<PecaExata>& pecas, double x, double y) {
    const double volta = 2 * std::numbers::pi;
    double soma = 0, menor = std::numeric_limits<double>::infinity();
    const auto angulo = [&](const std::array<double, 2>& a, const std::array<double, 2>& b) {
        const double ux = a[0] - x, uy = a[1] - y, vx = b[0] - x, vy = b[1] - y;
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const auto aoSegmento = [&](const std::array<double, 2>& a, const std::array<double, 2>& b) {
        const double dx = b[0] - a[0], dy = b[1] - a[1], l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / l2, 0.0, 1.0) : 0;
        return std::hypot(a[0] + t * dx - x, a[1] + t * dy - y);
    };
    for (const PecaExata& p : pecas) {
        if (p.varre == 0) {
            soma += angulo(p.a, p.b);
            menor = std::min(menor, aoSegmento(p.a, p.b));
            continue;
        }
        const double dc = std::hypot(x - p.c[0], y - p.c[1]);
        const double a0 = std::atan2(p.a[1] - p.c[1], p.a[0] - p.c[0]);
        double u = std::atan2(y - p.c[1], x - p.c[0]) - a0;
        u = p.varre > 0 ? std::fmod(std::fmod(u, volta) + volta, volta) : std::fmod(std::fmod(-u, volta) + volta, volta);
        menor = std::min(menor, u <= std::fabs(p.varre) ? std::fabs(dc - p.r)
                                                         : std::min(std::hypot(x - p.a[0], y - p.a[1]),
                                                                    std::hypot(x - p.b[0], y - p.b[1])));
        const double sentido = p.varre > 0 ? 1 : -1;
        if (std::fabs(std::fabs(p.varre) - volta) < 1e-12) {
            if (dc < p.r) soma += sentido * volta;
            continue;
        }
        soma += angulo(p.a, p.b);
        const double meio = a0 + p.varre / 2;
        const std::array<double, 2> m{p.c[0] + p.r * std::cos(meio), p.c[1] + p.r * std::sin(meio)};
        const auto lado = [&](double px, double py) {
            return (p.b[0] - p.a[0]) * (py - p.a[1]) - (p.b[1] - p.a[1]) * (px - p.a[0]);
        };
        if (dc < p.r && (lado(x, y) > 0) == (lado(m[0], m[1]) > 0)) soma += sentido * volta;
    }
    const auto voltas = static_cast<int64_t>(std::llround(soma / volta));
    return {voltas % 2 != 0 ? 1 : -1, menor};
}

PecaExata ladoExato(double ax, double ay, double bx, double by) { return {{ax, ay}, {bx, by}}; }

PecaExata arcoExato(double cx, double cy, double r, double de, double varre) {
    return {{cx + r * std::cos(de), cy + r * std::sin(de)},
            {cx + r * std::cos(de + varre), cy + r * std::sin(de + varre)},
            {cx, cy},
            r,
            varre};
}

// The arc through three points.
PecaExata arcoPorTres(std::array<double, 2> a, std::array<double, 2> m, std::array<double, 2> b) {
    const double d = 2 * (a[0] * (m[1] - b[1]) + m[0] * (b[1] - a[1]) + b[0] * (a[1] - m[1]));
    const double a2 = a[0] * a[0] + a[1] * a[1], m2 = m[0] * m[0] + m[1] * m[1], b2 = b[0] * b[0] + b[1] * b[1];
    const double cx = (a2 * (m[1] - b[1]) + m2 * (b[1] - a[1]) + b2 * (a[1] - m[1])) / d;
    const double cy = (a2 * (b[0] - m[0]) + m2 * (a[0] - b[0]) + b2 * (m[0] - a[0])) / d;
    const double volta = 2 * std::numbers::pi;
    const double ta = std::atan2(a[1] - cy, a[0] - cx), tm = std::atan2(m[1] - cy, m[0] - cx),
                 tb = std::atan2(b[1] - cy, b[0] - cx);
    const double ate = std::fmod(std::fmod(tb - ta, volta) + volta, volta);
    const double meio = std::fmod(std::fmod(tm - ta, volta) + volta, volta);
    PecaExata p{a, b, {cx, cy}, std::hypot(a[0] - cx, a[1] - cy), meio < ate ? ate : ate - volta};
    return p;
}

std::vector<PecaExata> poligonoExato(const std::vector<std::array<double, 2>>& v) {
    std::vector<PecaExata> pecas;
    for (size_t k = 0; k < v.size(); ++k) pecas.push_back({v[k], v[(k + 1) % v.size()]});
    return pecas;
}

// The outlines of the table, drawn about the origin at scale 1.
std::vector<std::pair<const char*, std::vector<PecaExata>>> formasDaParidade() {
    const double pi = std::numbers::pi;
    std::vector<std::pair<const char*, std::vector<PecaExata>>> formas;
    // Steps: horizontal sides, many corners at each height, corners where
    // the outline turns back at the height and where it goes on.
    formas.emplace_back("steps", poligonoExato({{0, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 2}, {5, 2}, {5, 3}, {1, 3},
                                                {1, 2}, {2, 2}, {2, 1}, {0, 1}}));
    // A star: corners on the same heights, spikes whose tips are the
    // outline's highest and lowest points.
    std::vector<std::array<double, 2>> estrela;
    for (int k = 0; k < 16; ++k) {
        const double r = k % 2 ? 1.2 : 3, a = pi * k / 8;
        estrela.push_back({r * std::cos(a), r * std::sin(a)});
    }
    formas.emplace_back("star", poligonoExato(estrela));
    // A rounded rectangle: quarter arcs whose tops and bottoms meet the
    // horizontal sides, tangent there.
    const double w = 5, h = 3, q = 0.7;
    formas.emplace_back("rounded", std::vector<PecaExata>{
                                       ladoExato(q, 0, w - q, 0), arcoExato(w - q, q, q, -pi / 2, pi / 2),
                                       ladoExato(w, q, w, h - q), arcoExato(w - q, h - q, q, 0, pi / 2),
                                       ladoExato(w - q, h, q, h), arcoExato(q, h - q, q, pi / 2, pi / 2),
                                       ladoExato(0, h - q, 0, q), arcoExato(q, q, q, pi, pi / 2)});
    // An ellipse as arcs, each through three of its points, joined at its
    // ends of both axes (tangent to the ray at the top and bottom) and
    // between.
    std::vector<PecaExata> elipse;
    const auto naElipse = [](double t) { return std::array<double, 2>{3 * std::cos(t), 1.6 * std::sin(t)}; };
    for (int k = 0; k < 12; ++k)
        elipse.push_back(arcoPorTres(naElipse(pi * k / 6), naElipse(pi * (k + 0.5) / 6), naElipse(pi * (k + 1) / 6)));
    formas.emplace_back("ellipse", elipse);
    // Sides bulging out and in by turns, corners on two heights; a circle
    // in three arcs.
    const std::vector<std::array<double, 2>> canto{{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    std::vector<PecaExata> bojos;
    for (int k = 0; k < 4; ++k) {
        const auto a = canto[static_cast<size_t>(k)], b = canto[static_cast<size_t>((k + 1) % 4)];
        const double nx = b[1] - a[1], ny = a[0] - b[0], f = k % 2 ? -0.3 : 0.4;
        bojos.push_back(arcoPorTres(a, {(a[0] + b[0]) / 2 + f * nx, (a[1] + b[1]) / 2 + f * ny}, b));
    }
    formas.emplace_back("bulges", bojos);
    formas.emplace_back("circle in three arcs",
                        std::vector<PecaExata>{arcoExato(0, 0, 2, 0.3, 2), arcoExato(0, 0, 2, 2.3, 2.5),
                                               arcoExato(0, 0, 2, 4.8, 2 * pi - 4.5)});
    formas.emplace_back("whole circle", std::vector<PecaExata>{arcoExato(0.5, 0, 2, pi / 2, 2 * pi)});
    // A spline drawn as short lines.
    std::vector<std::array<double, 2>> curva;
    for (int k = 0; k < 150; ++k) {
        const double t = 2 * pi * k / 150, r = 2 + 0.6 * std::sin(3 * t) + 0.3 * std::cos(5 * t);
        curva.push_back({r * std::cos(t), r * std::sin(t)});
    }
    formas.emplace_back("spline", poligonoExato(curva));
    return formas;
}

}  // namespace

// The even-odd location of outlines of lines and arcs as drawings give them
// (every start piece, both ways round, coordinates and angles rounded to 4 to
// 6 decimals, joints missing by up to the joining reach, scales 0.05 to 10)
// against the even-odd answer measured from the exact pieces: points on the
// heights of every corner, joint, arc top and bottom and horizontal side,
// and scattered ones; every point farther than the rounding from the
// outline is answered.
TEST_F(AmbientePerfis, EvenOddLocationIsExactThroughCornersJointsAndTangents) {
    const double juntas = 1e-3, margem = 3e-3;
    std::mt19937 gerador(17);
    int64_t medidos = 0;
    for (const auto& [nome, exatas] : formasDaParidade())
        for (const double escala : {0.05, 0.3, 1.0, 3.7, 10.0})
            for (const int casas : {4, 6})
                for (const bool invertido : {false, true})
                    for (const bool frestas : {false, true}) {
                        const double arredonda = std::pow(10.0, casas);
                        const auto r = [&](double v) { return std::round(v * arredonda) / arredonda; };
                        std::uniform_real_distribution<double> desvio(-juntas * 0.1, juntas * 0.1);
                        const auto solto = [&](double v) { return frestas ? v + desvio(gerador) : v; };
                        const double ox = 3.7 * escala, oy = -1.2 * escala;
                        std::vector<PecaExata> pecas;
                        for (const PecaExata& p : exatas)
                            pecas.push_back({{ox + escala * p.a[0], oy + escala * p.a[1]},
                                             {ox + escala * p.b[0], oy + escala * p.b[1]},
                                             {ox + escala * p.c[0], oy + escala * p.c[1]},
                                             escala * p.r,
                                             p.varre});
                        // The drawing's elements, rounded as a file holds them.
                        std::vector<Elemento> elementos;
                        for (const PecaExata& p : pecas) {
                            if (p.varre == 0) {
                                const auto a = invertido ? p.b : p.a, b = invertido ? p.a : p.b;
                                elementos.push_back(reta(solto(r(a[0])), solto(r(a[1])), solto(r(b[0])), solto(r(b[1]))));
                                continue;
                            }
                            const double de = std::atan2(p.a[1] - p.c[1], p.a[0] - p.c[0]) * 180 / std::numbers::pi;
                            const double ate = de + p.varre * 180 / std::numbers::pi;
                            const double raio = (p.varre > 0) != invertido ? r(p.r) : -r(p.r);
                            elementos.push_back(arco(solto(r(p.c[0])), solto(r(p.c[1])), raio, r(invertido ? ate : de),
                                                     r(invertido ? de : ate)));
                        }
                        std::rotate(elementos.begin(), elementos.begin() + static_cast<long>(gerador() % elementos.size()),
                                    elementos.end());
                        const LocalizacaoDePontos l(elementos, 0.0, juntas);
                        // The heights to ask on: every end as the elements
                        // give it, and every arc's top and bottom.
                        std::vector<double> alturas;
                        for (const Elemento& e : elementos) {
                            double x = 0, y = 0;
                            for (const int qual : {1, 2}) {
                                obterCoordenadasDoElemento(qual, e, x, y);
                                alturas.push_back(y);
                            }
                            if (e.tipo == tipoCirculo) {
                                alturas.push_back(e.y + std::fabs(e.raio));
                                alturas.push_back(e.y - std::fabs(e.raio));
                            }
                        }
                        double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
                        for (const PecaExata& p : pecas)
                            for (const auto& v : {p.a, p.b}) {
                                xMin = std::min(xMin, v[0] - p.r);
                                xMax = std::max(xMax, v[0] + p.r);
                                yMin = std::min(yMin, v[1] - p.r);
                                yMax = std::max(yMax, v[1] + p.r);
                            }
                        std::uniform_real_distribution<double> px(xMin - escala, xMax + escala), py(yMin - escala, yMax + escala);
                        std::vector<std::array<double, 2>> pontos;
                        for (const double y : alturas)
                            for (int k = 0; k <= 16; ++k) pontos.push_back({xMin - 0.5 * escala + (xMax - xMin + escala) * k / 16, y});
                        for (int k = 0; k < 150; ++k) pontos.push_back({px(gerador), py(gerador)});
                        for (const auto& [x, y] : pontos) {
                            const auto [esperado, distancia] = paridadeExata(pecas, x, y);
                            if (distancia <= margem) continue;
                            ++medidos;
                            ASSERT_EQ(l.localizarParidade(x, y), esperado)
                                << nome << " scale " << escala << " decimals " << casas << (invertido ? " reversed" : "")
                                << (frestas ? " with joints apart" : "") << " at " << x << " " << y;
                        }
                    }
    EXPECT_GT(medidos, 40000);
}

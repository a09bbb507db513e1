// The near index must answer every piece that comes within the reach of a
// point or of a piece, measured here by plain walks over the list, for lines
// and arcs of every direction and sweep, at every scale; and a question
// about a point beside long diagonal lines must read only those near it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "kernel/nucleo/distancia_trechos.h"
#include "kernel/profiles/indice_perto.h"

namespace {

TrechoExato segmentoPerto(double xa, double ya, double xb, double yb) {
    TrechoExato t;
    t.tipo = 2;
    t.a = {xa, ya};
    t.b = {xb, yb};
    return t;
}

TrechoExato arcoPerto(double cx, double cy, double r, double de, double varre) {
    TrechoExato t;
    t.tipo = 3;
    t.c = {cx, cy};
    t.r = r;
    t.de = de;
    t.varre = varre;
    t.a = {cx + r * std::cos(de), cy + r * std::sin(de)};
    t.b = {cx + r * std::cos(de + varre), cy + r * std::sin(de + varre)};
    return t;
}

// Pieces of a drawing at scale `escala`: short and long lines in every
// direction (some through one point), arcs of small and whole sweeps both
// ways, a point, and a piece that is not finite.
std::vector<TrechoExato> desenhoPerto(std::mt19937& g, double escala) {
    std::uniform_real_distribution<double> lugar(-50 * escala, 50 * escala), u(0, 1);
    std::vector<TrechoExato> v;
    for (int k = 0; k < 300; ++k) {
        const double x = lugar(g), y = lugar(g), a = u(g) * 6.283185307179586;
        const double l = (k % 10 == 0 ? 80 : 2) * escala * u(g);
        v.push_back(segmentoPerto(x, y, x + l * std::cos(a), y + l * std::sin(a)));
    }
    for (int k = 0; k < 40; ++k) {
        const double a = k * 0.0785;  // a star through (1, 1) scaled
        v.push_back(segmentoPerto(escala - 30 * escala * std::cos(a), escala - 30 * escala * std::sin(a),
                             escala + 30 * escala * std::cos(a), escala + 30 * escala * std::sin(a)));
    }
    for (int k = 0; k < 150; ++k) {
        const double r = (k % 7 == 0 ? 40 : 3) * escala * u(g) + 1e-3 * escala;
        const double varre = (k % 2 ? 1 : -1) * (k % 5 == 0 ? 6.283185307179586 : 6.3 * u(g));
        v.push_back(arcoPerto(lugar(g), lugar(g), r, (u(g) - 0.5) * 20, varre));
    }
    TrechoExato ponto;
    ponto.tipo = 1;
    ponto.a = {escala, 2 * escala};
    v.push_back(ponto);
    v.push_back(segmentoPerto(0, 0, std::numeric_limits<double>::quiet_NaN(), 1));
    v.back().tipo = 0;
    return v;
}

}  // namespace

// Every piece within the reach of a point is visited (once), at scales from
// 0.05 to 10 and reaches from 0 to a few cells; the exact filter keeps just
// those.
TEST(IndicePerto, AnswersEveryPieceWithinTheReachOfAPoint) {
    for (double escala : {0.05, 1.0, 10.0}) {
        std::mt19937 g(11);
        const std::vector<TrechoExato> pecas = desenhoPerto(g, escala);
        IndicePerto indice;
        indice.indexar(pecas, 0.01 * escala);
        std::uniform_real_distribution<double> lugar(-60 * escala, 60 * escala);
        for (double alcance : {0.0, 0.01 * escala, 0.5 * escala, 7 * escala}) {
            for (int q = 0; q < 400; ++q) {
                // Half the questions at ends of pieces, where answers are.
                double x = lugar(g), y = lugar(g);
                if (q % 2 == 0) {
                    const TrechoExato& t = pecas[static_cast<size_t>(q) % (pecas.size() - 1)];
                    x = t.b.x + (q % 4 == 0 ? alcance * 0.7 : 0);
                    y = t.b.y;
                }
                std::multiset<size_t> visitadas;
                indice.perto(x, y, alcance, [&](size_t k) {
                    visitadas.insert(k);
                    return false;
                });
                std::set<size_t> exatas;
                indice.dentroDoAlcance(x, y, alcance, [&](size_t k) {
                    exatas.insert(k);
                    return false;
                });
                for (size_t k = 0; k < pecas.size(); ++k) {
                    const bool perto = distanciaPontoTrechoExato(pecas[k], x, y) <= alcance;
                    if (perto) EXPECT_EQ(visitadas.count(k), 1u) << "scale " << escala << " piece " << k;
                    EXPECT_EQ(exatas.count(k) == 1, perto) << "scale " << escala << " piece " << k;
                }
                EXPECT_EQ(visitadas.count(pecas.size() - 1), 1u) << "a piece no cell holds is always asked";
            }
        }
    }
}

// Every piece within the reach of a piece is visited; a visit that answers
// true ends the question at once.
TEST(IndicePerto, AnswersEveryPieceWithinTheReachOfAPieceAndStopsWhenAsked) {
    for (double escala : {0.05, 1.0, 10.0}) {
        std::mt19937 g(5);
        const std::vector<TrechoExato> pecas = desenhoPerto(g, escala);
        IndicePerto indice;
        indice.indexar(pecas, 0.01 * escala);
        for (double alcance : {0.0, 0.01 * escala, 2 * escala}) {
            for (size_t i = 0; i + 1 < pecas.size(); i += 3) {
                std::set<size_t> visitadas;
                indice.pertoDoTrecho(pecas[i], alcance, [&](size_t k) {
                    visitadas.insert(k);
                    return false;
                });
                for (size_t k = 0; k + 1 < pecas.size(); ++k)
                    if (distanciaEntreTrechosExatos(pecas[i], pecas[k]) <= alcance)
                        EXPECT_EQ(visitadas.count(k), 1u) << "scale " << escala << " pieces " << i << ", " << k;
                int vistas = 0;
                EXPECT_TRUE(indice.pertoDoTrecho(pecas[i], alcance, [&](size_t) { return ++vistas == 1; }));
                EXPECT_EQ(vistas, 1);
            }
            // Lines filed nowhere, far longer than the drawing, across it
            // and beside it.
            std::uniform_real_distribution<double> lugar(-70 * escala, 70 * escala), u(0, 6.283185307179586);
            for (int q = 0; q < 60; ++q) {
                const double x = lugar(g), y = lugar(g), a = u(g), l = 3000 * escala;
                const TrechoExato longa = segmentoPerto(x - l * std::cos(a), y - l * std::sin(a), x + l * std::cos(a),
                                                        y + l * std::sin(a));
                std::set<size_t> visitadas;
                indice.pertoDoTrecho(longa, alcance, [&](size_t k) {
                    visitadas.insert(k);
                    return false;
                });
                for (size_t k = 0; k + 1 < pecas.size(); ++k)
                    if (distanciaEntreTrechosExatos(longa, pecas[k]) <= alcance)
                        EXPECT_EQ(visitadas.count(k), 1u) << "scale " << escala << " long line " << q << ", " << k;
            }
        }
    }
}

// Parallel 45-degree lines 0.25 apart, as an exploded hatching is drawn: a
// question at the end of one reads a few lines however many there are,
// where their boxes all overlap; coordinates of 2e8 file and answer too.
TEST(IndicePerto, ReadsOnlyWhatRunsNearAmongLongDiagonalLines) {
    for (double origem : {0.0, 2e8}) {
        std::vector<TrechoExato> linhas;
        const int n = 2000;
        for (int k = 0; k < n; ++k) {
            const double d = 0.25 * k * std::sqrt(0.5);
            linhas.push_back(segmentoPerto(origem + d, origem - d, origem + d + 300, origem - d + 300));
        }
        IndicePerto indice;
        indice.indexar(linhas, 0.01);
        size_t maiorLeitura = 0;
        for (int k = 0; k < n; k += 97) {
            size_t lidas = 0;
            bool achou = false;
            const TrechoExato& t = linhas[static_cast<size_t>(k)];
            indice.perto(t.a.x, t.a.y, 0.01, [&](size_t j) {
                ++lidas;
                achou = achou || j == static_cast<size_t>(k);
                return false;
            });
            EXPECT_TRUE(achou);
            maiorLeitura = std::max(maiorLeitura, lidas);
        }
        EXPECT_LT(maiorLeitura, static_cast<size_t>(n / 10)) << "a question read lines far from it";
    }
}

// The cheap bound says "farther than the reach" only of pairs the exact
// measure finds farther, for every pair of lines and arcs of the drawing
// above, pieces laid along and beside each other (parallel sides of nested
// outlines, concentric arcs), at every scale and reach; and it does say so
// of most pairs that lie far apart, or it saves nothing.
TEST(IndicePerto, CheapBoundLeavesOutOnlyPiecesBeyondTheReach) {
    std::mt19937 g(23);
    for (const double escala : {0.05, 1.0, 10.0}) {
        std::vector<TrechoExato> pecas = desenhoPerto(g, escala);
        for (int k = 0; k < 40; ++k) {
            const double d = escala * (0.01 + 0.05 * k);
            pecas.push_back(segmentoPerto(0, d, 30 * escala, d + 0.001 * k * escala));
            pecas.push_back(arcoPerto(5 * escala, 5 * escala, 3 * escala + d, 0.1 * k, k % 2 ? 4.0 : -6.283185307179586));
        }
        int64_t longe = 0, ditos = 0;
        for (const double alcance : {0.0, 0.02 * escala, 3 * escala})
            for (size_t i = 0; i < pecas.size(); ++i)
                for (size_t k = 0; k < pecas.size(); ++k) {
                    const double d = distanciaEntreTrechosExatos(pecas[i], pecas[k]);
                    const bool dito = longeAlemDoAlcance(pecas[i], pecas[k], alcance);
                    if (dito) ASSERT_GT(d, alcance) << "scale " << escala << " pieces " << i << " " << k;
                    if (d > alcance + 10 * escala) ++longe;
                    if (dito && d > alcance + 10 * escala) ++ditos;
                }
        EXPECT_GT(ditos, longe * 7 / 10) << "scale " << escala;
    }
}

// Many long arcs round a few centres (nested circles, arcs of rings both
// ways, centres a hair apart) beside lines across them: every piece within
// the reach of a point or of a piece is visited, at every scale, and a
// question about one ring reads its neighbours, not every ring round it.
TEST(IndicePerto, AnswersEveryRingNearAndReadsOnlyTheRingsNear) {
    for (double escala : {0.05, 1.0, 10.0}) {
        std::mt19937 g(31);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<TrechoExato> pecas;
        const int aneis = 400;
        for (int k = 0; k < aneis; ++k) {
            // Three groups apart, each ring 0.75 from the next of its group.
            const double cx = (k % 3 == 0 ? 0 : 600) * escala + 1e-4 * escala * u(g), cy = (k % 3 == 2 ? 600 : 0) * escala;
            const double varre = k % 4 == 0 ? 6.283185307179586 : (k % 2 ? 1 : -1) * (3.2 + 3 * u(g));
            pecas.push_back(arcoPerto(cx, cy, (20 + 0.25 * k) * escala, 6.3 * u(g), varre));
        }
        for (int k = 0; k < 40; ++k) {
            const double a = u(g) * 6.283185307179586, x = 600 * escala * u(g), y = 600 * escala * u(g), l = 400 * escala;
            pecas.push_back(segmentoPerto(x - l * std::cos(a), y - l * std::sin(a), x + l * std::cos(a), y + l * std::sin(a)));
        }
        // Many short pieces beside them, as a drawing's details, so that
        // the cells are short beside the rings.
        for (int k = 0; k < 800; ++k) {
            const double x = 900 * escala * u(g), y = 900 * escala * u(g);
            pecas.push_back(segmentoPerto(x, y, x + 0.5 * escala, y + 0.3 * escala));
        }
        IndicePerto indice;
        indice.indexar(pecas, 0.01 * escala);
        for (double alcance : {0.0, 0.01 * escala, 0.6 * escala}) {
            size_t maiorLeitura = 0;
            for (size_t i = 0; i < pecas.size(); i += 13) {
                std::set<size_t> visitadas;
                indice.pertoDoTrecho(pecas[i], alcance, [&](size_t k) {
                    visitadas.insert(k);
                    return false;
                });
                for (size_t k = 0; k < pecas.size(); ++k)
                    if (distanciaEntreTrechosExatos(pecas[i], pecas[k]) <= alcance)
                        EXPECT_EQ(visitadas.count(k), 1u) << "scale " << escala << " pieces " << i << ", " << k;
                if (i < static_cast<size_t>(aneis))
                    maiorLeitura = std::max(maiorLeitura, static_cast<size_t>(std::count_if(visitadas.begin(), visitadas.end(),
                                                                         [&](size_t k) { return k < static_cast<size_t>(aneis); })));
                // A point on the ring, and one just off it.
                const TrechoExato& t = pecas[i];
                for (const double fora : {0.0, 0.7 * alcance}) {
                    const double x = t.a.x + fora, y = t.a.y;
                    std::set<size_t> perto;
                    indice.perto(x, y, alcance, [&](size_t k) {
                        perto.insert(k);
                        return false;
                    });
                    for (size_t k = 0; k < pecas.size(); ++k)
                        if (distanciaPontoTrechoExato(pecas[k], x, y) <= alcance)
                            EXPECT_EQ(perto.count(k), 1u) << "scale " << escala << " point of " << i << ", piece " << k;
                }
            }
            EXPECT_LT(maiorLeitura, static_cast<size_t>(10)) << "a ring read the rings far from it";
        }
    }
}

// Lines of stars written to 4 and 6 decimals, long diagonals across them and
// a hatching, asked at their ends, on their runs, a reach off them and on
// the cells' borders: every line within the reach is read (once), and a
// line is read only where it comes within the reach, however many slant
// through the cell about the question.
TEST(IndicePerto, ReadsEveryLineWithinTheReachAndNoLineBeyondIt) {
    for (const double casas : {1e4, 1e6}) {
        const auto arredondar = [casas](double v) { return std::round(v * casas) / casas; };
        std::vector<TrechoExato> linhas;
        const int n = 1500;
        for (int k = 0; k < n; ++k) {
            const double a = 3.141592653589793 * k / n, l = 40 + (k * 37 % 60);
            const double cx = k % 3 == 0 ? 12.3456789 : 300.5, cy = k % 3 == 0 ? -7.654321 : 200.25;
            linhas.push_back(segmentoPerto(arredondar(cx - l * std::cos(a)), arredondar(cy - l * std::sin(a)),
                                           arredondar(cx + l * std::cos(a)), arredondar(cy + l * std::sin(a))));
        }
        for (int k = 0; k < 200; ++k) {
            const double d = 0.25 * k;
            linhas.push_back(segmentoPerto(arredondar(-100 + d), arredondar(-100 - d), arredondar(500 + d), arredondar(500 - d)));
        }
        IndicePerto indice;
        indice.indexar(linhas, 0.04);
        const double passo = indice.passo();
        std::vector<std::pair<double, double>> pontos;
        for (size_t k = 0; k < linhas.size(); k += 7) {
            const TrechoExato& t = linhas[k];
            pontos.emplace_back(t.a.x, t.a.y);
            pontos.emplace_back(t.b.x, t.b.y);
            pontos.emplace_back((t.a.x + t.b.x) / 2, (t.a.y + t.b.y) / 2);
            // A reach off the line, square to it.
            const double l = std::hypot(t.b.x - t.a.x, t.b.y - t.a.y);
            pontos.emplace_back(t.b.x - 0.04 * (t.b.y - t.a.y) / l, t.b.y + 0.04 * (t.b.x - t.a.x) / l);
            // On the borders of the cells about its end.
            pontos.emplace_back(std::round(t.b.x / passo) * passo, t.b.y);
            pontos.emplace_back(t.b.x, std::round(t.b.y / passo) * passo);
        }
        for (const double alcance : {0.0, 0.04, 1.0}) {
            for (const auto& [x, y] : pontos) {
                std::multiset<size_t> lidas;
                indice.perto(x, y, alcance, [&](size_t k) {
                    lidas.insert(k);
                    return false;
                });
                for (size_t k = 0; k < linhas.size(); ++k) {
                    const double d = distanciaPontoTrechoExato(linhas[k], x, y);
                    if (d <= alcance) EXPECT_EQ(lidas.count(k), 1u) << "line " << k << " at " << x << ", " << y;
                    if (lidas.count(k)) EXPECT_LE(d, alcance + 1e-7) << "line " << k << " read beyond the reach";
                }
            }
        }
    }
}

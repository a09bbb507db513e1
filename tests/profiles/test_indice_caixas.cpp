// The box grid and the contour levels it serves: the grid must never leave
// out a box that overlaps the query, whatever the sizes and places of the
// boxes, so the levels stay those of the test of every ordered pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/indice_direcoes.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/poligonos.h"
#include "profiles/apoio_perfis.h"

namespace {

bool sobrepoem(const CaixaIndice& a, const CaixaIndice& b) {
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

}  // namespace

// Small and sheet-sized boxes, degenerate ones (a point, a line), empty and
// non-finite ones: each query visits every box that overlaps it once, and
// never an empty or non-finite one.
TEST(IndiceCaixas, VisitsEveryOverlappingBoxOnceAndNoInvalidOne) {
    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> lugar(-500, 500), lado(0, 20);
    std::vector<CaixaIndice> caixas;
    for (int k = 0; k < 2000; ++k) {
        const double x = lugar(gerador), y = lugar(gerador);
        caixas.push_back({x, y, x + lado(gerador), y + lado(gerador)});
    }
    caixas.push_back({-600, -600, 600, 600});  // the sheet: beyond the grid's budget
    caixas.push_back({3, 3, 3, 3});            // a point
    caixas.push_back({-10, 7, 40, 7});         // a line
    caixas.push_back({5, 5, 4, 6});            // empty
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    caixas.push_back({nan, 0, 1, 1});
    caixas.push_back({0, 0, inf, 1});
    const int32_t validas = static_cast<int32_t>(caixas.size()) - 3;
    IndiceCaixas indice(caixas);
    std::vector<CaixaIndice> consultas = {{3, 3, 3, 3}, {-1e9, -1e9, 1e9, 1e9}, {nan, nan, nan, nan}, {0, 6.9, 1, 7}};
    for (int k = 0; k < 300; ++k) {
        const double x = lugar(gerador), y = lugar(gerador);
        consultas.push_back({x, y, x + 3 * lado(gerador), y + lado(gerador) / 10});
    }
    for (const CaixaIndice& q : consultas) {
        std::multiset<int32_t> visitadas;
        indice.consultar(q, [&](int32_t k) { visitadas.insert(k); });
        for (const int32_t k : visitadas) {
            EXPECT_EQ(visitadas.count(k), 1u) << k;
            EXPECT_LT(k, validas) << "an empty or non-finite box was answered";
        }
        const bool finita = std::isfinite(q.xMin) && std::isfinite(q.xMax) && std::isfinite(q.yMin) &&
                            std::isfinite(q.yMax);
        for (int32_t k = 0; k < validas; ++k)
            if (!finita || sobrepoem(caixas[static_cast<size_t>(k)], q))
                EXPECT_EQ(visitadas.count(k), 1u) << "box " << k << " overlaps the query but was left out";
    }
}

// Every box's answer list as the grid gives it, in its visiting order.
std::vector<std::vector<int32_t>> respostas(IndiceCaixas& indice, const std::vector<CaixaIndice>& consultas) {
    std::vector<std::vector<int32_t>> r;
    for (const CaixaIndice& q : consultas) {
        r.emplace_back();
        indice.consultar(q, [&](int32_t k) { r.back().push_back(k); });
    }
    return r;
}

std::vector<CaixaIndice> caixasAoAcaso(uint32_t semente, int quantidade, double extensao, double maiorLado) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> lugar(-extensao, extensao), lado(0, maiorLado);
    std::vector<CaixaIndice> caixas;
    for (int k = 0; k < quantidade; ++k) {
        const double x = lugar(gerador), y = lugar(gerador);
        caixas.push_back({x, y, x + lado(gerador), y + lado(gerador)});
    }
    return caixas;
}

// An index built again in the memory of earlier ones (a larger list, a
// packed one, a thin one spread over a wide plane, an empty one) answers
// every question exactly as a fresh index of the same list, in the same
// order; a packed list and a thin one take the two cell layouts.
TEST(IndiceCaixas, ReindexedAnswersEqualAFreshIndexInTheSameOrder) {
    std::vector<CaixaIndice> espalhadas = caixasAoAcaso(3, 300, 1e6, 5);
    espalhadas.push_back({-2e6, -2e6, 2e6, 2e6});  // beyond the budget
    const std::vector<std::vector<CaixaIndice>> listas = {
        caixasAoAcaso(1, 3000, 500, 20),  // packed, larger than the next
        caixasAoAcaso(2, 400, 100, 8),    // packed
        espalhadas,                       // thin over a wide plane
        {},
        {{0, 0, 1, 1}, {0.5, 0.5, 0.6, 0.6}, {5, 5, 4, 4}},
    };
    IndiceCaixas reusado;
    const std::vector<size_t> ordem = {0, 1, 2, 1, 3, 4, 2, 0, 4};
    for (const size_t l : ordem) {
        SCOPED_TRACE(l);
        const std::vector<CaixaIndice>& caixas = listas[l];
        std::vector<CaixaIndice> consultas = caixasAoAcaso(9, 100, l == 2 ? 1e6 : 500, l == 2 ? 5e4 : 30);
        consultas.insert(consultas.end(), caixas.begin(), caixas.begin() + std::min<size_t>(caixas.size(), 200));
        reusado.indexar(caixas);
        IndiceCaixas novo(caixas);
        EXPECT_EQ(reusado.densa(), novo.densa());
        if (l == 0 || l == 1) EXPECT_TRUE(novo.densa());
        if (l == 2) EXPECT_FALSE(novo.densa());
        const auto esperadas = respostas(novo, consultas);
        EXPECT_EQ(respostas(reusado, consultas), esperadas);
        // Asked twice, the index answers alike (its marks of boxes seen are
        // its own business).
        EXPECT_EQ(respostas(reusado, consultas), esperadas);
        // Checked from outside too: no box twice, none that overlaps left out.
        for (size_t q = 0; q < consultas.size(); ++q) {
            const std::set<int32_t> vistas(esperadas[q].begin(), esperadas[q].end());
            EXPECT_EQ(vistas.size(), esperadas[q].size());
            for (int32_t k = 0; k < static_cast<int32_t>(caixas.size()); ++k)
                if (caixas[static_cast<size_t>(k)].xMin <= caixas[static_cast<size_t>(k)].xMax &&
                    caixas[static_cast<size_t>(k)].yMin <= caixas[static_cast<size_t>(k)].yMax &&
                    sobrepoem(caixas[static_cast<size_t>(k)], consultas[q]))
                    EXPECT_EQ(vistas.count(k), 1u) << "query " << q << " box " << k;
        }
    }
    reusado.liberar();
    EXPECT_EQ(reusado.bytesGuardados(), 0u);
    int visitas = 0;
    reusado.consultar({0, 0, 1, 1}, [&](int32_t) { ++visitas; });
    EXPECT_EQ(visitas, 0);
}

// A sheet of 30 x 30 cells, each an outer square with a hole holding an
// island, some outer squares touching their neighbours, plus a frame round
// them all and an open line: the levels equal the count of containers that
// the polygon test finds over every ordered pair.
class NiveisEmGrade : public AmbientePerfis {};

TEST_F(NiveisEmGrade, LevelsEqualThoseOfEveryOrderedPair) {
    std::vector<int32_t> numeros = {0};
    int32_t numero = 0;
    auto guardar = [&](Perfil p) {
        ++numero;
        ASSERT_EQ(guardarPerfil(numero, p, ""), numero);
        calcularPoligonoPerfil(numero);
        numeros.push_back(numero);
    };
    guardar(quadrado(-5, -5, 400));
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 30; ++j) {
            const double x = 12.0 * i + (i % 3 == 0 ? 0.5 : 0), y = 12.0 * j;
            guardar(quadrado(x, y, 12));  // neighbours share edges
            guardar(quadrado(x + 2, y + 2, 8, true));
            guardar(quadrado(x + 4, y + 4, 3));
        }
    guardar(perfilDe({reta(1, 1, 300, 2)}));
    const int32_t total = static_cast<int32_t>(numeros.size()) - 1;
    std::vector<int32_t> esperados(static_cast<size_t>(total) + 1, 0);
    for (int32_t i = 1; i <= total; ++i)
        for (int32_t j = 1; j <= total; ++j)
            if (j != i && testarPoligonoDentroDePoligono(numeros[static_cast<size_t>(i)], numeros[static_cast<size_t>(j)]))
                ++esperados[static_cast<size_t>(i)];
    calcularNivelContornos(numeros, total);
    int32_t ilhas = 0;
    for (int32_t i = 1; i <= total; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(perfil(numeros[static_cast<size_t>(i)]).nivel, std::min(esperados[static_cast<size_t>(i)], 255));
        ilhas += esperados[static_cast<size_t>(i)] == 3;
    }
    EXPECT_EQ(ilhas, 900);  // the sample really nests: frame, square, hole
}

// Within a statement's memory scope the levels of a list come out the same
// after a larger and a different list were measured in the same memory; the
// memory is held while the scope lives and given back when it ends.
TEST_F(NiveisEmGrade, LevelsDoNotDependOnAnEarlierCallsMemory) {
    std::vector<int32_t> todos = {0}, pequenos = {0};
    int32_t numero = 0;
    auto guardar = [&](Perfil p) {
        ++numero;
        EXPECT_EQ(guardarPerfil(numero, p, ""), numero);
        calcularPoligonoPerfil(numero);
        return numero;
    };
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            todos.push_back(guardar(quadrado(12.0 * i, 12.0 * j, 10)));
            todos.push_back(guardar(quadrado(12.0 * i + 2, 12.0 * j + 2, 5, true)));
        }
    // A frame, a square in it and a square in that: levels 0, 1, 2.
    for (const double lado : {300.0, 100.0, 20.0})
        pequenos.push_back(guardar(quadrado(500 - lado / 2, 500 - lado / 2, lado)));
    const auto niveis = [&](const std::vector<int32_t>& lista) {
        calcularNivelContornos(lista, static_cast<int32_t>(lista.size()) - 1);
        std::vector<int32_t> r;
        for (size_t k = 1; k < lista.size(); ++k) r.push_back(perfil(lista[k]).nivel);
        return r;
    };
    const std::vector<int32_t> sos = niveis(pequenos);
    EXPECT_EQ(sos, (std::vector<int32_t>{0, 1, 2}));
    const std::vector<int32_t> grade = niveis(todos);
    EXPECT_EQ(MemoriaNiveisContornos::bytesGuardados(), 0u) << "no scope: each call gives its memory back";
    {
        const MemoriaNiveisContornos memoria;
        EXPECT_EQ(niveis(todos), grade);
        const size_t guardados = MemoriaNiveisContornos::bytesGuardados();
        EXPECT_GT(guardados, 800 * sizeof(CaixaIndice));
        EXPECT_EQ(niveis(pequenos), sos);
        EXPECT_EQ(MemoriaNiveisContornos::bytesGuardados(), guardados) << "a smaller call reuses, not frees";
        EXPECT_EQ(niveis(todos), grade);
    }
    EXPECT_EQ(MemoriaNiveisContornos::bytesGuardados(), 0u);
    for (size_t k = 1; k < todos.size(); ++k) EXPECT_EQ(grade[k - 1], k % 2 == 0 ? 1 : 0) << k;
}

namespace {

// The distance from point p to segment ab.
double distanciaAoSegmento(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

struct Segmento {
    double ax, ay, bx, by;
};

// The line from (ax, ay) to (bx, by), its box worked out, as the index reads it.
Elemento retaComCaixa(double ax, double ay, double bx, double by) {
    Elemento r;
    EXPECT_EQ(criarRetaPorDoisPontos(criarPontoXYZ(ax, ay, 0), criarPontoXYZ(bx, by, 0), r), 0);
    calcularCaixaElemento(r);
    return r;
}

// The distance between two segments: zero where they cross, else the least
// of the four from an end to the other.
double distanciaEntreSegmentos(const Segmento& s, const Segmento& r) {
    const auto lado = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const double d1 = lado(s.ax, s.ay, s.bx, s.by, r.ax, r.ay), d2 = lado(s.ax, s.ay, s.bx, s.by, r.bx, r.by);
    const double d3 = lado(r.ax, r.ay, r.bx, r.by, s.ax, s.ay), d4 = lado(r.ax, r.ay, r.bx, r.by, s.bx, s.by);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    return std::min({distanciaAoSegmento(r.ax, r.ay, s.ax, s.ay, s.bx, s.by), distanciaAoSegmento(r.bx, r.by, s.ax, s.ay, s.bx, s.by),
                     distanciaAoSegmento(s.ax, s.ay, r.ax, r.ay, r.bx, r.by), distanciaAoSegmento(s.bx, s.by, r.ax, r.ay, r.bx, r.by)});
}

}  // namespace

// Stars of 32 to 120 lines drawn from one point (the point given back by
// each line rounded its own way; lines along each other, straight back, a
// hair apart in direction, of every length) among loose lines through and
// near them, and, filed with the crossings, as many lines through one point:
// asked about each line, the index visits every other line that comes
// within twice the margin of it (measured here segment to segment), once,
// save the lines of a star it belongs to that meet it only about the star's
// point (each one's ends away from it farther than that from the other),
// and for those it names the point.
TEST(IndicePorDirecoes, LeavesOutOnlyTheLinesOfAStarThatMeetAtItsPoint) {
    std::mt19937 gerador(17);
    std::uniform_real_distribution<double> u(0, 1);
    for (int caso = 0; caso < 12; ++caso) {
        SCOPED_TRACE("case " + std::to_string(caso));
        const double margem = caso % 3 == 0 ? 0 : 0.01;
        std::vector<Elemento> linhas;
        std::vector<Segmento> segmentos;
        const auto linha = [&](double ax, double ay, double bx, double by) {
            linhas.push_back(retaComCaixa(ax, ay, bx, by));
            segmentos.push_back({ax, ay, bx, by});
        };
        const int estrelas = 1 + caso % 3;
        for (int s = 0; s < estrelas; ++s) {
            const double cx = u(gerador) * 300 - 150, cy = u(gerador) * 300 - 150;
            const int n = 32 + static_cast<int>(u(gerador) * 89);
            std::vector<double> direcoes;
            for (int i = 0; i < n; ++i) {
                const double forma = u(gerador);
                double a = u(gerador) * 2 * M_PI;
                if (forma < 0.1 && !direcoes.empty()) a = direcoes.back();                   // along another
                else if (forma < 0.2 && !direcoes.empty()) a = direcoes.back() + M_PI;       // straight back
                else if (forma < 0.3 && !direcoes.empty()) a = direcoes.back() + 1e-5 * u(gerador);  // a hair apart
                direcoes.push_back(a);
                const double l = forma < 0.4 ? 0.5 + u(gerador) * 2 : 5 + u(gerador) * 100;
                if (u(gerador) < 0.5) linha(cx, cy, cx + l * std::cos(a), cy + l * std::sin(a));
                else linha(cx + l * std::cos(a), cy + l * std::sin(a), cx, cy);
            }
            // Loose lines through, by and across the star.
            for (int i = 0; i < 10; ++i) {
                const double a = u(gerador) * 2 * M_PI, d = (u(gerador) - 0.5) * 0.05, l = u(gerador) * 80;
                const double px = cx - d * std::sin(a), py = cy + d * std::cos(a);
                linha(px - l * std::cos(a), py - l * std::sin(a), px + l * std::cos(a), py + l * std::sin(a));
            }
        }
        // Filed with the stars of lines through a point: stars merged two by
        // two through their point, or lines drawn across each other there,
        // written in any order among other lines and a hatching beside
        // them. `feixe` holds the lines through the point whose ends both
        // lie 10 or more from it.
        const bool cruzamentos = caso % 2 == 1;
        std::vector<size_t> feixe;
        if (cruzamentos) {
            const double cx = u(gerador) * 300 - 150, cy = u(gerador) * 300 - 150;
            const int n = 32 + static_cast<int>(u(gerador) * 89);
            for (int i = 0; i < n; ++i) {
                const double a = M_PI * i / n + (u(gerador) < 0.1 ? 1e-5 : 0), l1 = 0.5 + u(gerador) * 80,
                             l2 = i % 5 == 0 ? 0 : 0.5 + u(gerador) * 80;
                if (l1 >= 10 && l2 >= 10) feixe.push_back(linhas.size());
                linha(cx - l2 * std::cos(a), cy - l2 * std::sin(a), cx + l1 * std::cos(a), cy + l1 * std::sin(a));
                if (i % 9 == 0) linha(cx + 1, cy + 2, cx + 3, cy - 1);
            }
            for (int i = 0; i < 80; ++i) linha(cx + 100 + 0.5 * i, cy, cx + 0.5 * i + 160, cy + 60);
        }
        for (int i = 0; i < 40; ++i) {
            const double x = u(gerador) * 400 - 200, y = u(gerador) * 400 - 200, a = u(gerador) * 2 * M_PI, l = u(gerador) * 60;
            linha(x, y, x + l * std::cos(a), y + l * std::sin(a));
        }
        if (cruzamentos) {
            std::vector<size_t> ordem(linhas.size()), lugar(linhas.size());
            for (size_t k = 0; k < ordem.size(); ++k) ordem[k] = k;
            std::shuffle(ordem.begin(), ordem.end(), gerador);
            std::vector<Elemento> l;
            std::vector<Segmento> g;
            for (size_t k = 0; k < ordem.size(); ++k) {
                l.push_back(linhas[ordem[k]]);
                g.push_back(segmentos[ordem[k]]);
                lugar[ordem[k]] = k;
            }
            linhas = l;
            segmentos = g;
            for (size_t& k : feixe) k = lugar[k];
        }
        std::vector<const Elemento*> elementos;
        for (const Elemento& e : linhas) elementos.push_back(&e);
        IndicePorDirecoes indice;
        indice.indexar(elementos, margem, {}, cruzamentos);
        size_t deixadas = 0;
        for (size_t k = 0; k < linhas.size(); ++k) {
            std::vector<int> vezes(linhas.size(), 0);
            std::vector<std::pair<double, double>> pontos;
            indice.consultarElemento(k, [&](size_t j) { ++vezes[j]; }, [&](double x, double y) { pontos.emplace_back(x, y); });
            for (size_t j = 0; j < linhas.size(); ++j) {
                ASSERT_LE(vezes[j], 1) << k << " " << j;
                if (j == k || vezes[j] == 1 || distanciaEntreSegmentos(segmentos[k], segmentos[j]) > 2 * margem + 1e-9) continue;
                // Left out: both end (or pass, filed with the crossings) at a
                // point named for it, and part there: every end of either
                // away from the point lies farther than that from the other.
                const Segmento& a = segmentos[k];
                const Segmento& b = segmentos[j];
                const auto naPonta = [&](const Segmento& s, double x, double y) {
                    if (cruzamentos) return distanciaAoSegmento(x, y, s.ax, s.ay, s.bx, s.by) < 1e-6;
                    return std::min(std::hypot(s.ax - x, s.ay - y), std::hypot(s.bx - x, s.by - y)) < 1e-6;
                };
                const auto ponto = std::find_if(pontos.begin(), pontos.end(), [&](const auto& p) {
                    return naPonta(a, p.first, p.second) && naPonta(b, p.first, p.second);
                });
                ASSERT_NE(ponto, pontos.end()) << k << " " << j << " " << a.ax << "," << a.ay << " " << a.bx << "," << a.by << " / " << b.ax << "," << b.ay << " " << b.bx << "," << b.by << " pts " << pontos.size() << " d " << distanciaEntreSegmentos(a, b);
                const auto partem = [&](const Segmento& s, const Segmento& r) {
                    for (const auto& [x, y] : {std::pair{s.ax, s.ay}, std::pair{s.bx, s.by}})
                        if (std::hypot(x - ponto->first, y - ponto->second) > 1e-6 &&
                            !(distanciaAoSegmento(x, y, r.ax, r.ay, r.bx, r.by) > 2 * margem))
                            return false;
                    return true;
                };
                EXPECT_TRUE(partem(a, b)) << k << " " << j;
                EXPECT_TRUE(partem(b, a)) << k << " " << j;
                ++deixadas;
            }
        }
        // The stars were filed as stars: a line through the point, of a
        // star of many such lines, meets in its answer few of the others.
        EXPECT_GT(deixadas, linhas.size());
        if (feixe.size() < 32) continue;
        for (const size_t k : feixe) {
            std::set<size_t> vistas;
            indice.consultarElemento(k, [&](size_t j) { vistas.insert(j); }, [](double, double) {});
            const auto doFeixe = std::count_if(feixe.begin(), feixe.end(), [&](size_t j) { return vistas.count(j) > 0; });
            EXPECT_LT(static_cast<size_t>(doFeixe), feixe.size() / 4) << k;
        }
    }
}

// Lines drawn across each other through one point that is no round number,
// written as files write them: in full, to six decimals, to four (each end
// rounded its own way, so that no two of them cross on one millionth), in a
// random order, beside lines that cross the others near the point but pass
// it by a few tenths of a thousandth or more (really apart). Written to a
// few decimals, the star is filed as it is when written in full: the same
// lines in it, the same lines answered for each line, its point within the
// rounding of the true one; the lines that pass it by are in no star.
TEST(IndicePorDirecoes, FilesAStarWrittenToAFewDecimalsAsTheExactOne) {
    std::mt19937 gerador(29);
    std::uniform_real_distribution<double> u(0, 1);
    const auto escrito = [](double v, int decimais) {
        if (decimais == 0) return v;
        const double escala = std::pow(10.0, decimais);
        return std::round(v * escala) / escala;
    };
    for (int caso = 0; caso < 6; ++caso) {
        SCOPED_TRACE("case " + std::to_string(caso));
        const double cx = 137.123456789 + u(gerador) * 100, cy = -52.987654321 + u(gerador) * 100;
        const int n = 48 + static_cast<int>(u(gerador) * 200);
        struct Reta {
            double ax, ay, bx, by;
            bool apartada;
        };
        std::vector<Reta> retas;
        for (int i = 0; i < n; ++i) {
            const double a = M_PI * (i + 0.4 + 0.2 * u(gerador)) / n, p = 40 + 60 * u(gerador), q = 40 + 60 * u(gerador);
            retas.push_back({cx - p * std::cos(a), cy - p * std::sin(a), cx + q * std::cos(a), cy + q * std::sin(a), false});
        }
        for (const double d : {3e-4, 1e-3, 0.01}) {
            const double a = M_PI * (0.3 + u(gerador) * 0.4);
            const double px = cx - d * std::sin(a), py = cy + d * std::cos(a);
            retas.push_back({px - 70 * std::cos(a), py - 70 * std::sin(a), px + 70 * std::cos(a), py + 70 * std::sin(a), true});
        }
        std::shuffle(retas.begin(), retas.end(), gerador);
        struct Resultado {
            std::vector<int32_t> estrela;
            std::vector<std::set<size_t>> vistas;
            std::vector<std::pair<double, double>> pontos;
        };
        const auto indexar = [&](int decimais) {
            std::vector<Elemento> linhas;
            for (const Reta& r : retas) {
                Elemento e;
                EXPECT_EQ(criarRetaPorDoisPontos(criarPontoXYZ(escrito(r.ax, decimais), escrito(r.ay, decimais), 0),
                                                 criarPontoXYZ(escrito(r.bx, decimais), escrito(r.by, decimais), 0), e),
                          0);
                calcularCaixaElemento(e);
                linhas.push_back(e);
            }
            std::vector<const Elemento*> elementos;
            for (const Elemento& e : linhas) elementos.push_back(&e);
            IndicePorDirecoes indice;
            indice.indexar(elementos, 0.01, {}, true);
            Resultado r;
            for (size_t k = 0; k < linhas.size(); ++k) {
                r.estrela.push_back(indice.estrelaCruzada(k));
                std::set<size_t> vistas;
                indice.consultarElemento(k, [&](size_t j) { vistas.insert(j); },
                                         [&](double x, double y) { r.pontos.emplace_back(x, y); });
                r.vistas.push_back(vistas);
            }
            return r;
        };
        const Resultado exato = indexar(0);
        for (size_t k = 0; k < retas.size(); ++k) EXPECT_EQ(exato.estrela[k] >= 0, !retas[k].apartada) << k;
        for (const int decimais : {6, 4}) {
            SCOPED_TRACE(std::to_string(decimais) + " decimals");
            const Resultado r = indexar(decimais);
            for (size_t k = 0; k < retas.size(); ++k) {
                EXPECT_EQ(r.estrela[k] >= 0, exato.estrela[k] >= 0) << k;
                EXPECT_EQ(r.vistas[k], exato.vistas[k]) << k;
            }
            ASSERT_EQ(r.pontos.size(), exato.pontos.size());
            for (const auto& [x, y] : r.pontos) EXPECT_LT(std::hypot(x - cx, y - cy), 1e-4);
        }
    }
}

// Two hatchings of long slanted lines (filed apart by their direction, their
// boxes all overlapping) among pieces of the drawing written to four or six
// decimals: short lines crossing them, touching them, passing them a hair
// inside or outside the reach, long lines of other directions across them
// all, whole circles round some of them and tangent to others. Asked about
// each hatching line, the index visits every such piece that comes within
// twice the margin and the joining tolerance of it (measured here, line to
// line and line to circle), once, and none that stays farther.
TEST(IndicePorDirecoes, AnswersALongSlantedLineByThePiecesNearItsRunOnly) {
    std::mt19937 gerador(41);
    std::uniform_real_distribution<double> u(0, 1);
    for (int caso = 0; caso < 8; ++caso) {
        SCOPED_TRACE("case " + std::to_string(caso));
        const double margem = caso % 2 == 0 ? 0 : 0.01;
        const double alcance = 2 * margem + toleranciaSistema;
        const int decimais = caso % 4 < 2 ? 4 : 6;
        const auto escrito = [&](double v) {
            const double escala = std::pow(10.0, decimais);
            return std::round(v * escala) / escala;
        };
        const double escala = caso < 4 ? 1 : 0.05 + 10 * u(gerador);
        struct Peca {
            bool circulo;
            Segmento s;
            double cx, cy, r;
        };
        std::vector<Peca> pecas;
        std::vector<Elemento> elementos;
        const auto linha = [&](double ax, double ay, double bx, double by) {
            elementos.push_back(retaComCaixa(ax, ay, bx, by));
            pecas.push_back({false, {ax, ay, bx, by}, 0, 0, 0});
        };
        // The hatchings: at 45 degrees, 1 apart along x, and along (-3, 4),
        // 1.25 apart, their ends exact so that each shares one direction.
        for (int k = 0; k < 150; ++k) {
            const double x = escala * k, l = escala * (80 + k % 7);
            if (u(gerador) < 0.5) linha(x, 0, x + l, l);
            else linha(x + l, l, x, 0);
        }
        for (int k = 0; k < 100; ++k) {
            const double x = escala * (200 + 1.25 * k), t = escala * (20 + k % 5);
            linha(x, 0, x - 3 * t, 4 * t);
        }
        const size_t hachuras = pecas.size();
        // A point of a hatching line, and the unit normal to it.
        const auto sobre = [&](size_t k, double t, double& x, double& y, double& nx, double& ny) {
            const Segmento& s = pecas[k].s;
            x = s.ax + t * (s.bx - s.ax);
            y = s.ay + t * (s.by - s.ay);
            const double l = std::hypot(s.bx - s.ax, s.by - s.ay);
            nx = -(s.by - s.ay) / l;
            ny = (s.bx - s.ax) / l;
        };
        for (int i = 0; i < 300; ++i) {
            const size_t k = static_cast<size_t>(u(gerador) * static_cast<double>(hachuras));
            double x = 0, y = 0, nx = 0, ny = 0;
            sobre(k, u(gerador) * 1.1 - 0.05, x, y, nx, ny);
            const double forma = u(gerador);
            // Off the line by nothing, a little, about the reach, or a cell.
            const double d = forma < 0.2   ? 0
                             : forma < 0.5 ? alcance * (0.5 + u(gerador))
                             : forma < 0.8 ? alcance + (u(gerador) - 0.5) * 2e-4
                                           : u(gerador) * 2;
            const double px = x + d * nx, py = y + d * ny;
            if (u(gerador) < 0.7) {
                // A short line from there, away from the hatching line or along it.
                // Never quite along either hatching, which would file it
                // with that hatching's lines.
                double a = u(gerador) * 2 * M_PI;
                for (const double h : {M_PI / 4, std::atan2(4.0, -3.0)})
                    if (std::fabs(std::remainder(a - h, M_PI)) < 1e-3) a += 2e-3;
                const double l = 0.01 + u(gerador) * 0.5;
                const double bx = px + l * std::cos(a), by = py + l * std::sin(a);
                const double lado = (bx - x) * nx + (by - y) * ny;
                if (lado * d < 0) linha(escrito(px), escrito(py), escrito(px - (bx - px)), escrito(py - (by - py)));
                else linha(escrito(px), escrito(py), escrito(bx), escrito(by));
            } else {
                // A circle touching it there from one side, or round the point.
                const double r = 0.05 + u(gerador) * 3;
                const double lado = u(gerador) < 0.5 ? 1 : -1;
                const double cx = u(gerador) < 0.7 ? escrito(px + lado * r * nx) : escrito(px), cy = u(gerador) < 0.7 ? escrito(py + lado * r * ny) : escrito(py);
                Elemento c;
                ASSERT_EQ(criarCirculoPorTresPontos(criarPontoXYZ(cx + r, cy, 0), criarPontoXYZ(cx, cy + r, 0),
                                                    criarPontoXYZ(cx - r, cy, 0), c),
                          0);
                calcularCaixaElemento(c);
                elementos.push_back(c);
                pecas.push_back({true, {}, c.x, c.y, std::fabs(c.raio)});
            }
        }
        // Long lines across both hatchings, a plate's sides round them.
        for (int i = 0; i < 6; ++i) {
            const double y = escala * (5 + u(gerador) * 100);
            linha(escrito(-escala * 20), escrito(y), escrito(escala * 400), escrito(y + escala * (u(gerador) - 0.5) * 50));
        }
        linha(-escala * 30, -escala, escala * 420, -escala);
        linha(escala * 420, -escala, escala * 420, escala * 200);
        std::vector<const Elemento*> ponteiros;
        for (const Elemento& e : elementos) ponteiros.push_back(&e);
        IndicePorDirecoes indice;
        indice.indexar(ponteiros, margem);
        EXPECT_EQ(indice.linhasApartadas(), hachuras);
        const auto distancia = [&](const Segmento& s, const Peca& p) {
            if (!p.circulo) return distanciaEntreSegmentos(s, p.s);
            const double perto = distanciaAoSegmento(p.cx, p.cy, s.ax, s.ay, s.bx, s.by);
            const double longe = std::max(std::hypot(s.ax - p.cx, s.ay - p.cy), std::hypot(s.bx - p.cx, s.by - p.cy));
            return perto > p.r ? perto - p.r : longe < p.r ? p.r - longe : 0.0;
        };
        size_t vistas = 0, longe = 0;
        for (size_t k = 0; k < hachuras; ++k) {
            std::vector<int> vezes(pecas.size(), 0);
            indice.consultarElemento(k, [&](size_t j) { ++vezes[j]; }, [](double, double) {});
            for (size_t j = hachuras; j < pecas.size(); ++j) {
                ASSERT_LE(vezes[j], 1) << k << " " << j;
                const double d = distancia(pecas[k].s, pecas[j]);
                if (d < alcance - 1e-7) {
                    EXPECT_EQ(vezes[j], 1) << k << " " << j << " at " << d;
                    ++vistas;
                } else if (d > alcance + 1e-7) {
                    EXPECT_EQ(vezes[j], 0) << k << " " << j << " at " << d;
                    ++longe;
                }
            }
        }
        EXPECT_GT(vistas, 100u);
        EXPECT_GT(longe, vistas);
    }
}

// The cut order of a statement's profiles on stored rectangles: levels first,
// then the strategy, or each part finished before the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "apoio_tecnologia.h"
#include "model/documento.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/montagem_perfis.h"
#include "statements/technology/ordem_corte.h"

namespace {

class OrdemCorte : public TecnologiaTeste {
protected:
    // Profile n: a square of side `lado` centred at (x, y).
    void quadrado(int32_t n, double x, double y, double lado) {
        Perfil p;
        criarPerfilRetangulo(p, 0, lado, lado, x - lado / 2, y - lado / 2);
        ASSERT_EQ(guardarPerfil(n, p, ""), n);
    }
    std::vector<int32_t> ordenar(const std::vector<int32_t>& perfis, double estrategia, bool agrupar,
                                 double x0 = 0, double y0 = 0) {
        ListaContornosCorte lista;
        for (int32_t p : perfis) {
            ContornoCorte c;
            c.perfil = p;
            lista.contornos.push_back(c);
        }
        lista.quantidade = static_cast<int32_t>(perfis.size());
        prepararContornosCorte(lista);
        Elemento inicio;
        inicio.x = x0, inicio.y = y0;
        int32_t primeiro = 0, ultimo = 0;
        ordenarContornosCorte(lista, inicio, estrategia, agrupar, primeiro, ultimo);
        std::vector<int32_t> ordem;
        for (int32_t i = 1; i <= lista.quantidade; ++i) ordem.push_back(lista.contornos[static_cast<size_t>(i)].perfil);
        return ordem;
    }
};

}  // namespace

TEST_F(OrdemCorte, LeastXCutsColumnsFromLeftToRight) {
    quadrado(1, 10, 10, 20);
    quadrado(2, 50, 10, 20);
    quadrado(3, 90, 10, 20);
    quadrado(4, 10, 60, 20);
    EXPECT_EQ(ordenar({1, 2, 3, 4}, ordemMenorX, false), (std::vector<int32_t>{1, 4, 2, 3}));
}

TEST_F(OrdemCorte, NoStrategyWithWholePartsStillPutsHolesBeforeTheirPart) {
    quadrado(1, 50, 50, 100);  // part A
    quadrado(2, 50, 50, 20);   // hole of A
    quadrado(3, 300, 50, 100); // part B
    EXPECT_EQ(ordenar({2, 1, 3}, ordemNenhuma, true), (std::vector<int32_t>{3, 2, 1}));
}

TEST_F(OrdemCorte, FartherThanDLeavesTheNearOnesBehind) {
    quadrado(1, 10, 0, 4);
    quadrado(2, 20, 0, 4);
    quadrado(3, 100, 0, 4);
    EXPECT_EQ(ordenar({1, 2, 3}, 50, false), (std::vector<int32_t>{3, 2, 1}));
}

TEST_F(OrdemCorte, NearestFirstHolesFirstAndTiesKeepTheStatementOrder) {
    quadrado(1, 50, 50, 100);
    quadrado(2, 50, 50, 20);
    quadrado(3, -30, 0, 10);  // as far from the start as profile 4
    quadrado(4, 30, 0, 10);
    quadrado(5, 300, 300, 10);
    EXPECT_EQ(ordenar({1, 2}, ordemMaisProximo, false), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(ordenar({5, 3, 4}, ordemMaisProximo, false), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(ordenar({5, 3, 4}, ordemMaisDistante, false), (std::vector<int32_t>{5, 3, 4}));
    // Whole parts, nearest: each part's hole right before it.
    quadrado(6, 300, 50, 100);
    quadrado(7, 300, 50, 20);
    EXPECT_EQ(ordenar({6, 1, 7, 2}, ordemMaisProximo, true), (std::vector<int32_t>{2, 1, 7, 6}));
}

namespace {

// The column order written out step by step as the rule states it, on
// contours of one level given by their centre and their box range in the
// column's coordinate: the nearest contour heads a column; every later
// contour whose centre lies within the head's range joins it (one found
// further on is moved into the first gap, searching from the end); the
// column is cut nearest first and the next head is the nearest to its last
// contour.
struct ContornoReferencia {
    int32_t perfil;
    double x, y, de, ate;
};

void maisProximoPrimeiro(std::vector<ContornoReferencia>& c, size_t p, size_t fim, double& x, double& y) {
    for (; p <= fim; ++p) {
        size_t escolhido = 0;
        double melhor = 999999;
        bool achou = false;
        for (size_t i = p; i <= fim; ++i) {
            const double d = std::hypot(c[i].x - x, c[i].y - y);
            if (d < melhor) melhor = d, escolhido = i, achou = true;
        }
        if (!achou) return;
        std::swap(c[escolhido], c[p]);
        x = c[p].x, y = c[p].y;
    }
}

// Columns k..e (one level) from the current point (x, y), which moves on.
void colunasDoNivel(std::vector<ContornoReferencia>& c, size_t k, size_t e, bool porX, double& x, double& y) {
    while (k <= e) {
        double melhor = 999999;
        for (size_t j = k; j <= e; ++j) {
            const double d = std::hypot(c[j].x - x, c[j].y - y);
            if (d < melhor) melhor = d, std::swap(c[j], c[k]);
        }
        const double de = c[k].de, ate = c[k].ate;
        const auto naColuna = [&](size_t j) {
            const double v = porX ? c[j].x : c[j].y;
            return v >= de && v <= ate;
        };
        size_t coluna = k;
        for (size_t j = k + 1; j <= e; ++j) {
            if (naColuna(j)) {
                coluna = j;
                continue;
            }
            for (size_t h = e; h > j; --h)
                if (naColuna(h)) {
                    std::rotate(c.begin() + static_cast<long>(j), c.begin() + static_cast<long>(h),
                                c.begin() + static_cast<long>(h) + 1);
                    coluna = j;
                    break;
                }
        }
        if (coluna > k) maisProximoPrimeiro(c, k, coluna, x, y);
        x = c[coluna].x, y = c[coluna].y;
        k = coluna + 1;
    }
}

std::vector<int32_t> ordemPorColunas(std::vector<ContornoReferencia> c, bool porX) {
    double x = 0, y = 0;
    colunasDoNivel(c, 0, c.size() - 1, porX, x, y);
    std::vector<int32_t> ordem;
    for (const auto& r : c) ordem.push_back(r.perfil);
    return ordem;
}

// With levels: the deepest level first. Each level is brought to the front of
// what is left by exchanging every contour of a lower level with the first
// contour of the level after it; then its columns.
std::vector<int32_t> ordemPorColunasComNiveis(std::vector<ContornoReferencia> c, std::vector<int32_t> niveis,
                                              bool porX) {
    const int32_t maior = *std::max_element(niveis.begin(), niveis.end());
    const int32_t menor = *std::min_element(niveis.begin(), niveis.end());
    double x = 0, y = 0;
    size_t s = 0;
    for (int32_t nivel = maior; nivel >= menor; --nivel) {
        long e = static_cast<long>(s) - 1;
        for (size_t i = s; i < c.size(); ++i) {
            if (niveis[i] < nivel)
                for (size_t j = i + 1; j < c.size(); ++j)
                    if (niveis[j] == nivel) {
                        std::swap(c[i], c[j]);
                        std::swap(niveis[i], niveis[j]);
                        break;
                    }
            if (niveis[i] == nivel) e = static_cast<long>(i);
        }
        if (e < static_cast<long>(s)) continue;
        colunasDoNivel(c, s, static_cast<size_t>(e), porX, x, y);
        s = static_cast<size_t>(e) + 1;
    }
    std::vector<int32_t> ordem;
    for (const auto& r : c) ordem.push_back(r.perfil);
    return ordem;
}

}  // namespace

// Separate squares of mixed sizes, scattered in loose columns and rows (ties
// and shared ranges included): least X and least Y give the order the rule
// gives step by step. First a column whose two other contours lie at the
// same distance from its head, named apart from it: the one gathered first,
// the last named, is cut first.
TEST_F(OrdemCorte, ColumnsAndRowsFollowTheRuleOnScatteredParts) {
    quadrado(1, 0, 0, 10);
    quadrado(2, 100, 0, 10);
    quadrado(3, 0, 50, 10);
    quadrado(4, 100, 20, 10);
    quadrado(5, 0, -50, 10);
    const std::vector<ContornoReferencia> empate = {
        {1, 0, 0, -5, 5}, {2, 100, 0, 95, 105}, {3, 0, 50, -5, 5}, {4, 100, 20, 95, 105}, {5, 0, -50, -5, 5}};
    const std::vector<int32_t> ordem = ordenar({1, 2, 3, 4, 5}, ordemMenorX, false);
    EXPECT_EQ(ordem, ordemPorColunas(empate, true));
    EXPECT_EQ(std::vector<int32_t>(ordem.begin(), ordem.begin() + 3), (std::vector<int32_t>{1, 5, 3}));

    std::mt19937 gerador(7);
    for (int rodada = 0; rodada < 6; ++rodada) {
        TearDown();
        SetUp();
        std::vector<ContornoReferencia> colunas, linhas;
        std::vector<int32_t> perfis;
        int32_t n = 0;
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 7; ++j) {
                if (gerador() % 4 == 0) continue;
                // Cells 40 apart; sides 4 to 16, a centre up to 8 off the
                // cell's (a whole number, so that some distances tie).
                const double lado = 4 + static_cast<double>(gerador() % 13);
                const double x = 40.0 * i + static_cast<double>(gerador() % 17) - 8;
                const double y = 40.0 * j + static_cast<double>(gerador() % 17) - 8;
                quadrado(++n, x, y, lado);
                perfis.push_back(n);
                colunas.push_back({n, x, y, x - lado / 2, x + lado / 2});
                linhas.push_back({n, x, y, y - lado / 2, y + lado / 2});
            }
        // The statement names them in a shuffled order.
        std::vector<size_t> indices(perfis.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = i;
        std::shuffle(indices.begin(), indices.end(), gerador);
        std::vector<int32_t> nomeados;
        std::vector<ContornoReferencia> c, l;
        for (size_t i : indices) nomeados.push_back(perfis[i]), c.push_back(colunas[i]), l.push_back(linhas[i]);
        EXPECT_EQ(ordenar(nomeados, ordemMenorX, false), ordemPorColunas(c, true)) << "round " << rodada;
        EXPECT_EQ(ordenar(nomeados, ordemMenorY, false), ordemPorColunas(l, false)) << "round " << rodada;
    }
}

namespace {

// Nearest first as the rule states it, on contours with their level: deepest
// level first; within it, from the current point, the nearest contour at or
// after the next place (of equal distances the first in the list) is swapped
// into that place and becomes the current point.
struct ContornoNivel {
    int32_t perfil;
    double x, y;
    int32_t nivel;
};

std::vector<int32_t> ordemMaisProximoReferencia(std::vector<ContornoNivel> c, double x, double y) {
    int32_t maior = 0, menor = 1 << 30;
    for (const auto& r : c) maior = std::max(maior, r.nivel), menor = std::min(menor, r.nivel);
    size_t p = 0;
    for (int32_t nivel = maior; nivel >= menor && p < c.size();) {
        size_t escolhido = c.size();
        // At any distance: a drawing far from the start is still found.
        double melhor = INFINITY;
        for (size_t i = p; i < c.size(); ++i) {
            if (c[i].nivel != nivel) continue;
            const double d = std::hypot(c[i].x - x, c[i].y - y);
            if (d < melhor) melhor = d, escolhido = i;
        }
        if (escolhido == c.size()) {
            --nivel;
            continue;
        }
        std::swap(c[escolhido], c[p]);
        x = c[p].x, y = c[p].y;
        ++p;
    }
    std::vector<int32_t> ordem;
    for (const auto& r : c) ordem.push_back(r.perfil);
    return ordem;
}

}  // namespace

// Squares on a coarse lattice (so that many distances tie exactly), some with
// a hole, a few sharing one centre, named in a shuffled order, from starting
// points inside, at the edge of and far outside the sheet: nearest first
// gives the order of the rule, ties included.
TEST_F(OrdemCorte, NearestFirstFollowsTheRuleOnLatticesWithTiesAndHoles) {
    std::mt19937 gerador(11);
    const std::vector<std::pair<double, double>> inicios = {{0, 0}, {137, 95}, {-5000, 40}, {60, 60}, {1e6, -1e6}};
    for (int rodada = 0; rodada < 10; ++rodada) {
        TearDown();
        SetUp();
        std::vector<ContornoNivel> referencia;
        std::vector<int32_t> perfis;
        int32_t n = 0;
        const int colunas = 3 + static_cast<int>(gerador() % 15), linhas = 2 + static_cast<int>(gerador() % 9);
        for (int i = 0; i < colunas; ++i)
            for (int j = 0; j < linhas; ++j) {
                if (gerador() % 5 == 0) continue;
                const double x = 20.0 * i, y = 20.0 * j;
                quadrado(++n, x, y, 16);
                perfis.push_back(n);
                referencia.push_back({n, x, y, 0});
                if (gerador() % 3 == 0) {
                    quadrado(++n, x, y, 6);  // a hole: one level deeper, same centre
                    perfis.push_back(n);
                    referencia.push_back({n, x, y, 1});
                }
            }
        std::vector<size_t> indices(perfis.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = i;
        std::shuffle(indices.begin(), indices.end(), gerador);
        std::vector<int32_t> nomeados;
        std::vector<ContornoNivel> c;
        for (size_t i : indices) nomeados.push_back(perfis[i]), c.push_back(referencia[i]);
        const auto& inicio = inicios[static_cast<size_t>(rodada) % inicios.size()];
        EXPECT_EQ(ordenar(nomeados, ordemMaisProximo, false, inicio.first, inicio.second),
                  ordemMaisProximoReferencia(c, inicio.first, inicio.second))
            << "round " << rodada;
    }
}

// Many squares on a lattice of whole numbers (distances and column ranges
// tie), a third of them with a hole (a deeper level) of a centre of its own,
// named in a shuffled order: least X and least Y give the order of the rule
// at every level.
TEST_F(OrdemCorte, ColumnsWithHolesFollowTheRuleOnManyParts) {
    std::mt19937 gerador(23);
    for (int rodada = 0; rodada < 4; ++rodada) {
        TearDown();
        SetUp();
        std::vector<ContornoReferencia> colunas, linhas;
        std::vector<int32_t> perfis, niveis;
        int32_t n = 0;
        const int lado = 12 + rodada * 3;
        for (int i = 0; i < lado; ++i)
            for (int j = 0; j < lado; ++j) {
                if (gerador() % 6 == 0) continue;
                const double x = 30.0 * i + static_cast<double>(gerador() % 5), y = 30.0 * j + static_cast<double>(gerador() % 5);
                const double l = 16 + static_cast<double>(gerador() % 7);
                quadrado(++n, x, y, l);
                perfis.push_back(n), niveis.push_back(0);
                colunas.push_back({n, x, y, x - l / 2, x + l / 2});
                linhas.push_back({n, x, y, y - l / 2, y + l / 2});
                if (gerador() % 3 == 0) {
                    const double hx = x + static_cast<double>(gerador() % 5) - 2, hy = y + static_cast<double>(gerador() % 5) - 2;
                    quadrado(++n, hx, hy, 4);
                    perfis.push_back(n), niveis.push_back(1);
                    colunas.push_back({n, hx, hy, hx - 2, hx + 2});
                    linhas.push_back({n, hx, hy, hy - 2, hy + 2});
                }
            }
        std::vector<size_t> indices(perfis.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = i;
        std::shuffle(indices.begin(), indices.end(), gerador);
        std::vector<int32_t> nomeados, nv;
        std::vector<ContornoReferencia> c, l;
        for (size_t i : indices) nomeados.push_back(perfis[i]), c.push_back(colunas[i]), l.push_back(linhas[i]), nv.push_back(niveis[i]);
        EXPECT_EQ(ordenar(nomeados, ordemMenorX, false), ordemPorColunasComNiveis(c, nv, true)) << "round " << rodada;
        EXPECT_EQ(ordenar(nomeados, ordemMenorY, false), ordemPorColunasComNiveis(l, nv, false)) << "round " << rodada;
    }
}

// Each level's nearest-first grid is made in the memory of the grid of the
// level before it, of another size and spread: parts in frames (three
// levels: frames, parts, holes), each level larger or smaller than the one
// before, and a cluster more than a million away, which nearest first reaches
// as it reaches the near ones. Ordered one case after another, each gives the
// order of the rule.
TEST_F(OrdemCorte, NearestFirstLevelsGriddedInTurnFollowTheRule) {
    struct Caso {
        int molduras, colunas, linhas;  // frames, and parts in each frame
        int furoCada;                   // one part in so many has a hole
        double longe;                   // where the far cluster lies (0: none)
    };
    const std::vector<Caso> casos = {
        {1, 12, 10, 1, 0},      // as many holes as parts
        {3, 4, 3, 5, 0},        // few holes, more parts, three frames
        {2, 9, 7, 2, 3e6},      // and a far cluster
        {1, 2, 2, 1, 0},        // small after large
        {4, 10, 10, 3, -2.5e6}, // large after small, a far cluster again
    };
    std::mt19937 gerador(5);
    for (size_t k = 0; k < casos.size(); ++k) {
        const Caso& caso = casos[k];
        TearDown();
        SetUp();
        std::vector<ContornoNivel> referencia;
        int32_t n = 0;
        const auto conjunto = [&](double x0, double y0) {
            for (int m = 0; m < caso.molduras; ++m) {
                const double mx = x0 + 1000.0 * m;
                const double largura = 20.0 * caso.colunas + 20, altura = 20.0 * caso.linhas + 20;
                quadrado(++n, mx + largura / 2, y0 + altura / 2, std::max(largura, altura));
                referencia.push_back({n, mx + largura / 2, y0 + altura / 2, 0});
                for (int i = 0; i < caso.colunas; ++i)
                    for (int j = 0; j < caso.linhas; ++j) {
                        const double x = mx + 20.0 + 20.0 * i, y = y0 + 20.0 + 20.0 * j;
                        quadrado(++n, x, y, 14);
                        referencia.push_back({n, x, y, 1});
                        if (static_cast<int>(gerador() % static_cast<uint32_t>(caso.furoCada)) != 0) continue;
                        quadrado(++n, x + 1, y, 4);
                        referencia.push_back({n, x + 1, y, 2});
                    }
            }
        };
        conjunto(0, 0);
        if (caso.longe != 0) conjunto(caso.longe, 0);
        std::shuffle(referencia.begin(), referencia.end(), gerador);
        std::vector<int32_t> nomeados;
        for (const ContornoNivel& c : referencia) nomeados.push_back(c.perfil);
        EXPECT_EQ(ordenar(nomeados, ordemMaisProximo, false, 7, 3), ordemMaisProximoReferencia(referencia, 7, 3))
            << "case " << k;
    }
}

namespace {

// One cut as it comes out: its record's first three values, and the middle of
// its path's box moved back by the drawing's shift.
struct CorteVisto {
    double v1, v2, v3, x, y;
};

class OrdemCorteLonge : public OrdemCorte {
protected:
    // A plate with two holes, a part inside the second hole, and a second
    // plate beside it, drawn with every coordinate shifted by (dx, dy) and
    // cut in one statement listing the outer contours first; the cuts in
    // their order and the profiles' levels.
    std::vector<CorteVisto> cortarEm(double dx, double dy, std::vector<int32_t>& niveis) {
        iniciar(2);
        const auto em = [&](double x, double y) {
            char texto[96];
            std::snprintf(texto, sizeof texto, "X%.6f, Y%.6f", x + dx, y + dy);
            return std::string(texto);
        };
        const std::vector<std::string> linhas = {
            "P1 = " + em(0, 0), "PF1, PFRET, B200, H100, P1",        // plate A
            "PF2, CIR, D20, " + em(40, 50),                          // its round hole
            "P3 = " + em(100, 20), "PF3, PFRET, B80, H60, P3",       // its square hole
            "PF4, CIR, D20, " + em(140, 50),                         // a part in that hole
            "P5 = " + em(260, 0), "PF5, PFRET, B50, H50, P5",        // plate B
            "PF6, CIR, D10, " + em(285, 25),                         // its hole
            "DEL, P1", "DEL, P3", "DEL, P5", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER",
            "CUT1 = PF1, PF5, PF3, PF2, PF4, PF6, RGT, OFF1"};
        for (const std::string& linha : linhas) {
            limparErro("");
            EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha << " at " << dx << ", " << dy;
        }
        niveis.clear();
        const auto& perfis = documentoAtual.tabelaPerfis;
        for (size_t n = 1; n <= 6; ++n) niveis.push_back(n < perfis.size() ? perfis[n].nivel : -1);
        std::vector<CorteVisto> cortes;
        for (const std::string& r : registros(1)) {
            double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
            for (const RegistroElementoPRF3& e : caminho(r))
                for (const double* p : {e.inicioA, e.fimA}) {
                    xMin = std::min(xMin, p[0]), xMax = std::max(xMax, p[0]);
                    yMin = std::min(yMin, p[1]), yMax = std::max(yMax, p[1]);
                }
            cortes.push_back({valor(r, 1), valor(r, 2), valor(r, 3), (xMin + xMax) / 2 - dx, (yMin + yMax) / 2 - dy});
        }
        return cortes;
    }
};

}  // namespace

TEST_F(OrdemCorteLonge, ADrawingFarFromTheOriginIsCutInTheSameOrderAndLevels) {
    std::vector<int32_t> niveisPerto;
    const std::vector<CorteVisto> perto = cortarEm(1e3, 1e3, niveisPerto);
    ASSERT_EQ(perto.size(), 6u);
    // Near the origin the holes and the part in a hole come before the
    // contour round them.
    EXPECT_EQ(niveisPerto, (std::vector<int32_t>{0, 1, 1, 2, 0, 1}));
    for (const auto& [dx, dy] : {std::pair{1e6, 1e6}, std::pair{-1e6, 2e6}, std::pair{1e6 + 0.5, -1e6},
                                 std::pair{-3e6, -1e6}, std::pair{1e7, 1e7}, std::pair{-1e7, -3e6},
                                 std::pair{-3e7, 5e6}}) {
        SCOPED_TRACE(::testing::Message() << "shift " << dx << ", " << dy);
        std::vector<int32_t> niveis;
        const std::vector<CorteVisto> longe = cortarEm(dx, dy, niveis);
        EXPECT_EQ(niveis, niveisPerto);
        ASSERT_EQ(longe.size(), perto.size());
        for (size_t k = 0; k < perto.size(); ++k) {
            EXPECT_EQ(longe[k].v1, perto[k].v1) << k;
            EXPECT_EQ(longe[k].v2, perto[k].v2) << k;
            EXPECT_NEAR(longe[k].x, perto[k].x, 1e-3) << k;
            EXPECT_NEAR(longe[k].y, perto[k].y, 1e-3) << k;
        }
    }
}

namespace {

// The same plates cut as one chain from an entry point: every cut, the
// chain's among them, in its order, its path's middle moved back by the shift.
class CadeiaLonge : public OrdemCorteLonge {
protected:
    std::vector<CorteVisto> encadearEm(double dx, double dy, double entradaX, double entradaY) {
        iniciar(2);
        const auto em = [&](double x, double y) {
            char texto[96];
            std::snprintf(texto, sizeof texto, "X%.6f, Y%.6f", x + dx, y + dy);
            return std::string(texto);
        };
        const std::vector<std::string> linhas = {
            "P1 = " + em(0, 0), "PF1, PFRET, B200, H100, P1",    // plate A
            "PF2, CIR, D20, " + em(40, 50),                      // its round hole
            "P3 = " + em(100, 20), "PF3, PFRET, B60, H60, P3",   // its square hole
            "P5 = " + em(260, 0), "PF4, PFRET, B50, H50, P5",    // plate B
            "PF5, CIR, D10, " + em(285, 25),                     // its hole
            "P7 = " + em(0, 160), "PF6, PFRET, B120, H40, P7",   // plate C, above A
            "P9 = " + em(entradaX, entradaY), "EP1, P9, PF1, R2, OFF0",
            "DEL, P1", "DEL, P3", "DEL, P5", "DEL, P7", "TOOL, D2, LASER",
            "CUT1 = PF1, PF2, PF3, PF4, PF5, PF6, EP1, CCUT"};
        for (const std::string& linha : linhas) {
            limparErro("");
            EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha << " at " << dx << ", " << dy << ": " << ultimaCaixa();
        }
        std::vector<CorteVisto> cortes;
        for (const std::string& r : registros(1)) {
            double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
            for (const RegistroElementoPRF3& e : caminho(r))
                for (const double* p : {e.inicioA, e.fimA}) {
                    xMin = std::min(xMin, p[0]), xMax = std::max(xMax, p[0]);
                    yMin = std::min(yMin, p[1]), yMax = std::max(yMax, p[1]);
                }
            cortes.push_back({valor(r, 1), valor(r, 2), valor(r, 3), (xMin + xMax) / 2 - dx, (yMin + yMax) / 2 - dy});
        }
        return cortes;
    }
};

void esperarIguais(const std::vector<CorteVisto>& longe, const std::vector<CorteVisto>& perto) {
    ASSERT_EQ(longe.size(), perto.size());
    for (size_t k = 0; k < perto.size(); ++k) {
        EXPECT_EQ(longe[k].v1, perto[k].v1) << k;
        EXPECT_EQ(longe[k].v2, perto[k].v2) << k;
        EXPECT_NEAR(longe[k].x, perto[k].x, 1e-3) << k;
        EXPECT_NEAR(longe[k].y, perto[k].y, 1e-3) << k;
    }
}

}  // namespace

TEST_F(CadeiaLonge, AChainFarFromTheOriginIsCutLikeTheSameChainNearIt) {
    // The entry point beside plate A, and far off below its corner: a chain
    // enters at the contour nearest to it however far that is.
    for (const double lonjura : {20.0, 2e6}) {
        SCOPED_TRACE(::testing::Message() << "entry " << lonjura << " off");
        const std::vector<CorteVisto> perto = encadearEm(1e3, 1e3, -lonjura, -lonjura);
        // The three plates' holes, then the one chain round them all.
        ASSERT_EQ(perto.size(), 4u);
        for (const auto& [dx, dy] : {std::pair{1e6, 1e6}, std::pair{-1e6, 2e6}, std::pair{1e7, 1e7},
                                     std::pair{-1e7, -3e6}, std::pair{-3e7, 5e6}}) {
            SCOPED_TRACE(::testing::Message() << "shift " << dx << ", " << dy);
            esperarIguais(encadearEm(dx, dy, -lonjura, -lonjura), perto);
        }
    }
}

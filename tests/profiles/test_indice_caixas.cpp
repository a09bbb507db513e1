// The box grid and the contour levels it serves: the grid must never leave
// out a box that overlaps the query, whatever the sizes and places of the
// boxes, so the levels stay those of the test of every ordered pair.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "kernel/profiles/indice_caixas.h"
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

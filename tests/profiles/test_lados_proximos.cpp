// The measure of drawing points against the sides near them: on generated
// outlines (plain and offset, lines and arcs) every answer within reach is
// the one a reading of every side gives, element, sign and ties alike.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "support/elementos_teste.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/offset.h"

namespace {

class LadosProximosTeste : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        toleranciaAntes = toleranciaGeometrica;
    }
    void TearDown() override {
        toleranciaGeometrica = toleranciaAntes;
        AmbientePerfis::TearDown();
    }
    double toleranciaAntes = 0;
};

std::vector<std::pair<double, double>> regular(double cx, double cy, double raio, int32_t lados) {
    std::vector<std::pair<double, double>> v;
    for (int32_t i = 0; i < lados; ++i) {
        const double a = 2 * std::numbers::pi * i / lados;
        v.emplace_back(cx + raio * std::cos(a), cy + raio * std::sin(a));
    }
    return v;
}

// A strip 1000 long and 1 wide whose top side comes back as 60 short
// zigzag steps of 0.005 at its right end, then one long side: long sides
// beside very short ones, and runs of short sides under one box.
std::vector<std::pair<double, double>> longosECurtos() {
    std::vector<std::pair<double, double>> v = {{0, 0}, {1000, 0}, {1000, 1}};
    for (int32_t k = 1; k <= 60; ++k) v.emplace_back(1000 - 0.005 * k, 1 + (k % 2) * 0.003);
    v.emplace_back(0, 1);
    return v;
}

std::vector<std::pair<double, double>> estrela(int32_t pontas) {
    std::vector<std::pair<double, double>> v;
    for (int32_t i = 0; i < 2 * pontas; ++i) {
        const double a = std::numbers::pi * i / pontas, r = i % 2 ? 4.0 : 10.0;
        v.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return v;
}

// The points to measure: the drawn vertices, each element's ends and middle
// (exactly on corners and sides), points off each side on both hands, the
// middles between two vertices across the outline (equally far from the
// sides on either hand in a slot or a symmetric shape) and a regular lattice
// over the outline's box.
std::vector<Elemento> pontosDeTeste(const Perfil& p, const std::vector<std::pair<double, double>>& vertices) {
    std::vector<Elemento> pontos;
    auto pt = [&](double x, double y) { pontos.push_back(criarPontoXYZ(x, y, 0)); };
    for (const auto& [x, y] : vertices) pt(x, y);
    double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        Elemento a, b, m;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        obterPontoDoElemento(3, e, m);
        for (const Elemento& q : {a, b, m}) {
            pt(q.x, q.y);
            xMin = std::min(xMin, q.x), yMin = std::min(yMin, q.y), xMax = std::max(xMax, q.x), yMax = std::max(yMax, q.y);
        }
        const double dx = b.x - a.x, dy = b.y - a.y, c = std::hypot(dx, dy);
        if (c > 0)
            for (double d : {-0.3, -0.05, 0.05, 0.3, 2.5}) pt(m.x - dy / c * d, m.y + dx / c * d);
    }
    for (size_t k = 0; k + 1 < vertices.size(); ++k) {
        const auto& a = vertices[k];
        const auto& b = vertices[(k + vertices.size() / 2) % vertices.size()];
        pt((a.first + b.first) / 2, (a.second + b.second) / 2);
    }
    for (int32_t i = 0; i <= 12; ++i)
        for (int32_t j = 0; j <= 12; ++j) pt(xMin - 1 + (xMax - xMin + 2) * i / 12, yMin - 1 + (yMax - yMin + 2) * j / 12);
    return pontos;
}

// Measures q both ways and checks the answers agree as promised; the
// number of answers within reach.
int32_t compararComTodos(const Perfil& p, LadosProximos& lados, const Elemento& q, double alcance,
                         const std::string& onde) {
    struct Par {
        double todos, perto;
        int32_t iTodos, iPerto;
    };
    Par inicio{0, 0, -7, -7}, elemento{0, 0, -7, -7};
    inicio.todos = procurarInicioMaisProximo(q, p, inicio.iTodos);
    inicio.perto = lados.inicioMaisProximo(q, alcance, inicio.iPerto);
    Elemento qq = q;
    elemento.todos = procurarElementoMaisProximo(qq, p, elemento.iTodos, valorAusente, -1);
    elemento.perto = lados.elementoMaisProximo(q, alcance, elemento.iPerto);
    int32_t dentro = 0;
    for (const Par& par : {inicio, elemento}) {
        if (par.todos < valorAusente && std::fabs(par.todos) <= alcance) {
            ++dentro;
            EXPECT_TRUE(teste::mesmosBits(par.perto, par.todos)) << onde << ": " << par.perto << " vs " << par.todos;
            EXPECT_EQ(par.iPerto, par.iTodos) << onde;
        } else {
            EXPECT_TRUE(par.perto >= valorAusente || std::fabs(par.perto) > alcance)
                << onde << ": " << par.perto << " vs " << par.todos;
        }
    }
    return dentro;
}

// compararComTodos for every point at each reach, with an index made
// afresh for each reach; the number of answers within reach.
int32_t compararEmCadaAlcance(const Perfil& p, const std::vector<Elemento>& pontos, std::initializer_list<double> alcances,
                              const std::string& nome) {
    int32_t dentro = 0;
    for (double alcance : alcances) {
        LadosProximos lados(p, p.elementosAtivos);
        for (const Elemento& q : pontos) {
            const std::string onde = nome + " tol " + std::to_string(toleranciaGeometrica) + " reach " +
                                     std::to_string(alcance) + " at " + std::to_string(q.x) + "," + std::to_string(q.y);
            dentro += compararComTodos(p, lados, q, alcance, onde);
        }
    }
    return dentro;
}

TEST_F(LadosProximosTeste, AnswersWithinReachAreThoseOfEverySide) {
    struct Forma {
        std::string nome;
        std::vector<std::pair<double, double>> vertices;
        double offset;  // 0: the drawn outline itself
        bool cantosVivos;
    };
    const Forma formas[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, true},
        {"square kerf round", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0.4, false},
        {"slot", {{0, 0}, {30, 0}, {30, 1}, {0, 1}}, 0, true},
        {"slot kerf inside", {{0, 0}, {30, 0}, {30, 2}, {0, 2}}, -0.5, true},
        {"polygon 200", regular(5, -3, 20, 200), 0, true},
        {"polygon 200 kerf", regular(5, -3, 20, 200), 0.1, true},
        {"polygon 60 kerf round", regular(0, 0, 8, 60), 0.25, false},
        {"star", estrela(7), 0, true},
        {"star kerf round", estrela(7), 0.3, false},
        {"star kerf inside", estrela(7), -0.3, true},
        {"long sides beside short ones", longosECurtos(), 0, true},
        // Every side within a few thousandths, below some of the tolerances:
        // the points lie far off, many sides tie.
        {"polygon 40 of radius 0.002", regular(3, 4, 0.002, 40), 0, true},
    };
    int32_t dentroDoAlcance = 0;
    for (double tolerancia : {toleranciaAntes, 0.0, 0.01}) {
        toleranciaGeometrica = tolerancia;
        for (const Forma& forma : formas) {
            std::vector<Perfil> lacos;
            const Perfil desenho = poligonoFechado(forma.vertices);
            ASSERT_FALSE(calcularLacosParalelos(desenho, forma.offset, lacos, forma.cantosVivos)) << forma.nome;
            const Perfil& p = lacos.front();
            const std::vector<Elemento> pontos = pontosDeTeste(p, forma.vertices);
            dentroDoAlcance += compararEmCadaAlcance(p, pontos, {0.15, 1.5, 6.0, 300.0}, forma.nome);
        }
    }
    // The table reaches the cases it is for.
    EXPECT_GT(dentroDoAlcance, 20000);
}

// Outlines built element by element, for the kinds and values the index
// treats apart: arcs of either sense and full circles (measured across the
// circle), lines very long beside very short ones, coordinates so large that
// the margins of rounding matter, points among the elements, elements with
// no finite box, and no element at all. Each is measured from the points of
// its elements, from points beside them and from points far off.
TEST_F(LadosProximosTeste, EveryKindOfElementAnswersAsTheReadingOfAll) {
    Elemento semNumero = reta(0, 0, 1, 0);
    semNumero.raio = std::nan("");
    Elemento infinito = reta(0, 0, 1, 0);
    infinito.fim = HUGE_VAL;
    Elemento arcoInfinito = arco(0, 0, 5, 0, 90);
    arcoInfinito.raio = HUGE_VAL;
    const std::vector<std::pair<double, double>> grande = regular(1e9, -1e9, 20, 50);
    const std::vector<std::pair<double, double>> enorme = regular(1e15, 1e15, 1000, 30);
    struct Forma {
        std::string nome;
        Perfil perfil;
    };
    const Forma formas[] = {
        {"full circle", perfilDe({arco(3, -2, 5, 0, 360)})},
        {"full circle clockwise", perfilDe({arco(3, -2, -5, 360, 0)})},
        {"slot of lines and half circles",
         perfilDe({reta(0, 0, 10, 0), arco(10, 2, 2, -90, 90), reta(10, 4, 0, 4), arco(0, 2, 2, 90, 270)})},
        {"arcs both ways", perfilDe({arco(0, 0, 4, 0, 90), arco(0, 8, -4, 270, 180), arco(-8, 8, 4, 0, -90)})},
        {"long and short lines",
         perfilDe({reta(0, 0, 1e6, 0), reta(1e6, 0, 1e6, 1e-4), reta(1e6, 1e-4, 1e6 - 1e-4, 1e-4),
                   reta(1e6 - 1e-4, 1e-4, 0, 1e-4), reta(0, 1e-4, 0, 0)})},
        {"polygon far out", poligonoFechado(grande)},
        {"polygon at 1e15", poligonoFechado(enorme)},
        {"points among lines", perfilDe({pontoPerfil(5, 5), reta(0, 0, 10, 0), pontoPerfil(0, 0), reta(10, 0, 10, 10)})},
        {"elements with no finite box",
         perfilDe({reta(0, 0, 10, 0), semNumero, infinito, arcoInfinito, reta(10, 0, 10, 10)})},
        {"no element", perfilDe({})},
    };
    int32_t dentroDoAlcance = 0;
    for (double tolerancia : {toleranciaAntes, 0.01}) {
        toleranciaGeometrica = tolerancia;
        for (const Forma& forma : formas) {
            const Perfil& p = forma.perfil;
            std::vector<std::pair<double, double>> vertices;
            for (int32_t i = 0; i < p.elementosAtivos; ++i) {
                Elemento a;
                obterPontoDoElemento(1, p.elementos[static_cast<size_t>(i)], a);
                if (std::isfinite(a.x) && std::isfinite(a.y)) vertices.emplace_back(a.x, a.y);
            }
            std::vector<Elemento> pontos;
            for (const Elemento& q : pontosDeTeste(p, vertices))
                if (std::isfinite(q.x) && std::isfinite(q.y)) pontos.push_back(q);
            for (const auto& [x, y] : {std::pair{1e6, 1e6}, std::pair{-1e12, 3.0}, std::pair{0.0, 0.0}})
                pontos.push_back(criarPontoXYZ(x, y, 0));
            dentroDoAlcance += compararEmCadaAlcance(p, pontos, {0.003, 0.15, 6.0, 300.0, 1e7}, forma.nome);
        }
    }
    EXPECT_GT(dentroDoAlcance, 2000);
}

// The cases the reading order decides, on two lines running the same way
// 2 apart and a cross line 20 along: the starts of the two lines are equally
// far from a point between them (the first is kept); the point between them
// is as far from both on either hand, which tells no side, and the cross
// line read after them is then taken, but only when it lies within reach.
TEST_F(LadosProximosTeste, TiesAreBrokenAsTheReadingOfEverySide) {
    const Perfil p = perfilDe({reta(0, 0, 10, 0), reta(0, 2, 10, 2), reta(20, -5, 20, 5)});
    struct Caso {
        double x, y, alcance;
        double inicio;
        int32_t iInicio;
        double elemento;
        int32_t iElemento;
    } casos[] = {
        {5, 0, 20, std::hypot(5, 0), 0, 0, 0},
        {5, 1, 20, std::hypot(5, 1), 0, 15, 2},
        {5, 1, 10, std::hypot(5, 1), 0, valorAusente, 0},
        {5, 0.5, 20, std::hypot(5, 0.5), 0, 0.5, 0},
        {5, 1.5, 20, std::hypot(5, 0.5), 1, 0.5, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " reach " + std::to_string(c.alcance));
        LadosProximos lados(p, p.elementosAtivos);
        const Elemento q = criarPontoXYZ(c.x, c.y, 0);
        int32_t i = -7;
        EXPECT_DOUBLE_EQ(std::fabs(lados.inicioMaisProximo(q, c.alcance, i)), c.inicio);
        EXPECT_EQ(i, c.iInicio);
        i = -7;
        EXPECT_DOUBLE_EQ(std::fabs(lados.elementoMaisProximo(q, c.alcance, i)), c.elemento);
        // No answer names no element the caller may take.
        if (c.elemento < valorAusente) EXPECT_EQ(i, c.iElemento);
        // Within reach, as the reading of every element.
        Elemento qq = q;
        int32_t j = -7;
        const double todos = procurarElementoMaisProximo(qq, p, j, valorAusente, -1);
        if (std::fabs(todos) <= c.alcance) EXPECT_EQ(j, i);
    }
}

// A point whose foot lies beyond an element's end, within the tolerance the
// test allows along it, and a hair off it: found with a reach shorter than
// that tolerance, on a line and on an arc.
TEST_F(LadosProximosTeste, PointsBesideAnEndWithinTheToleranceAreFound) {
    toleranciaGeometrica = 0.01;
    const Perfil p = perfilDe({reta(0, 0, 10, 0), arco(20, 0, 5, 0, 90)});
    struct Caso {
        double x, y;
    } casos[] = {{10.005, 0.002}, {-0.006, -0.002}, {25.002, -0.006}, {20.003, 5.002}};
    int32_t dentro = 0;
    for (const Caso& c : casos)
        for (double alcance : {0.003, 0.0025}) {
            LadosProximos lados(p, p.elementosAtivos);
            dentro += compararComTodos(p, lados, criarPontoXYZ(c.x, c.y, 0), alcance,
                                       std::to_string(c.x) + "," + std::to_string(c.y) + " reach " + std::to_string(alcance));
        }
    EXPECT_GE(dentro, 8);
}

}  // namespace

// The cut order of a statement's profiles on stored rectangles: levels first,
// then the strategy, or each part finished before the next.
#include <gtest/gtest.h>

#include <vector>

#include "apoio_tecnologia.h"
#include "profiles/perfis.h"
#include "technology/interpretador_cl.h"
#include "technology/ordem_corte.h"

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

// The scroll bar control: one change report per change of value, from code
// or by the user's hand, the value kept inside the range, and its keys.
#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/controles.h"

namespace {

TEST(BarraRolagem, ReportsEachChangeOnceAndKeepsTheValueInRange) {
    plataforma::BarraRolagem b;
    std::vector<int> vistos;
    b.aoMudar = [&] { vistos.push_back(b.valor()); };
    b.definirMinimo(-1);
    b.definirMaximo(5);
    ASSERT_TRUE(b.definirValor(-1));  // the minimum pulled the value to -1
    vistos.clear();

    EXPECT_TRUE(b.definirValor(3));
    EXPECT_TRUE(b.definirValor(3));   // unchanged: not reported
    EXPECT_FALSE(b.definirValor(6));  // outside: refused, value kept
    EXPECT_FALSE(b.definirValor(-2));
    b.passo(1);
    b.passo(-1);
    b.definirMaximo(1);               // the value follows the narrowed range
    EXPECT_EQ(vistos, (std::vector<int>{3, 4, 3, 1}));
    EXPECT_EQ(b.valor(), 1);
    b.passo(1);                       // at the end: nothing
    EXPECT_EQ(vistos.size(), 4u);

    // Disabled, the user's hand does nothing; code still sets it.
    b.definirHabilitada(false);
    b.passo(-1);
    EXPECT_EQ(b.valor(), 1);
    EXPECT_TRUE(b.definirValor(0));
    EXPECT_EQ(vistos.back(), 0);
}

TEST(BarraRolagem, ReportsKeysAndCharacters) {
    plataforma::BarraRolagem b;
    std::vector<int> codigos, caracteres;
    b.aoTecla = [&](int codigo, int) { codigos.push_back(codigo); };
    b.aoCaractere = [&](int c) { caracteres.push_back(c); };
    b.pressionarTecla(112);
    b.pressionarTecla(67, 'c');
    EXPECT_EQ(codigos, (std::vector<int>{112, 67}));
    EXPECT_EQ(caracteres, (std::vector<int>{'c'}));
}

}  // namespace

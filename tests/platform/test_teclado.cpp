// Key state: the level reading and the asynchronous reading that also sees a
// press made and released since the last reading.
#include <gtest/gtest.h>

#include "platform/widgets/teclado.h"

using namespace plataforma;

TEST(Teclado, AsynchronousReadingSeesAPressOnce) {
    soltarTodasTeclas();
    EXPECT_FALSE(lerTeclaAssincrona(teclaEsc));
    definirTecla(teclaEsc, true);
    definirTecla(teclaEsc, false);
    EXPECT_FALSE(teclaPressionada(teclaEsc));
    EXPECT_TRUE(lerTeclaAssincrona(teclaEsc));   // pressed since the last reading
    EXPECT_FALSE(lerTeclaAssincrona(teclaEsc));  // that press is spent

    definirTecla(teclaF10, true);
    EXPECT_TRUE(lerTeclaAssincrona(teclaF10));
    EXPECT_TRUE(lerTeclaAssincrona(teclaF10));  // still held
    soltarTodasTeclas();
    EXPECT_FALSE(lerTeclaAssincrona(teclaF10));
    EXPECT_FALSE(lerTeclaAssincrona(-1));
    EXPECT_FALSE(lerTeclaAssincrona(300));
}

// Key state kept from the application's key events.
#include "platform/teclado.h"

#include <array>

namespace plataforma {
namespace {
std::array<bool, 256> teclas{};
}

bool teclaPressionada(int codigoVirtual) {
    return codigoVirtual >= 0 && codigoVirtual < 256 && teclas[codigoVirtual];
}

void definirTecla(int codigoVirtual, bool pressionada) {
    if (codigoVirtual >= 0 && codigoVirtual < 256) teclas[codigoVirtual] = pressionada;
}

void soltarTodasTeclas() { teclas.fill(false); }

}  // namespace plataforma

// Key state kept from the application's key events.
#include "platform/widgets/teclado.h"

#include <array>

namespace plataforma {
namespace {
// Two tables indexed by key code hold the state: definirTecla writes both, teclaPressionada looks
// only at the held one, and lerTeclaAssincrona combines them.
std::array<bool, 256> teclas{};
std::array<bool, 256> pressionadasDesdeLeitura{};
}

bool teclaPressionada(int codigoVirtual) {
    return codigoVirtual >= 0 && codigoVirtual < 256 && teclas[codigoVirtual];
}

bool lerTeclaAssincrona(int codigoVirtual) {
    if (codigoVirtual < 0 || codigoVirtual >= 256) return false;
    const bool resposta = teclas[codigoVirtual] || pressionadasDesdeLeitura[codigoVirtual];
    // A key still held keeps answering true, since its entry in teclas stays.
    pressionadasDesdeLeitura[codigoVirtual] = false;
    return resposta;
}

void definirTecla(int codigoVirtual, bool pressionada) {
    if (codigoVirtual < 0 || codigoVirtual >= 256) return;
    teclas[codigoVirtual] = pressionada;
    // A release leaves this set, so a quick tap between two readings is still seen.
    if (pressionada) pressionadasDesdeLeitura[codigoVirtual] = true;
}

void soltarTodasTeclas() {
    teclas.fill(false);
    pressionadasDesdeLeitura.fill(false);
}

}  // namespace plataforma

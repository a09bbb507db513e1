// The block stack.
#include "language/controle.h"

std::vector<BlocoControle> pilhaBlocos(1);
int32_t profundidadeBlocos = 0;
int32_t profundidadeSaltoSE = 0;

void reiniciarPilhaBlocos() {
    pilhaBlocos.assign(1, BlocoControle{});
    profundidadeBlocos = 0;
}

bool blocoAtualInativo() {
    // A depth the stack does not reach counts as the base: active.
    if (profundidadeBlocos < 0 || profundidadeBlocos >= static_cast<int32_t>(pilhaBlocos.size())) return false;
    return pilhaBlocos[static_cast<size_t>(profundidadeBlocos)].ativo == 0;
}

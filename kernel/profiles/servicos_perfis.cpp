// The profile store's hooks to the floors above it, in their unconnected
// state: a unit of their own, so that the algorithms that poll the stop key
// or show progress (the offset, the polygons) need nothing of the store.
#include "kernel/profiles/perfis.h"

namespace servicosPerfis {
std::function<void(int32_t)> gerarLinhasHachura;
std::function<void(const Perfil&, int32_t)> gravarPerfilPRF3;
std::function<void(const Perfil& perfil)> aoCancelarPerfil;
std::function<void(const std::string&)> executarInstrucao;
std::function<bool(int32_t, int32_t)> progresso;
std::function<void()> verificarInterrupcao;

void desligarTodos() {
    gerarLinhasHachura = nullptr;
    gravarPerfilPRF3 = nullptr;
    aoCancelarPerfil = nullptr;
    executarInstrucao = nullptr;
    progresso = nullptr;
    verificarInterrupcao = nullptr;
}
}  // namespace servicosPerfis

// The geometry's hooks to the floors above it, in their unconnected state.
#include "kernel/geometry/servicos_geometria.h"

#include "kernel/geometry/diario_alteracoes.h"
#include "texts/erros.h"

namespace servicosGeometria {

Esboco* esboco = nullptr;
std::function<void(const std::string&, bool)> checarRDS;
std::function<void(const std::string&)> pressionarBotaoExibicao;
std::function<void()> janelaParametros;
std::function<bool(const Elemento&)> elementoVisivel;
std::function<bool(const Perfil&)> perfilVisivel;

bool visivelNoEsboco(const Elemento& elemento) { return !elementoVisivel || elementoVisivel(elemento); }
bool visivelNoEsboco(const Perfil& perfil) { return !perfilVisivel || perfilVisivel(perfil); }
std::vector<TabelaPorMarca> tabelasPorMarca;

void desligarTodos() {
    esboco = nullptr;
    checarRDS = nullptr;
    pressionarBotaoExibicao = nullptr;
    janelaParametros = nullptr;
    elementoVisivel = nullptr;
    perfilVisivel = nullptr;
    tabelasPorMarca.clear();
    esquecerObservadoresAlteracoes();
}

namespace {
// Hooks start unconnected when the program starts.
const bool iniciados = (desligarTodos(), true);
}  // namespace

}  // namespace servicosGeometria

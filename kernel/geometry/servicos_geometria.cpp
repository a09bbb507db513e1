// The geometry's hooks to the floors above it, in their unconnected state.
#include "kernel/geometry/servicos_geometria.h"

#include <stdexcept>

#include "texts/erros.h"

namespace servicosGeometria {

namespace {
[[noreturn]] void naoLigado(const char* nome) {
    throw std::logic_error(std::string("geometry service not connected: ") + nome);
}
}  // namespace

std::function<CodigoMensagem(std::string&)> avaliarExpressao;
std::function<int32_t(const std::string&)> tamanhoIdentificador;
Esboco* esboco = nullptr;
std::function<void(const std::string&, bool)> checarRDS;
std::function<void(const std::string&, bool)> ligarNodes;
std::function<void(const std::string&)> pressionarBotaoExibicao;
std::function<void()> janelaParametros;
std::function<bool(const Elemento&)> elementoVisivel;
std::function<bool(const Perfil&)> perfilVisivel;

bool visivelNoEsboco(const Elemento& elemento) { return !elementoVisivel || elementoVisivel(elemento); }
bool visivelNoEsboco(const Perfil& perfil) { return !perfilVisivel || perfilVisivel(perfil); }
std::vector<TabelaPorMarca> tabelasPorMarca;

void desligarTodos() {
    avaliarExpressao = [](std::string&) -> CodigoMensagem { naoLigado("avaliarExpressao"); };
    tamanhoIdentificador = [](const std::string&) -> int32_t { naoLigado("tamanhoIdentificador"); };
    esboco = nullptr;
    checarRDS = nullptr;
    ligarNodes = nullptr;
    pressionarBotaoExibicao = nullptr;
    janelaParametros = nullptr;
    elementoVisivel = nullptr;
    perfilVisivel = nullptr;
    tabelasPorMarca.clear();
}

namespace {
// Hooks start unconnected when the program starts.
const bool iniciados = (desligarTodos(), true);
}  // namespace

}  // namespace servicosGeometria

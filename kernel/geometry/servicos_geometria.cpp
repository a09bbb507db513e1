// The geometry's hooks to the floors above it, in their unconnected state,
// and the drawing of a journal publication through the sketch.
#include "kernel/geometry/servicos_geometria.h"

#include <cstdint>
#include <unordered_set>

#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "texts/erros.h"

namespace servicosGeometria {

Esboco* esboco = nullptr;
std::function<void(const std::string&, bool)> checarRDS;
std::function<void(const std::string&)> pressionarBotaoExibicao;
std::function<void()> janelaParametros;
std::function<bool(const Elemento&)> elementoVisivel;
std::function<bool(const Perfil&)> perfilVisivel;

void desenharPublicacao(const Publicacao& publicacao, Esboco& esboco) {
    if (publicacao.redesenhoInteiro) return;
    const Documento& d = documentoAtual;
    // The objects other than elements already drawn, by kind and number: a
    // line that changes one twice draws it once, as it ends.
    std::unordered_set<int64_t> desenhados;
    for (const Alteracao& a : publicacao.alteracoes) {
        if (!a.desenhar || a.mudanca == Mudanca::removido) continue;
        if (a.tipo >= tipoPonto && a.tipo <= tipoCirculo) {
            // A slot freed or taken again later in the line is not drawn as it was.
            const Elemento* e = elementoDaTabela(a.tipo, a.numero);
            if (e && e->numero == a.numero)
                esboco.desenharElemento(*e, parametrosSistema.coresSistema[static_cast<size_t>(a.tipo)]);
            continue;
        }
        if (a.numero < 1 || !desenhados.insert(int64_t{a.tipo} << 32 | a.numero).second) continue;
        const size_t n = static_cast<size_t>(a.numero);
        if (a.tipo == alteracaoPerfil) {
            if (n < d.tabelaPerfis.size() && d.tabelaPerfis[n].numElementos > 0) esboco.desenharPerfil(a.numero);
        } else if (a.tipo == alteracaoConjunto) {
            if (n < d.tabelaConjuntos.size() && d.tabelaConjuntos[n].numPontos > 0) esboco.desenharConjunto(a.numero);
        } else if (a.tipo == alteracaoCota) {
            if (n < d.tabelaCotas.size() && !d.tabelaCotas[n].nome.empty()) esboco.desenharCota(a.numero);
        }
    }
}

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

// The existence test of a numbered object, the layer state of store mode
// and the hooks to the sketch and the windows, unconnected.
#include "language/servicos_janelas.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "kernel/geometry/conjuntos.h"
#include "vocabulary/celulas_palavras.h"
#include "kernel/profiles/perfis.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "texts/texto.h"

// Tells whether a numbered object is in use, and holds the layer state and the hooks shared with
// the sketch and the windows. The upper-cased word picks the test: points, lines and circles are
// read from the tables of documentoAtual, sets and profiles have tests of their own. The hooks
// start empty, and calling an empty std::function throws std::bad_function_call, so a caller
// checks a hook before using it.
bool existeElemento(const std::string& palavra, int32_t numero) {
    const std::string nome = maiusculas(palavra);
    // Widened to 64 bits first, because -2147483648 has no positive counterpart in 32 bits.
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    auto ocupado = [n](const TabelaElementos& tabela, int32_t maior) {
        // Both bounds come before the indexing, since the count and the table size may differ.
        return n <= maior && n < static_cast<int64_t>(tabela.size()) && tabela[n].numero > 0;
    };
    if (nome.empty()) return false;
    if (nome == palavraChave(kw::ELEM_P)) return ocupado(documentoAtual.tabelaPontos, documentoAtual.numPontos);
    if (nome == palavraChave(kw::ELEM_L)) return ocupado(documentoAtual.tabelaLinhas, documentoAtual.numLinhas);
    if (nome == palavraChave(kw::ELEM_C)) return ocupado(documentoAtual.tabelaCirculos, documentoAtual.numCirculos);
    // Unlike the other kinds, a set is looked up with the sign kept.
    if (nome == palavraChave(kw::ELEM_CONJ)) return existeConjunto(numero);
    if (nome == palavraChave(kw::ELEM_PF)) return existePerfil(static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)));
    return false;
}

// ---- Layer state and hooks ----

int32_t layerDaUltimaLinha = 0;
bool redesenharAposLinha = true;

namespace servicosEsboco {
std::function<void()> redesenhar;
std::function<void()> atualizarSuperficie;
std::function<void(int32_t)> atualizarArvoreLayers;
std::function<void()> iniciarCronometro;
std::function<void()> mostrarTempoDecorrido;
}  // namespace servicosEsboco

namespace servicosJanelas {
std::function<void()> focarTeclado;
std::function<bool()> recusarGravacaoSomenteLeitura;
std::function<std::string()> nomePrograma;
std::function<std::string()> nomeDesenho;
std::function<void(bool)> agruparGravacao;
std::function<void(bool)> agruparTexto;
std::function<void()> gravarLinhasPendentes;
}  // namespace servicosJanelas

// Stand-in for the element existence test (see provisorios.h).
#include "language/provisorios.h"

#include <cstdlib>

#include "language/palavras_chave.h"
#include "texts/documento.h"
#include "texts/texto.h"

bool existeElementoLocal(const std::string& palavra, int32_t numero) {
    const std::string nome = maiusculas(palavra);
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    auto emUso = [n](const std::vector<Elemento>& tabela, int32_t maior) {
        return n <= maior && n < static_cast<int64_t>(tabela.size()) && tabela[n].numero > 0;
    };
    if (nome.empty()) return false;
    if (nome == palavraChave(106, 1)) return emUso(documentoAtual.tabelaPontos, documentoAtual.numPontos);
    if (nome == palavraChave(106, 2)) return emUso(documentoAtual.tabelaLinhas, documentoAtual.numLinhas);
    if (nome == palavraChave(106, 3)) return emUso(documentoAtual.tabelaCirculos, documentoAtual.numCirculos);
    // Profiles and sets have no tables yet: none can exist.
    return false;
}

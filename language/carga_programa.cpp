// Loading a program file into the document's line records.
#include "language/carga_programa.h"

#include <algorithm>

#include "platform/arquivos.h"

int32_t carregarPrograma(const std::string& nomeArquivo, Programa& programa, plataforma::TextoRico& caixaTexto) {
    if (!plataforma::existeArquivo(nomeArquivo)) {
        programa.esvaziar();
        // A folder standing at the program's path is no empty program: it
        // cannot be read.
        return plataforma::existePasta(nomeArquivo) ? plataforma::erroAcessoArquivo : 0;
    }
    int erro = caixaTexto.carregarArquivo(nomeArquivo, plataforma::formatoRtf);
    if (erro == plataforma::erroFormatoInvalido) erro = caixaTexto.carregarArquivo(nomeArquivo, plataforma::formatoTexto);
    if (erro != 0) {
        programa.esvaziar();
        return erro;
    }
    separarLinhasPrograma(caixaTexto.textoCompartilhado(), programa);
    return 0;
}

namespace {

// Calls `acrescentar` with each line of `texto` (without its line end) and
// its 1-based position in the text.
template <class Acrescentar>
void percorrerLinhas(std::string_view texto, Acrescentar acrescentar) {
    size_t posicao = 0;  // 0-based scan position
    for (;;) {
        const plataforma::FimDeLinha fim = plataforma::localizarFimDeLinha(texto, posicao);
        acrescentar(texto.substr(posicao, fim.fim - posicao), static_cast<int32_t>(posicao) + 1);
        if (fim.proxima == std::string::npos) break;
        posicao = fim.proxima;
    }
}

void prepararLinhas(std::string_view texto, Programa& programa) {
    programa.esvaziar();
    programa.linhas.reserve(static_cast<size_t>(std::count(texto.begin(), texto.end(), '\n')) + 2);
}

}  // namespace

void separarLinhasPrograma(const std::string& texto, Programa& programa) {
    prepararLinhas(texto, programa);
    percorrerLinhas(texto, [&](std::string_view linha, int32_t posicao) { programa.acrescentarLinha(linha, posicao); });
}

void separarLinhasPrograma(std::shared_ptr<const std::string> texto, Programa& programa) {
    prepararLinhas(*texto, programa);
    const std::string_view todo = *texto;
    programa.adotarFonte(std::move(texto));
    percorrerLinhas(todo, [&](std::string_view linha, int32_t posicao) { programa.acrescentarLinhaDaFonte(linha, posicao); });
}

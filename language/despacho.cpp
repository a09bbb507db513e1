// The entry points of the statement handlers, unconnected until the wiring
// connects them, and the failure of an entry point nothing connected.
#include "language/despacho.h"

#include <string>

#include "language/interpretador.h"
#include "language/sistema.h"
#include "language/vocabulary/celulas_palavras.h"
#include "language/vocabulary/palavras_chave.h"
#include "texts/erros.h"

namespace {

constexpr float mensagemNaoHabilitada = 37;

}  // namespace

ManipuladoresInstrucao manipuladores;

int32_t instrucaoNaoDisponivel(const LinhaPrograma& linha) {
    reportarErro(mensagemNaoHabilitada, linha.texto, linha.token(1).nome, "", true);
    return static_cast<int32_t>(mensagemNaoHabilitada);
}

// The cutting language's entry point until it is built.
int32_t tecnologiaAindaNaoDisponivel(LinhaPrograma& linha, int32_t) {
    // A barred statement is not executed by the cutting language either.
    if (interpretador.instrucaoBarrada) return 0;
    const std::string& fim = palavraChave(kw::FIM);
    if (!fim.empty() && linha.token(1).nome == fim) {
        // The end statement: inside a macro file it does nothing. Otherwise,
        // of finishing the work files and ending the program, only the log's
        // closing line exists so far: the line is written, and the statement
        // fails like every other cutting word, so that a run never goes on
        // as if the program had been finished.
        if (interpretador.executandoSubprograma) return 0;
        logAtivo = -1;
        escreverLog(horaDoDia() + std::string(43, '-'));
        return instrucaoNaoDisponivel(linha);
    }
    return instrucaoNaoDisponivel(linha);
}

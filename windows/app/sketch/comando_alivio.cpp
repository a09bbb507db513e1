// The corner relief dialog command.
#include "windows/app/sketch/comando_alivio.h"

#include <string>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace {
// Turns the relief dialog's answers into one ALIVIO statement and runs it in store mode, looping
// until the statement succeeds or the dialog is cancelled.
constexpr CodigoMensagem erroDefinicao{2};
constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
}  // namespace

// The answers live outside the loop, so each new round passes the same vector back to the dialog.
void montarComandoPFALI(EstadoJanela& estado) {
    std::vector<std::string> respostas(5);
    for (;;) {
        std::string tabela = "PFALI", mascara;
        if (!mostrarDialogoParametros(estado, tabela, respostas, 0, mascara)) return;
        // A gap equal to the radius passes: 5 and 5 go on, 5 and 6 do not.
        if (avaliarNumero(respostas[3]) > avaliarNumero(respostas[2])) {
            reportarErro(erroDefinicao, respostas[2], respostas[3], "", true);
            continue;
        }
        std::string linha = palavraChave(kw::ALIVIO) + respostas[2];
        if (!respostas[3].empty()) linha += ", " + palavraChave(kw::PFOP_OFFSET) + respostas[3];
        linha += ", " + respostas[1];
        if (!respostas[4].empty()) linha += ", " + palavraChave(kw::CANC);
        // Zero means success and ends the command; other results loop back.
        if (executarLinha(linha, modoGravar) == 0) return;
    }
}

// The picture bar's commands.
#include "windows/app/barra_imagem.h"

#include <vector>

#include "windows/app/dialogo_parametros.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
// Runs a picture key's command; true means the key is known, so "r1" returns true even when its
// dialog reports false.
bool executarBotaoImagem(const std::string& chave) {
    if (chave == "r1") {
        std::vector<std::string> respostas(3);
        // Preset before the dialog receives the vector; index 0 goes unread here.
        respostas[2] = "300";
        std::string tabela = "BMP1", mascara;
        if (mostrarDialogoParametros(tabela, respostas, 0, mascara))
            executarLinha(palavraChave(kw::BMP) + " = " + respostas[1] + ", " + respostas[2], -1);
    } else if (chave != "r5" && chave != "r6") {
        return false;
    }
    // Unknown keys have already returned, leaving the selected reference untouched.
    referenciaSelecionada.clear();
    return true;
}

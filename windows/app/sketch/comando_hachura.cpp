// The hatching dialog command.
#include "windows/app/sketch/comando_hachura.h"

#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "drawing/redesenho.h"

void trocarPFporPFI(std::string& texto) {
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const std::string& pfi = palavraChave(kw::DEP_PFI);
    if (pf.empty()) return;
    for (size_t i = texto.find(pf); i != std::string::npos; i = texto.find(pf, i + 1)) texto.replace(i, pf.size(), pfi);
}

void montarComandoHACH(EstadoJanela& estado) {
    // Angle, spacing and colour stay from one use to the next.
    static std::vector<std::string> respostas(7);
    respostas[1].clear();
    respostas[2].clear();
    respostas[6] = "1";
    std::string tabela = "HACH", mascara;
    if (mostrarDialogoParametros(estado, tabela, respostas, 0, mascara)) {
        std::string linha = palavraChave(kw::HACH) + ", " + respostas[1];
        if (!respostas[2].empty()) {
            std::string ilhas = respostas[2];
            trocarPFporPFI(ilhas);
            linha += ", " + ilhas;
        }
        if (!respostas[3].empty()) linha += ", " + palavraChave(kw::AH) + respostas[3];
        if (!respostas[4].empty()) linha += ", " + palavraChave(kw::EH) + respostas[4];
        if (!respostas[5].empty()) linha += ", " + palavraChave(kw::DEP_COR) + respostas[5];
        linha += ", " + palavraChave(kw::TH) + respostas[6];
        executarLinha(linha, ModoLinha::gravar);
    }
    perfilRealcado.elementosAtivos = 0;
    perfilRealcado.elementos.assign(1, Elemento{});
}

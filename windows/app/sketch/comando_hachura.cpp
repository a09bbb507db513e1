// The hatching dialog command.
#include "windows/app/sketch/comando_hachura.h"

#include <cctype>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "drawing/redesenho.h"

// Builds a HACH statement from the dialog's answers, first rewriting the profile references in the
// island list as island references. The answers persist between calls in a static vector, while
// the marked picks are reset at the end of each call.
void trocarPFporPFI(std::string& texto) {
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const std::string& pfi = palavraChave(kw::DEP_PFI);
    if (pf.empty() || pfi.empty()) return;
    // Compares without regard to case. The subtraction cannot wrap, because i never passes the end
    // of the text.
    auto comeca = [&texto](size_t i, const std::string& palavra) {
        if (texto.size() - i < palavra.size()) return false;
        for (size_t k = 0; k < palavra.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(texto[i + k])) != std::toupper(static_cast<unsigned char>(palavra[k])))
                return false;
        return true;
    };
    // Item by item of the list: a profile reference (the keyword, then no
    // letter) becomes an island's; one written as an island already stays.
    for (size_t i = 0; i < texto.size();) {
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
        // The island keyword is tested first because it also begins with the profile keyword. A
        // letter after the profile keyword means a different word, which is left alone.
        if (!comeca(i, pfi) && comeca(i, pf) &&
            (i + pf.size() == texto.size() || !std::isalpha(static_cast<unsigned char>(texto[i + pf.size()]))))
            texto.replace(i, pf.size(), pfi);
        // The search runs on the text as already replaced: "PF2, pf3" has become "PFI2, pf3", so
        // the comma is found at 4 and the next item starts from 5.
        const size_t virgula = texto.find(',', i);
        if (virgula == std::string::npos) break;
        i = virgula + 1;
    }
}

void montarComandoHACH(EstadoJanela& estado) {
    // Angle, spacing and colour stay from one use to the next.
    static std::vector<std::string> respostas(7);
    // Profiles and islands belong to a single hatching, so they start empty each time.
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
    // Reached after a cancel too; one default element stays in the list, with the active count at
    // zero.
    perfilRealcado.elementosAtivos = 0;
    perfilRealcado.elementos.assign(1, Elemento{});
}

// The profile commands that pick profiles on the sketch: the offset dialog
// and its picks, and the booleans of the picked profiles.
#include "windows/app/sketch/comandos_perfis.h"

#include <algorithm>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_janela.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/profiles/contencao.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "statements/geometry/entrada_pontos.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"

namespace {

constexpr int32_t mascaraPerfis = 16;

}  // namespace

std::string escolherPerfil(EstadoJanela& estado, bool& cancelado) {
    int32_t mascara = mascaraPerfis;
    const int32_t r = pedirSelecao(estado, mascara, ModoPrevia::nenhuma);
    // A negative answer is a cancelled pick, and selecaoConcluida reports the user's done; a click
    // that hit no profile leaves `cancelado` false and returns an empty name, so callers test
    // both.
    cancelado = r < 0 || selecaoConcluida(estado);
    // A profile is picked by its name alone: the request answers 0 with
    // its reference.
    if (!selecaoDeObjeto(r)) return {};
    return referenciaSelecionada;
}

void limparMarcas() {
    realceAtivo = 0;
    perfilRealcado = Perfil{};
    // Repainted last, once the flag and the stored profile are cleared, or the sketch would show
    // the emphasis again.
    atualizarTela();
}

void montarComandoPFOFF(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    std::string secao = "PFOFF", mascara;
    if (!mostrarDialogoParametros(estado, secao, r, 0, mascara)) return;
    const std::string& pf = palavraChave(kw::ELEM_PF);
    for (;;) {
        bool cancelado = false;
        const std::string referencia = escolherPerfil(estado, cancelado);
        if (cancelado || referencia.empty()) break;
        // The click's place, not the sign typed, tells the side: outside the
        // profile outwards, inside inwards.
        const Elemento clique = cursorElementos[0];
        // The reference without its prefix gives the table index: "PF3" becomes "3" and then 3.
        // The min keeps substr from throwing when the reference is shorter than the prefix.
        const int32_t numero = static_cast<int32_t>(lerNumeroInicial(referencia.substr(std::min(pf.size(), referencia.size()))));
        bool dentro = false;
        // Index 0 and indexes past the table's end are not looked up; `dentro` then stays false
        // and the offset goes outwards.
        if (numero >= 1 && static_cast<size_t>(numero) < documentoAtual.tabelaPerfis.size())
            dentro = testarPontoDentroDoPerfil(clique, documentoAtual.tabelaPerfis[static_cast<size_t>(numero)]);
        // A copy for each profile, so that the sign set for one click does not alter the value
        // typed in the dialog for the next.
        std::string valor = r[1];
        ajustarSinalReferencia(valor, dentro ? -1 : 1);
        const std::string nome = r[20].empty() ? gerarNomeAutomaticoElemento(6) : pf + "0";
        std::string linha = nome + ", " + palavraChave(kw::PFOP_OFFSET) + valor + ", " + referencia;
        if (!r[2].empty()) linha += ", " + palavraChave(kw::NA);
        if (!r[3].empty()) linha += ", " + palavraChave(kw::CANC);
        // The result is not looked at: a failing statement leaves the loop running, and the next
        // profile is asked for with the same dialog values.
        executarLinha(linha, ModoLinha::gravar);
        referenciaSelecionada.clear();
        limparMarcas();
    }
}

std::string comporLinhaCombinacao(const std::vector<std::string>& nomes, int32_t operacao, bool cancelar) {
    if (nomes.empty()) return {};
    std::string lista;
    for (size_t i = 0; i < nomes.size(); ++i) {
        // The three operations share one keyword and differ in the signs alone: PF1 and PF2 give
        // "PF1, PF2" for 0, "PF1, -PF2" for 1 and "-PF1, -PF2" for 2.
        const bool menos = (operacao == 1 && i > 0) || operacao == 2;
        lista += (i ? ", " : "") + std::string(menos ? "-" : "") + nomes[i];
    }
    std::string linha = nomes[0] + ", " + palavraChave(kw::PFOP_SOMA) + ", " + lista;
    if (cancelar) linha += ", " + palavraChave(kw::CANC);
    return linha;
}

void combinarPerfisSelecionados(EstadoJanela& estado, int32_t operacao, bool cancelar) {
    for (;;) {
        std::vector<std::string> nomes;
        for (;;) {
            bool cancelado = false;
            const std::string referencia = escolherPerfil(estado, cancelado);
            if (cancelado || referencia.empty()) break;
            const auto achado = std::find(nomes.begin(), nomes.end(), referencia);
            // Erasing keeps the order of the rest, which matters because the first name takes the
            // result: picking PF1, PF2 and PF1 again leaves PF2 in first place.
            if (achado != nomes.end()) nomes.erase(achado);
            else nomes.push_back(referencia);
            referenciaSelecionada.clear();
        }
        limparMarcas();
        if (nomes.empty()) return;
        if (executarLinha(comporLinhaCombinacao(nomes, operacao, cancelar), ModoLinha::gravar) == 0) return;
    }
}

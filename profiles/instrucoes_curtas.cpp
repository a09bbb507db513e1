// RETLIN, PFUNI and PFINT: each composes the profile statement it stands for
// and runs it without storing, so the stored program keeps the short form.
#include "profiles/instrucoes_curtas.h"

#include <string>
#include <vector>

#include "geometry/elementos.h"
#include "geometry/formatacao.h"
#include "language/celulas_palavras.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "language/palavras_chave.h"
#include "profiles/perfis.h"

namespace {

// ", " and the whole text of every argument from token `primeiro` on.
std::string argumentos(const LinhaPrograma& linha, int32_t primeiro) {
    std::string texto;
    for (int32_t k = primeiro; k <= linha.numTokens; ++k) texto += "," + linha.token(k).texto;
    return texto;
}

}  // namespace

int32_t executarRETLIN(LinhaPrograma& linha) {
    return executarLinha("PF0," + palavraChave(kw::PFRET) + argumentos(linha, 2), 0);
}

int32_t executarPFUNI(LinhaPrograma& linha) {
    const std::string texto = "PF" + std::to_string(obterUltimoIndiceUsado(tipoPerfil)) + "," +
                              palavraChave(kw::PFOP_SOMA) + argumentos(linha, 2);
    interpretador.numerarAposUltimo = true;
    return executarLinha(texto, 0);
}

int32_t executarPFINT(LinhaPrograma& linha) {
    const std::string resultado = gerarNomeAutomaticoElemento(tipoPerfil);
    std::string opcoes;
    std::vector<std::string> perfis;
    for (int32_t k = 2; k <= linha.numTokens; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::CANC) || ehPalavraChave(t, kw::NA))
            opcoes += "," + palavraChave(ehPalavraChave(t, kw::NA) ? kw::NA : kw::CANC);
        else if (ehPalavraChave(t, kw::PFOP_OFFSET))
            opcoes += "," + palavraChave(kw::PFOP_OFFSET) + formatarNumero(t.valor, "...9..");
        else
            perfis.push_back(t.texto);
    }
    // Two profiles at least: the first line intersects them, each further
    // one the result with the next.
    const std::string soma = "," + palavraChave(kw::PFOP_SOMA) + ",-";
    if (perfis.size() < 2) return executarLinha(resultado + soma + (perfis.empty() ? "" : perfis[0]) + opcoes, 0);
    int32_t r = executarLinha(resultado + soma + perfis[0] + ",-" + perfis[1] + opcoes, 0);
    for (size_t k = 2; k < perfis.size() && r == 0; ++k)
        r = executarLinha(resultado + soma + resultado + ",-" + perfis[k] + opcoes, 0);
    return r;
}

void ligarInstrucoesCurtas() {
    manipuladores.executarRETLIN = [](LinhaPrograma& linha, int32_t) { return executarRETLIN(linha); };
    manipuladores.executarPFUNI = [](LinhaPrograma& linha, int32_t) { return executarPFUNI(linha); };
    manipuladores.executarPFINT = [](LinhaPrograma& linha, int32_t) { return executarPFINT(linha); };
}

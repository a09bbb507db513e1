// Reversal of a profile's direction, its mirror images about the axes and
// about one of its own lines, and the PF forms that run them.
#include "statements/profiles/inversao.h"
#include "kernel/profiles/transformacoes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/selecao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/comando_pf.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace servicosInversao {
std::function<std::string(int32_t modo)> apontarReferencia;
std::function<void()> limparSelecao;
}  // namespace servicosInversao

namespace {

constexpr CodigoMensagem mensagemElementoInexistente{1};
constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemNaoEReta{70};
constexpr CodigoMensagem mensagemErroSintaxe{113};

// Whole numbers from statement values: halves to the even neighbour, huge
// values held far outside every table.
// The stored profile `numero` when it exists and has elements.
const Perfil* perfilComElementos(int32_t numero) {
    const auto& tabela = documentoAtual.tabelaPerfis;
    if (numero < 1 || numero > documentoAtual.maiorNumeroPerfil || numero >= static_cast<int32_t>(tabela.size()))
        return nullptr;
    const Perfil& p = tabela[static_cast<size_t>(numero)];
    return p.elementosAtivos > 0 ? &p : nullptr;
}

// A copy trimmed to its counts, so that every index below elementosAtivos and
// auxiliaresAtivos is in the arrays.
Perfil copiaAparada(const Perfil& origem) {
    Perfil copia = origem;
    copia.elementosAtivos = emUso(copia);
    copia.auxiliaresAtivos =
        std::clamp<int32_t>(copia.auxiliaresAtivos, 0, static_cast<int32_t>(copia.auxiliares.size()));
    return copia;
}

CodigoMensagem falhar(CodigoMensagem mensagem, const std::string& a, const std::string& b) {
    reportarErro(mensagem, a, b, "", true);
    return 1;
}

// Stores `perfil` under `numero`; false when the store refused it (a number
// beyond the table limit reports its own message).
bool guardar(int32_t numero, Perfil& perfil, const std::string& nome) {
    const int32_t guardado = guardarPerfil(numero, perfil, nome);
    return !(numero >= 1 && guardado == 0);
}

}  // namespace


CodigoMensagem inverterPerfis(LinhaPrograma& linha) {
    const Token& primeiro = linha.token(1);
    if (ehPalavraChave(primeiro, kw::ELEM_PF)) {
        const int32_t n = arredondarInteiroLimitado(primeiro.valor);
        const Perfil* guardado = perfilComElementos(n);
        if (!guardado) return falhar(mensagemPerfilInexistente, linha.texto, primeiro.texto);
        // Reversed as a copy: storing may grow the table under a reference
        // into it.
        Perfil copia = copiaAparada(*guardado);
        const int32_t resultado = inverterSentidoPerfil(copia);
        if (resultado != 0) return resultado;
        const std::string nome = copia.nome;
        return guardar(n, copia, nome) ? 0 : 1;
    }
    int32_t resultado = 0;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        const int32_t b = arredondarInteiroLimitado(token.valor);
        const Perfil* guardado = perfilComElementos(b);
        Perfil copia = guardado ? copiaAparada(*guardado) : Perfil{};
        const int32_t r = guardado ? inverterSentidoPerfil(copia) : 1;
        if (r != 0) {
            reportarErro(mensagemPerfilInexistente, linha.texto, token.texto, "", true);
            resultado = r;
            continue;
        }
        if (!guardar(b, copia, "")) resultado = 1;
    }
    return resultado;
}

CodigoMensagem espelharPerfil(LinhaPrograma& linha) {
    const Token& primeiro = linha.token(1);
    const int32_t n = arredondarInteiroLimitado(primeiro.valor);
    const Perfil* guardado = perfilComElementos(n);
    if (!guardado) return falhar(mensagemPerfilInexistente, linha.texto, primeiro.texto);
    const Perfil original = copiaAparada(*guardado);
    const int32_t c = original.elementosAtivos;
    int32_t k = -1;
    for (int32_t i = 3; i <= linha.tokensEmUso; ++i) {
        const Token& token = linha.token(i);
        if (!ehPalavraChave(token, kw::PFPAR_E)) return falhar(mensagemErroSintaxe, linha.texto, token.texto);
        // The element number comes from the program text: one the profile
        // does not have cannot be the mirror line.
        const int32_t indice = indiceElementoPerfil(arredondarInteiroLimitado(token.valor), original);
        if (indice < 0 || indice >= c || original.elementos[static_cast<size_t>(indice)].tipo != tipoReta)
            return falhar(mensagemNaoEReta, linha.texto, token.texto);
        k = indice;
    }
    // Without a mirror line there is nothing to mirror about.
    if (k < 0) return falhar(mensagemErroSintaxe, linha.texto, linha.token(2).texto);
    const Elemento& espelho = original.elementos[static_cast<size_t>(k)];
    auto imagem = [&](int32_t i) {
        Elemento r = original.elementos[static_cast<size_t>(i)];
        espelharPorTipo(original.elementos[static_cast<size_t>(i)], espelho, r);
        inverterElemento(r);
        return r;
    };
    std::vector<Elemento> lista;
    for (int32_t i = 0; i < k; ++i) lista.push_back(original.elementos[static_cast<size_t>(i)]);
    for (int32_t i = k - 1; i >= 0; --i) lista.push_back(imagem(i));
    for (int32_t i = c - 1; i > k; --i) lista.push_back(imagem(i));
    for (int32_t i = k + 1; i < c; ++i) lista.push_back(original.elementos[static_cast<size_t>(i)]);
    // A profile that was only its mirror line leaves nothing to store.
    if (lista.empty()) return falhar(mensagemNaoEReta, linha.texto, linha.token(linha.tokensEmUso).texto);
    Perfil novo;
    novo.elementos = lista;
    novo.elementosAtivos = static_cast<int32_t>(lista.size());
    novo.zTopo = original.zTopo;
    novo.zBase = original.zBase;
    return guardar(n, novo, "PFESP") ? 0 : 1;
}

CodigoMensagem refletirPerfilXY(LinhaPrograma& linha) {
    const int32_t eixo = ehPalavraChave(linha.token(2), kw::HACH_EX) ? 1 : 2;
    const int32_t t = arredondarInteiroLimitado(linha.token(1).valor);
    int32_t alvo = t < 0 ? -t : t;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (!ehPalavraChave(token, kw::ELEM_PF)) return falhar(mensagemErroSintaxe, linha.texto, token.texto);
        const int32_t numero = arredondarInteiroLimitado(token.valor);
        // An empty or missing profile has no image: storing it would do
        // nothing and the statement would pass for done.
        const Perfil* guardado = perfilComElementos(numero < 0 ? -numero : numero);
        if (!guardado) return falhar(mensagemElementoInexistente, linha.texto, token.texto);
        Perfil copia = copiaAparada(*guardado);
        espelharPerfilNoEixo(copia, eixo);
        if (numero < 0) inverterSentidoPerfil(copia);
        copia.chave.clear();
        copia.nome.clear();
        for (Elemento& e : copia.elementos) e.nome.clear();
        if (!guardar(alvo, copia, "")) return 1;
        ++alvo;
    }
    return 0;
}

void inverterPerfisSelecionados() {
    if (!servicosInversao::apontarReferencia) return;
    constexpr int32_t mascaraPerfis = 16;
    for (;;) {
        const std::string referencia = servicosInversao::apontarReferencia(mascaraPerfis);
        if (referencia.empty()) return;
        executarLinha(palavraChave(kw::INV) + ", " + referencia, ModoLinha::gravar);
        if (servicosInversao::limparSelecao) servicosInversao::limparSelecao();
        referenciaSelecionada.clear();
    }
}


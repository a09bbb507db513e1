// The PF statement's APLICA form: a placed copy of a stored profile.
#include "statements/profiles/copia_perfil.h"

#include <string>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/transformacoes.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "language/parametros.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "texts/codigo_mensagem.h"

// Collects the options of a placed copy in one pass over the tokens, takes the source profile by
// value, transforms that copy and stores it under the number of the first token. Since the options
// are gathered before any is used, their order in the statement does not matter, and a repeated
// word replaces what it gave before. Words it does not know are passed over without a message. A
// failed check returns before the store.
CodigoMensagem aplicarCopiaPerfil(LinhaPrograma& linha) {
    constexpr CodigoMensagem mensagemElementoInexistente{1};
    constexpr CodigoMensagem mensagemPerfilNaoDefinido{50};
    const std::string ap = obterPalavraTecnologia(kwt::AP), profc = obterPalavraTecnologia(kwt::PROFC);
    const std::string anula = obterPalavraTecnologia(kwt::ANULA);
    const std::string pot = obterPalavraTecnologia(kwt::POT), pri = obterPalavraTecnologia(kwt::FERR_PRI);
    auto ou = [](double v, double seAusente) { return v == valorAusente ? seAusente : v; };
    double angulo = 0, escala = 1, dx = 0, dy = 0;
    int32_t pontoNaOrigem = 0, origem = 0;
    const Token* textoOrigem = nullptr;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (t.nome == ap) {
            angulo = ou(t.valor, 0) * piSistema / 180;
        } else if (t.nome == profc) {
            // A copy of no size is no copy.
            if (t.valor != valorAusente && !validarFator(t)) return 1;
            // Without a value the copy keeps its size; only a given factor is put to validarFator.
            escala = ou(t.valor, 1);
        } else if (t.nome == anula) {
            pontoNaOrigem = arredondarInteiroLimitado(ou(t.valor, 0));
        } else if (t.nome == pot && k < linha.tokensEmUso && linha.token(k + 1).nome == pri) {
            // An absent displacement counts, and is written back, as 0.
            Token& y = linha.tokens[static_cast<size_t>(k + 1)];
            if (t.valor == valorAusente) t.valor = 0;
            if (y.valor == valorAusente) y.valor = 0;
            dx = t.valor;
            dy = y.valor;
            // PRI was read together with its POT, so the loop steps over it. Either word without
            // the other sets no displacement.
            ++k;
        } else if (ehPalavraChave(t, kw::ELEM_PF)) {
            origem = arredondarInteiroLimitado(ou(t.valor, 0));
            textoOrigem = &t;
        }
    }
    // A copy of nothing would store nothing and still succeed: the statement
    // names what is missing instead.
    if (!textoOrigem) {
        reportarErro(mensagemPerfilNaoDefinido, linha.texto, "", "", true);
        return 1;
    }
    // A PF word with no value has become 0 by now and is refused here, before the number serves as
    // an index.
    if (origem < 1 || !existePerfil(origem)) {
        reportarErro(mensagemElementoInexistente, linha.texto, textoOrigem->texto, "", true);
        return 1;
    }
    Perfil copia = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(origem)];
    if (pontoNaOrigem != 0) {
        const Elemento p = obterElementoPLC(tipoPonto, pontoNaOrigem, true);
        if (p.tipo != tipoPonto) return 1;
        // A call of its own, because this move must come before the turn and the scale: a point at
        // (10, 5) shifts the copy by (-10, -5).
        transformarPerfil(copia, 0, -p.x, -p.y, 1, 1, 1);
    }
    transformarPerfil(copia, angulo, dx, dy, escala, 1, 1);
    const int32_t numero = arredondarInteiroLimitado(linha.token(1).valor);
    return guardarPerfil(numero, copia, "") > 0 ? 0 : 1;
}


// The delete statement CANC/DEL and the mirror statement ESPEL/MIRROR, and
// the deletion of one element in its table slot.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "statements/geometry/operacoes_elementos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_janelas.h"
#include "model/documento.h"
#include "kernel/profiles/perfis.h"
#include "statements/exchange/cotas.h"
#include "statements/exchange/detalhes.h"
#include "statements/nesting/aplicacao.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// Deletes the objects a statement names, or stores their mirror images, working on the shared
// element tables of the current document. Both statements walk the tokens from the second on, and
// the helpers turn each token into a kind and a whole number. An unusable number becomes one too
// large for any table, so it fails the same range checks as a wrong one. Deletion passes over what
// it cannot match, while mirroring stops with result 1 at the first item it cannot handle.
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem erroObjetoInexistente{20};

// Kind of element a word names: P 1, L 2, C and A 3; 0 otherwise.
int32_t tipoDoElemento(const Token& token) {
    if (ehPalavraChave(token, kw::ELEM_P)) return tipoPonto;
    if (ehPalavraChave(token, kw::ELEM_L)) return tipoReta;
    if (ehPalavraChave(token, kw::ELEM_C) || ehPalavraChave(token, kw::ELEM_A)) return tipoCirculo;
    return 0;
}

// The value as a whole number (halves to even); values that are absent or no
// table can hold give a number beyond every table.
int64_t numeroDoToken(const Token& token) {
    const double v = token.valor;
    // The finite test comes first because a NaN would pass both comparisons after it. 2^40 lies
    // above the 2147483647 that the range tests below allow.
    if (!std::isfinite(v) || v == valorAusente || std::fabs(v) > 2147483647.0) return int64_t{1} << 40;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int64_t>(arredondarParaPar(v));
}

// The number for obterElementoPLC: beyond every table when no table holds it.
int32_t numeroParaLeitura(int64_t n) {
    // The sign survives the clamp, since a negative number asks obterElementoPLC for the reversed
    // element.
    return static_cast<int32_t>(std::clamp<int64_t>(n, -limiteElementos - 1, limiteElementos + 1));
}


// Calls the deletion only when there is one to call and the number fits. The range test must
// precede the cast: the 2^40 of an absent number would be cut to 0 and reach the callee as a real
// number.
void chamar(const std::function<void(int32_t)>& gancho, int64_t n) {
    if (gancho && n >= 0 && n <= 2147483647) gancho(static_cast<int32_t>(n));
}

// Layers are bits of one 32-bit mask, hence 0 to 31; an absent number falls outside and deletes
// nothing.
void cancelarLayer(int64_t n) {
    if (n < 0 || n > 31) return;
    const int32_t layer = static_cast<int32_t>(n);
    for (int32_t tipo = tipoPonto; tipo <= tipoCirculo; ++tipo) {
        for (int32_t i = 1, maior = maiorNumeroDeElementos(tipo); i <= maior; ++i) {
            Elemento* e = elementoDaTabela(tipo, i);
            // A freed slot keeps its layer and geometry, so its zero number is what keeps it from
            // being freed twice.
            if (e && e->layer == layer && e->numero != 0) cancelarElemento(*e);
        }
    }
    cancelarObjetosDoLayer(layer);
    // Layer 3 clears the bit of value 8. The shift is unsigned so that layer 31 can use the top
    // bit. The tree is refreshed only after this, when the mask and the tables already agree.
    documentoAtual.layersUsados &= ~static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
    if (servicosEsboco::atualizarArvoreLayers) servicosEsboco::atualizarArvoreLayers(-1);
}

}  // namespace

// Takes the table slot itself, not a copy. The name is cleared last: the merge in clip.cpp writes
// it back just before calling here, so it is still present while the slot is freed.
void cancelarElemento(Elemento& elemento) {
    liberarElemento(elemento.tipo, elemento);
    elemento.nome.clear();
}

// Each item stands alone: unknown words and numbers without a slot are skipped without a message,
// and the result is 0 either way.
int32_t executarCANC(LinhaPrograma& linha) {
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        const int64_t n = numeroDoToken(token);
        if (const int32_t tipo = tipoDoElemento(token)) {
            if (Elemento* e = elementoDaTabela(tipo, n)) cancelarElemento(*e);
        } else if (ehPalavraChave(token, kw::ELEM_PF)) {
            chamar(cancelarPerfil, n);
        } else if (ehPalavraChave(token, kw::ELEM_CONJ)) {
            chamar(cancelarConjunto, n);
        } else if (ehPalavraChave(token, kw::COTA_DIM)) {
            chamar(cancelarCota, n);
        } else if (ehPalavraChave(token, kw::DET)) {
            chamar(cancelarDetalhe, n);
        } else if (ehPalavraChave(token, kw::ELEM_PAG)) {
            cancelarLayer(n);
        } else if (ehPalavraChave(token, kw::APL)) {
            chamar(cancelarColocacao, n);
        }
    }
    return 0;
}

// Settles the mirror first, then the CANC option, then handles the items in order. Images stored
// before a failing item stay stored.
int32_t executarESPEL(LinhaPrograma& linha) {
    const Token& segundo = linha.token(2);
    Elemento espelho;
    int32_t primeiroItem = 3;
    if (ehPalavraChave(segundo, kw::HACH_EX)) {
        espelho.tipo = tipoReta;
        // A line holds the points where x * e.x - y * e.y equals its raio, so (1, 0) fixes x and
        // (0, 1) below fixes y.
        espelho.x = 1;  // the vertical line x = 0
        espelho.y = 0;
    } else if (ehPalavraChave(segundo, kw::HACH_EY)) {
        espelho.tipo = tipoReta;
        espelho.x = 0;  // the horizontal line y = 0
        espelho.y = 1;
    } else if (tipoDoElemento(segundo) == tipoPonto) {
        const int64_t n = numeroDoToken(segundo);
        const Elemento p = obterElementoPLC(tipoPonto, numeroParaLeitura(n), true);
        if (p.tipo == tipoVazio) return 1;
        const Token& angulo = linha.token(3);
        if (!ehPalavraChave(angulo, kw::ENT_A) || angulo.valor == valorAusente) {
            reportarErro(erroSintaxe, linha.texto, angulo.texto, "", true);
            return 1;
        }
        // The angle is written in degrees: 90 becomes pi / 2. It used up the third token, so the
        // items start at the fourth.
        criarRetaPorPontoEAngulo(p, angulo.valor * piSistema / 180, 100, espelho);
        primeiroItem = 4;
    } else if (ehPalavraChave(segundo, kw::ELEM_L) || ehPalavraChave(segundo, kw::ELEM_C)) {
        // A circle may be the mirror as well as a line, but only under the word C; A, which names
        // a circle among the items, ends in the syntax error below.
        const int32_t tipo = ehPalavraChave(segundo, kw::ELEM_L) ? tipoReta : tipoCirculo;
        const int64_t n = numeroDoToken(segundo);
        espelho = obterElementoPLC(tipo, numeroParaLeitura(n), true);
        if (espelho.tipo == tipoVazio) return 1;
    } else {
        reportarErro(erroSintaxe, linha.texto, segundo.texto, "", true);
        return 1;
    }

    bool substituir = false;
    // CANC may stand after the items, so the whole statement is searched before the first image is
    // stored. The item loop then meets the word again and passes over it.
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k)
        if (ehPalavraChave(linha.token(k), kw::CANC)) substituir = true;

    for (int32_t k = primeiroItem; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        const int64_t n = numeroDoToken(token);
        auto faltando = [&linha, &token] {
            reportarErro(erroObjetoInexistente, linha.texto, token.texto, "", true);
            return 1;
        };
        if (const int32_t tipo = tipoDoElemento(token)) {
            // Looked up afresh for each item, because storing an image may grow the table and move
            // its slots; nothing reads this pointer after the store.
            const Elemento* original = elementoDaTabela(tipo, n);
            if (!original || original->numero == 0 || original->tipo != tipo) return faltando();
            Elemento imagem;
            if (tipo == tipoPonto) {
                espelharPonto(*original, espelho, imagem);
                // The image keeps the point's own fields (layer, definition).
                Elemento ponto = *original;
                ponto.x = imagem.x;
                ponto.y = imagem.y;
                imagem = ponto;
            } else if (tipo == tipoReta) {
                espelharReta(*original, espelho, imagem);
            } else {
                espelharCirculo(*original, espelho, imagem);
            }
            imagem.tipo = tipo;
            imagem.definicao = original->definicao;
            imagem.linhaOrigem = original->linhaOrigem;
            // The mark picks the slot: with CANC the image of element 7 carries 7 and replaces it,
            // otherwise 0 gives it a new number.
            imagem.marca = substituir ? static_cast<int32_t>(n) : 0;
            // An image the store refuses (reported there) fails the statement.
            if (guardarElemento(imagem, true) == 0) return 1;
        } else if (ehPalavraChave(token, kw::ELEM_PF) || ehPalavraChave(token, kw::ELEM_CONJ)) {
            const bool perfil = ehPalavraChave(token, kw::ELEM_PF);
            // Zero is refused here, though the deletions above let it through; the upper bound
            // keeps the cast exact.
            if (n < 1 || n > 2147483647) return faltando();
            const int32_t numero = static_cast<int32_t>(n);
            if (!(perfil ? espelharPerfil(numero, espelho, substituir) : espelharConjunto(numero, espelho, substituir)))
                return faltando();
        }
    }
    return 0;
}

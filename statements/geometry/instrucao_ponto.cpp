// The P statement: one point by its construction code, and the centres of
// area and of perimeter of profiles.
#include <cmath>

#include "kernel/geometry/elementos.h"
#include "statements/geometry/instrucoes_apoio.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/geometry/origens.h"
#include "vocabulary/celulas_palavras.h"
#include "statements/geometry/operacoes_elementos.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "kernel/profiles/perfis.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

using namespace instrucoes;

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroDefinicao{2};

// A point record read from the points table by the statement's own number
// test: an empty slot, a number outside the table or a negative one is a
// missing point (message 1 with its name) instead of a read of a freed or
// foreign slot.
bool lerPontoExistente(int32_t numero, Elemento& ponto) {
    // The sign is dropped, so -5 reads slot 5. Widening to 64 bits before taking the absolute
    // value matters for the smallest int32, whose positive counterpart does not fit in 32 bits.
    const Documento& d = documentoAtual;
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    // The order of the tests matters: the slot is indexed only after the number has passed the
    // lower bound, the point count and the table's real size. Zero fails the first test, and a
    // slot whose numero is 0 counts as empty.
    if (n < 1 || n > d.numPontos || n >= static_cast<int64_t>(d.tabelaPontos.size()) ||
        d.tabelaPontos[static_cast<size_t>(n)].numero == 0) {
        // The message shows the number as written, sign included, although the lookup ignored the
        // sign.
        reportarErro(erroElementoInexistente, palavraChave(kw::ELEM_P) + std::to_string(numero), "", "", true);
        return false;
    }
    ponto = d.tabelaPontos[static_cast<size_t>(n)];
    return true;
}

// The weighted centre of the profiles named by tokens 3 onwards: 0, or 1 when
// one of them is missing or the weights sum to nothing.
CodigoMensagem centroDePerfis(const LinhaPrograma& linha, bool perimetro, Elemento& ponto) {
    // A number below 1 or an absent profile becomes a null pointer, so the table is indexed only
    // for a profile that exists. std::as_const selects read-only access to the table.
    const PerfilPorNumero doDocumento = [](int32_t n) -> const Perfil* {
        return n < 1 || !existePerfil(n) ? nullptr : &std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
    };
    // Both calculations fill ponto themselves; whatever nonzero result they give is turned into
    // message 1.
    const int32_t r = perimetro ? calcularBaricentroPerimetroDosPerfis(linha, doDocumento, ponto)
                                : calcularBaricentroDosPerfis(linha, doDocumento, ponto);
    return r == 0 ? CodigoMensagem{0} : erroElementoInexistente;
}

// The letters after the first P follow the tokens from 2 onwards: in PXYP, X is token 2, Y token 3
// and the base point token 4. On success ponto holds the position, but its type and storage are
// left to definirPonto. A code matching no branch returns message 1.
CodigoMensagem construirPonto(LinhaPrograma& linha, const std::string& codigo, Elemento& ponto) {
    // The caller supplies the expected kind, and the token supplies only its number, passed on
    // with its sign. A missing element is recognised by its empty type.
    auto elemento = [&](int32_t k, int32_t tipo, Elemento& e) {
        e = obterElementoPLC(tipo, numero(linha, k), true);
        return e.tipo != tipoVazio;
    };
    Elemento a, b;
    double tol = 0;
    if (codigo == "PXY") {
        ponto = pontoNaOrigem(valorOuZero(linha, 2), valorOuZero(linha, 3));
    } else if (codigo == "PXYP" || codigo == "PMAP") {
        if (!lerPontoExistente(numero(linha, 4), a)) return erroElementoInexistente;
        // The radius/diameter factor scales the Y offset alone: with a factor of 0.5, Y 10 moves
        // the point by 5. PMAP replaces both offsets below, so the factor never reaches a polar
        // offset.
        double dx = valorOuZero(linha, 2), dy = valorOuZero(linha, 3) * parametrosSistema.fatorRaioDiametro;
        if (codigo == "PMAP") {
            // Token 2 is the radius and token 3 the angle in degrees: 10 and 90 give an offset of
            // about (0, 10).
            const double r = valorOuZero(linha, 2), ang = radianos(valorOuZero(linha, 3));
            dx = r * std::cos(ang);
            dy = r * std::sin(ang);
        }
        // The offset is added directly to the base point's stored coordinates, without the
        // transformarPonto step that PMA uses.
        ponto = criarPontoXY(a.x + dx, a.y + dy);
    } else if (codigo == "PMA") {
        const double r = valorOuZero(linha, 2), ang = radianos(valorOuZero(linha, 3));
        ponto = transformarPonto(r * std::cos(ang), r * std::sin(ang));
    } else if (codigo == "PP") {
        if (!lerPontoExistente(numero(linha, 2), ponto)) return erroElementoInexistente;
    } else if (codigo == "PPP") {
        if (!elemento(2, tipoPonto, a) || !elemento(3, tipoPonto, b)) return erroElementoInexistente;
        ponto = calcularPontoMedio(a, b);
    } else if (codigo == "PPL" || codigo == "PPC") {
        if (!elemento(2, tipoPonto, a) || !elemento(3, codigo == "PPL" ? tipoReta : tipoCirculo, b))
            return erroElementoInexistente;
        Elemento pe;
        projetarPontoNoElemento(a, b, pe);
        // The sign is read from the token again, and the foot is mirrored through the centre:
        // centre x 10 and foot x 15 give 2 * 10 - 15 = 5.
        if (codigo == "PPC" && numero(linha, 3) < 0) {
            // the reversed circle gives the far end of the diameter
            pe.x = 2 * b.x - pe.x;
            pe.y = 2 * b.y - pe.y;
        }
        ponto = criarPontoXY(pe.x, pe.y);
    } else if (codigo == "PLL") {
        if (!elemento(2, tipoReta, a) || !elemento(3, tipoReta, b)) return erroElementoInexistente;
        Elemento c;
        // The radius is set to zero before the call, which receives c and leaves the crossing in
        // its x and y.
        c.raio = 0;
        if (const CodigoMensagem r = calcularIntersecaoRetas(a, b, c, tol); r != 0) return r;
        ponto = criarPontoXY(c.x, c.y);
    } else if (codigo == "PLC" || codigo == "PCL") {
        const bool retaPrimeiro = codigo == "PLC";
        if (!elemento(2, retaPrimeiro ? tipoReta : tipoCirculo, a) ||
            !elemento(3, retaPrimeiro ? tipoCirculo : tipoReta, b))
            return erroElementoInexistente;
        // The two references put the line first for the intersection call, whichever order the
        // statement used.
        const Elemento& l = retaPrimeiro ? a : b;
        const Elemento& c = retaPrimeiro ? b : a;
        Elemento p;
        if (const CodigoMensagem r = calcularIntersecaoRetaCirculo(1, l, c, p, tol); r != 0) return r;
        ponto = criarPontoXY(p.x, p.y);
    } else if (codigo == "PCC") {
        if (!elemento(2, tipoCirculo, a) || !elemento(3, tipoCirculo, b)) return erroElementoInexistente;
        Elemento p;
        if (const CodigoMensagem r = calcularIntersecaoCirculos(1, a, b, p, tol); r != 0) return r;
        ponto = criarPontoXY(p.x, p.y);
    } else if (codigo == "PC") {
        if (!elemento(2, tipoCirculo, a)) return erroElementoInexistente;
        // the circle's record itself becomes the point: its centre, with the
        // circle's definition
        ponto = a;
        // The arc bounds are cleared because a point has none; the type is still the circle's
        // until definirPonto changes it.
        ponto.inicio = 0;
        ponto.fim = 0;
    } else {
        return erroElementoInexistente;
    }
    return 0;
}

}  // namespace

// Runs the whole statement: choose a construction, compute the point, then store it through
// guardar, which also receives nomeGerado. Nothing is stored unless the construction returned 0.
CodigoMensagem definirPonto(LinhaPrograma& linha, std::string& nomeGerado, bool mostrarErro,
                   const std::string& definicaoDada) {
    tirarDestaque();
    Elemento ponto;
    std::string codigo;
    CodigoMensagem resultado;
    bool copiaComDefinicao = false;
    // The two centre words are tested before a construction code is built, since they take a list
    // of profiles from token 3 instead of a fixed pattern. The word itself then serves as the
    // definition.
    if (ehPalavra(linha, 2, kw::BCA) || ehPalavra(linha, 2, kw::BCP)) {
        const bool perimetro = ehPalavra(linha, 2, kw::BCP);
        codigo = linha.token(2).nome;
        resultado = centroDePerfis(linha, perimetro, ponto);
    } else {
        codigo = montarCodigoConstrucao(linha);
        if (codigo.empty()) {
            if (mostrarErro) relatar(erroDefinicao);
            resultado = erroElementoInexistente;
        } else {
            resultado = construirPonto(linha, codigo, ponto);
            // PP and PC start from an existing record that already carries a definition, so they
            // are marked as copies.
            copiaComDefinicao = codigo == "PP" || codigo == "PC";
        }
    }
    if (resultado == 0) {
        // A definition given by the caller replaces the construction code and also switches off
        // keeping the copied one.
        const std::string definicao = definicaoDada.empty() ? codigo : definicaoDada;
        const bool manter = definicaoDada.empty() && copiaComDefinicao;
        // The type must be set before storing, because PC leaves a circle's record in ponto.
        ponto.tipo = tipoPonto;
        resultado = guardar(ponto, marcaDoNome(linha), definicao, manter, nomeGerado);
        return resultado;
    }
    // With mostrarErro false the failure still goes to reportarErro, with the current line's text
    // and a false last argument.
    if (mostrarErro) relatar(resultado);
    else reportarErro(resultado, linhaCorrente.linhaAtual.texto, "", "", false);
    return resultado;
}

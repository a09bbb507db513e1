// The placement transform of profiles and elements and the APLICA statement.
#include "statements/profiles/transformacoes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "statements/profiles/comando_pf.h"
#include "kernel/profiles/perfis.h"
#include "kernel/geometry/elementos.h"
#include "statements/nesting/aplicacao.h"
#include "texts/erros.h"
#include "texts/texto.h"

namespace servicosTransformacoes {
// Starts empty and is assigned from outside, so the statement can reach the profile banks without
// depending on them. executarAPLICA passes the line to it and returns its result unchanged.
std::function<int32_t(LinhaPrograma& linha)> montarComandoAplicarPerfil;
}  // namespace servicosTransformacoes

namespace {

// Compared exactly, not within a tolerance, with the end angle of a circle in transformarElemento.
// Changing its last digits would make stored full circles miss the comparison and be handled as
// arcs.
constexpr double voltaCompleta = 6.28318530717958;

Elemento pontoEm(double x, double y) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    p.raio = 0;
    return p;
}

// The end points of an element, scaled.
Elemento pontoEscalado(int32_t qual, const Elemento& e, double fx, double fy) {
    // Reads the end from the element's current fields, so it must be called before the caller
    // changes them. The factors may be negative, which mirrors the point.
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return pontoEm(p.x * fx, p.y * fy);
}

// Wraps the element in a one-element profile so that the profile routine computes its box. Only
// the four limits are copied back; other changes made to the copy are dropped.
void recalcularCaixa(Elemento& e) {
    Perfil p;
    p.elementos[0] = e;
    p.numElementos = 1;
    atualizarCaixasPerfil(p);
    e.xMin = p.elementos[0].xMin;
    e.xMax = p.elementos[0].xMax;
    e.yMin = p.elementos[0].yMin;
    e.yMax = p.elementos[0].yMax;
}

}  // namespace

// The order is fixed: reference point to the origin, scale and mirror, then rotate and displace.
// With reference (10, 10), scale 2, a quarter turn and displacement (5, 0), the point (30, 10)
// becomes (20, 0), (40, 0), (0, 40) and finally (5, 40).
void transformarElemento(Elemento& e, double angulo, double xReferencia, double yReferencia, double dx, double dy,
                         double escalaX, double escalaY, int32_t espelhoX, int32_t espelhoY) {
    if (xReferencia != 0 || yReferencia != 0) girarTransladarElemento(e, 0, xReferencia, yReferencia, 0, 0);
    if (!(escalaX == 1 && escalaY == 1 && espelhoX == 1 && espelhoY == 1)) {
        const double fx = escalaX * espelhoX;
        const double fy = escalaY * espelhoY;
        if (e.tipo == tipoPonto) {
            e.x *= fx;
            e.y *= fy;
        } else if (e.tipo == tipoReta) {
            const Elemento a = pontoEscalado(1, e, fx, fy);
            const Elemento b = pontoEscalado(2, e, fx, fy);
            Elemento r = e;
            // Two coincident ends (a scale of 0) give no line: the element
            // keeps its carrier rather than a stale one.
            if (criarRetaTangenteDoisCirculos(a, b, r) == 0) {
                // Only the line's geometry is taken from r; the remaining fields of the element
                // stay as they were.
                e.x = r.x;
                e.y = r.y;
                e.raio = r.raio;
                e.inicio = r.inicio;
                e.fim = r.fim;
            }
        } else if (e.tipo == tipoCirculo) {
            // Both ends are taken before the centre and radius change, because the new limits are
            // fitted to these points below.
            const Elemento a = pontoEscalado(1, e, fx, fy);
            const Elemento b = pontoEscalado(2, e, fx, fy);
            e.x *= fx;
            e.y *= fy;
            // The sign of the radius carries the direction, so one mirror reverses it and two
            // restore it. Radius 5 at scale 2 gives -10 with one mirror and 10 with both.
            e.raio = e.raio * escalaX * espelhoX * espelhoY;
            const bool completo = std::fabs(e.fim) == voltaCompleta || e.inicio == e.fim;
            if (completo && e.inicio == 0) {
                // A full circle starting at 0 has no two distinct ends to fit, so only the sign of
                // its sweep is made to follow the radius.
                e.fim = e.raio < 0 ? -std::fabs(e.fim) : std::fabs(e.fim);
            } else {
                ajustarLimiteDoElemento(1, e, a, true);
                ajustarLimiteDoElemento(2, e, b, true);
                normalizarAngulosArco(e);
            }
        }
    }
    // The reference point is already at the origin here, so zeros are passed for it; passing it
    // again would subtract it twice.
    if (angulo != 0 || dx != 0 || dy != 0) girarTransladarElemento(e, angulo, 0, 0, dx, dy);
    recalcularCaixa(e);
}

void transformarPerfil(Perfil& perfil, double angulo, double dx, double dy, double escala, int32_t espelhoX,
                       int32_t espelhoY) {
    const double xr = perfil.xReferencia, yr = perfil.yReferencia;
    // The counts are bounded by the arrays they describe.
    const int32_t n = std::clamp<int32_t>(perfil.numElementos, 0, static_cast<int32_t>(perfil.elementos.size()));
    const int32_t m = std::clamp<int32_t>(perfil.numAuxiliares, 0, static_cast<int32_t>(perfil.auxiliares.size()));
    for (int32_t i = 0; i < n; ++i) {
        transformarElemento(perfil.elementos[static_cast<size_t>(i)], angulo, xr, yr, dx, dy, escala, escala,
                            espelhoX, espelhoY);
        // An empty name marks a slot that holds no auxiliary element.
        if (i < m && !perfil.auxiliares[static_cast<size_t>(i)].nome.empty())
            transformarElemento(perfil.auxiliares[static_cast<size_t>(i)], angulo, xr, yr, dx, dy, escala, escala,
                                espelhoX, espelhoY);
    }
    calcularCaixaPerfil(perfil);
    perfil.chave = formatarPontoDoElemento(pontoEm(xr, yr), -1);
}

int32_t executarAPLICA(LinhaPrograma& linha) {
    // Without the emptiness test, a keyword with no text would equal a token with an empty name,
    // and the line would be dropped with success.
    const std::string& sup = palavraChave(kw::SUP);
    if (!sup.empty() && linha.token(2).nome == sup) return 0;
    return montarComandoAplicarPerfil(linha);
}

// Collects the placement words from the third token on, in any order, a repeated word overriding
// the earlier one. The placing is done on a local copy, which is then stored under the number in
// the first token.
int32_t aplicarCopiaPerfil(LinhaPrograma& linha) {
    constexpr float mensagemElementoInexistente = 1;
    constexpr float mensagemPerfilNaoDefinido = 50;
    const std::string ap = obterPalavraTecnologia(kwt::AP), profc = obterPalavraTecnologia(kwt::PROFC);
    const std::string anula = obterPalavraTecnologia(kwt::ANULA);
    const std::string pot = obterPalavraTecnologia(kwt::POT), pri = obterPalavraTecnologia(kwt::FERR_PRI);
    auto ou = [](double v, double seAusente) { return v == valorAusente ? seAusente : v; };
    double angulo = 0, escala = 1, dx = 0, dy = 0;
    int32_t pontoNaOrigem = 0, origem = 0;
    const Token* textoOrigem = nullptr;
    for (int32_t k = 3; k <= linha.numTokens; ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (t.nome == ap) {
            // Degrees become radians, so 90 is stored as about 1.5708.
            angulo = ou(t.valor, 0) * piSistema / 180;
        } else if (t.nome == profc) {
            escala = ou(t.valor, 1);
        } else if (t.nome == anula) {
            // POT counts only when PRI is the very next token; the pair is then consumed together
            // by the extra step of k.
            pontoNaOrigem = arredondarInteiroLimitado(ou(t.valor, 0));
        } else if (t.nome == pot && k < linha.numTokens && linha.token(k + 1).nome == pri) {
            // An absent displacement counts, and is written back, as 0.
            Token& y = linha.tokens[static_cast<size_t>(k + 1)];
            if (t.valor == valorAusente) t.valor = 0;
            if (y.valor == valorAusente) y.valor = 0;
            dx = t.valor;
            dy = y.valor;
            ++k;
        } else if (ehPalavraChave(t, kw::ELEM_PF)) {
            origem = arredondarInteiroLimitado(ou(t.valor, 0));
            // Also serves as the sign that a profile was named, and later gives the error its
            // text.
            textoOrigem = &t;
        }
    }
    // A copy of nothing would store nothing and still succeed: the statement
    // names what is missing instead.
    if (!textoOrigem) {
        reportarErro(mensagemPerfilNaoDefinido, linha.texto, "", "", true);
        return 1;
    }
    // The range test comes first, so existePerfil is not asked about zero or a negative number.
    if (origem < 1 || !existePerfil(origem)) {
        reportarErro(mensagemElementoInexistente, linha.texto, textoOrigem->texto, "", true);
        return 1;
    }
    Perfil copia = documentoAtual.tabelaPerfis[static_cast<size_t>(origem)];
    if (pontoNaOrigem != 0) {
        const Elemento p = obterElementoPLC(tipoPonto, pontoNaOrigem, true);
        if (p.tipo != tipoPonto) return 1;
        // A separate pass, because point k must be at the origin before scale and rotation act.
        // With the reference point at (0, 0), k at (10, 0) and scale 2, a corner at (15, 0) goes
        // to (5, 0) and then to (10, 0).
        transformarPerfil(copia, 0, -p.x, -p.y, 1, 1, 1);
    }
    transformarPerfil(copia, angulo, dx, dy, escala, 1, 1);
    const int32_t numero = arredondarInteiroLimitado(linha.token(1).valor);
    return guardarPerfil(numero, copia, "") > 0 ? 0 : 1;
}


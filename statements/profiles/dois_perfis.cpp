// The DPF statement: the by-elements and point-to-point pairings of an upper
// and a lower profile, stored as one two-profile record.
#include "statements/profiles/dois_perfis.h"

#include <cmath>
#include <deque>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "vocabulary/palavras_chave.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// Builds one profile out of two stored ones, as two parallel lists in which entry i of the
// elements belongs with entry i of the auxiliaries. The statement handler checks the words,
// settles the target number and finds both sources, then fills a local profile by one of two ways
// and stores it last. By elements, the lists are copied one for one. Point to point, each outline
// is split at its point elements, and the matching stretches are cut so that both sides advance by
// the same fraction of their length.
constexpr CodigoMensagem mensagemElementosDiferentes{38};
constexpr CodigoMensagem mensagemPontosDiferentes{39};
constexpr CodigoMensagem mensagemSuperiorInexistente{59};
constexpr CodigoMensagem mensagemInferiorInexistente{60};
constexpr CodigoMensagem mensagemErroSintaxe{113};
constexpr double raioMinimo = 0.001;
// Pieces whose fractions differ by less than this length are taken as one.
constexpr double toleranciaPar = 0.001;

// The radius is tested without its sign, since it can be negative. This same test decides both
// what is counted and what is copied.
bool pareavel(const Elemento& e) {
    return e.tipo == tipoVazio || e.tipo == tipoPonto || e.tipo == tipoReta ||
           (e.tipo == tipoCirculo && std::fabs(e.raio) > raioMinimo);
}

// Works on a copy, because measuring puts an arc's angles in order. Points, kind 0 and lengths
// that are not finite give 0.
double comprimento(Elemento e) {
    if (e.tipo != tipoReta && e.tipo != tipoCirculo) return 0;
    const double c = calcularComprimentoDoElemento(e);
    return std::isfinite(c) ? c : 0;
}

// The piece of `e` up to distance d from its start, and what is left in `e`.
Elemento cortar(Elemento& e, double d) {
    // One cut point ends the returned piece and starts the remainder, so no gap opens between
    // them: a line of 10 cut at 4 returns the first 4 and leaves 6 in `e`.
    const Elemento corte = calcularPontoADistanciaNoElemento(e, extremoDoElemento(1, e), d);
    Elemento peca = e;
    ajustarLimiteDoElemento(2, peca, corte, true);
    ajustarLimiteDoElemento(1, e, corte, true);
    return peca;
}

// The stretches of a list between its point elements: the pieces with
// length (degenerate ones left out) and the point that closes each stretch.
struct Trecho {
    std::deque<Elemento> pecas;
    // Stays false only for the last stretch, which no point closes.
    bool temPonto = false;
    Elemento ponto;
};

std::vector<Trecho> trechos(const Perfil& p) {
    // Starting with one open stretch gives one more stretch than there are points, empty ones
    // included: point, line, line, point makes an empty stretch, one of two lines, and another
    // empty one.
    std::vector<Trecho> r(1);
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto) {
            r.back().temPonto = true;
            r.back().ponto = e;
            r.emplace_back();
        } else if (comprimento(e) > 0 && pareavel(e)) {
            r.back().pecas.push_back(e);
        }
    }
    return r;
}

void parear(Perfil& r, const Elemento& a, const Elemento& b) {
    r.elementos.push_back(a);
    r.auxiliares.push_back(b);
}

// Divides two stretches in proportion to their lengths.
void parearTrecho(std::deque<Elemento> s, std::deque<Elemento> t, const Elemento& inicioS, const Elemento& inicioT,
                  Perfil& r) {
    // The totals are taken once, before any cutting, so that what is left of a cut piece is still
    // measured as a fraction of the whole stretch.
    double l1 = 0, l2 = 0;
    for (const Elemento& e : s) l1 += comprimento(e);
    for (const Elemento& e : t) l2 += comprimento(e);
    // Where each side has got to. If a stretch is empty from the outset, its given start point is
    // what the other side's pieces are paired with.
    Elemento ultimoS = inicioS, ultimoT = inicioT;
    while (!s.empty() && !t.empty()) {
        Elemento& e1 = s.front();
        Elemento& e2 = t.front();
        // Upper pieces 4 and 6 against lower pieces 10 and 10 have totals 10 and 20. First 0.4
        // meets 0.5, so the lower piece is cut at 8; then 0.6 meets 0.1, so the upper one is cut
        // at 1; last, 0.5 meets 0.5. The pairs are 4 with 8, 1 with 2 and 5 with 10.
        const double f1 = l1 > 0 ? comprimento(e1) / l1 : 1, f2 = l2 > 0 ? comprimento(e2) / l2 : 1;
        // Multiplying by the upper total turns the difference of fractions into a length, so that
        // rounding does not leave a sliver to be paired by itself.
        if (std::fabs(f1 - f2) * l1 < toleranciaPar) {
            parear(r, e1, e2);
            ultimoS = extremoDoElemento(2, e1);
            ultimoT = extremoDoElemento(2, e2);
            s.pop_front();
            t.pop_front();
        } else if (f1 > f2) {
            // The upper piece reaches further, so it is shortened in place and stays at the front
            // for the next round, while the lower one is used up.
            const Elemento peca = cortar(e1, f2 * l1);
            parear(r, peca, e2);
            ultimoS = extremoDoElemento(2, peca);
            ultimoT = extremoDoElemento(2, e2);
            t.pop_front();
        } else {
            const Elemento peca = cortar(e2, f1 * l2);
            parear(r, e1, peca);
            ultimoS = extremoDoElemento(2, e1);
            ultimoT = extremoDoElemento(2, peca);
            s.pop_front();
        }
    }
    // A stretch against an empty one: its pieces meet the other's point.
    for (const Elemento& e : s) parear(r, e, ultimoT);
    for (const Elemento& e : t) parear(r, ultimoS, e);
}

}  // namespace

int32_t contarPontosPerfil(const Perfil& perfil) {
    int32_t n = 0;
    for (int32_t i = 0; i < perfil.elementosAtivos; ++i) n += perfil.elementos[static_cast<size_t>(i)].tipo == tipoPonto;
    return n;
}

int32_t contarElementosPerfil(const Perfil& perfil) {
    int32_t n = 0;
    for (int32_t i = 0; i < perfil.elementosAtivos; ++i) n += pareavel(perfil.elementos[static_cast<size_t>(i)]);
    return n;
}

bool emparelharPontoAPonto(const Perfil& superior, const Perfil& inferior, Perfil& r) {
    // Equal point counts also mean equal stretch counts, so index k names matching stretches
    // below. On a mismatch `r` is left as it came.
    if (contarPontosPerfil(superior) != contarPontosPerfil(inferior)) return false;
    const std::vector<Trecho> a = trechos(superior), b = trechos(inferior);
    r.elementos.clear();
    r.auxiliares.clear();
    Elemento inicioA = superior.elementosAtivos > 0 ? extremoDoElemento(1, superior.elementos[0]) : Elemento{};
    Elemento inicioB = inferior.elementosAtivos > 0 ? extremoDoElemento(1, inferior.elementos[0]) : Elemento{};
    for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
        parearTrecho(a[k].pecas, b[k].pecas, inicioA, inicioB, r);
        if (a[k].temPonto && b[k].temPonto) {
            parear(r, a[k].ponto, b[k].ponto);
            // The next stretch sets out from the points just paired, in case one side has no
            // pieces there.
            inicioA = a[k].ponto;
            inicioB = b[k].ponto;
        }
    }
    // Both lists end with the end point of their last piece.
    if (!r.elementos.empty() && r.elementos.back().tipo != tipoPonto)
        parear(r, extremoDoElemento(2, r.elementos.back()), extremoDoElemento(2, r.auxiliares.back()));
    // The loops over a profile go by these counts and not by the size of the vectors, so they must
    // follow the lists.
    r.elementosAtivos = static_cast<int32_t>(r.elementos.size());
    r.auxiliaresAtivos = static_cast<int32_t>(r.auxiliares.size());
    return true;
}

namespace {

// By elements: the upper list of `novo` takes the upper profile's elements,
// the lower list the lower one's, one for one (a degenerate arc left out).
// 0, or 38 (reported) when the profiles' element counts differ.
CodigoMensagem definirDoisPerfisPorElementos(const LinhaPrograma& linha, const Perfil& superior, const Perfil& inferior,
                                      Perfil& novo) {
    // Only the counts are compared, not the kinds: a line may be paired with an arc.
    if (contarElementosPerfil(superior) != contarElementosPerfil(inferior)) {
        reportarErro(mensagemElementosDiferentes, linha.texto, "", "", true);
        return mensagemElementosDiferentes;
    }
    novo.elementos.clear();
    novo.auxiliares.clear();
    for (int32_t i = 0; i < superior.elementosAtivos; ++i)
        if (pareavel(superior.elementos[static_cast<size_t>(i)]))
            novo.elementos.push_back(superior.elementos[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < inferior.elementosAtivos; ++i)
        if (pareavel(inferior.elementos[static_cast<size_t>(i)]))
            novo.auxiliares.push_back(inferior.elementos[static_cast<size_t>(i)]);
    novo.elementosAtivos = static_cast<int32_t>(novo.elementos.size());
    novo.auxiliaresAtivos = static_cast<int32_t>(novo.auxiliares.size());
    return 0;
}

}  // namespace

CodigoMensagem executarDoisPerfis(LinhaPrograma& linha) {
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        // EXT (the inclined hole's pair) also pairs point to point.
        if (!ehPalavraChave(t, kw::DEP_PF) && !ehPalavraChave(t, kw::DEP_PP) && !ehPalavraChave(t, kw::DEP_EE) &&
            !ehPalavraChave(t, kw::DEP_EXT)) {
            reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
            return 1;
        }
    }
    const double valor = linha.token(1).valor;
    // With no number given the pair goes to the first free profile.
    const int32_t n = valor == valorAusente ? obterPrimeiroPerfilLivre() : arredondarInteiroLimitado(valor);
    // Number 0 would scatter the pair as loose elements; below it there is no profile.
    if (n < 1) {
        reportarErro(mensagemErroSintaxe, linha.texto, linha.token(1).texto, "", true);
        return 1;
    }
    // The sign is dropped, so PF -3 names profile 3 and does not reverse it.
    const int32_t a = std::abs(arredondarInteiroLimitado(linha.token(3).valor));
    const int32_t b = std::abs(arredondarInteiroLimitado(linha.token(4).valor));
    const Documento& d = documentoAtual;
    if (!ehPalavraChave(linha.token(3), kw::DEP_PF) || !existePerfil(a) ||
        d.tabelaPerfis[static_cast<size_t>(a)].elementosAtivos < 1) {
        reportarErro(mensagemSuperiorInexistente, linha.texto, linha.token(3).texto, "", true);
        return mensagemSuperiorInexistente;
    }
    if (!ehPalavraChave(linha.token(4), kw::DEP_PF) || !existePerfil(b) ||
        d.tabelaPerfis[static_cast<size_t>(b)].elementosAtivos < 1) {
        reportarErro(mensagemInferiorInexistente, linha.texto, linha.token(4).texto, "", true);
        return mensagemInferiorInexistente;
    }
    const Perfil& superior = std::as_const(d.tabelaPerfis)[static_cast<size_t>(a)];
    const Perfil& inferior = std::as_const(d.tabelaPerfis)[static_cast<size_t>(b)];
    Perfil novo;
    // Any second word other than EE pairs point to point.
    if (ehPalavraChave(linha.token(2), kw::DEP_EE)) {
        const CodigoMensagem r = definirDoisPerfisPorElementos(linha, superior, inferior, novo);
        if (r != 0) return r;
    } else if (!emparelharPontoAPonto(superior, inferior, novo)) {
        reportarErro(mensagemPontosDiferentes, linha.texto, "", "", true);
        return mensagemPontosDiferentes;
    }
    // Equal counts can both be zero, as with two profiles that hold nothing but degenerate arcs;
    // an empty pair is not stored.
    if (novo.elementosAtivos < 1) {
        reportarErro(mensagemElementosDiferentes, linha.texto, "", "", true);
        return mensagemElementosDiferentes;
    }
    novo.flags = 2;
    // The base takes the lower profile's top, not its base: tops of 10 and 4 give a record from 10
    // down to 4. When both are 0 the new profile keeps its initial heights.
    if (superior.zTopo != 0 || inferior.zTopo != 0) {
        novo.zTopo = superior.zTopo;
        novo.zBase = inferior.zTopo;
    }
    // `novo` is complete before this call, so n may be the number of one of the two sources.
    if (guardarPerfil(n, novo, palavraChave(kw::TPF) + "2") == 0) return 1;
    return 0;
}


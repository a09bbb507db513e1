// The STOP statement: stop marks placed at the feet of points on profiles.
#include "statements/profiles/pontos_parada.h"

#include <cmath>
#include <limits>
#include <iterator>
#include <list>
#include <map>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "kernel/profiles/lado_perfil.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemPerfilNaoDefinido{50};
constexpr CodigoMensagem mensagemPontoInexistente{86};
// Pieces shorter than this are left out; a start point closer than this is
// no place for a stop.
constexpr double comprimentoMinimo = 0.001;

bool temGeometriaAuxiliar(const Perfil& p) { return (p.flags & 3) != 0 && p.auxiliaresAtivos == p.elementosAtivos; }

Elemento marcaParada(double x, double y) {
    Elemento m = criarPontoXYZ(x, y, 0);
    m.numero = -1;
    return m;
}

// The pieces one element of the profile has become: the list of pieces and
// marks in order along the element, and the pieces filed by the fraction of
// the element at which each begins, so that a point finds the few pieces
// near its foot without walking the whole list.
struct Grupo {
    struct Item {
        Elemento elemento;
        Elemento auxiliar;
    };
    Elemento original;
    double comprimento = 0;
    std::list<Item> itens;
    std::multimap<double, std::list<Item>::iterator> pecas;
};

// The fraction of the element at the foot of `ponto`.
double fracaoDoPe(const Elemento& original, const Elemento& ponto) {
    Elemento pe;
    projetarPontoNoElemento(ponto, original, pe);
    return calcularFracaoNoElemento(original, pe);
}

// The pieces of one element a point may lie on, in list order: the first and
// the last piece (whose fractions may wrap round an arc's ends) and those
// whose start lies within `margem` of the point's foot, with the piece that
// holds the near end of that window.
using IteradorPeca = std::multimap<double, std::list<Grupo::Item>::iterator>::iterator;
void pecasPerto(Grupo& g, const Elemento& ponto, double tolerancia, std::vector<IteradorPeca>& saida) {
    saida.clear();
    if (g.pecas.empty()) return;
    const double comprimento = g.comprimento;
    const double f = fracaoDoPe(g.original, ponto);
    const double margem =
        comprimento > 0 && std::isfinite(f) ? 4 * (tolerancia + comprimentoMinimo) / comprimento + 1e-9 : 2.0;
    IteradorPeca de = g.pecas.lower_bound(std::isfinite(f) ? f - margem : -3.0);
    if (de != g.pecas.begin()) --de;
    const IteradorPeca primeiro = g.pecas.begin(), ultimo = std::prev(g.pecas.end());
    if (de != primeiro) saida.push_back(primeiro);
    IteradorPeca it = de;
    for (; it != g.pecas.end() && (it == de || it->first <= f + margem); ++it) saida.push_back(it);
    if (it != g.pecas.end()) saida.push_back(ultimo);
}

// Splits one piece of a group at `pe` (and its auxiliary at `g`): the piece
// up to the foot (kept when `antes`), the mark, the piece from the foot on
// (kept when `depois`).
void dividirPeca(Grupo& grupo, IteradorPeca peca, const Elemento& pe, const Elemento* g, bool antes, bool depois) {
    const auto item = peca->second;
    Grupo::Item primeiro = *item, segundo = *item;
    ajustarLimiteDoElemento(2, primeiro.elemento, pe, true);
    ajustarLimiteDoElemento(1, segundo.elemento, pe, true);
    if (g) {
        ajustarLimiteDoElemento(2, primeiro.auxiliar, *g, true);
        ajustarLimiteDoElemento(1, segundo.auxiliar, *g, true);
    }
    Grupo::Item marca{marcaParada(pe.x, pe.y), g ? marcaParada(g->x, g->y) : Elemento{}};
    auto seguinte = std::next(item);
    const double chaveAntes = peca->first, chaveDepois = fracaoDoPe(grupo.original, pe);
    grupo.pecas.erase(peca);
    if (antes) {
        *item = primeiro;
        grupo.pecas.emplace(chaveAntes, item);
    } else {
        grupo.itens.erase(item);
    }
    grupo.itens.insert(seguinte, marca);
    if (depois) grupo.pecas.emplace(chaveDepois, grupo.itens.insert(seguinte, segundo));
}

}  // namespace

bool inserirPontosParada(Perfil& perfil, const std::vector<Elemento>& pontos) {
    if (perfil.elementosAtivos < 1 || pontos.empty()) return false;
    const size_t n = static_cast<size_t>(perfil.elementosAtivos);
    if (perfil.elementos.size() < n) return false;
    const bool comAuxiliar = temGeometriaAuxiliar(perfil) && perfil.auxiliares.size() >= n;
    // Splitting keeps the outline, so the side of the profile and each
    // point's distance from it are measured on the profile as given.
    const double area = calcularAreaPerfil(perfil);
    const double sentido = sinal(area);
    std::vector<Grupo> grupos(n);
    for (size_t i = 0; i < n; ++i) {
        Grupo& g = grupos[i];
        g.original = perfil.elementos[i];
        Elemento medida = g.original;
        g.comprimento = calcularComprimentoDoElemento(medida);
        g.itens.push_back({perfil.elementos[i], comAuxiliar ? perfil.auxiliares[i] : Elemento{}});
        g.pecas.emplace(0.0, g.itens.begin());
    }
    bool inserido = false;
    std::vector<IteradorPeca> perto;
    for (const Elemento& ponto : pontos) {
        const double distancia = calcularDistanciaComLado(ponto, perfil, sentido);
        if (distancia == valorAusente) continue;
        if (!(std::fabs(distancia) < toleranciaGeometrica) && (distancia > 0 ? 1 : -1) == sentido) continue;
        // The nearest piece, the first in list order among equals; equally
        // far on both sides of two pieces, the side cannot be told.
        double melhor = std::numeric_limits<double>::infinity();
        Grupo* grupo = nullptr;
        IteradorPeca escolhida;
        for (Grupo& g : grupos) {
            pecasPerto(g, ponto, toleranciaGeometrica, perto);
            for (const IteradorPeca& it : perto) {
                const Elemento& e = it->second->elemento;
                if ((e.marcaEntrada != 0 && e.marcaEntrada != ' ') || e.tipo == tipoPonto || e.tipo <= 0) continue;
                double d = 0;
                if (!testarPontoNoElemento(toleranciaGeometrica, ponto, e, d)) continue;
                if (std::fabs(d) < std::fabs(melhor)) {
                    melhor = d;
                    grupo = &g;
                    escolhida = it;
                } else if (std::fabs(d) == std::fabs(melhor) && d != melhor) {
                    melhor = std::numeric_limits<double>::infinity();
                }
            }
        }
        if (!std::isfinite(melhor) || !grupo) continue;
        const Elemento& inicio = grupos[0].itens.front().elemento;
        if (inicio.tipo == tipoPonto && std::hypot(inicio.x - ponto.x, inicio.y - ponto.y) < comprimentoMinimo)
            continue;
        const Grupo::Item& item = *escolhida->second;
        if (!elementoComComprimento(item.elemento)) continue;
        Elemento pe;
        projetarPontoNoElemento(ponto, item.elemento, pe);
        Elemento antes = item.elemento, depois = item.elemento;
        ajustarLimiteDoElemento(2, antes, pe, true);
        ajustarLimiteDoElemento(1, depois, pe, true);
        const bool ficaAntes = calcularComprimentoDoElemento(antes) >= comprimentoMinimo;
        const bool ficaDepois = calcularComprimentoDoElemento(depois) > comprimentoMinimo;
        if (comAuxiliar) {
            // The same fraction of the auxiliary element's length.
            Elemento auxiliar = item.auxiliar;
            Elemento origem;
            obterPontoDoElemento(1, auxiliar, origem);
            const double fracao = calcularFracaoNoElemento(item.elemento, pe);
            const double comprimento = calcularComprimentoDoElemento(auxiliar);
            const Elemento g = calcularPontoADistanciaNoElemento(auxiliar, origem, fracao * comprimento);
            dividirPeca(*grupo, escolhida, pe, &g, ficaAntes, ficaDepois);
        } else {
            dividirPeca(*grupo, escolhida, pe, nullptr, ficaAntes, ficaDepois);
        }
        inserido = true;
    }
    if (!inserido) return false;
    std::vector<Elemento> elementos, auxiliares;
    for (const Grupo& g : grupos)
        for (const Grupo::Item& item : g.itens) {
            elementos.push_back(item.elemento);
            if (comAuxiliar) auxiliares.push_back(item.auxiliar);
        }
    perfil.elementosAtivos = static_cast<int32_t>(elementos.size());
    perfil.elementos = std::move(elementos);
    if (comAuxiliar) {
        perfil.auxiliaresAtivos = static_cast<int32_t>(auxiliares.size());
        perfil.auxiliares = std::move(auxiliares);
    }
    return true;
}

CodigoMensagem executarPFSTOP(LinhaPrograma& linha) {
    std::vector<int32_t> perfis;
    std::vector<Elemento> pontos;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_PF)) {
            const int32_t n = arredondarInteiroLimitado(t.valor);
            if (!existePerfil(n)) {
                reportarErro(mensagemPerfilNaoDefinido, linha.texto, t.texto, "", true);
                return 1;
            }
            perfis.push_back(n);
        } else if (ehPalavraChave(t, kw::ELEM_P)) {
            const Elemento p = obterElementoPLC(tipoPonto, arredondarInteiroLimitado(t.valor), false);
            if (p.tipo == tipoVazio) {
                reportarErro(mensagemPontoInexistente, linha.texto, t.texto, "", true);
                return 1;
            }
            pontos.push_back(p);
        }
    }
    bool algumPonto = !pontos.empty();
    if (!algumPonto) {
        const Documento& d = documentoAtual;
        for (int32_t i = 1; i <= d.numPontos && static_cast<size_t>(i) < d.tabelaPontos.size(); ++i)
            if (d.tabelaPontos[static_cast<size_t>(i)].tipo == tipoPonto) pontos.push_back(d.tabelaPontos[static_cast<size_t>(i)]);
    }
    for (const int32_t n : perfis) {
        const Perfil& guardado = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
        Perfil w;
        w.elementosAtivos = guardado.elementosAtivos;
        w.elementos.assign(guardado.elementos.begin(), guardado.elementos.begin() + guardado.elementosAtivos);
        if (temGeometriaAuxiliar(guardado)) {
            w.auxiliaresAtivos = guardado.auxiliaresAtivos;
            w.auxiliares.assign(guardado.auxiliares.begin(), guardado.auxiliares.begin() + guardado.auxiliaresAtivos);
        }
        w.zTopo = guardado.zTopo;
        w.zBase = guardado.zBase;
        w.flags = guardado.flags;
        if (inserirPontosParada(w, pontos)) guardarPerfil(n, w, "PFSTOP");
    }
    return 0;
}


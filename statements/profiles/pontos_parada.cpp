// The STOP statement: stop marks placed at the feet of points on profiles.
#include "statements/profiles/pontos_parada.h"

#include <cmath>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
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

bool temGeometriaAuxiliar(const Perfil& p) { return (p.flags & 3) != 0 && p.numAuxiliares == p.numElementos; }

Elemento marcaParada(double x, double y) {
    Elemento m = criarPontoXYZ(x, y, 0);
    m.numero = -1;
    return m;
}

// Splits `lista` at element k: the piece up to `pe` (kept when `antes`), the
// mark, the piece from `pe` on (kept when `depois`).
void dividir(std::vector<Elemento>& lista, int32_t& quantidade, size_t k, const Elemento& pe, bool antes,
             bool depois) {
    Elemento primeiro = lista[k], segundo = lista[k];
    ajustarLimiteDoElemento(2, primeiro, pe, true);
    ajustarLimiteDoElemento(1, segundo, pe, true);
    std::vector<Elemento> pecas;
    if (antes) pecas.push_back(primeiro);
    pecas.push_back(marcaParada(pe.x, pe.y));
    if (depois) pecas.push_back(segundo);
    lista.resize(static_cast<size_t>(quantidade));
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(k));
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(k), pecas.begin(), pecas.end());
    quantidade = static_cast<int32_t>(lista.size());
}

}  // namespace

bool inserirPontoParada(Perfil& perfil, const Elemento& ponto) {
    if (perfil.numElementos < 1) return false;
    bool noContorno = true;
    double distancia = 0;
    if (!calcularLadoPontoPerfil(ponto, perfil, noContorno, 0, distancia)) return false;
    Elemento q = ponto;
    int32_t k = -1;
    if (procurarElementoMaisProximo(q, perfil, k, valorAusente, -1) >= valorAusente) return false;
    if (k < 0 || k >= perfil.numElementos) return false;
    const Elemento& inicio = perfil.elementos[0];
    if (inicio.tipo == tipoPonto && std::hypot(inicio.x - ponto.x, inicio.y - ponto.y) < comprimentoMinimo)
        return false;
    const size_t i = static_cast<size_t>(k);
    if (!elementoComComprimento(perfil.elementos[i])) return false;
    Elemento pe;
    projetarPontoNoElemento(ponto, perfil.elementos[i], pe);
    Elemento antes = perfil.elementos[i], depois = perfil.elementos[i];
    ajustarLimiteDoElemento(2, antes, pe, true);
    ajustarLimiteDoElemento(1, depois, pe, true);
    const bool ficaAntes = calcularComprimentoDoElemento(antes) >= comprimentoMinimo;
    const bool ficaDepois = calcularComprimentoDoElemento(depois) > comprimentoMinimo;
    if (temGeometriaAuxiliar(perfil)) {
        // The same fraction of the auxiliary element's length.
        Elemento auxiliar = perfil.auxiliares[i];
        Elemento origem;
        obterPontoDoElemento(1, auxiliar, origem);
        const double fracao = calcularFracaoNoElemento(perfil.elementos[i], pe);
        const double comprimento = calcularComprimentoDoElemento(auxiliar);
        const Elemento g = calcularPontoADistanciaNoElemento(auxiliar, origem, fracao * comprimento);
        dividir(perfil.auxiliares, perfil.numAuxiliares, i, g, ficaAntes, ficaDepois);
    }
    dividir(perfil.elementos, perfil.numElementos, i, pe, ficaAntes, ficaDepois);
    return true;
}

int32_t executarPFSTOP(LinhaPrograma& linha) {
    std::vector<int32_t> perfis;
    std::vector<Elemento> pontos;
    for (int32_t k = 2; k <= linha.numTokens; ++k) {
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
        const Perfil& guardado = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
        Perfil w;
        w.numElementos = guardado.numElementos;
        w.elementos.assign(guardado.elementos.begin(), guardado.elementos.begin() + guardado.numElementos);
        if (temGeometriaAuxiliar(guardado)) {
            w.numAuxiliares = guardado.numAuxiliares;
            w.auxiliares.assign(guardado.auxiliares.begin(), guardado.auxiliares.begin() + guardado.numAuxiliares);
        }
        w.zTopo = guardado.zTopo;
        w.zBase = guardado.zBase;
        w.flags = guardado.flags;
        bool inserido = false;
        for (const Elemento& p : pontos) inserido = inserirPontoParada(w, p) || inserido;
        if (inserido) guardarPerfil(n, w, "PFSTOP");
    }
    return 0;
}


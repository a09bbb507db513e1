// The chamfer between two lines (L n = L a, D d1, L b, D d2 or A ang) and the
// CH statement, which defines a line under the first free line number.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/indice_elementos.h"
#include "statements/geometry/instrucoes_apoio.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "language/servicos_janelas.h"
#include "texts/codigo_mensagem.h"

using namespace instrucoes;

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroDefinicao{2};
constexpr double comprimentoAuxiliar = 1000;

// Line |numero| of the table, or 0 after reporting message 1 when there is
// no such line (outside the table, or a freed slot).
int64_t retaExistente(int32_t numero) {
    const Documento& d = documentoAtual;
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    if (n < 1 || n > d.numLinhas || n >= static_cast<int64_t>(d.tabelaLinhas.size()) ||
        d.tabelaLinhas[static_cast<size_t>(n)].numero == 0) {
        reportarErro(erroElementoInexistente, palavraChave(kw::ELEM_L) + std::to_string(numero), "", "", true);
        return 0;
    }
    return n;
}

CodigoMensagem chanfrar(const LinhaPrograma& linha, const std::string& codigo, bool& desenhar) {
    int32_t numeros[2] = {0, 0};
    int32_t retasLidas = 0, distanciasLidas = 0;
    double d1 = valorAusente, d2 = valorAusente, angulo = 0;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        if (ehPalavra(linha, k, kw::PONTO_L) && retasLidas < 2) {
            numeros[retasLidas++] = numero(linha, k);
        } else if (ehPalavra(linha, k, kw::PONTO_D) && distanciasLidas < 2) {
            (distanciasLidas++ == 0 ? d1 : d2) = valor(linha, k);
        } else if (ehPalavra(linha, k, kw::PONTO_A)) {
            angulo = radianos(valorOuZero(linha, k));
        }
    }
    if (retasLidas < 2) return erroDefinicao;
    int64_t indices[2];
    Elemento retas[2];
    for (int i = 0; i < 2; ++i) {
        indices[i] = retaExistente(numeros[i]);
        if (indices[i] == 0) return erroElementoInexistente;
        retas[i] = documentoAtual.tabelaLinhas[static_cast<size_t>(indices[i])];
        if (numeros[i] < 0) inverterElemento(retas[i]);
    }
    const Elemento& a = retas[0];
    const Elemento& b = retas[1];

    Elemento p0, s2;
    int32_t mascara = 0;
    double tol = 0;
    if (calcularIntersecaoDeElementos(a, b, p0, s2, mascara, tol, true) == 0) return erroDefinicao;
    if (d1 == 0 || d1 == valorAusente) return erroDefinicao;
    const Elemento p1 = criarPontoXY(p0.x - d1 * a.y, p0.y - d1 * a.x);
    Elemento p2;
    if (d2 != valorAusente) {
        p2 = criarPontoXY(p0.x + d2 * b.y, p0.y + d2 * b.x);
    } else {
        const double alfa = calcularAnguloTangenteNoPonto(a, p1) + angulo;
        Elemento auxiliar, t1, t2;
        criarRetaPorPontoEAngulo(p1, alfa, comprimentoAuxiliar, auxiliar);
        const int32_t n = calcularIntersecaoDeElementos(auxiliar, b, t1, t2, mascara, tol, true);
        d2 = 0;
        if (n > 0) {
            p2 = criarPontoXY(t1.x, t1.y);
            if (n >= 2 && calcularDistanciaEntrePontos(t2, p0) < calcularDistanciaEntrePontos(t1, p0))
                p2 = criarPontoXY(t2.x, t2.y);
            d2 = calcularDistanciaEntrePontos(p2, p0);
        }
    }
    if (d2 == 0) return erroDefinicao;

    Elemento chanfro;
    if (const CodigoMensagem r = criarRetaTangenteDoisCirculos(p1, p2, chanfro); r != 0) return r;
    chanfro.definicao = codigo;
    chanfro.marca = marcaDoNome(linha);
    // Like every element a statement defines, the chamfer records its
    // defining line, so that it can be traced back to it.
    chanfro.linhaOrigem = linhaCorrente.linhaDefinicao;
    if (guardarReta(chanfro, true) == 0) return erroDefinicao;

    // The two lines are trimmed only once the chamfer is stored (the store
    // may have grown the table: the lines are looked up again).
    TabelaElementos& tabela = documentoAtual.tabelaLinhas;
    Elemento& linhaA = tabela[static_cast<size_t>(indices[0])];
    ajustarLimiteDoElemento(numeros[0] > 0 ? 2 : 1, linhaA, p1, true);
    calcularCaixaParaGuardar(linhaA);
    Elemento& linhaB = tabela[static_cast<size_t>(indices[1])];
    ajustarLimiteDoElemento(numeros[1] > 0 ? 1 : 2, linhaB, p2, true);
    calcularCaixaParaGuardar(linhaB);
    indiceElementos::anotarAlterado(tipoReta, indices[0]);
    indiceElementos::anotarAlterado(tipoReta, indices[1]);
    desenhar = true;
    return 0;
}

}  // namespace

CodigoMensagem construirChanfroEntreRetas(const LinhaPrograma& linha, const std::string& codigo) {
    bool desenhar = false;
    const CodigoMensagem resultado = chanfrar(linha, codigo, desenhar);
    if (resultado != 0) relatar(resultado);
    else if (desenhar && servicosEsboco::redesenhar) servicosEsboco::redesenhar();
    return resultado;
}

CodigoMensagem executarCH(const LinhaPrograma& linha) {
    std::string texto = gerarNomeAutomaticoElemento(tipoReta);
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) texto += "," + linha.token(k).texto;
    return executarLinha(texto, ModoLinha::executar);
}

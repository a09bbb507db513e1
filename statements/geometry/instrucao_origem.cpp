// The O statement's reading of its arguments; the table and the transform
// are the kernel's (kernel/geometry/origens.h).
#include "statements/geometry/instrucao_origem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "kernel/geometry/origens.h"
#include "language/parametros.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

int32_t definirOrigem(const LinhaPrograma& linha) {
    const std::string textoLinha(linha.texto);
    if (linha.tokensEmUso < 1) {
        reportarErro(2, textoLinha, "", "", true);
        return 2;
    }
    const Token& nome = linha.token(1);
    // An origin is named as any object is; only its selection may name the
    // drawing's own, origin 0, which no statement defines.
    if (Token numero = nome; numero.valor != valorAusente && !validarNumeroDeObjeto(numero, linha.tokensEmUso == 1))
        return 2;
    const double valorNome = nome.valor == valorAusente ? valorAusente : static_cast<double>(arredondarParaPar(nome.valor));
    if (valorNome == valorAusente || std::fabs(valorNome) > 2147483647.0) {
        reportarErro(2, textoLinha, nome.texto, "", true);
        return 2;
    }
    const int32_t n = static_cast<int32_t>(valorNome);
    Documento& d = documentoAtual;

    if (linha.tokensEmUso == 1) {
        if (n < 0 || n > d.maiorNumeroOrigem) {
            reportarErro(2, textoLinha, nome.texto, "", true);
            return 2;
        }
        d.origemAtual = n;
        return 0;
    }

    if (n < 0 || n > limiteOrigens) {
        reportarErro(2, textoLinha, nome.texto, "", true);
        return 2;
    }
    double x = 0, y = 0, angulo = 0;
    for (int32_t i = 2; i <= linha.tokensEmUso; ++i) {
        // The check converts the value in place (lengths by the unit
        // factor); the statement's own tokens stay as written.
        const Token& dado = linha.token(i);
        Token arg;
        arg.nome = dado.nome;
        arg.valor = dado.valor;
        arg.texto = dado.texto;
        const kw::Celula celulas[] = {kw::ELEM_P, kw::PONTO_X, kw::PONTO_Y, kw::PONTO_A};
        const kw::Celula* celula = std::find_if(std::begin(celulas), std::end(celulas),
                                                [&](kw::Celula c) { return arg.nome == palavraChave(c); });
        if (celula == std::end(celulas)) {
            reportarErro(2, textoLinha, arg.texto, "", true);
            return 2;
        }
        const int32_t coluna = kw::coluna(*celula);
        int32_t colunaVerificada = coluna;
        if (!validarParametro(arg, colunaVerificada, kw::linha(*celula), false)) return 2;
        const double valor = arg.valor == valorAusente ? 0.0 : arg.valor;
        if (*celula == kw::ELEM_P) {
            const long k = arredondarParaPar(arg.valor);
            if (k < 1 || k > d.numPontos || d.tabelaPontos[static_cast<size_t>(k)].numero == 0) {
                reportarErro(1, textoLinha, arg.texto, "", true);
                return 2;
            }
            x = d.tabelaPontos[static_cast<size_t>(k)].x;
            y = d.tabelaPontos[static_cast<size_t>(k)].y;
            // The point gives no angle: the angle is the A argument. A point
            // written with its angle glued on ("P5A30") is no token of the
            // language, and an A inside an expression (P(A2)) is a variable,
            // not an angle.
        } else if (coluna == 6) {
            x = valor;
        } else if (*celula == kw::PONTO_Y) {
            y = valor;
        } else {
            angulo = valor / 180 * piSistema;
        }
    }
    return gravarOrigem(n, x, y, angulo, textoLinha, nome.texto);
}

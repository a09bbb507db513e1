// The origin table, the O statement and the origin transform.
#include "kernel/geometry/origens.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/angulos.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/palavras_chave.h"

namespace {

std::string nomeOrigem(const std::string& x, const std::string& y, const std::string& a) {
    return "(" + palavraChave(kw::PONTO_X) + x + "," + palavraChave(kw::PONTO_Y) + y + "," +
           palavraChave(kw::PONTO_A) + a + ")";
}

}  // namespace

void iniciarTabelaOrigens() {
    Documento& d = documentoAtual;
    Elemento absoluta;
    absoluta.tipo = tipoPonto;
    const std::string zero = formatarNumero(0, "...3..");
    absoluta.nome = nomeOrigem(zero, zero, zero);
    d.tabelaOrigens.assign(1, absoluta);
    d.numOrigens = 0;
    d.origemAtual = 0;
}

int32_t gravarOrigem(int32_t numero, double x, double y, double angulo, const std::string& textoLinha,
                     const std::string& textoNome) {
    // The number indexes the table: a negative one, or one the table cannot
    // sensibly grow to, is refused.
    if (numero < 0 || numero > limiteOrigens) {
        reportarErro(2, textoLinha, textoNome, "", true);
        return 2;
    }
    Documento& d = documentoAtual;
    Elemento origem;
    origem.tipo = tipoPonto;
    origem.x = x;
    origem.y = y;
    origem.inicio = angulo;
    origem.nome = nomeOrigem(formatarComprimento(x), formatarCoordenadaY(y), formatarAngulo(angulo));
    if (numero > d.numOrigens) {
        d.tabelaOrigens.resize(static_cast<size_t>(numero) + 1);
        d.numOrigens = numero;
    }
    d.tabelaOrigens[static_cast<size_t>(numero)] = origem;
    d.origemAtual = numero;
    return 0;
}

int32_t definirOrigem(const std::string& textoLinha, std::vector<servicosGeometria::Argumento> argumentos) {
    if (argumentos.empty()) {
        reportarErro(2, textoLinha, "", "", true);
        return 2;
    }
    const auto& nome = argumentos[0];
    const double valorNome = nome.valor == valorAusente ? valorAusente : static_cast<double>(arredondarParaPar(nome.valor));
    if (valorNome == valorAusente || std::fabs(valorNome) > 2147483647.0) {
        reportarErro(2, textoLinha, nome.texto, "", true);
        return 2;
    }
    const int32_t n = static_cast<int32_t>(valorNome);
    Documento& d = documentoAtual;

    if (argumentos.size() == 1) {
        if (n < 0 || n > d.numOrigens) {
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
    for (size_t i = 1; i < argumentos.size(); ++i) {
        servicosGeometria::Argumento& arg = argumentos[i];
        const kw::Celula celulas[] = {kw::ELEM_P, kw::PONTO_X, kw::PONTO_Y, kw::PONTO_A};
        const kw::Celula* celula = std::find_if(std::begin(celulas), std::end(celulas),
                                                [&](kw::Celula c) { return arg.prefixo == palavraChave(c); });
        if (celula == std::end(celulas)) {
            reportarErro(2, textoLinha, arg.texto, "", true);
            return 2;
        }
        int32_t coluna = kw::coluna(*celula);
        if (!servicosGeometria::validarParametro(arg, coluna, kw::linha(*celula))) return 2;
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

Elemento transformarPonto(double u, double v) {
    const Documento& d = documentoAtual;
    const size_t indice = static_cast<size_t>(d.origemAtual);
    const Elemento origem = indice < d.tabelaOrigens.size() ? d.tabelaOrigens[indice] : Elemento{};
    const double c = std::cos(origem.inicio), s = std::sin(origem.inicio);
    Elemento ponto;
    ponto.tipo = tipoPonto;
    ponto.x = u * c - v * s + origem.x;
    ponto.y = u * s + v * c + origem.y;
    return ponto;
}

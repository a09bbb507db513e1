// The readers of typed values: each goes through the expression evaluator,
// so that a value may be written as any expression of the language.
#include "language/leitura_valores.h"

#include <algorithm>

#include "kernel/geometry/formatacao.h"
#include "language/expressoes.h"
#include "language/parametros.h"
#include "model/angulos.h"
#include "model/parametros_sistema.h"
#include "texts/texto.h"

// Turns typed text into numbers by having avaliarExpressao rewrite a copy in place; lengths,
// angles and the value after a name all build on this reading and pass valorAusente on when it
// fails.
double avaliarNumero(const std::string& texto) {
    std::string resultado = texto;
    if (avaliarExpressao(resultado, true) != 0) return valorAusente;
    return lerValorDecimal(resultado);
}

double lerComprimento(const std::string& texto) {
    const double valor = avaliarNumero(texto);
    // The failure mark is returned unscaled, so callers can still compare the result with
    // valorAusente.
    return valor == valorAusente ? valor : valor * parametrosSistema.fatorUnidade;
}

double lerAngulo(const std::string& texto) {
    const double valor = avaliarNumero(texto);
    // 90 gives piSistema / 2; the failure mark stays unconverted.
    return valor == valorAusente ? valor : valor / 180 * piSistema;
}

std::string lerNomeAntesOperador(const std::string& texto) {
    const std::string limpo = maiusculas(aparar(texto));
    const int32_t tamanho = calcularTamanhoIdentificador(limpo);
    // Cast to size_t, a negative length would become huge and return the whole text, hence the
    // floor at 0.
    return limpo.substr(0, static_cast<size_t>(std::max(0, tamanho)));
}

double lerValorAposNome(const std::string& texto) {
    const int32_t tamanho = std::max(0, calcularTamanhoIdentificador(texto));
    return avaliarNumero(static_cast<size_t>(tamanho) < texto.size() ? texto.substr(static_cast<size_t>(tamanho)) : "");
}

bool ehReferenciaDePonto(const std::string& textoDado) {
    std::string texto = maiusculas(aparar(textoDado));
    if (texto.empty()) return false;
    if (texto[0] != '(') return texto[0] == 'P' && verificarNumero(texto.substr(1));
    // The evaluator overwrites texto, so the test below reads the first letter of the result, not
    // of the typed expression.
    avaliarExpressao(texto, true);
    return !texto.empty() && maiusculas(texto.substr(0, 1)) == "P";
}

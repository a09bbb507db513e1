// Dispatch to the installed interpreter services, with the clean failure used
// while a service is missing.
#include "language/servicos_linha.h"

#include "language/interpretador.h"
#include "texts/erros.h"

std::function<float(std::string&, bool)> ganchoAvaliarExpressao;
std::function<bool(std::string&, bool)> ganchoRecomporLinha;
std::function<void(std::string&, const std::string&, int32_t)> ganchoTraduzirNumeroElemento;
std::function<int16_t(std::string&)> ganchoExecutarColchete;

namespace {
constexpr float erroSintaxe = 113;
}

float avaliarExpressao(std::string& texto, bool mostrarErros) {
    if (ganchoAvaliarExpressao) return ganchoAvaliarExpressao(texto, mostrarErros);
    // Without an evaluator an expression cannot be given a value: refuse it.
    if (mostrarErros) reportarErro(erroSintaxe, linhaAtual.texto, texto, "", true);
    return erroSintaxe;
}

bool recomporLinha(std::string& linha, bool mostrarErros) {
    if (ganchoRecomporLinha) return ganchoRecomporLinha(linha, mostrarErros);
    if (mostrarErros) reportarErro(erroSintaxe, linhaAtual.texto, linha, "", true);
    return true;
}

void traduzirNumeroElemento(std::string& texto, const std::string& parte, int32_t k) {
    if (ganchoTraduzirNumeroElemento) ganchoTraduzirNumeroElemento(texto, parte, k);
}

bool executarColcheteLinha(std::string& texto) {
    if (ganchoExecutarColchete) return ganchoExecutarColchete(texto) != 0;
    // Without the variable table no assignment can be made: refuse it.
    reportarErro(erroSintaxe, linhaAtual.texto, texto, "", true);
    return true;
}

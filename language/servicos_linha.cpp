// Dispatch to the installed interpreter services, with the clean failure used
// while a service is missing.
#include "language/servicos_linha.h"

#include "language/interpretador.h"
#include "texts/erros.h"

std::function<void(std::string&, const std::string&, int32_t)> ganchoTraduzirNumeroElemento;

namespace {
constexpr float erroSintaxe = 113;
}

void traduzirNumeroElemento(std::string& texto, const std::string& parte, int32_t k) {
    if (ganchoTraduzirNumeroElemento) ganchoTraduzirNumeroElemento(texto, parte, k);
}

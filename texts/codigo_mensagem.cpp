// Message codes read from and written as text.
#include "texts/codigo_mensagem.h"

#include <cctype>

// Reads by hand from left to right and ignores the rest: " 2203.17 x" gives 2203 and 1, kept as
// 22031 tenths.
CodigoMensagem CodigoMensagem::deTexto(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
    int64_t numero = 0;
    bool algarismo = false;
    for (; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
        numero = numero * 10 + (texto[i] - '0');
        algarismo = true;
        // Keeps the tenths within int32_t: 100000000.9 still fits as 1000000009, while a larger
        // number reads as code 0.
        if (numero > 100000000) return CodigoMensagem();
    }
    int32_t decimo = 0;
    // A point counts only with a digit after it: "120." reads as 120, and ".5" as sub-code 5 of 0.
    if (i + 1 < texto.size() && texto[i] == '.' && std::isdigit(static_cast<unsigned char>(texto[i + 1]))) {
        decimo = texto[i + 1] - '0';
        algarismo = true;
    }
    if (!algarismo) return CodigoMensagem();
    const int32_t n = static_cast<int32_t>(numero);
    return negativo ? CodigoMensagem(-n, decimo) : CodigoMensagem(n, decimo);
}

std::string CodigoMensagem::texto() const {
    std::string t = std::to_string(numero());
    // Division drops the sign below one whole: -5 tenths has numero() 0, and this writes it as
    // "-0.5".
    if (decimos_ < 0 && numero() == 0) t = "-0";
    if (subcodigo() != 0) t += "." + std::to_string(subcodigo());
    return t;
}

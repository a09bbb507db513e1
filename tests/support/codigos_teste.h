// The message codes of the test tables, which write them as the decimal
// numbers the message tables print (47.1f): each is read to its tenths, the
// way the tables' own text is read, and written back the same way.
#pragma once
#include <cmath>
#include <cstdint>

#include "texts/codigo_mensagem.h"

inline CodigoMensagem codigoDeTeste(float numero) {
    const long decimos = std::lround(static_cast<double>(numero) * 10);
    return CodigoMensagem(static_cast<int32_t>(decimos / 10), static_cast<int32_t>(std::labs(decimos % 10)));
}

inline float numeroDeTeste(CodigoMensagem codigo) { return static_cast<float>(codigo.emDecimos()) / 10.0f; }

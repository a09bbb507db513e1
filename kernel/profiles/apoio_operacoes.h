// Small helpers the profile operations share: an element's end point as a
// point record (the count of elements in use is model/perfil.h's emUso).
#pragma once
#include <algorithm>
#include <cstdint>

#include "kernel/nucleo/nucleo_pontos.h"
#include "model/perfil.h"

// The start (1) or end (2) of an element as a point record.
inline Elemento pontoDe(int32_t qual, const Elemento& e) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return p;
}

// Small helpers the profile operations share: the count of elements in use
// and an element's end point as a point record.
#pragma once
#include <algorithm>
#include <cstdint>

#include "kernel/nucleo/nucleo_pontos.h"
#include "model/perfil.h"

// The elements in use: numElementos, never beyond the list (0 for the hatch
// profiles' -1).
inline int32_t emUso(const Perfil& p) {
    return std::clamp<int32_t>(p.numElementos, 0, static_cast<int32_t>(p.elementos.size()));
}

// The start (1) or end (2) of an element as a point record.
inline Elemento pontoDe(int32_t qual, const Elemento& e) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return p;
}

// Small element tests and end points shared by the statements that split
// profile elements (stop marks, points along profiles, two-profile pairs,
// entry points).
#pragma once
#include <cmath>
#include <cstdint>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_pontos.h"

// A line with finite, distinct ends or an arc whose radius is above 0.001:
// an element with a length to split or to run along. Points and degenerate
// arcs never are, so no measure along them divides by zero.
inline bool elementoComComprimento(const Elemento& e) {
    if (e.tipo == tipoReta) return std::isfinite(e.raio) && std::isfinite(e.inicio) && std::isfinite(e.fim) && e.fim != e.inicio;
    return e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001;
}

// The start (qual 1), end (2) or middle (3) of an element as a plain point.
inline Elemento extremoDoElemento(int32_t qual, const Elemento& e) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return criarPontoXYZ(p.x, p.y, 0);
}

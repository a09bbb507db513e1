// Small element tests, end points and the order of points along an element,
// shared by the code that splits profile elements (stop marks, points along
// profiles, two-profile pairs, entry points, chained cuts).
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"

// A line with finite, distinct ends or an arc whose radius is above 0.001:
// an element with a length to split or to run along. Points and degenerate
// arcs never are, so no measure along them divides by zero.
inline bool elementoComComprimento(const Elemento& e) {
    if (e.tipo == tipoReta) return std::isfinite(e.raio) && std::isfinite(e.inicio) && std::isfinite(e.fim) && e.fim != e.inicio;
    return e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001;
}

// The start (qual 1), end (2) or middle (3) of an element as a plain point.
// Read as bare coordinates (a kind without ends gives the origin), so that no
// named point record is built only to be dropped.
inline Elemento extremoDoElemento(int32_t qual, const Elemento& e) {
    double x = 0, y = 0;
    if (e.tipo == tipoPonto || e.tipo == tipoCirculo || tipoComoReta(e.tipo)) obterCoordenadasDoElemento(qual, e, x, y);
    return criarPontoXYZ(x, y, 0);
}

// Sorts pontos[primeiro .. quantidade-1] along `elemento` (a stable exchange
// of neighbours whose start (porInicio) or end parameter fields are equal).
void ordenarPontosNoElemento(std::vector<Elemento>& pontos, int32_t quantidade, const Elemento& elemento,
                             int32_t primeiro, bool porInicio);

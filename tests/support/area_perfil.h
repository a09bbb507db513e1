// The area a profile encloses, worked out in the tests from its elements
// apart from the kernel's area routine: the shoelace over the element ends
// (the gap from each element's end to the next one's start included) plus,
// for each arc, the circular segment between its chord and the arc, signed
// by the arc's turn.
#pragma once

#include <cmath>

#include "kernel/nucleo/nucleo_pontos.h"
#include "model/perfil.h"

namespace apoio {

inline double areaDosElementos(const Perfil& p) {
    double a = 0;
    // About the first element's start: a small outline 1e5 from the origin
    // would lose its area in the rounding of products of that size.
    double ox = 0, oy = 0;
    if (p.elementosAtivos > 0) obterCoordenadasDoElemento(1, p.elementos[0], ox, oy);
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        const Elemento& seguinte = p.elementos[static_cast<size_t>((i + 1) % p.elementosAtivos)];
        double sx = 0, sy = 0, fx = 0, fy = 0, px = 0, py = 0;
        obterCoordenadasDoElemento(1, e, sx, sy);
        obterCoordenadasDoElemento(2, e, fx, fy);
        obterCoordenadasDoElemento(1, seguinte, px, py);
        sx -= ox, sy -= oy, fx -= ox, fy -= oy, px -= ox, py -= oy;
        // The element and the gap to the next one's start: a closed polygon,
        // whose area does not depend on where the origin lies (the gaps
        // between elements times coordinates of 1e4 would weigh otherwise).
        a += (sx * fy - fx * sy) / 2 + (fx * py - px * fy) / 2;
        if (e.tipo == tipoCirculo) {
            double varredura = std::fabs(e.fim - e.inicio);
            if (varredura < 1e-12) varredura = 2 * M_PI;
            a += (e.raio > 0 ? 1 : -1) * e.raio * e.raio / 2 * (varredura - std::sin(varredura));
        }
    }
    return a;
}

}  // namespace apoio

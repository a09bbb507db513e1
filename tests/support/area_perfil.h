// The area a profile encloses, worked out in the tests from its elements
// apart from the kernel's area routine: the shoelace over the element ends
// plus, for each arc, the circular segment between its chord and the arc,
// signed by the arc's turn.
#pragma once

#include <cmath>

#include "kernel/nucleo/nucleo_pontos.h"
#include "model/perfil.h"

namespace apoio {

inline double areaDosElementos(const Perfil& p) {
    double a = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        double sx = 0, sy = 0, fx = 0, fy = 0;
        obterCoordenadasDoElemento(1, e, sx, sy);
        obterCoordenadasDoElemento(2, e, fx, fy);
        a += (sx * fy - fx * sy) / 2;
        if (e.tipo == tipoCirculo) {
            double varredura = std::fabs(e.fim - e.inicio);
            if (varredura < 1e-12) varredura = 2 * M_PI;
            a += (e.raio > 0 ? 1 : -1) * e.raio * e.raio / 2 * (varredura - std::sin(varredura));
        }
    }
    return a;
}

}  // namespace apoio

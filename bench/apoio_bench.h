// Builders of the element records the benchmarks feed to the profile code.
#pragma once
#include <array>
#include <cmath>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "model/elemento.h"
#include "model/perfil.h"

// A line from (x1, y1) to (x2, y2), built by the kernel as a program builds it.
inline Elemento retaBench(double x1, double y1, double x2, double y2) {
    Elemento e;
    criarRetaPorDoisPontos(criarPontoXYZ(x1, y1, 0), criarPontoXYZ(x2, y2, 0), e);
    return e;
}

// An arc round the origin of signed radius r from angle a1 to a2 (radians).
inline Elemento arcoBench(double r, double a1, double a2) {
    Elemento e;
    e.tipo = tipoCirculo;
    e.raio = r;
    e.inicio = a1;
    e.fim = a2;
    return e;
}

// The closed polygon through the vertices, one line per side.
inline Perfil poligonoBench(const std::vector<std::array<double, 2>>& v) {
    Perfil p;
    p.elementos.clear();
    for (size_t k = 0; k < v.size(); ++k) {
        const auto& a = v[k];
        const auto& b = v[(k + 1) % v.size()];
        p.elementos.push_back(retaBench(a[0], a[1], b[0], b[1]));
    }
    p.numElementos = static_cast<int32_t>(p.elementos.size());
    return p;
}

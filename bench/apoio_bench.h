// Builders of the element records the benchmarks feed to the profile code.
#pragma once
#include <cmath>

#include "model/elemento.h"

// A line from (x1, y1) to (x2, y2).
inline Elemento retaBench(double x1, double y1, double x2, double y2) {
    Elemento e;
    e.tipo = tipoReta;
    const double a = std::atan2(y2 - y1, x2 - x1);
    e.x = std::sin(a);
    e.y = std::cos(a);
    e.raio = x1 * e.x - y1 * e.y;
    e.inicio = x1 * e.y + y1 * e.x;
    e.fim = x2 * e.y + y2 * e.x;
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

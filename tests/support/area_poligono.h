// The shoelace area of a closed polygon, worked out apart from the kernel's
// own area routines, for tests that check an outline against its vertices.
#pragma once

#include <cstddef>
#include <vector>

namespace apoio {

// `xy` gives a vertex's coordinates as a pair; the result is signed
// (positive counter-clockwise).
template <class Vertice, class Coordenadas>
double areaShoelace(const std::vector<Vertice>& v, Coordenadas xy) {
    double a = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto [x0, y0] = xy(v[i]);
        const auto [x1, y1] = xy(v[(i + 1) % v.size()]);
        a += x0 * y1 - x1 * y0;
    }
    return a / 2;
}

}  // namespace apoio

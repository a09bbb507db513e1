// A box grown point by point from the first point it takes, so that it holds
// a drawing at any coordinate: a box started from a sentinel such as 999999
// stays at the sentinel when every point lies beyond it (a plate at
// x = 1,000,000), and every test of containment read from it goes wrong.
#pragma once

#include <algorithm>
#include <limits>

#include "model/elemento.h"

struct CaixaCrescente {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool vazia = true;

    // A NaN coordinate is left out: it would hold the box at NaN. An
    // infinite one widens it, as it would any box.
    void incluir(double x, double y) {
        if (x != x || y != y) return;
        if (vazia) {
            xMin = xMax = x;
            yMin = yMax = y;
            vazia = false;
            return;
        }
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }

    // The box into the four fields of a record; an empty box writes the
    // values that say nothing was measured (`valorAusente` as the minima, its
    // negative as the maxima), which every reader takes as no box.
    template <typename Registro>
    void escreverEm(Registro& r) const {
        r.xMin = vazia ? valorAusente : xMin;
        r.yMin = vazia ? valorAusente : yMin;
        r.xMax = vazia ? -valorAusente : xMax;
        r.yMax = vazia ? -valorAusente : yMax;
    }
};

// The limits of a record grown in place by std::min and std::max (the extents
// pass of the drawing): opened at the infinities, so that any coordinate
// widens them, and closed to the sentinels when nothing widened them, which
// the readers take as nothing drawn.
template <typename Registro>
void abrirLimites(Registro& r) {
    r.xMin = r.yMin = std::numeric_limits<double>::infinity();
    r.xMax = r.yMax = -std::numeric_limits<double>::infinity();
}

template <typename Registro>
void fecharLimites(Registro& r) {
    if (r.xMin <= r.xMax && r.yMin <= r.yMax) return;
    r.xMin = r.yMin = valorAusente;
    r.xMax = r.yMax = -valorAusente;
}

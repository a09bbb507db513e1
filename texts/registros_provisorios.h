// Placeholder records of the document tables whose subsystems are not built
// yet (parts, numbered texts, dimensions, detail views). They
// hold only what a cleared table needs; each owning subsystem replaces its
// record with the real one in its own header and this file loses that entry.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/elemento.h"

// One part or the sheet remnant (profiles subsystem): the counts of its five lists.
struct Peca {
    std::array<int32_t, 5> numItens{};
    // The part's extent about its outer contour's centre (contour levels).
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

// One numbered text (profiles subsystem).
struct TextoNumerado {
    std::string texto;
};

// One dimension (drawing exchange and annotation).
struct Cota {
    int32_t layer = 0;
};

// One detail view (drawing exchange and annotation).
struct Detalhe {};

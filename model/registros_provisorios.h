// Placeholder records of the document tables whose subsystems are not built
// yet (dimensions, detail views). They
// hold only what a cleared table needs; each owning subsystem replaces its
// record with the real one in its own header and this file loses that entry.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"

// One dimension (drawing exchange and annotation).
struct Cota {
    int32_t layer = 0;
};

// One detail view (drawing exchange and annotation).
struct Detalhe {};

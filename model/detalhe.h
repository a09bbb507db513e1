// The record of a detail view: a zone of the drawing shown magnified in an
// inset circle.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"

// One detail view (drawing exchange and annotation): a zone of the drawing
// around the source point, shown magnified inside the inset circle. The
// sketch draws the insets from these fields.
struct Detalhe {
    Elemento circulo;         // the inset: centre A and radius r, in drawing units
    Elemento ponto;           // the source point B, centre of the zone shown
    double ampliacao = 1;     // magnification s: the zone has radius r / s
    int32_t linhaOrigem = 0;  // the defining DET line of the program
    std::string nome;         // "DET" and the view's number
};

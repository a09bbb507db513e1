// The least distance between two bounded elements: points, line segments
// between their ends, and arcs as far as their sweeps go. Not measured at
// sample points: the answer is the exact least distance (0 where they meet
// or cross), as a test of clearance between two paths needs it.
#pragma once

#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"

// Points (kind 1), lines (kinds 2, 4 and above 80, from their start to their
// end) and arcs (kind 3; an arc of no sweep is its start point). Any other
// kind, or a value that is not finite, gives infinity.
double calcularDistanciaEntreTrechos(const Elemento& a, const Elemento& b,
                                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

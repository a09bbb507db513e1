// The reference grid and the coordinate axes of the origin in force, and the
// magnified detail insets drawn over the sketch.
#pragma once
#include <cstdint>

#include "model/documento.h"

// Axes with ticks (button "Axis") and, with button "Grid" and both grid steps
// non-zero, grid lines every step with every tenth (fourth in inches) one in
// the axes colour.
void desenharGrade();

// True while the detail insets are drawn on the main window's sketch.
extern bool desenhandoDetalhes;
void desenharDetalhes();
void desenharDetalhe(const Detalhe& detalhe);

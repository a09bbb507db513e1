// The reference grid and the coordinate axes of the origin in force, and the
// magnified detail insets drawn over the sketch.
#pragma once
#include <array>
#include <cstdint>

#include "model/documento.h"

// Axes with ticks (button "Axis") and, with button "Grid" and both grid steps
// non-zero, grid lines every step with every tenth (fourth in inches) one in
// the axes colour.
void desenharGrade();

// Where the drawing goes: element 0 is true while it goes to the main
// window's sketch (false while a preview of the settings draws on its own
// picture), element 1 true while the detail insets are drawn on the sketch.
extern std::array<bool, 2> desenhoNaJanelaPrincipal;
void desenharDetalhes();
void desenharDetalhe(const Detalhe& detalhe);

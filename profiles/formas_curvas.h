// The curves through points of the PF statement: the multiarc and spline
// forms, and the polyline (POLILINE, and POL of the PF command).
#pragma once
#include <cstdint>

#include "language/linha.h"

// Multiarc (variant 2) or spline (variant 3) through the points of the
// statement's P and CONJ items; 0, or 1 after a reported error.
int32_t executarCCT(LinhaPrograma& linha, int32_t variante);
// Lines from point to point; 0, or 1 after a reported error.
int32_t criarPerfilPorPontos(LinhaPrograma& linha);

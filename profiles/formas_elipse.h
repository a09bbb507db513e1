// The ellipse shape of PF (ELIP), as a closed chain of circular arcs.
#pragma once
#include <cstdint>

#include "language/token.h"

// PF n, ELIP, B, H, A, P, APQ. With APQ (arcs per quadrant) the quarter is
// built from curvature circles and circles tangent to both neighbours, then
// mirrored: 0 when stored, 1 when a semi-axis is 0 (no message) or after a
// reported failure. Without APQ the statement fails with message 37 (the
// chain through evenly spaced points is not in this program yet).
int32_t executarElipse(LinhaPrograma& linha);

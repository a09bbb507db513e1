// The regular polygon shape of PF (POLIG).
#pragma once
#include <cstdint>

#include "language/token.h"

// PF n, POLIG, D or L, NL, P, A, R, CC: 0 when stored, 1 after a reported
// failure (message 111 for an impossible polygon), or the code of the last
// side that could not be built (a polygon of no size), nothing stored.
int32_t executarPOLIGONO(LinhaPrograma& linha);

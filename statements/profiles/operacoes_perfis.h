// The statements of the profile operations built so far (the OFFSET form of
// PF, AJUSTAR) and their connection to the interpreter and to the services
// other subsystems wait for.
#pragma once
#include <cstdint>

#include "vocabulary/token.h"

// AJUSTAR / ADJUST, PF n: chains profile n, re-fits its tangent arcs and
// stores it again (its box, polygon and work-file record follow). 0 on
// success; 61 when profile n does not exist.
int32_t executarAJUSTAR(LinhaPrograma& linha);

// Connects the OFFSET form, the AJUSTAR statement, the meeting-point service
// of the queries and of the tangent-arc adjustment, the junction arcs of the
// kernel and the offset and containment of the contour classification.
// Called by ligarPerfis.
void ligarOperacoesPerfis();

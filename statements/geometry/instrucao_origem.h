// The O statement: selects an origin, or defines one from its arguments and
// selects it.
#pragma once
#include <cstdint>

#include "vocabulary/token.h"

// Token 1 is the statement's name ("O" and the origin number); with nothing
// after it the origin is selected, otherwise the arguments P (a point: its
// position), X, Y and A define it and it is selected. Returns 0, or 2 after
// reporting; on failure the origin table is as it was.
int32_t definirOrigem(const LinhaPrograma& linha);

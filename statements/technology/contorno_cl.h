// The contour cut of profiles: a cutting statement naming profiles turned
// into the prepared element ranges and the CL statements that cut them.
#pragma once
#include <cstdint>
#include <string>

#include "language/parametros.h"

// Runs the cutting statement in `argumentos` (its technology repetition,
// each profile and each pass), every CL statement it implies built in code.
// 1 after a reported failure, else 0; `repeticoesTecnologia` gets the
// repetition count the caller closes.
int32_t gerarMovimentosContorno(ArgumentosCL& argumentos, int32_t& repeticoesTecnologia);

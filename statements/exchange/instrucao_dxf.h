// The DXF statement: reads a DXF file into the document at every program run,
// optionally without dimensions and texts and optionally building profiles.
#pragma once
#include <cstdint>

#include "vocabulary/token.h"

// The handler the interpreter dispatches the DXF statement to: the file name
// (in double quotes) as second token, then the options in any order. Returns
// the reader's result: 0, or the failure code after the failure was reported.
int16_t executarComandoDXF(LinhaPrograma& linha);

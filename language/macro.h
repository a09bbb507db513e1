// The MACRO statement: a macro file of the MACRO folder run as a sub-program,
// with its parameters assigned as variables and its selection placeholders
// replaced by the picked elements.
#pragma once
#include <cstdint>

#include "language/token.h"

// The MACRO statement ("MACRO = file, name(value), P_M{selection}, ..."; only
// its text is read). Runs the lines after the file's ">" line with
// interpretador.executandoSubprograma set; the line store, the current line number, the
// block stack and the caller's interpretador.executandoSubprograma are given back afterwards.
// Returns 0; 113 for a malformed parameter; 900 when the file is missing; 910
// when the file is already running (a macro calling itself); otherwise the error code of the body line that failed (the body stops there).
int32_t executarProgramaExterno(LinhaPrograma& linha);

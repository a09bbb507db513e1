// The line being run: the statement the interpreter is executing, the
// program line new objects record as their defining line, and whether a
// program run is in progress. Plain data written by the interpreter and the
// run, read by every floor from the stores up (the stores number what they
// make by the defining line and quote the line in their errors).
#pragma once
#include <cstdint>

#include "vocabulary/token.h"

struct LinhaCorrente {
    // executarLinha: the statement being executed in store mode; its text is the first text of the
    // errors the handlers and the stores report.
    LinhaPrograma linhaAtual;
    // executarLinha in store mode and the run; 0 after a reset: the program line number new objects
    // record as their defining line.
    int32_t linhaDefinicao = 0;
    // the run: a program run is in progress (the editor shown between passes too).
    bool executandoPrograma = false;
};

extern LinhaCorrente linhaCorrente;

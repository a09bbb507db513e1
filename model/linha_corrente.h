// The line being run: the statement the interpreter is executing, the
// program line new objects record as their defining line, whether a program
// run is in progress, and the colour the editor gives the line. Plain data
// written by the interpreter and the run, read by every floor from the
// stores up (the stores number what they make by the defining line and quote
// the line in their errors; the profile store colours the line that stores a
// profile).
#pragma once
#include <cstdint>

#include "platform/cores.h"
#include "vocabulary/token.h"

// The dark blue of a line that stored a profile in the program text (Windows
// colour value).
inline constexpr int32_t corLinhaPerfil = plataforma::corRGB(0, 0, 160);

struct LinhaCorrente {
    // executarLinha: the statement being executed in store mode; its text is the first text of the
    // errors the handlers and the stores report.
    LinhaPrograma linhaAtual;
    // executarLinha in store mode and the run; 0 after a reset: the program line number new objects
    // record as their defining line.
    int32_t linhaDefinicao = 0;
    // the run: a program run is in progress (the editor shown between passes too).
    bool executandoPrograma = false;
    // 0 before every statement (executarLinha); dark red once a text statement is read
    // (corInstrucaoTexto), dark blue once the profile store stores a profile (corLinhaPerfil): the
    // colour of the next line appended to the program text, the last of them written.
    int32_t corLinhaEditor = 0;
};

extern LinhaCorrente linhaCorrente;

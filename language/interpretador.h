// State of the line interpreter shared with the tokenizer, the statement
// handlers and the cutting language. The interpreter writes these around every
// statement; a new-session reset clears the flags that say so.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "language/token.h"

// The statement being executed in store mode; its text is the first text of
// the errors the handlers report. Written by executarLinha.
extern LinhaPrograma linhaAtual;
// Text of the statement being executed, read by the cutting language.
// Written by executarLinha.
extern std::string instrucaoEmExecucao;
// The cutting statement being expanded; filled by the cutting language,
// emptied by executarLinha at the end of every line.
extern std::string comandoAtual;
// The statement being executed with the whole line's text as its text: the
// text appended to the program, and the line whose head names the variable a
// bracket line defines. Written by executarLinha.
extern LinhaPrograma linhaEmExecucao;
// Number of the program line being executed; written by the run and executarLinha.
extern int32_t numeroLinhaAtual;
// Colour of the next line appended to the program text: 0 before every
// statement, set by handlers (text statements make it dark red).
extern int32_t corLinhaEditor;
// -1 once a comment beginning "'-" was executed in store mode; cleared by the
// new-session reset.
extern int16_t separadorGravado;
// -1 while a program run is in progress (the editor shown between passes too).
extern int16_t executandoPrograma;
// -1 while the MACRO statement runs the lines of a macro file; written by it.
extern int16_t executandoSubprograma;
// Both -1 while the EXEC statement runs a sub-program; element 0 makes the
// tokenizer renumber element references.
extern std::array<int16_t, 2> executandoEXEC;

// The dark red of text statements in the program text (Windows colour value).
inline constexpr int32_t corInstrucaoTexto = 128;

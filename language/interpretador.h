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
// Step mode of a run; cleared at the end of every pass.
extern int16_t modoPasso;

// -1 while a call of executarLinha is in progress (so the stop key is polled
// outside runs); every end of the call clears it.
extern int16_t executandoLinha;
// The program line number new objects record as their defining line. Written
// by executarLinha in store mode and by the run; 0 after a reset.
extern int32_t linhaDefinicao;
// -1 while the statement began with "/" (the cutting language then only marks
// its node). Written by executarLinha; a statement executed in mode 0 outside
// EXEC keeps the flag of the statement within which it runs.
extern int16_t instrucaoBarrada;
// -1 once a line succeeded or a SIST statement ran since the program was made
// new or opened (the File menu clears it). While 0 and the unit is the inch,
// store mode writes a unit statement before the next stored line.
extern int16_t unidadeRegistrada;

// Executes one line of the command language: splits it into statements at
// ";", handles comments, prefixes and skipped blocks, tokenizes and dispatches
// each statement, and in store mode (`modo` not 0) outside a run appends the
// line to the program text. Returns 0 on success, else the failure code of
// the first failing statement (1 after a confirmed stop key).
int32_t executarLinha(const std::string& linha, int32_t modo);

// The dark red of text statements in the program text (Windows colour value).
inline constexpr int32_t corInstrucaoTexto = 128;

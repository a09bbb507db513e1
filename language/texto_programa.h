// The program text services the line interpreter uses: appending a stored
// line, the search for a character outside quotes and parentheses, and the
// undo list of removed lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Appends one executed line to the program: the next record of the line store
// (its text and tree key) and the program text. Does nothing during a run.
//
// STAND-IN until the program text service joins the editor: the text is kept
// in `textoProgramaMemoria` only (no editor, no file, no indentation, no ID
// placement). That service replaces this body.
void acrescentarLinhaPrograma(const std::string& linha);
// The program text as appended by the stand-in, each line ended by CR LF.
extern std::string textoProgramaMemoria;

// Position (1-based) of the first `alvo` (one character) at or after `inicio`
// (0 means 1) outside double quotes and parentheses; 0 when none. A quote only
// counts outside parentheses; letter case is ignored.
int32_t localizarForaDeAspas(const std::string& alvo, const std::string& linha, int32_t inicio);

// Lines removed by undo, entries 1..numLinhasDesfeitas (entry 0 unused). The
// reset gives an empty list one empty entry and leaves a non-empty one alone.
extern std::vector<std::string> linhasDesfeitas;
extern int32_t numLinhasDesfeitas;

// The sketch toolbar's construction tools: each turns picks on the sketch
// (and typed values) into one statement per cycle, stored in the program.
#pragma once
#include <string>

// Runs the tool of a sketch-toolbar key ("r1".."r25") until the user
// cancels. Returns false when the key names a tool this build does not
// have yet, so that the caller says so; unknown keys do nothing.
bool executarBotaoCroqui(const std::string& chave);

// The shortcut menu of the key "P" (points), "L" (lines) or "A" (arcs and
// circles): the sketch toolbar's items of that kind; the chosen one runs.
// False when the chosen tool is not in this build, as above.
bool mostrarMenuCroqui(char tecla);

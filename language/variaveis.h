// Bracket lines ([NAME] = value, lists, indexed assignment) that define and
// assign the variables of the command language, and the variables window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/variavel.h"

// The variable called `nome` (names compare exactly, as typed): the first
// entry 1..numVariaveis() that holds it, or nullptr. Constant time on average.
Variavel* procurarVariavel(const std::string& nome);

// Executes a line that begins with "[". False on failure (a malformed line, a
// value that does not evaluate, a list assigned to an existing variable, an
// index outside its values).
bool executarColchete(std::string& texto);

// The bracket line of one row of the variables window: "[" name "]", " = " and
// the first value, ", " and each further value, blanks removed from the cells;
// empty cells are left out.
std::string montarLinhaVariavel(const std::vector<std::string>& celulas);

// Shows the variables window; when the user changed values, the lines that
// defined them are rewritten (a new row becomes a new program line) and the
// program runs again.
void mostrarVariaveis();

namespace servicosVariaveis {
// The variables window: shows the grid (row 0 the header, row v variable v:
// column 0 its name, then its values; one spare row and one spare column) and
// lets the user edit it; returns true when something changed. Unconnected:
// the window does not exist yet and nothing changes.
extern std::function<bool(std::vector<std::vector<std::string>>& grade)> janelaVariaveis;
// Program-text services: the text of program line n ("" when none), replacing
// it in the editor, running the program.
extern std::function<std::string(int32_t numero)> textoLinhaPrograma;
extern std::function<void(int32_t numero, const std::string& texto)> substituirLinhaDoPrograma;
extern std::function<void()> executarPrograma;
}  // namespace servicosVariaveis

// The dimension toolbar's tools: picks of the geometry to dimension, the new
// dimension following the cursor until a click places it, and its DIM
// statement stored through the interpreter; the dimension under the cursor.
#pragma once
#include <string>

#include "model/cota.h"

class JanelaPrincipal;

// The tool of a dimension-toolbar key; false for a key whose tool is not
// built (the caller says so).
bool executarBotaoCota(JanelaPrincipal& janela, const std::string& chave);

// Places the prepared record by a pick that lets it follow the cursor; true
// when a click placed it, and `linha` then holds its DIM statement. A
// cancelled pick refuses it.
bool confirmarCota(Cota& cota, std::string& linha);

// The placement mode of a kind (0: the kind is not placed by the cursor).
int32_t modoPosicionamentoCota(int32_t tipo);

// Moves `cotaAtual` to the cursor (`cursorElementos` element 0) by the mode
// of the waiting pick, Shift and Ctrl choosing horizontal and vertical, any
// modifier the complementary angle; nothing while the cursor lies within 0.1
// of a dimensioned point. Called by the sketch's mouse move.
void posicionarCotaNoCursor(int32_t modo, int32_t teclas);

// The visible dimension whose text point lies nearest the cursor, within
// three pick tolerances, becomes `cotaAtual`; false when there is none.
bool procurarCotaNoCursor();

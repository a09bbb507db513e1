// The dimension toolbar's tools: picks of the geometry to dimension, the new
// dimension following the cursor until a click places it, and its DIM
// statement stored through the interpreter; the dimension under the cursor.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <string>

#include "model/cota.h"

class JanelaPrincipal;

// The tool of a dimension-toolbar key; false for a key whose tool is not
// built (the caller says so).
bool executarBotaoCota(JanelaPrincipal& janela, const std::string& chave);

// Places the prepared record by a pick that lets it follow the cursor; true
// when a click placed it, and `linha` then holds its DIM statement. A
// cancelled pick refuses it.
bool confirmarCota(EstadoJanela& estado, Cota& cota, std::string& linha);

// How a dimension follows the cursor while its pick waits. The values are
// the pick modes the waiting pick and the cursor's preview read (108 to 120
// are a dimension's), so they are kept as numbers.
enum class PosicionamentoCota : int32_t {
    nenhum = 0,               // the kind is not placed by the cursor
    texto = 108,              // a free text at the cursor
    nota = 109,               // a point's note, its text offset from the point
    raio = 110,
    diametro = 111,
    entrePontos = 112,        // aligned, or horizontal with Shift, vertical with Ctrl
    angulo = 113,             // any modifier: the complementary angle
    reta = 114,               // a line's length, offset from the line
    paralelas = 115,
    comprimentoPerfil = 119,  // a profile's length, its text offset like a note's
};

// The placement of a kind.
PosicionamentoCota modoPosicionamentoCota(int32_t tipo);

// Moves `cotaAtual` to the cursor (`cursorElementos` element 0) by the
// placement of the waiting pick, Shift and Ctrl choosing horizontal and
// vertical, any modifier the complementary angle; nothing while the cursor
// lies within 0.1 of a dimensioned point. Called by the sketch's mouse move.
void posicionarCotaNoCursor(PosicionamentoCota modo, int32_t teclas);

// The visible dimension whose text point lies nearest the cursor, within
// three pick tolerances, becomes `cotaAtual`; false when there is none.
bool procurarCotaNoCursor();

// The variables of the command language on screen: the window that edits
// them in place (names, values, new variables and values), and the list
// from which the calculator and the parameter panel insert a variable.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "windows/app/dialogs/janelas_valores.h"

// ---- The variables window

JanelaGrade& janelaVariaveis();
// The largest value count minus 1 at the last showing; 0 without variables.
int32_t variaveisIndexadas();
// Shows `grade` (row 0 the header, one row per variable with its name in
// column 0 and its values after, a spare row and a spare column) for
// editing; on return `grade` holds what the window shows. True when an edit
// was accepted, whether closed with OK or ESC.
bool showVariaveis(std::vector<std::vector<std::string>>& grade);

// The background of the cells that take no typing (row 1 beyond column 1).
inline constexpr int32_t corFaceBotao = 0xF0F0F0;
// The mark of the current cell of indexed variables.
inline constexpr int32_t corIndexada = 52479;

// ---- The variables list of the calculator and the parameter panel

// The list's cells: row 0 the header ("Name." and 1, 2, ...), row v variable
// v with its name and values; at least two rows and two columns. The
// result is the largest value count minus 1 (0 without variables).
int32_t carregarListaVariaveis(std::vector<std::vector<std::string>>& celulas);
// The reference a click on cell (`linha`, `coluna`) of that list inserts: ""
// on the header; the bare name, or, while some variable holds several values
// (`maiorIndice` not 0), the value's indexed reference for rows from 2 on
// (NAME[k]); the name column of such a row takes the first variable as its
// index, as the document tree shows it; a cell beyond the variable's values
// gives the bare name.
std::string referenciaDaVariavel(const std::vector<std::vector<std::string>>& celulas, int32_t maiorIndice,
                                 int linha, int coluna);


// The keyword groups of the cutting language: for each group 1..37 its words
// in 8-character slots, and the type code of every slot.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "vocabulary/celulas_tecnologia.h"

inline constexpr int32_t ultimoGrupoTecnologia = 37;
inline constexpr int32_t ultimaPalavraTecnologia = 100;
inline constexpr int32_t larguraPalavraTecnologia = 8;

// Text g holds the words of group g, word n in characters 8n-7..8n, padded
// with blanks; text 0 is never filled. Built once at start-up.
extern std::array<std::string, ultimoGrupoTecnologia + 1> tabelaPalavrasTecnologia;
// Type code of slot n of group g (the validation codes; -1 no check). Built
// once at start-up.
extern std::array<std::array<int32_t, ultimaPalavraTecnologia + 1>, ultimoGrupoTecnologia + 1>
    codigosTecnologia;

// Builds both tables in the keyword language of `idioma`: the Italian words
// for 1, the English words for 2, the Portuguese words otherwise.
void montarTabelaPalavrasTecnologia();

// The keyword languages (0 Portuguese, 1 Italian, 2 English) whose
// statement words hold `palavra` (upper case) while the words in use do not:
// a line written in another language's words. Empty where the words in use
// know it, or no language does.
std::vector<int32_t> idiomasDaPalavra(const std::string& palavra);

// The word of cell `c` without its padding; empty for a slot past its group's
// last word and for a group or slot outside the table.
std::string obterPalavraTecnologia(kwt::Celula c);
// The same word seen in the keyword table instead of copied (a statement's
// arguments are compared with keywords many times a contour); valid until
// the table is built again.
std::string_view vistaPalavraTecnologia(kwt::Celula c);

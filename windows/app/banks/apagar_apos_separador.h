// Deleting every nesting application or every cut of the program: the lines
// from the separator comment that opens them to the end of the program.
#pragma once
#include <cstdint>

// What is deleted: the applications, behind the first line beginning
// "'---", or the cuts, behind the first line beginning "'===" (blanks before
// it allowed).
enum class SecaoApagada : uint8_t { aplicacoes, cortes };
// The whole program is first saved under a new name the user gives; then the
// program file keeps the lines before the separator and the program runs
// again. Without a separator, or when that copy is not made, nothing
// changes. Deleting the applications always makes layer 0 current and
// redraws. True when lines were deleted.
bool apagarLinhasAposSeparador(SecaoApagada secao);

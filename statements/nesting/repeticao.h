// The statements that repeat and place geometry on the sheet: REPGEO, NEST
// and NESTAPL (copies at destinations, in steps and grids, tested against the
// sheet and the placed parts) and APL, MOV and RAPL (a part's profiles placed
// at a point through a composed NESTAPL line).
#pragma once
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// Copies placed by NESTAPL since the last NR option; only NR and the
// interactive nesting set it to 0.
extern int32_t numCopiasColocadas;
// The steps and counts of the last grid.
extern double passoXNest, passoYNest;
extern int32_t colunasNest, linhasNest;
// True while the interactive nesting runs (it writes it).
extern bool encaixeInterativoAtivo;
// The part number, as text, whose quantity the last placement completed
// during interactive nesting.
extern std::string pecaCompletada;

// REPGEO / NEST / NESTAPL [n], reference point, destinations, options and
// objects. 0 when at least one copy was stored; 1 after reporting otherwise
// (a bad token, a missing point, a failed value, a grid without a sheet, or
// nothing placed).
int32_t repetirEncaixarPecas(LinhaPrograma& linha);
// APL / MOV / RAPL [n], P, A, PF, CANC, EX, EY and step tokens. 0 on success;
// 1 for a token it does not take (message 113), a part whose quantity would
// be exceeded (nothing is placed then), or the failure of the composed
// statement.
CodigoMensagem aplicarPecaChapa(LinhaPrograma& linha);


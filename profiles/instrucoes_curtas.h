// The short profile statements that are rewritten into other profile
// statements: the rectangle of loose lines (RETLIN), the union (PFUNI) and
// the intersection (PFINT) of profiles.
#pragma once
#include <cstdint>

#include "language/token.h"

// RETLIN, B.., H.., ...: the rectangle of PFRET with the same arguments,
// stored as loose lines (profile 0). The rewritten line's result.
int32_t executarRETLIN(LinhaPrograma& linha);
// PFUNI, PF a, PF b, ...: the sum of the profiles, numbered after the last
// profile in use. The rewritten line's result.
int32_t executarPFUNI(LinhaPrograma& linha);
// PFINT, PF a, PF b, [PF c ...], [CANC], [OFFSET d], [NA]: the intersection
// as the sum of the reversed profiles, one line per further profile. The
// result of the last line run.
int32_t executarPFINT(LinhaPrograma& linha);

// Connects the statements to the interpreter. Called by ligarPerfis.
void ligarInstrucoesCurtas();

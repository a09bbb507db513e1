// The short profile statements that are rewritten into other profile
// statements: the rectangle of loose lines (RETLIN), the union (PFUNI) and
// the intersection (PFINT) of profiles, and the cylinder (CIL).
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// RETLIN, B.., H.., ...: the rectangle of PFRET with the same arguments,
// stored as loose lines (profile 0). The rewritten line's result.
CodigoMensagem executarRETLIN(LinhaPrograma& linha);
// PFUNI, PF a, PF b, ...: the sum of the profiles, numbered after the last
// profile in use. The rewritten line's result.
CodigoMensagem executarPFUNI(LinhaPrograma& linha);
// PFINT, PF a, PF b, [PF c ...], [CANC], [OFFSET d], [NA]: the intersection
// as the sum of the reversed profiles, one line per further profile. The
// result of the last line run.
CodigoMensagem executarPFINT(LinhaPrograma& linha);

// PF n, CIL, point, D, AO, AI, [R]: the inclined hole through the sheet, an
// ellipse at the mouth paired with its copy at the bottom face (DPF). 0, or
// 1 after message 64 (no sheet), 113, 114 (a required argument missing) or
// 51 (an inclination of 90 degrees or more), or the failing line's result;
// what its lines made is removed when one fails.
CodigoMensagem executarCIL(LinhaPrograma& linha);


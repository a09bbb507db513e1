// The statements of the profile operations built so far (the OFFSET form of
// PF, AJUSTAR) and their connection to the interpreter and to the services
// other subsystems wait for.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// AJUSTAR / ADJUST, PF n: chains profile n, re-fits its tangent arcs and
// stores it again (its box, polygon and work-file record follow). 0 on
// success; 61 when profile n does not exist.
CodigoMensagem executarAJUSTAR(LinhaPrograma& linha);

// PF t, OFFSET d, PF s [, NA] [, CANC]: stores the offset of profile s as
// profile t named "PFOFF" (t 0: loose elements) and, with CANC, empties s.
// 0 on success; the PF command reports message 40 after any failure.
CodigoMensagem executarOffsetPerfis(LinhaPrograma& linha);
// The offset of stored profile s stored as t; non-zero when impossible
// (nothing stored, s untouched).
CodigoMensagem gerarOffsetPerfil(int32_t s, double d, int32_t t, bool semArredondamento, bool cancelar);

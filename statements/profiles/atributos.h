// The attribute statement PFATR / ATR: cutting heights and colour of
// profiles, heights, hole sizes and colour of a point set.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// PFATR, PF a [, PF b ...] [, CONJ s] [, ZTOPO z] [, ZBASE z] [, COR c]
// [, ZREB z] [, D d] [, DREB d]. 0 when applied; 1 after a reported failure,
// nothing then being changed.
CodigoMensagem executarPFATR(LinhaPrograma& linha);

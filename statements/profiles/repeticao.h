// Profile repetition: copies of a profile, each shifted and turned one step
// further, joined end to start into one chain (PF n, PF m, RP k, DX, DY, A).
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/perfil.h"

// Appends `proximo` to `acumulado`, their meeting ends joined at their
// intersection (or merged when they are the same element). 0, or 43 after
// reporting message 43 when they do not meet (nothing appended).
CodigoMensagem juntarPerfilRepetido(Perfil& acumulado, Perfil proximo);

// PF n [, REP], PF m, RP k [, P p] [, DX d | X d] [, DY d | Y d] [, A a] [, PFF].
// 0 on success; 1, 43 or the type check's failure after a report (nothing
// stored).
CodigoMensagem definirRepeticaoPerfil(LinhaPrograma& linha);

// Angled (bevel) profiles: elements given an angle to the sheet normal, and
// the contour of the profile's other face as its auxiliary list (ANGPF).
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// ANGPF, PF a [, PF b ...], E k, A deg [, E j, ACV deg ...]: replaces each
// listed profile by the record with its marked, angled elements and the
// moved copies joined at their intersections; with the word PFI the moved
// contour is also stored as a new profile (first free number) at the other
// face's height. Words that do not fit are passed over. 0.
CodigoMensagem processarPerfisAngulados(LinhaPrograma& linha);

// The corner relief statement (ALIVIO / CORNER): a circular relief at every
// corner of closed profiles, united with the profile.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// ALIVIO R, PF n [, PF m ...] [, OFFSET G] [, CANC]: at each corner of each
// listed profile a circle of radius R is centred on the corner's bisector at
// R - G from the corner point (so it reaches G beyond it), and the profile is
// united with these circles; the result replaces the profile with CANC, else
// it is a new profile. When the settings give a relief offset above 0, each
// result is then replaced by its offset that far outwards (sharp corners).
// The circles are made by composed statements that are
// not stored, and removed again at the end. Profiles relieved before a
// failure stay relieved. 0; 2 after reporting a radius that is absent, not
// above 0 or not above the gap, or a profile with no corner to relieve; 1
// after reporting a profile that does not exist (message 1) or is open (42);
// the failure code of a composed statement, which reported it.
CodigoMensagem executarALIVIO(LinhaPrograma& linha);

// Stop points: the STOP statement splits the elements of profiles at the
// feet of given points and leaves a point element numbered -1 between the
// pieces.
#pragma once
#include <cstdint>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/perfil.h"

// STOP, PF a, PF b, ..., P c, P d, ...: every point that lies on a listed
// profile (or on its outer side) becomes a stop mark there; without points
// every point of the table is tried. 0, or 1 after message 50 (no such
// profile) or 86 (no such point) with nothing changed.
CodigoMensagem executarPFSTOP(LinhaPrograma& linha);

// Inserts a stop mark into `perfil` at the foot of each of `pontos` in turn,
// on its nearest element (the auxiliary list split at the same fraction when
// it is the profile's own geometry). A point that does not qualify, or lies
// on the profile's start point, is passed over. False, with the profile
// unchanged, when no point made a mark. Each point looks only at the pieces
// near its foot, so many points on one profile cost n log n.
bool inserirPontosParada(Perfil& perfil, const std::vector<Elemento>& pontos);

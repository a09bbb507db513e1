// Clean-up of profile records before they are combined, offset or stored:
// points, corner marker arcs and overlapping duplicates removed.
#pragma once
#include "model/perfil.h"

// The radius of the marker arcs the offset puts at convex corners before
// offsetting (signed by the offset side).
inline constexpr double raioArcoCanto = 0.0001;

// Every remover below rebuilds the record: the surviving elements, in their
// order, in an otherwise empty profile (name, colour, heights, box and the
// auxiliary list are cleared); callers that store it get the store's defaults.

// Drops the points, then chains at 0.1; false when the chaining turned an
// element round.
bool removerPontosPerfil(Perfil& perfil);
// Drops the corner marker arcs (absolute radius exactly 0.0001), then chains
// at 0.1.
void removerCirculosMarcadores(Perfil& perfil);
// removerElementosNulos, then removerPontosPerfil.
void limparElementosPerfil(Perfil& perfil);
// removerCirculosMarcadores, then removerPontosPerfil.
void limparCantosPerfil(Perfil& perfil);

// Drops every element whose start, middle and end lie on another element of
// the same kind and carrier (of two identical elements the later one stays).
// Working marks are reset to '0'.
void removerElementosSobrepostos(Perfil& perfil);

// Re-fitting of the nearly tangent arcs of a profile as exact fillets, and
// the snapping of every joint of the profile to one common point.
#pragma once
#include <cstdint>

#include "model/elemento.h"
#include "model/perfil.h"

// Chains the profile, re-fits each arc whose two joints are tangencies (at
// least one not exact) as a fillet tangent to both neighbours (moving its
// centre, enlarging its radius when the tangent points lie farther apart
// than its diameter), then sets every joint to the meeting point of its two
// elements. Stores nothing.
void ajustarArcosTangentes(Perfil& perfil, int32_t naoUsado = 0);

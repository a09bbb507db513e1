// Re-fitting of the nearly tangent arcs of a profile as exact fillets, and
// the snapping of every joint of the profile to one common point.
#pragma once
#include <cstdint>
#include <functional>

#include "model/elemento.h"
#include "model/perfil.h"

// Chains the profile, re-fits each arc whose two joints are tangencies (at
// least one not exact) as a fillet tangent to both neighbours (moving its
// centre, enlarging its radius when the tangent points lie farther apart
// than its diameter), then sets every joint to the meeting point of its two
// elements. Stores nothing. False, with the profile only chained, when no
// intersection-point service is connected.
bool ajustarArcosTangentes(Perfil& perfil, int32_t naoUsado = 0);

namespace servicosAjuste {
// Where two elements meet, each point named by the kind of meeting: "(t0"
// exact tangency, "(t1" near tangency, "(i0", "(s1", "(s2" crossings; the
// number of points (0 to 2). `semTeste` delivers points outside the
// elements' extent too (profile operations).
extern std::function<int32_t(const Elemento& a, const Elemento& b, Elemento& p1, Elemento& p2, bool semTeste)>
    calcularPontosIntersecao;
void desligarTodos();
}  // namespace servicosAjuste

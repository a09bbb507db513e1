// Where two elements meet, each meeting point named the way the command
// language refers to it: a crossing of lines, a tangency, a secant's points.
#pragma once
#include <cstdint>

#include "model/elemento.h"

// The meeting points of a and b (points, lines, circles or arcs) as point
// records named "(i0,A,B)", "(t0,A,B)", "(t1,A,B)", "(s1,A,B)" and "(s2,...)";
// the count is the number of the last point delivered (0, 1 or 2). Elements
// that miss each other by at most the system tolerance give their near
// tangency. Without `semTeste` a point must lie on both elements (within the
// system tolerance).
int32_t calcularPontosIntersecao(const Elemento& a, const Elemento& b, Elemento& p1, Elemento& p2, bool semTeste);

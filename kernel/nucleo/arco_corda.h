// Arcs that are their chords: the one rule by which an arc made from a
// bulge, three points, a fillet or a radius is kept as the line between its
// ends.
#pragma once

#include <vector>

#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"

// How far an arc whose ends lie `corda` apart and which sweeps `varredura`
// radians (either sign, up to a turn) rises from its chord: (corda / 2)
// tan(|varredura| / 4), exact for every sweep and free of the radius, which
// an arc this flat makes huge (infinite for a whole turn).
double calcularFlechaArco(double corda, double varredura);

// Whether the arc is its chord: it sweeps half a turn at most and rises
// from its chord less than the geometric tolerance. Such an arc's radius
// and centre outgrow anything a drawing or a machine's words hold, and the
// line lies nearer to it than the tolerance.
bool arcoEhSuaCorda(double corda, double varredura, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// The signed sweep of an arc in its own direction (its radius's sign), from
// its start angle round to its end angle however the two are written; a
// whole turn for a circle.
double varreduraNoSentido(const Elemento& arco);

// The arc `arco` made the line between its ends, from its start to its end,
// when it is its chord (arcoEhSuaCorda); its other fields (number, layer,
// names, marks) stay. True when it was changed; a circle, a line or an arc
// whose ends coincide stays as it was.
bool trocarArcoPelaCorda(Elemento& arco, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// The radius beyond which an arc is not kept as an arc: its centre lies so
// far that the digits of a double (and of a machine's words) no longer
// place the arc's points, its offset or its crossings within the geometric
// tolerance. No part on a sheet has such an arc that is not all but flat.
inline constexpr double raioMaximoArco = 1e6;

// The lines an arc is followed by where it cannot be kept as an arc (its
// radius beyond raioMaximoArco, or a centre a machine's words cannot hold):
// chords between points of the arc, each rising from it less than the
// geometric tolerance, the first starting at the arc's start and the last
// ending at its end. Empty when it would take more than `maximo` lines.
std::vector<Elemento> cordasDoArco(const Elemento& arco, int32_t maximo,
                                   const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// The least distance between two bounded elements: points, line segments
// between their ends, and arcs as far as their sweeps go. Not measured at
// sample points: the answer is the exact least distance (0 where they meet
// or cross), as a test of clearance between two paths needs it.
#pragma once

#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"

// Points (kind 1), lines (kinds 2, 4 and above 80, from their start to their
// end) and arcs (kind 3; an arc of no sweep is its start point). Any other
// kind, or a value that is not finite, gives infinity.
double calcularDistanciaEntreTrechos(const Elemento& a, const Elemento& b,
                                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// The same measure on pieces given by their geometry alone, for paths that
// are not stored as elements: a point at a, a segment from a to b, or an arc
// about c of radius r from the angle `de` sweeping `varre` (signed; a whole
// turn or more is the whole circle) whose ends are a and b.
struct PontoTrecho {
    double x = 0, y = 0;
};
struct TrechoExato {
    int tipo = 0;  // 0 none, 1 point, 2 segment, 3 arc
    PontoTrecho a{}, b{}, c{};
    double r = 0, de = 0, varre = 0;
};
double distanciaEntreTrechosExatos(const TrechoExato& s, const TrechoExato& t);
// Whether s and t lie farther apart than `alcance` by a cheap bound alone: a
// segment's carrier with the other wholly on one side of it beyond the
// reach, or beyond either end along it; an arc's whole circle with the other
// wholly outside it, or wholly inside it, beyond the reach. True only where
// distanciaEntreTrechosExatos(s, t) > alcance; false says nothing (the
// pieces may still lie farther apart), so a question of many candidates
// measures exactly only those the bound keeps.
bool longeAlemDoAlcance(const TrechoExato& s, const TrechoExato& t, double alcance);
double distanciaPontoTrechoExato(const TrechoExato& t, double x, double y);
// The piece an element is, as calcularDistanciaEntreTrechos reads it (kind 0
// for any other kind, or a value that is not finite).
TrechoExato trechoExatoDoElemento(const Elemento& e, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

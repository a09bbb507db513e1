// Stand-ins, named "...Provisorio", for the two kernel routines the element
// references need before the geometry kernel provides them.
#pragma once
#include "geometry/elemento.h"

// Reverses an element in place: radius (a line's distance) and number negated,
// the two links exchanged; a line's direction turned and its abscissas
// mirrored, an arc's angles exchanged.
void inverterElementoProvisorio(Elemento& elemento);
// The length of a line or an arc; 0 for points and empty records.
double calcularComprimentoDoElementoProvisorio(Elemento elemento);

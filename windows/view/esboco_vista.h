// The sketch as the stores below it see it: the drawing of one object, the
// framing of the view, and whether a point shows on the drawing area.
#pragma once

#include "kernel/geometry/servicos_geometria.h"
#include "model/elemento.h"

// The sketch's drawers and framing behind the stores' sketch interface; the
// one instance lives as long as the program.
servicosGeometria::Esboco& esbocoDaVista();

// Whether the point, turned into the current view, falls on the drawing
// area's pixels; false while there is no drawing area.
bool pontoVisivelNoDesenho(const Elemento& ponto);

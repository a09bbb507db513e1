// The sketch as the stores below it see it: the drawing of one object, the
// framing of the view, and whether a point shows on the drawing area.
#pragma once

#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/desenho_esboco.h"
#include "kernel/geometry/servicos_geometria.h"
#include "model/elemento.h"

// The sketch's drawers and framing behind the stores' sketch interface; the
// one instance lives as long as the program.
servicosGeometria::Esboco& esbocoDaVista();

// The sketch's observer of the change journal, which the wiring registers:
// each point, line and circle made or changed with a drawing asked for is
// drawn as its slot holds it, in its kind's colour, and each profile, set and
// dimension once a publication (servicosGeometria::desenharPublicacao; not
// while a run draws at its end, nor when a whole redraw follows).
void desenharAlteracoes(const Publicacao& publicacao);

// Whether the point, turned into the current view, falls on the drawing
// area's pixels; false while there is no drawing area.
bool pontoVisivelNoDesenho(const Elemento& ponto);

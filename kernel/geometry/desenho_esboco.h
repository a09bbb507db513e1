// What the kernel hands the sketch to draw: each publication of the change
// journal, and the objects of one mark, which a window asks for when it
// frames or redraws a preview. The stores themselves draw nothing.
#pragma once
#include <cstdint>

#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/servicos_geometria.h"

namespace servicosGeometria {

// Draws on `esboco` what one publication of the change journal asks for, as
// each object's slot holds it now: every point, line and circle made or
// changed with a drawing asked for, in its kind's colour, each profile, set
// and dimension once however often the line changed it, and each figure
// shown without being stored (a text's preview outline), an arc in the
// circles' colour and any other in the lines'. Nothing when a whole redraw
// follows, and nothing of what the line took away again. The view's
// observer draws through it, and so does a test's sketch.
void desenharPublicacao(const Publicacao& publicacao, Esboco& esboco);

}  // namespace servicosGeometria

// The objects of one mark (0 stands for -2) in every table, drawn through the
// stores' sketch (nothing without one): the points, lines and circles from
// the highest number down in colour 0, then the profiles and sets from the
// highest number down and the dimensions from the lowest up, each in its own
// colour; or the current view fitted around them (a default window when the
// mark owns nothing) and then drawn.
void desenharGeometriaDaLinha(int32_t marca);
void enquadrarGeometriaDaLinha(int32_t marca);

// The detail-view tool of the dimension toolbar and the editing of a view by
// picking it on the sketch: both compose the view's DET line and hand it to
// the interpreter (the tool stores a new line, the edit rewrites the view's
// own line and runs the program again).
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>

// Picks the centre of the zone, a point of its rim and, after the scale asked
// with the calculator, the place of the inset (a circle of the inset's size
// follows the cursor); then stores "DET, centre, R radius, place, SCA scale".
// A cancel at any step stores nothing.
void criarDetalhe(EstadoJanela& estado);

// Edits view |n| where the cursor found it (detalheNoCursor): n < 0 (the
// inset) asks a new scale and a new place for the inset; n > 0 (the zone)
// a new centre and radius of the zone. The view's DET line is rewritten by
// the position of its parts (keeping a trailing comment) and the program is
// run again. A cancel changes nothing; a line that does not hold the five
// parts of a DET line is reported and left as it is.
void editarDetalhe(EstadoJanela& estado, int32_t n);

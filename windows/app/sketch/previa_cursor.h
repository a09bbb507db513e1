// The preview that follows the cursor while a pick waits: what the command
// would build if the user clicked now, by the preview mode the pick request
// was given (the kind of the cursor record), shown among the temporaries.
#pragma once
#include <string>

#include "model/elemento.h"
#include "windows/app/main/estado_janela.h"

// The element a sketch tool is building: the line modes leave their result
// here (the stepped line of Ctrl, the polar line); the axis line tool puts
// its line here before the pick of its end. Read by the tools after a pick.
extern Elemento elementoEmConstrucao;
// The snapped angle of the line preview while Ctrl is held: the angle word
// and the angle in degrees ("A45"), the text the line tools append to their
// statement; also shown in panel 4 of the status bar. Emptied when the line
// preview runs without Ctrl.
extern std::string textoAnguloPrevia;

// Recomputes the preview for the cursor position and shows it: called after
// every move over the sketch while a pick waits and after the keys of the
// drawing area, so that Shift and Ctrl act at once. Nothing while the 2D
// simulation runs. A pick reference that no longer names an element makes
// no preview. The keys held and the notable points are those of `estado`.
void atualizarPrevia(EstadoJanela& estado);

// The temporaries of the sketch: the figures a waiting pick shows over the
// drawing (the element or shape being defined, the crosshair, the dimension
// being placed, the two guide lines of the aligned cursor), drawn in XOR on
// the shown image only, never into the persistent drawing.
#pragma once
#include <cstdint>

#include "model/elemento.h"

// The crosshair through the cursor: its position, and its registration mark
// -1 while it is to be drawn. Written by the pick preview; cleared by
// `apagarTemporarios`(0).
extern Elemento cruzCursor;
// Non-zero while the dimension being placed (`cotaAtual`) is to be drawn
// among the temporaries. Written by the pick preview.
extern int32_t cotaPreviaAtiva;

// The callers' protocol: erase with 0, set the drawn flag of each figure to
// show (after changing its geometry), then draw with -1.
// 0: every temporary goes from the screen (the shown image is refreshed from
// the persistent drawing with the selection marks over it) and every drawn
// flag is cleared. -1: every temporary whose flag is set is drawn in XOR with
// the selection colour against the background, so that a second call takes
// it away again. The guide lines are the main window's tool state's: the
// erasing is asked for from every floor, through its hooks, with no tool
// state at hand.
void apagarTemporarios(int32_t desenhar = 0);

// The crosshair through `cruzCursor` across the whole view, with the pen
// as set.
void desenharCruzCursor();

// The point of the profile hanging on the cursor (`perfilEmMovimento`)
// nearest to (x, y) becomes the pick (`elementoAtual`) and is marked by a
// circle of the pick tolerance shown among the temporaries. Nothing while
// the profile has no element.
void marcarPontoNoPerfilEmMovimento(double x, double y);

// The show/hide statement (DES / PLOT, and ZOOM): which kinds of object, which
// single objects, which layers and which part of the drawing the sketch
// shows; and the saved view, which writes that statement from what is shown.
#pragma once
#include <cstdint>

#include "vocabulary/token.h"

// DES / PLOT / ZOOM with the kinds P, L, C, PF, CONJ (SET), DIM (each alone:
// all of the kind; with a number: that object, the kind's others hidden),
// PAG (LAYER) n (the visible layers; without a number all), XC, YC and LARG
// (WIDTH) or ALT (H) (the framed area; the other side follows the window). A
// kind no argument names is hidden. A run that keeps the user's view leaves
// the display alone. Arguments of other names are passed over, a layer
// outside 0 to 15 or an object number that names nothing shows nothing more.
// Returns 0.
int32_t executarComandoMostrar(const LinhaPrograma& linha);

// Writes the statement that gives back the current display (the kinds,
// objects and layers checked in the document tree and the view's centre and
// width) and stores it through the interpreter, which applies it.
void arquivarVistaAtual();

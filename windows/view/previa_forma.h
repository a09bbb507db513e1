// The preview of a standard shape being placed: while the second pick of a
// shape waits, the shape built from the first pick to the cursor follows the
// cursor on the sketch, drawn over the persistent drawing.
#pragma once
#include <cstdint>

#include "model/elemento.h"
#include "model/perfil.h"
#include "windows/view/modo_previa.h"

// The shape built for the preview; `previaAtiva` -1 while it holds one to
// draw, 0 when none. Written by `prepararPreviaForma`; emptied by
// `encerrarPreviaForma` when the placement's pick ends.
extern Perfil perfilEmDefinicao;
extern int32_t previaAtiva;
// The shape's two signed dimensions along and across its angle, from the
// first pick to the cursor; kept by `seguirCursorComForma`.
extern double larguraForma;
extern double alturaForma;

// Whether `modo` previews a shape: the rectangle from its corner, or one of
// the standard shapes (`formaRetangulo` to `formaRetanguloCentro`).
bool ehModoPreviaForma(ModoPrevia modo);

// Builds the shape of code `modo` from the reference point `ponto` with the
// dimensions `larguraForma` and `alturaForma` and the angle `anguloForma`
// into `perfilEmDefinicao` and marks it to be drawn. With a dimension of 0
// nothing is built and the last preview stays.
void prepararPreviaForma(ModoPrevia modo, const Elemento& ponto);

// The first pick of the shape being placed (the reference of the preview);
// set by the placement before its second pick.
void iniciarPreviaForma(const Elemento& primeiraEscolha);
// The cursor at world (x, y) while a shape's second pick waits with preview
// mode `modo`: the dimensions follow it and the shape is built, marked to be
// drawn among the temporaries. Nothing outside a placement (between the two
// calls around it).
void seguirCursorComForma(ModoPrevia modo, double x, double y);
// The first pick of the placement in progress (the shape's base point).
const Elemento& primeiraEscolhaDaForma();
// Shift held: the base point moves so that the shape, its size and turn
// kept, has its corner under the cursor at world (x, y); the base is snapped
// as the cursor is and named by its coordinate pair, which becomes the pick
// reference. Nothing outside a placement.
void moverBaseDaForma(double x, double y);
// Whether Shift moved the base point during the placement in progress.
bool baseDaFormaMovida();
// The placement's pick ended: the preview goes from the sketch.
void encerrarPreviaForma();

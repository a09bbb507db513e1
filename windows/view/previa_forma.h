// The preview of a standard shape being placed: while the second pick of a
// shape waits, the shape built from the first pick to the cursor follows the
// cursor on the sketch, drawn over the persistent drawing.
#pragma once
#include <cstdint>

#include "model/elemento.h"
#include "model/perfil.h"

// The shape built for the preview; `previaAtiva` -1 while it holds one to
// draw, 0 when none. Written by `prepararPreviaForma`; emptied by
// `encerrarPreviaForma` when the placement's pick ends.
extern Perfil perfilEmDefinicao;
extern int32_t previaAtiva;
// The shape's two signed dimensions along and across its angle, from the
// first pick to the cursor; kept by `seguirCursorComForma`.
extern double larguraForma;
extern double alturaForma;

// Whether `modo` (the kind of the cursor record) is the preview code of a
// shape: 1 and 21 rectangle from its corner, 22 circle, 23 oblong, 24
// ellipse, 26 slot key, 27 half moon, 28 sector, 29 circular oblong, 30 to
// 32 the I, T and L sections, 33 rectangle about its centre.
bool ehModoPreviaForma(int32_t modo);

// Builds the shape of code `modo` from the reference point `ponto` with the
// dimensions `larguraForma` and `alturaForma` and the angle `anguloForma`
// into `perfilEmDefinicao` and marks it to be drawn. With a dimension of 0
// nothing is built and the last preview stays.
void prepararPreviaForma(int32_t modo, const Elemento& ponto);

// The first pick of the shape being placed (the reference of the preview);
// set by the placement before its second pick.
void iniciarPreviaForma(const Elemento& primeiraEscolha);
// The cursor at world (x, y) while a shape's second pick waits with preview
// mode `modo`: the dimensions follow it and the shape is built, marked to be
// drawn among the temporaries. Nothing outside a placement (between the two
// calls around it).
void seguirCursorComForma(int32_t modo, double x, double y);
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

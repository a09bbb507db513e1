// The drawing of dimensions, notes and free texts on the current view: the
// whole visible set in a layer pass, one record with the current pen, and one
// dimension of the table marked in the selection colour on the screen only.
#pragma once
#include <cstdint>

#include "model/cota.h"

// Every visible dimension of the current layer pass, in the dimensions'
// colour and width (the print width while printing).
void desenharTodasCotas();
// Draws the record with the current pen and sets its `pontoTexto`, the point
// the text was drawn at.
void desenharCotaNaVista(Cota& cota);
// Dimension n of the table in the selection colour, on the screen only: the
// mark vanishes at the next refresh of the surface.
void evidenciarCota(int32_t numero);
// A dimension being placed, drawn over the persistent drawing on the screen
// only (it vanishes at the next refresh), in the selection colour.
void desenharCotaTemporaria(Cota& cota);

// The hatch pattern palette: a small tool window of six buttons, one per
// hatch pattern (each standing for a material), from which the parameter
// panel takes the hatch type of a "#" row.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "windows/app/sketch/janela_paleta.h"
#include "platform/widgets/cursor.h"

// The palette's own state. `padraoEscolhido` is the result: 0 while the
// palette is open and after a close without a choice; the chosen button's
// pattern, 1 to 6, after a choice. `ponteiro` is the pointer's screen
// position when the palette was activated, put back when it goes.
struct EstadoPaletaHachura {
    int32_t padraoEscolhido = 0;
    plataforma::PontoTela ponteiro;
};
EstadoPaletaHachura& estadoPaletaHachura();

// The palette's window, created on first use at the drawing area's top-left
// corner and kept (later showings reuse the place it last had).
JanelaPaleta& paletaHachura();

// Shows the palette modally; the pattern chosen afterwards (0 none).
int32_t escolherPadraoHachura();

// The picture of hatch type `tipo` (1 to 6) on a button: 24 by 24 pixels, row
// by row, black lines on white as the pattern lies on the drawing.
inline constexpr int ladoImagemHachura = 24;
std::vector<int32_t> imagemPadraoHachura(int tipo);

// The background picture under the sketch: the picture statement that loads
// it, its size and place in the world, and its drawing under the document.
#pragma once
#include <cstdint>
#include <functional>

#include "vocabulary/token.h"
#include "platform/widgets/bitmap.h"

// The picture's state, all 0 after every new-session reset. Written by the
// picture statement (and by the picture's origin, angle and scale
// statements); read by the drawing.
struct EstadoImagemFundo {
    double alturaImagem = 0;              // millimetres; 0: no picture loaded
    double larguraImagem = 0;             // millimetres
    double alturaImagemPixels = 0;
    double larguraImagemPixels = 0;
    double milimetrosPorPixelImagem = 0;  // always alturaImagem / alturaImagemPixels
    // The world origin measured from the picture's lower-left corner: the
    // picture covers x from -deslocamentoImagemX to -deslocamentoImagemX +
    // larguraImagem, and y alike.
    double deslocamentoImagemX = 0;
    double deslocamentoImagemY = 0;
};
extern EstadoImagemFundo imagemFundo;
// The pixels of the last picture loaded. They outlive a reset, but nothing is
// drawn while `alturaImagem` is 0.
extern plataforma::Bitmap bitmapImagemFundo;

// The display buttons "r5" (show) and "r6" (negative) of the picture bar as
// the drawing reads them; both up at start-up.
struct BotoesImagemFundo {
    bool mostrar = false;
    bool negativo = false;
};
extern BotoesImagemFundo botoesImagemFundo;

// The picture state back to "no picture" (the bitmap stays), the angle with it.
void reiniciarImagemFundo();

// BMP = file [, ppi]: loads the picture file, sized by its pixels at `ppi`
// points per inch (300 when absent) and centred on the world origin, and
// presses the show button. 0, or 1 after a reported failure (missing file,
// unreadable or too large picture, a resolution of 0 or less), with the
// picture state as it was.
int32_t carregarImagemFundo(LinhaPrograma& linha);

// Draws the picture on the current surface for the current view, or adds its
// rectangle to the extents box during the extents pass; only while a
// display button is down, never in the print preview.
void desenharImagemFundo();

// Texts on the sketch, the print page and the pictures: one or several lines
// anchored at a world point with nine alignments (and the tolerance part of a
// dimension text at half height), one line at a pixel position, and the
// alignment of the texts painted next.
#pragma once
#include <cstdint>
#include <string>

#include "model/parametros_sistema.h"

// The alignment the next painted text takes: `h` -1 right, 0 centre, any
// other left; `v` 0 base line, 1 bottom, any other top. Set by
// `definirAlinhamentoTexto`; left and top after every text written.
struct AlinhamentoTexto {
    int32_t horizontal = 1;
    int32_t vertical = -1;
};
extern AlinhamentoTexto alinhamentoTexto;
void definirAlinhamentoTexto(int32_t alinhamentoH, int32_t alinhamentoV);

// Writes `texto` at the world point (x, y, z) of the current view, `altura`
// world units high, turned by `angulo` radians plus the view's rotation, in
// the face, weight and slant of `fonte`. Lines are separated by a carriage
// return and line feed; in a one-line text the part after the first "^" is a
// tolerance ("upper,lower", or one value for both) written at half height
// after the main text. Without `comLetras` (and in the extents pass) only the
// frame of the text is drawn. Alignments as `definirAlinhamentoTexto`. Nothing is
// drawn when the height is below one pixel.
void escreverTextoNaVista(double x, double y, double z, double altura, double angulo, const std::string& texto,
                          const Fonte& fonte, bool comLetras, int32_t alinhamentoH, int32_t alinhamentoV);

// One line at a pixel position, left and top aligned, `altura` pixels high,
// turned by `angulo` radians plus the view's rotation, in the text font of
// the settings, bold when `negrito`.
void escreverTextoRotacionado(int32_t xPixel, int32_t yPixel, double altura, double angulo, const std::string& texto,
                              bool negrito);

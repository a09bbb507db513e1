// Texts on the drawing: the font made for a height in world units and an
// angle, widths in world units, and texts of one or more lines anchored at a
// world point with nine alignments, a tolerance after "^" drawn at half height.
#pragma once
#include <cstdint>
#include <string>

#include "model/parametros_sistema.h"

// The font last made by `criarFonte`: its face, its height in pixels and its
// angle in radians. Written by `criarFonte`; kept until the next one.
struct FonteCriada {
    std::string nome;
    int32_t alturaPixels = 0;
    double angulo = 0;
};
extern FonteCriada fonteCriada;

// Makes the font of `fonte`'s face for a text `altura` world units high at
// `escala` world units per pixel, turned `angulo` radians; true when its
// height rounds to at least one pixel.
bool criarFonte(double altura, double angulo, const Fonte& fonte, double escala);

// The width in world units (at the current view's scale) of a one-line text
// in the font last made, and of its part before the first "^".
double calcularLarguraTexto(const std::string& texto);
double calcularLarguraSemTolerancia(const std::string& texto);

// Draws `texto` anchored at the world point (x, y, z) of the current view,
// `altura` world units high, turned `angulo` radians plus the view's turn.
// `modo` below 1 draws only the text's frame (so does the extents pass).
// alinhamentoH: -1 right, 0 centre, other left; alinhamentoV: 0 base line,
// 1 bottom, other top. Lines are separated by a carriage return and a line
// feed; a one-line text's part after "^" is its tolerance, "upper,lower",
// drawn at half height after the main text.
void escreverTextoNaVista(double x, double y, double z, double altura, double angulo, const std::string& texto,
                          const Fonte& fonte, int32_t modo, int32_t alinhamentoH, int32_t alinhamentoV);

// The one placement transform of profiles and single elements (move the
// reference point to the origin, scale and mirror, rotate, move to the
// target) and the mirror image of a profile about an axis.
#pragma once
#include <cstdint>

#include "model/elemento.h"
#include "model/perfil.h"

// A point P becomes Rot(angulo) * (espelhoX * escalaX * (Px - xReferencia),
// espelhoY * escalaY * (Py - yReferencia)) + (dx, dy); the element's box is
// recomputed. With all four factors exactly 1 the element is only moved and
// turned, never rebuilt from its end points. An arc reverses where an odd
// number of the factors is negative. A circle under unequal scales is an
// ellipse no element holds: it keeps the mean size of the two scales, and a
// caller that scales unequally follows the ellipse itself.
void transformarElemento(Elemento& elemento, double angulo, double xReferencia, double yReferencia, double dx,
                         double dy, double escalaX, double escalaY, int32_t espelhoX, int32_t espelhoY);

// Transforms every element, and every named auxiliary element that has an
// element beside it, about the profile's own reference point (which stays
// as it is); then the box and `chave` (the reference point's coordinates).
// It does not chain, colour, store or draw.
void transformarPerfil(Perfil& perfil, double angulo, double dx, double dy, double escala, int32_t espelhoX,
                       int32_t espelhoY);

// Mirrors every element of the record in place about the X axis (`eixo` 1)
// or the Y axis (2); the element order stays, so the orientation turns over.
// Other axis codes change nothing.
void espelharPerfilNoEixo(Perfil& perfil, int32_t eixo);

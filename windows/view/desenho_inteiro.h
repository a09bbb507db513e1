// The statements that change the whole drawing at once: the origin statement
// (ZERO) and the background picture's alignment (OBMP origin, ABMP angle,
// WBMP scale), over the three whole-drawing transforms they rest on.
#pragma once
#include <cstdint>

#include "vocabulary/token.h"
#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// The whole-drawing transforms. Each walks every geometry table of the
// document (points, lines, circles, the elements and auxiliary elements of
// every profile, the points of every set, the two elements of every
// dimension, the entry points) and changes the stored records in place; the
// element, profile and set boxes and the profile polygons are brought up to
// date. Only points, lines and circles move: the line-like and point-like
// variants of profile element lists keep their geometry.
//
// The point (dx, dy) becomes the origin.
void moverOrigemDesenho(double dx, double dy);
// Turns everything counter-clockwise by `angulo` radians about the origin.
void girarDesenho(double angulo);
// Multiplies every coordinate and radius by `fator` (above 0).
void escalarDesenho(double fator);
// Moves the origin to the point and re-fits the sketch view to the drawing,
// also during a program run; then redraws.
void moverOrigemParaPonto(const Elemento& ponto);

// ZERO, point [, A degrees]: the point becomes the origin, then the drawing
// turns counter-clockwise about it by the angle. The background picture stays
// where it was. Outside a run the view follows the drawing and is fitted to
// it. 0, or 86 after reporting a point that is not stored (nothing moves).
CodigoMensagem executarZERO(const LinhaPrograma& linha);
// OBMP, point: the point becomes the origin of the drawing and of the
// background picture, which moves with the drawing; the view is fitted.
// 0, or 86 as ZERO.
CodigoMensagem executarOBMP(const LinhaPrograma& linha);
// WBMP, point, point, D length: scales the drawing and the background picture
// so that the two points lie `length` apart. Without a picture, with other
// than three arguments or with a length of 0 nothing changes (a negative
// length counts as its size; an inch session multiplies it by 25.4). 0; 86 as
// ZERO; 44 after reporting two coincident points (no scale can part them).
CodigoMensagem executarWBMP(const LinhaPrograma& linha);
// ABMP, degrees: turns the drawing clockwise by the angle and keeps it as the
// picture's angle (replacing the previous one), which the view subtracts from
// its rotation. An angle of 0 changes nothing. 0, or 113 after reporting a
// line without an angle.
CodigoMensagem executarABMP(const LinhaPrograma& linha);

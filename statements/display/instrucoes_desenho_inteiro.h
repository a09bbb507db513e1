// The statements that change the whole drawing at once: the origin statement
// (ZERO) and the background picture's alignment (OBMP origin, ABMP angle,
// WBMP scale). Each reads its own arguments; the transforms of the stored
// records are the kernel's (kernel/profiles/transformacoes_desenho.h).
#pragma once

#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"

// ZERO, point [, A degrees]: the point becomes the origin, then the drawing
// turns counter-clockwise about it by the angle. The background picture stays
// where it was. Outside a run the view follows the drawing and is fitted to
// it. 0, or 86 after reporting a point that is not stored (nothing moves).
CodigoMensagem executarZERO(const LinhaPrograma& linha);
// OBMP, point: the point becomes the origin of the drawing and of the
// background picture, which moves with the drawing; the view follows the
// drawing and is fitted to it, also during a run. 0, or 86 as ZERO.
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

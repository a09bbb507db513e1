// The pictures on the keys of the nesting key pad, drawn with the platform's
// own drawing surface: arrows for the moves, turning arrows, the mirror axes,
// the parameters, the collision control, apply, help and repeat.
#pragma once

#include "platform/widgets/bitmap.h"

// The side of a key's picture, in pixels (the keys are 28 pixels square).
inline constexpr int ladoFiguraTeclaEncaixe = 24;

// The picture of the pad's key `indice` (0 to 14); empty (no pixels) for the
// key that keeps its caption (13, ESC) and for any other index. Pixels
// outside the figure are -1 (transparent).
plataforma::Bitmap figuraTeclaEncaixe(int indice);

// The picture statement (BMP): loads the background picture under the sketch
// and sizes and places it in the world (model/imagem_fundo.h).
#pragma once
#include <cstdint>

#include "platform/bitmap.h"
#include "vocabulary/token.h"

// The pixels of the last picture loaded. They outlive a reset, but nothing is
// drawn while `imagemFundo.alturaImagem` is 0. Written by the picture
// statement; read by the sketch's drawing.
extern plataforma::Bitmap bitmapImagemFundo;

// BMP = file [, ppi]: loads the picture file, sized by its pixels at `ppi`
// points per inch (300 when absent) and centred on the world origin, and
// switches the picture on (`botoesImagemFundo.mostrar`). 0, or 1 after a
// reported failure (missing file, unreadable or too large picture, a
// resolution of 0 or less), with the picture state as it was.
int32_t carregarImagemFundo(LinhaPrograma& linha);

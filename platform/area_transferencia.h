// The clipboard's picture: a reduced copy of a drawing surface put on it as
// a bitmap, and the picture it holds read back.
#pragma once

#include "platform/controles.h"
#include "platform/superficie.h"

namespace plataforma {

// The shown image of `superficie` reduced to 1/`divisor` of its width and
// height (at least one pixel each) replaces the clipboard's content. False
// when there is no clipboard.
bool copiarImagemReduzida(const SuperficieRaster& superficie, int divisor);

// The picture the clipboard holds; empty (0 by 0) when it holds none.
Imagem imagemDaAreaTransferencia();

}  // namespace plataforma

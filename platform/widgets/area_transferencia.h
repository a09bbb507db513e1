// The clipboard: a reduced copy of a drawing surface put on it as a bitmap,
// the picture it holds read back, and plain text put and read.
#pragma once

#include <string>

#include "platform/widgets/controles.h"
#include "platform/widgets/superficie.h"

namespace plataforma {

// The shown image of `superficie` reduced to 1/`divisor` of its width and
// height (at least one pixel each) replaces the clipboard's content. False
// when there is no clipboard.
bool copiarImagemReduzida(const SuperficieRaster& superficie, int divisor);

// The picture the clipboard holds; empty (0 by 0) when it holds none.
Imagem imagemDaAreaTransferencia();

// Empties the clipboard and puts `texto` on it; false when there is no clipboard.
bool copiarTextoAreaTransferencia(const std::string& texto);
// The text the clipboard holds ("" when none).
std::string textoDaAreaTransferencia();

}  // namespace plataforma

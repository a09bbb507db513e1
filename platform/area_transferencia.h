// The system clipboard: a picture put on it, and the size of the picture it
// holds.
#pragma once

#include "platform/superficie.h"

namespace plataforma {

// Empties the clipboard and puts the surface's shown image on it.
void copiarImagemParaAreaTransferencia(const SuperficieRaster& superficie);
// The size of the picture on the clipboard; false when it holds none.
bool tamanhoImagemAreaTransferencia(int& largura, int& altura);

}  // namespace plataforma

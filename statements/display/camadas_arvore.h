// The layer nodes of the document tree: their refresh from the layer masks,
// and the first free layer.
#pragma once
#include <cstdint>

#include "statements/display/instrucoes_camadas.h"

// The lowest layer from 1 to numLayers that holds nothing; 15 when none.
int32_t obterPrimeiroLayerLivre();

// Makes layer k current when k >= 0, then brings the check of every layer
// node of the tree in line with the visible-layer mask.
void atualizarCamadasNaArvore(int32_t k);

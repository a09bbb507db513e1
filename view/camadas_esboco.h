// The layer statements that act on a layer as a whole and the layer nodes of
// the document tree: the layer-origin statement (OPAG / OLAYER), which moves
// and turns everything on one layer, and the refresh of the layer nodes.
#pragma once
#include <cstdint>

#include "language/token.h"

// OPAG n [, P point] [, A degrees]: every object of layer n is moved so that
// the point goes to the origin, then turned by the angle about it; then zoom
// to extents and redraw. Returns 0, or 1 after reporting a bad argument
// (nothing is moved then).
int32_t executarOPAG(const LinhaPrograma& linha);

// Makes layer k current when k >= 0, then brings the check of every layer
// node of the tree in line with the visible-layer mask.
void atualizarArvoreLayers(int32_t k);

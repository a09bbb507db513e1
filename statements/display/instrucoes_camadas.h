// The statements on layers as the sketch shows them: the current layer (PAG /
// LAYER n) with its nodes in the document tree, the visible layers (VISU /
// VIEW) and the layer origin (OPAG / OLAYER), which moves and turns
// everything on one layer.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"

// The highest layer number that has a node in the tree's layer branch (1 as
// the tree is built with layers 0 and 1; never above 15). Raised by
// `definirLayerAtual`; set back to 1 where the main window builds the tree.
extern int32_t numLayers;

// The layer statement (PAG / LAYER n): makes layer n current and visible.
// A layer outside 0 to 15 is refused with message 113 (the masks have no bit
// for it) rather than ignored. Returns 0 or 113.
CodigoMensagem executarComandoLayerAtual(const LinhaPrograma& linha);
// Makes layer n current and visible, records it as the layer of the last
// layer statement, and gives the tree the nodes up to layer n + 1 (at most
// 15), the node of n tagged with the line being run and checked. Returns 0.
int32_t definirLayerAtual(int32_t n);
// The tree node of layer n under the node "layer" (when the tree has it).
void adicionarNoLayer(int32_t n);

// The VISU / VIEW statement: exactly the layers of its layer arguments become
// visible (none without one), then the sketch is redrawn. Returns 0.
int32_t definirLayersVisiveis(const LinhaPrograma& linha);

// OPAG n [, P point] [, A degrees]: every object of layer n is moved so that
// the point goes to the origin, then turned by the angle about it; then zoom
// to extents and redraw. Returns 0, or 1 after reporting a bad argument
// (nothing is moved then).
int32_t executarOPAG(const LinhaPrograma& linha);

// The statements that move and copy geometry between the layers of the
// drawing: MOVER/MOVE gives the listed objects another layer, COPIAR/COPY
// makes copies on the current layer by executing one composed statement per
// object, and the copy of a whole imported layer.
#pragma once
#include <cstdint>
#include <string>

#include "vocabulary/token.h"

// The move statement: every listed point, line, circle, profile and set gets
// the layer of the last layer parameter (0 when there is none). Returns 0, or
// 1 after reporting message 1 (an object number not in use), 113 (a parameter
// that is neither a layer nor an object, or a layer outside 0 to 15). The
// objects before a failing parameter stay moved.
int32_t executarComandoMudarLayer(LinhaPrograma& linha);

// The copy statement: each listed object that lies on another layer than the
// current one is copied onto the current layer. An object of a pickable layer
// is copied by reference (a new object defined as equal to it, a set as the
// union of that one set; not stored:
// the stored copy statement makes it again at every run); one of a layer that
// cannot be picked (filled by a drawing import) by its definition in
// coordinates, stored in the program. With the all keyword as first parameter
// the whole non-pickable layer is copied (copiarTudoParaPagina). Failures as
// for the move statement; a composed statement that fails is reported by its
// own handler and the copy goes on.
int32_t executarComandoCopiar(LinhaPrograma& linha);

// Copies, by their definitions stored in the program, every point made by the
// drawing import, every line and circle and every dimension of the single
// layer that cannot be picked. Nothing when every layer can be picked or when
// more than one cannot. Returns 0.
int32_t copiarTudoParaPagina();

// The drawing import's copy: the whole imported layer (`tudo`) or the objects
// chosen in the parameter screen DXF5 (shown with every layer pickable; a
// cancelled screen copies nothing), by a copy statement that is not stored.
void copiarGeometriaDXF(int16_t& tudo);

// Detail views: the DET statement that adds a magnified inset of a circular
// region of the drawing, and the deletion of a view by its number.
#pragma once
#include <cstdint>

#include "vocabulary/token.h"
#include "texts/codigo_mensagem.h"

// DET, P<centre>, R<radius>, P<placement>, ESC<scale>: adds detail view n
// (DET1, DET2 ... in statement order): an inset of radius |R| × |ESC| at the
// placement point showing the region of radius |R| around the centre. Result
// 0; on a word it does not know, a point that does not exist or a missing
// argument it fails with its message and stores nothing.
CodigoMensagem executarDET(LinhaPrograma& linha);


// Deletes detail view n (the later ones move down and are renamed); numbers
// outside the table are ignored.
void cancelarDetalhe(int32_t numero);


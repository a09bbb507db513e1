// The background picture's drawing under the sketch's document; the picture
// statement loads it (statements/display/instrucao_imagem.h) and its place
// and switches are model state (model/imagem_fundo.h).
#pragma once

#include "model/imagem_fundo.h"

// Draws the picture on the current surface for the current view, or adds its
// rectangle to the extents box during the extents pass; only while a
// display button is down, never in the print preview.
void desenharImagemFundo();

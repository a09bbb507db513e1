// The picture bar of the main window: reading a background picture through
// its dialog, aligning the drawing with it, and its two display switches.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <string>

// The action of a key of the picture bar. "r1" asks for the file and the
// resolution and stores the picture statement; "r2" (origin by a pick), "r3"
// (angle from two picks) and "r7" (scale from two points and their true
// distance) store the alignment statements; "r4" moves points by picks,
// rewriting their lines; "r5" and "r6" are switches the redraw reads
// (nothing here). False for a key without a command, which the caller
// reports.
bool executarBotaoImagem(EstadoJanela& estado, const std::string& chave);

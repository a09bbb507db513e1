// The picture bar of the main window: reading a background picture through
// its dialog and the two display switches of the picture.
#pragma once
#include <string>

// The action of a key of the picture bar. "r1" asks for the file and the
// resolution and stores the picture statement; "r5" and "r6" are switches
// the redraw reads (nothing here). False for a key without a command here
// (the alignment keys, whose statements are not built), which the caller
// reports.
bool executarBotaoImagem(const std::string& chave);

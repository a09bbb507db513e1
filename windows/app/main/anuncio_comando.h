// What a command did, said in the status bar's first panel. The end of every
// command empties the panels; a line announced while it ran stays there
// until the next command starts.
#pragma once
#include <string>

void anunciarNoStatus(const std::string& texto);
// The line announced by the command running (the dispatcher empties it when
// a command starts and shows it again when the command ends).
std::string& anuncioDoComando();

// The saved view: writes the show statement (statements/display/
// instrucao_mostrar.h) from what the sketch shows.
#pragma once

// Writes the statement that gives back the current display (the kinds,
// objects and layers checked in the document tree and the view's centre and
// width) and stores it through the interpreter, which applies it.
void arquivarVistaAtual();

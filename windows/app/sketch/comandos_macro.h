// The macro menu's statement commands: each asks for its values in the
// parameter panel (or for none), composes one statement of the command
// language and executes it in store mode.
#pragma once
#include <string>

#include "windows/app/main/estado_janela.h"

// Runs the command of the macro menu or bar key ("r1" to "r14"); keys whose
// command is not there yet say so (message 37), any other key does nothing.
// Its dialogs work on `estado`.
void executarComandoMacro(EstadoJanela& estado, const std::string& chave);

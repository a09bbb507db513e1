// The interaction of the floors below the windows carried out by the windows:
// message boxes, the mouse pointer, the main window's progress strip, the key
// state the window feeds and the event pump.
#pragma once
#include "platform/interacao.h"

namespace plataforma {

// The one implementation through the windows, which the wiring puts in force
// at start-up.
Interacao& interacaoJanelas();

}  // namespace plataforma

// The corner relief command of the profile menu: its dialog composes one
// ALIVIO statement.
#pragma once
#include "windows/app/main/estado_janela.h"

// Asks for the profiles, the relief radius, the gap and whether the original
// profiles are replaced (table "PFALI"), and stores the relief statement. A
// gap larger than the radius is refused (message 2) and the dialog shown
// again, as it is after a statement that failed; a cancelled dialog ends the
// command.
void montarComandoPFALI(EstadoJanela& estado);

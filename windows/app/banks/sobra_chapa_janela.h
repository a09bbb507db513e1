// Archiving what is left of the sheet as a remnant: the dialog, the four
// ways of outlining the remnant (the sheet less the parts, drawn rectangles
// with or without the parts taken off, a drawn polygon) and its confirmation.
#pragma once

#include "model/perfil.h"
#include "windows/app/main/estado_janela.h"

// The nesting menu's "Save leftover": asks the bank and the remnant's name,
// outlines the remnant as chosen, shows it filled and, confirmed, stores it
// in the remnant bank. Without a sheet it says so (message 833). The picks
// wait on `estado`.
void arquivarSobraDeChapa(EstadoJanela& estado);

// One rectangle from two picked corners; no elements when a pick is cancelled.
Perfil pedirRetanguloSobra(EstadoJanela& estado);

// A polygon from picked points, closed round the right of the sheet when a
// pick is cancelled; no elements when the first pick is cancelled.
Perfil pedirPoligonoSobra(EstadoJanela& estado);

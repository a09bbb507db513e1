// The hatching command of the profile-operations bar: the hatching dialog
// composes one HACH statement.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <string>

// Asks for the hatching parameters (table "HACH"; angle, spacing and colour
// kept from the last use) and stores the HACH statement they make. The
// marked picks are emptied in every case.
void montarComandoHACH(EstadoJanela& estado);

// Each item of the list `texto` that names a profile becomes the island
// reference ("PF2, pf3" becomes "PFI2, PFI3"); an item written as an island
// already stays as it is ("PFI3" never becomes "PFII3").
void trocarPFporPFI(std::string& texto);

// The hatching command of the profile-operations bar: the hatching dialog
// composes one HACH statement.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <string>

// Asks for the hatching parameters (table "HACH"; angle, spacing and colour
// kept from the last use) and stores the HACH statement they make. The
// marked picks are emptied in every case.
void montarComandoHACH(EstadoJanela& estado);

// Every profile keyword of `texto` becomes the inverted-profile keyword,
// from left to right, the search going on one character after each
// replacement ("PF2, PF3" becomes "PFI2, PFI3").
void trocarPFporPFI(std::string& texto);

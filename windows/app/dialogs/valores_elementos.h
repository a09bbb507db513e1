// The per-element value grid: one value per element of a profile, typed row
// by row in the calculator and handed back as one text ("e1,a0,e3,a15").
#pragma once
#include <string>

#include "windows/app/dialogs/janelas_valores.h"

JanelaGrade& janelaValoresElementos();
// Shows the grid for the profile named by `perfil` (the profile keyword and
// its number); the result text when confirmed, "" when cancelled or when
// `perfil` names no profile with elements (that is said in a message).
std::string editarValoresElementos(const std::string& perfil);
// The result text of the grid as it stands.
std::string textoValoresElementos();

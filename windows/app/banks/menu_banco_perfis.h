// The nesting menu and bar: each key of the stored-profiles and nesting
// commands handed to its command.
#pragma once
#include <string>

#include "windows/app/main/estado_janela.h"

// The nesting key `chave` ("r1" to "r17"): the remnant bank, the nesting
// bank, the remnant turned or mirrored, the entry points moved, the edit of
// placements, the deletion of every placement or cut, the automatic nesting,
// the nesting information and the filling of the sheet. False when the key is
// none of them. The commands' picks wait on `estado`.
bool executarMenuBancoPerfis(EstadoJanela& estado, const std::string& chave);

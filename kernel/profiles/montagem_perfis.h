// Building a profile element by element: an empty list, an element appended
// after the ones in use, and the arcs' angles brought to their usual range.
#pragma once

#include "model/elemento.h"
#include "model/perfil.h"

// An empty element list (one spare record, none in use).
void iniciarElementos(Perfil& perfil);
// Appends at index numElementos, growing the list when needed.
void anexarElemento(Perfil& perfil, const Elemento& e);
// Normalises the angles of every arc of the profile.
void normalizarArcosPerfil(Perfil& perfil);

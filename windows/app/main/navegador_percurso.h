// The profile browser over a tool path hit on the sketch.
#pragma once

#include "model/elemento.h"
#include "model/perfil.h"

class JanelaPrincipal;

// A tool path hit on the sketch at `cursor`: the browser walks it (as
// profile 0, named by the profile keyword and 0), standing on the
// element hit, or on the summary when the click lies on none.
void mostrarPercursoNoNavegador(JanelaPrincipal& janela, const Perfil& percurso, const Elemento& cursor);

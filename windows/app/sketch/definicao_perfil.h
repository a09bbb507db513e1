// The profile definition command in the windows: the chaining
// (statements/profiles/encadeamento_perfis.h) run with the main window's
// bars, picks and sketch.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "statements/profiles/encadeamento_perfis.h"

class EstadoJanela;

// The command. The elements come as `modo` says, `lista` holding the names
// of listaImportada. Profiles picked or selected are stored in the program.
// Returns 1 when the user left with Esc at a first pick or with Abandon,
// else 0.
int32_t definirPerfilInterativo(EstadoJanela& estado, ModoDefinicaoPerfil modo, const std::string& lista);

// The profiles of the drawing an import has just read: its selectable lines
// and circles merged and trimmed, then chained (ModoDefinicaoPerfil::listaImportada). 0.
int32_t gerarPerfisDaGeometria(EstadoJanela& estado);

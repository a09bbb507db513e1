// Reversal of a profile's direction, its mirror images about the axes and
// about one of its own lines, and the PF forms that run them (INV, ESPEL,
// EX / EY).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/perfil.h"
#include "kernel/profiles/perfis.h"



// PF n, INV (profile n in place, keeping its name) or INV, PF a, PF b (each
// stored again named "PF"; a failing profile is reported and the others
// still run). 0 for success.
CodigoMensagem inverterPerfis(LinhaPrograma& linha);
// PF n, ESPEL, E k: completes profile n by its mirror image about its line
// number k, stored in its place named "PFESP". 0 for success.
CodigoMensagem espelharPerfil(LinhaPrograma& linha);
// PF t, EX, PF a, PF -b (or EY): the mirror images of the profiles about the
// X or Y axis under t, t + 1, ...; a negative number also reverses. 0 for
// success.
CodigoMensagem refletirPerfilXY(LinhaPrograma& linha);

// The interactive reversal: picks profiles one after another and runs
// "INV, <reference>" in store mode for each, until a pick gives no reference.
void inverterPerfisSelecionados();

// What the interactive reversal needs of the sketch's picking (windows floor).
// Unconnected, the tool ends at once without running anything.
namespace servicosInversao {
// A pick of the kinds in the pick mask `mascara` (16: profiles); the picked
// reference text, empty when the user ends the tool.
extern std::function<std::string(int32_t mascara)> apontarReferencia;
// Empties the list of picked elements shown in the selection colour.
extern std::function<void()> limparSelecao;
}  // namespace servicosInversao


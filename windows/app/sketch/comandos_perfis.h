// The profile commands of the Profiles bar and the profile-operations bar
// that work by picking profiles on the sketch: the offset (its dialog, then
// one statement per picked profile, on the side of the click) and the
// addition, subtraction and intersection of the picked profiles.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>
#include <string>
#include <vector>

// A profile picked on the sketch or in the tree: its reference ("PF3");
// empty when the pick was cancelled or the user said done with the confirm
// button or Enter (then `cancelado`: the picks end), or when it hit no
// profile.
std::string escolherPerfil(EstadoJanela& estado, bool& cancelado);
// The pick's emphasis taken off the sketch.
void limparMarcas();

// Shows the offset dialog, then asks for profiles one after another until a
// pick is cancelled; each gives one OFFSET statement, outwards when the click
// lies outside the profile and inwards when inside.
void montarComandoPFOFF(EstadoJanela& estado);

// The statement of a boolean of the profiles `nomes` (in pick order):
// `operacao` 0 addition, 1 subtraction (every profile after the first with
// a minus sign), 2 intersection (every one with a minus sign); the result
// takes the first profile's place; the originals are deleted when
// `cancelar`. Empty when no profile is named.
std::string comporLinhaCombinacao(const std::vector<std::string>& nomes, int32_t operacao, bool cancelar);

// Profiles picked one after another (a second pick of one takes it out),
// until a pick is cancelled; then their boolean is stored and run. A failing
// statement (reported) asks for the picks again; none picked ends it.
void combinarPerfisSelecionados(EstadoJanela& estado, int32_t operacao, bool cancelar);

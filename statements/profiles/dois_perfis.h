// Two-profile definitions: one profile whose element list is an upper
// outline and whose auxiliary list is a lower outline, paired piece by piece
// (for bevel and ruled cuts).
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/perfil.h"

// DPF n (TWOPF n), EE | PP, PF a, PF b: by elements (equal counts) or point
// to point (equal numbers of synchronism points, each stretch between them
// divided in proportion to length). 0; 1 after message 113; otherwise the
// number of the message reported (38, 39, 59, 60); nothing stored then.
CodigoMensagem executarDoisPerfis(LinhaPrograma& linha);

// The point elements of the profile's list.
int32_t contarPontosPerfil(const Perfil& perfil);
// The elements a two-profile pairs: points, lines and arcs whose radius is
// above 0.001 (kind 0 counts too).
int32_t contarElementosPerfil(const Perfil& perfil);

// Pairs the upper and lower lists point to point into `resultado` (elements
// and auxiliaries of equal counts). False when the synchronism points differ
// in number.
bool emparelharPontoAPonto(const Perfil& superior, const Perfil& inferior, Perfil& resultado);


// Points along profiles: the PCPF statement inserts given points and the
// crossings of given lines into the element lists of profiles, each point
// splitting the element it lies on, and re-orders each profile to begin at
// the first of them (the synchronism points of the two-profile definitions).
#pragma once
#include <cstdint>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// PCPF (PFCP), PF a, ..., L b, ..., P c, ..., [EP]: 0, or 1 after message
// 113 (a word it does not take), 61 (no such profile) or 1 (no such line or
// point), with nothing changed.
CodigoMensagem executarPCPF(LinhaPrograma& linha);

// Removes doubled point elements: of two points in a row the second goes;
// the last and the first only when they lie within 0.001 of each other.
void removerPontosConsecutivos(Perfil& perfil);


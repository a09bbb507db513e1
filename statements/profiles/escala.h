// The PFESC statement: profiles, sets and points scaled about the origin with
// separate X and Y factors, and profiles and points moved with them unscaled.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/perfil.h"

// True when 1 <= n <= maiorNumeroPerfil and profile n has elements; otherwise
// reports message 61 and returns false.
bool verificarPerfilExistente(int32_t n);

// The profile scaled by (sx, sy) about the origin: points and lines through
// the scaled points, arcs kept arcs when sx equals sy, otherwise chains of
// lines within the arrow. Degenerate arcs are dropped.
Perfil escalarPerfil(const Perfil& perfil, double sx, double sy, double flecha);

// PFESC / PFSCA, PF n | CONJ n | P n | XESC sx | YESC sy | CIL a | REPF n | REP n.
// 0 on success, 1 after a reported failure (nothing changed).
CodigoMensagem executarPFESC(LinhaPrograma& linha);

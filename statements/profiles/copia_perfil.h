// The PF statement's APLICA form: a placed copy of a stored profile.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// PF n, APLICA / PUT, PF m with AP angle (degrees), PROFC scale, ANULA / OUT
// k (point k moved to the origin first) and POT x, PRI y (the displacement):
// a placed copy of profile m stored as profile n. 0, or 1 after message 50
// (no PF named), 1 (no such profile or point) or a refused store.
CodigoMensagem aplicarCopiaPerfil(LinhaPrograma& linha);


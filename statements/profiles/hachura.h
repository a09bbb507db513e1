// Hatching: the hatch lines of a profile in one of six patterns, the HACH
// statement that stores a hatch profile, and the PF n, HACH form.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/perfil.h"

// The closest spacing hatching uses, and the most lines one pass makes: a
// tiny spacing would otherwise run without end or exhaust memory.
inline constexpr double passoMinimoHachura = 0.01;
inline constexpr int32_t limiteLinhasHachura = 200000;

// The RGB value of a colour as the statements write it: 0 to 15 one of the
// 16 standard colours, anything else the value itself.
int32_t corDoValor(int32_t valor);

// Replaces the auxiliary list of `perfil` by its hatch lines (type 0 or less:
// nothing changes). The spacing is taken as its absolute value, at least
// passoMinimoHachura and wide enough for limiteLinhasHachura lines in every
// pass; a spacing so widened is written back into passoHachura, so that the
// record holds the spacing drawn. Angles are taken modulo 180 degrees. 0.
CodigoMensagem calcularLinhasHachura(Perfil& perfil);

// HACH, PF a [, PF b ...] [, PFI c ...] [, DEP s] [, OFFSET d] [, A deg]
// [, COR c] [, TH t]: stores the hatch profile (element count -1) under
// maiorNumeroPerfil + 1. 0, or 1 after a reported failure (nothing stored).
CodigoMensagem executarHachura(LinhaPrograma& linha);
// PF n, HACH [, AH deg] [, EH s] [, TH t] [, CH c] [, COR c]: sets the hatch
// attributes of profile n and regenerates its lines.
CodigoMensagem definirAtributosHachura(LinhaPrograma& linha);

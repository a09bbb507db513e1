// The PC/PRT, SOBRA and GR statements on the part records (model/peca.h) and
// the hook that rebuilds a part's nesting contours.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/peca.h"
#include "model/perfil.h"

// The highest part or text number a statement may name: beyond it the
// tables would only be a memory hazard.
inline constexpr int32_t limitePecas = 100000;

// GR<n>, text: text n becomes the line's text after its first comma (the
// whole line without one), re-formatted like a stored line. 0 or the number
// of the reported message.
CodigoMensagem definirTextoNumerado(LinhaPrograma& linha);
// PC<n> / PRT<n> / SOBRA[<n>], then PF<p> (each profile, outer first),
// NP<q> and a quoted description in any order. Every argument is checked
// before anything changes: a missing profile (message 1) or a number out of
// range (message 2) leaves every table as it was.
CodigoMensagem definirPecaOuSobra(LinhaPrograma& linha);

// The lowest part number from 1 that is free (all five counts 0), else the
// number after the highest one.
int32_t obterPrimeiraPecaLivre();
// Joins the part table to the free-number search of kind 8. Called by
// ligarPerfis at start-up.
void ligarPecas();


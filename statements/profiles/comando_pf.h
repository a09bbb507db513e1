// The PF statement (first word PF or INV): the dispatch of its forms by the
// second word to the profile operations that implement them, and the profile
// built from a list of elements.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "kernel/nucleo/tolerancias.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// The statement handler of PF and INV: 0 for success, otherwise the failing
// form's result. The word alone does nothing and succeeds.
CodigoMensagem executarComandoPF(LinhaPrograma& linha);

// PF n, followed by a list of points, lines, circles and profiles with their
// junction options (R, CH, S, SI, EL, EX/MX, EY/MY, CANC/DEL), or one of the
// special forms (ESP mirror, reversed copy PF n,-PF m, fillet shortcut,
// placed copy, repetition). 0 success, 1 after a reported failure; the tables
// are unchanged when it fails.
CodigoMensagem definirPerfilListaElementos(LinhaPrograma& linha);

// Lead-in entries of closed profiles (the ARCO, GOTA, MEIAGOTA and RETA forms
// of PF): the start point, the entry path built on a copy, and its storing.
#pragma once
#include <cstdint>
#include <optional>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/elemento.h"
#include "model/perfil.h"

// Kinds of entry and the mark their elements carry.
enum class TipoEntrada : int32_t { arco = 0, gota = 1, meiaGota = 2, reta = 3 };
char marcaDoTipoEntrada(TipoEntrada tipo);

// The entry path of profile P (its area's sign `sinal`) from the start point
// S along direction `angulo` (radians), arcs of radius `raio` (not negative),
// overlay `distancia` (already signed as -D * sinal * side): the approach, the
// contour once around from the landing point and past it, the way out and a
// closing point. Created elements carry the kind's mark. Nothing when the
// rails do not meet the contour.
std::optional<Perfil> construirCaminhoEntrada(const Perfil& perfil, int32_t sinal, Elemento inicio,
                                              double angulo, double raio, double distancia,
                                              TipoEntrada tipo);

// PF n, ARCO | GOTA | MEIAGOTA | RETA, PF m ..., P k ..., A a, R r, D d, E k,
// INT | EXT. 0 when it completed; 1 when it stopped on a reported failure
// (profiles finished before the stop stay stored).
CodigoMensagem executarEntradasPerfil(LinhaPrograma& linha);

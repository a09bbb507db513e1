// The geometric queries of expressions: a group such as (XP,P3), (PI,L5),
// (10,20) or (P1@L2) answered by a number, a temporary point or an element.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "vocabulary/token.h"
#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// Answers the query `texto` (with or without its outer parentheses). Returns
// 0 on success, 1 on failure (`texto` unchanged). A number replaces the text;
// a computed point or element is stored as a temporary object (mark -2) and
// its name (P57) replaces the text, or, with `comoRegistro`, is returned in
// `registro` and not stored. Intersections (I, I0) and the crossing and
// tangency points (S1, S2, and T0 to T3 with two elements) are stored in
// either case. A text without a comma is an element reference read into
// `registro`. Message 1 is shown for a failure only when `mostrarErros`.
int32_t responderConsultaGeometrica(std::string& texto, bool comoRegistro, Elemento& registro,
                                    bool mostrarErros);


// What the queries need of the statements above the language; the wiring
// connects it at start-up.
namespace servicosConsultas {
// Defines the point of an analysed point statement (the point statement's
// handler), giving its name; 0 when defined. Unconnected: no point can be
// defined and the query fails.
extern std::function<CodigoMensagem(LinhaPrograma& linha, std::string& nome, bool mostrarErros)> criarPontoPorInstrucao;
}  // namespace servicosConsultas

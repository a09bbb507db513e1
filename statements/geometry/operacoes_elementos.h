// The statements that operate on stored elements: CLIP (trim, split, merge,
// join), CANC/DEL (delete) and ESPEL/MIRROR (mirror), with their dispatcher.
#pragma once
#include <cstdint>
#include <functional>

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "texts/codigo_mensagem.h"

// Elements deleted by CLIP 5 and CLIP 6, and elements trimmed or joined by
// CLIP 4 and CLIP 6, read by the drawing clean-up after an import. CLIP 5
// sets the first to 0 when it starts, CLIP 4 the second; never reset otherwise.
extern int32_t elementosCancelados;
extern int32_t elementosAjustados;

// The handler of the element-operation statements: CLIP, CANC/DEL and
// ESPEL/MIRROR by the first word; 0 for any other word. Returns the handler's
// code (0 success).
CodigoMensagem operarElementos(LinhaPrograma& linha);

// CLIPk, arguments (k 0 to 7), or the nested form L n = CLIPk, ... and
// C n = CLIPk, ... (k 1, 2 or 7), whose result takes number n. The tokens of
// a nested line are moved down by one. Missing elements, no intersection and
// elements that cannot be merged change nothing and give 0, except that CLIP 3
// and CLIP 7 fail on an element that does not exist (message 1) and CLIP 7 on
// one that is not a line or arc (113); CLIP 6 without its distance fails with
// 113, and a nested number no table takes with 2. A sub-type number other
// than 0 to 7 does nothing. Composed statements run without storing.
// Declared also in instrucoes_geometria.h for the line and circle statements.
CodigoMensagem executarCLIP(LinhaPrograma& linha);

// The sub-types. `numero` is the number the nested form gives the result,
// 999999 in the plain form.
CodigoMensagem cancelarAteIntersecao(LinhaPrograma& linha);         // 0: remove the part around a point
CodigoMensagem apararAteLimite(LinhaPrograma& linha, int32_t numero);  // 1 start, 2 end to a limit
CodigoMensagem dividirNaIntersecao(LinhaPrograma& linha);          // 3: split two elements where they meet
CodigoMensagem apararExtremos(LinhaPrograma& linha);               // 4: trim ends to the nearest crossings
CodigoMensagem fundirElementosSobrepostos(LinhaPrograma& linha);   // 5: merge overlaps on one carrier
CodigoMensagem unirExtremosProximos(LinhaPrograma& linha);         // 6: close small gaps, drop tiny ones
CodigoMensagem dividirElemento(LinhaPrograma& linha, int32_t numero);  // 7: split at points

// A circle whose angles span nothing or a whole turn (within toleranciaCalculo).
bool testarCirculoCompleto(const Elemento& elemento);
// The merge step of CLIP 5 for two elements on one carrier: `b` is absorbed
// (`numero` 0) when it duplicates `a`, lies inside it, or overlaps or nearly
// meets it within d, and `a` is extended over it. True when b was merged;
// b inside a is absorbed but gives false, unless the two arcs together cover
// the circle, which a then becomes.
bool fundirDoisElementos(Elemento& a, Elemento& b, double d);

// CANC/DEL item, item, ...: points, lines, circles, profiles, sets,
// dimensions, detail views, everything of a layer, the profiles of a nesting
// placement. Unknown words and numbers beyond the tables are skipped; always 0.
int32_t executarCANC(LinhaPrograma& linha);
// ESPEL/MIRROR mirror [, A angle], item, ... [, CANC]: images of points,
// lines, circles, profiles and sets about the vertical or horizontal axis, a
// line through a point at an angle, a line or a circle; new objects, or in
// place of the mirrored ones when the delete word is present. 0, or 1 at the
// first error (reported); the items done before it stay.
int32_t executarESPEL(LinhaPrograma& linha);

// Deletes one element in its table slot: number and mark 0, tree node and
// name removed. The slot keeps its other fields.
void cancelarElemento(Elemento& elemento);

// What the operations need of the sketch, a floor above.
namespace servicosOperacoes {
// Emphasises a point on the sketch (the split point of CLIP 3); an empty
// record (kind 0) takes the emphasis away (the point and line statements do).
// Unconnected: there is no sketch to show it on.
extern std::function<void(const Elemento& ponto)> destacarPonto;
// Puts every hook back to its unconnected state.
void desligarTodos();
}  // namespace servicosOperacoes

// Takes away the emphasis of a split point: a new point or line is what the
// user looks at next.
void tirarDestaque();

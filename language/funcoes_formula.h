// The three-letter functions of expressions, the element references (P n,
// L n, C n, (E n,PF m), (E n,CONJ m)), the length of a list of elements and
// the number asked through the calculator.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// SIN, COS, TAN, SQR, RQD, ATN, MIL, POL, INT, ABS, SGN, NOT, ASN, ACS (angles
// in degrees; any other name passes the value through). Returns 0 with
// `argumento` replaced by the value, or the error number reported (136, 139,
// 140) with `argumento` unchanged.
CodigoMensagem avaliarFuncaoUnaria(const std::string& funcao, std::string& argumento);

// Reads a reference text (P12, L-3, C5, (E2,PF4), (E3,CONJ1)) into a copy of
// the element; false when it names no element.
bool lerReferenciaElemento(const std::string& referencia, Elemento& registro, bool mostrarErros);

// Reads a reference that may still hold expressions (L(1+2)); the temporary
// objects the evaluation made are deleted again. Empty record when none.
Elemento resolverExpressaoElemento(const std::string& referencia);

// The total length in millimetres of a list of lines, arcs, profiles (PF m)
// and profile elements ((e n,PF m)); its ranges are unfolded in place.
double calcularComprimentoLista(std::string& lista);

// The part the profile of a reference (PF n) belongs to: the number of the
// part statement that took it, 0 when none did or there is no such profile.
int32_t obterPecaDoPerfil(const std::string& referencia);
// Builds parts from a list of profiles (ranges unfolded in place): the
// profiles are classified into outer contours holding their holes, and for
// every outer contour that belongs to no part yet a part statement under the
// next free part number (PC7, PF3, PF5) joins the deferred line queue, to be
// run when the queue is flushed. Returns the names of the outer contours
// (each with its holes) joined by ", ". Points and sets of the list
// (`comPontosEConjuntos`) take no part in the classification.
std::string montarPecaDePerfis(std::string& lista, int32_t comPontosEConjuntos);
// Adds to a list of profiles (ranges unfolded in place) every stored closed
// profile that lies inside a closed profile the list names and that the list
// does not name yet: the holes of a picked outline, and the islands inside
// them, at any depth, so that a part made from its outline is cut whole. A
// profile that belongs to another part than the outline holding it stays
// out, and sheet outlines ("BLANK") neither take nor are taken. The added
// names follow the list, in profile order.
void incluirPerfisInternos(std::string& lista);

// Asks for a number through the calculator; 999999 when nothing was entered
// or the line entered does not evaluate. `digitado`, when given, receives
// the text as typed (empty when cancelled).
double pedirValorCalculadora(const std::string& textoInicial, const std::string& titulo,
                             std::string* digitado = nullptr);

// What the references need of the windows floor; the wiring connects it at
// start-up.
namespace servicosExpressao {
// The calculator of the parameter panel: shows `textoInicial` under the
// caption `titulo` and returns what the user typed, empty when cancelled.
// Unconnected: a scripted "calculadora" step answers in tests (its `texto`,
// else a non-zero `resposta`); otherwise the calculator counts as cancelled.
extern std::function<std::string(const std::string& textoInicial, const std::string& titulo)> calculadora;
}  // namespace servicosExpressao

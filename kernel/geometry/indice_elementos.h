// The lines and circles of the current document filed by their boxes, so that
// a statement that asks which elements may meet a small region reads those
// few instead of every slot of both tables.
#pragma once
#include <cstdint>
#include <vector>

namespace indiceElementos {

// One road in: every code that changes the geometry of a line or circle slot
// (or its kind) calls anotarAlterado with the slot's kind and number; the
// stores do it for every record they write. A change of the whole document in
// place (turning or moving every element) calls esquecer. A document record
// replaced as a whole (new session) is noticed by its seal, with no call.
void anotarAlterado(int32_t tipo, int64_t numero);
void esquecer();

// The numbers of the lines (`retas`) and circles (`circulos`) whose boxes may
// meet the box [xMin, xMax] x [yMin, yMax], each in ascending order; slots
// beyond a table's highest number are left out. Every slot whose current box
// meets the given one is there; others may be too (the caller tests each).
void procurar(double xMin, double yMin, double xMax, double yMax, std::vector<int32_t>& retas,
              std::vector<int32_t>& circulos);

// False makes procurar answer every slot of both tables, as a plain scan
// would: the tests compare the two ways on the same drawing.
extern bool usarIndice;

}  // namespace indiceElementos

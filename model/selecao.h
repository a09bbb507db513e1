// The pick state: the point the current pick registered, its reference text,
// the cursor's points and the placement of the shape being placed. Plain
// data of the document's session, read and written by the sketch, the
// dialogs and the statements that ask for a pick.
#pragma once
#include <array>
#include <string>

#include "model/elemento.h"

// The pick state. Written by registrarSelecao (the pick request and typed
// entry); read by the sketch's pick request, its shape preview and the tools
// that asked for the pick. Never reset: each pick overwrites it.
extern Elemento elementoAtual;             // the picked point
extern std::string referenciaSelecionada;  // its reference text
// Entry 0 the cursor position, entry 1 the previous pick; both receive the
// registered point with the reference as its name.
extern std::array<Elemento, 7> cursorElementos;
// The displacement of the pick from the previous one, in the frame turned by
// `anguloForma`, snapped to the grid.
extern double deslocamentoFormaX;
extern double deslocamentoFormaY;
// The application angle (radians) of the shape being placed; written by the
// pick request and the sketch's keys.
extern double anguloForma;

// Origins: the table of local frames the O statement defines and selects, and
// the transform of a local point into world coordinates. The statement's
// reading of its arguments is above (statements/geometry/instrucao_origem.h).
#pragma once
#include <cstdint>
#include <string>

#include "model/elemento.h"

// The highest origin number a statement may define (the table grows to it).
inline constexpr int32_t limiteOrigens = 1000000;

// Puts the origin table back to the absolute origin alone, named
// "(X0,Y0,A0)" from the keyword cells, with origin 0 in force. The document
// reset calls it.
void iniciarTabelaOrigens();

// Stores origin n at (x, y) in millimetres with angle `angulo` in radians,
// named in the user's units, and selects it. Returns 0, or 2 after reporting
// message 2 for a number outside 0 to `limiteOrigens`.
int32_t gravarOrigem(int32_t numero, double x, double y, double angulo, const std::string& textoLinha,
                     const std::string& textoNome);

// A point record at the world position of (u, v) given in `origem` (a point
// record: its position, and its angle in radians in `inicio`).
Elemento transformarPonto(const Elemento& origem, double u, double v);
// The same in the current origin.
Elemento transformarPonto(double u, double v);

// The ellipse shape of PF (ELIP), as a closed chain of circular arcs.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// PF n, ELIP, B, H, A, P, APQ. With APQ (arcs per quadrant) the quarter is
// built from curvature circles and circles tangent to both neighbours, then
// mirrored: 0 when stored, 1 when a semi-axis is 0 (no message) or after a
// reported failure. Without APQ the statement fails with message 37 (the
// chain through evenly spaced points is not in this program yet).
CodigoMensagem executarElipse(LinhaPrograma& linha);

#include <string>
#include <vector>

// The ellipse dialog's answers (index 0 name, 1 B, 2 H, 3 A, 4 point,
// 20 "Do not generate PF", 21 APQ) composed into the statement, and read
// back from a stored line for its edit entry (22 entries).
std::string comporLinhaElipse(std::vector<std::string>& respostas);
std::vector<std::string> lerRespostasELIPSE(const std::string& texto);

// The regular polygon shape of PF (POLIG).
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// PF n, POLIG, D or L, NL, P, A, R, CC: 0 when stored, 1 after a reported
// failure (message 111 for an impossible polygon), or the code of the last
// side that could not be built (a polygon of no size), nothing stored.
CodigoMensagem executarPOLIGONO(LinhaPrograma& linha);

#include <string>
#include <vector>

// The polygon dialog's answers (index 0 name, 1 D, 8 L, 2 NL, 3 point,
// 4 A, 5 R, 6 "1" for circumscribed, 20 "Do not generate PF") composed
// into the statement, and read back from a stored line for its edit entry.
std::string comporLinhaPOLIGONO(std::vector<std::string>& respostas);
std::vector<std::string> lerRespostasPOLIGONO(const std::string& texto);

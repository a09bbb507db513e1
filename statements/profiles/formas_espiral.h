// The Archimedean spiral shape of PF (ESP/SPI).
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// PF n, ESP, RI, RF, AI, AF, IA, P: an open chain of tangent arcs whose ends
// lie on the spiral. 0 when stored, 1 after a reported failure (92 for a
// null radius, 86 without a point, 51 for a spiral without sweep or with
// more steps than a profile can hold); nothing stored on failure.
CodigoMensagem executarESPIRAL(LinhaPrograma& linha);

#include <string>
#include <vector>

// The spiral dialog's answers (index 0 name, 1 RI, 2 RF, 3 AI, 4 AF, 5 IA,
// 6 point, 20 "Do not generate PF") composed into the statement, and read
// back from a stored line for its edit entry.
std::string comporLinhaESPIRAL(std::vector<std::string>& respostas);
std::vector<std::string> lerRespostasESPIRAL(const std::string& texto);

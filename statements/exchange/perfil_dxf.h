// The PFDXF statement: the POLYLINE entities of a DXF file read straight into
// profiles (one per polyline, its vertices joined by straight lines), by a
// line reader of its own.
#pragma once
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"

// `linha`: the statement; the file name is the text between its first two
// double quotes (none: nothing is done, result 0). Coordinates are taken as
// millimetres whatever the unit. Result 0 when at least one profile was
// stored; 1 when the file does not exist (message 179) or holds no polyline
// with vertices (message 144); 2201 when it cannot be read; 2203 with the
// line number when it is damaged (a coordinate or group code that is no
// number, a value out of range, the end of the file before "EOF", a limit
// passed): then nothing is stored.
CodigoMensagem lerPerfilDXF(const std::string& linha);

// The text between the first two double quotes of a statement; empty when
// there are no two (the PFDXF and ISOPF statements take their file so).
std::string textoEntreAspas(const std::string& linha);

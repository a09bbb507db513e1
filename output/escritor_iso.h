// The built-in ISO/DIN writer: the word table and block formatter, the CL to
// ISO conversion and the program generation for the file and the listing.
#pragma once
#include <cstdint>

// Writes the ISO program from CLF3, TEF3, PRF3 and CONJUNTO: destino not 0
// to the file EDM.ISO, 0 appended to linhasISO group 0. Does nothing while no
// CL output exists.
void escreverProgramaISO(int32_t destino);
// The one road to a fresh program: closes the CL output when it holds
// content, then writes it (destino as above).
void gerarProgramaISO(int32_t destino);

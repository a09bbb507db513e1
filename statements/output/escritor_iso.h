// The built-in ISO/DIN writer: the word table and block formatter, the CL to
// ISO conversion and the program generation for the file and the listing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Writes the ISO program from CLF3, TEF3, PRF3 and CONJUNTO: destino not 0
// to the file EDM.ISO (replaced whole, never left half written), 0 appended
// to linhasISO group 0. Does nothing while no CL output exists. Work files
// that cannot be read or are damaged are reported and leave EDM.ISO as it was.
void escreverProgramaISO(int32_t destino);
// The one road to a fresh program: closes the CL output when it holds
// content, then writes it (destino as above), and reopens the CL stream so
// later CL statements extend it.
void gerarProgramaISO(int32_t destino);

// The ISO listing lives in the text window, a floor above: the wiring
// connects it. Unconnected, a request for the listing fails with
// "Instruction not enabled.".
namespace servicosSaidaNC {
// Generates the program in memory and shows it, the given text selected.
extern std::function<void(const std::string& textoSelecionado)> mostrarListagemISO;
}  // namespace servicosSaidaNC
// What the commands of this floor call for the listing (the post-processing
// commands' "List file DIN", the document tree's listing).
void pedirListagemISO(const std::string& textoSelecionado);

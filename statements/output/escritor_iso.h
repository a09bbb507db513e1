// The built-in ISO/DIN writer: the word table and block formatter, the CL to
// ISO conversion and the program generation for the file and the listing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "statements/output/formatador_iso.h"

// Where the ISO program goes: appended to linhasISO group 0 (the listing and
// the drawn tool paths read it there) or written to the file EDM.ISO.
enum class DestinoISO : int32_t { listagem = 0, arquivo = 1 };

// Writes the ISO program from CLF3, TEF3, PRF3 and CONJUNTO to `destino`
// (EDM.ISO replaced whole, never left half written). Does nothing while no CL output exists. Work files
// that cannot be read or are damaged, and a file that cannot be written, are
// reported and leave EDM.ISO as it was: false then.
bool escreverProgramaISO(DestinoISO destino);
// The one road to a fresh program: closes the CL output when it holds
// content, then writes it (destino as above), and reopens the CL stream so
// later CL statements extend it.
void gerarProgramaISO(DestinoISO destino);
// The same road for a reader of the moves that needs no text: the CL output
// closed and finished, every line of the program handed to `receptor` as it
// is made (plain blocks as their words, see FormatadorISO), nothing written
// to the file or to linhasISO, and the CL stream reopened. Does nothing
// while no CL output exists; damaged work files are reported as above.
void percorrerProgramaISO(ReceptorBlocosISO& receptor);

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

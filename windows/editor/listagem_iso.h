// The ISO listing: the program the built-in writer generates, shown in the
// system's text window.
#pragma once
#include <string>

// Generates the program in memory (linhasISO group 0, cleared first) and
// shows it (mostrarLinhasISO).
void abrirListagemISO(const std::string& textoSelecionado);
// Shows the lines of linhasISO group 0 in the text window, read-only; a
// non-empty textoSelecionado is selected at its first occurrence (the caret
// at the start when it does not occur). The window offers to save the
// listing (salvarListagemISO).
void mostrarLinhasISO(const std::string& textoSelecionado);
// Asks for a file name (offering the program's name with ".ISO" in the CLF
// folder) and writes `listagem` to it byte for byte, atomically; a file that
// cannot be written is reported with its path and left as it was. The path
// written, "" when nothing was.
std::string salvarListagemISO(const std::string& listagem);


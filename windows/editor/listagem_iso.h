// The ISO listing: the program the built-in writer generates, shown in the
// system's text window.
#pragma once
#include <string>

// Generates the program in memory (linhasISO group 0, cleared first) and
// shows it (mostrarLinhasISO).
void mostrarListagemISO(const std::string& textoSelecionado);
// Shows the lines of linhasISO group 0 in the text window, read-only; a
// non-empty textoSelecionado is selected at its first occurrence (the caret
// at the start when it does not occur).
void mostrarLinhasISO(const std::string& textoSelecionado);

// Connects the NC output's listing request to this window.
void ligarListagemISO();

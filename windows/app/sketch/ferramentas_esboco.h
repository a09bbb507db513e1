// The sketch toolbar's construction tools: each turns picks on the sketch
// (and typed values) into one statement per cycle, stored in the program.
#pragma once
#include <string>

class EstadoJanela;

// Runs the tool of a sketch-toolbar key ("r1".."r25") until the user
// cancels; keys of no tool ("r23", "r24", any other text) do nothing. Its
// picks wait on and answer in the records of `estado`, which the caller
// hands (the window's own).
void executarBotaoCroqui(EstadoJanela& estado, const std::string& chave);

// The shortcut menu of the key "P" (points), "L" (lines) or "A" (arcs and
// circles): the sketch toolbar's items of that kind; the chosen one runs.
void mostrarMenuCroqui(EstadoJanela& estado, char tecla);

// The complementary arc of picked arcs: each pick stores the arc that
// completes it to the full circle, until a pick gives nothing.
void construirArcoComplementar(EstadoJanela& estado);

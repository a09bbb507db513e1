// The technology dialogs' editors of a parameter row by its kind: free text,
// a remnant bank file, a cut or pocketing statement of the document tree, an
// element of a profile, a profile, a defined standard.
#pragma once
#include <string>

class EstadoJanela;

// Asks for the value of a technology row of kind `kind` the way the kind
// takes it: "&" free text in an input box (a cancel empties it), "v" a
// remnant bank file, "U" a cut or
// pocketing statement picked in the document tree, "K" the element number of
// a line or circle of the profile `perfil` picked on the sketch, "B" a
// profile picked on the sketch, "H" a defined standard from a list. `rotulo`
// is the row's label. `valor` changes only by a choice. False for a kind
// that is not one of these. The picks wait on and answer in the tool and
// pick records of `estado`, which the caller hands.
bool editarCelulaParametro(EstadoJanela& estado, char kind, const std::string& rotulo, const std::string& perfil, std::string& valor);

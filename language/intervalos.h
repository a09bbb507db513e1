// Ranges of list arguments: a run of consecutively numbered references is
// written as its first item, the range keyword (ATE / TO) and its last item.
#pragma once
#include <string>

// Folds every run of three or more consecutively numbered references of the
// line into first item, range keyword, last item; blanks are normalised (one
// after each comma) and a comment is dropped.
void normalizarLinha(std::string& linha);

// Unfolds every range of the line into the full list, the parts joined by
// ", ". Returns true when a range fails to unfold (message 2, the line left
// unchanged), false on success.
bool recomporLinha(std::string& linha, bool mostrarErros);

// Which profile of a part lies inside which: contour levels, the cut-order
// shift of holes, the orientation of outer contours and holes, and the merge
// of holes into the outer contour that holds them.
#pragma once
#include <cstdint>
#include <vector>

#include "model/perfil.h"

// The profiles of part `indicePeca` (numbers at indices 1 to n of
// `numeros`): each one's contour level is the number of the others that hold
// it; an odd level adds 0.1 to its cut order. With `orientar`, each profile
// gets the registration mark 1, material contours (even level) end
// counter-clockwise and holes clockwise, and the part's extent about the
// centres of its material contours is written into the part record (when the
// index names one). Numbers that name no stored profile are passed over.
void calcularNiveisPerfisPeca(const std::vector<int32_t>& numeros, int32_t n, bool orientar, int32_t indicePeca);

// The contour level of each profile of the list (indices 1 to n) by the
// polygon test; nothing else changes.
void calcularNivelContornos(const std::vector<int32_t>& numeros, int32_t n);

// Classifies the profile copies (indices 0 to n - 1): "f" outer, "d" inside
// another, "df" inside one that is itself inside (in `nome`); orients them
// (outer counter-clockwise, inner clockwise), offsets them by `distancia`
// when it is not 0, and merges every inner copy into the outer copy that
// holds it. On return the list holds the outer copies only (plus one spare
// entry) and `n` their count. A copy whose offset cannot be made (the profile
// offset, no sharp corners) keeps its own outline.
void classificarContornosPeca(std::vector<Perfil>& perfis, int32_t& n, double distancia);

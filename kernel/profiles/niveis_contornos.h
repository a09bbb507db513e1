// Which profile of a part lies inside which: contour levels, the cut-order
// shift of holes, the orientation of outer contours and holes, and the merge
// of holes into the outer contour that holds them.
#pragma once
#include <cstddef>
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

// While one lives on this thread, calcularNivelContornos keeps the memory of
// its box grid and lists from one call to the next (a cut statement asks the
// levels of the same contours twice, and a fresh grid of many parts would
// take its pages from the system each time); when the last one ends that
// memory is given back. The memory held is that of the largest call made
// meanwhile, some 60 bytes a contour beside the grid's cells. Without one,
// each call gives its memory back as it returns.
class MemoriaNiveisContornos {
public:
    MemoriaNiveisContornos();
    ~MemoriaNiveisContornos();
    MemoriaNiveisContornos(const MemoriaNiveisContornos&) = delete;
    MemoriaNiveisContornos& operator=(const MemoriaNiveisContornos&) = delete;
    // The bytes the calls of this thread hold between them now.
    static size_t bytesGuardados();
};

// Classifies the profile copies (indices 0 to n - 1): "f" outer, "d" inside
// another, "df" inside one that is itself inside (in `nome`); orients them
// (outer counter-clockwise, inner clockwise), offsets them by `distancia`
// when it is not 0, and merges every inner copy into the outer copy that
// holds it. On return the list holds the outer copies only (plus one spare
// entry) and `n` their count. A copy whose offset cannot be made (the profile
// offset, no sharp corners) keeps its own outline.
void classificarContornosPeca(std::vector<Perfil>& perfis, int32_t& n, double distancia);

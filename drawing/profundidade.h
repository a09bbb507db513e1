// The depth buffer of the cutting simulation and its depth-tested pixel: the
// simulation paints the kerf through it, and while a simulation runs the
// sketch's pixel lines go through it too, so that what lies behind a painted
// surface stays hidden.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// A depth per pixel of the sketch: rows 0 to `altura`, columns 0 to
// `largura`; a stored value is the depth in pixels plus 10000, 0 where
// nothing is painted yet.
struct BufferProfundidade {
    int32_t largura = 0, altura = 0;
    std::vector<int32_t> profundidades = std::vector<int32_t>(1, 0);
    // Emptied at the given size (every cell 0).
    void recriar(int32_t novaLargura, int32_t novaAltura);
    // Back to a single cell, releasing the memory (the size is kept).
    void liberar();
};
// The simulation uses record 0: emptied before every run, shrunk at the end.
extern std::array<BufferProfundidade, 4> buffersProfundidade;

// A depth-tested pixel of the current drawing surface on record 0: painted
// unless it lies at row or column 0 or outside, or behind what is painted
// there (a later pixel of equal depth wins); a negative colour only records
// the depth. The first argument is not used.
void pintarPixelKerf(int32_t reservado, int32_t coluna, int32_t linha, int32_t profundidade, int32_t cor);

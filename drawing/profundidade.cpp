// The simulation's depth buffer and depth-tested pixel.
#include "drawing/profundidade.h"

#include <algorithm>
#include <climits>

#include "platform/superficie.h"
#include "drawing/caneta.h"

std::array<BufferProfundidade, 4> buffersProfundidade;

void BufferProfundidade::recriar(int32_t novaLargura, int32_t novaAltura) {
    largura = std::max(novaLargura, 0);
    altura = std::max(novaAltura, 0);
    // One row and one column more than the size, so that index `largura` and `altura` exist: 4 by
    // 3 takes 20 cells.
    profundidades.assign(static_cast<size_t>(largura + 1) * static_cast<size_t>(altura + 1), 0);
}

// The swap hands the old storage to the temporary, which frees it; clearing the vector would keep
// its capacity.
void BufferProfundidade::liberar() { std::vector<int32_t>(1, 0).swap(profundidades); }

void pintarPixelKerf(int32_t, int32_t coluna, int32_t linha, int32_t profundidade, int32_t cor) {
    BufferProfundidade& b = buffersProfundidade[0];
    if (!(coluna > 0 && coluna < b.largura && linha > 0 && linha < b.altura)) return;
    const size_t i = static_cast<size_t>(linha) * static_cast<size_t>(b.largura + 1) + static_cast<size_t>(coluna);
    // After liberar the size still stands but one cell is left, so the index needs its own test.
    if (i >= b.profundidades.size()) return;
    // Summed in 64 bits so that a large depth cannot overflow. Over a stored 10005, depth 4 is
    // hidden and depth 5 paints again.
    const int64_t valor = static_cast<int64_t>(profundidade) + 10000;
    if (valor < b.profundidades[i]) return;
    b.profundidades[i] = static_cast<int32_t>(std::clamp<int64_t>(valor, INT32_MIN, INT32_MAX));
    if (cor < 0 || !contextoDesenho().superficie) return;
    contextoDesenho().superficie->definirCaneta({plataforma::modoCopiar, 1, 0, cor});
    contextoDesenho().superficie->linha(coluna, linha, coluna, linha);
}

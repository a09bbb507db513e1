// Points put in order along a profile element.
#include "kernel/profiles/pecas_elemento.h"

#include <algorithm>
#include <utility>

#include "kernel/nucleo/nucleo_projecoes.h"

void ordenarPontosNoElemento(std::vector<Elemento>& pontos, int32_t quantidade, const Elemento& elemento,
                             int32_t primeiro, bool porInicio) {
    quantidade = std::min<int32_t>(quantidade, static_cast<int32_t>(pontos.size()));
    auto chave = [&](int32_t i) {
        const Elemento& e = pontos[static_cast<size_t>(i)];
        return porInicio ? e.inicio : e.fim;
    };
    // Points only move among neighbours of the same key, behind one another
    // along the element. On anything but an arc "behind" compares one
    // coordinate of the feet, an order a stable sort of each run of equal
    // keys keeps exactly as moving them one place at a time did, in n log n.
    const int32_t de = std::max(primeiro, 0);
    if (elemento.tipo != tipoCirculo) {
        auto antes = [&elemento](const Elemento& b, const Elemento& a) {
            return calcularDistanciaNoElemento(elemento, a, b) < 0;
        };
        for (int32_t a = de; a < quantidade;) {
            int32_t b = a + 1;
            while (b < quantidade && chave(b - 1) == chave(b)) ++b;
            if (b - a > 1)
                std::stable_sort(pontos.begin() + a, pontos.begin() + b, antes);
            a = b;
        }
        return;
    }
    for (int32_t i = de; i + 1 < quantidade; ++i) {
        for (int32_t j = i; j >= de; --j) {
            if (chave(j) != chave(j + 1)) break;
            const Elemento& a = pontos[static_cast<size_t>(j)];
            const Elemento& b = pontos[static_cast<size_t>(j + 1)];
            if (!(calcularDistanciaNoElemento(elemento, a, b) < 0)) break;
            std::swap(pontos[static_cast<size_t>(j)], pontos[static_cast<size_t>(j + 1)]);
        }
    }
}

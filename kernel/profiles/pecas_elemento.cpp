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
    for (int32_t i = std::max(primeiro, 0); i + 1 < quantidade; ++i) {
        for (int32_t j = i; j >= std::max(primeiro, 0); --j) {
            if (chave(j) != chave(j + 1)) break;
            const Elemento& a = pontos[static_cast<size_t>(j)];
            const Elemento& b = pontos[static_cast<size_t>(j + 1)];
            if (!(calcularDistanciaNoElemento(elemento, a, b) < 0)) break;
            std::swap(pontos[static_cast<size_t>(j)], pontos[static_cast<size_t>(j + 1)]);
        }
    }
}

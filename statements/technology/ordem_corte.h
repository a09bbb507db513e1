// The cut order of the profiles of one cut statement: holes before the
// contours that hold them, each part finished on request, and among contours
// of one level the nearest, farthest, nearest beyond a distance, or columns.
#pragma once
#include <cstdint>
#include <vector>

#include "kernel/nucleo/vetor_plano.h"
#include "model/elemento.h"

// One contour of the statement: its place in the order moves often, so it
// carries plain coordinates, not element records.
struct ContornoCorte {
    int32_t perfil = 0;
    int32_t nivel = 0;
    bool colocado = false;
    Vetor centro, cantoInferior, cantoSuperior;
};
// Entries from 1; entry 0 is unused.
struct ListaContornosCorte {
    int32_t quantidade = 0;
    std::vector<ContornoCorte> contornos = std::vector<ContornoCorte>(1);
};

// Strategies: 0 nearest, -1 least X, -2 least Y, -3 farthest, D > 0 the
// nearest beyond D; 999999 places nothing.
inline constexpr double ordemMaisProximo = 0, ordemMenorX = -1, ordemMenorY = -2, ordemMaisDistante = -3,
                        ordemNenhuma = 999999;

// Fills each entry's box corners and centre (the box computed when missing).
void prepararContornosCorte(ListaContornosCorte& lista);
// Orders entries primeiro..ultimo in place (0 for the whole list).
void ordenarContornosCorte(ListaContornosCorte& lista, const Elemento& pontoInicial, double estrategia, bool agrupar,
                           int32_t& primeiro, int32_t& ultimo);

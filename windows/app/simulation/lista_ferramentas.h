// The simulations' companion window: the place of their tool list and the
// holder of the stop marks the 2D simulation copies onto the sketch.
#pragma once
#include <cstdint>
#include <vector>

class JanelaListaFerramentas;

// The list the window is to show (the 3D simulation sets 2); kept.
struct EstadoListaFerramentas {
    double indice = 0;
};
EstadoListaFerramentas& estadoListaFerramentas();

// The window, created on first use with the caption "Orvane", the program's
// icon and its pictures.
JanelaListaFerramentas& janelaListaFerramentas();

// Prepares the tool list: for the 3D simulation (list 2) the tool lines of
// the ISO program in memory, the one in use at the line simulated marked
// ">"; any other list has no entries.
void prepararListaDeFerramentas();

// The window shown modally until the user closes it.
void mostrarListaFerramentas();

// The stop marks, 24 by 24 pixels row by row (red in the low byte; -1 where
// the sketch shows through): element 1 the piercing mark, element 3 the mark
// of the second dwell; any other element is element 1.
inline constexpr int ladoImagemParada = 24;
const std::vector<int32_t>& imagemParada(int elemento);

// The entry-point move tool: the entry points shown as marks on the sketch,
// one picked and put at a new place, its statement rewritten in the program.
#pragma once
#include <cstdint>

#include "windows/app/main/estado_janela.h"

// Runs the program, asks which parts the move is for (this part only,
// identical parts at the same angle, all identical parts), then lets the
// user pick an entry point and its new place until a pick is cancelled; a
// program with no entry point is said so. The program runs again when
// anything moved. The picks and the marks are those of `estado`.
int32_t moverPontosEntrada(EstadoJanela& estado);

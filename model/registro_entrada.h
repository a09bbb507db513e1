// The record of one entry point of a profile, as the document keeps it.
#pragma once
#include <cstdint>

#include "model/elemento.h"

struct PontoEntrada {
    Elemento ponto;        // the approach point, named after its statement (PE3)
    int32_t perfil = 0;    // the profile it belongs to; 0 none
    double comprimento = 0;  // the lead length given with R
    double offset = 0;     // the offset given with OFFSET
    int32_t linha = 0;     // the program line of its statement
};

// The document record: every model table of the current program, owned here
// until the next new-session reset clears it.
#pragma once
#include <cstdint>
#include <vector>

#include "geometry/elemento.h"

struct Documento {
    // Element tables, indexed by element number; slot 0 never holds an element.
    // The highest number is the largest number stored and not trimmed off.
    std::vector<Elemento> tabelaPontos = std::vector<Elemento>(1);
    std::vector<Elemento> tabelaLinhas = std::vector<Elemento>(1);
    std::vector<Elemento> tabelaCirculos = std::vector<Elemento>(1);
    int32_t numPontos = 0;
    int32_t numLinhas = 0;
    int32_t numCirculos = 0;
};

extern Documento documentoAtual;

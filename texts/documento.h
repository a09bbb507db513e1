// The document record: every model table of the current program, owned here
// until the next new-session reset clears it.
#pragma once
#include <cstdint>
#include <vector>

#include "geometry/elemento.h"
#include "geometry/variavel.h"

struct Documento {
    // Element tables, indexed by element number; slot 0 never holds an element.
    // The highest number is the largest number stored and not trimmed off.
    std::vector<Elemento> tabelaPontos = std::vector<Elemento>(1);
    std::vector<Elemento> tabelaLinhas = std::vector<Elemento>(1);
    std::vector<Elemento> tabelaCirculos = std::vector<Elemento>(1);
    int32_t numPontos = 0;
    int32_t numLinhas = 0;
    int32_t numCirculos = 0;

    // Origins: entry k is origin k; entry 0 is the absolute origin (a point
    // record at (0, 0) with angle 0 in `inicio`).
    std::vector<Elemento> tabelaOrigens = [] {
        Elemento absoluta;
        absoluta.tipo = tipoPonto;
        return std::vector<Elemento>(1, absoluta);
    }();
    int32_t numOrigens = 0;   // highest origin number defined
    int32_t origemAtual = 0;  // origin in force

    // Layer state: the current layer (0 to 15) and the bit mask of used layers.
    int32_t numeroLayerAtual = 0;
    int32_t layersUsados = 0;

    // Variables of the program, entries 1..numVariaveis in order of
    // definition; entry 0 is never used.
    int32_t numVariaveis = 0;
    std::vector<Variavel> tabelaVariaveis = std::vector<Variavel>(1);
};

extern Documento documentoAtual;

// The record of one set of points: its points, attributes for drilling, the
// pattern it was generated from and its box.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"

// Pattern kinds handed to the cutting technology.
inline constexpr int32_t padraoNenhum = 0;
inline constexpr int32_t padraoLinear = 1;
inline constexpr int32_t padraoCircular = 2;
inline constexpr int32_t padraoRetangulo = 3;
inline constexpr int32_t padraoMatriz = 4;

struct ConjuntoPontos {
    int32_t linhaOrigem = 0;  // program line that defined the set
    int32_t cor = 0;          // RGB colour
    int32_t marca = 0;        // registration mark; stored sets hold 0
    int32_t layer = 0;        // 0..15, current at store time
    double xMedio = 0;        // mean point
    double yMedio = 0;
    double zTopo = 0;         // drilling attributes
    double zBase = 0;
    double zRebaixo = 0;
    double raioFuro = 0;
    double raioRebaixo = 0;
    // The points, positions 0 .. numPontos - 1. The stores keep `pontos`
    // exactly `numPontos` long; readers still take the smaller of the two.
    int32_t numPontos = 0;
    std::vector<Elemento> pontos;
    std::string nome;         // set keyword and number (CONJ5 / SET5)
    std::string definicao;    // the generator keyword, upper-cased
    int32_t tipoPadrao = padraoNenhum;
    int32_t quantidadePadrao1 = 0;
    int32_t quantidadePadrao2 = 0;
    double xPadrao = 0;
    double yPadrao = 0;
    double parametroPadrao1 = 0;
    double parametroPadrao2 = 0;
    double parametroPadrao3 = 0;
    double parametroPadrao4 = 0;
    double xMin = 0;          // box
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

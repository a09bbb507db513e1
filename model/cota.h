// One dimension, note or free text of the drawing (`Cota`), and the record
// the dimension tools and the information display work on (`cotaAtual`).
#pragma once
#include <cstdint>
#include <string>

#include "model/elemento.h"

// Kinds of dimension (`Cota::tipo`).
inline constexpr int32_t cotaNota = 0;            // a point's coordinates
inline constexpr int32_t cotaHorizontal = 1;      // two points, horizontal distance
inline constexpr int32_t cotaVertical = 2;        // two points, vertical distance
inline constexpr int32_t cotaAlinhada = 3;        // two points, true distance
inline constexpr int32_t cotaRaio = 4;
inline constexpr int32_t cotaDiametro = 5;
inline constexpr int32_t cotaAngulo = 6;          // the angle between two lines
inline constexpr int32_t cotaNotaVetor = 7;       // a note with its leader to a second point
inline constexpr int32_t cotaReta = 8;            // a line's length
inline constexpr int32_t cotaParalelas = 9;       // distance of two parallel lines
inline constexpr int32_t cotaComprimentoPerfil = 10;
inline constexpr int32_t cotaTexto = 11;          // free text
inline constexpr int32_t cotaAnguloComplementar = 12;  // the full turn less the angle
inline constexpr int32_t cotaDiametroEixoX = 13;  // twice the distance from the X axis
inline constexpr int32_t cotaDistanciaEixoY = 14;
inline constexpr int32_t cotaCoordenadaX = 15;
inline constexpr int32_t cotaCoordenadaY = 16;
inline constexpr int32_t ultimoTipoCota = 16;

// The meaning of the three values depends on the kind: for the linear kinds
// `valor1` is the offset of the dimension line and `valor2` the text's
// position along it as a fraction of the measured length; for notes the
// text's offset from the point; for radius and diameter `valor2` is the text's
// distance from the centre and `valor3` the leader's direction; for angles the
// text's signed distances from the two lines; for free texts the height, the
// colour and the angle.
struct Cota {
    int32_t tipo = 0;
    int32_t marca = 0;       // 1 stored; below 1 the text is drawn as its frame
    int32_t layer = 0;
    Elemento pontoTexto;     // where the text was last drawn: the point that picks it
    Elemento elemento1;      // the dimensioned elements, named as the statement named them
    Elemento elemento2;
    double valor1 = 0;
    double valor2 = 0;
    double valor3 = 0;       // radians
    std::string texto;       // "#" the measured value, "//" a line break
    std::string nome;        // "DIM" and the number; also the tree key. Empty: a free slot
};

// The dimension being built by a tool, or the one last picked or listed.
// Written by the dimension tools, the pick of a dimension and the information
// display; cleared by the new-session reset.
extern Cota cotaAtual;

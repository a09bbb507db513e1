// Entry points of profiles: the PE statement that stores them, the statement
// written back when a cut first chooses one, and the rebuilding of a profile
// so that it starts with the lead onto the contour.
#pragma once
#include <cstdint>
#include <string>

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// PE n (EP n), point, PF m, R length, OFFSET value (by position): stores
// entry point n, enlarging the table when n is above the highest in use.
// 0, or 1 after message 113 (no valid number), 1 (no such point) or 61 (no
// such profile) with the table unchanged.
int32_t definirPontoEntrada(LinhaPrograma& linha);

// Sets the program line of every entry point whose statement is a stored
// program line (first name the PE keyword, followed by its number).
void associarLinhasPontosEntrada();

// The statement of the next free entry point for the approach point `ponto`
// (written as its coordinates) and, when `perfil` is not 0, the profile, R
// and OFFSET.
std::string comporPontoEntrada(const Elemento& ponto, int32_t perfil, double comprimento, double offset);
// Runs that statement without storing it and appends it to the program.
void escreverPontoEntrada(const Elemento& ponto, int32_t perfil, double comprimento, double offset);
// An entry-point statement with its point (the second argument) replaced by
// `ponto`, the rest kept as written. A point written in parentheses holds a
// comma of its own: the argument runs to its closing parenthesis. Without
// `resto` the statement ends with the new point.
std::string reescreverPontoEntrada(const std::string& texto, const std::string& ponto, bool resto = true);

// Lead kinds.
inline constexpr int32_t entradaArco = 1;      // line, quarter arc; quarter arc out
inline constexpr int32_t entradaGota = 2;      // line, eighth arc; eighth arc out
inline constexpr int32_t entradaMeiaGota = 3;  // line, eighth arc
inline constexpr int32_t entradaReta = 4;      // straight line

// Rebuilds `perfil` (profile number `numero`) to start at the approach point
// with its lead (elements marked 'G') and end at the entry point. `lado` is
// the side of the approach point (1 or -1); a negative `tipo` does not write
// the choice back. A stored entry point of the profile is used first, then a
// point of the point table within 3 lengths of the contour, else the middle
// of the first line or large enough arc. With `vizinhos`, a counter-clockwise
// profile without a stored entry first looks for the nearest counter-
// clockwise profile that has one and enters at its own point nearest to it.
// An open profile only gets its first `comprimento` marked. Every rebuilt
// path is checked whole (leads off the contour, the contour no longer than it
// is); a point that gives no sound path is passed over for the default
// entry, and when it was the entry stored for the profile the result is
// false so that the caller can say so.
bool calcularPontoEntrada(Perfil& perfil, double comprimento, double offset, int32_t numero, int32_t lado,
                          int32_t tipo, bool vizinhos);

// The shortest distance between two profiles and the points of a and of b
// that realise it (start points, feet of start points and of arc centres on
// the other's elements); 999999 when nothing was measured.
double calcularMenorDistanciaPerfis(const Perfil& a, const Perfil& b, Elemento& pontoA, Elemento& pontoB);

// Connects the statement to the interpreter. Called by ligarPerfis.
void ligarPontosEntrada();

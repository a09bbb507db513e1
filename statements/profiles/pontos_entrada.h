// Entry points of profiles: the PE statement that stores them and the
// statement written back when a cut first chooses one.
#pragma once
#include <cstdint>
#include <string>

#include "kernel/profiles/geometria_entrada.h"
#include "texts/codigo_mensagem.h"

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// PE n (EP n), point, PF m, R length, OFFSET value (by position): stores
// entry point n, enlarging the table when n is above the highest in use.
// 0, or 1 after message 113 (no valid number), 1 (no such point) or 61 (no
// such profile) with the table unchanged.
CodigoMensagem definirPontoEntrada(LinhaPrograma& linha);

// Sets the program line of every entry point whose statement is a stored
// program line (first name the PE keyword, followed by its number).
void associarLinhasPontosEntrada();

// The statement of the next free entry point for the approach point `ponto`
// (written as its coordinates) and, when `perfil` is not 0, the profile, R
// and OFFSET.
std::string comporPontoEntrada(const Elemento& ponto, int32_t perfil, double comprimento, double offset);
// Runs that statement without storing it and appends it to the program.
void escreverInstrucaoPE(const Elemento& ponto, int32_t perfil, double comprimento, double offset);
// Rebuilds `perfil` round its entry (calcularPontoEntrada, same arguments)
// and, where a new entry was chosen for profile `numero`, writes it back at
// once (escreverInstrucaoPE, with `comprimento` and `offset`), before any
// other profile is entered.
EntradaFeita construirEntradaPerfil(Perfil& perfil, double comprimento, double offset, int32_t numero, int32_t lado,
                                    int32_t tipo, bool vizinhos);
// An entry-point statement with its point (the second argument) replaced by
// `ponto`, the rest kept as written. A point written in parentheses holds a
// comma of its own: the argument runs to its closing parenthesis. Without
// `resto` the statement ends with the new point.
std::string reescreverPontoEntrada(const std::string& texto, const std::string& ponto, bool resto = true);

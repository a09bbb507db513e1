// The apply parameters (scale, angle, mirrors, the keys' steps, the collision
// margin and tolerance, the explode and no-profile options) as the answers of
// their parameter tables: written into the answer slots 30 to 42 and read
// back from them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The first answer slot past the apply parameters: an answer array holds at
// least this many slots.
inline constexpr size_t slotsParametrosAplicacao = 51;

// Writes the current apply parameters into slots 30 to 41 of `respostas`
// (grown to hold them), putting the defaults into the unset ones first: a
// scale of 0 becomes 1, a margin of 0 the sheet's margin, an unread angle
// step the settings' angle step, X and Y steps of 0 the settings' X grid step.
void preencherRespostasAplicacao(std::vector<std::string>& respostas);

// Reads slots 30 to 42 back into the apply parameters; a number may be an
// expression. An answer that does not evaluate has been reported by the
// evaluator and leaves its parameter as it was (a scale or a step of the
// evaluator's "no value" would place parts out of all measure).
void lerRespostasAplicacao(const std::vector<std::string>& respostas);

// The scale the apply statement writes: "...3.." (up to three decimals).
std::string escreverEscalaAplicacao(double escala);

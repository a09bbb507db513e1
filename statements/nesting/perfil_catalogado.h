// The catalogued profiles: ten shapes cut without drawing them first. One
// statement of the cutting language (CPF = shape, dimensions) names the shape;
// running it builds the outline at the origin from ordinary lines, circles and
// profile statements that are not stored, so the program keeps only the CPF line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "language/parametros.h"

// What the last CPF statement built: ",A", the requested angle as plain
// numeric text, then "," and the name of every profile built, in order
// (",A 90,PF12,PF13"). Written by each CPF statement; the nesting that places
// the part reads it and empties it.
extern std::string resultadoPerfilCatalogado;

// The shapes of the shape picker, by its box index 0 to 9: the parameter
// table each one asks with and the shape word it writes; "" outside.
inline constexpr int32_t quantidadeFormasCatalogadas = 10;
std::string tabelaPerfilCatalogado(int32_t indice);
std::string palavraPerfilCatalogado(int32_t indice);

// The CPF statement of shape box `indice` (0 to 9) from the answers of its
// parameter table (`respostas[n]` the text typed in row n; missing rows count
// as empty). "" for an index outside 0 to 9.
std::string comporInstrucaoPerfilCatalogado(int32_t indice, const std::vector<std::string>& respostas);

// Runs the CPF statement held in `argumentos` (argument 1 the word
// CPF): checks the dimensions, builds the shape and sets
// resultadoPerfilCatalogado. 0 when the shape was built; 1 after a reported
// failure (a check, a word that is not a CPF word, or a generated statement
// that failed, whose own message was shown).
int32_t gerarGeometriaPerfilCatalogado(ArgumentosCL& argumentos);

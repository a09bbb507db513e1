// Cut, mark and pocket statements before their contour CL: the order and
// corner options, the profiles ALL adds, the cut order, the chain hand-over,
// and the working copies (kerf offset, corner elements, entry, points) that
// every cut is made on.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "language/parametros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"

// Whether `palavra` is the word of a cut, mark or pocket statement.
bool ehInstrucaoCorte(const std::string& palavra);

// Runs the cut, mark or pocket statement held in `argumentos`: 0 on
// success, 1 after a reported failure, -1 when nothing is left for the
// contour road and the statement goes on as a general CL statement.
int32_t executarInstrucaoCorte(LinhaPrograma& linha, ArgumentosCL& argumentos);

// The pre-piercing moves: one rapid move (MOVRAP / GOR) with the pierce value
// as U and the taque value as V over every stored entry point of a profile
// in `perfis`, in entry-point order, each built in code.
void gerarPontosEntradaNC(double u, double v, const std::vector<int32_t>& perfis);

// The lead words of a cut in the order a statement's first one is taken
// (ARC, DROP, HALFDROP, LINE), each with the lead kind it asks for.
const std::array<std::pair<kw::Celula, int32_t>, 4>& formasEntrada();

// The names of the profiles a message lists, comma-separated: the first 20,
// then how many there are in all, so that a box stays readable however
// many profiles one statement leaves.
std::string juntarNomesPerfis(const std::vector<std::string>& nomes);

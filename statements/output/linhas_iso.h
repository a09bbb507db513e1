// The generated ISO program held in memory (the listing, the backplot and the
// simulations read it) and the tool paths read back from it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"

// One line of the generated program with the move the path reader found in it.
struct LinhaISO {
    int32_t reservado = 0;
    Elemento elemento;     // the move in the upper plane; marca = the line's code
    Elemento elementoUV;   // the same move in the lower plane
    std::string texto;     // the line as the writer produced it
};

// A tool met in the program.
struct FerramentaISO {
    std::string nome;
    double raio = 0;
    double diametro = 0;
    double comprimento = 0;
    double avanco = 0;
};

// One list of lines. The writer appends to group 0; every consumer sets
// numLinhas to 0 and asks for a fresh program.
struct GrupoLinhasISO {
    int32_t numLinhas = 0;
    std::vector<LinhaISO> linhas;
    int32_t numFerramentas = 0;
    std::vector<FerramentaISO> ferramentas;
    int32_t reservado = 0;
};

inline constexpr int32_t gruposLinhasISO = 6;
extern GrupoLinhasISO linhasISO[gruposLinhasISO];

// True while group 0 is older than the CL files although the CL output was
// closed since: the sketch's paths were made from the CL files without the
// program (the CL output flag is then clear). Set by that making, cleared by
// a fresh program in memory and by the new-session reset.
extern bool linhasISODesatualizadas;

// The tool paths: profiles named "percurso"; numPercursos is the index of
// the last record. Made for the sketch from the CL files (see leitor_iso.h),
// or read back from the program in memory for the plot and the simulations.
extern std::vector<Perfil> percursos;
extern int32_t numPercursos;

// Empties the first list and the tool paths (new-session reset).
void limparLinhasISO();

// Parts, the sheet remnant and numbered texts: their records, the part
// geometry kept for placement, and the PC/PRT, SOBRA and GR statements.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "language/vocabulary/token.h"
#include "model/perfil.h"

// One part (PC n) or the sheet remnant (entry 0): five count-and-list pairs,
// of which list 3 holds the part's profile numbers in statement order (the
// others are kept for the placement records and never touched here). A part
// number is free when all five counts are 0.
struct Peca {
    std::array<int32_t, 5> numItens{};
    std::array<std::vector<int32_t>, 5> itens{};
    std::string nome;       // PC12 (PRT12) or SOBRA
    std::string texto;      // the statement without blanks, after its first comma
    std::string descricao;  // the first quoted argument
    int32_t quantidade = 0; // pieces to cut; 0 = no limit
    int32_t colocadas = 0;  // pieces already placed
    int32_t reservado = 0;
    int32_t linha = 0;      // program line that defined the part
    int32_t cor = 0;        // RGB colour of the part group
    // The part's extent about the centre of each outer contour's box.
    double dxMin = 0;
    double dyMin = 0;
    double dxMax = 0;
    double dyMax = 0;
};
// The list of a part that holds its profiles.
inline constexpr int32_t listaPerfisPeca = 3;

// One numbered text of the GR statement.
struct TextoNumerado {
    std::string texto;
};

// The nesting geometry of one part statement: oriented copies of its
// profiles (indices 1..numPerfis), outer contour first.
struct GeometriaPeca {
    int32_t numPerfis = 0;
    std::vector<Perfil> perfis = std::vector<Perfil>(1);
};

// The highest part or text number a statement may name: beyond it the
// tables would only be a memory hazard.
inline constexpr int32_t limitePecas = 100000;

// GR<n>, text: text n becomes the line's text after its first comma (the
// whole line without one), re-formatted like a stored line. 0 or the number
// of the reported message.
int32_t definirTextoNumerado(LinhaPrograma& linha);
// PC<n> / PRT<n> / SOBRA[<n>], then PF<p> (each profile, outer first),
// NP<q> and a quoted description in any order. Every argument is checked
// before anything changes: a missing profile (message 1) or a number out of
// range (message 2) leaves every table as it was.
int32_t definirPecaOuSobra(LinhaPrograma& linha);

// The lowest part number from 1 that is free (all five counts 0), else the
// number after the highest one.
int32_t obterPrimeiraPecaLivre();
// Joins the part table to the free-number search of kind 8. Called by
// ligarPerfis at start-up.
void ligarPecas();

namespace servicosPecas {
// Rebuilds the nesting contours of a part geometry (profile banks and
// nesting). Unconnected: the geometry keeps its oriented copies as they are.
extern std::function<void(GeometriaPeca& geometria, double distancia, double folga)> reconstruirContornosPeca;
void desligarTodos();
}  // namespace servicosPecas

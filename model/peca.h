// The records of parts, the sheet remnant, numbered texts and the part
// geometry kept for placement.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// The nesting geometry of a part statement, a placement, the sheet or the
// part being placed: oriented copies of its profiles (indices 1..numPerfis),
// outer contour first, the polygon of each (same indices), the placement and
// the box of all polygon points.
struct GeometriaPeca {
    int32_t numPerfis = 0;
    std::vector<Perfil> perfis = std::vector<Perfil>(1);
    std::vector<PoligonoPerfil> poligonos = std::vector<PoligonoPerfil>(1);
    double x = 0;       // reference point of the placement
    double y = 0;
    double angulo = 0;  // radians
    double xMin = 999999;
    double xMax = -999999;
    double yMin = 999999;
    double yMax = -999999;
};

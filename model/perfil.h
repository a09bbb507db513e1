// The profile record and the polygon record of one profile: the plain data
// the document tables hold, with no behaviour (see kernel/profiles/perfis.h).
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "model/elemento.h"

// One profile: an ordered list of element copies that together describe a
// contour, an open path or an auxiliary figure. Open or closed and the
// turning sense are never stored: they follow from the chain links and the
// sign of the area. Inside a profile an element's `linhaOrigem` is the index
// of its predecessor (-1 none) and `marca` the index of its successor (-2
// none); a negative `numero` marks an element taken reversed.
struct Perfil {
    int32_t linhaOrigem = 0;   // program line that defined it
    int32_t cor = 0;           // RGB
    int32_t marca = 0;         // registration mark
    int32_t layer = 0;         // 0 to 15
    double xReferencia = 0;    // point by which a bank profile is placed
    double yReferencia = 0;
    double zTopo = 0;
    double zBase = 0;
    // Box in this order; 999999 / -999999 when there is nothing to measure.
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    // The elements in force, entries 0 to elementosAtivos - 1: a count of its
    // own, not the list's size. A profile being built holds more entries, a
    // deleted profile keeps its elements in its slot with 0 here, and a slot
    // that holds only the lines of a hatching has -1. A stored profile holds
    // exactly elementosAtivos entries.
    int32_t elementosAtivos = 0;
    std::vector<Elemento> elementos = std::vector<Elemento>(1);
    // The auxiliary elements in force, entries 0 to auxiliaresAtivos - 1: a
    // count of its own, for the list keeps one empty entry when none is, a
    // store copies a plain profile's elements in while it is 0, and a
    // deleted hatching's lines stay in the list with 0 here.
    int32_t auxiliaresAtivos = 0;
    int32_t tipoHachura = 0;            // 0 = not hatched
    int32_t corHachura = 0;             // RGB; below 16 an index of the standard colours
    double anguloHachura = piSistema / 4;
    double passoHachura = 2.0;          // 0 is taken as 2 when hatching
    // A second element list: a copy of the elements, the hatch lines, or the
    // geometry of the angled-profile operation (flags bits 0 and 1).
    std::vector<Elemento> auxiliares = std::vector<Elemento>(1);
    std::string chave;                  // description and tree key, PF5
    std::string nome;                   // "PF" when the caller gives none
    int32_t flags = 0;                  // bits 0, 1: the auxiliary list is its own geometry
    uint8_t nivel = 0;                  // how many profiles of its part contain it
    uint8_t marcaTecnologia = 0;        // 1 once a cutting statement took it
    int16_t reservado = 0;
    float ordem = 0;                    // cut order; +0.1 for an odd contour level
    // Placement data: index of the nesting placement that holds the profile
    // (0 none), the copy's angle (radians) and position.
    int32_t indiceColocacao = 0;
    double anguloColocacao = 0;
    double xColocacao = 0;
    double yColocacao = 0;
};

// The elements of a profile in use: elementosAtivos, never beyond the list (0 for
// the hatch profiles' -1).
inline int32_t emUso(const Perfil& p) {
    return std::clamp<int32_t>(p.elementosAtivos, 0, static_cast<int32_t>(p.elementos.size()));
}

// The straight-segment approximation of one profile: entries 2k and 2k + 1
// are the start and end of one segment.
struct PoligonoPerfil {
    int32_t numPontos = 0;
    std::vector<std::array<double, 2>> pontos = std::vector<std::array<double, 2>>(1);
    double xMin = 999999;
    double yMin = 999999;
    double xMax = -999999;
    double yMax = -999999;
};

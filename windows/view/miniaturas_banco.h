// The pages of the bank viewer: each entry of a bank slot drawn as a small
// outline fitted to its cell through the thumbnail view (view 6), with its
// reference mark, using the sketch's primitives.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/perfil.h"
#include "statements/nesting/banco_perfis.h"
#include "platform/widgets/superficie.h"

// One cell of a page: the surface drawn on and its back colour (0x00BBGGRR),
// in which the cell is cleared first.
struct CelulaMiniatura {
    plataforma::Superficie* superficie = nullptr;
    int32_t corFundo = 0xFFFFFF;
};

// Kind 4, the device bank: its thumbnails are turned to show the two levels.
inline constexpr int32_t bancoDispositivos = 4;

// Draws page `pagina` (from 0: entries 6 x pagina to 6 x pagina + 5) of the
// slot of kind `tipo` into the six cells and returns the trimmed name of
// each cell's entry ("" for a cell past the last entry). Afterwards the
// sketch view is current again and the surface drawn on is the one in use
// before; a remnant bank leaves the pen width 2.
std::array<std::string, 6> desenharPaginaBanco(const BancoPerfis& slot, int32_t tipo, int32_t pagina,
                                               const std::array<CelulaMiniatura, 6>& celulas);

// One entry on the current surface, zoomed to its extents through view 6.
void desenharMiniaturaPerfil(const Perfil& perfil, int32_t tipo);

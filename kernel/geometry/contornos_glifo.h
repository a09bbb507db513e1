// Characters turned into geometry: the outline of a character's glyph in a
// font made by `criarFonte`, read from the platform's native outline layout
// and converted into lines and arcs of a profile. Computed from the arguments
// alone: showing an outline is the drawing's work, at the line's publication.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kernel/geometry/fontes_texto.h"
#include "model/elemento.h"
#include "model/parametros_sistema.h"
#include "model/perfil.h"

struct PontoContorno {
    double x = 0, y = 0;  // font pixels, y up from the glyph origin on the base line
};

// One record of a glyph's outline list.
struct ContornoGlifo {
    // 0 start of a contour, 1 polyline, 2 quadratic spline (another positive
    // kind is kept as read), -1 end of the list.
    int32_t tipo = 0;
    // A contour start: the contour's byte size; a curve record: its point count.
    int32_t quantidade = 0;
    // A contour start: its start point only; a curve record: its points.
    std::vector<PontoContorno> pontos;
};

// Readers of the native outline layout (little-endian). Each reads at
// `posicao` and advances it; one that would read past the end gives 0 and
// leaves `posicao` past the end, which the caller takes as a broken outline.
uint32_t lerWordDoBuffer(std::span<const uint8_t> buffer, size_t& posicao);
uint32_t lerLongDoBuffer(std::span<const uint8_t> buffer, size_t& posicao);
// A signed 16.16 fixed-point number.
double lerFixoDoBuffer(std::span<const uint8_t> buffer, size_t& posicao);
// v * 65536 truncated toward zero (the fixed-point form of a number).
int32_t converterParaFixo(double v);

// Reads an outline in the native layout into the list: contour starts each
// followed by their curve records, then one closing record of kind -1.
// `total` is the number of records before the closing one. 0, or 1 when the
// outline is broken (a record running past its contour or past the end, a
// curve record of kind 0); nothing is kept then.
int32_t lerContornosDoBuffer(std::span<const uint8_t> buffer, std::vector<ContornoGlifo>& contornos,
                             int32_t& total);

// The outline of the first character of `texto` (taken in code page 1252) in
// the font `feita` (the one `criarFonte` made). 0, or 1 when the text is
// empty, no font was made, or the font gives no outline for the character.
int32_t lerContornoGlifo(const FonteCriada& feita, const std::string& texto, std::vector<ContornoGlifo>& contornos,
                         int32_t& total);

// What a converted outline is for: a profile, whose outer contours must run
// counter-clockwise, or a preview, shown as the font draws it.
enum class DestinoContornos {
    perfil,  // appended, then the whole profile reversed (order and direction)
    previa,  // appended in the font's own order and direction
};

// Converts an outline list: each point scaled by `fator` (world units per
// font pixel), turned by `angulo` radians about the world origin and moved
// by `origem`; polylines become lines, each quadratic piece three arcs
// through the points at sixths of the curve (a line where the three points
// are aligned or the radius is above 10000); a contour whose last point is
// not its start is closed by a line. Elements that cannot be built (equal
// points) are left out. The elements are appended to `perfil`; for a profile
// it is then reversed whole, so outer contours of a font whose outer
// contours run clockwise come out counter-clockwise.
void converterContornosEmGeometria(const std::vector<ContornoGlifo>& contornos, double fator, double angulo,
                                   const Elemento& origem, DestinoContornos destino, Perfil& perfil);

// The first character of `texto` as geometry in the font `feita`, which
// `criarFonte` made for `fonte`: the factor from font pixels to world units
// is fonte.altura * escala. 0, or the code of `lerContornoGlifo` (nothing
// appended then).
int32_t converterTextoEmGeometria(const FonteCriada& feita, const std::string& texto, const Fonte& fonte,
                                  double angulo, const Elemento& origem, DestinoContornos destino, Perfil& perfil,
                                  double escala);

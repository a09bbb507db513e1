// Installed fonts as the drawing code sees them: the advance widths of the
// single-byte characters and the outline of one character's glyph, in pixels
// of a font made for a given character-cell height.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plataforma {

// The names of the fonts installed for the screen, in alphabetical order.
std::vector<std::string> nomesDasFontes();
// The installed face that stands for `nome`: the name itself, as the system
// spells it, when such a face is installed; else the face the system's font
// matching (fontconfig) substitutes for it, which is one of nomesDasFontes.
// `nome` unchanged while no application object exists.
std::string fonteInstalada(const std::string& nome);

// A font asked for by face name, weight and slant, whose character cell
// (ascent plus descent) measures `alturaCelula` pixels. A face that is not
// installed is replaced by the nearest one the system offers.
struct DescricaoFonte {
    std::string nome;
    bool negrito = false;
    bool italico = false;
    int32_t alturaCelula = 0;
    bool operator==(const DescricaoFonte&) const = default;
};

// The advance widths, whole pixels, of the code page 1252 characters 0 to 255
// (entry 0 stays 0). False, with nothing filled, when no font can be made
// (no cell height, no application object, no font installed).
bool medirLargurasFonte(const DescricaoFonte& fonte, std::array<int32_t, 256>& larguras);

// The outline of the glyph of code page 1252 character `codigo`, in the
// native outline layout of the Windows platform: a sequence of contours,
// each a header (byte size of the contour, 4 bytes; contour type 24, 4 bytes;
// start point) followed by curve records (kind 1 polyline or 2 quadratic
// spline, 2 bytes; point count, 2 bytes; the points). Numbers are
// little-endian, points are two signed 16.16 fixed-point numbers x then y,
// in pixels, x to the right and y up from the glyph origin on the base line.
// Outer contours run clockwise and holes counter-clockwise, as in TrueType
// fonts, also for PostScript fonts, whose cubic pieces come as quadratic
// splines within a quarter pixel. A blank character gives true and no bytes; false when the
// font cannot be made, has no glyph for the character, or the outline does
// not fit the fixed-point range.
bool obterContornoGlifoNativo(const DescricaoFonte& fonte, uint8_t codigo, std::vector<uint8_t>& bytes);

}  // namespace plataforma

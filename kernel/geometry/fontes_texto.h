// The font of the texts drawn and converted to outlines: made for a height in
// world units and a rotation, kept with the advance widths of its characters,
// and the measure of texts in world units of the current view.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/parametros_sistema.h"
#include "platform/fontes_glifos.h"

// The font last made by `criarFonte`: what the text writers paint with and
// what the glyph outlines are read from. Written only by `criarFonte` and
// `liberarFonte`; lives until the next of them.
struct FonteCriada {
    bool existe = false;
    plataforma::DescricaoFonte descricao;  // face, weight, slant and cell height in pixels
    int32_t escapamento = 0;               // rotation, tenths of a degree counter-clockwise
};
extern FonteCriada fonteCriada;

// Advance widths in pixels of code page 1252 characters 1 to 255 of
// `fonteCriada` (entry 0 stays 0); unchanged when a font could not be made.
extern std::array<int32_t, 256> largurasCaracteres;

// Makes the font of `fonte` (face, bold, italic) whose character cell is
// altura / escala / 15 * 20 pixels rounded (halves to even) and turned by
// `angulo` radians, and reads its widths. `escala` is world units per pixel
// (the view's scale; 1 for a height already in pixels; 0.001 for outlines,
// which gives a cell of 1333 pixels per unit of height). True when the cell
// is at least one pixel and the font was made; otherwise no font is kept.
bool criarFonte(double altura, double angulo, const Fonte& fonte, double escala);

// Forgets the font and its widths (the start state).
void liberarFonte();

// The width of a text in world units: the widths of its characters (taken in
// code page 1252) times the scale of the current view.
double calcularLarguraTexto(const std::string& texto);
// The same for the part before the first "^" (the tolerance part of a
// dimension text).
double calcularLarguraSemTolerancia(const std::string& texto);

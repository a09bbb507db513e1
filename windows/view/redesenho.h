// The redraw of the sketch: background, grid, the document in its layer
// passes, detail insets and the screen-only selection marks; the same routine
// run with the extents flag is the extents pass of zoom to extents.
#pragma once
#include <array>
#include <cstdint>

#include "model/elemento.h"
#include "model/perfil.h"

// The layer pass of `desenharGeometria`: 0 the other layers, -1 the current
// one (and -1 after a complete redraw).
extern int16_t desenhandoLayerAtual;
// Non-zero while marked picks are held in `perfilRealcado`; they are drawn in
// the selection colour on the screen only. Written by the hit test.
extern int32_t realceAtivo;
extern Perfil perfilRealcado;
// -1 while `atualizarTela` draws the selection marks.
extern int16_t desenhandoRealce;
// The surface rectangle (left, top, right, bottom), refreshed by every redraw.
extern std::array<int32_t, 4> retanguloDesenho;

// The one redraw routine. While drawing is suppressed it only pumps events.
void redesenhar();
// Grid and axes, sheet outlines, the document in two layer passes.
void desenharTudo();
// One layer pass of the geometry: hatching, lines, circles, profiles,
// origins, sets, points.
void desenharGeometria();
// Draws the marked picks on the screen only, over the persistent drawing:
// they vanish at the next refresh of the surface.
void atualizarTela();
// One element by its kind; colour -1 keeps the pen colour.
void desenharElemento(const Elemento& elemento, int32_t cor);
// End-point marks of the visible lines and circles.
void desenharExtremidades();

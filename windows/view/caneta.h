// The pen state and the drawing primitives of the sketch: world points,
// segments and arcs through the current view, pixel lines with clipping, the
// background paint and clip. Every drawing of the document goes through them;
// they also serve the extents pass (growing the view's box instead of
// drawing) and suppressed drawing (only pumping events).
#pragma once
#include <array>
#include <cstdint>

#include "model/elemento.h"
#include "platform/superficie.h"

// Pen globals: set them, then call `aplicarCaneta`. `modoCaneta` 13 copy,
// 7 XOR; `larguraCaneta` pixels, kept within 1..5; `estiloCaneta` 0 solid,
// else the surface's dash styles; `corCaneta` RGB, red in the low byte.
extern int32_t modoCaneta;
extern int32_t larguraCaneta;
extern int32_t estiloCaneta;
extern int32_t corCaneta;

// The surface drawn on; null when there is none (nothing is drawn then, and
// the extents pass still works). Set by the window that draws, which puts the
// previous one back when it is done.
extern plataforma::Superficie* superficieDesenho;

// True while the print window shows its page (the background is then white,
// the paper's colour); true while a print job draws. Set and cleared by the
// print window.
extern bool previaImpressao;
extern bool imprimindo;
// The print line width of each print kind in printer pixels (1 points,
// 2 lines, 3 circles, 4 profiles, 5 sets, 6 dimensions, 7 grid and axes,
// 10 hatching) and the fax option, which doubles them; read while a print
// job draws. Written by the print window.
extern std::array<int32_t, 12> largurasImpressao;
extern bool impressaoFax;
// The pen width of a kind of object: its print width while a print job
// draws, else the settings' width number `indiceSistema`.
int32_t larguraDoTipo(int32_t indiceSistema, int32_t tipoImpressao);

// True during the extents pass of zoom to extents: the primitives only grow
// the current view's box. Set and cleared by the zoom routines.
extern bool calculandoLimites;

// Arcs whose projection lies wholly off the surface are not walked chord by
// chord (they would leave no pixel). On by default; switched off only to
// compare the pictures drawn both ways.
extern bool saltarArcosForaDaSuperficie;

// The clip rectangle last made by `pintarFundo` (left, top, right, bottom).
extern std::array<int32_t, 4> retanguloRecorte;

// Applies the pen globals to the surface (flag non-zero); the width is first
// kept within 1..5 and, while a background picture shows, made 3.
void aplicarCaneta(int32_t aplicar = 1);

// A square mark of half-size `tamanho` pixels around the point's pixel;
// nothing when that pixel lies outside the surface.
void desenharPonto(double x, double y, double z, int32_t tamanho);
void desenharSegmento(double x1, double y1, double z1, double x2, double y2, double z2);
// The arc of centre (cx, cy) at height z and radius |r| between the angles
// a1 and a2 (radians); r > 0 sweeps from a1 up to a2, r <= 0 from a2 up to
// a1, going on round by at most a turn where the end lies below the start.
// Chords keep within one pixel of the arc.
void desenharArco(double cx, double cy, double z, double r, double a1, double a2);
// A line between two pixels, clipped along its longer axis.
void desenharLinhaTela(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2);
// A page rectangle in pixels: colour -1 the outline with the pen, else filled.
void desenharRetanguloPagina(int32_t esquerda, int32_t topo, int32_t direita, int32_t base, int32_t cor);
// Clips the surface to the rectangle (even mode) or its inscribed ellipse
// (odd mode); modes 0 and 1 also paint it in the background colour (mode 1
// lightened).
void pintarFundo(int32_t esquerda, int32_t topo, int32_t direita, int32_t base, int32_t modo);
// The angle of the chord of an arc element whose sagitta is `tolerancia`,
// signed like the radius; 1 when the radius is not above the tolerance.
double calcularPassoAngularArco(const Elemento& arco, double tolerancia);

// The background colour of the sketch.
int32_t corDeFundo();

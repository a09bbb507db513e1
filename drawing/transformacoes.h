// The set-up of the current view and the transforms between world, view and
// pixel coordinates that all drawing, picking and zooming use.
#pragma once
#include <cstdint>

#include "model/elemento.h"
// The picture's angle (`anguloImagemFundo`), subtracted from every view
// rotation.
#include "model/imagem_fundo.h"

// The pick tolerance in world units: 10 pixels of the current view. Written by
// `prepararVista` and at the start of every redraw.
extern double toleranciaSelecao;
// The circle around the visible window of the current view (kind 3, radius
// half the view diagonal). Written by `prepararVista`.
extern Elemento circuloVista;
// The detail inset the last view-to-world conversion fell in (0 none).
extern int32_t detalheSobCursor;
// Width / height of the 3D host control; 4:3 until the main window tells.
extern double aspectoControle3D;

// Recomputes the current view record from its centre, height and angles and
// the current surface; a fresh record (height 0) becomes the default view
// (centre 0,0,0, height 240, no rotation, no tilt). A surface of zero height
// (or none) leaves the pixel-dependent fields as they were.
void prepararVista();
// Back to the default view.
void restaurarZoom();

// Turns a point about the world origin by the view rotation, then the tilt,
// scaling each step by k. The outputs may be the inputs.
void rotacionarVista(double x, double y, double z, double& xs, double& ys, double& zs, double k = 1);
// The same turn about the view centre.
void rotacionarParaVista(double x, double y, double z, double& xs, double& ys, double& zs, double k = 1);

// A pixel coordinate rounded down, 0 when it is no 32-bit number.
inline int32_t arredondarPixel(double valor) {
    if (!(valor < 2147483647.0) || !(valor >= -2147483648.0)) return 0;
    const int32_t inteiro = static_cast<int32_t>(valor);
    return inteiro > valor ? inteiro - 1 : inteiro;
}
// View coordinates to pixels, rounded down; 0 on overflow or a zero scale.
int32_t converterXParaTela(double x);
int32_t converterYParaTela(double y);
// A world length in pixels, rounded to the nearest (halves to even); 0 on
// overflow or a zero scale.
int32_t converterComprimentoParaTela(double comprimento);
double converterPixelsParaComprimento(int32_t pixels);
// Pixel column / row (counted from 1, as the cursor conversion gives them) to
// view coordinates.
double converterColunaParaVista(double px);
double converterLinhaParaVista(double py);
// A point of the view plane back to the world: the inverse turn (an edge-on
// view puts the screen height into z), then, while detail insets are shown
// and outside the extents pass, the remap of a point inside an inset to its
// magnified source.
void converterVistaParaMundo(double& x, double& y, double& z);
// True when the element (a point, the carrier line of a line, the full circle
// of an arc) comes within the circle around the view.
bool testarElementoNaVista(const Elemento& elemento);

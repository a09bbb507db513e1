// The redraw of the sketch: background, grid, the document in its layer
// passes, detail insets and the screen-only selection marks; the same routine
// run with the extents flag is the extents pass of zoom to extents.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"

// What the drawing asks of the windows above it while it shows the sketch.
// Unconnected (a program without windows), there is no 3D view to draw and
// no pick whose marks to show.
namespace servicosDesenho {
// The 3D view's scene, drawn instead of the 2D tables while the main window
// shows its 3D host (`vista3DVisivel`).
extern std::function<void()> desenharCena3D;
// The marks of the pick the main window holds, drawn over the shown image by
// `atualizarTela`: the notable points offered to a waiting pick and the
// candidate entry points of a move of entry points.
extern std::function<void()> desenharMarcasEscolha;
}  // namespace servicosDesenho

// The layer pass of `desenharGeometria`: false the other layers, true the
// current one (and true after a complete redraw).
extern bool desenhandoLayerAtual;
// Non-zero while marked picks are held in `perfilRealcado`; they are drawn in
// the selection colour on the screen only. Written by the hit test.
extern int32_t realceAtivo;
extern Perfil perfilRealcado;
// How many elements of `perfilRealcado` the redraw marks (the record's own
// count under the name the pick and the dialogs use); 0 nothing is marked.
// The parameter panel and the calculator set it to 0 when they close.
extern int32_t& numElementosRealcados;
// The elements emphasised on the sketch (the split point of a division at a
// crossing), drawn by `atualizarTela` in the selection colour on the screen
// only. Written by `destacarElemento`; emptied by the new-session reset.
extern std::vector<Elemento> elementosDestacados;
// Makes `e` the one emphasised element and shows it at once (unless drawing
// is suspended); an empty record (kind 0) takes the emphasis away, and the
// next refresh shows the sketch without it.
void destacarElemento(const Elemento& e);
// Non-zero while the profile that hangs on the cursor (`perfilEmMovimento`:
// geometry being applied, the offset contour of an entry point being moved)
// is shown; set and cleared by the tool that prepared it.
extern int32_t copiaMovelAtiva;
// The hanging profile brought with its reference point to (x, y) (the pick
// preview that drags it) and shown there (`mostrar` false: moved only, for a
// caller that shows it its own way).
void moverCopiaMovel(double x, double y, bool mostrar = true);
// The drag outline of the part being nested by hand (`pecaEncaixeAtual`):
// the shown image is refreshed from the drawing, so the outline drawn before
// goes, and each of the part's outlines is drawn over it as the collision
// test sees it, from each of its points to the next and closed, in the
// selection colour. While the nesting runs and the part hangs on the cursor
// every refresh of the shown image draws it again.
void desenharContornoPecaEncaixe();
// True while `atualizarTela` draws the selection marks.
extern bool desenhandoRealce;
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
// they vanish at the next refresh of the surface. The pick marks are those of
// the main window's pick state: every floor asks for a refresh, through its
// hooks, with no pick state at hand.
void atualizarTela();
// One element by its kind; colour -1 keeps the pen colour.
void desenharElementoNaVista(const Elemento& elemento, int32_t cor);
// End-point marks of the visible lines and circles.
void desenharExtremidades();

// The view records of the sketch and the other drawing surfaces, the index of
// the view in use and the view history: the view state that program runs keep
// across a run. Plain data; the transforms live in drawing/transformacoes.h.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// One view: where the drawing is seen from and at what scale. Fields in the
// order of the record; `prepararVista` derives the dependent ones (cosines,
// near/far, scale, pixel size) from the centre, height and angles. A record
// whose `altura` is 0 is not set up: its next set-up gives the default view.
// A new record already holds the default height and centre.
struct Vista {
    float centroX = 0, centroY = 0, centroZ = 0;
    float largura = 0;
    float altura = 240;  // visible height in world units; 0: not set up
    float perto = 0, longe = 0, distanciaOlho = 0, aspecto = 0;
    float anguloA = 0, cosA = 1, senA = 0;  // rotation of the drawing in the view, degrees
    float anguloB = 0, cosB = 1, senB = 0;  // tilt about the horizontal screen axis, degrees
    float perspectiva = 0;
    float escala = 0;  // world units per pixel
    float cosMenosA = 1, senMenosA = 0, cosMenosB = 1, senMenosB = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // extents box of the extents pass, view orientation
    double larguraPixels = 0, alturaPixels = 0;     // surface size at the last set-up
    double limiteXMin = 0, limiteYMin = 0, limiteXMax = 0, limiteYMax = 0;  // last zoom-to-extents box

    bool operator==(const Vista&) const = default;
};

// The seven views: 0 the sketch, 5 print preview and printing, 6 every other
// window that draws the document (and the magnified view of a detail inset).
// Written by zooms and view statements; kept until exit (the new-session
// reset leaves them).
extern std::array<Vista, 7> vistas;

// The view in use, 0 to 6. A routine that draws elsewhere saves it, sets its
// own and puts it back before it returns.
extern int32_t vistaAtual;

// The last five views of views 0 to 5, level 0 the newest. Written by
// `empilharVista` and `voltarVista`; never reset.
extern std::array<std::array<Vista, 5>, 6> historicoVistas;

// The current view's record.
inline Vista& vistaEmUso() { return vistas[static_cast<size_t>(vistaAtual < 0 || vistaAtual > 6 ? 0 : vistaAtual)]; }

// True while runs keep the user's view: the show statement and zoom to
// extents then leave the view alone during a run. Set by the editor's run
// (executarDoEditor) to its argument and to true at the end of every run;
// never reset otherwise.
extern bool manterVista;

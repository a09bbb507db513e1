// What the display statements ask of the sketch and the main window (the
// windows floor) beyond the one redraw every floor asks for
// (`servicosEsboco::redesenhar`): hooks the wiring connects, each saying what
// it does while unconnected.
#pragma once
#include <functional>
#include <string>

namespace servicosVista {
// The current view's derived fields (cosines, scale, pixel size, the circle
// about the visible window) worked out again from its centre, height and
// angles and the drawing surface. Unconnected: no surface, nothing to derive.
extern std::function<void()> recalcularVista;
// Zoom to the extents of what the sketch draws (the redraw's extents pass);
// it does nothing itself during a run that keeps the user's view.
// Unconnected: no sketch, no view to fit.
extern std::function<void()> enquadrarDesenho;
// Width over height of the sketch's drawing area. Unconnected, or without a
// drawing area: 4:3.
extern std::function<double()> proporcaoSuperficie;
// The picture statement names its file: the file dialog remembers it and its
// folder for pictures (also when the file then cannot be read). Unconnected:
// no file dialog to remember it.
extern std::function<void(const std::string& arquivo)> imagemFundoEscolhida;
// A picture was loaded and its show switch is on: the picture bar's show key
// is pressed to match. Unconnected: no window, only the switch record changes.
extern std::function<void()> imagemFundoCarregada;
}  // namespace servicosVista

// The calls the display statements make: each asks its hook when it is
// connected and otherwise does what the hook's comment says.
void prepararVistaDoEsboco();
void enquadrarEsboco();
double proporcaoDoEsboco();
// The sketch's full redraw (`servicosEsboco::redesenhar`).
void redesenharEsboco();

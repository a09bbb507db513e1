// The picture of a marked window of the sketch: the window drawn again,
// through the normal redraw and a view of its own, into an off-screen
// picture of its size on the screen, then put on the clipboard or written
// to a bitmap file; or drawn as vectors into an SVG picture.
#pragma once
#include <cstdint>

#include "model/elemento.h"
#include "platform/widgets/superficie.h"

struct InteracaoCroqui;
namespace plataforma {
class SuperficieRaster;
}

// Export modes: 0 ask, 1 clipboard, 2 bitmap file, 3 vector picture (SVG),
// 4 draw only, 5 into `alvo`: the window drawn on white and fitted to the
// whole of that picture (the set-up plan's picture).
// Asks for the window's two corners first, the wait on the tool record
// `interacao`; a cancelled rectangle or choice
// ends it with nothing changed. The sketch keeps its view and is redrawn.
// The vector picture's window (mode 3) is first widened about its centre to
// 4 wide by 3 high, the proportion of the page a drawing program places it on.
// True when the marked window was drawn; false when nothing was (the
// rectangle, the target or the vector picture's file cancelled, or a target
// that is not enabled).
bool exportarImagem(InteracaoCroqui& interacao, int32_t& modo, plataforma::SuperficieRaster* alvo = nullptr);

// Widens the window of corners `c1`, `c2` about its centre to 4 wide by 3
// high (100 x 100 becomes 133.33 x 100, 100 x 50 becomes 100 x 75); a window
// of no width or height is left as it is.
void alargarParaQuatroPorTres(Elemento& c1, Elemento& c2);

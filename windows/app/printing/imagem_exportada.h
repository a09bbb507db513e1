// The picture of a marked window of the sketch: the window drawn again,
// through the normal redraw and a view of its own, into an off-screen
// picture of its size on the screen, then put on the clipboard or written
// to a bitmap file; or drawn as vectors into an SVG picture.
#pragma once
#include <cstdint>

namespace plataforma {
class SuperficieRaster;
}

// Export modes: 0 ask, 1 clipboard, 2 bitmap file, 3 vector picture (SVG),
// 4 draw only, 5 into `alvo`: the window drawn on white and fitted to the
// whole of that picture (the set-up plan's picture).
// Asks for the window's two corners first; a cancelled rectangle or choice
// ends it with nothing changed. The sketch keeps its view and is redrawn.
void exportarImagem(int32_t& modo, plataforma::SuperficieRaster* alvo = nullptr);

// The drawing written as a placeable Windows metafile: the vector picture
// that word processors and drawing programs import, one record a line, arc,
// shape or text, in the pixels of the surface it was drawn for.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/superficie.h"

namespace plataforma {

// The metafile's bytes for the primitives of a recording of `largura` x
// `altura` pixels: a 22-byte placeable header (bounds 0, 0, width + 1,
// height + 1 at 1000 units to the inch, with its checksum), the metafile
// header, a window of the same width and height in the anisotropic mapping,
// the records, and the end record. Coordinates beyond the 16 bits of a
// record are held at its limits; an arc of an ellipse turned out of the axes
// is written as its chords; a stretched picture is written as the pixels it
// put on the surface (as a recording that keeps pictures holds them), one
// bitmap record merged as it was merged there.
std::string metarquivoDasPrimitivas(int largura, int altura, const std::vector<SuperficieGravacao::Primitiva>& primitivas);

// Calls `desenhar` with a surface of `largura` x `altura` pixels that keeps
// its arcs whole, and writes what it drew to `caminho` as a placeable
// metafile. The file is replaced only once the whole picture is written.
// False when it cannot be written.
bool gravarDesenhoMetarquivo(const std::string& caminho, int largura, int altura,
                             const std::function<void(Superficie&)>& desenhar);

}  // namespace plataforma

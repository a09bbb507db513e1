// The drawing written as an SVG picture: the vector picture format that
// desktop programs on this system import.
#pragma once
#include <functional>
#include <string>

#include "platform/widgets/superficie.h"

namespace plataforma {

// Calls `desenhar` with a surface of `largura` x `altura` pixels and writes
// what it drew to `caminho` as an SVG picture of that size (lines, shapes and
// texts as vectors, pictures embedded), titled `titulo`. The file is replaced
// only once the whole picture is written. False when it cannot be written.
bool gravarDesenhoSvg(const std::string& caminho, int largura, int altura, const std::string& titulo,
                      const std::function<void(Superficie&)>& desenhar);

}  // namespace plataforma

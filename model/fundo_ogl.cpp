// The corners of the 3D view's background gradient and their defaults.
#include "model/fundo_ogl.h"

#include "platform/cores.h"

std::array<int32_t, 4> coresFundoOGLPadrao() {
    return {plataforma::corRGB(80, 32, 0), plataforma::corRGB(80, 32, 0), plataforma::corRGB(255, 200, 160),
            plataforma::corRGB(255, 200, 160)};
}

std::array<int32_t, 4> coresFundoOGL = coresFundoOGLPadrao();

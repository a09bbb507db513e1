// The pictures of the 3D simulation window's bar: small 24 by 24 drawings
// made here with the drawing surface, one per image tag of the bar.
#pragma once
#include <string>

#include "platform/widgets/controles.h"

// The picture of an image tag ("go", "stop", "zmais", "sombra", ...), pixels
// 0xAARRGGBB with a transparent background; an empty picture for a tag that
// has none.
plataforma::Imagem iconeSimulacaoOGL(const std::string& tag);

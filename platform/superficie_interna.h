// What the controls of the platform may read of a raster surface that the
// folders above never see: the shown image itself, to paint it without a copy.
#pragma once
#include <QImage>

#include "platform/superficie.h"

namespace plataforma {

struct AcessoSuperficie {
    // The shown image with every pending line drawn into it.
    static const QImage& imagemMostrada(const SuperficieRaster& superficie);
};

}  // namespace plataforma

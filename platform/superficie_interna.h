// What the controls of the platform may read of a raster surface that the
// folders above never see: the shown image itself, to paint it without a copy.
#pragma once
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/superficie.h"

namespace plataforma {

struct AcessoSuperficie {
    // The shown image with every pending line drawn into it.
    static const QImage& imagemMostrada(const SuperficieRaster& superficie);
};

// Paints the recorded calls on `pintor` as vectors (lines, polygons, shapes,
// texts, clips) in the recording's pixels, which the painter's transform takes
// to its device: a printed page keeps every line however it is later viewed.
// False, painting nothing, when the recording holds a call only a raster can
// make (a fill up to a border, a picture).
bool pintarGravacao(QPainter& pintor, const std::vector<SuperficieGravacao::Primitiva>& primitivas);

}  // namespace plataforma

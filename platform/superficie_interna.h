// What the controls of the platform may read of a raster surface that the
// folders above never see: the shown image itself, to paint it without a copy.
#pragma once
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <map>
#include <vector>

#include "platform/superficie.h"

namespace plataforma {

struct AcessoSuperficie {
    // The shown image with every pending line drawn into it.
    static const QImage& imagemMostrada(const SuperficieRaster& superficie);
    // The fill up to a border (`preencherAteBorda`), giving the pixels it
    // painted.
    static QRegion preencherAteBorda(SuperficieRaster& superficie, int x, int y, int32_t cor, int32_t corBorda);
    // A copy of a rectangle of the image drawn to (inside the surface).
    static QImage trechoDesenhado(const SuperficieRaster& superficie, const QRect& retangulo);
};

// What only a raster can work out of a recording's calls, kept by the
// call's place in the recording: the area a fill up to a border covered, and
// a stretched picture as it lies on the page (its own pixels, or what it made
// of the pixels under it, and the rectangle it covers, in surface pixels).
struct PinturasRaster {
    std::map<size_t, QRegion> preenchimentos;
    struct Figura {
        QImage imagem;
        QRectF alvo;
    };
    std::map<size_t, Figura> figuras;
};

// Paints the recorded calls on `pintor` as vectors (lines, polygons, shapes,
// texts, clips) in the recording's pixels, which the painter's transform takes
// to its device: a printed page keeps every line however it is later viewed.
// A fill up to a border is painted as the outline of the area `pinturas`
// gives it, a picture as an image placed at its place and size. False,
// painting nothing, when a fill or a stretched picture has no entry there.
bool pintarGravacao(QPainter& pintor, const std::vector<SuperficieGravacao::Primitiva>& primitivas,
                    const PinturasRaster* pinturas = nullptr);

}  // namespace plataforma

// The clipboard through the toolkit's application clipboard.
#include "platform/area_transferencia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/superficie_interna.h"

namespace plataforma {

// Exchanges pictures with the application's clipboard object as QImage values, doing nothing when
// that object is not available.
void copiarImagemParaAreaTransferencia(const SuperficieRaster& superficie) {
    QClipboard* area = QGuiApplication::clipboard();
    if (!area) return;
    area->clear();
    area->setImage(AcessoSuperficie::imagemMostrada(superficie));
}

// Both outputs are written only on success; a clipboard holding just text gives a null image and
// leaves them unchanged.
bool tamanhoImagemAreaTransferencia(int& largura, int& altura) {
    QClipboard* area = QGuiApplication::clipboard();
    if (!area) return false;
    const QImage imagem = area->image();
    if (imagem.isNull()) return false;
    largura = imagem.width();
    altura = imagem.height();
    return true;
}

}  // namespace plataforma

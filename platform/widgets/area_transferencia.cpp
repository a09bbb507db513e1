// Qt implementation of the clipboard's picture and text.
#include "platform/widgets/area_transferencia.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <algorithm>

#include "platform/widgets/superficie_interna.h"

namespace plataforma {

bool copiarImagemReduzida(const SuperficieRaster& superficie, int divisor) {
    // The clipboard belongs to the application object, so its existence is checked before the
    // clipboard is asked for.
    if (!QApplication::instance()) return false;
    QClipboard* area = QApplication::clipboard();
    if (!area) return false;
    const QImage& origem = AcessoSuperficie::imagemMostrada(superficie);
    // Zero or a negative divisor counts as 1, which also keeps the divisions below from dividing
    // by zero.
    const int d = std::max(divisor, 1);
    // The divisions drop the remainder and a side never falls below one pixel: 805 by 3 with
    // divisor 4 becomes 201 by 1. Both sides are already worked out, so the scaling must not
    // adjust them to the aspect ratio.
    const QImage reduzida = origem.scaled(std::max(origem.width() / d, 1), std::max(origem.height() / d, 1),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    area->clear();
    area->setImage(reduzida);
    return true;
}

Imagem imagemDaAreaTransferencia() {
    Imagem resultado;
    if (!QApplication::instance() || !QApplication::clipboard()) return resultado;
    // One known format of 32 bits a pixel lets the rows be read as `uint32_t` below. A null
    // picture stays null through the conversion and is caught next.
    const QImage q = QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    if (q.isNull()) return resultado;
    resultado.largura = q.width();
    resultado.altura = q.height();
    resultado.pixels.reserve(static_cast<size_t>(q.width()) * static_cast<size_t>(q.height()));
    // Rows are appended from the top, so pixel (x, y) ends up at index y * largura + x.
    for (int y = 0; y < q.height(); ++y) {
        const auto* linha = reinterpret_cast<const uint32_t*>(q.constScanLine(y));
        resultado.pixels.insert(resultado.pixels.end(), linha, linha + q.width());
    }
    return resultado;
}

bool copiarTextoAreaTransferencia(const std::string& texto) {
    if (!QApplication::instance() || !QApplication::clipboard()) return false;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(texto));
    return true;
}

std::string textoDaAreaTransferencia() {
    if (!QApplication::instance() || !QApplication::clipboard()) return {};
    return QApplication::clipboard()->text().toStdString();
}

}  // namespace plataforma

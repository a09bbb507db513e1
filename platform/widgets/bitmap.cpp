// Picture files read through the toolkit's image reader into plain pixels.
#include "platform/widgets/bitmap.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>

#include "platform/arquivos.h"

namespace plataforma {

ResultadoBitmap carregarBitmap(const std::string& caminho, Bitmap& bitmap, int64_t limitePixels, int* largura,
                               int* altura) {
    QImageReader leitor(QString::fromStdString(caminhoNativo(caminho)));
    // The size is read from the header first, so that a huge picture is
    // refused before its pixels take any memory.
    const QSize tamanho = leitor.size();
    if (largura) *largura = tamanho.width();
    if (altura) *altura = tamanho.height();
    if (tamanho.isValid() && static_cast<int64_t>(tamanho.width()) * tamanho.height() > limitePixels)
        return ResultadoBitmap::grandeDemais;
    // A format whose header gives no size is still bounded by the reader.
    leitor.setAllocationLimit(static_cast<int>(std::min<int64_t>(limitePixels * 4 / (1024 * 1024) + 1, 1 << 30)));
    QImage imagem;
    if (!leitor.read(&imagem) || imagem.isNull() || imagem.width() <= 0 || imagem.height() <= 0)
        return ResultadoBitmap::ilegivel;
    if (largura) *largura = imagem.width();
    if (altura) *altura = imagem.height();
    if (static_cast<int64_t>(imagem.width()) * imagem.height() > limitePixels) return ResultadoBitmap::grandeDemais;
    imagem = imagem.convertToFormat(QImage::Format_RGB32);
    Bitmap lido;
    lido.largura = imagem.width();
    lido.altura = imagem.height();
    lido.pixels.resize(static_cast<size_t>(lido.largura) * static_cast<size_t>(lido.altura));
    for (int y = 0; y < lido.altura; ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        int32_t* destino = lido.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(lido.largura);
        for (int x = 0; x < lido.largura; ++x)
            destino[x] = qRed(linha[x]) | (qGreen(linha[x]) << 8) | (qBlue(linha[x]) << 16);
    }
    bitmap = std::move(lido);
    return ResultadoBitmap::lido;
}

}  // namespace plataforma

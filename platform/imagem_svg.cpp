// The drawing as an SVG picture, through the toolkit's SVG generator.
#include "platform/imagem_svg.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/arquivos.h"
#include "platform/superficie_interna.h"

namespace plataforma {

bool gravarDesenhoSvg(const std::string& caminho, int largura, int altura, const std::string& titulo,
                      const std::function<void(Superficie&)>& desenhar) {
    const int w = std::max(largura, 1), h = std::max(altura, 1);
    PaginaVetorial pagina(w, h);
    desenhar(pagina);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator gerador;
    gerador.setOutputDevice(&buffer);
    gerador.setSize(QSize(w, h));
    gerador.setViewBox(QRect(0, 0, w, h));
    gerador.setTitle(QString::fromStdString(titulo));
    QPainter pintor;
    if (!pintor.begin(&gerador)) return false;
    pagina.pintar(pintor, QRectF(0, 0, w, h));
    pintor.end();
    return gravarArquivoAtomico(caminho, buffer.data().toStdString());
}

}  // namespace plataforma

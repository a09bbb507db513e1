// The drawing as an SVG picture, through the toolkit's SVG generator, with
// its circles and arcs written as SVG circles and elliptical-arc paths.
#include "platform/imagem_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/arquivos.h"
#include "platform/superficie_interna.h"

namespace plataforma {

namespace {

// A number as the shortest text that reads back as the same double.
std::string numeroSvg(double v) {
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, v == 0 ? 0.0 : v);
    return std::string(texto, r.ptr);
}

bool circuloInteiro(const ArcoTela& a) { return std::fabs(a.varredura) >= 2 * std::numbers::pi - 1e-12; }

std::pair<double, double> pontoDoArco(const ArcoTela& a, double angulo) {
    const double r = std::fabs(a.raio);
    return {a.cx + r * std::cos(angulo), a.cy - r * std::sin(angulo)};
}

// The arc in SVG's own terms: a circle, or a path from its start with one
// elliptical arc. The picture's y runs down, so the counter-clockwise turn
// of a positive sweep is SVG's negative sense (sweep flag 0).
std::string elementoArco(const ArcoTela& a) {
    const std::string r = numeroSvg(std::fabs(a.raio));
    if (circuloInteiro(a))
        return "<circle vector-effect=\"none\" cx=\"" + numeroSvg(a.cx) + "\" cy=\"" + numeroSvg(a.cy) + "\" r=\"" + r +
               "\"/>";
    const auto [x0, y0] = pontoDoArco(a, a.inicio);
    const auto [x1, y1] = pontoDoArco(a, a.inicio + a.varredura);
    const bool grande = std::fabs(a.varredura) > std::numbers::pi;
    const bool sentidoSvg = a.varredura < 0;
    return "<path vector-effect=\"none\" d=\"M" + numeroSvg(x0) + " " + numeroSvg(y0) + " A" + r + " " + r + " 0 " +
           (grande ? "1 " : "0 ") + (sentidoSvg ? "1 " : "0 ") + numeroSvg(x1) + " " + numeroSvg(y1) + "\"/>";
}

// The generator writes each arc as a path of cubic pieces from the arc's
// start, in drawing order. Each is replaced by the arc's own element; the
// paths are matched to the arcs in order, by their curves and their first
// point. Should any arc find no path (the page went out as pixels), the
// picture is kept as generated: its curves are still curves.
std::string comArcosExatos(const std::string& svg, const std::vector<ArcoTela>& arcos) {
    if (arcos.empty()) return svg;
    std::string saida;
    saida.reserve(svg.size());
    size_t k = 0, copiado = 0, p = 0;
    while (k < arcos.size() && (p = svg.find("<path ", p)) != std::string::npos) {
        const size_t fim = svg.find("/>", p);
        if (fim == std::string::npos) break;
        const size_t d = svg.find(" d=\"", p);
        bool eArco = false;
        if (d != std::string::npos && d < fim) {
            const std::string caminho = svg.substr(d + 4, svg.find('"', d + 4) - (d + 4));
            if (caminho.size() > 1 && caminho[0] == 'M' && caminho.find('C') != std::string::npos) {
                // The generator prints six significant digits.
                char* resto = nullptr;
                const double x = std::strtod(caminho.c_str() + 1, &resto);
                const double y = (resto && *resto == ',') ? std::strtod(resto + 1, nullptr) : NAN;
                const auto [xa, ya] = pontoDoArco(arcos[k], arcos[k].inicio);
                eArco = std::fabs(x - xa) <= 1e-3 + 1e-5 * std::fabs(xa) && std::fabs(y - ya) <= 1e-3 + 1e-5 * std::fabs(ya);
            }
        }
        if (eArco) {
            saida.append(svg, copiado, p - copiado);
            saida += elementoArco(arcos[k++]);
            copiado = fim + 2;
        }
        p = fim + 2;
    }
    if (k != arcos.size()) return svg;
    saida.append(svg, copiado, std::string::npos);
    return saida;
}

}  // namespace

bool gravarDesenhoSvg(const std::string& caminho, int largura, int altura, const std::string& titulo,
                      const std::function<void(Superficie&)>& desenhar) {
    const int w = std::max(largura, 1), h = std::max(altura, 1);
    PaginaVetorial pagina(w, h, true);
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
    // An arc drawn with the invisible pen leaves nothing in the picture.
    constexpr int32_t canetaInvisivel = 5;
    std::vector<ArcoTela> arcos;
    for (const auto& p : pagina.gravacao.primitivas())
        if (p.tipo == SuperficieGravacao::Tipo::arco && p.caneta.estilo != canetaInvisivel) arcos.push_back(p.arco);
    return gravarArquivoAtomico(caminho, comArcosExatos(buffer.data().toStdString(), arcos));
}

}  // namespace plataforma

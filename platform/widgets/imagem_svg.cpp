// The drawing as an SVG picture, through the toolkit's SVG generator, with
// its circles and arcs (and the ellipses a slanted view makes of them)
// written as SVG circles and elliptical-arc paths.
#include "platform/widgets/imagem_svg.h"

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
#include "platform/widgets/superficie_interna.h"

namespace plataforma {

namespace {

// A number as the shortest text that reads back as the same double.
std::string numeroSvg(double v) {
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, v == 0 ? 0.0 : v);
    return std::string(texto, r.ptr);
}

bool inteiro(const ArcoElipticoTela& a) { return std::fabs(a.varredura) >= 2 * std::numbers::pi - 1e-12; }

std::string pontoSvg(const std::pair<double, double>& p) { return numeroSvg(p.first) + " " + numeroSvg(p.second); }

// The arc in SVG's own terms: a circle, or a path from its start with
// elliptical arcs (two halves for a whole ellipse). The picture's y runs
// down, so SVG's positive sense (sweep flag 1) turns from +x towards +y:
// the sense in which t grows when u x v is positive.
std::string elementoArco(const ArcoElipticoTela& a) {
    const bool positivo = (a.varredura > 0) == (a.ux * a.vy - a.uy * a.vx > 0);
    const std::string sentido = positivo ? "1 " : "0 ";
    const bool circular = a.ux * a.vx + a.uy * a.vy == 0 && a.ux * a.ux + a.uy * a.uy == a.vx * a.vx + a.vy * a.vy;
    std::string raios;
    if (circular) {
        const std::string r = numeroSvg(std::hypot(a.ux, a.uy));
        if (inteiro(a))
            return "<circle vector-effect=\"none\" cx=\"" + numeroSvg(a.cx) + "\" cy=\"" + numeroSvg(a.cy) + "\" r=\"" + r +
                   "\"/>";
        raios = r + " " + r + " 0 ";
    } else {
        // The larger axis lies where |u cos t + v sin t| is greatest.
        const auto [maior, menor] = a.semiEixos();
        const double p = a.ux * a.ux + a.uy * a.uy, q = a.vx * a.vx + a.vy * a.vy, r = a.ux * a.vx + a.uy * a.vy;
        const double t = std::atan2(2 * r, p - q) / 2;
        const double giro = std::atan2(a.uy * std::cos(t) + a.vy * std::sin(t), a.ux * std::cos(t) + a.vx * std::sin(t));
        raios = numeroSvg(maior) + " " + numeroSvg(menor) + " " + numeroSvg(giro * 180 / std::numbers::pi) + " ";
    }
    std::string d = "M" + pontoSvg(a.ponto(a.inicio));
    if (inteiro(a)) {
        const double meio = a.inicio + (a.varredura > 0 ? std::numbers::pi : -std::numbers::pi);
        d += " A" + raios + "0 " + sentido + pontoSvg(a.ponto(meio)) + " A" + raios + "0 " + sentido +
             pontoSvg(a.ponto(a.inicio));
    } else {
        const bool grande = std::fabs(a.varredura) > std::numbers::pi;
        d += " A" + raios + (grande ? "1 " : "0 ") + sentido + pontoSvg(a.ponto(a.inicio + a.varredura));
    }
    return "<path vector-effect=\"none\" d=\"" + d + "\"/>";
}

// The generator writes each arc as a path of cubic pieces from the arc's
// start, in drawing order. Each is replaced by the arc's own element; the
// paths are matched to the arcs in order, by their curves and their first
// point. Should any arc find no path (the page went out as pixels), the
// picture is kept as generated: its curves are still curves.
std::string comArcosExatos(const std::string& svg, const std::vector<ArcoElipticoTela>& arcos) {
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
                const auto [xa, ya] = arcos[k].ponto(arcos[k].inicio);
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
    std::vector<ArcoElipticoTela> arcos;
    for (const auto& p : pagina.gravacao.primitivas()) {
        if (p.caneta.estilo == canetaInvisivel) continue;
        if (p.tipo == SuperficieGravacao::Tipo::arco) arcos.push_back(elipseDoArco(p.arco));
        if (p.tipo == SuperficieGravacao::Tipo::arcoEliptico) arcos.push_back(p.eliptico);
    }
    return gravarArquivoAtomico(caminho, comArcosExatos(buffer.data().toStdString(), arcos));
}

}  // namespace plataforma

// The drawing surface's own arcs (as chords) and the recording back-end.
#include "platform/superficie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plataforma {

// ---- Arcs ----

std::pair<double, double> ArcoElipticoTela::ponto(double t) const {
    const double c = std::cos(t), s = std::sin(t);
    return {cx + ux * c + vx * s, cy + uy * c + vy * s};
}

std::pair<double, double> ArcoElipticoTela::semiEixos() const {
    // From the half-diameters' squared lengths and their dot product; the
    // smaller from the area (|u x v| = a b), which keeps a thin ellipse's.
    const double p = ux * ux + uy * uy, q = vx * vx + vy * vy, r = ux * vx + uy * vy;
    const double maior = std::sqrt((p + q) / 2 + std::hypot((p - q) / 2, r));
    return {maior, maior > 0 ? std::fabs(ux * vy - uy * vx) / maior : 0};
}

ArcoElipticoTela elipseDoArco(const ArcoTela& a) {
    const double r = std::fabs(a.raio);
    return {a.cx, a.cy, r, 0, 0, -r, a.inicio, a.varredura};
}

void Superficie::arco(const ArcoTela& a) { arcoEliptico(elipseDoArco(a)); }

void Superficie::arcoEliptico(const ArcoElipticoTela& a) {
    for (const double v : {a.cx, a.cy, a.ux, a.uy, a.vx, a.vy, a.inicio, a.varredura})
        if (!std::isfinite(v)) return;
    const double raio = a.semiEixos().first;
    const double varredura = std::clamp(a.varredura, -2 * std::numbers::pi, 2 * std::numbers::pi);
    // The chord whose middle strays one pixel from the arc where it bends
    // least (along the larger axis); a radius of a pixel or two is four
    // chords round.
    const double passo = raio > 2 ? 2 * std::acos(1 - 1 / raio) : std::numbers::pi / 2;
    // However large the radius, no more chords than a picture of that
    // size could show.
    const int quantas = static_cast<int>(std::clamp(std::ceil(std::fabs(varredura) / passo), 1.0, 100000.0));
    const auto ponto = [&](int k) {
        const double angulo = a.inicio + varredura * k / quantas;
        // Kept within reach of 32 bits before rounding, as the sketch keeps its pixels.
        const auto pixel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6))); };
        const double c = std::cos(angulo), s = std::sin(angulo);
        return std::pair<int, int>{pixel(a.cx + a.ux * c + a.vx * s), pixel(a.cy + a.uy * c + a.vy * s)};
    };
    std::vector<SegmentoTela> cordas;
    cordas.reserve(static_cast<size_t>(quantas));
    auto anterior = ponto(0);
    for (int k = 1; k <= quantas; ++k) {
        const auto p = ponto(k);
        cordas.push_back({anterior.first, anterior.second, p.first, p.second});
        anterior = p;
    }
    linhas(cordas.data(), cordas.size());
}

// ---- Recording surface ----

SuperficieGravacao::Primitiva SuperficieGravacao::nova(Tipo tipo) const {
    Primitiva p;
    p.tipo = tipo;
    p.caneta = caneta_;
    p.persistente = autoRedraw_;
    return p;
}

void SuperficieGravacao::linha(int x1, int y1, int x2, int y2) {
    Primitiva p = nova(Tipo::linha);
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    primitivas_.push_back(p);
}

void SuperficieGravacao::arco(const ArcoTela& a) {
    // An arc too small to be a curve (or not a number) goes as chords, as
    // on the screen.
    const bool curva = std::isfinite(a.cx) && std::isfinite(a.cy) && std::isfinite(a.inicio) &&
                       std::isfinite(a.varredura) && std::fabs(a.raio) >= 0.5 && std::fabs(a.raio) < 1e9 &&
                       std::fabs(a.varredura) >= 1e-6;
    if (!tomaArcos_ || !curva) {
        Superficie::arco(a);
        return;
    }
    Primitiva p = nova(Tipo::arco);
    p.arco = a;
    primitivas_.push_back(p);
}

void SuperficieGravacao::arcoEliptico(const ArcoElipticoTela& a) {
    // An ellipse seen edge on (thinner than a pixel) goes as chords, as do
    // the arcs too small to be curves.
    bool curva = std::fabs(a.varredura) >= 1e-6;
    for (const double v : {a.cx, a.cy, a.ux, a.uy, a.vx, a.vy, a.inicio, a.varredura}) curva = curva && std::isfinite(v);
    const auto [maior, menor] = a.semiEixos();
    if (!tomaArcos_ || !curva || !(menor >= 0.5) || !(maior < 1e9)) {
        Superficie::arcoEliptico(a);
        return;
    }
    Primitiva p = nova(Tipo::arcoEliptico);
    p.eliptico = a;
    primitivas_.push_back(p);
}

void SuperficieGravacao::poligono(const std::vector<std::pair<int, int>>& pontos, int32_t corPreenchimento) {
    Primitiva p = nova(Tipo::poligono);
    p.pontos = pontos;
    p.cor = corPreenchimento;
    primitivas_.push_back(p);
}

void SuperficieGravacao::preencherForma(int esquerda, int topo, int direita, int base, bool elipse, int32_t cor) {
    Primitiva p = nova(Tipo::forma);
    p.x1 = esquerda, p.y1 = topo, p.x2 = direita, p.y2 = base, p.elipse = elipse, p.cor = cor;
    primitivas_.push_back(p);
}

void SuperficieGravacao::preencherAteBorda(int x, int y, int32_t cor, int32_t corBorda) {
    Primitiva p = nova(Tipo::preenchimento);
    p.x1 = x, p.y1 = y, p.cor = cor, p.corBorda = corBorda;
    primitivas_.push_back(p);
}

void SuperficieGravacao::texto(int x, int y, double anguloGraus, int alturaPixels, const std::string& fonte,
                               const std::string& texto) {
    Primitiva p = nova(Tipo::texto);
    p.x1 = x, p.y1 = y, p.angulo = anguloGraus, p.altura = alturaPixels, p.texto = texto;
    p.estilo.fonte = fonte;  // a plain text: no cell height
    primitivas_.push_back(p);
}

void SuperficieGravacao::textoFormatado(int x, int y, double anguloGraus, const EstiloTexto& estilo,
                                        const std::string& texto) {
    Primitiva p = nova(Tipo::texto);
    p.x1 = x, p.y1 = y, p.angulo = anguloGraus, p.altura = estilo.alturaCelula, p.texto = texto;
    p.estilo = estilo;
    primitivas_.push_back(p);
}

void SuperficieGravacao::recortar(int esquerda, int topo, int direita, int base, bool elipse) {
    Primitiva p = nova(Tipo::recorte);
    p.x1 = esquerda, p.y1 = topo, p.x2 = direita, p.y2 = base, p.elipse = elipse;
    primitivas_.push_back(p);
}

void SuperficieGravacao::imagem(int x, int y, int largura, int altura, const std::vector<int32_t>& pixels) {
    Primitiva p = nova(Tipo::imagem);
    p.x1 = x, p.y1 = y, p.x2 = largura, p.y2 = altura, p.pixels = pixels;
    primitivas_.push_back(p);
}

void SuperficieGravacao::esticarImagem(int x, int y, int largura, int altura, const Bitmap& bitmap, int xo, int yo,
                                      int lo, int ao, OperacaoImagem operacao) {
    Primitiva p = nova(Tipo::esticar);
    p.x1 = x, p.y1 = y, p.x2 = largura, p.y2 = altura;
    p.pontos = {{xo, yo}, {lo, ao}};
    p.cor = static_cast<int32_t>(operacao);
    if (guardaFiguras_) guardarPixelsEsticados(p, bitmap);
    primitivas_.push_back(std::move(p));
}

// The pixels a stretched picture puts on the surface, as the raster puts
// them: only the surface's own pixels, each taking the bitmap pixel under
// its centre, and only where that pixel lies inside the bitmap (the columns
// and rows that do are one run, the map being monotonic).
void SuperficieGravacao::guardarPixelsEsticados(Primitiva& p, const Bitmap& bitmap) const {
    const int x = p.x1, y = p.y1, largura = p.x2, altura = p.y2;
    const auto [xo, yo] = p.pontos[0];
    const auto [lo, ao] = p.pontos[1];
    if (largura <= 0 || altura <= 0 || lo <= 0 || ao <= 0) return;
    if (bitmap.pixels.size() < static_cast<size_t>(bitmap.largura) * static_cast<size_t>(bitmap.altura)) return;
    const auto faixa = [](int inicio, int tamanho, int limite, int origem, int tamanhoOrigem, int tamanhoBitmap,
                          int64_t& primeiro, int64_t& ultimo) {
        primeiro = std::max<int64_t>(0, inicio);
        ultimo = std::min<int64_t>(limite - 1, static_cast<int64_t>(inicio) + tamanho - 1);
        while (primeiro <= ultimo && origemEsticada(primeiro, inicio, tamanho, origem, tamanhoOrigem) < 0) ++primeiro;
        while (primeiro <= ultimo && origemEsticada(ultimo, inicio, tamanho, origem, tamanhoOrigem) >= tamanhoBitmap)
            --ultimo;
    };
    int64_t esquerda = 0, direita = -1, topo = 0, base = -1;
    faixa(x, largura, largura_, xo, lo, bitmap.largura, esquerda, direita);
    faixa(y, altura, altura_, yo, ao, bitmap.altura, topo, base);
    // Walking inwards from a far edge costs a step a pixel of the surface
    // at most: the two runs never reach beyond it.
    if (esquerda > direita || topo > base) return;
    const int l = static_cast<int>(direita - esquerda + 1), a = static_cast<int>(base - topo + 1);
    p.pixels.reserve(static_cast<size_t>(l) * static_cast<size_t>(a));
    for (int64_t linha = topo; linha <= base; ++linha) {
        const int64_t origemLinha = origemEsticada(linha, y, altura, yo, ao);
        const int32_t* pixels = bitmap.pixels.data() + static_cast<size_t>(origemLinha) * static_cast<size_t>(bitmap.largura);
        for (int64_t coluna = esquerda; coluna <= direita; ++coluna)
            p.pixels.push_back(pixels[origemEsticada(coluna, x, largura, xo, lo)] & 0xFFFFFF);
    }
    p.pontos.emplace_back(static_cast<int>(esquerda), static_cast<int>(topo));
    p.pontos.emplace_back(l, a);
}

void SuperficieGravacao::semRecorte() { primitivas_.push_back(nova(Tipo::semRecorte)); }

void SuperficieGravacao::atualizar() { primitivas_.push_back(nova(Tipo::atualizar)); }

void SuperficieGravacao::atualizarRetangulo(int esquerda, int topo, int largura, int altura) {
    Primitiva p = nova(Tipo::atualizar);
    p.x1 = esquerda, p.y1 = topo, p.x2 = largura, p.y2 = altura;
    primitivas_.push_back(p);
}

std::vector<SuperficieGravacao::Primitiva> SuperficieGravacao::linhas() const {
    std::vector<Primitiva> resultado;
    for (const Primitiva& p : primitivas_)
        if (p.tipo == Tipo::linha) resultado.push_back(p);
    return resultado;
}

}  // namespace plataforma

// What the controls of the platform may read of a raster surface that the
// folders above never see: the shown image itself, to paint it without a copy.
#pragma once
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <map>
#include <vector>

#include "platform/widgets/superficie.h"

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

// A page drawn as vectors (the printed page, the exported picture): every
// call goes to a recording, which the device gets as vectors, and to a raster of the page, which works out what only a
// raster can: the area a fill up to a border covers (up to the lines drawn
// before it), and what a picture merged with the page makes of it.
class PaginaVetorial : public Superficie {
public:
    // With `arcos` the page keeps arcs whole (its raster still takes their
    // chords); without, the drawing code hands it chords as to the screen.
    PaginaVetorial(int largura, int altura, bool arcos = false) : gravacao(largura, altura), raster(largura, altura) {
        gravacao.tomarArcos(arcos);
    }
    int largura() const override { return raster.largura(); }
    int altura() const override { return raster.altura(); }
    void definirCaneta(const Caneta& c) override { gravacao.definirCaneta(c), raster.definirCaneta(c); }
    void linha(int x1, int y1, int x2, int y2) override { gravacao.linha(x1, y1, x2, y2), raster.linha(x1, y1, x2, y2); }
    bool tomaArcos() const override { return gravacao.tomaArcos(); }
    void arco(const ArcoTela& a) override {
        if (!gravacao.tomaArcos()) return Superficie::arco(a);
        gravacao.arco(a), raster.arco(a);
    }
    void arcoEliptico(const ArcoElipticoTela& a) override {
        if (!gravacao.tomaArcos()) return Superficie::arcoEliptico(a);
        gravacao.arcoEliptico(a), raster.arcoEliptico(a);
    }
    void poligono(const std::vector<std::pair<int, int>>& pontos, int32_t cor) override {
        gravacao.poligono(pontos, cor), raster.poligono(pontos, cor);
    }
    void preencherForma(int e, int t, int d, int b, bool elipse, int32_t cor) override {
        gravacao.preencherForma(e, t, d, b, elipse, cor), raster.preencherForma(e, t, d, b, elipse, cor);
    }
    void preencherAteBorda(int x, int y, int32_t cor, int32_t borda) override {
        gravacao.preencherAteBorda(x, y, cor, borda);
        pinturas.preenchimentos[gravacao.primitivas().size() - 1] =
            AcessoSuperficie::preencherAteBorda(raster, x, y, cor, borda);
    }
    void texto(int x, int y, double angulo, int altura, const std::string& fonte, const std::string& t) override {
        gravacao.texto(x, y, angulo, altura, fonte, t), raster.texto(x, y, angulo, altura, fonte, t);
    }
    void textoFormatado(int x, int y, double angulo, const EstiloTexto& estilo, const std::string& t) override {
        gravacao.textoFormatado(x, y, angulo, estilo, t), raster.textoFormatado(x, y, angulo, estilo, t);
    }
    void recortar(int e, int t, int d, int b, bool elipse) override {
        gravacao.recortar(e, t, d, b, elipse), raster.recortar(e, t, d, b, elipse);
    }
    void semRecorte() override { gravacao.semRecorte(), raster.semRecorte(); }
    void imagem(int x, int y, int l, int a, const std::vector<int32_t>& pixels) override {
        gravacao.imagem(x, y, l, a, pixels), raster.imagem(x, y, l, a, pixels);
    }
    void esticarImagem(int x, int y, int l, int a, const Bitmap& bitmap, int xo, int yo, int lo, int ao,
                       OperacaoImagem operacao) override {
        gravacao.esticarImagem(x, y, l, a, bitmap, xo, yo, lo, ao, operacao);
        raster.esticarImagem(x, y, l, a, bitmap, xo, yo, lo, ao, operacao);
        pinturas.figuras[gravacao.primitivas().size() - 1] = figura(x, y, l, a, bitmap, xo, yo, lo, ao, operacao);
    }
    void definirAutoRedraw(bool ligado) override { gravacao.definirAutoRedraw(ligado), raster.definirAutoRedraw(ligado); }
    bool autoRedraw() const override { return raster.autoRedraw(); }
    void atualizar() override { gravacao.atualizar(), raster.atualizar(); }
    void atualizarRetangulo(int e, int t, int l, int a) override {
        gravacao.atualizarRetangulo(e, t, l, a), raster.atualizarRetangulo(e, t, l, a);
    }

    // The page painted onto `alvo` of the painter's device: as vectors, or as
    // its raster where a call has no vector form.
    void pintar(QPainter& pintor, const QRectF& alvo) {
        atualizar();
        pintor.save();
        pintor.translate(alvo.topLeft());
        pintor.scale(alvo.width() / largura(), alvo.height() / altura());
        const bool vetores = pintarGravacao(pintor, gravacao.primitivas(), &pinturas);
        pintor.restore();
        if (!vetores) pintor.drawImage(alvo, AcessoSuperficie::imagemMostrada(raster));
    }

    SuperficieGravacao gravacao;
    SuperficieRaster raster;
    PinturasRaster pinturas;

private:
    // A stretched picture as it lies on the page. Copied, it keeps its own
    // pixels (the part of the source rectangle inside the bitmap) over the
    // part of the target that part covers; merged with the page, it is what
    // the raster made of the page under it.
    PinturasRaster::Figura figura(int x, int y, int l, int a, const Bitmap& bitmap, int xo, int yo, int lo, int ao,
                                  OperacaoImagem operacao) const {
        if (l <= 0 || a <= 0 || lo <= 0 || ao <= 0) return {};
        if (operacao != OperacaoImagem::copiar) {
            const QRect alvo = QRect(x, y, l, a) & QRect(0, 0, raster.largura(), raster.altura());
            return {AcessoSuperficie::trechoDesenhado(raster, alvo), QRectF(alvo)};
        }
        if (bitmap.pixels.size() < static_cast<size_t>(bitmap.largura) * static_cast<size_t>(bitmap.altura)) return {};
        const QRect origem = QRect(xo, yo, lo, ao) & QRect(0, 0, bitmap.largura, bitmap.altura);
        if (origem.isEmpty()) return {};
        QImage imagem(origem.width(), origem.height(), QImage::Format_RGB32);
        for (int linha = 0; linha < origem.height(); ++linha) {
            auto* destino = reinterpret_cast<QRgb*>(imagem.scanLine(linha));
            const int32_t* fonte = bitmap.pixels.data() +
                                   static_cast<size_t>(origem.top() + linha) * static_cast<size_t>(bitmap.largura) +
                                   static_cast<size_t>(origem.left());
            for (int coluna = 0; coluna < origem.width(); ++coluna) {
                const int32_t p = fonte[coluna];
                destino[coluna] = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
            }
        }
        // Target pixels per source pixel, each way.
        const double kx = static_cast<double>(l) / lo, ky = static_cast<double>(a) / ao;
        const QRectF alvo(x + (origem.left() - xo) * kx, y + (origem.top() - yo) * ky, origem.width() * kx,
                          origem.height() * ky);
        return {imagem, alvo};
    }
};

}  // namespace plataforma

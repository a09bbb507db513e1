// Drawing surfaces: the pixel canvas the sketch, previews and pictures draw
// on, and the recording back-end that lists the primitives it was given (the
// tests, and a drawing that only needs its extents). The raster back-end,
// an image that can be shown or saved as PNG, is the widgets'
// (platform/widgets/superficie.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"

namespace plataforma {

// How a stretched picture meets what is on the surface: put as it is, ORed
// onto it, or inverted and then ORed onto it (a negative over the drawing).
enum class OperacaoImagem { copiar, ou, ouInvertido };

// Draw modes of a pen: copy, and exclusive-or with what is on the surface
// (drawing a figure twice in XOR removes it).
inline constexpr int32_t modoCopiar = 13;
inline constexpr int32_t modoXor = 7;

// The font and anchor of a text: face, weight and slant, and the height of
// the character cell (ascent plus descent) in pixels. The anchor point is the
// text's right end (`alinhamentoH` -1), middle (0) or left end (any other),
// and its base line (`alinhamentoV` 0), bottom of the cell (1) or top of the
// cell (any other), measured in the text's own turned frame.
struct EstiloTexto {
    std::string fonte;
    bool negrito = false;
    bool italico = false;
    int alturaCelula = 0;
    int larguraCaractere = 0;  // the average character width in pixels; 0 the face's own proportions
    int alinhamentoH = 1;
    int alinhamentoV = -1;
};

// The pen of a surface. Colours are RGB with red in the low byte. Styles:
// 0 solid, 1 dashes, 2 dots, 3 dash-dot, 4 dash-dot-dot, 5 invisible,
// 6 solid inside the frame.
struct Caneta {
    int32_t modo = modoCopiar;
    int32_t largura = 1;
    int32_t estilo = 0;
    int32_t cor = 0;
    bool operator==(const Caneta&) const = default;
};

// A line from pixel (x1, y1) to pixel (x2, y2).
struct SegmentoTela {
    int x1, y1, x2, y2;
};

// A circular arc in pixels (not rounded): centre (cx, cy), radius `raio`,
// from the angle `inicio` through `varredura` (radians). Angles run as on
// the screen: 0 points right, positive turns counter-clockwise as seen (up
// is -y), so the arc starts at (cx + raio cos inicio, cy - raio sin inicio).
// A sweep of a whole turn or more is the full circle.
struct ArcoTela {
    double cx = 0, cy = 0, raio = 0, inicio = 0, varredura = 0;
    bool operator==(const ArcoTela&) const = default;
};

// An arc of an ellipse in pixels (a circle seen at a slant): the points
// (cx + ux cos t + vx sin t, cy + uy cos t + vy sin t) for t from `inicio`
// through `varredura` (radians); u and v are two conjugate half-diameters.
// A sweep of a whole turn or more is the whole ellipse. It is given all its
// numbers ({...}): a plain record, so that it shares its place in a
// recording with the circle's arc.
struct ArcoElipticoTela {
    double cx, cy, ux, uy, vx, vy, inicio, varredura;
    bool operator==(const ArcoElipticoTela&) const = default;
    std::pair<double, double> ponto(double t) const;
    // The half-axes of the ellipse, the larger first.
    std::pair<double, double> semiEixos() const;
};

// The circular arc as the ellipse it is (u along +x, v up the screen).
ArcoElipticoTela elipseDoArco(const ArcoTela& arco);

// A canvas in pixels, (0, 0) the upper left corner, rows growing downwards.
// It keeps a persistent image and the image shown: with automatic redraw on
// (the default) drawing goes to the persistent image, which `atualizar` puts
// on show; with it off drawing goes to the shown image only, so those marks
// vanish at the next `atualizar` without touching the persistent drawing.
class Superficie {
public:
    virtual ~Superficie() = default;
    virtual int largura() const = 0;
    virtual int altura() const = 0;

    virtual void definirCaneta(const Caneta& caneta) = 0;
    virtual void linha(int x1, int y1, int x2, int y2) = 0;
    // The lines in order with the pen in force, the same as `linha` for
    // each: a figure of many short lines (the chords of an arc) is handed
    // over in one call.
    virtual void linhas(const SegmentoTela* segmentos, size_t quantos) {
        for (size_t i = 0; i < quantos; ++i) linha(segmentos[i].x1, segmentos[i].y1, segmentos[i].x2, segmentos[i].y2);
    }
    // True when the surface keeps an arc as an arc (a vector picture);
    // false when it is pixels, which the drawing code makes chord by chord
    // itself, to its own rounding.
    virtual bool tomaArcos() const { return false; }
    // The arc with the pen in force. Where the surface keeps no arcs it is
    // drawn as chords straying at most a pixel from it.
    virtual void arco(const ArcoTela& arco);
    // The same for an arc of an ellipse; a surface that keeps arcs keeps
    // these too.
    virtual void arcoEliptico(const ArcoElipticoTela& arco);
    // A closed polygon through the points; filled with `corPreenchimento`
    // unless it is -1, outlined with the pen.
    virtual void poligono(const std::vector<std::pair<int, int>>& pontos, int32_t corPreenchimento) = 0;
    // The rectangle (or the ellipse inscribed in it when `elipse`) from
    // (esquerda, topo) to (direita, base), filled with `cor` and no outline.
    virtual void preencherForma(int esquerda, int topo, int direita, int base, bool elipse, int32_t cor) = 0;
    // From the pixel (x, y) every connected pixel up to the border colour is
    // painted in `cor` (the border itself is not).
    virtual void preencherAteBorda(int x, int y, int32_t cor, int32_t corBorda) = 0;
    // A text in the pen colour with its baseline starting at (x, y), turned
    // `anguloGraus` counter-clockwise, `alturaPixels` high, in the named font.
    virtual void texto(int x, int y, double anguloGraus, int alturaPixels, const std::string& fonte,
                       const std::string& texto) = 0;
    // A text in the pen colour anchored at (x, y) as the style says, turned
    // `anguloGraus` counter-clockwise about the anchor.
    virtual void textoFormatado(int x, int y, double anguloGraus, const EstiloTexto& estilo,
                                const std::string& texto) = 0;
    // Later drawing is clipped to the rectangle or its inscribed ellipse;
    // `semRecorte` removes the clip.
    virtual void recortar(int esquerda, int topo, int direita, int base, bool elipse) = 0;
    virtual void semRecorte() = 0;
    // A picture of `largura` by `altura` pixels (row by row, RGB with red in
    // the low byte) with its upper left corner at (x, y); a negative pixel is
    // transparent and leaves the surface as it is (a picture over its mask).
    // Parts outside the surface are left out.
    virtual void imagem(int x, int y, int largura, int altura, const std::vector<int32_t>& pixels) = 0;
    // The rectangle (xo, yo, lo, ao) of the bitmap stretched onto the
    // rectangle (x, y, largura, altura) of the surface, each surface pixel
    // taking the bitmap pixel under its centre. Parts outside the surface,
    // outside the bitmap, or with a size of 0 or less are left out.
    virtual void esticarImagem(int x, int y, int largura, int altura, const Bitmap& bitmap, int xo, int yo, int lo,
                               int ao, OperacaoImagem operacao) = 0;

    // The bitmap column (or row) that the surface column (row) `c` of a
    // stretched picture takes: the one under the pixel's centre, for a
    // target starting at `x` `largura` wide from a source starting at `xo`
    // `lo` wide.
    static int64_t origemEsticada(int64_t c, int x, int largura, int xo, int lo) {
        return xo + ((c - x) * 2 + 1) * lo / (2 * static_cast<int64_t>(largura));
    }

    virtual void definirAutoRedraw(bool ligado) = 0;
    virtual bool autoRedraw() const = 0;
    // Puts the persistent image on show (the Refresh of a picture box).
    virtual void atualizar() = 0;
    // The same for one rectangle only; the rest of the shown image stays.
    virtual void atualizarRetangulo(int esquerda, int topo, int largura, int altura) = 0;
};

// The recording back-end: a surface of a given size that keeps, in order,
// every call made on it, for exact tests of the drawing code.
class SuperficieGravacao : public Superficie {
public:
    enum class Tipo {
        linha, poligono, forma, preenchimento, texto, recorte, semRecorte, atualizar, imagem, esticar, arco, arcoEliptico
    };
    struct Primitiva {
        Tipo tipo = Tipo::linha;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // line ends; rectangle corners; fill seed in x1, y1
        std::vector<std::pair<int, int>> pontos;
        std::vector<int32_t> pixels;           // a picture's pixels (x1, y1 its corner, x2, y2 its size)
                                               // a stretched picture: x1, y1, x2, y2 the target rectangle,
                                               // pontos {(xo, yo), (lo, ao)} the source one, cor the
                                               // operation (0 copy, 1 OR, 2 inverted OR)
                                               // and, where the recording keeps pictures, pontos
                                               // (x, y), (l, a) after them: the part of the target on
                                               // the surface that the bitmap covers, whose pixels
                                               // (the bitmap's as they land there) are in `pixels`
        bool elipse = false;
        int32_t cor = -1;                      // fill colour of polygons, shapes and fills
        int32_t corBorda = -1;
        std::string texto;                     // a text's text; its angle and height below
        double angulo = 0;
        int altura = 0;
        EstiloTexto estilo;                    // the font and anchor of a formatted text
        Caneta caneta;                         // the pen in force
        // An arc's geometry, as the kind says: a circle's or an ellipse's
        // (one place for both, so that a record of many lines stays small).
        union {
            ArcoTela arco{};
            ArcoElipticoTela eliptico;
        };
        bool persistente = true;               // drawn with automatic redraw on
    };

    SuperficieGravacao(int largura, int altura) : largura_(largura), altura_(altura) {}

    int largura() const override { return largura_; }
    int altura() const override { return altura_; }
    void definirCaneta(const Caneta& caneta) override { caneta_ = caneta; }
    void linha(int x1, int y1, int x2, int y2) override;
    // Arcs are kept whole only when `tomarArcos` was called; otherwise they
    // are recorded as the chords the drawing code would make.
    bool tomaArcos() const override { return tomaArcos_; }
    void tomarArcos(bool sim) { tomaArcos_ = sim; }
    // A stretched picture keeps, when `guardarFiguras` was called, the
    // pixels it puts on the surface (see `Primitiva::pixels`).
    void guardarFiguras(bool sim) { guardaFiguras_ = sim; }
    void arco(const ArcoTela& arco) override;
    void arcoEliptico(const ArcoElipticoTela& arco) override;
    void poligono(const std::vector<std::pair<int, int>>& pontos, int32_t corPreenchimento) override;
    void preencherForma(int esquerda, int topo, int direita, int base, bool elipse, int32_t cor) override;
    void preencherAteBorda(int x, int y, int32_t cor, int32_t corBorda) override;
    void texto(int x, int y, double anguloGraus, int alturaPixels, const std::string& fonte,
               const std::string& texto) override;
    void textoFormatado(int x, int y, double anguloGraus, const EstiloTexto& estilo,
                        const std::string& texto) override;
    void recortar(int esquerda, int topo, int direita, int base, bool elipse) override;
    void semRecorte() override;
    void imagem(int x, int y, int largura, int altura, const std::vector<int32_t>& pixels) override;
    void esticarImagem(int x, int y, int largura, int altura, const Bitmap& bitmap, int xo, int yo, int lo, int ao,
                       OperacaoImagem operacao) override;
    void definirAutoRedraw(bool ligado) override { autoRedraw_ = ligado; }
    bool autoRedraw() const override { return autoRedraw_; }
    void atualizar() override;
    // Recorded as `atualizar` with the rectangle's corner in x1, y1 and its
    // size in x2, y2 (a whole refresh has them all 0).
    void atualizarRetangulo(int esquerda, int topo, int largura, int altura) override;

    const std::vector<Primitiva>& primitivas() const { return primitivas_; }
    std::vector<Primitiva> linhas() const;  // only the lines, in order
    const Caneta& caneta() const { return caneta_; }
    void limpar() { primitivas_.clear(); }

private:
    Primitiva nova(Tipo tipo) const;
    void guardarPixelsEsticados(Primitiva& p, const Bitmap& bitmap) const;
    int largura_, altura_;
    Caneta caneta_;
    bool autoRedraw_ = true;
    bool tomaArcos_ = false;
    bool guardaFiguras_ = false;
    std::vector<Primitiva> primitivas_;
};

}  // namespace plataforma

// The raster back-end of the drawing surfaces (platform/superficie.h): an
// image in memory that can be shown or saved as PNG.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/superficie.h"

namespace plataforma {

// The raster back-end, over an image in memory.
class SuperficieRaster : public Superficie {
public:
    SuperficieRaster(int largura, int altura);
    ~SuperficieRaster() override;
    SuperficieRaster(const SuperficieRaster&) = delete;
    SuperficieRaster& operator=(const SuperficieRaster&) = delete;

    int largura() const override;
    int altura() const override;
    void definirCaneta(const Caneta& caneta) override;
    void linha(int x1, int y1, int x2, int y2) override;
    void linhas(const SegmentoTela* segmentos, size_t quantos) override;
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
    void definirAutoRedraw(bool ligado) override;
    bool autoRedraw() const override;
    void atualizar() override;
    void atualizarRetangulo(int esquerda, int topo, int largura, int altura) override;

    // The RGB colour (red in the low byte) of a pixel of the shown image, or
    // of the persistent one; -1 outside the surface.
    int32_t corPixel(int x, int y, bool persistente = false) const;
    // Writes the shown image as a PNG file; false when it cannot be written.
    bool salvarPng(const std::string& caminho) const;
    // The same as a Windows bitmap file.
    bool salvarBmp(const std::string& caminho) const;
    // Reads a PNG into a new surface (its persistent and shown images); null
    // when the file cannot be read.
    static std::unique_ptr<SuperficieRaster> carregarPng(const std::string& caminho);

    // Told whenever the shown image changes: at each `atualizar` and at each
    // mark drawn with automatic redraw off. A control that shows the surface
    // schedules its repaint here (cheap: repaints are merged).
    std::function<void()> aoMudarTela;

private:
    friend struct AcessoSuperficie;  // the controls of this folder that show it
    class AvisoTela;
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

// The background picture drawn under the document.
#include "drawing/imagem_fundo.h"

#include <algorithm>
#include <cmath>

#include "model/vistas.h"
#include "platform/superficie.h"
#include "statements/display/instrucao_imagem.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"

namespace {

// Rounded to the nearest whole number, halves to even, and kept within reach
// of the pixel arithmetic whatever the zoom.
double N(double x) { return std::clamp(std::nearbyint(x), -1e9, 1e9); }

}  // namespace

void desenharImagemFundo() {
    if (!botoesImagemFundo.mostrar && !botoesImagemFundo.negativo) return;
    if (contextoDesenho().previaImpressao) return;
    const EstadoImagemFundo& f = imagemFundo;
    Vista& v = vistaEmUso();
    // The extents pass needs no surface, so it comes before that test. The box grows in world
    // units: an offset of 20 and a width of 100 span x from -20 to 80.
    if (contextoDesenho().calculandoLimites) {
        v.xMin = std::min(v.xMin, -f.deslocamentoImagemX);
        v.xMax = std::max(v.xMax, -f.deslocamentoImagemX + f.larguraImagem);
        v.yMin = std::min(v.yMin, -f.deslocamentoImagemY);
        v.yMax = std::max(v.yMax, -f.deslocamentoImagemY + f.alturaImagem);
        return;
    }
    if (f.alturaImagem == 0 || !contextoDesenho().superficie || v.escala == 0) return;
    const double escala = v.escala;
    // Screen pixels per picture pixel: 0.5 mm per picture pixel at a scale of 0.25 mm per screen
    // pixel gives 2.
    const double c = f.milimetrosPorPixelImagem / escala;
    const double a = -anguloImagemFundo;
    // The view centre turned by minus the picture's angle, so that the placement below can work
    // along the picture's own axes.
    const double u = v.centroX * std::cos(a) - v.centroY * std::sin(a);
    const double w = v.centroY * std::cos(a) + v.centroX * std::sin(a);
    double esquerda = N(N(v.larguraPixels / 2) - u / escala - (f.deslocamentoImagemX / f.milimetrosPorPixelImagem) * c);
    double sx = 0;
    // A left edge off the surface is cut from the source instead: at -100 with c = 2, 50 picture
    // columns are skipped and drawing starts at column 0.
    if (esquerda < 0) {
        sx = N(-esquerda / c);
        esquerda = 0;
    }
    // Screen rows grow downwards, so w is added here where u was subtracted, and the top edge lies
    // the height less the offset above the origin.
    double topo = N(N(v.alturaPixels / 2) + w / escala -
                    c * ((f.alturaImagem - f.deslocamentoImagemY) / f.milimetrosPorPixelImagem));
    double sy = 0;
    if (topo < 0) {
        sy = N(-topo / c);
        topo = 0;
    }
    // Source and destination lose the same columns, which keeps the magnification: 300 columns
    // with 50 skipped and c = 2 put 250 onto 500.
    const double larguraDestino = N(c * (f.larguraImagemPixels - sx));
    const double larguraOrigem = N(f.larguraImagemPixels - sx);
    const double alturaDestino = N(c * (f.alturaImagemPixels - sy));
    const double alturaOrigem = N(f.alturaImagemPixels - sy);
    // One button at least is down here, so the last case means the negative alone.
    const plataforma::OperacaoImagem operacao = botoesImagemFundo.mostrar && botoesImagemFundo.negativo
                                                    ? plataforma::OperacaoImagem::ou
                                                : botoesImagemFundo.mostrar ? plataforma::OperacaoImagem::copiar
                                                                            : plataforma::OperacaoImagem::ouInvertido;
    const auto inteiro = [](double x) { return static_cast<int>(x); };
    contextoDesenho().superficie->esticarImagem(inteiro(esquerda), inteiro(topo), inteiro(larguraDestino), inteiro(alturaDestino),
                                     bitmapImagemFundo, inteiro(sx), inteiro(sy), inteiro(larguraOrigem),
                                     inteiro(alturaOrigem), operacao);
}

// The background picture: loading by the picture statement and the drawing
// under the document.
#include "windows/view/imagem_fundo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "windows/app/main/janela_principal.h"
#include "windows/editor/arquivos_sistema.h"
#include "model/vistas.h"
#include "platform/arquivos.h"
#include "platform/widgets/superficie.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "windows/view/caneta.h"
#include "windows/view/transformacoes.h"
#include "texts/codigo_mensagem.h"

// Holds one picture with its placement and stretches it onto the current surface. Loading checks
// the name and the resolution before it reads the bitmap, then derives the size in millimetres and
// centres the picture. Drawing combines that state with the view in use and the two display
// buttons: an extents pass only widens the view's box, while a normal pass converts the placement
// to screen pixels, cuts what falls left of or above the surface and makes one stretch call. A
// reset leaves the pixels and the buttons alone.
EstadoImagemFundo imagemFundo;
plataforma::Bitmap bitmapImagemFundo;
BotoesImagemFundo botoesImagemFundo;

namespace {

constexpr CodigoMensagem mensagemErroDefinicao{2};
constexpr CodigoMensagem mensagemImagemIncompativel{605};
constexpr CodigoMensagem mensagemArquivoInexistente{744};

// Rounded to the nearest whole number, halves to even, and kept within reach
// of the pixel arithmetic whatever the zoom.
double N(double x) { return std::clamp(std::nearbyint(x), -1e9, 1e9); }

}  // namespace

void reiniciarImagemFundo() {
    imagemFundo = EstadoImagemFundo{};
    anguloImagemFundo = 0;
}

int32_t carregarImagemFundo(LinhaPrograma& linha) {
    std::string nome = linha.token(2).texto;
    // An opening quote takes the last character away with it: "a.bmp" in quotes becomes a.bmp, and
    // a lone quote gives an empty name.
    if (!nome.empty() && nome.front() == '"') nome = nome.size() >= 2 ? nome.substr(1, nome.size() - 2) : "";
    const double ppi = linha.numTokens == 2 ? 300.0 : linha.token(3).valor;
    if (!plataforma::existeArquivo(nome)) {
        reportarErro(mensagemArquivoInexistente, nome, "", "", true);
        return 1;
    }
    // The size divides by the resolution: none, zero or below cannot size
    // the picture.
    if (!(ppi > 0) || ppi == 999999) {
        reportarErro(mensagemErroDefinicao, linha.texto, linha.token(3).texto, "", true);
        return 1;
    }
    FrmFiles& arquivos = frmFiles();
    arquivos.nomeBMP = nome;
    arquivos.SetDir("4");
    int largura = 0, altura = 0;
    const plataforma::ResultadoBitmap r = plataforma::carregarBitmap(nome, bitmapImagemFundo,
                                                                     plataforma::limitePixelsBitmap, &largura, &altura);
    // `imagemFundo` is written only below this point, so a failed load keeps the earlier size and
    // offsets.
    if (r != plataforma::ResultadoBitmap::lido) {
        // A picture too large to hold says its size, so the user knows why.
        const std::string tamanho = r == plataforma::ResultadoBitmap::grandeDemais
                                        ? std::to_string(largura) + " x " + std::to_string(altura)
                                        : "";
        reportarErro(mensagemImagemIncompativel, nome, tamanho, "", true);
        return 1;
    }
    EstadoImagemFundo& f = imagemFundo;
    f.alturaImagemPixels = bitmapImagemFundo.altura;
    f.larguraImagemPixels = bitmapImagemFundo.largura;
    // 3000 pixels at 300 ppi give 3000 x 25.4 / 300 = 254 mm; the offset is then 127 and the
    // picture spans x from -127 to 127.
    f.larguraImagem = f.larguraImagemPixels * 25.4 / ppi;
    f.alturaImagem = f.alturaImagemPixels * 25.4 / ppi;
    f.deslocamentoImagemX = f.larguraImagem / 2;
    f.deslocamentoImagemY = f.alturaImagem / 2;
    f.milimetrosPorPixelImagem = f.alturaImagem / f.alturaImagemPixels;
    botoesImagemFundo.mostrar = true;
    // The picture bar's show key follows; without a window only
    // `botoesImagemFundo` does.
    if (janelaPrincipalExiste()) janelaPrincipal().pressionarMostrarImagemFundo();
    return 0;
}

void desenharImagemFundo() {
    if (!botoesImagemFundo.mostrar && !botoesImagemFundo.negativo) return;
    if (contextoDesenho.previaImpressao) return;
    const EstadoImagemFundo& f = imagemFundo;
    Vista& v = vistaEmUso();
    // Comes before the surface test because measuring needs no surface.
    if (contextoDesenho.calculandoLimites) {
        v.xMin = std::min(v.xMin, -f.deslocamentoImagemX);
        v.xMax = std::max(v.xMax, -f.deslocamentoImagemX + f.larguraImagem);
        v.yMin = std::min(v.yMin, -f.deslocamentoImagemY);
        v.yMax = std::max(v.yMax, -f.deslocamentoImagemY + f.alturaImagem);
        return;
    }
    // Both the picture's millimetres per pixel and the view scale are divisors below.
    if (f.alturaImagem == 0 || !contextoDesenho.superficie || v.escala == 0) return;
    const double escala = v.escala;
    // Screen pixels per picture pixel: 0.25 mm per picture pixel at 0.5 mm per screen pixel gives
    // 0.5.
    const double c = f.milimetrosPorPixelImagem / escala;
    const double a = -anguloImagemFundo;
    // The stretch call takes no angle, so the view centre is turned by the opposite angle into the
    // picture's axes.
    const double u = v.centroX * std::cos(a) - v.centroY * std::sin(a);
    const double w = v.centroY * std::cos(a) + v.centroX * std::sin(a);
    double esquerda = N(N(v.larguraPixels / 2) - u / escala - (f.deslocamentoImagemX / f.milimetrosPorPixelImagem) * c);
    double sx = 0;
    // A negative left edge becomes skipped source columns: at -100 with c = 0.5, 200 columns are
    // dropped and drawing starts at 0.
    if (esquerda < 0) {
        sx = N(-esquerda / c);
        esquerda = 0;
    }
    // Screen rows grow downwards while world y grows upwards, hence the plus sign and the height
    // above the origin instead of the offset itself.
    double topo = N(N(v.alturaPixels / 2) + w / escala -
                    c * ((f.alturaImagem - f.deslocamentoImagemY) / f.milimetrosPorPixelImagem));
    double sy = 0;
    if (topo < 0) {
        sy = N(-topo / c);
        topo = 0;
    }
    // Source and destination shrink by the same skipped part, which keeps the scale at c.
    const double larguraDestino = N(c * (f.larguraImagemPixels - sx));
    const double larguraOrigem = N(f.larguraImagemPixels - sx);
    const double alturaDestino = N(c * (f.alturaImagemPixels - sy));
    const double alturaOrigem = N(f.alturaImagemPixels - sy);
    // Both buttons up returned earlier, so the last case is the negative button alone.
    const plataforma::OperacaoImagem operacao = botoesImagemFundo.mostrar && botoesImagemFundo.negativo
                                                    ? plataforma::OperacaoImagem::ou
                                                : botoesImagemFundo.mostrar ? plataforma::OperacaoImagem::copiar
                                                                            : plataforma::OperacaoImagem::ouInvertido;
    // The cast fits an int because `N` limits each value to 1e9 either way.
    const auto inteiro = [](double x) { return static_cast<int>(x); };
    contextoDesenho.superficie->esticarImagem(inteiro(esquerda), inteiro(topo), inteiro(larguraDestino), inteiro(alturaDestino),
                                     bitmapImagemFundo, inteiro(sx), inteiro(sy), inteiro(larguraOrigem),
                                     inteiro(alturaOrigem), operacao);
}

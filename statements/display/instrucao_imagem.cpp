// The picture statement: the file read, the picture sized and placed.
#include "statements/display/instrucao_imagem.h"

#include <string>

#include "model/imagem_fundo.h"
#include "platform/arquivos.h"
#include "statements/display/servicos_vista.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"

plataforma::Bitmap bitmapImagemFundo;

namespace {

constexpr CodigoMensagem mensagemErroDefinicao{2};
constexpr CodigoMensagem mensagemImagemIncompativel{605};
constexpr CodigoMensagem mensagemArquivoInexistente{744};

}  // namespace

int32_t carregarImagemFundo(LinhaPrograma& linha) {
    std::string nome = linha.token(2).texto;
    if (!nome.empty() && nome.front() == '"') nome = nome.size() >= 2 ? nome.substr(1, nome.size() - 2) : "";
    const double ppi = linha.tokensEmUso == 2 ? 300.0 : linha.token(3).valor;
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
    if (servicosVista::imagemFundoEscolhida) servicosVista::imagemFundoEscolhida(nome);
    int largura = 0, altura = 0;
    const plataforma::ResultadoBitmap r = plataforma::carregarBitmap(nome, bitmapImagemFundo,
                                                                     plataforma::limitePixelsBitmap, &largura, &altura);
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
    f.larguraImagem = f.larguraImagemPixels * 25.4 / ppi;
    f.alturaImagem = f.alturaImagemPixels * 25.4 / ppi;
    f.deslocamentoImagemX = f.larguraImagem / 2;
    f.deslocamentoImagemY = f.alturaImagem / 2;
    f.milimetrosPorPixelImagem = f.alturaImagem / f.alturaImagemPixels;
    botoesImagemFundo.mostrar = true;
    // The picture bar's show key follows; without a window only
    // `botoesImagemFundo` does.
    if (servicosVista::imagemFundoCarregada) servicosVista::imagemFundoCarregada();
    return 0;
}

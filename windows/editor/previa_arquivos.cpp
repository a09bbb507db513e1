// The file dialog's details line and preview.
#include "windows/editor/previa_arquivos.h"

#include <algorithm>
#include <cstdio>

#include "platform/arquivos.h"
#include "platform/bitmap.h"
#include "platform/texto_rico.h"
#include "texts/texto.h"

namespace {

// A preview never decodes more than this (a larger picture is not shown).
constexpr int64_t limitePixelsPrevia = 40'000'000;

// fim must be given in capitals, since only the end of texto is converted. The length test comes
// first because the subtraction would wrap around for a shorter name.
bool terminaComExtensao(const std::string& texto, const char* fim) {
    const std::string f = fim;
    return texto.size() >= f.size() && maiusculas(texto.substr(texto.size() - f.size())) == f;
}

// The picture reduced (never enlarged) to fit the box, keeping its shape.
plataforma::Imagem ajustada(const plataforma::Bitmap& b, int largura, int altura) {
    // The smallest ratio wins, and 1.0 prevents enlarging: 400 x 200 in a 200 x 200 box gives
    // min(1, 0.5, 1) = 0.5, so 200 x 100.
    const double k = std::min({1.0, static_cast<double>(largura) / std::max(b.largura, 1),
                               static_cast<double>(altura) / std::max(b.altura, 1)});
    plataforma::Imagem im;
    // A very thin picture keeps at least one pixel: 4000 x 2 in a 200 x 200 box has k = 0.05, and
    // its height of 0.1 would truncate to 0.
    im.largura = std::max(1, static_cast<int>(b.largura * k));
    im.altura = std::max(1, static_cast<int>(b.altura * k));
    im.pixels.resize(static_cast<size_t>(im.largura) * static_cast<size_t>(im.altura));
    for (int y = 0; y < im.altura; ++y)
        for (int x = 0; x < im.largura; ++x) {
            // Each target pixel copies one source pixel, without averaging: with k = 0.5, x = 199
            // reads column 398. The limit guards against rounding in the division stepping past
            // the last column.
            const int xs = std::min(b.largura - 1, static_cast<int>(x / k));
            const int ys = std::min(b.altura - 1, static_cast<int>(y / k));
            const uint32_t p = static_cast<uint32_t>(b.pixels[static_cast<size_t>(ys) * b.largura + xs]);
            // Red in the low byte becomes 0xAARRGGBB.
            im.pixels[static_cast<size_t>(y) * im.largura + x] =
                0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
        }
    return im;
}

}  // namespace

std::string linhaDetalhesArquivo(int64_t tamanho, int diaCriacao, int mesCriacao, int anoCriacao, int diaEscrita,
                                 int mesEscrita, int anoEscrita) {
    const double kb = static_cast<int32_t>(static_cast<uint32_t>(tamanho)) / 1024.0;
    char linha[96];
    // 1,536 bytes give "1.5 KB"; 1,572,864 bytes are 1,536 KB and give "1.500 MB".
    if (kb >= 1024)
        std::snprintf(linha, sizeof linha, "%.3f MB", kb / 1024);
    else
        std::snprintf(linha, sizeof linha, "%.1f KB", kb);
    char datas[64];
    std::snprintf(datas, sizeof datas, " - %02d/%02d/%04d - %02d/%02d/%04d", diaCriacao, mesCriacao, anoCriacao,
                  diaEscrita, mesEscrita, anoEscrita);
    return std::string(linha) + datas;
}

PreviaArquivo prepararPrevia(const std::string& nome, int largura, int altura) {
    PreviaArquivo p;
    plataforma::DadosArquivo dados;
    // p still has its initial values here, so the caller gets limpar with no details.
    if (!plataforma::lerDadosArquivo(nome, dados)) return p;
    p.detalhes = linhaDetalhesArquivo(dados.tamanho, dados.diaCriacao, dados.mesCriacao, dados.anoCriacao,
                                      dados.diaEscrita, dados.mesEscrita, dados.anoEscrita);
    // Only a name that is a file of its own is previewed.
    if (!plataforma::existeArquivo(nome)) {
        // The details are already filled in, so a folder shows its dates while the preview is left
        // alone.
        p.acao = PreviaArquivo::Acao::manter;
        return p;
    }
    const std::string caminho = plataforma::caminhoNativo(nome);
    if (terminaComExtensao(nome, ".BMP") || terminaComExtensao(nome, ".WMF") || terminaComExtensao(nome, ".JPG") ||
        terminaComExtensao(nome, ".EXE")) {
        p.acao = PreviaArquivo::Acao::figura;
        // A program is never a picture.
        plataforma::Bitmap b;
        // An .EXE, or a picture that fails to load or exceeds the limit, still returns figura, but
        // with figuraLida false and no image.
        if (!terminaComExtensao(nome, ".EXE") &&
            plataforma::carregarBitmap(caminho, b, limitePixelsPrevia) == plataforma::ResultadoBitmap::lido) {
            p.imagem = ajustada(b, largura, altura);
            p.figuraLida = true;
        }
        return p;
    }
    p.acao = PreviaArquivo::Acao::texto;
    p.formato = plataforma::formatoRtf;
    // A device name is never read.
    if (terminaComExtensao(nome, "CON")) {
        // textoLido also stays false, so the caller sees that there is no text to show.
        p.carregar = false;
        return p;
    }
    plataforma::TextoRico rico;
    int erro = rico.carregarArquivo(caminho, plataforma::formatoRtf);
    // Only a format error means the file may be plain text; after any other error formato stays
    // rich text and no second read is made.
    if (erro == plataforma::erroFormatoInvalido) {
        p.formato = plataforma::formatoTexto;
        erro = rico.carregarArquivo(caminho, plataforma::formatoTexto);
    }
    // Reflects the last attempt made, so a file that was refused as rich text but read as plain
    // text counts as read.
    p.textoLido = erro == 0;
    p.texto = rico.texto();
    return p;
}

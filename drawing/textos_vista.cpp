// The text writers of the drawing.
#include "drawing/textos_vista.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "language/execucao_linhas.h"
#include "kernel/geometry/fontes_texto.h"
#include "model/angulos.h"
#include "model/vistas.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"

// Writes texts at a world point or at a pixel, turned by the view rotation plus their own angle. A
// world text is split into lines and measured once criarFonte has made the font, then either
// reduced to its frame or painted line by line, with a tolerance in half-height type. The painter
// reads font and alignment from shared state, so both must be set before it runs. Once a font is
// made, each writer returns with the alignment at left and top.
AlinhamentoTexto alinhamentoTexto;

namespace {

// Rounds to the nearest pixel, halves to even in the default rounding mode (2.5 gives 2, 3.5 gives
// 4). The clamp is there because casting a double beyond the int32_t range is undefined.
int32_t pixelDoTexto(double v) {
    const double r = std::nearbyint(v);
    return r > 1e9 ? 1000000000 : r < -1e9 ? -1000000000 : static_cast<int32_t>(r);
}

// Paints one line with the font `criarFonte` made and the alignment in force.
void pintar(int32_t x, int32_t y, const std::string& linha) {
    // An empty line paints nothing, but the caller still counts its step, so blank lines keep
    // their place in a block.
    if (!contextoDesenho().superficie || desenhoSuspenso || !fonteCriada.existe || linha.empty()) return;
    plataforma::EstiloTexto estilo;
    estilo.fonte = fonteCriada.descricao.nome;
    estilo.negrito = fonteCriada.descricao.negrito;
    estilo.italico = fonteCriada.descricao.italico;
    estilo.alturaCelula = fonteCriada.descricao.alturaCelula;
    estilo.alinhamentoH = alinhamentoTexto.horizontal;
    estilo.alinhamentoV = alinhamentoTexto.vertical;
    aplicarCaneta(1);
    contextoDesenho().superficie->textoFormatado(x, y, fonteCriada.escapamento / 10.0, estilo, linha);
}

// The lines of a text: split at each carriage return, which takes the
// character after it (the line feed) with it.
std::vector<std::string> linhasDoTexto(const std::string& texto) {
    // Never returned empty: an empty text gives one empty line, which escreverTextoNaVista relies
    // on when it takes linhas[0].
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (true) {
        const size_t cr = texto.find('\r', inicio);
        if (cr == std::string::npos) {
            linhas.push_back(texto.substr(inicio));
            return linhas;
        }
        linhas.push_back(texto.substr(inicio, cr - inicio));
        // With A, return, line feed, B the return is at 1 and the next line starts at 3. After a
        // return that ends the text the start would pass the end and substr would throw, so it is
        // held at the size.
        inicio = std::min(texto.size(), cr + 2);
    }
}

}  // namespace

void definirAlinhamentoTexto(int32_t alinhamentoH, int32_t alinhamentoV) {
    alinhamentoTexto.horizontal = alinhamentoH == -1 || alinhamentoH == 0 ? alinhamentoH : 1;
    alinhamentoTexto.vertical = alinhamentoV == 0 || alinhamentoV == 1 ? alinhamentoV : -1;
}

void escreverTextoNaVista(double x, double y, double z, double altura, double angulo, const std::string& texto,
                          const Fonte& fonte, bool comLetras, int32_t alinhamentoH, int32_t alinhamentoV) {
    const Vista& vista = vistaEmUso();
    const double escala = vista.escala;
    if (!(escala > 0)) return;
    const double theta = vista.anguloA / 180.0 * piSistema + angulo;
    double h = altura * (contextoDesenho().previaImpressao ? 0.8 : 1);
    if (!criarFonte(h, theta, fonte, escala)) return;
    const std::vector<std::string> linhas = linhasDoTexto(texto);
    double largura = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const bool ultimaComTolerancia = i + 1 == linhas.size() && linhas[i].find('^') != std::string::npos;
        largura = std::max(largura, ultimaComTolerancia ? calcularLarguraSemTolerancia(linhas[i])
                                                        : calcularLarguraTexto(linhas[i]));
    }
    if (contextoDesenho().previaImpressao) largura *= 1.3;
    // Pixels from one line to the next: altura 10 at 0.5 units per pixel gives 20. It comes from
    // altura, not h, so the smaller preview font keeps the full spacing.
    const double passo = altura / escala;
    const double alturaBloco = static_cast<double>(linhas.size()) * altura;
    const double c = std::cos(theta), s = std::sin(theta);

    if (!comLetras || contextoDesenho().calculandoLimites) {
        // The frame: where the text would stand, drawn so that a second
        // drawing takes it away. A pen that draws by XOR already holds the
        // background in its colour, and the frame takes the colour of the
        // other lines drawn with it.
        const int32_t corAntes = contextoDesenho().corCaneta;
        if (contextoDesenho().modoCaneta != plataforma::modoXor) contextoDesenho().corCaneta = contextoDesenho().corCaneta ^ corDeFundo();
        aplicarCaneta(1);
        // d and v lead from the anchor back to the left edge and up to the top edge. On the base
        // line with altura 10, v is 7.5, so a one-line frame runs from 7.5 above the anchor to 2.5
        // below; further lines extend it downwards.
        const double d = alinhamentoH == -1 ? largura : alinhamentoH == 0 ? largura / 2 : 0;
        const double v = alinhamentoV == 0 ? altura * 3 / 4 : alinhamentoV == 1 ? altura : 0;
        const double x1 = x - d * c - v * s, y1 = y - d * s + v * c;
        const double x2 = x1 + largura * c, y2 = y1 + largura * s;
        const double x3 = x2 + alturaBloco * s, y3 = y2 - alturaBloco * c;
        const double x4 = x1 + alturaBloco * s, y4 = y1 - alturaBloco * c;
        desenharSegmento(x1, y1, 0, x2, y2, 0);
        desenharSegmento(x2, y2, 0, x3, y3, 0);
        desenharSegmento(x3, y3, 0, x4, y4, 0);
        desenharSegmento(x4, y4, 0, x1, y1, 0);
        contextoDesenho().corCaneta = corAntes;
        aplicarCaneta(1);
        definirAlinhamentoTexto(1, -1);
        return;
    }

    double vx, vy, vz;
    rotacionarParaVista(x, y, z, vx, vy, vz);
    double px = converterXParaTela(vx), py = converterYParaTela(vy);
    definirAlinhamentoTexto(alinhamentoH, alinhamentoV);
    if (linhas.size() > 1) {
        for (size_t i = 0; i < linhas.size(); ++i) {
            // The step is at right angles to the writing. Pixel rows grow downwards, so at angle 0
            // it goes straight down, and at 90 degrees, with the text running upwards, to the
            // right.
            const double k = static_cast<double>(i) * passo;
            pintar(pixelDoTexto(px + k * s), pixelDoTexto(py + k * c), linhas[i]);
        }
    } else {
        const std::string& linha = linhas[0];
        const size_t chapeu = linha.find('^');
        // 100^0.2,-0.1 splits into 100, 0.2 and -0.1. In 100^0.1 there is no comma, so both values
        // are 0.1; in 100^ the upper value is empty and only 100 is painted.
        const std::string principal = linha.substr(0, chapeu);
        const std::string tolerancia = chapeu == std::string::npos ? "" : linha.substr(chapeu + 1);
        const size_t virgula = tolerancia.find(',');
        const std::string superior = tolerancia.substr(0, virgula);
        const std::string inferior = virgula == std::string::npos ? tolerancia : tolerancia.substr(virgula + 1);
        if (chapeu == std::string::npos || superior.empty()) {
            pintar(pixelDoTexto(px), pixelDoTexto(py), principal);
        } else {
            const double w = calcularLarguraTexto(principal) / escala;
            if (alinhamentoH < 1) {
                px = pixelDoTexto(px - w / 3 * c);
                py = pixelDoTexto(py + w / 3 * s);
            }
            pintar(pixelDoTexto(px), pixelDoTexto(py), principal);
            h /= 2;
            const double p2 = h / escala;
            definirAlinhamentoTexto(1, alinhamentoV);
            if (criarFonte(h, theta, fonte, escala)) {
                // The share of the main text that lies past the anchor. With w 60 and centred text
                // the tolerance starts 30 pixels further on, where the main text ends, which is
                // why left alignment was set for it above.
                const double f = alinhamentoH == -1 ? 0 : alinhamentoH == 0 ? 0.5 : 1;
                px = pixelDoTexto(px + w * f * c);
                py = pixelDoTexto(py - w * f * s);
                const double q = alinhamentoV == 1 ? p2 / 4 : 0;
                pintar(pixelDoTexto(px - p2 * s - q * s), pixelDoTexto(py - p2 * c - q * c), superior);
                pintar(pixelDoTexto(px - q * s), pixelDoTexto(py - q * c), inferior);
            }
        }
    }
    definirAlinhamentoTexto(1, -1);
}

void escreverTextoRotacionado(int32_t xPixel, int32_t yPixel, double altura, double angulo, const std::string& texto,
                              bool negrito) {
    const double theta = vistaEmUso().anguloA / 180.0 * piSistema + angulo;
    const double h = altura * (contextoDesenho().previaImpressao ? 0.8 : 1);
    Fonte fonte = parametrosSistema.fonteTexto;
    fonte.negrito = negrito;
    // Scale 1 makes the height count in pixels. The bold flag was set on a copy, so the settings
    // keep their own.
    if (!criarFonte(h, theta, fonte, 1)) return;
    definirAlinhamentoTexto(1, -1);
    pintar(xPixel, yPixel, texto);
}

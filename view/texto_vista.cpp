// Texts on the drawing: font, widths and the anchored text with its
// alignments and tolerance part.
#include "view/texto_vista.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/execucao_programa.h"
#include "model/angulos.h"
#include "model/vistas.h"
#include "platform/superficie.h"
#include "view/caneta.h"
#include "view/transformacoes.h"

// Places text on the current view, either as glyphs on the drawing surface or as a frame of four
// segments. A call to `escreverTextoNaVista` makes the font first, then splits the text into
// lines, measures them, and paints or frames them. The measuring and painting helpers take face
// and pixel height from the shared `fonteCriada`, so their results depend on the last `criarFonte`
// call. Anchors and widths start in world units and are divided by the view's scale to become
// pixels.
FonteCriada fonteCriada;

namespace {

// Whole pixels, halves to even.
int32_t arredondar(double v) {
    // The bound keeps the cast inside the int32_t range; a NaN, an infinity or a huge coordinate
    // becomes pixel 0.
    if (!std::isfinite(v) || std::fabs(v) > 2e9) return 0;
    return static_cast<int32_t>(std::nearbyint(v));
}

double escalaDaVista() { return vistaEmUso().escala; }

// The view's own turn, in radians.
double giroDaVista() {
    const Vista& v = vistaEmUso();
    return std::atan2(v.senA, v.cosA);
}

std::vector<std::string> separarLinhas(const std::string& texto) {
    // Starts with one empty line, so the result has at least one element even for an empty text
    // and `linhas[0]` can be read without a test. "A\r\nB" gives "A" and "B".
    std::vector<std::string> linhas(1);
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r') {
            linhas.emplace_back();
            ++i;  // the line feed after it
            if (i < texto.size() && texto[i] != '\n') linhas.back() += texto[i];
        } else {
            linhas.back() += texto[i];
        }
    }
    return linhas;
}

// Paints one line with its baseline placed for the alignments at pixel
// (px, py), turned `theta` radians.
void pintar(double px, double py, double theta, int32_t alinhamentoH, int32_t alinhamentoV,
            const std::string& linha) {
    if (!superficieDesenho || linha.empty()) return;
    const plataforma::MedidasTexto m = plataforma::medirTexto(fonteCriada.nome, fonteCriada.alturaPixels, linha);
    // Offset along the text from the anchor to its left end: the full width back for right
    // alignment, half for centred, none for left.
    const double deslocamento = alinhamentoH == -1 ? -m.largura : (alinhamentoH == 0 ? -m.largura / 2.0 : 0);
    // Offset upwards from the anchor to the baseline. With a descent of 3 pixels, bottom alignment
    // lifts the baseline by 3 so that the descenders end at the anchor.
    const double subida = alinhamentoV == 0 ? 0 : (alinhamentoV == 1 ? m.descendente : -m.ascendente);
    // On the screen rows grow downwards: the text runs along (cos, -sin) and
    // "up" is (-sin, -cos).
    const double c = std::cos(theta), s = std::sin(theta);
    const double x = px + deslocamento * c - subida * s;
    const double y = py - deslocamento * s - subida * c;
    superficieDesenho->texto(arredondar(x), arredondar(y), theta * 180 / piSistema, fonteCriada.alturaPixels,
                             fonteCriada.nome, linha);
}

}  // namespace

// `fonteCriada` is overwritten even when the result is false. A height of 10 at 0.5 units per
// pixel gives 20 pixels; a scale of zero or less gives 0 and false.
bool criarFonte(double altura, double angulo, const Fonte& fonte, double escala) {
    fonteCriada.nome = fonte.nome;
    fonteCriada.angulo = angulo;
    fonteCriada.alturaPixels = escala > 0 ? arredondar(altura / escala) : 0;
    return fonteCriada.alturaPixels > 0;
}

double calcularLarguraTexto(const std::string& texto) {
    const plataforma::MedidasTexto m = plataforma::medirTexto(fonteCriada.nome, fonteCriada.alturaPixels, texto);
    return m.largura * escalaDaVista();
}

// Without a "^", find returns npos and substr keeps the whole text.
double calcularLarguraSemTolerancia(const std::string& texto) { return calcularLarguraTexto(texto.substr(0, texto.find('^'))); }

void escreverTextoNaVista(double x, double y, double z, double altura, double angulo, const std::string& texto,
                          const Fonte& fonte, int32_t modo, int32_t alinhamentoH, int32_t alinhamentoV) {
    if (desenhoSuspenso != 0) return;
    const double escala = escalaDaVista();
    const double theta = giroDaVista() + angulo;
    double h = altura;
    if (previaImpressao != 0) h *= 0.8;
    if (!criarFonte(h, theta, fonte, escala)) return;
    const std::vector<std::string> linhas = separarLinhas(texto);
    double largura = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const bool tolerancia = i + 1 == linhas.size() && linhas[i].find('^') != std::string::npos;
        largura = std::max(largura, tolerancia ? calcularLarguraSemTolerancia(linhas[i]) : calcularLarguraTexto(linhas[i]));
    }
    if (previaImpressao != 0) largura *= 1.3;
    // The line step comes from `altura`, not from `h`, so the print preview's reduction shrinks
    // the letters but not the spacing.
    const double passo = altura / escala;
    const double alturaBloco = static_cast<double>(linhas.size()) * altura;
    const double c = std::cos(theta), s = std::sin(theta);

    if (modo < 1 || calculandoLimites != 0) {
        // The pen colour is shared state: it is changed for the frame only, then put back and
        // applied again before returning.
        const int32_t cor = corCaneta;
        corCaneta = cor ^ corDeFundo();
        aplicarCaneta(1);
        const double d = alinhamentoH == -1 ? largura : (alinhamentoH == 0 ? largura / 2 : 0);
        const double v = alinhamentoV == 0 ? altura * 3 / 4 : (alinhamentoV == 1 ? altura : 0);
        const double x1 = x - d * c - v * s, y1 = y - d * s + v * c;
        const double x2 = x1 + largura * c, y2 = y1 + largura * s;
        const double x3 = x2 + alturaBloco * s, y3 = y2 - alturaBloco * c;
        const double x4 = x1 + alturaBloco * s, y4 = y1 - alturaBloco * c;
        desenharSegmento(x1, y1, 0, x2, y2, 0);
        desenharSegmento(x2, y2, 0, x3, y3, 0);
        desenharSegmento(x3, y3, 0, x4, y4, 0);
        desenharSegmento(x4, y4, 0, x1, y1, 0);
        corCaneta = cor;
        aplicarCaneta(1);
        return;
    }
    if (!superficieDesenho) return;
    double vx, vy, vz;
    rotacionarParaVista(x, y, z, vx, vy, vz, 1);
    double px = converterXParaTela(vx), py = converterYParaTela(vy);
    if (linhas.size() > 1) {
        for (size_t i = 0; i < linhas.size(); ++i)
            pintar(arredondar(px + static_cast<double>(i) * passo * s),
                   arredondar(py + static_cast<double>(i) * passo * c), theta, alinhamentoH, alinhamentoV, linhas[i]);
        return;
    }
    const std::string& linha = linhas[0];
    const size_t circunflexo = linha.find('^');
    const std::string principal = linha.substr(0, circunflexo);
    std::string superior, inferior;
    if (circunflexo != std::string::npos) {
        const std::string tolerancia = linha.substr(circunflexo + 1);
        const size_t virgula = tolerancia.find(',');
        superior = tolerancia.substr(0, virgula);
        // A single value serves for both: "50^0.1" gives 0.1 above and below, "50^0.1,0.2" gives
        // 0.1 above and 0.2 below.
        inferior = virgula == std::string::npos ? superior : tolerancia.substr(virgula + 1);
    }
    if (superior.empty()) {
        pintar(px, py, theta, alinhamentoH, alinhamentoV, principal);
        return;
    }
    // The tolerance follows the main text at half height, the upper one a
    // line of the small font above the lower one.
    const double w = calcularLarguraTexto(principal) / escala;
    // Centred and right-aligned texts move back by a third of the main width, leaving room for the
    // tolerance.
    if (alinhamentoH < 1) {
        px = arredondar(px - w / 3 * c);
        py = arredondar(py + w / 3 * s);
    }
    pintar(px, py, theta, alinhamentoH, alinhamentoV, principal);
    const double meia = h / 2;
    const double p2 = meia / escala;
    // From here `fonteCriada` holds the half-height font, so `w` had to be measured earlier. If
    // this font rounds to no pixels, the main text stands alone.
    if (!criarFonte(meia, theta, fonte, escala)) return;
    // Share of the main width between the anchor and the main text's end, where the left-aligned
    // tolerance begins.
    const double f = alinhamentoH == -1 ? 0 : (alinhamentoH == 0 ? 0.5 : 1);
    px = arredondar(px + w * f * c);
    py = arredondar(py - w * f * s);
    const double q = alinhamentoV == 1 ? p2 / 4 : 0;
    pintar(arredondar(px - p2 * s - q * s), arredondar(py - p2 * c - q * c), theta, 1, alinhamentoV, superior);
    pintar(arredondar(px - q * s), arredondar(py - q * c), theta, 1, alinhamentoV, inferior);
}

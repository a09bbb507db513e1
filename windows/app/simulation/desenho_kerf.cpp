// The kerf drawing of the 2D cutting simulation. The sketch surface's
// persistent image is the background (the clean sketch and everything cut so
// far); its shown image is the composition (the background with the torch
// over it), refreshed only in a rectangle around the tool at every step.
#include "windows/app/simulation/desenho_kerf.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "windows/app/simulation/imagem_ferramenta.h"
#include "windows/app/simulation/lista_ferramentas.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/aplicacao.h"
#include "platform/cores.h"
#include "windows/app/simulation/janela_simulacao.h"
#include "statements/technology/estado_cl.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"

// Animates the tool along linear and circular moves and paints the kerf it leaves. Each move
// starts at `posicaoAnterior`, is cut into steps sized by the view's scale and the speed, and
// passes every step to `desenharPosicaoFerramenta`, which paints the cut face, refreshes the
// surroundings and lays the torch over them. The angles and the lower offset are globals: the
// moves derive the offset from the angles, and the drawing subtracts it from the lower point.
// Events run inside each drawn step, so the stop button and the speed can change during a move.
// Piercing stops wait in the same way.
double desvioInferiorX = 0, desvioInferiorY = 0;
// Radians, as they go straight into `tan` and `cos`. An arc move blends from `anguloAAnterior` to
// `anguloA`.
double anguloA = 0, anguloB = 0, anguloAAnterior = 0, anguloBAnterior = 0;
// Filled by the first call of `imagemEsfera`, and zero until then.
int32_t centroEsferaX = 0, centroEsferaY = 0, raioEsfera = 0;

namespace {

constexpr double pi = 3.14159265358979;
const int32_t corKerf = plataforma::corRGB(255, 255, 0);
const int32_t branco = 0xFFFFFF;
// Stop mark and dwell caption, placed from the piercing point's pixel.
constexpr int ladoMarcaParada = ladoImagemParada;
constexpr int alturaLegenda = 12;
// True while a piercing stop is waiting; clearing it ends the wait.
bool temporizadorLigado = false;

// The speed step (parameter share per step before the path length): the
// slider's speed / 10, five times for a rapid move, a tenth in slow mode.
double fatorVelocidade(bool rapido) {
    double s = velocidadeSimulacao() / 10.0;
    // A zero speed would give a zero step and end the move after its first position. Speed 5 gives
    // 0.5, a rapid move 2.5, and slow mode divides either by 10.
    if (s == 0) s = 0.1;
    if (rapido) s *= 5;
    if (estadoSimulacao2D().lento) s /= 10;
    return s;
}

double escalaVista() { return vistas[static_cast<size_t>(vistaAtual)].escala; }

bool naVista(double vx, double vy) {
    return std::hypot(vx - circuloVista.x, vy - circuloVista.y) <= std::fabs(circuloVista.raio);
}

// The tool's diameter: the current tool of the cutting language, else the
// program's first tool.
double diametroDaFerramenta() {
    if (estadoCorte.diametroFerramenta > 0) return estadoCorte.diametroFerramenta;
    // With no tool known the diameter is 0; the callers then draw no outline and fall back to a
    // minimum refresh area.
    const GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
    return g.ferramentas.empty() ? 0 : g.ferramentas[0].diametro;
}

// The drawing pen set to a solid white copy pen and put back afterwards.
class CanetaBranca {
public:
    CanetaBranca() : modo_(contextoDesenho().modoCaneta), estilo_(contextoDesenho().estiloCaneta), cor_(contextoDesenho().corCaneta) {
        contextoDesenho().modoCaneta = plataforma::modoCopiar;
        contextoDesenho().estiloCaneta = 0;
        contextoDesenho().corCaneta = branco;
        aplicarCaneta();
    }
    ~CanetaBranca() {
        contextoDesenho().modoCaneta = modo_;
        contextoDesenho().estiloCaneta = estilo_;
        contextoDesenho().corCaneta = cor_;
    }
    // A copy would put the saved pen back a second time, at the wrong moment.
    CanetaBranca(const CanetaBranca&) = delete;
    CanetaBranca& operator=(const CanetaBranca&) = delete;

private:
    int32_t modo_, estilo_, cor_;
};

// Normals interpolated from the upper to the lower one.
void normalEm(const PosicaoFerramenta& p, double k, double& nx, double& ny, double& nz) {
    // k runs from 0 at the top of the sheet to 1 at the bottom. The blend is not normalised again,
    // so between two different normals it can be shorter than 1.
    nx = p.nx + k * (p.nxb - p.nx);
    ny = p.ny + k * (p.nyb - p.ny);
    nz = p.nz + k * (p.nzb - p.nz);
}

ImagemEsfera criarEsfera() {
    // Lit from the front and a little from the upper left; the shade is a
    // function of the distance from the centre out to the picture's edge,
    // so that every reading gets a colour.
    ImagemEsfera e;
    e.largura = e.altura = 64;
    e.pixels.resize(64 * 64);
    const double c = 32, r = 32 - 3;
    for (int linha = 0; linha < 64; ++linha)
        for (int coluna = 0; coluna < 64; ++coluna) {
            const double nx = (coluna - c) / r, ny = (linha - c) / r;
            // Beyond the ball's rim the sum is held at 1, which keeps the square root real and
            // makes nz 0. The light there is a flat 0.25, so the first channel is 215 * 0.25,
            // rounded to 54.
            const double d2 = std::min(nx * nx + ny * ny, 1.0);
            const double nz = std::sqrt(1 - d2);
            const double luz = std::clamp(0.25 + 0.65 * nz + 0.1 * (-nx - ny) * nz, 0.0, 1.0);
            // The high power confines the highlight to the centre. There nz is 1 and the light
            // 0.9, so the first channel is 193.5 + 38.25, rounded to 232.
            const double brilho = std::pow(nz, 24) * 0.15;
            const auto canal = [&](double base) {
                return static_cast<int>(std::lround(std::clamp(base * luz + 255 * brilho, 0.0, 255.0)));
            };
            e.pixels[static_cast<size_t>(linha * 64 + coluna)] = plataforma::corRGB(canal(215), canal(190), canal(150));
        }
    return e;
}

void mostrarPosicao(double x, double y) {
    janelaSimulacao().definirPosicao(formatarNumero(x, "...3.."), formatarNumero(y, "...3.."));
}

}  // namespace

const ImagemEsfera& imagemEsfera() {
    // Built once, on first use, and the centre and radius globals are set along with it. For the
    // 64 pixel picture the centre is 32, 32 and the radius is 58 * 0.8, rounded to 46.
    static const ImagemEsfera esfera = [] {
        ImagemEsfera e = criarEsfera();
        centroEsferaX = static_cast<int32_t>(std::nearbyint(e.largura / 2.0));
        centroEsferaY = static_cast<int32_t>(std::nearbyint(e.altura / 2.0));
        raioEsfera = static_cast<int32_t>(std::nearbyint((std::min(e.largura, e.altura) - 6) * 0.8));
        return e;
    }();
    return esfera;
}

int32_t lerPixelKerf(double nx, double ny, double) {
    // This call comes first because it fills the centre and radius used below. The absolute values
    // fold opposite normals onto the same quarter of the ball: nx of 0.5 or -0.5 reads column 23 +
    // 32 = 55, and nx of 1 gives 78, held at 63.
    const ImagemEsfera& e = imagemEsfera();
    // A normal that is no finite number would reach the integer conversion below, so it takes the
    // corner's dark shade instead.
    if (!std::isfinite(nx) || !std::isfinite(ny)) return e.pixels.front();
    const double c = std::nearbyint(std::fabs(nx) * raioEsfera + centroEsferaX);
    const double r = std::nearbyint(std::fabs(ny) * raioEsfera + centroEsferaY);
    const int coluna = static_cast<int>(std::clamp(c, 0.0, e.largura - 1.0));
    const int linha = static_cast<int>(std::clamp(r, 0.0, e.altura - 1.0));
    return e.pixels[static_cast<size_t>(linha * e.largura + coluna)];
}

void simularMovimentoLinear(const PosicaoFerramenta& alvo, int32_t codigo) {
    const PosicaoFerramenta de = posicaoAnterior;
    // Only a move that touches the visible window is followed.
    {
        Elemento p, q, reta;
        p.tipo = q.tipo = tipoPonto;
        double pz = 0, qz = 0;
        rotacionarParaVista(de.x, de.y, de.z, p.x, p.y, pz, 1);
        rotacionarParaVista(alvo.x, alvo.y, alvo.z, q.x, q.y, qz, 1);
        p.definirZ(pz);
        q.definirZ(qz);
        // When no line can be made from the two points, the start point alone is tested.
        const bool temReta = criarRetaPorDoisPontos(p, q, reta) == 0;
        if (!testarElementoNaVista(temReta ? reta : p)) {
            // Every way out leaves the target as the previous position, so the next move starts at
            // the right place even if this one was not shown.
            posicaoAnterior = alvo;
            return;
        }
    }
    const double dx = alvo.x - de.x, dy = alvo.y - de.y;
    // The sideways lean of the cut over the depth `zb`; it is zero when `anguloB` is zero.
    const double e = std::fabs(alvo.zb) * std::tan(anguloB);
    const double dxb = alvo.xb - de.xb, dyb = alvo.yb - de.yb;
    PosicaoFerramenta w = alvo;
    const double lu = std::sqrt(dx * dx + dy * dy);
    // The offset points 90 degrees clockwise from `anguloA`: angle 0 gives (0, -e). If the upper
    // point stands still, the offset of the earlier move is kept.
    if (lu != 0) {
        desvioInferiorX = e * std::cos(anguloA - pi / 2);
        desvioInferiorY = e * std::sin(anguloA - pi / 2);
    }
    // The longer of the upper and lower paths sets the step count, so a move of the lower point
    // alone is still followed.
    const double l = std::max(lu, std::sqrt(dxb * dxb + dyb * dyb)) * 1.5;
    if (l == 0) {
        posicaoAnterior = alvo;
        return;
    }
    for (double t = 0; t <= 1;) {
        // Worked out again at each step, so a change of speed takes effect during the move. With
        // scale 0.1, a path of 10 and speed 5, the share is 0.1 / 15 * 0.5, about 300 steps.
        const double passo = escalaVista() / l * fatorVelocidade(codigo == 0);
        w.x = de.x + t * dx;
        w.y = de.y + t * dy;
        w.xb = de.xb + t * dxb;
        w.yb = de.yb + t * dyb;
        if (estadoSimulacao2D().sombreado) {
            const double ax = w.xb - w.x, ay = w.yb - w.y, az = w.zb - w.z;
            // Each end gets its own normal, from the tool's axis and that end's direction of
            // travel, because the two paths can differ.
            calcularNormalUnitaria(ax, ay, az, dx, dy, 0, w.nx, w.ny, w.nz);
            calcularNormalUnitaria(ax, ay, az, dxb, dyb, 0, w.nxb, w.nyb, w.nzb);
        }
        desenharPosicaoFerramenta(w, codigo);
        // The negated test also catches a step that is not a number; without it the loop might
        // never end.
        if (!botaoSimulacaoPressionado("r2") || !estadoSaidaNC.simulacaoAtiva || !(passo > 0)) break;
        t += passo;
    }
    posicaoAnterior = alvo;
}

// The upper and lower arcs share the radius and the angles but have separate centres. Angles are
// in radians, and a final angle below the initial one runs the arc backwards. `passo` hands the
// last step share back to the caller; it is untouched when the arc is skipped.
void simularMovimentoCircular(double cx, double cy, double raio, double cxInferior, double cyInferior,
                              double& passo, double anguloInicial, double anguloFinal,
                              const PosicaoFerramenta& alvo) {
    {
        Elemento arco;
        arco.tipo = tipoCirculo;
        double z = 0;
        rotacionarParaVista(cx, cy, 0, arco.x, arco.y, z, 1);
        arco.raio = std::fabs(raio);
        arco.inicio = anguloInicial;
        arco.fim = anguloFinal;
        if (raio == 0 || !testarElementoNaVista(arco)) {
            posicaoAnterior = alvo;
            return;
        }
    }
    const double e = std::fabs(alvo.zb) * std::tan(anguloB);
    const double dA = anguloA - anguloAAnterior;
    const double r = std::fabs(raio);
    PosicaoFerramenta w = alvo;
    // The lean is added to the radius so that the wider end of the tool sets the step. A quarter
    // turn of radius 10 without lean gives 15.7 * 1.5, about 23.6.
    const double l = std::fabs(anguloFinal - anguloInicial) * (std::fabs(e) + r) * 1.5;
    if (l == 0) {
        posicaoAnterior = alvo;
        return;
    }
    for (double t = 0; t <= 1;) {
        passo = escalaVista() / l * fatorVelocidade(false);
        const double a = anguloInicial + t * (anguloFinal - anguloInicial);
        w.x = r * std::cos(a) + cx;
        w.y = r * std::sin(a) + cy;
        w.xb = r * std::cos(a) + cxInferior;
        w.yb = r * std::sin(a) + cyInferior;
        // The lean's direction turns evenly along the arc: from 0 to 1 radian it stands at 0.5
        // halfway.
        const double ai = t * dA + anguloAAnterior;
        desvioInferiorX = e * std::cos(ai - pi / 2);
        desvioInferiorY = e * std::sin(ai - pi / 2);
        if (estadoSimulacao2D().sombreado) {
            const double ax = w.xb - w.x, ay = w.yb - w.y, az = w.zb - w.z;
            // The tangent at this angle serves as the direction of travel, and both ends share the
            // one normal.
            calcularNormalUnitaria(ax, ay, az, -std::sin(a), std::cos(a), 0, w.nx, w.ny, w.nz);
            w.nxb = w.nx, w.nyb = w.ny, w.nzb = w.nz;
        }
        desenharPosicaoFerramenta(w, 2);
        // Set within the loop because the stop below returns directly.
        posicaoAnterior = alvo;
        if (!botaoSimulacaoPressionado("r2") || !estadoSaidaNC.simulacaoAtiva || !(passo > 0)) return;
        t += passo;
    }
    posicaoAnterior = alvo;
}

void desenharPosicaoFerramenta(const PosicaoFerramenta& p, int32_t codigo) {
    double ux = 0, uy = 0, uz = 0;
    rotacionarParaVista(p.x, p.y, p.z, ux, uy, uz, 1);
    // Both the upper and the lower point must lie in the view's circle; otherwise no cut is
    // painted and the step is not counted.
    if (!naVista(ux, uy)) return;
    plataforma::Superficie* s = contextoDesenho().superficie;
    if (!s) return;
    s->definirAutoRedraw(true);
    mostrarPosicao(p.x, p.y);
    double lx = 0, ly = 0, lz = 0;
    rotacionarParaVista(p.xb - desvioInferiorX, p.yb - desvioInferiorY, p.zb, lx, ly, lz, 1);
    if (!naVista(lx, ly)) return;
    const double dx = lx - ux, dy = ly - uy, dz = lz - uz;
    const double ld = std::sqrt(dx * dx + dy * dy);
    const bool sombreado = estadoSimulacao2D().sombreado;
    const int32_t colunaTopo = converterXParaTela(ux), linhaTopo = converterYParaTela(uy);
    // Code 0 is a rapid move: the tool is shown, but no kerf is painted.
    if (codigo != 0) {
        // The cut face, from the top of the sheet to its bottom.
        const double q = escalaVista();
        if (ld > 0 && q > 0) {
            // The scale is the drawing length of one pixel, so the face is sampled about once per
            // pixel: scale 0.5 over a length of 10 gives a step of 0.05.
            const double passo = q / ld;
            for (double k = 0; k <= 1; k += passo) {
                int32_t cor = corKerf;
                if (sombreado) {
                    double nx = 0, ny = 0, nz = 0;
                    normalEm(p, k, nx, ny, nz);
                    cor = lerPixelKerf(nx, ny, nz);
                }
                pintarPixelKerf(0, converterXParaTela(ux + k * dx), converterYParaTela(uy + k * dy),
                                converterComprimentoParaTela(uz + k * dz), cor);
            }
        }
        // Painted after the face, whose first sample falls on the same pixel and would cover it.
        pintarPixelKerf(0, colunaTopo, linhaTopo, converterComprimentoParaTela(uz), branco);
    }
    // The rectangle refreshed around the torch picture.
    const bool temImagem = imagemFerramenta.marca == "OK";
    const int32_t m = larguraImagemFerramenta, h = alturaImagemFerramenta;
    int32_t ix = 0, iy = 0;
    if (temImagem) {
        // The sheet statement keeps no third coordinate: the torch stands
        // on the top of the sheet.
        const double terceiraCotaChapa = 0;
        ix = colunaTopo - pontaImagemX;
        iy = linhaTopo - pontaImagemY - converterComprimentoParaTela(terceiraCotaChapa);
        const int32_t esquerda = std::max<int32_t>(static_cast<int32_t>(std::lround(ix - dx - m)), 0);
        const int32_t topo = std::max<int32_t>(static_cast<int32_t>(std::lround(iy - dy - m)), 0);
        // The margins of one picture width around the torch take in its earlier place, so the
        // background wipes it out. The size is cut at the surface's edges.
        s->atualizarRetangulo(esquerda, topo, std::min(3 * m, s->largura() - esquerda),
                              std::min(h + 2 * m, s->altura() - topo));
    } else {
        // Without a picture the tool's own surroundings are refreshed.
        const int32_t raio = std::max(converterComprimentoParaTela(diametroDaFerramenta()), 4) + 4;
        s->atualizarRetangulo(colunaTopo - raio, linhaTopo - raio, 2 * raio + 1, 2 * raio + 1);
    }
    if (temImagem && botaoSimulacaoPressionado("r18") && imagemFerramentaPronta) {
        // The torch goes on the shown image only, and after the refresh. Painted into the
        // persistent image it would leave a trail of torches, and painted earlier it would be
        // wiped at once.
        s->definirAutoRedraw(false);
        s->imagem(ix, iy, m, h, imagemFerramenta.pixels);
        s->definirAutoRedraw(true);
    }
    if (codigo != 0) marcarContornoKerf(p);
    ++resumoSimulacao.passos;
    // Lets the window handle its buttons and slider between steps; the move loops read their state
    // right after this returns.
    plataforma::processarEventos();
}

void marcarContornoKerf(const PosicaoFerramenta& p) {
    if (!contextoDesenho().superficie) return;
    contextoDesenho().superficie->definirAutoRedraw(true);
    const CanetaBranca caneta;
    // One pixel inside the kerf's edge.
    const double raio = diametroDaFerramenta() / 2 - vistas[0].escala;
    if (raio > 0) desenharArco(p.x, p.y, p.z, raio, 0, 6.28318530717958);
    desenharSegmento(p.x, p.y, p.z, p.x - desvioInferiorX, p.y - desvioInferiorY, p.zb - estadoCorte.espessuraChapa);
}

int32_t intervaloParada() {
    // Speed 10 waits 200 ms and speed 1 waits 2000; the lower bound of 1 prevents a division by
    // zero.
    return static_cast<int32_t>(std::lround(2000.0 / std::max(velocidadeSimulacao(), 1)));
}

void tempoDaParadaEsgotado() { temporizadorLigado = false; }

void mostrarParadaPerfuracao(double x, double y, double v, double u) {
    // Both times are rounded first, so 0.4 and 0.3 count as no stop and the tool is not drawn
    // either.
    if (std::nearbyint(v) == 0 && std::nearbyint(u) == 0) return;
    vistaAtual = 0;
    double vx = 0, vy = 0, vz = 0;
    rotacionarParaVista(x, y, 0, vx, vy, vz, 1);
    if (!naVista(vx, vy)) return;
    const int32_t c = converterXParaTela(vx), r = converterYParaTela(vy);
    if (botaoSimulacaoPressionado("r28")) {
        // `v` is shown with picture 1, then `u` with picture 3, each with its own wait; a time of
        // exactly 0 is skipped.
        for (const auto& [tempo, elemento] : {std::pair{v, 1}, std::pair{u, 3}}) {
            if (tempo == 0) continue;
            plataforma::Superficie* s = contextoDesenho().superficie;
            if (!s) return;
            // On the sketch as shown: the mark stays until the tool's
            // refresh passes over it; the caption goes after the wait.
            s->definirAutoRedraw(false);
            s->imagem(c - ladoMarcaParada / 2, r - 19, ladoMarcaParada, ladoMarcaParada, imagemParada(elemento));
            s->definirCaneta({plataforma::modoCopiar, 1, 0, branco});
            const std::string legenda = formatarNumero(tempo, "...1..") + " s";
            s->texto(c - 12, r - 25 + alturaLegenda, 0, alturaLegenda, "Arial", legenda);
            s->definirAutoRedraw(true);
            temporizadorLigado = true;
            const int32_t intervalo = intervaloParada();
            const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervalo);
            const auto terminou = [&] {
                // The deadline is checked here too, so the wait ends even if
                // `tempoDaParadaEsgotado` is not called. Releasing the run button or ending the
                // simulation cuts it short.
                if (std::chrono::steady_clock::now() >= fim) temporizadorLigado = false;
                return !temporizadorLigado || !botaoSimulacaoPressionado("r2") || !estadoSaidaNC.simulacaoAtiva;
            };
            if (!terminou()) plataforma::esperarModal("simulacao", "Simulation: piercing stop", terminou, intervalo);
            temporizadorLigado = false;
            // The caption hidden, the mark it covered shown again.
            s = contextoDesenho().superficie;
            if (!s) return;
            s->atualizarRetangulo(c - 12, r - 25, 160, alturaLegenda + 4);
            s->definirAutoRedraw(false);
            s->imagem(c - ladoMarcaParada / 2, r - 19, ladoMarcaParada, ladoMarcaParada, imagemParada(elemento));
            s->definirAutoRedraw(true);
        }
    }
    // Reached with or without the marks, so the tool is drawn at the piercing point even when
    // "r28" is off.
    desenharFerramentaNaParada(x, y, diametroDaFerramenta() / 2);
}

void desenharFerramentaNaParada(double x, double y, double raio) {
    if (!contextoDesenho().superficie) return;
    contextoDesenho().superficie->definirAutoRedraw(true);
    const CanetaBranca caneta;
    const Vista& v = vistas[static_cast<size_t>(vistaAtual)];
    // A tilted view shows the depth, so circles are stacked through the sheet: scale 0.25 draws
    // five, at k 0, 0.25, 0.5, 0.75 and 1. Untilted, a step of 1 leaves just the top and bottom
    // ones.
    const double passo = v.anguloB != 0 ? v.escala : 1;
    // A radius or step that is not positive draws nothing; a zero step would otherwise repeat the
    // first circle for ever.
    if (raio / 2 > 0 && passo > 0)
        for (double k = 0; k <= 1; k += passo) desenharArco(x, y, -estadoCorte.espessuraChapa * k, raio / 2, 0, 6.28318530717958);
}

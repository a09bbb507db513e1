// The drawing context and the drawing primitives.
#include "drawing/caneta.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/angulos.h"
#include "language/execucao_linhas.h"
#include "platform/interacao.h"
#include "model/parametros_sistema.h"
#include "drawing/exibicao.h"
#include "drawing/imagem_fundo.h"
#include "drawing/transformacoes.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "drawing/profundidade.h"
#include "drawing/redesenho.h"

namespace {
// The sketch's own drawing context.
ContextoDesenho contextoEsboco;
}  // namespace

ContextoDesenho* caneta_detalhe::emUso = &contextoEsboco;

VistaEmUso::VistaEmUso(int32_t vista) : anterior_(vistaAtual), retanguloAnterior_(retanguloDesenho) {
    vistaAtual = vista;
}

VistaEmUso::~VistaEmUso() {
    vistaAtual = anterior_;
    retanguloDesenho = retanguloAnterior_;
    prepararVista();
}

GiroDaVista::GiroDaVista(float anguloA, float anguloB)
    : vista_(vistaEmUso()), anguloA_(vista_.anguloA), anguloB_(vista_.anguloB) {
    vista_.anguloA = anguloA;
    vista_.anguloB = anguloB;
    prepararVista();
}

GiroDaVista::~GiroDaVista() {
    vista_.anguloA = anguloA_;
    vista_.anguloB = anguloB_;
    prepararVista();
}

namespace {

constexpr double pi = piSistema;

void crescerLimites(double x, double y, double z) {
    double xs, ys, zs;
    rotacionarVista(x, y, z, xs, ys, zs, 1);
    Vista& v = vistaEmUso();
    v.xMin = std::min(v.xMin, xs);
    v.yMin = std::min(v.yMin, ys);
    v.xMax = std::max(v.xMax, xs);
    v.yMax = std::max(v.yMax, ys);
}

struct Pixel {
    int32_t x, y;
};

// The current view's world-to-pixel conversion with the record read once:
// the same operations, in the same order, as rotacionarParaVista followed by
// converterXParaTela and converterYParaTela, so the pixels are identical.
class Projecao {
public:
    Projecao() : v_(vistaEmUso()) {}
    Pixel operator()(double x, double y, double z) const {
        if (v_.escala == 0) return {0, 0};
        const double dx = x - v_.centroX, dy = y - v_.centroY, dz = z - v_.centroZ;
        double xs = dx * v_.cosA - dy * v_.senA;
        const double y1 = dy * v_.cosA + dx * v_.senA;
        double ys = y1 * v_.cosB - dz * v_.senB;
        xs += v_.centroX;
        ys += v_.centroY;
        return {arredondarPixel(v_.larguraPixels / 2 + (xs - v_.centroX) / v_.escala),
                arredondarPixel(v_.alturaPixels / 2 - (ys - v_.centroY) / v_.escala)};
    }

private:
    const Vista& v_;
};

Pixel paraTela(double x, double y, double z) { return Projecao()(x, y, z); }

// The angle whose chord strays one pixel from an arc of n pixels (n >= 2);
// the small radii, met by the thousand, are kept once computed.
double passoDoArco(int32_t n) {
    auto calcular = [](double nn) { return std::atan(std::sqrt(nn * nn - (nn - 1) * (nn - 1)) / (nn - 1)); };
    static std::vector<double> conhecidos;
    constexpr int32_t guardados = 4096;
    if (n >= guardados) return calcular(n);
    if (conhecidos.empty()) {
        conhecidos.resize(guardados);
        for (int32_t k = 2; k < guardados; ++k) conhecidos[static_cast<size_t>(k)] = calcular(k);
    }
    return conhecidos[static_cast<size_t>(n)];
}

// Drawing suppressed: only the window's events run, at the run's interval
// (a program run draws each object it stores, and a pump per object would
// cost more than the statement).
bool suspenso() {
    if (!desenhoSuspenso) return false;
    plataforma::interacao().processarEventos(true);
    return true;
}

// Moves (xa, ya), the end outside, onto the border `limite` of the axis a
// along the line to (xb, yb); the other coordinate rounded to the nearest.
void moverParaBorda(int64_t& a, int64_t& outra, int64_t aFixo, int64_t outraFixa, int64_t limite) {
    const double t = static_cast<double>(limite - a) / static_cast<double>(aFixo - a);
    outra = static_cast<int64_t>(std::nearbyint(static_cast<double>(outra) + t * static_cast<double>(outraFixa - outra)));
    a = limite;
}

// The line cut to the columns 0 to `largura` or the rows 0 to `altura`,
// along its dominant axis only (which keeps the coordinates small; the
// surface clips the rest); false when nothing of it is left.
bool recortarNaTela(int64_t& ax, int64_t& ay, int64_t& bx, int64_t& by, int64_t largura, int64_t altura) {
    if (std::llabs(bx - ax) > std::llabs(by - ay)) {
        if (ax < 0 && bx < 0) return false;
        if (ax < 0) moverParaBorda(ax, ay, bx, by, 0);
        else if (bx < 0) moverParaBorda(bx, by, ax, ay, 0);
        if (ax > largura && bx > largura) return false;
        if (ax > largura) moverParaBorda(ax, ay, bx, by, largura);
        else if (bx > largura) moverParaBorda(bx, by, ax, ay, largura);
    } else {
        if (ay < 0 && by < 0) return false;
        if (ay != by) {
            if (ay < 0) moverParaBorda(ay, ax, by, bx, 0);
            else if (by < 0) moverParaBorda(by, bx, ay, ax, 0);
        }
        if (ay > altura && by > altura) return false;
        if (ay != by) {
            if (ay > altura) moverParaBorda(ay, ax, by, bx, altura);
            else if (by > altura) moverParaBorda(by, bx, ay, ax, altura);
        }
    }
    return true;
}

// What is left of the other axis is kept within reach of 32 bits.
int limitarPixel(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1000000, 1000000)); }

// The pixel lines of one figure (the chords of an arc, the sides of a
// mark), each clipped as `desenharLinhaTela` clips it and handed to the
// surface together, in order, when the figure is done: a redraw makes them
// by the hundred thousand. While a simulation runs each goes its own way
// through the depth buffer.
class LoteLinhas {
public:
    explicit LoteLinhas(plataforma::Superficie& superficie)
        : superficie_(superficie), largura_(superficie.largura()), altura_(superficie.altura()) {}
    ~LoteLinhas() { descarregar(); }
    LoteLinhas(const LoteLinhas&) = delete;
    LoteLinhas& operator=(const LoteLinhas&) = delete;

    void adicionar(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        if (estadoSaidaNC.simulacaoAtiva) {
            desenharLinhaTela(x1, y1, 0, x2, y2, 0);
            return;
        }
        // Both ends on the surface (its far edges included): nothing to cut.
        if (dentro(x1, largura_) && dentro(x2, largura_) && dentro(y1, altura_) && dentro(y2, altura_)) {
            linhas_[quantas_++] = {x1, y1, x2, y2};
            if (quantas_ == linhas_.size()) descarregar();
            return;
        }
        int64_t ax = x1, ay = y1, bx = x2, by = y2;
        if (!recortarNaTela(ax, ay, bx, by, largura_, altura_)) return;
        linhas_[quantas_++] = {limitarPixel(ax), limitarPixel(ay), limitarPixel(bx), limitarPixel(by)};
        if (quantas_ == linhas_.size()) descarregar();
    }

private:
    static bool dentro(int32_t v, int64_t limite) { return v >= 0 && v <= limite; }
    void descarregar() {
        if (quantas_ > 0) superficie_.linhas(linhas_.data(), quantas_);
        quantas_ = 0;
    }
    plataforma::Superficie& superficie_;
    const int64_t largura_, altura_;
    std::array<plataforma::SegmentoTela, 256> linhas_;
    size_t quantas_ = 0;
};

}  // namespace

int32_t corDeFundo() { return contextoDesenho().previaImpressao ? 0xFFFFFF : parametrosSistema.coresSistema[0]; }

int32_t larguraDoTipo(int32_t indiceSistema, int32_t tipoImpressao) {
    if (contextoDesenho().imprimindo && tipoImpressao >= 0 && tipoImpressao < static_cast<int32_t>(contextoDesenho().largurasImpressao.size()))
        return contextoDesenho().largurasImpressao[static_cast<size_t>(tipoImpressao)] * (contextoDesenho().impressaoFax ? 2 : 1);
    return parametrosSistema.largurasSistema[static_cast<size_t>(indiceSistema)];
}

void aplicarCaneta(int32_t aplicar) {
    contextoDesenho().larguraCaneta = std::clamp(contextoDesenho().larguraCaneta, 1, 5);
    if (botoesImagemFundo.mostrar || botoesImagemFundo.negativo) contextoDesenho().larguraCaneta = 3;
    if (aplicar != 0 && contextoDesenho().superficie)
        contextoDesenho().superficie->definirCaneta({contextoDesenho().modoCaneta, contextoDesenho().larguraCaneta, contextoDesenho().estiloCaneta, contextoDesenho().corCaneta});
}

void desenharPonto(double x, double y, double z, int32_t tamanho) {
    if (suspenso()) return;
    if (contextoDesenho().calculandoLimites) {
        crescerLimites(x, y, z);
        return;
    }
    if (!contextoDesenho().superficie) return;
    const Pixel p = paraTela(x, y, z);
    if (p.x < 0 || p.x > contextoDesenho().superficie->largura() || p.y < 0 || p.y > contextoDesenho().superficie->altura()) return;
    const int32_t s = tamanho;
    LoteLinhas lote(*contextoDesenho().superficie);
    lote.adicionar(p.x - s, p.y - s, p.x + s, p.y - s);
    lote.adicionar(p.x + s, p.y - s, p.x + s, p.y + s);
    lote.adicionar(p.x + s, p.y + s, p.x - s, p.y + s);
    lote.adicionar(p.x - s, p.y + s, p.x - s, p.y - s);
}

void desenharSegmento(double x1, double y1, double z1, double x2, double y2, double z2) {
    if (suspenso()) return;
    if (contextoDesenho().calculandoLimites) {
        crescerLimites(x1, y1, z1);
        crescerLimites(x2, y2, z2);
        return;
    }
    if (!contextoDesenho().superficie) return;
    const Pixel a = paraTela(x1, y1, z1), b = paraTela(x2, y2, z2);
    desenharLinhaTela(a.x, a.y, 0, b.x, b.y, 0);
}

void desenharArco(double cx, double cy, double z, double r, double a1, double a2) {
    if (suspenso()) return;
    const double raio = std::fabs(r);
    // The sweep always runs with increasing angle.
    const double inicio = r > 0 ? a1 : a2;
    double fim = r > 0 ? a2 : a1;
    if (!std::isfinite(raio) || !std::isfinite(inicio) || !std::isfinite(fim)) return;
    // Arcs keep their angles as written, so an arc through 0 may end below
    // its start (300 to 30 degrees counter-clockwise, 30 to 300 clockwise):
    // its sweep goes on round to the end, less than a whole turn more.
    if (fim < inicio) fim = inicio + (2 * pi - std::fmod(inicio - fim, 2 * pi));
    if (contextoDesenho().calculandoLimites) {
        // A sweep of absurd size is walked at most once round.
        const double ate = std::min(fim, inicio + 2 * pi);
        for (double a = inicio; a <= ate; a += pi / 6) crescerLimites(cx + raio * std::cos(a), cy + raio * std::sin(a), z);
        crescerLimites(cx + raio * std::cos(fim), cy + raio * std::sin(fim), z);
        return;
    }
    if (!contextoDesenho().superficie) return;
    const int32_t n = converterComprimentoParaTela(raio);
    if (n <= 1) {
        const Pixel c = paraTela(cx, cy, z);
        desenharLinhaTela(c.x, c.y, 0, c.x + 1, c.y, 0);
        return;
    }
    const double passo = passoDoArco(n);
    const Projecao projetar;
    // The chord points are turned step by step instead of taking a sine and
    // cosine each, and carried to pixels by the view's linear map from the
    // centre's pixel position: a redraw makes millions of them. The step's
    // own cosine and sine follow from its right triangle (sides n - 1 and
    // sqrt(2n - 1), hypotenuse n).
    const double cp = (n - 1.0) / n, sp = std::sqrt(2.0 * n - 1.0) / n;
    const Vista& v = vistaEmUso();
    const double porPixel = 1.0 / v.escala;
    const double dx = cx - v.centroX, dy = cy - v.centroY, dz = z - v.centroZ;
    const double baseX = v.larguraPixels / 2 + (dx * v.cosA - dy * v.senA) * porPixel;
    const double baseY = v.alturaPixels / 2 - ((dy * v.cosA + dx * v.senA) * v.cosB - dz * v.senB) * porPixel;
    const double a11 = raio * v.cosA * porPixel, a12 = -raio * v.senA * porPixel;
    const double a21 = -raio * v.senA * v.cosB * porPixel, a22 = -raio * v.cosA * v.cosB * porPixel;
    // What lies wholly beyond the surface by a margin of several times the
    // widest pen (5 pixels) and its rounding leaves no pixel, so it is not
    // drawn: a circle whose projected box is out there is not walked at all,
    // and of a circle reaching in, the chords out there are not handed on.
    // (The simulation's depth buffer takes every pixel line, so there
    // nothing is skipped.)
    const bool saltar = contextoDesenho().saltarArcosForaDaSuperficie && !estadoSaidaNC.simulacaoAtiva;
    constexpr int32_t margem = 16;
    const int32_t xMin = -margem, yMin = -margem;
    const int32_t xMax = contextoDesenho().superficie->largura() + margem, yMax = contextoDesenho().superficie->altura() + margem;
    if (saltar) {
        // The whole circle projects into an ellipse about the centre's pixel
        // with half-axes |(a11, a12)| across and |(a21, a22)| down, and every
        // chord lies within the ellipse's box.
        const double meiaLargura = std::hypot(a11, a12), meiaAltura = std::hypot(a21, a22);
        if (std::isfinite(baseX) && std::isfinite(baseY) && std::isfinite(meiaLargura) && std::isfinite(meiaAltura) &&
            (baseX + meiaLargura < xMin || baseX - meiaLargura > xMax || baseY + meiaAltura < yMin ||
             baseY - meiaAltura > yMax))
            return;
    }
    // A surface that keeps arcs (a vector picture) gets the arc itself, in
    // the sense it was given: r > 0 counter-clockwise from a1, else clockwise
    // from a1; unless a depth buffer wants pixel lines. Where the view shows
    // it as a circle (seen from straight above: the view's turn about its
    // axis only turns the angles) it goes as a circle; a view tilted out of
    // the plan shows it as an arc of the ellipse the view's linear map makes
    // of the circle, at the same angles.
    if (contextoDesenho().superficie->tomaArcos() && !estadoSaidaNC.simulacaoAtiva && fim > inicio) {
        const double varredura = std::min(fim - inicio, 2 * pi);
        const double desde = r > 0 ? inicio : fim, sentido = r > 0 ? varredura : -varredura;
        if (v.senB == 0 && v.cosB > 0) {
            const double giro = std::atan2(static_cast<double>(v.senA), static_cast<double>(v.cosA));
            contextoDesenho().superficie->arco({baseX, baseY, std::hypot(a11, a12), desde + giro, sentido});
        } else {
            contextoDesenho().superficie->arcoEliptico({baseX, baseY, a11, a21, a12, a22, desde, sentido});
        }
        return;
    }
    double ux, uy;
    ::sincos(inicio, &uy, &ux);
    Pixel anterior = projetar(cx + raio * ux, cy + raio * uy, z);
    const auto foraDaSuperficie = [&](const Pixel& a, const Pixel& b) {
        return saltar && ((a.x < xMin && b.x < xMin) || (a.x > xMax && b.x > xMax) || (a.y < yMin && b.y < yMin) ||
                          (a.y > yMax && b.y > yMax));
    };
    // No chord is longer in pixels than the step's arc on the larger
    // half-axis, with each end's rounding (corda). An end d pixels beyond an
    // edge of the widened surface (d >= 1 is beyond) is followed by at least
    // (d - 1) / corda - 1 ends that are beyond that same edge, and so is the
    // end after them: their chords could not show. Those ends are only
    // turned to, not projected (the turning is kept, so the points after
    // them are the same).
    const double corda = std::max(std::hypot(a11, a12), std::hypot(a21, a22)) * passo * 1.01 + 2;
    const auto chordasFora = [&](const Pixel& p) -> int64_t {
        if (!saltar || !(corda > 0) || !std::isfinite(corda)) return 0;
        const int64_t d = std::max({static_cast<int64_t>(xMin) - p.x, static_cast<int64_t>(p.x) - xMax,
                                    static_cast<int64_t>(yMin) - p.y, static_cast<int64_t>(p.y) - yMax});
        if (d <= 1) return 0;
        return std::min<int64_t>(static_cast<int64_t>(static_cast<double>(d - 1) / corda) - 1, 1 << 20);
    };
    LoteLinhas lote(*contextoDesenho().superficie);
    int64_t pular = 0;
    bool anteriorAtrasado = false;  // the last ends were skipped: `anterior` is an earlier one
    // At most one turn of chords, whatever the angles say.
    const double ate = std::min(fim, inicio + 2 * pi + passo);
    for (double a = inicio + passo; a <= ate; a += passo) {
        const double nx = ux * cp - uy * sp;
        uy = uy * cp + ux * sp;
        ux = nx;
        if (pular > 0) {
            --pular;
            anteriorAtrasado = true;
            // The rest of the run, only turned to: a loop of its own keeps
            // the turning in registers (the skipped ends are most of a
            // large circle's).
            double x = ux, y = uy, b = a;
            for (; pular > 0 && b + passo <= ate; --pular) {
                b += passo;
                const double bx = x * cp - y * sp;
                y = y * cp + x * sp;
                x = bx;
            }
            ux = x, uy = y, a = b;
            continue;
        }
        const Pixel p{arredondarPixel(baseX + a11 * ux + a12 * uy), arredondarPixel(baseY + a21 * ux + a22 * uy)};
        // After skipped ends `anterior` and p are both beyond the same edge,
        // as the skipped end before p is: that chord is not drawn either way.
        if (!foraDaSuperficie(anterior, p)) lote.adicionar(anterior.x, anterior.y, p.x, p.y);
        anterior = p;
        anteriorAtrasado = false;
        pular = chordasFora(p);
    }
    // The closing chord starts at the last end turned to.
    if (anteriorAtrasado) anterior = {arredondarPixel(baseX + a11 * ux + a12 * uy), arredondarPixel(baseY + a21 * ux + a22 * uy)};
    double senoFim, cossenoFim;
    ::sincos(fim, &senoFim, &cossenoFim);
    const Pixel ultimo = projetar(cx + raio * cossenoFim, cy + raio * senoFim, z);
    if (!foraDaSuperficie(anterior, ultimo)) lote.adicionar(anterior.x, anterior.y, ultimo.x, ultimo.y);
}

void desenharLinhaTela(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2) {
    if (!contextoDesenho().superficie) return;
    int64_t ax = x1, ay = y1, bx = x2, by = y2;
    if (!recortarNaTela(ax, ay, bx, by, contextoDesenho().superficie->largura(), contextoDesenho().superficie->altura())) return;
    const auto limitar = limitarPixel;
    if (estadoSaidaNC.simulacaoAtiva) {
        // While a simulation runs, lines are painted pixel by pixel through
        // its depth buffer, so that the kerf painted nearer stays in front.
        const double dx = static_cast<double>(limitar(bx) - limitar(ax)), dy = static_cast<double>(limitar(by) - limitar(ay));
        const double dz = static_cast<double>(z2) - z1;
        const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
        const auto pixel = [&](double t) {
            pintarPixelKerf(0, static_cast<int32_t>(std::nearbyint(limitar(ax) + t * dx)),
                            static_cast<int32_t>(std::nearbyint(limitar(ay) + t * dy)),
                            static_cast<int32_t>(std::nearbyint(z1 + t * dz)), contextoDesenho().corCaneta);
        };
        if (l == 0) {
            pixel(0);
            pixel(1);
            return;
        }
        // Counted steps of one pixel, so that the end pixel is painted
        // whatever the rounding (a depth far larger than the surface is
        // stepped no finer than a few million times).
        const double n = std::clamp(std::ceil(l), 1.0, 4.0e6);
        for (double k = 0; k <= n; ++k) pixel(k / n);
        return;
    }
    contextoDesenho().superficie->linha(limitar(ax), limitar(ay), limitar(bx), limitar(by));
}

void desenharRetanguloPagina(int32_t esquerda, int32_t topo, int32_t direita, int32_t base, int32_t cor) {
    if (!contextoDesenho().superficie) return;
    if (cor == -1) {
        contextoDesenho().superficie->linha(esquerda, topo, direita, topo);
        contextoDesenho().superficie->linha(direita, topo, direita, base);
        contextoDesenho().superficie->linha(direita, base, esquerda, base);
        contextoDesenho().superficie->linha(esquerda, base, esquerda, topo);
        return;
    }
    contextoDesenho().superficie->poligono({{esquerda, topo}, {direita, topo}, {direita, base}, {esquerda, base}}, cor);
}

void pintarFundo(int32_t esquerda, int32_t topo, int32_t direita, int32_t base, ModoFundo modo) {
    if (!contextoDesenho().superficie) return;
    const bool elipse = modo == ModoFundo::pintarElipseClara || modo == ModoFundo::recortarElipse;
    int32_t cor = corDeFundo();
    if (elipse) cor = (cor == 0xFFFFFF) ? 14540253 : (cor | 1118481);
    const std::array<int32_t, 4> retangulo{esquerda, topo, direita, base};
    if (elipse) {
        contextoDesenho().superficie->recortar(esquerda, topo, direita, base, true);
        // The elliptic clip replaces the remembered rectangle's, so the next
        // rectangle must be made again even when it is the same.
        contextoDesenho().retanguloRecorte = {-1, -1, -1, -1};
    } else if (retangulo != contextoDesenho().retanguloRecorte) {
        contextoDesenho().superficie->recortar(esquerda, topo, direita, base, false);
        contextoDesenho().retanguloRecorte = retangulo;
    }
    if (modo == ModoFundo::recortarRetangulo || modo == ModoFundo::recortarElipse) return;
    contextoDesenho().superficie->preencherForma(esquerda, topo, direita, base, false, cor);
}

double calcularPassoAngularArco(const Elemento& arco, double tolerancia) {
    const double r = std::fabs(arco.raio);
    if (r <= tolerancia) return 1;
    const double passo = 2 * std::fabs(std::atan(std::sqrt(r * r - (r - tolerancia) * (r - tolerancia)) / (r - tolerancia)));
    return arco.raio < 0 ? -passo : passo;
}

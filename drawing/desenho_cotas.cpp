// Dimensions on the sketch: leaders of notes, radii and diameters, angle arcs
// and linear dimension lines with their extension lines, arrows and texts.
#include "drawing/desenho_cotas.h"

#include <cmath>
#include <string>

#include "language/execucao_linhas.h"
#include "statements/exchange/cotas.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/detalhes_cursor.h"
#include "drawing/redesenho.h"
#include "kernel/geometry/fontes_texto.h"
#include "drawing/textos_vista.h"
#include "statements/display/visibilidade.h"

namespace {

constexpr double pi = piSistema;

Vetor direcaoDoAngulo(double s) { return {std::cos(s), std::sin(s)}; }
Vetor normalEsquerda(Vetor u) { return {-u.y, u.x}; }
// A zero vector has no direction, so it yields (1, 0); callers then have a usable unit vector and
// never divide by zero.
Vetor unitario(Vetor v) {
    const double c = comprimento(v);
    return c > 0 ? (1 / c) * v : Vetor{1, 0};
}
double anguloDe(Vetor v) { return std::atan2(v.y, v.x); }

void segmento(Vetor a, Vetor b) { desenharSegmento(a.x, a.y, 0, b.x, b.y, 0); }

// The style of the dimensions in force while one is drawn.
struct Estilo {
    // h is the text height, a the arrow length, b the arrow's reach to each side of its axis (the
    // base is 2b wide) and g the gap kept between a leader and what it points at.
    double h, a, b, g;
    int32_t alinhamento;
    bool unidirecional;
    Fonte fonte;
};

// Copies the settings by position, so the list must keep the order of the fields of `Estilo`.
Estilo estiloAtual() {
    const EstiloCota& e = parametrosSistema.estiloCota;
    return {e.alturaTexto, e.comprimentoSeta, e.larguraSeta, e.afastamento, e.alinhamento, e.unidirecional,
            Fonte{e.nome, e.negrito, e.italico, e.alturaTexto}};
}

// The outline of an arrow whose tip is at `ponta` and whose body lies along
// `direcao` (a unit vector).
void seta(const Estilo& e, Vetor ponta, Vetor direcao) {
    const Vetor n = normalEsquerda(direcao);
    const Vetor base = ponta + e.a * direcao;
    const Vetor c1 = base + e.b * n, c2 = base - e.b * n;
    segmento(ponta, c1);
    segmento(c1, c2);
    segmento(c2, ponta);
}

// Drawing writes the text's position back into the dimension, which is why the drawers take it as
// non-const.
void marcarTexto(Cota& c, Vetor t) {
    c.pontoTexto.tipo = tipoPonto;
    c.pontoTexto.x = t.x;
    c.pontoTexto.y = t.y;
}

void escrever(const Cota& c, Vetor t, double altura, double angulo, const std::string& texto, const Fonte& fonte,
              int32_t alinhamentoH, int32_t alinhamentoV) {
    escreverTextoNaVista(t.x, t.y, 0, altura, angulo, texto, fonte, c.marca >= 1, alinhamentoH, alinhamentoV);
}

// An angle folded so that a text along it reads from the left or from below.
double anguloLegivel(double s) {
    while (s > pi / 2 + 1e-12) s -= pi;
    while (s <= -pi / 2 + 1e-12) s += pi;
    // The loops leave s above -pi/2 and up to pi/2, so 3pi/4 becomes -pi/4. An angle within 0.01
    // of -pi/2 is then turned to pi/2, so that a nearly vertical text does not flip over from
    // rounding.
    if (std::fabs(s + pi / 2) < 0.01) s = pi / 2;
    return s;
}

// Notes, radius, diameter, profile length and free texts: a leader from the
// element to the text.
void desenharChamada(Cota& c, const Estilo& e, const std::string& texto) {
    const Elemento& e1 = c.elemento1;
    const Vetor a0 = pontoDe(e1);
    Vetor d;
    // The text point is the second element, a distance `valor2` at angle `valor3` from the centre,
    // the element itself, or an offset (`valor1`, `valor2`) from it, by kind.
    if (c.tipo == cotaNotaVetor) d = pontoDe(c.elemento2);
    else if (c.tipo == cotaRaio || c.tipo == cotaDiametro) d = a0 + c.valor2 * direcaoDoAngulo(c.valor3);
    else if (c.tipo == cotaTexto) d = a0;
    else d = a0 + Vetor{c.valor1, c.valor2};

    const bool circulo = c.tipo == cotaRaio || c.tipo == cotaDiametro;
    const double raio = std::fabs(e1.raio);
    Vetor a = a0;
    // The leader touches the circle on the side of the text. With radius 10 and the text 4 right
    // of the centre, a is (10, 0) and u is (-1, 0): u runs from the circle to the text, thus
    // inwards here and outwards for a text outside.
    if (circulo) a = a0 + raio * unitario(d - a0);
    const double s = anguloDe(d - a);
    Vetor u = comprimento(d - a) > 0 ? direcaoDoAngulo(s) : Vetor{1, 0};
    Vetor fim = d;
    if (c.tipo == cotaRaio) {
        // A leader beyond the arc's ends gets a short extension of the arc.
        double distancia = 0;
        Elemento pe;
        pe.tipo = tipoPonto;
        pe.x = a.x;
        pe.y = a.y;
        if (!testarPontoNoElemento(parametrosSistema.toleranciaGeometrica, pe, e1, distancia)) {
            const double s2 = anguloDe(d - a0);
            desenharArco(a0.x, a0.y, 0, raio, s2 - pi / 18, s2 + pi / 18);
        }
        // A leader running down to the left stops g short of the text point; in the other
        // directions it reaches it.
        if (s > -pi && s < -pi / 2) fim = d - e.g * u;
    }
    if (c.tipo == cotaNota || c.tipo == cotaNotaVetor) a = a + e.g * u;
    const Vetor t = d;
    // A non-zero answer ends the drawing before the stored text point is changed.
    if (detalheNoPonto(t.x, t.y) != 0) return;
    marcarTexto(c, t);

    const double largura = calcularLarguraSemTolerancia(texto);
    const bool diametroDentro = c.tipo == cotaDiametro && comprimento(d - a0) <= raio;
    Vetor g1 = fim, g2 = fim;
    if (diametroDentro) {
        const double angulo = e.unidirecional ? 0 : anguloLegivel(s);
        escrever(c, t, e.h, angulo, texto, e.fonte, 0, e.alinhamento);
        // With alignment 0 the line runs at the height of the text and is broken around it. For a
        // width of 10 and h of 4 the half gap is (10 + 2) / 2 = 6, which leaves 1, a quarter of h,
        // clear at each end.
        if (e.alinhamento == 0) {
            const double lacuna = (largura + e.h / 2) / 2;
            g1 = fim - lacuna * u;
            g2 = fim + lacuna * u;
        }
    } else if (c.tipo == cotaTexto) {
        // For a free text the values mean something else: `valor1` is the height, `valor2` the
        // colour and `valor3` the angle. It has no leader or arrow, hence the early return.
        Fonte fonte = parametrosSistema.fonteTexto;
        // A text stored without its height takes the text style's.
        const double altura = c.valor1 > 0 ? c.valor1 : fonte.altura;
        // The colour is an RGB number; anything else draws in black. A text
        // being placed keeps the pen of the temporaries, as every moving
        // dimension does.
        if (c.marca >= 1) {
            contextoDesenho().corCaneta = c.valor2 >= 0 && c.valor2 <= 0xFFFFFF ? static_cast<int32_t>(c.valor2) : 0;
            aplicarCaneta(1);
        }
        escrever(c, t, altura, e.unidirecional ? 0 : c.valor3, texto, fonte, 1, e.alinhamento);
        return;
    } else {
        escrever(c, t, e.h, 0, texto, e.fonte, 1, e.alinhamento);
        if (c.tipo == cotaComprimentoPerfil) {
            // A profile length is framed by a box as wide as the text and 1.3 text heights high,
            // with the text point as one corner.
            const Vetor p2 = t + Vetor{largura, 0}, p3 = t + Vetor{largura, 1.3 * e.h}, p4 = t + Vetor{0, 1.3 * e.h};
            segmento(t, p2);
            segmento(p2, p3);
            segmento(p3, p4);
            segmento(p4, t);
        }
    }
    const bool nota = c.tipo == cotaNota || c.tipo == cotaNotaVetor;
    // A note closer to its point than an arrow's length has no room for the arrow, so only its
    // text is drawn.
    if (nota && comprimento(d - a0) <= e.a) return;
    seta(e, a, u);
    segmento(a + e.a * u, g1);
    if (c.tipo != cotaDiametro) return;
    const Vetor centro = a0;
    // The second arrow sits at the mirror image of the first through the centre, its body
    // reversed. Both bodies thus point inwards when the text is inside and outwards when it is
    // outside.
    const Vetor oposto = 2.0 * centro - a;
    const Vetor uOposto = -1.0 * u;
    seta(e, oposto, uOposto);
    // Inside, the line from the far arrow ends at the other side of the text's gap. Outside, it
    // mirrors the leader: with centre 0, radius 10 and text at 15, it runs from -10 to -15.
    if (diametroDentro) segmento(oposto + e.a * uOposto, e.alinhamento == 0 ? g2 : fim);
    else segmento(oposto, 2.0 * centro - g1);
}

// Angle dimensions: the arc between the two lines through the text's sector.
void desenharAngulo(Cota& c, const Estilo& e, const std::string& texto) {
    // Copies, because the two lines may be swapped below while the stored dimension must keep its
    // order.
    Elemento l1 = c.elemento1, l2 = c.elemento2;
    double v1 = c.valor1, v2 = c.valor2;
    Vetor v;
    if (!cruzarRetasDeslocadas(l1, 0, l2, 0, v)) {
        // Parallel lines have no vertex: only the text is drawn, at the
        // start of the first line.
        const Vetor t = pontoNaReta(l1, l1.inicio);
        if (detalheNoPonto(t.x, t.y) != 0) return;
        marcarTexto(c, t);
        escrever(c, t, e.h, 0, texto, e.fonte, 1, 1);
        return;
    }
    // After this the second line turns counter-clockwise from the first, which the choice of
    // sector below relies on. The offsets are swapped along with their lines.
    if (cruzado(direcaoDaReta(l1), direcaoDaReta(l2)) < 0) {
        std::swap(l1, l2);
        std::swap(v1, v2);
    }
    Vetor t;
    // The text lies where the two lines, each displaced by its own offset, cross; its distance
    // from the vertex v becomes the radius r.
    if (!cruzarRetasDeslocadas(l1, v1, l2, v2, t)) t = v;
    if (detalheNoPonto(t.x, t.y) != 0) return;
    const double r = comprimento(t - v);
    Elemento ra, rb;
    bool inverterA, inverterB;
    // The signs of the offsets pick the sector, and wb ends up counter-clockwise from wa in all
    // four cases. With l1 along +x and l2 along +y, the sectors run, in the order tested, from +x
    // to +y, +y to -x, -x to -y and -y to +x. A zero offset counts as positive.
    if (v1 < 0 && v2 > 0) ra = l1, rb = l2, inverterA = false, inverterB = false;
    else if (v1 < 0) ra = l2, rb = l1, inverterA = false, inverterB = true;
    else if (v2 < 0) ra = l1, rb = l2, inverterA = true, inverterB = true;
    else ra = l2, rb = l1, inverterA = true, inverterB = false;
    const Vetor wa = (inverterA ? -1.0 : 1.0) * direcaoDaReta(ra);
    const Vetor wb = (inverterB ? -1.0 : 1.0) * direcaoDaReta(rb);
    const Vetor e1 = v + r * wa, e2 = v + r * wb;
    const bool complementar = c.tipo == cotaAnguloComplementar;
    // The complementary angle has its text on the other side of the vertex, and this mirrored
    // point is the one stored.
    if (complementar) t = 2.0 * v - t;
    marcarTexto(c, t);
    escrever(c, t, e.h, 0, texto, e.fonte, 1, 1);

    // An end off its line's segment gets an extension line along the line,
    // from the segment's nearer end.
    auto extensao = [&e](const Elemento& reta, Vetor w, Vetor ponto) {
        const Vetor p1 = pontoNaReta(reta, reta.inicio), p2 = pontoNaReta(reta, reta.fim);
        Elemento pe;
        pe.tipo = tipoPonto;
        pe.x = ponto.x;
        pe.y = ponto.y;
        double distancia = 0;
        if (testarPontoNoElemento(parametrosSistema.toleranciaGeometrica, pe, reta, distancia)) return;
        const Vetor p = comprimento(p2 - ponto) < comprimento(p1 - ponto) ? p2 : p1;
        // Both ends are moved an arrow's length along w: the line starts clear of the segment and
        // runs past the arrow's tip.
        segmento(p + e.a * w, ponto + e.a * w);
    };
    // wa and wb bound the sector counter-clockwise, so these normals point the arrow bodies into
    // it, towards each other. For the complementary angle they are turned round to lie along the
    // long way.
    Vetor d1 = normalEsquerda(wa), d2 = -1.0 * normalEsquerda(wb);
    if (complementar) d1 = -1.0 * d1, d2 = -1.0 * d2;
    if (r > 0) {
        extensao(ra, wa, e1);
        seta(e, e1, d1);
        extensao(rb, wb, e2);
        seta(e, e2, d2);
    }
    const Vetor b1 = e1 + e.a * d1, b2 = e2 + e.a * d2;
    // The arc joins the bases of the arrows, not their tips. Each base is a away from its tip at a
    // right angle to the ray, so r = 12 and a = 5 give a radius of 13.
    const double raioArco = std::sqrt(r * r + e.a * e.a);
    double inicio = anguloDe(b1 - v), fim = anguloDe(b2 - v);
    // Swapping the ends makes the arc sweep the rest of the turn. The loop then lifts the end
    // above the start: from 170 to -170 degrees becomes 170 to 190, a sweep of 20.
    if (complementar) std::swap(inicio, fim);
    while (fim < inicio) fim += 2 * pi;
    desenharArco(v.x, v.y, 0, raioArco, inicio, fim);
}

// Linear dimensions: two points, a line's length, two parallel lines and the
// distances from the axes.
void desenharLinear(Cota& c, const Estilo& e, const std::string& texto) {
    const Elemento& e1 = c.elemento1;
    const Elemento& e2 = c.elemento2;
    Vetor p1, p2;
    double sigma = 1;
    double deslocamento = c.valor1;
    if (c.tipo == cotaReta) {
        p1 = pontoNaReta(e1, e1.inicio);
        p2 = pontoNaReta(e1, e1.fim);
    } else if (c.tipo == cotaParalelas) {
        // The second point is the foot of the perpendicular from the first line's start, so the
        // measure is the distance between the lines.
        p1 = pontoNaReta(e1, e1.inicio);
        p2 = peNaReta(e2, p1);
        sigma = sinal(distanciaComSinal(e1, p2));
    } else {
        p1 = pontoDe(e1);
        p2 = pontoDe(e2);
    }
    // The points are mirrored in the X axis and the offset corrected to match. With both points at
    // y = 20 and an offset of 50, they move to y = -20 and the offset becomes 10; a dimension
    // running towards -x stays at y = -30, with shorter extension lines.
    if (c.tipo == cotaDistanciaEixoY && c.valor1 - p1.y > 0) {
        deslocamento = c.valor1 - 2 * p1.y;
        p1.y = -p1.y;
        p2.y = -p2.y;
    }
    const Vetor p2Original = p2;
    double deslocamentoFinal = 0;  // c: how far the second point lies off the dimension's base
    double medida;
    // The second point is brought level with the first, so only the horizontal part is measured.
    // For (0, 0) and (10, 3) the measure is 10 and the second point lies 3 off the base.
    if (c.tipo == cotaHorizontal) {
        deslocamentoFinal = (p2.y - p1.y) * sinal(p2.x - p1.x);
        p2.y = p1.y;
        medida = std::fabs(p2.x - p1.x);
    } else if (c.tipo == cotaVertical) {
        deslocamentoFinal = (p1.x - p2.x) * sinal(p2.y - p1.y);
        p2.x = p1.x;
        medida = std::fabs(p2.y - p1.y);
    } else {
        medida = comprimento(p2 - p1);
    }
    // `valor2` places the text as a fraction of the measure from the first point: 0.5 is the
    // middle, below 0 lies before the first arrow and above 1 beyond the second.
    const double k = medida * c.valor2;
    const double s = anguloDe(p2 - p1);
    const Vetor u = direcaoDoAngulo(s), n = normalEsquerda(u);
    const double v = deslocamento;
    const Vetor d1 = p1 + v * n, d2 = p2 + v * n;
    const Vetor t = d1 + k * u;
    if (detalheNoPonto(t.x, t.y) != 0) return;

    // The extension lines start an arrow's length off their points and pass the dimension line by
    // as much. The second sign is taken from its own point, which may lie on the other side of the
    // line than the first.
    const double s1 = e.a * sinal(v), s2 = e.a * sinal(v - deslocamentoFinal);
    if (c.tipo == cotaParalelas) {
        auto foraDoSegmento = [](const Elemento& reta, Vetor ponto) {
            Elemento pe;
            pe.tipo = tipoPonto;
            pe.x = ponto.x;
            pe.y = ponto.y;
            double distancia = 0;
            return !testarPontoNoElemento(parametrosSistema.toleranciaGeometrica, pe, reta, distancia);
        };
        auto extremoProximo = [](const Elemento& reta, Vetor ponto) {
            const Vetor a = pontoNaReta(reta, reta.inicio), b = pontoNaReta(reta, reta.fim);
            return comprimento(b - ponto) < comprimento(a - ponto) ? b : a;
        };
        // A parallel line that reaches the dimension's end serves as its own extension line; one
        // is drawn only where the end falls off the segment.
        const bool primeira = foraDoSegmento(e1, d1);
        const Vetor alvo2 = p2 + (sigma * c.valor1) * direcaoDaReta(e2);
        const bool segunda = foraDoSegmento(e2, alvo2);
        if (primeira) {
            const Vetor base = extremoProximo(e1, d1);
            segmento(base + s1 * n, d1 + s1 * n);
        }
        if (segunda) {
            const Vetor base = extremoProximo(e2, alvo2);
            const double lado = primeira ? s2 : -s2;
            segmento(base + lado * n, d2 + lado * n);
        }
    } else {
        segmento(p1 + s1 * n, d1 + s1 * n);
        segmento(p2Original + s2 * n, p2Original + (v - deslocamentoFinal + s2) * n);
    }

    // With the text between the arrows f is 1 and their bodies lie inside. With the text outside f
    // is -1, which turns bodies and tails outwards while the tips stay at d1 and d2.
    const int32_t posicao = k < 0 ? -1 : (k > medida ? 1 : 0);
    const double f = posicao == 0 ? 1 : -1;
    double angulo = anguloLegivel(s);
    if (e.unidirecional) angulo = 0;
    if (!texto.empty()) {
        marcarTexto(c, t);
        escrever(c, t, e.h, angulo, texto, e.fonte, posicao, e.alinhamento);
    }
    const double largura = calcularLarguraSemTolerancia(texto);
    seta(e, d1, f * u);
    seta(e, d2, -f * u);
    // Each arrow gets a tail of one more arrow length: for a = 3 it runs from 3 to 6 off the tip.
    const Vetor fim1 = d1 + (2 * e.a * f) * u, fim2 = d2 - (2 * e.a * f) * u;
    segmento(d1 + (e.a * f) * u, fim1);
    segmento(d2 - (e.a * f) * u, fim2);
    if (posicao == 0 && e.alinhamento == 0) {
        const double lacuna = (largura + e.h / 2) / 2;
        segmento(fim1, t - lacuna * u);
        segmento(t + lacuna * u, fim2);
    } else if (posicao == 0) {
        segmento(fim1, t);
        segmento(t, fim2);
    } else if (posicao < 0) {
        // The text ends at T before the first arrow: the line joins it.
        segmento(t + (e.h / 4) * u, fim1);
    } else {
        // The text starts at T after the second arrow; the line stops a
        // quarter of the text height short of it.
        segmento(t - (e.h / 4) * u, fim2);
    }
}

}  // namespace

// Draws one dimension in the colour and width the caller has set, forcing only a solid line. Kinds
// without a case of their own are drawn as linear dimensions.
void desenharCotaNaVista(Cota& c) {
    if (desenhoSuspenso) return;
    contextoDesenho().estiloCaneta = 0;
    aplicarCaneta(1);
    const Estilo e = estiloAtual();
    const std::string texto = obterTextoExibidoDaCota(c);
    // Without a font nothing is drawn, except in the extents pass, which must still grow the
    // view's box by the dimension.
    if (!criarFonte(e.h, 0, e.fonte, vistaEmUso().escala) && !contextoDesenho().calculandoLimites) return;
    switch (c.tipo) {
        case cotaNota:
        case cotaRaio:
        case cotaDiametro:
        case cotaNotaVetor:
        case cotaComprimentoPerfil:
        case cotaTexto: desenharChamada(c, e, texto); break;
        case cotaAngulo:
        case cotaAnguloComplementar: desenharAngulo(c, e, texto); break;
        default: desenharLinear(c, e, texto); break;
    }
}

void desenharTodasCotas() {
    contextoDesenho().larguraCaneta = larguraDoTipo(10, 6);
    if (!noArvoreMarcado("d")) return;
    Documento& d = documentoAtual;
    const int32_t cor = parametrosSistema.coresSistema[10];
    // Numbers start at 1, and the table's size is checked as well as the highest number. An entry
    // with an empty name is skipped.
    for (int32_t n = 1; n <= d.maiorNumeroCota && n < static_cast<int32_t>(d.tabelaCotas.size()); ++n) {
        Cota& c = d.tabelaCotas[static_cast<size_t>(n)];
        if (c.nome.empty() || !noArvoreMarcado(c.nome)) continue;
        if (!layerNaMascara(d.layersVisiveis, c.layer)) continue;
        const bool doAtual = c.layer == d.numeroLayerAtual;
        // One call draws either the dimensions of the current layer or those of the others, as
        // `desenhandoLayerAtual` says; showing both takes a call with each value.
        if (doAtual != desenhandoLayerAtual) continue;
        // The colour is chosen again for each dimension, since a free text may have put its own in
        // the pen.
        aplicarCorElemento(c.layer, cor);
        desenharCotaNaVista(c);
    }
}

// Draws a dimension by number over the sketch, without asking whether its layer or tree entry is
// shown; a number out of range or an empty entry does nothing.
void evidenciarCota(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 1 || numero > d.maiorNumeroCota || numero >= static_cast<int32_t>(d.tabelaCotas.size())) return;
    Cota& c = d.tabelaCotas[static_cast<size_t>(numero)];
    if (c.nome.empty()) return;
    desenharCotaTemporaria(c);
}

void desenharCotaTemporaria(Cota& c) {
    plataforma::Superficie* s = contextoDesenho().superficie;
    if (!s) return;
    s->atualizar();
    const bool automatico = s->autoRedraw();
    s->definirAutoRedraw(false);
    // The colour is saved here because both this function and a free text may change it; the line
    // style is left solid.
    const int32_t cor = contextoDesenho().corCaneta;
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[8];
    aplicarCaneta(1);
    desenharCotaNaVista(c);
    contextoDesenho().corCaneta = cor;
    aplicarCaneta(1);
    s->definirAutoRedraw(automatico);
}

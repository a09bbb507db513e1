// Drawing of profiles and cutting paths, direction arrows and hatching, sets
// of points, sheet outlines and the coloured fills.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/lado_perfil.h"
#include "language/interpretador.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "statements/output/linhas_iso.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/esboco_vista.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"
#include "model/vistas.h"

// Turns stored profiles, tool paths, hatch lines, point sets and sheet outlines into points,
// segments and arcs on the view in use, and floods closed shapes with colour. The table drawers
// filter by tree node, layer pass and visibility, then call a single-record drawer; profiles and
// tool paths meet in desenharCadeia. The pen in contextoDesenho() is shared state: drawers read
// the colour and width their caller left and may leave them changed, so the order of setting,
// applying and drawing matters. The fills read pixels already drawn, so a border must precede its
// flood.
double zTopoChapa = 0;

namespace {

constexpr double pi = piSistema;
constexpr int32_t branco = 0xFFFFFF;
// The print kind of hatching (its width box in the print window).
constexpr int32_t tipoImpressaoHachura = 10;

// Both flags must agree, so an item is drawn in one of the two passes and not in the other. With
// layer 2 current, a profile on layer 5 passes while desenhandoLayerAtual is false, and one on
// layer 2 while it is true.
bool daPassagem(int32_t layer) {
    const bool doAtual = layer == documentoAtual.numeroLayerAtual;
    return doAtual == desenhandoLayerAtual;
}

struct Ponto {
    double x = 0, y = 0;
};

Ponto inicioDe(const Elemento& e) {
    Ponto p;
    obterCoordenadasDoElemento(1, e, p.x, p.y);
    return p;
}
Ponto fimDe(const Elemento& e) {
    Ponto p;
    obterCoordenadasDoElemento(2, e, p.x, p.y);
    return p;
}

// One arc of a path record: chords within a pixel rising from its z to its
// end z; a sweep of 270 degrees or more is not drawn.
void desenharArcoHelicoidal(const Elemento& e) {
    // The sweep is taken without its sign; the direction comes from the sign of the radius when
    // the step is computed.
    const double varredura = std::fabs(e.fim - e.inicio);
    if (varredura >= 3 * pi / 2) return;
    double raioPoligono = 0;
    int32_t n = 0;
    calcularCordasDoArco(vistaEmUso().escala, std::fabs(e.raio), varredura, raioPoligono, n);
    // At least one chord, since both the angle step and the height step divide by n.
    if (n <= 0) n = 1;
    const double passo = (e.raio < 0 ? -1 : 1) * varredura / n;
    // The height is spread evenly over the chords: from z 0 to -6 in 3 chords, dz is -2 and the
    // chords end at -2, -4 and -6.
    const double dz = (e.zFim() - e.z()) / n;
    const double r = std::fabs(e.raio);
    Ponto anterior = inicioDe(e);
    double z = e.z();
    for (int32_t k = 1; k < n; ++k) {
        const double a = e.inicio + k * passo;
        const Ponto p{e.x + r * std::cos(a), e.y + r * std::sin(a)};
        desenharSegmento(anterior.x, anterior.y, z, p.x, p.y, z + dz);
        anterior = p;
        z += dz;
    }
    // The last chord goes to the stored end point and end z instead of a computed one, so rounding
    // summed over the steps leaves no gap before the next element.
    const Ponto ultimo = fimDe(e);
    desenharSegmento(anterior.x, anterior.y, z, ultimo.x, ultimo.y, e.zFim());
}

}  // namespace

void desenharTabelaPerfis() {
    contextoDesenho().larguraCaneta = larguraDoTipo(4, 4);
    if (vista3DVisivel && !contextoDesenho().calculandoLimites) return;
    if (!noArvoreMarcado("pf") && !interpretador.modoPasso) return;
    const Documento& d = documentoAtual;
    for (const auto [k, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil)) {
        if (p.nome == "BLANK" || p.elementosAtivos <= 0) continue;
        if (!daPassagem(p.layer) || !testarPerfilVisivel(p)) continue;
        contextoDesenho().corCaneta = p.cor;
        // Set again for each profile because desenharPerfilNaVista leaves the width at 1; without
        // this, the profiles after the first would be drawn thin.
        contextoDesenho().larguraCaneta = larguraDoTipo(4, 4);
        desenharPerfilNaVista(p);
        desenharSentidoPerfil(p);
    }
}

// The caller puts the wanted colour in corCaneta first. White goes to the pen as it is, while
// other colours pass through the layer rules of aplicarCorElemento. On return the width is 1 and
// the colour field is the caller's again.
void desenharPerfilNaVista(const Perfil& p) {
    const int32_t cor = contextoDesenho().corCaneta;
    contextoDesenho().estiloCaneta = 0;
    if (cor != branco) aplicarCorElemento(p.layer, cor);
    else aplicarCaneta(1);
    desenharPercurso(p);
    contextoDesenho().larguraCaneta = 1;
    contextoDesenho().corCaneta = cor;
}

namespace {

// The chain drawing of a profile record `p` whose n elements `obter` gives.
template <typename Obter>
void desenharCadeia(const Perfil& p, size_t n, Obter obter) {
    // Either of the two low flag bits means that `auxiliares` holds a second contour at the base,
    // not hatch lines; desenharHachuras tests the same bits to skip such profiles.
    const bool doisContornos = (p.flags & 3) != 0;
    // When set, the pen changes to system colour 1 after an element, so its partner in the second
    // contour and the joining edges show in that colour; the next turn of the loop puts the chain
    // colour back.
    const bool tecnologia = botoesExibicao.perfilTecnologia && contextoDesenho().modoCaneta != plataforma::modoXor && !desenhandoRealce;
    const bool percurso = p.nome == "percurso";
    const int32_t corCadeia = percurso ? p.cor : contextoDesenho().corCaneta;
    // Without a tilt the copy at the base falls on the chain pixel for pixel
    // and its edges on the ends already drawn: it is left out.
    const bool profundidade = !doisContornos && contextoDesenho().modoCaneta != plataforma::modoXor && vistaEmUso().senB != 0;
    // Both heights outlive the loop turn: an element of type above 80 replaces them, and the
    // elements after it are drawn at the new heights until something changes them again.
    double z1 = p.zTopo, z2 = p.zBase;
    const int32_t estilo = p.nivel == 99 ? 2 : 0;
    // Bounded by the active count and by the real list size, so neither a negative count nor one
    // larger than the list leads to a read outside it.
    const size_t auxiliares = std::min(static_cast<size_t>(std::max(p.auxiliaresAtivos, 0)), p.auxiliares.size());
    for (size_t i = 0; i < n; ++i) {
        // The tool path's `obter` returns an element by value; binding it to a const reference
        // keeps that temporary alive to the end of this turn.
        const Elemento& e = obter(i);
        contextoDesenho().estiloCaneta = estilo;
        if (tecnologia || percurso) contextoDesenho().corCaneta = corCadeia;
        aplicarCaneta(1);
        // An arc's ends cost a sine and cosine each: taken only when used.
        const bool arco = e.tipo == 3 || e.tipo == 5;
        const bool extremos = !arco || profundidade || (doisContornos && auxiliares != 0);
        // The zero points given to an arc whose ends are skipped are not read: the arc branch uses
        // `b` under `profundidade` alone, and the second contour needs the ends just when the test
        // above asked for them.
        const Ponto a = extremos ? inicioDe(e) : Ponto{}, b = extremos ? fimDe(e) : Ponto{};
        if (e.tipo == 1) {
            if (percurso) {
                z1 = e.z();
                desenharPonto(a.x, a.y, z1, 1);
            } else {
                if (desenhandoRealce) desenharPonto(a.x, a.y, z1, 3);
                else if (botoesExibicao.sentidoPerfil) desenharPonto(a.x, a.y, z1, 1);
                if (profundidade && botoesExibicao.sentidoPerfil) {
                    desenharPonto(a.x, a.y, z2, 1);
                    desenharSegmento(a.x, a.y, z1, a.x, a.y, z2);
                }
            }
        } else if (e.tipo == 2) {
            if (percurso) {
                z1 = z2 = 0;
                desenharSegmento(a.x, a.y, 0, b.x, b.y, 0);
            } else {
                desenharSegmento(a.x, a.y, z1, b.x, b.y, z1);
                if (profundidade) {
                    desenharSegmento(a.x, a.y, z2, b.x, b.y, z2);
                    // One upright edge, at the end of the element, is enough: its start is the end
                    // of the element before it in the chain.
                    desenharSegmento(b.x, b.y, z1, b.x, b.y, z2);
                }
            }
        } else if (e.tipo == 4) {
            if (percurso) {
                z1 = z2 = 0;
                contextoDesenho().corCaneta = p.cor;
            }
            // The style needs no reset here, because the top of the loop sets it again for the
            // next element.
            contextoDesenho().estiloCaneta = 2;
            aplicarCaneta(1);
            desenharSegmento(a.x, a.y, z1, b.x, b.y, z2);
        } else if (e.tipo > 80) {
            // A flat move at the starting height in style 2, then an upright one at its end down
            // or up to the end height in the chain's own style. With z 5 and end z -10, the flat
            // part lies at 5 and the upright runs from 5 to -10.
            z1 = e.z();
            z2 = e.zFim();
            contextoDesenho().estiloCaneta = 2;
            aplicarCaneta(1);
            desenharSegmento(a.x, a.y, z1, b.x, b.y, z1);
            contextoDesenho().estiloCaneta = estilo;
            aplicarCaneta(1);
            desenharSegmento(b.x, b.y, z1, b.x, b.y, z2);
        } else if (e.tipo == 3 || e.tipo == 5) {
            if (percurso) {
                desenharArcoHelicoidal(e);
            } else {
                desenharArco(e.x, e.y, z1, e.raio, e.inicio, e.fim);
                if (profundidade) {
                    desenharArco(e.x, e.y, z2, e.raio, e.inicio, e.fim);
                    desenharSegmento(b.x, b.y, z1, b.x, b.y, z2);
                }
            }
        }
        if (tecnologia) {
            contextoDesenho().corCaneta = parametrosSistema.coresSistema[1];
            aplicarCaneta(1);
        }
        // The second contour at the base, joined to the first; an element
        // without a partner of its index has none.
        if (!doisContornos || auxiliares == 0 || i >= auxiliares) continue;
        const Elemento& x = p.auxiliares[i];
        const Ponto a1 = inicioDe(x), a2 = fimDe(x);
        // The starts are joined for the first pair alone; later pairs need just the edge between
        // their ends.
        if (i == 0) desenharSegmento(a.x, a.y, z1, a1.x, a1.y, z2);
        if (x.tipo == 1) {
            desenharPonto(x.x, x.y, z2, 1);
            desenharSegmento(e.x, e.y, z1, x.x, x.y, z2);
        } else if (x.tipo == 2 || x.tipo == 4) {
            desenharSegmento(a1.x, a1.y, z2, a2.x, a2.y, z2);
            desenharSegmento(b.x, b.y, z1, a2.x, a2.y, z2);
        } else if (x.tipo == 3 || x.tipo == 5) {
            desenharArco(x.x, x.y, z2, x.raio, x.inicio, x.fim);
            desenharSegmento(b.x, b.y, z1, a2.x, a2.y, z2);
        }
    }
}

}  // namespace

void desenharPercurso(const Perfil& p) {
    // The explicit reference return type avoids copying an element on each step, which a plain
    // lambda would do.
    desenharCadeia(p, static_cast<size_t>(emUso(p)), [&p](size_t i) -> const Elemento& { return p.elementos[i]; });
}

void desenharPercurso(const PercursoFerramenta& percurso) {
    // The record's own fields as a profile's, with no element: each move is
    // rebuilt as it is drawn.
    Perfil cabecalho;
    // The name matters beyond labelling: desenharCadeia compares it with "percurso" to take
    // heights from the elements and the colour from `cor`.
    cabecalho.nome = percurso.nome;
    cabecalho.chave = percurso.chave;
    cabecalho.cor = percurso.cor;
    cabecalho.elementosAtivos = percurso.numElementos();
    // A negative count becomes 0 before the cast; cast directly, it would turn into a huge
    // unsigned number of elements.
    desenharCadeia(cabecalho, static_cast<size_t>(std::max(percurso.numElementos(), 0)),
                   [&percurso](size_t i) { return percurso.geometria(i); });
}

// Puts an arrow at the start of the first element, pointing the way the chain sets out. It is
// drawn in the current layer's pass alone and puts the caller's colour back.
void desenharSentidoPerfil(const Perfil& p) {
    if (!botoesExibicao.sentidoPerfil || emUso(p) == 0) return;
    const size_t n = emUso(p);
    const Elemento& primeiro = p.elementos[0];
    Elemento ponto;
    ponto.tipo = tipoPonto;
    const Ponto inicio = inicioDe(primeiro);
    ponto.x = inicio.x;
    ponto.y = inicio.y;
    size_t k = 0;
    // A point has no direction, so the next element gives it; a following arc of radius below 0.01
    // is passed over too if something comes after it. Point, arc of radius 0.005, line gives k =
    // 2; without the line, k stays 1.
    if (primeiro.tipo == 1 && n >= 2) {
        k = 1;
        if (p.elementos[1].tipo == 3 && std::fabs(p.elementos[1].raio) < 0.01 && n >= 3) k = 2;
    }
    const Elemento& e = p.elementos[k];
    double angulo = 0;
    // For a line, x acts as the sine and y as the cosine of the direction: x = 0, y = 1 gives
    // angle 0, along +x. For an arc, the tangent at its start is a quarter turn from the start
    // angle, forwards for a positive radius and backwards for a negative one. Other types keep
    // angle 0.
    if (e.tipo == 2) angulo = std::atan2(e.x, e.y);
    else if (e.tipo == 3) angulo = e.inicio + (e.raio < 0 ? -1 : 1) * pi / 2;
    if (!desenhandoLayerAtual) return;
    const int32_t cor = contextoDesenho().corCaneta;
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[8];
    desenharSeta(ponto, angulo, 3);
    contextoDesenho().corCaneta = cor;
    aplicarCaneta(1);
}

void desenharSeta(const Elemento& p, double a, int32_t tamanho) {
    // The head size follows the view scale and the shaft is four times as long: tamanho 3 at scale
    // 0.5 gives h = 1.5 and a shaft of 6.
    const double h = tamanho * static_cast<double>(vistaEmUso().escala);
    const double l = 4 * h;
    const int32_t largura = contextoDesenho().larguraCaneta;
    contextoDesenho().larguraCaneta = 2;
    aplicarCaneta(1);
    const double z = zTopoChapa;
    const double c = std::cos(a), s = std::sin(a);
    const double tx = p.x + l * c, ty = p.y + l * s;
    desenharPonto(p.x, p.y, z, 0);
    desenharSegmento(p.x, p.y, z, tx, ty, z);
    // Each barb starts h behind the tip and h to one side, at 45 degrees to the shaft. For angle 0
    // the barbs start at (tx - h, ty + h) and (tx - h, ty - h).
    desenharSegmento(tx - h * c - h * s, ty - h * s + h * c, z, tx, ty, z);
    desenharSegmento(tx - h * c + h * s, ty - h * s - h * c, z, tx, ty, z);
    // Just the field is restored; the pen itself stays at width 2 until the next aplicarCaneta,
    // which desenharSentidoPerfil calls right after.
    contextoDesenho().larguraCaneta = largura;
}

void desenharHachuras() {
    // Hatching prints at its kind's print width; on the screen it is thin.
    contextoDesenho().larguraCaneta = contextoDesenho().imprimindo ? larguraDoTipo(0, tipoImpressaoHachura) : 1;
    if (!noArvoreMarcado("pf") || !botoesExibicao.hachuras) return;
    const Documento& d = documentoAtual;
    for (const auto [k, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil)) {
        // Only a hatched profile's auxiliary list holds hatch lines.
        if (!daPassagem(p.layer) || p.auxiliaresAtivos <= 0 || p.tipoHachura == 0 || (p.flags & 3) != 0) continue;
        aplicarCorElemento(p.layer, p.corHachura);
        desenharHachuraPerfil(p);
    }
}

void desenharHachuraPerfil(const Perfil& p) {
    // Hatching takes no part in the computation of the view limits.
    if (contextoDesenho().calculandoLimites) return;
    const size_t n = std::min(static_cast<size_t>(std::max(p.auxiliaresAtivos, 0)), p.auxiliares.size());
    for (size_t i = 0; i < n; ++i) {
        const Elemento& a = p.auxiliares[i];
        // A hatch element's name carries its pen style as text; a name that does not start with a
        // number gives style 0.
        contextoDesenho().estiloCaneta = std::atoi(a.nome.str().c_str());
        aplicarCaneta(1);
        if (a.tipo == 2) {
            const Ponto s = inicioDe(a), e = fimDe(a);
            desenharSegmento(s.x, s.y, a.z(), e.x, e.y, a.zFim());
        } else if (a.tipo == 3) {
            const double r = std::fabs(a.raio);
            const double c = converterComprimentoParaTela(r);
            const double varredura = a.fim - a.inicio;
            // An arc smaller than a pixel, or without a sweep, is left out.
            if (c <= 1 || varredura == 0) continue;
            // This is the angle whose cosine is (c - 1) / c. For c = 5 it is atan(3 / 4), about
            // 0.64 rad, and a chord of that angle strays about a quarter of a pixel from the arc.
            // The test above also keeps c - 1 from being 0.
            const double theta = std::atan(std::sqrt(c * c - (c - 1) * (c - 1)) / (c - 1));
            const double dz = a.zFim() - a.z();
            const double k = std::fabs(theta / varredura);
            Ponto anterior = inicioDe(a);
            // t is the fraction of the sweep at the chord's end and drives angle and height
            // together. The extra half step keeps the last chord when the summed t lands slightly
            // above 1: with k = 0.25 the limit is 1.125.
            for (double t = k; t <= 1 + k / 2; t += k) {
                const double ang = a.inicio + varredura * t;
                const Ponto q{a.x + r * std::cos(ang), a.y + r * std::sin(ang)};
                desenharSegmento(anterior.x, anterior.y, a.z() + dz * (t - k), q.x, q.y, a.z() + dz * t);
                anterior = q;
            }
        }
    }
    contextoDesenho().estiloCaneta = 0;
}

void desenharTabelaConjuntos() {
    contextoDesenho().larguraCaneta = larguraDoTipo(5, 5);
    if (vista3DVisivel && !contextoDesenho().calculandoLimites) return;
    if (!noArvoreMarcado("cnj") && !interpretador.modoPasso) return;
    const Documento& d = documentoAtual;
    // A highest number of 0 or less gives an end of 1, and since entry 0 is not drawn, the loop
    // does not run.
    const size_t fim = std::min(static_cast<size_t>(std::max(d.maiorNumeroConjunto, 0)) + 1, d.tabelaConjuntos.size());
    for (size_t k = 1; k < fim; ++k) {
        const ConjuntoPontos& c = d.tabelaConjuntos[k];
        if (c.numPontos > 0 && daPassagem(c.layer) && testarConjuntoVisivel(c)) desenharConjuntoNaVista(static_cast<int32_t>(k));
    }
}

void desenharConjuntoNaVista(int32_t numero) {
    const Documento& d = documentoAtual;
    if (numero < 1 || numero >= static_cast<int32_t>(d.tabelaConjuntos.size())) return;
    const ConjuntoPontos& conjunto = d.tabelaConjuntos[static_cast<size_t>(numero)];
    const double c = 5 * static_cast<double>(vistaEmUso().escala);
    contextoDesenho().estiloCaneta = 0;
    const size_t n = std::min(static_cast<size_t>(std::max(conjunto.numPontos, 0)), conjunto.pontos.size());
    auto cruz = [c](double x, double y, double z) {
        desenharSegmento(x - c, y, z, x + c, y, z);
        desenharSegmento(x, y - c, z, x, y + c, z);
    };
    // A set above or below z 0 first gets its marks on the z 0 plane in system colour 7; the set
    // itself follows, so it lies on top where the two overlap.
    if (conjunto.zTopo != 0) {
        aplicarCorElemento(conjunto.layer, parametrosSistema.coresSistema[7]);
        aplicarCaneta(1);
        for (size_t i = 0; i < n; ++i) {
            const Elemento& p = conjunto.pontos[i];
            desenharPonto(p.x, p.y, 0, 2);
            cruz(p.x, p.y, 0);
        }
    }
    aplicarCorElemento(conjunto.layer, conjunto.cor);
    aplicarCaneta(1);
    for (size_t i = 0; i < n; ++i) {
        const Elemento& p = conjunto.pontos[i];
        cruz(p.x, p.y, conjunto.zTopo);
        // Top radius 8, hole radius 4 and heights 0, -5 and -20 give circles of 8 at 0 and -5,
        // circles of 4 at -5 and -20, and an axis from 0 to -20. A zero radius leaves out its
        // part.
        if (conjunto.raioRebaixo != 0) {
            desenharArco(p.x, p.y, conjunto.zTopo, conjunto.raioRebaixo, 0, 2 * pi);
            desenharArco(p.x, p.y, conjunto.zRebaixo, conjunto.raioRebaixo, 0, 2 * pi);
        }
        if (conjunto.raioFuro != 0) {
            desenharArco(p.x, p.y, conjunto.zRebaixo, conjunto.raioFuro, 0, 2 * pi);
            desenharArco(p.x, p.y, conjunto.zBase, conjunto.raioFuro, 0, 2 * pi);
            desenharSegmento(p.x, p.y, conjunto.zTopo, p.x, p.y, conjunto.zBase);
        }
    }
}

void desenharContornosChapa() {
    if (!noArvoreMarcado("tec")) return;
    for (size_t k = 0; k < estadoCorte.contornosChapa.size(); ++k) {
        // Set on each turn, as each outline has its own colour: 0 for the first, and red for the
        // others, red being the low byte as in gerarCorAleatoria.
        contextoDesenho().corCaneta = k == 0 ? 0 : 0x0000FF;
        desenharPerfilNaVista(estadoCorte.contornosChapa[k]);
    }
}

namespace {

bool vistaPlana() {
    const Vista& v = vistaEmUso();
    // The fills work in the flat picture, so a tilted or turned view is refused, and so is a pass
    // that just computes limits.
    return v.anguloA == 0 && v.anguloB == 0 && !contextoDesenho().calculandoLimites;
}

// Differs from plain black, so lines drawn in colour 0 are not taken for the border that stops a
// flood.
constexpr int32_t corBorda = 0x010101;

// A point inside the outline, found on the current view's picture.
Elemento pontoInternoNoDesenho(const Perfil& p) {
    // The two distances are fixed in pixels, so their length in the drawing changes with the zoom.
    return calcularPontoInternoDoPerfil(p, converterPixelsParaComprimento(10), converterPixelsParaComprimento(5),
                                        [](const Elemento& ponto) { return pontoVisivelNoDesenho(ponto); });
}

// Floods the inside of a closed outline drawn in the border colour.
void inundar(const Perfil& p, int32_t cor) {
    const Elemento interno = pontoInternoNoDesenho(p);
    // Type 0 means that no inner point was found; nothing is painted then.
    if (interno.tipo == 0 || !contextoDesenho().superficie) return;
    double x, y, z;
    rotacionarParaVista(interno.x, interno.y, 0, x, y, z, 1);
    contextoDesenho().superficie->preencherAteBorda(converterXParaTela(x), converterYParaTela(y), cor, corBorda);
}

}  // namespace

void colorirPecasDaChapa() {
    if (!vistaPlana() || estadoCorte.contornosChapa.size() < 2) return;
    const Documento& d = documentoAtual;
    // One extra entry lets a part number index the list directly; entry 0 is unused.
    std::vector<int32_t> cores(static_cast<size_t>(std::max(d.numGeometriasPecas(), 0)) + 1, 0);
    for (size_t k = 1; k < cores.size(); ++k) cores[k] = gerarCorAleatoria();
    // The redraw comes before any border or fill, since these are painted over the finished
    // picture.
    redesenhar();
    contextoDesenho().corCaneta = corBorda;
    contextoDesenho().larguraCaneta = 3;
    aplicarCaneta(1);
    desenharPercurso(estadoCorte.contornosChapa[1]);
    // The sheet is flooded before the part outlines exist, so its colour also covers the ground
    // where the parts lie; the part floods then paint over it.
    inundar(estadoCorte.contornosChapa[1], 0x442222);
    contextoDesenho().larguraCaneta = 3;
    aplicarCaneta(1);
    const auto perfis = d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil);
    // All part outlines must stand before the first part is flooded, so that a flood stops at
    // inner contours too.
    for (const auto [k, p] : perfis)
        if (p.ordem != 0) desenharPercurso(p);
    for (const auto [k, p] : perfis) {
        // A whole order number is the part number and picks the colour. Order 3 is filled with
        // cores[3]; order 3.1 has its outline drawn, which stops a flood, but gets no fill of its
        // own.
        if (p.ordem == 0 || p.ordem != std::floor(p.ordem)) continue;
        // A part number beyond the colour list has no colour: left unfilled.
        const double parte = std::floor(p.ordem);
        if (parte < 1 || parte >= static_cast<double>(cores.size())) continue;
        inundar(p, cores[static_cast<size_t>(parte)]);
    }
    // The thin grey outlines come last, because the floods need the border colour intact.
    contextoDesenho().larguraCaneta = 1;
    contextoDesenho().corCaneta = 0xCCCCCC;
    aplicarCaneta(1);
    desenharPercurso(estadoCorte.contornosChapa[1]);
    for (const auto [k, p] : perfis)
        if (p.ordem != 0) desenharPercurso(p);
}

void preencherPerfil(const Perfil& p, int32_t cor) {
    if (!vistaPlana()) return;
    // The closed test runs on a copy, so `p` stays as it was. An open outline is refused: the
    // flood would run out through its gap.
    Perfil copia = p;
    if (!testarPerfilFechado(copia)) return;
    const int32_t largura = contextoDesenho().larguraCaneta;
    contextoDesenho().corCaneta = cor;
    contextoDesenho().larguraCaneta = 2;
    aplicarCaneta(1);
    desenharPercurso(p);
    const Elemento interno = pontoInternoNoDesenho(p);
    if (interno.tipo != 0 && contextoDesenho().superficie) {
        double x, y, z;
        rotacionarParaVista(interno.x, interno.y, 0, x, y, z, 1);
        // Fill and border share one colour here, as the outline was just drawn in `cor`; the flood
        // stops at it and no rim shows.
        contextoDesenho().superficie->preencherAteBorda(converterXParaTela(x), converterYParaTela(y), cor, cor);
    }
    // The width is given back, but corCaneta is not restored to the caller's colour.
    contextoDesenho().larguraCaneta = largura;
}

int32_t gerarCorAleatoria() {
    // Static, so the seed is taken once and later calls continue the same sequence.
    static std::mt19937 gerador{std::random_device{}()};
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    const double g = uniforme(gerador), b = uniforme(gerador), r = uniforme(gerador);
    // Red weighs in the low byte, green in the middle one and blue in the high one; the sum cannot
    // pass 0xFFFFFF, so it fits the 32-bit result.
    return static_cast<int32_t>(std::nearbyint(r * 255 + g * 256 * 255 + b * 65536 * 255));
}

// Grid, axes and detail insets.
#include "drawing/grade.h"

#include <cmath>
#include <string>

#include "kernel/geometry/formatacao.h"
#include "language/execucao_linhas.h"

#include "model/angulos.h"
#include "model/parametros_sistema.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/textos_vista.h"
#include "drawing/transformacoes.h"
#include "model/vistas.h"

std::array<bool, 2> desenhoNaJanelaPrincipal = {true, false};

namespace {

constexpr double pi = piSistema;
// A grid finer than this many lines on one side of an axis is not drawn: it
// would only fill the surface, and a near-zero step would never end.
constexpr double maximoLinhas = 10000;

struct Vetor {
    double x = 0, y = 0;
};

void segmento(Vetor a, Vetor b) { desenharSegmento(a.x, a.y, 0, b.x, b.y, 0); }

// A value label of an axis: the text starts at the world point p, turned by
// `angulo` radians, `altura` world units high, in the dimension font.
void rotuloGrade(Vetor p, double angulo, double altura, const std::string& texto) {
    const EstiloCota& estilo = parametrosSistema.estiloCota;
    Fonte fonte;
    fonte.nome = estilo.nome;
    fonte.negrito = estilo.negrito;
    fonte.italico = estilo.italico;
    fonte.altura = altura;
    escreverTextoNaVista(p.x, p.y, 0, altura, angulo, texto, fonte, true, 1, 0);
}

}  // namespace

void desenharGrade() {
    contextoDesenho().estiloCaneta = 0;
    if (vista3DVisivel || contextoDesenho().calculandoLimites) return;
    Vista& v = vistaEmUso();
    const float raio = static_cast<float>(circuloVista.raio);
    if (std::fabs(v.centroX) > raio && std::fabs(v.centroY) > raio) return;
    if (std::fabs(v.anguloB) > 80) return;
    const ParametrosSistema& ps = parametrosSistema;
    const bool milimetros = ps.fatorUnidade == 1;
    const int32_t maior = milimetros ? 10 : 4;
    double k = 1;
    for (int guarda = 0; guarda < 64; ++guarda) {
        if (v.altura == 0) restaurarZoom();
        const double r = v.altura / 240.0 / k;
        if (r < 0.1) k /= 10;
        else if (r > 10) k *= 10;
        else break;
    }
    double sx = ps.passoGradeX > 0 ? ps.passoGradeX * ps.fatorUnidade : (milimetros ? 10 : 1);
    double sy = ps.passoGradeY > 0 ? ps.passoGradeY * ps.fatorUnidade : (milimetros ? 10 : 1);
    sx *= k;
    sy *= k;
    const double gx = ps.passoGradeX * ps.fatorUnidade, gy = ps.passoGradeY * ps.fatorUnidade;
    const double h = v.altura / 200.0;

    const Documento& d = documentoAtual;
    const Elemento& origem = d.origemAtual >= 0 && d.origemAtual < static_cast<int32_t>(d.tabelaOrigens.size())
                                 ? d.tabelaOrigens[static_cast<size_t>(d.origemAtual)]
                                 : d.tabelaOrigens[0];
    const double c = std::cos(origem.inicio), s = std::sin(origem.inicio);
    const Vetor o{origem.x, origem.y}, u{c, s}, w{-s, c};
    const double R = circuloVista.raio;
    // Each axis spans the view circle's diameter along its direction:
    // abscissas from O along the axis.
    const double centroU = (circuloVista.x - o.x) * u.x + (circuloVista.y - o.y) * u.y;
    const double centroW = (circuloVista.x - o.x) * w.x + (circuloVista.y - o.y) * w.y;
    const double inicioX = centroU - R, fimX = centroU + R, inicioY = centroW - R, fimY = centroW + R;
    auto ponto = [&](double tu, double tw) { return Vetor{o.x + tu * u.x + tw * w.x, o.y + tu * u.y + tw * w.y}; };

    // Copies of a segment across the other axis at every multiple of the
    // step, outwards from the origin on both sides; `aCada` is called with the
    // offset and whether the counter reached the major interval.
    auto correr = [&](double passo, double inicio, double fim, auto&& aCada) {
        passo = std::fabs(passo);
        if (!(passo > 0) || !std::isfinite(passo)) return;
        if ((fim - inicio) / passo > 2 * maximoLinhas) return;
        for (int sentido : {-1, 1}) {
            int32_t contador = 0;
            // Each offset is a multiple of the step, not a running sum, so
            // that a line at the very end is not lost to rounding.
            for (int64_t k = 1;; ++k) {
                const double t = static_cast<double>(sentido * k) * passo;
                if (sentido < 0 ? t < inicio : t > fim) break;
                bool principal = false;
                if (++contador == maior) {
                    contador = 0;
                    principal = true;
                }
                aCada(t, principal);
            }
        }
    };

    if (ps.passoGradeX != 0 && ps.passoGradeY != 0 && botoesExibicao.grade) {
        contextoDesenho().larguraCaneta = larguraDoTipo(6, 7);
        auto linha = [&](Vetor a, Vetor b, bool principal) {
            contextoDesenho().corCaneta = ps.coresSistema[principal ? 7 : 6];
            aplicarCaneta(1);
            segmento(a, b);
        };
        correr(gx, inicioX, fimX, [&](double t, bool p) { linha(ponto(t, inicioY), ponto(t, fimY), p); });
        correr(gy, inicioY, fimY, [&](double t, bool p) { linha(ponto(inicioX, t), ponto(fimX, t), p); });
    }
    if (!botoesExibicao.eixos) return;
    contextoDesenho().larguraCaneta = larguraDoTipo(7, 7);
    contextoDesenho().corCaneta = ps.coresSistema[7];
    aplicarCaneta(1);
    segmento(ponto(inicioX, 0), ponto(fimX, 0));
    segmento(ponto(0, inicioY), ponto(0, fimY));
    // Ticks 2h long across each axis, a value label at every major one.
    const double alturaRotulo = 3 * h;
    const double anguloRotuloX = origem.inicio > 0 ? origem.inicio - pi / 2 : origem.inicio + pi / 2;
    correr(sx, inicioX, fimX, [&](double t, bool principal) {
        segmento(ponto(t, -h), ponto(t, h));
        if (principal) rotuloGrade(ponto(t, 0), anguloRotuloX, alturaRotulo, formatarComprimento(t));
    });
    correr(sy, inicioY, fimY, [&](double t, bool principal) {
        segmento(ponto(-h, t), ponto(h, t));
        if (principal) rotuloGrade(ponto(0, t), origem.inicio, alturaRotulo, formatarComprimento(t));
    });
}

void desenharDetalhes() {
    desenhoNaJanelaPrincipal[1] = true;
    const Documento& d = documentoAtual;
    for (int32_t k = 1; k <= d.numDetalhes() && k < static_cast<int32_t>(d.detalhes.size()); ++k)
        desenharDetalhe(d.detalhes[static_cast<size_t>(k)]);
    desenhoNaJanelaPrincipal[1] = false;
}

void desenharDetalhe(const Detalhe& detalhe) {
    const Elemento& a = detalhe.circulo;
    const Elemento& b = detalhe.ponto;
    const double r = std::fabs(a.raio);
    if (contextoDesenho().calculandoLimites) {
        desenharArco(a.x, a.y, 0, r, 0, 2 * pi);
        return;
    }
    // A magnification that is zero or not a number shows no zone.
    const double ampliacao = detalhe.ampliacao;
    if (!(ampliacao > 0) || !std::isfinite(ampliacao) || r == 0) return;
    const int32_t lembrada = vistaAtual;
    prepararVista();
    const Vista normal = vistaEmUso();
    double x, y, z;
    rotacionarParaVista(a.x, a.y, 0, x, y, z, 1);
    const int32_t esquerda = converterXParaTela(x - r) + 2;
    const int32_t direita = converterXParaTela(x + r);
    const int32_t topo = converterYParaTela(y + r * normal.cosB) + 2;
    const int32_t base = converterYParaTela(y - r * normal.cosB);

    const double rz = r / ampliacao;
    const double distancia = std::hypot(b.x - a.x, b.y - a.y);
    contextoDesenho().estiloCaneta = 2;
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[7];
    aplicarCaneta(1);
    Elemento zona;
    zona.tipo = tipoCirculo;
    zona.x = b.x;
    zona.y = b.y;
    zona.raio = rz;
    zona.fim = 2 * pi;
    Elemento inset = zona;
    inset.x = a.x;
    inset.y = a.y;
    inset.raio = r;
    desenharElementoCirculo(zona);
    desenharElementoCirculo(inset);
    // Source on the inset's centre: the zone lies inside the inset and there
    // is no leader to draw.
    if (distancia > 0) {
        const double ux = (b.x - a.x) / distancia, uy = (b.y - a.y) / distancia;
        desenharSegmento(a.x + r * ux, a.y + r * uy, 0, b.x - rz * ux, b.y - rz * uy, 0);
    }
    contextoDesenho().estiloCaneta = 0;
    aplicarCaneta(1);

    vistaAtual = 6;
    Vista& magnificada = vistas[6];
    magnificada = normal;
    magnificada.altura = static_cast<float>(normal.altura / ampliacao);
    magnificada.centroX = static_cast<float>(b.x - (a.x - normal.centroX) / ampliacao);
    magnificada.centroY = static_cast<float>(b.y - (a.y - normal.centroY) / ampliacao);
    // A height lost to the record's precision would read as a fresh view.
    if (magnificada.altura == 0) {
        vistaAtual = lembrada;
        prepararVista();
        return;
    }
    prepararVista();
    pintarFundo(std::min(esquerda, direita), std::min(topo, base), std::max(esquerda, direita),
                std::max(topo, base), ModoFundo::pintarElipseClara);
    desenharTudo();
    vistaAtual = lembrada;
    prepararVista();
    pintarFundo(retanguloDesenho[0], retanguloDesenho[1], retanguloDesenho[2], retanguloDesenho[3],
                ModoFundo::recortarRetangulo);
}

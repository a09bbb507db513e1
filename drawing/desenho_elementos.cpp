// Drawing of the point, line, circle and origin tables, of single elements,
// and the colour rule of every drawn object.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/angulos.h"
#include "model/caixa_crescente.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/execucao_linhas.h"
#include "language/interpretador.h"
#include "platform/interacao.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"
#include "model/vistas.h"
#include "drawing/zoom.h"

namespace {

constexpr double pi = piSistema;

// The entry belongs to the layer pass being drawn: the other layers first,
// the current one on top.
bool daPassagem(int32_t layer) {
    const bool doAtual = layer == documentoAtual.numeroLayerAtual;
    return doAtual == desenhandoLayerAtual;
}

// The common frame of the three table drawers: false when nothing of the
// table is to be drawn.
bool prepararTabela(int32_t tipo, const char* no) {
    contextoDesenho().larguraCaneta = larguraDoTipo(tipo, tipo);
    if (vista3DVisivel && !contextoDesenho().calculandoLimites) return false;
    if (!noArvoreMarcado(no) && !interpretador.modoPasso) return false;
    return true;
}

int32_t corDoTipo(int32_t tipo) { return parametrosSistema.coresSistema[static_cast<size_t>(tipo)]; }

}  // namespace

void aplicarCorElemento(int32_t layer, int32_t corTipo) {
    if (contextoDesenho().calculandoLimites) return;
    const auto& cores = parametrosSistema.coresSistema;
    int32_t cor = corTipo;
    if (corTipo == cores[8]) {
        cor = corTipo;
    } else if (!desenhandoLayerAtual && opcoesCores.layersInativos) {
        cor = cores[11];
    } else if (!opcoesCores.usarCoresSistema) {
        const auto& layers = parametrosSistema.coresLayers;
        cor = layer >= 0 && layer < static_cast<int32_t>(layers.size()) ? layers[static_cast<size_t>(layer)] : corTipo;
    }
    contextoDesenho().corCaneta = cor;
    aplicarCaneta(1);
}

// While drawing is suspended (a program run) the drawers only let the
// window's events run, at the run's interval: a pump per stored object would
// cost more than the statement that stored it.
void desenharElementoPonto(const Elemento& ponto) {
    if (desenhoSuspenso) {
        plataforma::interacao().processarEventos(true);
        return;
    }
    contextoDesenho().estiloCaneta = 0;
    desenharPonto(ponto.x, ponto.y, ponto.z(), 2);
}

namespace {

// The two ends of a line: across the view circle while extended geometry is
// shown (false when the line misses the circle), else its stored ends.
bool extremosDaReta(const Elemento& reta, bool estender, double& x1, double& y1, double& x2, double& y2) {
    if (estender) {
        Elemento a, b;
        double tol = 0;
        if (calcularIntersecaoRetaCirculo(1, reta, circuloVista, a, tol) != 0) return false;
        if (calcularIntersecaoRetaCirculo(-1, reta, circuloVista, b, tol) != 0) return false;
        x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        return true;
    }
    obterCoordenadasDoElemento(1, reta, x1, y1);
    obterCoordenadasDoElemento(2, reta, x2, y2);
    return true;
}

}  // namespace

void desenharElementoReta(const Elemento& reta, bool& desenhado, bool naoEstender) {
    if (desenhoSuspenso) {
        plataforma::interacao().processarEventos(true);
        return;
    }
    if (reta.tipo == 4) {
        contextoDesenho().estiloCaneta = 2;
        aplicarCaneta(1);
    }
    double x1, y1, x2, y2;
    if (extremosDaReta(reta, botoesExibicao.geometriaEstendida && !naoEstender, x1, y1, x2, y2))
        desenharSegmento(x1, y1, reta.z(), x2, y2, reta.zFim());
    if (reta.tipo == 4) {
        contextoDesenho().estiloCaneta = 0;
        aplicarCaneta(1);
    }
    desenhado = true;
}

void desenharRetaDaTabela(const Elemento& reta) {
    double x1, y1, x2, y2;
    if (extremosDaReta(reta, botoesExibicao.geometriaEstendida, x1, y1, x2, y2))
        desenharSegmento(x1, y1, reta.z(), x2, y2, reta.zFim());
}

void desenharElementoCirculo(const Elemento& c) {
    if (desenhoSuspenso) {
        plataforma::interacao().processarEventos(true);
        return;
    }
    desenharArco(c.x, c.y, c.z(), c.raio, c.inicio, c.fim);
}

void desenharCirculoDaTabela(const Elemento& c) {
    if (desenhoSuspenso) {
        plataforma::interacao().processarEventos(true);
        return;
    }
    if (botoesExibicao.geometriaEstendida)
        desenharArco(c.x, c.y, c.z(), c.raio, 0, (c.raio < 0 ? -1 : 1) * 2 * pi);
    else
        desenharArco(c.x, c.y, c.z(), c.raio, c.inicio, c.fim);
}

namespace {

// Walks entries `primeiro` to `maior` of an element table for the layer pass:
// the entry's colour is applied, then `desenhar` is asked for each entry that
// `aceitar` takes and the visibility rule shows.
template <class Aceitar, class Desenhar>
void percorrerTabela(const TabelaElementos& tabela, int32_t maior, size_t primeiro, int32_t tipo,
                     Aceitar aceitar, Desenhar desenhar) {
    const size_t fim = std::min(static_cast<size_t>(std::max(maior, 0)) + 1, tabela.size());
    const bool geoMarcado = noArvoreMarcado("geo");
    for (size_t i = primeiro; i < fim; ++i) {
        const Elemento& e = tabela[i];
        if (e.numero == 0 || !daPassagem(e.layer)) continue;
        aplicarCorElemento(e.layer, corDoTipo(tipo));
        if (aceitar(e) && testarElementoVisivel(e, geoMarcado)) desenhar(e);
    }
}

}  // namespace

void desenharTabelaPontos() {
    if (!prepararTabela(1, "p")) return;
    // Temporary points of the interactive tools are not drawn.
    percorrerTabela(documentoAtual.tabelaPontos, documentoAtual.numPontos, 0, 1,
                    [](const Elemento& e) { return e.marca > -2; }, desenharElementoPonto);
}

void desenharTabelaLinhas() {
    if (!prepararTabela(2, "l")) return;
    percorrerTabela(documentoAtual.tabelaLinhas, documentoAtual.numLinhas, 1, 2,
                    [](const Elemento&) { return true; }, desenharRetaDaTabela);
}

void desenharTabelaCirculos() {
    if (!prepararTabela(3, "c")) return;
    contextoDesenho().estiloCaneta = 0;
    percorrerTabela(documentoAtual.tabelaCirculos, documentoAtual.numCirculos, 1, 3,
                    [](const Elemento& e) { return e.raio != 0; }, desenharCirculoDaTabela);
}

bool origemDesenhada(size_t i) {
    const Documento& d = documentoAtual;
    return i >= 1 && i <= static_cast<size_t>(std::max(d.maiorNumeroOrigem, 0)) && i < d.tabelaOrigens.size() &&
           botoesExibicao.eixos && noArvoreMarcado("geo");
}

void desenharOrigens() {
    contextoDesenho().larguraCaneta = 1;
    if (!botoesExibicao.eixos) return;
    contextoDesenho().estiloCaneta = 0;
    const Documento& d = documentoAtual;
    const double escala = vistaEmUso().escala;
    const double lx = parametrosSistema.passoGradeX * parametrosSistema.fatorUnidade;
    const double ly = parametrosSistema.passoGradeY * parametrosSistema.fatorUnidade;
    for (size_t i = 1; i < d.tabelaOrigens.size(); ++i) {
        if (!origemDesenhada(i)) break;
        const Elemento& o = d.tabelaOrigens[i];
        if (!daPassagem(o.layer)) continue;
        aplicarCorElemento(o.layer, corDoTipo(1));
        if (!contextoDesenho().calculandoLimites) {
            const double a = o.inicio;
            desenharSegmento(o.x, o.y, 0, o.x + lx * std::cos(a), o.y + lx * std::sin(a), 0);
            desenharSegmento(o.x, o.y, 0, o.x - ly * std::sin(a), o.y + ly * std::cos(a), 0);
            desenharArco(o.x, o.y, 0, 6 * escala, 0, 2 * pi);
        }
        desenharElementoPonto(o);
    }
}

void enquadrarElemento(const Elemento& elemento) {
    Elemento copia = elemento;
    const double comprimento = elemento.tipo == tipoPonto ? 0 : calcularComprimentoDoElemento(copia);
    Vista& v = vistaEmUso();
    if (comprimento >= toleranciaGeometrica) {
        contextoDesenho().calculandoLimites = true;
        abrirLimites(v);
        bool desenhado = false;
        if (elemento.tipo == tipoReta) desenharElementoReta(elemento, desenhado, false);
        else if (elemento.tipo == tipoCirculo) desenharElementoCirculo(elemento);
        fecharLimites(v);
        const double w = v.xMax - v.xMin, h = v.yMax - v.yMin;
        ampliarJanela(v.xMin - w / 2, v.yMin - h / 2, v.xMax + w / 2, v.yMax + h / 2);
        contextoDesenho().calculandoLimites = false;
        redesenhar();
        return;
    }
    // The middle of the element becomes the centre; the scale stays.
    double x = elemento.x, y = elemento.y;
    if (elemento.tipo != tipoPonto) obterCoordenadasDoElemento(3, elemento, x, y);
    v.centroX = static_cast<float>(x);
    v.centroY = static_cast<float>(y);
    prepararVista();
    redesenhar();
}

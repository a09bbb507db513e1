// The temporaries of the sketch drawn over the shown image: erased by a
// refresh of the persistent drawing, drawn by an XOR pen.
#include "windows/view/temporarios.h"

#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "model/angulos.h"
#include "model/cota.h"
#include "model/parametros_sistema.h"
#include "model/selecao.h"
#include "platform/widgets/superficie.h"
#include "statements/nesting/aplicacao.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/desenho_cotas.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/previa_forma.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "windows/app/main/estado_janela.h"

Elemento cruzCursor;
int32_t cotaPreviaAtiva = 0;

namespace {

void desenharElementosPrevia() {
    for (int32_t i = 0; i < perfilEmDefinicao.elementosAtivos; ++i) {
        if (static_cast<size_t>(i) >= perfilEmDefinicao.elementos.size()) break;
        bool desenhado = false;
        const Elemento& e = perfilEmDefinicao.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo) desenharElementoCirculo(e);
        else if (e.tipo == tipoReta) desenharElementoReta(e, desenhado, true);
        else if (e.tipo == tipoPonto) desenharElementoPonto(e);
    }
}

// A guide line: dotted, and across the view while extended geometry shows.
void desenharLinhaGuia(const Elemento& linha) {
    Elemento e = linha;
    e.tipo = 4;
    bool desenhado = false;
    desenharElementoReta(e, desenhado, false);
}

}  // namespace

void apagarTemporarios(int32_t desenhar) {
    InteracaoCroqui& i = estadoJanela().interacao;
    if (desenhar == 0) {
        // The refresh puts the persistent drawing back, which takes every
        // XOR figure away at once whatever was drawn since.
        atualizarTela();
        previaAtiva = 0;
        cruzCursor.marca = 0;
        cotaPreviaAtiva = 0;
        i.linhaTemporariaA.marca = 0;
        i.linhaTemporariaB.marca = 0;
        return;
    }
    plataforma::Superficie* s = contextoDesenho().superficie;
    if (!s || contextoDesenho().calculandoLimites) return;
    const bool automatico = s->autoRedraw();
    s->definirAutoRedraw(false);
    const int32_t modo = contextoDesenho().modoCaneta, cor = contextoDesenho().corCaneta, estilo = contextoDesenho().estiloCaneta;
    contextoDesenho().modoCaneta = plataforma::modoXor;
    // Drawn on the background, the figures take the selection colour.
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[8] ^ corDeFundo();
    contextoDesenho().larguraCaneta = 1;
    contextoDesenho().estiloCaneta = 0;
    aplicarCaneta(1);
    if (previaAtiva != 0) desenharElementosPrevia();
    if (cruzCursor.marca != 0) desenharCruzCursor();
    if (cotaPreviaAtiva != 0) desenharCotaNaVista(cotaAtual);
    for (const Elemento* linha : {&i.linhaTemporariaA, &i.linhaTemporariaB})
        if (linha->marca != 0) {
            aplicarCaneta(1);
            desenharLinhaGuia(*linha);
        }
    contextoDesenho().modoCaneta = modo;
    contextoDesenho().corCaneta = cor;
    contextoDesenho().estiloCaneta = estilo;
    contextoDesenho().larguraCaneta = 1;
    aplicarCaneta(1);
    s->definirAutoRedraw(automatico);
}

void desenharCruzCursor() {
    aplicarCaneta(1);
    // Every visible point lies inside the view circle: a line twice its
    // radius each way from the cursor crosses the whole view.
    const double r = 2 * (circuloVista.raio > 0 ? circuloVista.raio : 1000.0);
    const double x = cruzCursor.x, y = cruzCursor.y;
    desenharSegmento(x, y - r, 0, x, y + r, 0);
    desenharSegmento(x - r, y, 0, x + r, y, 0);
}

void marcarPontoNoPerfilEmMovimento(double x, double y) {
    const Perfil& p = perfilEmMovimento;
    if (p.elementosAtivos < 1) return;
    Elemento q;
    q.tipo = tipoPonto;
    q.x = x;
    q.y = y;
    int32_t indice = -1;
    procurarElementoMaisProximo(q, p, indice, valorAusente, -1);
    if (indice < 0 || static_cast<size_t>(indice) >= p.elementos.size()) return;
    Elemento pe;
    projetarPontoNoElemento(q, p.elementos[static_cast<size_t>(indice)], pe);
    pe.tipo = tipoPonto;
    elementoAtual = pe;
    apagarTemporarios(0);
    Elemento marca;
    marca.tipo = tipoCirculo;
    marca.numero = 1;
    marca.x = pe.x;
    marca.y = pe.y;
    marca.raio = toleranciaSelecao;
    marca.inicio = 0;
    marca.fim = doisPiSistema;
    perfilEmDefinicao = Perfil{};
    perfilEmDefinicao.elementos.assign(1, marca);
    perfilEmDefinicao.elementosAtivos = 1;
    previaAtiva = -1;
    apagarTemporarios(-1);
}

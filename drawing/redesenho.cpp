// The redraw of the sketch, the draw-all pass and its layer passes, and the
// screen-only selection marks.
#include "drawing/redesenho.h"

#include <algorithm>
#include <string>

#include "language/execucao_linhas.h"
#include "language/interpretador.h"
#include "platform/interacao.h"
#include "platform/cores.h"
#include "model/angulos.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "drawing/caneta.h"
#include "drawing/desenho_cotas.h"
#include "drawing/desenho.h"
#include "drawing/exibicao.h"
#include "drawing/grade.h"
#include "drawing/imagem_fundo.h"
#include "drawing/percursos_vista.h"
#include "statements/output/leitor_iso.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"
#include "model/vistas.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colisoes.h"
#include "statements/nesting/repeticao.h"
#include "kernel/profiles/transformacoes.h"

namespace servicosDesenho {
std::function<void()> desenharCena3D;
std::function<void()> desenharMarcasEscolha;
}  // namespace servicosDesenho

bool desenhandoLayerAtual = true;
int32_t realceAtivo = 0;
Perfil perfilRealcado;
int32_t& numElementosRealcados = perfilRealcado.elementosAtivos;
bool desenhandoRealce = false;
std::array<int32_t, 4> retanguloDesenho{};
std::vector<Elemento> elementosDestacados;
int32_t copiaMovelAtiva = 0;

void moverCopiaMovel(double x, double y, bool mostrar) {
    Perfil& p = perfilEmMovimento;
    if (copiaMovelAtiva == 0 || p.elementosAtivos < 1) return;
    if (x == p.xReferencia && y == p.yReferencia) return;
    // Each element's offset from the reference point is kept, put at (x, y).
    transformarPerfil(p, 0, x, y, 1, 1, 1);
    p.xReferencia = x;
    p.yReferencia = y;
    if (mostrar && !desenhoSuspenso) atualizarTela();
}

namespace {

// Whether the part being nested by hand has an outline to show.
bool contornoEncaixeVisivel() {
    if (copiaMovelAtiva == 0 || !encaixeInterativoAtivo) return false;
    const GeometriaPeca& g = pecaEncaixeAtual;
    const size_t n = std::min(static_cast<size_t>(std::max(g.numPerfis, 0)), g.poligonos.size() - 1);
    for (size_t c = 1; c <= n; ++c)
        if (g.poligonos[c].numPontos > 1) return true;
    return false;
}

// Each outline of the part being nested, with the pen in force: drawn with
// its own lines and arcs (a hole a true circle, every loop of an inner
// outline), grown by the distance between parts as the collision test sees
// it; point to point and closed only where a contour has no elements.
void tracarContornosPecaEncaixe() {
    const GeometriaPeca& g = pecaEncaixeAtual;
    const size_t n = std::min(static_cast<size_t>(std::max(g.numPerfis, 0)), g.poligonos.size() - 1);
    for (size_t c = 1; c <= n; ++c) {
        if (c < g.perfis.size() && g.perfis[c].elementosAtivos > 0) {
            desenharPercurso(g.perfis[c]);
            continue;
        }
        const PoligonoPerfil& q = g.poligonos[c];
        const size_t m = std::min(static_cast<size_t>(std::max(q.numPontos, 0)), q.pontos.size());
        if (m < 2) continue;
        for (size_t k = 0; k < m; ++k) {
            const auto& a = q.pontos[k];
            const auto& b = q.pontos[(k + 1) % m];
            if (a[0] != b[0] || a[1] != b[1]) desenharSegmento(a[0], a[1], 0, b[0], b[1], 0);
        }
    }
}

}  // namespace

void desenharContornoPecaEncaixe() {
    if (desenhoSuspenso) return;
    atualizarTela();
}

void destacarElemento(const Elemento& e) {
    if (e.tipo == tipoVazio) {
        elementosDestacados.clear();
        return;
    }
    elementosDestacados = {e};
    if (!desenhoSuspenso) atualizarTela();
}

void redesenhar() {
    if (desenhoSuspenso) {
        plataforma::interacao().processarEventos(false);
        return;
    }
    // Without a surface there is nothing to draw on; only the extents pass
    // has work to do.
    if (!contextoDesenho().superficie && !contextoDesenho().calculandoLimites) return;
    if (contextoDesenho().calculandoLimites && realceAtivo != 0) {
        atualizarTela();
        return;
    }
    if (vista3DVisivel) {
        // The 3D view is drawn by its own pass; the extents still come from
        // the 2D drawing.
        if (contextoDesenho().calculandoLimites) desenharTudo();
        else if (servicosDesenho::desenharCena3D) servicosDesenho::desenharCena3D();
        return;
    }
    prepararVista();
    toleranciaSelecao = 10.0 * vistaEmUso().escala;
    if (!contextoDesenho().calculandoLimites && contextoDesenho().superficie) {
        retanguloDesenho = {0, 0, contextoDesenho().superficie->largura(), contextoDesenho().superficie->altura()};
        pintarFundo(retanguloDesenho[0], retanguloDesenho[1], retanguloDesenho[2], retanguloDesenho[3],
                    ModoFundo::pintarRetangulo);
    }
    // The background picture lies under the grid and the document, on the
    // sketch only (not on printed pages or insets).
    desenharImagemFundo();
    // A simulation with its profiles switched off cuts on the bare grid.
    if (estadoSaidaNC.simulacaoAtiva && !botoesExibicao.perfisNaSimulacao) {
        contextoDesenho().larguraCaneta = 1;
        desenharGrade();
        return;
    }
    desenharTudo();
    if (botoesExibicao.detalhes) desenharDetalhes();
    if (botoesExibicao.extremidades) desenharExtremidades();
    if (!contextoDesenho().calculandoLimites) {
        atualizarTela();
        aplicarCaneta(0);
    }
}

void desenharTudo() {
    if (desenhoSuspenso) {
        plataforma::interacao().processarEventos(false);
        return;
    }
    contextoDesenho().larguraCaneta = 1;
    desenharGrade();
    desenharChapaTecnologia();
    if (documentoAtual.layersUsados > 0) {
        desenhandoLayerAtual = false;
        desenharGeometria();
    }
    desenhandoLayerAtual = true;
    desenharGeometria();
    // The simulation draws the paths itself while it runs.
    if (estadoSaidaNC.simulacaoAtiva) return;
    if (noArvoreMarcado("tec")) {
        contextoDesenho().corCaneta = parametrosSistema.coresSistema[12];
        desenharPercursoNaVista();
    }
}

void desenharGeometria() {
    if (!noArvoreMarcado("geo")) return;
    desenharHachuras();
    desenharTabelaLinhas();
    desenharTabelaCirculos();
    desenharTabelaPerfis();
    desenharOrigens();
    desenharTabelaConjuntos();
    desenharTabelaPontos();
    desenharTodasCotas();
}

void atualizarTela() {
    plataforma::Superficie* s = contextoDesenho().superficie;
    if (!s || !s->autoRedraw()) return;
    s->atualizar();
    const int32_t cor = contextoDesenho().corCaneta;
    desenhandoRealce = true;
    s->definirAutoRedraw(false);
    if (realceAtivo != 0) {
        contextoDesenho().corCaneta = parametrosSistema.coresSistema[8];
        desenharPercurso(perfilRealcado);
    }
    if (!elementosDestacados.empty()) {
        contextoDesenho().corCaneta = parametrosSistema.coresSistema[8];
        aplicarCaneta(1);
        for (const Elemento& e : elementosDestacados) desenharElementoNaVista(e, -1);
    }
    // The marks of a pick the windows hold: the notable points offered to a
    // waiting pick, the candidate entry points.
    if (servicosDesenho::desenharMarcasEscolha) servicosDesenho::desenharMarcasEscolha();
    if (contornoEncaixeVisivel()) {
        contextoDesenho().corCaneta = parametrosSistema.coresSistema[8];
        aplicarCaneta(1);
        tracarContornosPecaEncaixe();
    } else if (copiaMovelAtiva != 0 && perfilEmMovimento.elementosAtivos > 0) {
        contextoDesenho().corCaneta = parametrosSistema.coresSistema[8];
        desenharPercurso(perfilEmMovimento);
    }
    contextoDesenho().larguraCaneta = 1;
    contextoDesenho().corCaneta = cor;
    aplicarCaneta(1);
    s->definirAutoRedraw(true);
    desenhandoRealce = false;
}

void desenharElementoNaVista(const Elemento& e, int32_t cor) {
    if (cor != -1) {
        contextoDesenho().corCaneta = cor;
        aplicarCaneta(1);
    }
    bool desenhado = false;
    switch (e.tipo) {
        case 1: desenharElementoPonto(e); break;
        case 2:
        case 4: desenharElementoReta(e, desenhado, false); break;
        case 3: desenharElementoCirculo(e); break;
        case 6:
        case 7: {
            // The profile or set whose number ends the element's name.
            size_t inicio = e.nome.size();
            while (inicio > 0 && e.nome[inicio - 1] >= '0' && e.nome[inicio - 1] <= '9') --inicio;
            if (inicio == e.nome.size() || e.nome.size() - inicio > 9) break;
            const int32_t numero = std::stoi(e.nome.substr(inicio));
            const Documento& d = documentoAtual;
            if (e.tipo == 7) {
                desenharConjuntoNaVista(numero);
            } else if (numero >= 1 && numero < static_cast<int32_t>(d.tabelaPerfis.size())) {
                contextoDesenho().corCaneta = d.tabelaPerfis[static_cast<size_t>(numero)].cor;
                desenharPerfilNaVista(d.tabelaPerfis[static_cast<size_t>(numero)]);
            }
            break;
        }
        default: break;
    }
}

void desenharExtremidades() {
    contextoDesenho().corCaneta = corDeFundo() == 1 ? 0xFFFFFF : 0;
    aplicarCaneta(1);
    const Documento& d = documentoAtual;
    for (const auto* tabela : {&d.tabelaLinhas, &d.tabelaCirculos})
        for (size_t i = 1; i < tabela->size(); ++i) {
            const Elemento& e = (*tabela)[i];
            if (e.numero == 0 || !testarElementoVisivel(e)) continue;
            double x, y;
            for (int32_t qual : {1, 2}) {
                obterCoordenadasDoElemento(qual, e, x, y);
                desenharPonto(x, y, 0, 1);
            }
        }
}

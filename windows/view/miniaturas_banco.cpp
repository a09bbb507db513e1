// The bank viewer's page drawing: a measuring pass and a drawing pass per
// entry through the thumbnail view.
#include "windows/view/miniaturas_banco.h"

#include <algorithm>
#include <cmath>

#include "model/caixa_crescente.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/interrupcao.h"
#include "model/vistas.h"
#include "texts/texto.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"

namespace {

constexpr int32_t vistaMiniatura = 6;

// One pass over the entry's elements: measuring or drawing, as
// `contextoDesenho().calculandoLimites` says. Each element shows at its z and at its second
// level (the first extra value), joined by a vertical edge at its end.
void desenharElementosMiniatura(const Perfil& perfil) {
    const int32_t m = std::min<int32_t>(perfil.elementosAtivos, static_cast<int32_t>(perfil.elementos.size()));
    for (int32_t i = 0; i < m; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        contextoDesenho().estiloCaneta = 0;
        const double cor = std::fabs(e.valorAuxiliar());
        contextoDesenho().corCaneta = std::isfinite(cor) && cor < 16777216 ? static_cast<int32_t>(std::lround(cor)) : 0;
        aplicarCaneta(1);
        Elemento s, f;
        switch (e.tipo) {
            case 1:
                desenharPonto(e.x, e.y, e.zFim(), 1);
                desenharSegmento(e.x, e.y, e.z(), e.x, e.y, e.zFim());
                break;
            case 2:
                obterPontoDoElemento(1, e, s);
                obterPontoDoElemento(2, e, f);
                desenharSegmento(s.x, s.y, e.z(), f.x, f.y, e.z());
                desenharSegmento(s.x, s.y, e.zFim(), f.x, f.y, e.zFim());
                desenharSegmento(f.x, f.y, e.z(), f.x, f.y, e.zFim());
                break;
            case 3:
                obterPontoDoElemento(2, e, f);
                desenharArco(e.x, e.y, e.z(), e.raio, e.inicio, e.fim);
                desenharArco(e.x, e.y, e.zFim(), e.raio, e.inicio, e.fim);
                desenharSegmento(f.x, f.y, e.z(), f.x, f.y, e.zFim());
                break;
            default:
                break;
        }
    }
}

}  // namespace

void desenharMiniaturaPerfil(const Perfil& perfil, int32_t tipo) {
    vistaAtual = vistaMiniatura;
    Vista& v = vistas[vistaMiniatura];
    abrirLimites(v);
    if (tipo == bancoDispositivos) {
        v.anguloA = 30;
        v.anguloB = -60;
    }
    prepararVista();
    contextoDesenho().calculandoLimites = true;
    desenharElementosMiniatura(perfil);
    contextoDesenho().calculandoLimites = false;
    fecharLimites(v);
    double x1 = v.xMin, y1 = v.yMin, x2 = v.xMax, y2 = v.yMax;
    // A lone point has no extent: the window is fitted around it instead of
    // falling back on the default view, which may not hold it.
    if (x1 <= x2 && y1 <= y2 && x2 - x1 < 1e-9 && y2 - y1 < 1e-9) {
        x1 -= 10;
        x2 += 10;
        y1 -= 10;
        y2 += 10;
    }
    ampliarJanela(x1, y1, x2, y2);
    desenharElementosMiniatura(perfil);
    v.anguloA = 0;
    v.anguloB = 0;
}

std::array<std::string, 6> desenharPaginaBanco(const BancoPerfis& slot, int32_t tipo, int32_t pagina,
                                               const std::array<CelulaMiniatura, 6>& celulas) {
    std::array<std::string, 6> nomes;
    {
        // The cells are drawn on with a context of their own; the sketch's
        // surface and pen are not written.
        ContextoDesenho proprio = contextoDesenho();
        const ContextoEmUso emUso(proprio);
        const int32_t primeiro = std::max(0, pagina) * 6;
        vistaAtual = vistaMiniatura;
        vistas[vistaMiniatura].altura = 0;
        prepararVista();
        const int32_t contagem = std::clamp<int32_t>(slot.numEntradas(), 0,
                                                     static_cast<int32_t>(std::min(slot.perfis.size(), slot.nomes.size())));
        for (size_t i = 0; i < celulas.size(); ++i) {
            plataforma::Superficie* s = celulas[i].superficie;
            contextoDesenho().superficie = s;
            vistaAtual = vistaMiniatura;
            prepararVista();
            if (s) {
                s->semRecorte();
                s->preencherForma(0, 0, s->largura(), s->altura(), false, celulas[i].corFundo);
            }
            const int32_t entrada = primeiro + static_cast<int32_t>(i);
            if (entrada < contagem) {
                nomes[i] = aparar(slot.nomes[static_cast<size_t>(entrada)]);
                if (tipo == bancoSobras) contextoDesenho().larguraCaneta = 2;
                desenharMiniaturaPerfil(slot.perfis[static_cast<size_t>(entrada)], tipo);
                // Entries are stored about their reference point: the mark sits on it.
                desenharPonto(0, 0, 0, 2);
            }
            if (s) s->atualizar();
        }
        atualizarProgresso(0, 0, false);
    }
    vistaAtual = 0;
    prepararVista();
    return nomes;
}

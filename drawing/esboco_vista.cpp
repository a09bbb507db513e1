// The sketch as the stores see it (see esboco_vista.h).
#include "drawing/esboco_vista.h"

#include "model/caixa_crescente.h"
#include "kernel/geometry/elementos.h"
#include "model/documento.h"
#include "language/execucao_linhas.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/superficie.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/desenho_cotas.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"

namespace {

// A run that shows its drawing draws what it stores by whole redraws (see
// desenhoAdiado): each object drawn as stored would be drawn twice.
class EsbocoDaVista : public servicosGeometria::Esboco {
public:
    void desenharElemento(const Elemento& elemento, int32_t cor) override {
        // A colour of -1 keeps the pen as it stands; any other becomes the pen colour and stays in
        // the context after the call.
        if (!desenhoAdiado()) ::desenharElementoNaVista(elemento, cor);
    }
    void desenharPerfil(int32_t numero) override {
        if (desenhoAdiado()) return;
        const Documento& d = documentoAtual;
        // Profile numbers run from 1 to size - 1: with a table of 4 entries, 1 to 3 are drawn,
        // while 0 and 4 return without touching the pen.
        if (numero < 1 || numero >= static_cast<int32_t>(d.tabelaPerfis.size())) return;
        const Perfil& p = std::as_const(d.tabelaPerfis)[static_cast<size_t>(numero)];
        contextoDesenho().corCaneta = p.cor;
        ::desenharPerfilNaVista(p);
    }
    void desenharConjunto(int32_t numero) override {
        if (!desenhoAdiado()) ::desenharConjuntoNaVista(numero);
    }
    // A dimension of the table in the dimensions' colour and width.
    void desenharCota(int32_t numero) override {
        if (desenhoAdiado()) return;
        Documento& d = documentoAtual;
        if (numero < 1 || numero >= static_cast<int32_t>(d.tabelaCotas.size())) return;
        Cota& c = d.tabelaCotas[static_cast<size_t>(numero)];
        // The drawer below receives only the dimension record, so width and colour have to be set
        // before it is called.
        contextoDesenho().larguraCaneta = larguraDoTipo(10, 6);
        aplicarCorElemento(c.layer, parametrosSistema.coresSistema[10]);
        ::desenharCotaNaVista(c);
    }
    void iniciarLimites() override {
        // Opens the box on the view itself, not on a copy, because the drawing that follows widens
        // that same record while calculandoLimites is set.
        Vista& v = vistaEmUso();
        abrirLimites(v);
    }
    void definirCalculandoLimites(bool calculando) override { contextoDesenho().calculandoLimites = calculando; }
    void obterLimites(double& xMin, double& yMin, double& xMax, double& yMax) const override {
        // Works on a copy: closing the box changes only the copy, so the view's own box stays as
        // the pass left it.
        Vista v = vistaEmUso();
        fecharLimites(v);
        xMin = v.xMin, yMin = v.yMin, xMax = v.xMax, yMax = v.yMax;
    }
    // The leading :: is needed: without it the name would find this method and call itself without
    // end.
    void ampliarJanela(double x1, double y1, double x2, double y2) override { ::ampliarJanela(x1, y1, x2, y2); }
};

}  // namespace

servicosGeometria::Esboco& esbocoDaVista() {
    // Built on the first call, so even a caller running during static initialisation gets a
    // finished object.
    static EsbocoDaVista esboco;
    return esboco;
}

void desenharAlteracoes(const Publicacao& publicacao) { servicosGeometria::desenharPublicacao(publicacao, esbocoDaVista()); }

bool pontoVisivelNoDesenho(const Elemento& ponto) {
    if (!contextoDesenho().superficie) return false;
    double x, y, z;
    rotacionarParaVista(ponto.x, ponto.y, 0, x, y, z, 1);
    const int32_t px = converterXParaTela(x), py = converterYParaTela(y);
    // The far edges are exclusive: on a surface 800 pixels wide, columns 0 to 799 count as visible
    // and 800 does not.
    return px >= 0 && py >= 0 && px < contextoDesenho().superficie->largura() && py < contextoDesenho().superficie->altura();
}

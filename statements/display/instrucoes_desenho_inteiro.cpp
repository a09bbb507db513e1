// The statements ZERO, OBMP, WBMP and ABMP: their arguments read here, the
// stored records changed by the kernel, the view and the picture's place
// (model state) set here, the sketch asked to fit and redraw.
#include "statements/display/instrucoes_desenho_inteiro.h"

#include <cmath>

#include "kernel/profiles/transformacoes_desenho.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/imagem_fundo.h"
#include "model/linha_corrente.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "statements/display/servicos_vista.h"
#include "texts/erros.h"

namespace {

constexpr CodigoMensagem erroPontosCoincidentes{44};
constexpr CodigoMensagem erroPontoInexistente{86};
constexpr CodigoMensagem erroSintaxe{113};
constexpr double ausente = 999999;

// The stored point a statement's argument names by its number; reported
// (message 86) when there is none.
bool lerPonto(const LinhaPrograma& linha, int32_t k, Elemento& ponto) {
    const Token& token = linha.token(k);
    const double valor = std::nearbyint(token.valor);
    const Documento& d = documentoAtual;
    if (valor >= 1 && valor <= d.numPontos && valor < static_cast<double>(d.tabelaPontos.size())) {
        ponto = d.tabelaPontos[static_cast<size_t>(valor)];
        if (ponto.tipo == tipoPonto && ponto.numero >= 1) return true;
    }
    reportarErro(erroPontoInexistente, linha.texto, token.texto, "", true);
    return false;
}

// The sketch's view keeps showing the same part of the drawing, which moved
// by (-x, -y).
void seguirOrigem(double x, double y) {
    Vista& v = vistas[0];
    v.centroX = static_cast<float>(v.centroX - x);
    v.centroY = static_cast<float>(v.centroY - y);
    v.centroZ = 0;
}

// The view worked out again and fitted to the changed drawing.
void enquadrarDesenhoMudado() {
    prepararVistaDoEsboco();
    enquadrarEsboco();
}

}  // namespace

CodigoMensagem executarZERO(const LinhaPrograma& linha) {
    Elemento ponto;
    if (!lerPonto(linha, 2, ponto)) return erroPontoInexistente;
    const double x = ponto.x, y = ponto.y;
    moverOrigemDesenho(x, y);
    if (linha.tokensEmUso >= 3 && linha.token(3).valor < ausente) {
        const double a = linha.token(3).valor * piSistema / 180;
        if (a != 0) girarDesenho(a);
    }
    if (!linhaCorrente.executandoPrograma) {
        seguirOrigem(x, y);
        enquadrarDesenhoMudado();
    }
    redesenharEsboco();
    return 0;
}

CodigoMensagem executarOBMP(const LinhaPrograma& linha) {
    Elemento ponto;
    if (!lerPonto(linha, 2, ponto)) return erroPontoInexistente;
    moverOrigemDesenho(ponto.x, ponto.y);
    seguirOrigem(ponto.x, ponto.y);
    enquadrarDesenhoMudado();
    redesenharEsboco();
    imagemFundo.deslocamentoImagemX += ponto.x;
    imagemFundo.deslocamentoImagemY += ponto.y;
    return 0;
}

CodigoMensagem executarWBMP(const LinhaPrograma& linha) {
    EstadoImagemFundo& imagem = imagemFundo;
    if (imagem.alturaImagem == 0 || linha.tokensEmUso != 4) return 0;
    Elemento p1, p2;
    if (!lerPonto(linha, 2, p1) || !lerPonto(linha, 3, p2)) return erroPontoInexistente;
    double f = std::fabs(linha.token(4).valor) * parametrosSistema.fatorUnidade;
    if (!(f > 0) || !(f < ausente)) return 0;
    const double distancia = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (!(distancia > 0)) {
        reportarErro(erroPontosCoincidentes, linha.texto, linha.token(3).texto, "", true);
        return erroPontosCoincidentes;
    }
    f /= distancia;
    escalarDesenho(f);
    vistas[0].altura = static_cast<float>(vistas[0].altura * f);
    imagem.deslocamentoImagemX *= f;
    imagem.deslocamentoImagemY *= f;
    imagem.alturaImagem *= f;
    imagem.larguraImagem *= f;
    if (imagem.alturaImagemPixels > 0) imagem.milimetrosPorPixelImagem = imagem.alturaImagem / imagem.alturaImagemPixels;
    enquadrarDesenhoMudado();
    redesenharEsboco();
    return 0;
}

CodigoMensagem executarABMP(const LinhaPrograma& linha) {
    if (linha.tokensEmUso < 2 || !(std::fabs(linha.token(2).valor) < ausente)) {
        reportarErro(erroSintaxe, linha.texto, linha.token(linha.tokensEmUso).texto, "", true);
        return erroSintaxe;
    }
    const double theta = -linha.token(2).valor * piSistema / 180;
    if (theta == 0 || !std::isfinite(theta)) return 0;
    anguloImagemFundo = theta;
    girarDesenho(theta);
    enquadrarDesenhoMudado();
    redesenharEsboco();
    return 0;
}

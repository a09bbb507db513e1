// The statements ZERO, OBMP, WBMP and ABMP.
#include "windows/view/desenho_inteiro.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/indice_elementos.h"
#include "language/interpretador.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "kernel/profiles/transformacoes_desenho.h"
#include "texts/erros.h"
#include "windows/view/imagem_fundo.h"
#include "windows/view/redesenho.h"
#include "windows/view/transformacoes.h"
#include "windows/view/zoom.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroPontosCoincidentes{44};
constexpr CodigoMensagem erroPontoInexistente{86};
constexpr CodigoMensagem erroSintaxe{113};
// An argument of this size or more counts as not given: ZERO then leaves the turn out, WBMP
// changes nothing and ABMP reports a syntax error.
constexpr double ausente = 999999;

// The stored point a statement's argument names by its number; reported
// (message 86) when there is none.
bool lerPonto(const LinhaPrograma& linha, int32_t k, Elemento& ponto) {
    // Token 1 is the statement word, so the first argument is token 2.
    const Token& token = linha.token(k);
    const double valor = std::nearbyint(token.valor);
    const Documento& d = documentoAtual;
    // The range is tested while the number is still a double, so that a NaN, negative or huge
    // value is refused before the cast to an index.
    if (valor >= 1 && valor <= d.numPontos && valor < static_cast<double>(d.tabelaPontos.size())) {
        // The record is copied. The callers count on this: their point keeps its old coordinates
        // after a transform has changed the table.
        ponto = d.tabelaPontos[static_cast<size_t>(valor)];
        if (ponto.tipo == tipoPonto && ponto.numero >= 1) return true;
    }
    reportarErro(erroPontoInexistente, linha.texto, token.texto, "", true);
    return false;
}

bool emExecucao() { return linhaCorrente.executandoPrograma; }

}  // namespace

// The point is read again after the drawing has moved, so it must be a copy and not a reference
// into the point table, where the move would already have changed it.
void moverOrigemParaPonto(const Elemento& ponto) {
    moverOrigemDesenho(ponto.x, ponto.y);
    Vista& v = vistas[0];
    v.centroX = static_cast<float>(v.centroX - ponto.x);
    v.centroY = static_cast<float>(v.centroY - ponto.y);
    v.centroZ = 0;
    prepararVista();
    enquadrarTudo();
    redesenhar();
}

CodigoMensagem executarZERO(const LinhaPrograma& linha) {
    Elemento ponto;
    if (!lerPonto(linha, 2, ponto)) return erroPontoInexistente;
    const double x = ponto.x, y = ponto.y;
    // The move comes before the turn because the turn is about the origin. With point (10, 0) and
    // 90 degrees, a point at (10, 5) goes to (0, 5) and then to (-5, 0).
    moverOrigemDesenho(x, y);
    if (linha.numTokens >= 3 && linha.token(3).valor < ausente) {
        const double a = linha.token(3).valor * piSistema / 180;
        if (a != 0) girarDesenho(a);
    }
    // During a program run the view keeps its centre and size; only the redraw below takes place.
    if (!emExecucao()) {
        Vista& v = vistas[0];
        v.centroX = static_cast<float>(v.centroX - x);
        v.centroY = static_cast<float>(v.centroY - y);
        v.centroZ = 0;
        prepararVista();
        enquadrarTudo();
    }
    redesenhar();
    return 0;
}

CodigoMensagem executarOBMP(const LinhaPrograma& linha) {
    Elemento ponto;
    if (!lerPonto(linha, 2, ponto)) return erroPontoInexistente;
    moverOrigemParaPonto(ponto);
    // The local copy still holds the point's coordinates from before the move, which is the
    // distance the picture's offset needs.
    imagemFundo.deslocamentoImagemX += ponto.x;
    imagemFundo.deslocamentoImagemY += ponto.y;
    return 0;
}

CodigoMensagem executarWBMP(const LinhaPrograma& linha) {
    EstadoImagemFundo& imagem = imagemFundo;
    if (imagem.alturaImagem == 0 || linha.numTokens != 4) return 0;
    Elemento p1, p2;
    if (!lerPonto(linha, 2, p1) || !lerPonto(linha, 3, p2)) return erroPontoInexistente;
    double f = std::fabs(linha.token(4).valor) * parametrosSistema.fatorUnidade;
    // Both tests are written as negations so that a NaN length also ends here.
    if (!(f > 0) || !(f < ausente)) return 0;
    const double distancia = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (!(distancia > 0)) {
        reportarErro(erroPontosCoincidentes, linha.texto, linha.token(3).texto, "", true);
        return erroPontosCoincidentes;
    }
    // The length becomes a ratio: points 50 apart with a wanted length of 200 give a factor of 4.
    f /= distancia;
    escalarDesenho(f);
    vistas[0].altura = static_cast<float>(vistas[0].altura * f);
    // Offset and size take the same factor as the drawing, which keeps the picture in register
    // with it.
    imagem.deslocamentoImagemX *= f;
    imagem.deslocamentoImagemY *= f;
    imagem.alturaImagem *= f;
    imagem.larguraImagem *= f;
    // The pixel count stays the same, so the size of one pixel follows from the new height: 300
    // over 1000 pixels gives 0.3.
    if (imagem.alturaImagemPixels > 0) imagem.milimetrosPorPixelImagem = imagem.alturaImagem / imagem.alturaImagemPixels;
    prepararVista();
    enquadrarTudo();
    redesenhar();
    return 0;
}

CodigoMensagem executarABMP(const LinhaPrograma& linha) {
    // The count is tested first, so token 2 is read only when the line has one.
    if (linha.numTokens < 2 || !(std::fabs(linha.token(2).valor) < ausente)) {
        reportarErro(erroSintaxe, linha.texto, linha.token(linha.numTokens).texto, "", true);
        return erroSintaxe;
    }
    // The sign is reversed because the transform turns counter-clockwise for positive angles: 90
    // degrees becomes minus half of pi.
    const double theta = -linha.token(2).valor * piSistema / 180;
    if (theta == 0 || !std::isfinite(theta)) return 0;
    anguloImagemFundo = theta;
    girarDesenho(theta);
    prepararVista();
    enquadrarTudo();
    redesenhar();
    return 0;
}

// The whole-drawing transforms and the statements ZERO, OBMP, WBMP and ABMP.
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
#include "kernel/profiles/transformacoes.h"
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
constexpr double ausente = 999999;

// Applies `mudar` to every point, line and circle record of the document and
// brings the derived boxes and polygons up to date.
template <typename Mudar>
void transformarDocumento(Mudar mudar) {
    auto elemento = [&mudar](Elemento& e) {
        if (e.tipo >= tipoPonto && e.tipo <= tipoCirculo) mudar(e);
    };
    auto lista = [&elemento](std::vector<Elemento>& elementos, int32_t quantidade) {
        const int32_t n = std::clamp<int32_t>(quantidade, 0, static_cast<int32_t>(elementos.size()));
        for (int32_t i = 0; i < n; ++i) elemento(elementos[static_cast<size_t>(i)]);
    };
    Documento& d = documentoAtual;
    for (auto* tabela : {&d.tabelaPontos, &d.tabelaLinhas, &d.tabelaCirculos})
        for (size_t i = 1; i < tabela->size(); ++i) elemento((*tabela)[i]);
    indiceElementos::esquecer();
    for (auto [k, p] : d.tabelaPerfis.faixa(1, static_cast<int64_t>(d.tabelaPerfis.size()))) {
        if (p.numElementos == 0 && p.numAuxiliares == 0) continue;
        lista(p.elementos, std::abs(p.numElementos));
        lista(p.auxiliares, p.numAuxiliares);
        if (p.numElementos <= 0) continue;
        atualizarCaixasPerfil(p);
        calcularPoligonoPerfil(static_cast<int32_t>(k));
    }
    for (size_t k = 1; k < d.tabelaConjuntos.size(); ++k) {
        ConjuntoPontos& c = d.tabelaConjuntos[k];
        if (c.numPontos <= 0) continue;
        lista(c.pontos, c.numPontos);
        calcularCaixaConjunto(static_cast<int32_t>(k));
    }
    for (size_t k = 1; k < d.tabelaCotas.size(); ++k) {
        Cota& c = d.tabelaCotas[k];
        if (c.nome.empty()) continue;
        elemento(c.elemento1);
        elemento(c.elemento2);
    }
    for (size_t k = 1; k < d.pontosEntrada.size(); ++k) elemento(d.pontosEntrada[k].ponto);
}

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

bool emExecucao() { return linhaCorrente.executandoPrograma; }

}  // namespace

void moverOrigemDesenho(double dx, double dy) {
    transformarDocumento([dx, dy](Elemento& e) { transformarElemento(e, 0, dx, dy, 0, 0, 1, 1, 1, 1); });
}

void girarDesenho(double angulo) {
    transformarDocumento([angulo](Elemento& e) { transformarElemento(e, angulo, 0, 0, 0, 0, 1, 1, 1, 1); });
}

void escalarDesenho(double fator) {
    transformarDocumento([fator](Elemento& e) { transformarElemento(e, 0, 0, 0, 0, 0, fator, fator, 1, 1); });
}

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
    moverOrigemDesenho(x, y);
    if (linha.numTokens >= 3 && linha.token(3).valor < ausente) {
        const double a = linha.token(3).valor * piSistema / 180;
        if (a != 0) girarDesenho(a);
    }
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
    prepararVista();
    enquadrarTudo();
    redesenhar();
    return 0;
}

CodigoMensagem executarABMP(const LinhaPrograma& linha) {
    if (linha.numTokens < 2 || !(std::fabs(linha.token(2).valor) < ausente)) {
        reportarErro(erroSintaxe, linha.texto, linha.token(linha.numTokens).texto, "", true);
        return erroSintaxe;
    }
    const double theta = -linha.token(2).valor * piSistema / 180;
    if (theta == 0 || !std::isfinite(theta)) return 0;
    anguloImagemFundo = theta;
    girarDesenho(theta);
    prepararVista();
    enquadrarTudo();
    redesenhar();
    return 0;
}

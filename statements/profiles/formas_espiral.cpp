// The Archimedean spiral shape: the radius runs linearly with the angle, and
// the curve becomes a chain of arcs, each tangent to the one before, whose
// ends lie exactly on the spiral.
#include "statements/profiles/formas_espiral.h"

#include <cmath>
#include <string>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "texts/codigo_mensagem.h"

using namespace formas;

namespace {
constexpr CodigoMensagem mensagemRaioNulo{92};
// Arcs flatter than this are written as lines.
constexpr double raioMaximoArco = 10000;
// The steps bound the element list: a sweep of millions of tiny increments
// would exhaust the memory before the chain ended.
constexpr double passosMaximo = 100000;
}  // namespace

CodigoMensagem executarESPIRAL(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double raioInicial = 0, raioFinal = 0, anguloInicial = 0, anguloFinal = 0, incremento = 0;
    bool temCentro = false;
    Elemento centro;
    // A keyword written without a value (an empty dialog row) gives nothing,
    // rather than the absent-value marker as a measure.
    const CodigoMensagem lidos = lerMedidasForma(linha, 3, {
        {kw::PFESC_RI, absolutoEm(raioInicial)},
        {kw::PFESC_RF, absolutoEm(raioFinal)},
        {kw::PFESC_AI, anguloEm(anguloInicial)},
        {kw::PFESC_AF, anguloEm(anguloFinal)},
        {kw::PFESC_IA, anguloEm(incremento)},
        {kw::ELEM_P, [&](Token& t) {
             const Elemento p = obterElementoPLC(tipoPonto, inteiro(t.valor), true);
             temCentro = p.tipo != tipoVazio;
             if (temCentro) centro = p;
             return 0;
         }},
    });
    if (lidos != 0) return lidos;
    if (raioInicial == 0) return falhar(mensagemRaioNulo, linha.texto, linha.token(3).texto);
    if (raioFinal == 0) return falhar(mensagemRaioNulo, linha.texto, linha.token(4).texto);
    if (!temCentro) return falhar(mensagemPontoInexistente, linha.texto, linha.token(8).texto);
    if (incremento == 0) incremento = 1;
    const double varredura = anguloFinal - anguloInicial;
    // Without a sweep the points lie on one ray and no turning sense exists.
    const double passosLidos = std::fabs(varredura) / std::fabs(incremento);
    if (varredura == 0 || !(passosLidos <= passosMaximo) || !std::isfinite(raioInicial) ||
        !std::isfinite(raioFinal))
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    int32_t n = inteiro(passosLidos);
    if (n < 3) n = 3;
    if (n % 2 != 0) ++n;
    const double d = varredura / n, dR = (raioFinal - raioInicial) / n;
    const double a0 = anguloInicial + anguloOrigemAtual();
    auto ponto = [&](double raio, double angulo) {
        return criarPontoXYZ(centro.x + raio * std::cos(angulo), centro.y + raio * std::sin(angulo), 0);
    };
    auto pontoEspiral = [&](int32_t i) { return ponto(raioInicial + i * dR, a0 + i * d); };
    // The start tangent: that of the circle through the spiral just before
    // and just after its first point.
    Elemento circulo;
    Elemento anterior = pontoEspiral(0);
    if (criarCirculoPorTresPontos(ponto(raioInicial - dR / 10, a0 - d / 10), anterior,
                                  ponto(raioInicial + dR / 10, a0 + d / 10), circulo) != 0)
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    const double sentido0 = circulo.raio >= 0 ? 1 : -1;
    double tx = -(anterior.y - circulo.y) * sentido0, ty = (anterior.x - circulo.x) * sentido0;
    Perfil perfil;
    iniciarElementos(perfil);
    for (int32_t i = 1; i <= n; ++i) {
        const Elemento atual = pontoEspiral(i);
        const double comprimentoT = std::hypot(tx, ty);
        if (comprimentoT > 0) tx /= comprimentoT, ty /= comprimentoT;
        // The arc tangent to the previous element at its end, through the
        // next point: its centre lies on the normal, on the side the chord
        // turns to (positive radius: counter-clockwise).
        const double cx = atual.x - anterior.x, cy = atual.y - anterior.y;
        const double desvio = cx * -ty + cy * tx;
        const double corda2 = cx * cx + cy * cy;
        const double raio = desvio != 0 ? corda2 / (2 * desvio) : 0;
        Elemento e;
        if (desvio == 0 || !(std::fabs(raio) <= raioMaximoArco)) {
            if (criarRetaPorDoisPontos(anterior, atual, e) != 0) continue;
            ajustarLimiteDoElemento(1, e, anterior);
            ajustarLimiteDoElemento(2, e, atual);
            // After a straight element the chain goes on along it.
            tx = cx, ty = cy;
        } else {
            e = criarPontoXYZ(anterior.x - ty * raio, anterior.y + tx * raio, 0);
            e.tipo = tipoCirculo;
            e.raio = raio;
            ajustarLimiteDoElemento(1, e, anterior, true);
            ajustarLimiteDoElemento(2, e, atual, true);
            const double s = raio > 0 ? 1 : -1;
            tx = -(atual.y - e.y) * s, ty = (atual.x - e.x) * s;
        }
        e.definicao.clear();
        anexarElemento(perfil, e);
        anterior = atual;
    }
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaESPIRAL(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    std::string texto = r[0] + ", " + palavraChave(kw::FORMA_ESP);
    for (int32_t i = 1; i <= 5; ++i) texto += ", " + palavraChave(kw::naLinhaDe(kw::PFESC, 5 + i)) + r[static_cast<size_t>(i)];
    return texto + ", " + r[6];
}

std::vector<std::string> lerRespostasESPIRAL(const std::string& texto) {
    return lerRespostasForma(
        texto, {{kw::PFESC_RI, 1}, {kw::PFESC_RF, 2}, {kw::PFESC_AI, 3}, {kw::PFESC_AF, 4}, {kw::PFESC_IA, 5}}, 6,
        false);
}

// The ellipse shape: curvature circles of the ellipse at evenly spaced
// parameters alternate with circles tangent to both neighbours over one
// quarter, which is then mirrored about both axes.
#include "statements/profiles/formas_elipse.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/argumentos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "kernel/profiles/curvas_pontos.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"

using namespace formas;

namespace {
// Arcs per quadrant beyond this would exhaust the memory before the chain
// was built; no drawing needs them.
constexpr double arcosMaximo = 10000;

Elemento primeiraIntersecao(const Elemento& a, const Elemento& b, bool& achou) {
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    achou = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, true) > 0;
    return s1;
}

// The measures of both forms: half axes from the width and height (or the
// lengths), the axis angle, the arcs per quadrant and the centre point (the
// origin when it does not exist). Words the table does not name are passed over.
void lerMedidasElipse(LinhaPrograma& linha, double& a, double& b, double& angulo, double& arcos, Elemento& centro) {
    auto semiEixo = [](double& campo) {
        return [&campo](Token& t) {
            campo = std::fabs(t.valor / 2) * parametrosSistema.fatorUnidade;
            return 0;
        };
    };
    RegrasArgumentos regras;
    regras.desconhecido = [](const Token&) { return 0; };
    lerArgumentos(linha, {
        {kw::MEDIDA_B, semiEixo(a)},
        {kw::DL, semiEixo(a)},
        {kw::MEDIDA_H, semiEixo(b)},
        {kw::DT, semiEixo(b)},
        {kw::ENT_A, [&angulo](Token& t) {
             angulo = t.valor == valorAusente ? 0 : t.valor / 180 * piSistema;
             return 0;
         }},
        {kw::APQ, valorEm(arcos)},
        {kw::ELEM_P, [&centro](Token& t) {
             const Elemento p = obterElementoPLC(tipoPonto, inteiro(t.valor), true);
             centro = p.tipo != tipoVazio ? p : criarPontoXYZ(0, 0, 0);
             return 0;
         }},
    }, regras);
}

CodigoMensagem executarElipsePorQuadrante(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double a = 0, b = 0, angulo = 0, arcos = 0;
    Elemento centro = criarPontoXYZ(0, 0, 0);
    lerMedidasElipse(linha, a, b, angulo, arcos, centro);
    if (a == 0 || b == 0) return 1;
    if (!std::isfinite(a) || !std::isfinite(b) || !(std::fabs(arcos) <= arcosMaximo) ||
        !(std::max(a, b) / std::min(a, b) <= arcosMaximo))
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    int32_t q = inteiro(arcos);
    if (b == a) {
        b = a - toleranciaGeometrica / 2;
        q = 1;
    }
    const int32_t razao = inteiro(a >= b ? a / b : b / a);
    int32_t n = std::max(q, razao);
    if (n % 2 != 0) ++n;
    const double s = (piSistema / 2) / n;
    const double t = angulo + anguloOrigemAtual();
    const double ux = std::cos(t), uy = std::sin(t), wx = -std::sin(t), wy = std::cos(t);
    auto ponto = [&](double tau) {
        return criarPontoXYZ(centro.x + a * std::cos(tau) * ux + b * std::sin(tau) * wx,
                             centro.y + a * std::cos(tau) * uy + b * std::sin(tau) * wy, 0);
    };
    auto curvatura = [&](double tau, Elemento& c) {
        if (criarCirculoPorTresPontos(ponto(tau - s / 32), ponto(tau), ponto(tau + s / 32), c) != 0) return false;
        c.tipo = tipoCirculo;
        return true;
    };
    std::vector<Elemento> arco(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i <= n; i += 2)
        if (!curvatura(i * s, arco[static_cast<size_t>(i)])) return falhar(mensagemValoresImpossiveis, linha.texto, "");
    for (int32_t i = 1; i < n; i += 2) {
        Elemento& atual = arco[static_cast<size_t>(i)];
        Elemento& antes = arco[static_cast<size_t>(i) - 1];
        Elemento& depois = arco[static_cast<size_t>(i) + 1];
        if (!curvatura(i * s, atual)) return falhar(mensagemValoresImpossiveis, linha.texto, "");
        Elemento tangente = atual;
        bool achou1 = false, achou2 = false;
        Elemento p1, p2;
        if (calcularConcordanciaCirculos(antes, depois, tangente, 1) == 0 && tangente.tipo == tipoCirculo) {
            p1 = primeiraIntersecao(antes, tangente, achou1);
            p2 = primeiraIntersecao(tangente, depois, achou2);
        }
        if (achou1 && achou2) {
            atual = tangente;
        } else {
            // Neighbours too alike for a circle tangent to both (an ellipse
            // close to a circle): the arcs meet on the ellipse halfway
            // between their parameters, so the chain still closes.
            p1 = ponto((i - 0.5) * s);
            p2 = ponto((i + 0.5) * s);
        }
        ajustarLimiteDoElemento(2, antes, p1, true);
        ajustarLimiteDoElemento(1, atual, p1, true);
        ajustarLimiteDoElemento(2, atual, p2, true);
        ajustarLimiteDoElemento(1, depois, p2, true);
    }
    ajustarLimiteDoElemento(1, arco[0], ponto(0), true);
    Elemento eixoMaior, eixoMenor;
    criarRetaPorDoisPontos(centro, ponto(0), eixoMaior);
    criarRetaPorDoisPontos(centro, ponto(piSistema / 2), eixoMenor);
    Elemento inicioN, espelhado;
    obterPontoDoElemento(1, arco[static_cast<size_t>(n)], inicioN);
    espelharPonto(inicioN, eixoMenor, espelhado);
    ajustarLimiteDoElemento(2, arco[static_cast<size_t>(n)], espelhado, true);
    auto refletido = [](const Elemento& e, const Elemento& eixo) {
        Elemento r;
        espelharPorTipo(e, eixo, r);
        inverterElemento(r);
        return r;
    };
    for (int32_t i = n - 1; i >= 0; --i) arco.push_back(refletido(arco[static_cast<size_t>(i)], eixoMenor));
    const size_t k = arco.size();
    // The arc at the far vertex starts where the one before it ends; its end
    // mirrors that point about the major axis.
    Elemento juncao;
    obterPontoDoElemento(1, arco[k - 1], juncao);
    espelharPonto(juncao, eixoMaior, espelhado);
    ajustarLimiteDoElemento(2, arco[k - 1], espelhado, true);
    for (size_t i = k - 1; i-- > 0;) arco.push_back(refletido(arco[i], eixoMaior));
    Perfil perfil;
    iniciarElementos(perfil);
    for (Elemento& e : arco) {
        if (!(calcularComprimentoDoElemento(e) > toleranciaGeometrica)) continue;
        e.definicao.clear();
        anexarElemento(perfil, e);
    }
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

// The plain form: evenly spaced points over the upper half become a
// multiarc chain, mirrored about the major axis.
CodigoMensagem executarElipsePorPontos(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double a = 0, b = 0, angulo = 0, arcos = 0;
    Elemento centro = criarPontoXYZ(0, 0, 0);
    lerMedidasElipse(linha, a, b, angulo, arcos, centro);
    if (a == 0 || b == 0) return 1;
    // The point count grows with the ratio of the axes; a ratio beyond any
    // drawing would exhaust the memory before the chain was built.
    if (!std::isfinite(a) || !std::isfinite(b) || !(std::max(a, b) / std::min(a, b) <= arcosMaximo))
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    int32_t n = inteiro(8 * (a >= b ? a / b : b / a));
    if (n % 4 != 0) n += 4 - n % 4;
    const double t = angulo + anguloOrigemAtual();
    const double ux = std::cos(t), uy = std::sin(t), wx = -std::sin(t), wy = std::cos(t);
    auto ponto = [&](double tau) {
        return criarPontoXYZ(centro.x + a * std::cos(tau) * ux + b * std::sin(tau) * wx,
                             centro.y + a * std::cos(tau) * uy + b * std::sin(tau) * wy, 0);
    };
    std::vector<Elemento> pontos;
    for (int32_t k = 0; k <= n; ++k) pontos.push_back(ponto(k * piSistema / n));
    Perfil metade;
    if (construirPoliarc(pontos, static_cast<int32_t>(pontos.size()), -1, "", metade) != 0 || metade.elementosAtivos == 0)
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    const int32_t m = metade.elementosAtivos;
    ajustarLimiteDoElemento(1, metade.elementos[0], ponto(0), true);
    ajustarLimiteDoElemento(2, metade.elementos[static_cast<size_t>(m) - 1], ponto(piSistema), true);
    Elemento eixoMaior;
    criarRetaPorDoisPontos(centro, ponto(0), eixoMaior);
    Perfil perfil;
    iniciarElementos(perfil);
    for (int32_t i = 0; i < m; ++i) anexarElemento(perfil, metade.elementos[static_cast<size_t>(i)]);
    for (int32_t i = m - 1; i >= 0; --i) {
        Elemento r;
        espelharPorTipo(metade.elementos[static_cast<size_t>(i)], eixoMaior, r);
        inverterElemento(r);
        anexarElemento(perfil, r);
    }
    return guardarForma(numero, perfil, "", linha.texto);
}
}  // namespace

CodigoMensagem executarElipse(LinhaPrograma& linha) {
    for (int32_t k = 3; k <= linha.tokensEmUso && static_cast<size_t>(k) < linha.tokens.size(); ++k)
        if (ehPalavraChave(linha.tokens[static_cast<size_t>(k)], kw::APQ)) return executarElipsePorQuadrante(linha);
    return executarElipsePorPontos(linha);
}

std::string comporLinhaElipse(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    if (r.size() < 22) r.resize(22);
    if (r[3].empty()) r[3].assign(1, '0');
    std::string texto = r[0] + ", " + palavraChave(kw::ELIP) + ", " + palavraChave(kw::MEDIDA_B) + r[1] + ", " +
                        palavraChave(kw::MEDIDA_H) + r[2] + ", " + palavraChave(kw::ENT_A) + r[3] + ", " + r[4];
    if (!r[21].empty()) texto += ", " + palavraChave(kw::APQ) + r[21];
    return texto;
}

std::vector<std::string> lerRespostasELIPSE(const std::string& texto) {
    std::vector<std::string> r =
        lerRespostasForma(texto, {{kw::MEDIDA_B, 1}, {kw::MEDIDA_H, 2}, {kw::ENT_A, 3}}, 4, false);
    if (r.empty()) return r;
    r.resize(22);
    LinhaPrograma linha;
    linha.texto = texto;
    analisarLinha(linha, false);
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k)
        if (ehPalavraChave(linha.token(k), kw::APQ)) r[21] = linha.token(k).sufixo;
    return r;
}

// The cam shape: an open profile read as a lift diagram (distance along the
// chord from its first to its last point as the angle, height as added
// radius) wrapped around a centre, each element becoming one arc.
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/formas_curvas.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"

using namespace formas;

CodigoMensagem executarPFCAME(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double r0 = 0, a1 = 0, a2 = 0;
    int32_t fonte = 0;
    bool temCentro = false;
    Elemento centro;
    auto radianosEm = [](double& campo) {
        return [&campo](Token& t) {
            campo = t.valor * piSistema / 180;
            return 0;
        };
    };
    const CodigoMensagem lidos = lerMedidasForma(linha, 3, {
        {kw::ELEM_PF, [&](Token& t) {
             fonte = inteiro(t.valor);
             return 0;
         }},
        {kw::PFESC_RI, absolutoEm(r0)},
        {kw::PFESC_AI, radianosEm(a1)},
        {kw::PFESC_AF, radianosEm(a2)},
        {kw::ELEM_P, [&](Token& t) -> CodigoMensagem {
             // One message for a missing point: the lookup stays silent.
             const Elemento p = obterElementoPLC(tipoPonto, inteiro(t.valor), false);
             if (p.tipo == tipoVazio) return falhar(mensagemPontoInexistente, linha.texto, t.texto);
             centro = p;
             temCentro = true;
             return 0;
         }},
    });
    if (lidos != 0) return lidos;
    if (!temCentro) return falhar(mensagemPontoInexistente, linha.texto, linha.token(linha.tokensEmUso + 1).texto);
    a1 += anguloOrigemAtual();
    a2 += anguloOrigemAtual();
    // The source must be a stored profile with elements; its first and last
    // points must differ, or the development has no length to divide by.
    const auto& perfis = documentoAtual.tabelaPerfis;
    if (fonte < 1 || !existePerfil(fonte) || static_cast<size_t>(fonte) >= perfis.size())
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    const Perfil origem = perfis[static_cast<size_t>(fonte)];
    const int32_t total = emUso(origem);
    if (total < 1 || !std::isfinite(r0) || !std::isfinite(a1) || !std::isfinite(a2))
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    Elemento s, t;
    obterPontoDoElemento(1, origem.elementos[0], s);
    obterPontoDoElemento(2, origem.elementos[static_cast<size_t>(total) - 1], t);
    const double comprimento = std::hypot(t.x - s.x, t.y - s.y);
    if (!(comprimento > 0)) return falhar(mensagemValoresImpossiveis, linha.texto, "");
    const double varredura = a2 - a1;
    auto imagem = [&](const Elemento& p) {
        const double a = a1 + varredura * (p.x - s.x) / comprimento, r = r0 + (p.y - s.y);
        return criarPontoXYZ(centro.x + r * std::cos(a), centro.y + r * std::sin(a), 0);
    };
    Perfil perfil;
    iniciarElementos(perfil);
    for (int32_t i = 0; i < total; ++i) {
        const Elemento& e = origem.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto) continue;
        Elemento pi, pf, pm;
        obterPontoDoElemento(1, e, pi);
        obterPontoDoElemento(2, e, pf);
        obterPontoDoElemento(3, e, pm);
        const Elemento a = imagem(pi), b = imagem(pm), c = imagem(pf);
        Elemento novo;
        if (criarCirculoPorTresPontos(a, b, c, novo) == 0) {
            novo.tipo = tipoCirculo;
        } else if (criarRetaPorDoisPontos(a, c, novo) != 0) {
            // An element whose images coincide leaves nothing to draw.
            continue;
        }
        ajustarLimiteDoElemento(1, novo, a);
        ajustarLimiteDoElemento(2, novo, c);
        novo.definicao.clear();
        anexarElemento(perfil, novo);
    }
    // A source whose every image falls on one point (all at radius 0)
    // leaves no cam; the store would refuse the empty list without a word.
    if (perfil.elementosAtivos == 0) return falhar(mensagemValoresImpossiveis, linha.texto, "");
    normalizarArcosPerfil(perfil);
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaPFCAME(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    return r[0] + ", " + palavraChave(kw::CAME) + ", " + r[1] + ", " + palavraChave(kw::PFESC_RI) + r[2] + ", " +
           palavraChave(kw::PFESC_AI) + r[3] + ", " + palavraChave(kw::PFESC_AF) + r[4] + ", " + r[5];
}

std::vector<std::string> lerRespostasPFCAME(const std::string& texto) {
    std::vector<std::string> r =
        lerRespostasForma(texto, {{kw::PFESC_RI, 2}, {kw::PFESC_AI, 3}, {kw::PFESC_AF, 4}}, 5, false);
    if (r.empty()) return r;
    LinhaPrograma linha;
    linha.texto = texto;
    analisarLinha(linha, false);
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k)
        if (ehPalavraChave(linha.token(k), kw::ELEM_PF)) r[1] = linha.token(k).texto;
    return r;
}

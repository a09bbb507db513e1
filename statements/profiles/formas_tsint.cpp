// The t-sin(t) cam rise curve: around a centre the radius follows the
// cycloidal law between two radii, built as arcs through three points each.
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

namespace {
// The steps bound the element list: millions of tiny increments would
// exhaust the memory before the chain was built.
constexpr double passosMaximo = 100000;
}  // namespace

CodigoMensagem executarTSINT(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double r1 = 0, r2 = 0, a1 = 0, a2 = 0, incremento = 0;
    Elemento centro = criarPontoXYZ(0, 0, 0);
    // Degrees as radians in this shape's order of operations.
    auto radianosEm = [](double& campo) {
        return [&campo](Token& t) {
            campo = t.valor * piSistema / 180;
            return 0;
        };
    };
    // A keyword without a value (an empty dialog row) gives nothing.
    const CodigoMensagem lidos = lerMedidasForma(linha, 3, {
        {kw::PFESC_RI, absolutoEm(r1)},
        {kw::PFESC_RF, absolutoEm(r2)},
        {kw::PFESC_AI, radianosEm(a1)},
        {kw::PFESC_AF, radianosEm(a2)},
        {kw::PFESC_IA, radianosEm(incremento)},
        {kw::ELEM_P, [&](Token& t) {
             const Elemento p = obterElementoPLC(tipoPonto, inteiro(t.valor), true);
             centro = p.tipo != tipoVazio ? p : criarPontoXYZ(0, 0, 0);
             return 0;
         }},
    });
    if (lidos != 0) return lidos;
    // Without a sweep or an increment the step count divides by zero.
    const double passosLidos = std::fabs(a2 - a1) / std::fabs(incremento);
    if (a2 == a1 || incremento == 0 || !(passosLidos <= passosMaximo) || !std::isfinite(r1) || !std::isfinite(r2))
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    int32_t n = inteiro(passosLidos);
    if (n < 3) n = 3;
    const int32_t passos = 2 * n;
    const double d = (a2 - a1) / passos, w = anguloOrigemAtual();
    std::vector<Elemento> q(static_cast<size_t>(passos) + 1);
    for (int32_t h = 0; h <= passos; ++h) {
        const double t = doisPiSistema * h / passos, a = a1 + w + h * d;
        const double r = ((t - std::sin(t)) / piSistema) * (r2 - r1) / 2 + r1;
        q[static_cast<size_t>(h)] = criarPontoXYZ(centro.x + r * std::cos(a), centro.y + r * std::sin(a), 0);
    }
    Perfil perfil;
    iniciarElementos(perfil);
    for (int32_t i = 0; i + 2 <= passos; i += 2) {
        const Elemento& a = q[static_cast<size_t>(i)];
        const Elemento& b = q[static_cast<size_t>(i) + 1];
        const Elemento& c = q[static_cast<size_t>(i) + 2];
        // Three aligned points (a radius law that runs straight) give a line;
        // coincident ones (both radii 0) give no curve at all.
        if (acrescentarArcoTresPontos(a, b, c, perfil) == 0) continue;
        Elemento reta;
        if (criarRetaPorDoisPontos(a, c, reta) != 0 || std::hypot(c.x - a.x, c.y - a.y) == 0)
            return falhar(mensagemValoresImpossiveis, linha.texto, "");
        ajustarLimiteDoElemento(1, reta, a);
        ajustarLimiteDoElemento(2, reta, c);
        anexarElemento(perfil, reta);
    }
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaTSINT(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    std::string texto = r[0] + ", " + palavraChave(kw::TSINT);
    for (int32_t i = 1; i <= 5; ++i) texto += ", " + palavraChave(kw::naLinhaDe(kw::PFESC, 5 + i)) + r[static_cast<size_t>(i)];
    return texto + ", " + r[6];
}

std::vector<std::string> lerRespostasTSINT(const std::string& texto) {
    // The line keeps its name: the statements that name its profile still find it.
    return lerRespostasForma(
        texto, {{kw::PFESC_RI, 1}, {kw::PFESC_RF, 2}, {kw::PFESC_AI, 3}, {kw::PFESC_AF, 4}, {kw::PFESC_IA, 5}}, 6,
        false);
}

// The parabola shape: the right half of the parabola becomes a chain of arcs,
// each tangent to the one before and ending on the curve, and the left half
// its mirror image about the axis.
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "statements/profiles/formas_curvas.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"

using namespace formas;

namespace {
// More arcs than any drawing needs would only exhaust the memory.
constexpr int32_t arcosMaximo = 10000;
}  // namespace

CodigoMensagem criarPerfilParabola(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double b = 0, h = 0, angulo = 0;
    int32_t m = 16;
    Elemento referencia = criarPontoXYZ(0, 0, 0);
    // The point's existence is checked by its reader, which names it after the line.
    const CodigoMensagem r = lerArgumentosForma(linha, {
        {kw::ELEM_P, [&](Token& t) -> CodigoMensagem {
             const Elemento p = obterElementoPLC(tipoPonto, inteiro(t.valor), false);
             if (p.tipo == tipoVazio) return falhar(mensagemPontoInexistente, linha.texto, t.texto);
             referencia = p;
             return 0;
         }},
        {kw::MEDIDA_B, valorEm(b)},
        {kw::MEDIDA_H, valorEm(h)},
        {kw::ENT_A, anguloEm(angulo)},
        {kw::MEDIDA_NL, [&](Token& t) {
             m = inteiro(t.valor);
             return 0;
         }},
    }, validarPelaCelula(true), true);
    if (r != 0) return r;
    // A width of 0 leaves no step to sample with, a height of 0 no curve,
    // and more arcs than a profile needs would exhaust the memory.
    if (b == 0 || h == 0 || !std::isfinite(b) || !std::isfinite(h) || m < 1 || m > arcosMaximo)
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    const double ux = std::cos(angulo), uy = std::sin(angulo), nx = -uy, ny = ux;
    const double hb = b / 2, s = b / (2.0 * m);
    const Elemento apice = criarPontoXYZ(referencia.x + hb * ux, referencia.y + hb * uy, 0);
    std::vector<Elemento> pontos(static_cast<size_t>(m) + 2);
    for (int32_t i = 0; i <= m + 1; ++i) {
        const double t = (i - 1) * s;
        const double v = (t < 0 ? -1 : 1) * t * t / hb, w = (v / hb) * (v / hb) * h;
        pontos[static_cast<size_t>(i)] = criarPontoXYZ(apice.x + v * ux + w * nx, apice.y + v * uy + w * ny, 0);
    }
    std::vector<Elemento> arcos(static_cast<size_t>(m));
    if (criarCirculoPorTresPontos(pontos[0], pontos[1], pontos[2], arcos[0]) != 0)
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    arcos[0].tipo = tipoCirculo;
    ajustarLimiteDoElemento(1, arcos[0], pontos[0], true);
    ajustarLimiteDoElemento(2, arcos[0], pontos[2], true);
    const double sinal = h > 0 ? 1 : -1;
    for (int32_t i = 2; i <= m; ++i) {
        const Elemento& anterior = arcos[static_cast<size_t>(i) - 2];
        const Elemento& p = pontos[static_cast<size_t>(i)];
        const Elemento& q = pontos[static_cast<size_t>(i) + 1];
        // The normal at p runs through the previous centre; the new centre
        // lies on it, at the radius of the circle tangent there through q.
        double dx = anterior.x - p.x, dy = anterior.y - p.y;
        const double dn = std::hypot(dx, dy);
        if (!(dn > 0)) return falhar(mensagemValoresImpossiveis, linha.texto, "");
        dx /= dn, dy /= dn;
        const double e = (q.x - p.x) * dx + (q.y - p.y) * dy;
        const double fx = p.x + e * dx, fy = p.y + e * dy;
        const double d = std::hypot(q.x - fx, q.y - fy);
        if (!(std::fabs(e) > 0)) return falhar(mensagemValoresImpossiveis, linha.texto, "");
        const double r = (e * e + d * d) / (2 * std::fabs(e));
        Elemento arco = criarPontoXYZ(p.x + r * dx, p.y + r * dy, 0);
        arco.tipo = tipoCirculo;
        arco.raio = r * sinal;
        ajustarLimiteDoElemento(1, arco, p, true);
        ajustarLimiteDoElemento(2, arco, q, true);
        arco.definicao.clear();
        arcos[static_cast<size_t>(i) - 1] = arco;
    }
    Elemento eixo;
    criarRetaPorDoisPontos(apice, criarPontoXYZ(apice.x + hb * nx, apice.y + hb * ny, 0), eixo);
    Perfil perfil;
    iniciarElementos(perfil);
    for (int32_t i = m - 1; i >= 1; --i) {
        Elemento espelho;
        espelharCirculo(arcos[static_cast<size_t>(i)], eixo, espelho);
        inverterElemento(espelho);
        espelho.definicao.clear();
        anexarElemento(perfil, espelho);
    }
    for (const Elemento& a : arcos) anexarElemento(perfil, a);
    normalizarArcosPerfil(perfil);
    const CodigoMensagem codigo = guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
    if (codigo != 0) return codigo;
    // The first arc and its three points stay in the drawing as geometry.
    for (int32_t i = 0; i <= 2; ++i) guardarElemento(pontos[static_cast<size_t>(i)], false);
    Elemento primeiro = arcos[0];
    guardarElemento(primeiro, false);
    return 0;
}

std::string comporLinhaPARABOLA(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    std::string texto = r[0] + ", " + palavraChave(kw::PARABOLA);
    texto += ", " + palavraChave(kw::MEDIDA_B) + r[1] + ", " + palavraChave(kw::MEDIDA_H) + r[2];
    texto += ", " + palavraChave(kw::ENT_A) + (r[3].empty() ? std::string("0") : r[3]);
    if (!r[4].empty()) texto += ", " + r[4];
    if (!r[5].empty()) texto += ", " + palavraChave(kw::MEDIDA_NL) + r[5];
    return texto;
}

std::vector<std::string> lerRespostasPARABOLA(const std::string& texto) {
    std::vector<std::string> r =
        lerRespostasForma(texto, {{kw::MEDIDA_B, 1}, {kw::MEDIDA_H, 2}, {kw::ENT_A, 3}, {kw::MEDIDA_NL, 5}}, 4, false);
    // The name, the point and the geometry choice stay as the line has
    // them: an edit moves or renumbers nothing the user did not change.
    return r;
}

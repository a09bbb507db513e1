// The slot key shape (CHAVETA): a circle with a straight slot or tab on one
// side, its executor and geometry builder.
#include <cmath>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "statements/profiles/formas_circulares.h"
#include "statements/profiles/formas_internas.h"

using namespace formas;

namespace {

constexpr CodigoMensagem erroValoresImpossiveis{51};
// Edges shorter than this are one point and are left out.
constexpr double comprimentoNulo = 1e-9;

}  // namespace

CodigoMensagem construirPFCHAV(const Elemento& centro, double diametro, double comprimento, double largura,
                        double raioExterno, double raioInterno, double angulo, Perfil& perfil, int32_t) {
    const double t = angulo + anguloOrigemAtual();
    const double ux = std::cos(t), uy = std::sin(t), vx = -uy, vy = ux;
    const double rho = diametro / 2, w = largura / 2, re = raioExterno, ri = raioInterno;
    // A slot of no length is the slot's outward form with its bottom on the circle.
    const double s = comprimento < 0 ? -1 : 1;
    const double fundo = rho + comprimento;  // the bottom's distance from the centre along the axis
    iniciarElementos(perfil);
    if (!(rho > 0) || !(w > 0) || !(w < rho) || !(re >= 0) || !(ri >= 0) || !(re <= w)) return erroValoresImpossiveis;
    // The corner circles at the circle: outside it for a slot, inside for a tab.
    const double dc = rho + s * ri, vc = w + ri;
    if (!(dc > vc)) return erroValoresImpossiveis;
    const double uc = std::sqrt(dc * dc - vc * vc);
    // The sides must run from the circle's corner to the bottom's corner, and
    // a tab must stay clear of the circle's far side.
    const double ladoSemFilete = fundo - s * re;
    if (!((ladoSemFilete - uc) * s >= 0)) return erroValoresImpossiveis;
    if (s < 0 && !(fundo > -std::sqrt(rho * rho - w * w))) return erroValoresImpossiveis;

    auto ponto = [&](double a, double b) {
        return criarPontoXYZ(centro.x + a * ux + b * vx, centro.y + a * uy + b * vy, 0);
    };
    auto arco = [&](double a, double b, double raio, const Elemento& de, const Elemento& ate) {
        Elemento e = ponto(a, b);
        e.tipo = tipoCirculo;
        e.raio = raio;
        e.inicio = std::atan2(de.y - e.y, de.x - e.x);
        e.fim = std::atan2(ate.y - e.y, ate.x - e.x);
        normalizarAngulosArco(e);
        return e;
    };
    auto lado = [&](const Elemento& de, const Elemento& ate) {
        if (std::hypot(ate.x - de.x, ate.y - de.y) < comprimentoNulo) return;
        Elemento reta;
        criarRetaPorDoisPontos(de, ate, reta);
        anexarElemento(perfil, reta);
    };
    // Where the corner circles touch the circle (k), the sides (l) and the bottom (f).
    const double escala = rho / dc;
    const Elemento k1 = ponto(uc * escala, -vc * escala), k4 = ponto(uc * escala, vc * escala);
    const Elemento l1 = ponto(uc, -w), l4 = ponto(uc, w);
    const Elemento l2 = ponto(ladoSemFilete, -w), l3 = ponto(ladoSemFilete, w);
    const Elemento f2 = ponto(fundo, -w + re), f3 = ponto(fundo, w - re);

    Elemento circulo = centro;
    circulo.tipo = tipoCirculo;
    circulo.raio = rho;
    circulo.inicio = std::atan2(k4.y - centro.y, k4.x - centro.x);
    circulo.fim = std::atan2(k1.y - centro.y, k1.x - centro.x);
    circulo.definicao.clear();
    normalizarAngulosArco(circulo);
    anexarElemento(perfil, circulo);
    if (ri > 0) anexarElemento(perfil, arco(uc, -vc, -s * ri, k1, l1));
    lado(l1, l2);
    if (re > 0) anexarElemento(perfil, arco(ladoSemFilete, -w + re, s * re, l2, f2));
    lado(f2, f3);
    if (re > 0) anexarElemento(perfil, arco(ladoSemFilete, w - re, s * re, f3, l3));
    lado(l3, l4);
    if (ri > 0) anexarElemento(perfil, arco(uc, vc, -s * ri, l4, k4));
    return 0;
}

CodigoMensagem executarPFCHAV(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double diametro = 0, comprimento = 0, largura = 0, raioExterno = 0, raioInterno = 0, angulo = 0;
    Elemento centro = criarPontoXYZ(0, 0, 0);
    const CodigoMensagem r = lerArgumentosForma(linha, {
        {kw::ELEM_P, pontoEm(centro)},
        {kw::PFENT_D, valorEm(diametro)},
        {kw::MEDIDA_B, valorEm(comprimento)},
        {kw::MEDIDA_H, valorEm(largura)},
        {kw::MEDIDA_RE, valorEm(raioExterno)},
        {kw::MEDIDA_RI, valorEm(raioInterno)},
        {kw::ENT_A, anguloEm(angulo)},
    });
    if (r != 0) return r;
    Perfil perfil;
    // Sides that miss the circle, or corner radii that do not fit, leave no
    // closed outline to build.
    if (construirPFCHAV(centro, diametro, comprimento, largura, raioExterno, raioInterno, angulo, perfil, numero) != 0)
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaPFCHAV(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    std::string texto = r[0] + ", " + palavraChave(kw::CHAVETA) + ", " + palavraChave(kw::PFENT_D) + r[1] + ", " +
                        palavraChave(kw::MEDIDA_B) + r[2] + ", " + palavraChave(kw::MEDIDA_H) + r[3];
    if (!r[4].empty()) texto += ", " + palavraChave(kw::MEDIDA_RE) + r[4];
    if (!r[5].empty()) texto += ", " + palavraChave(kw::MEDIDA_RI) + r[5];
    if (!r[6].empty()) texto += ", " + palavraChave(kw::ENT_A) + r[6];
    if (!r[7].empty()) texto += ", " + r[7];
    return texto;
}

std::vector<std::string> lerRespostasPFCHAV(const std::string& texto) {
    return lerRespostasForma(texto,
                             {{kw::PFENT_D, 1}, {kw::MEDIDA_B, 2}, {kw::MEDIDA_H, 3}, {kw::MEDIDA_RE, 4},
                              {kw::MEDIDA_RI, 5}, {kw::ENT_A, 6}},
                             7, false);
}

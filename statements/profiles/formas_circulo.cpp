// The circle (CIR) and oblong (OBL) shapes: one executor and one geometry
// builder, and the composition of their statements.
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/origens.h"
#include "kernel/nucleo/tolerancias.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"

using namespace formas;

CodigoMensagem construirCirculoOblongo(const Elemento& centro, double comprimento, double diametro, double angulo,
                                Perfil& perfil, int32_t) {
    const double t = angulo + anguloOrigemAtual();
    const double ux = std::cos(t), uy = std::sin(t), vx = std::sin(t), vy = -std::cos(t);
    const double r = diametro / 2;
    double h = comprimento / 2 - r;
    // The oblong's straight edges stand at r from its axis, and each end arc
    // is centred h along it.
    double lado = r, centroArco = h;
    if (!(h > 0)) {
        // A circle keeps the oblong's structure: two short joining lines.
        // Both half circles stay on the circle's own centre and the lines
        // are chords of it, so every element end lies on the circle and a
        // cut of it keeps its kerf all round. (A circle narrower than the
        // joining line has no such chord: its halves stand apart.)
        h = toleranciaCalculo / 2.5;
        centroArco = h;
        if (r > h) {
            lado = std::sqrt(r * r - h * h);
            centroArco = 0;
        }
    }
    auto ponto = [&](double a, double b) {
        return criarPontoXYZ(centro.x + a * ux + b * vx, centro.y + a * uy + b * vy, 0);
    };
    const Elemento p1 = ponto(-h, lado), p2 = ponto(h, lado), p3 = ponto(h, -lado), p4 = ponto(-h, -lado);
    auto arco = [&](double a, const Elemento& de, const Elemento& ate) {
        Elemento e = ponto(a, 0);
        e.tipo = tipoCirculo;
        e.raio = r;
        // Both ends first, then one normalisation: normalised against a
        // still empty end, a start a hair past angle 0 (a circle's half
        // turned a quarter) would be taken for a whole turn and put at 0.
        ajustarLimiteDoElemento(1, e, de, false);
        ajustarLimiteDoElemento(2, e, ate, false);
        normalizarAngulosArco(e);
        return e;
    };
    iniciarElementos(perfil);
    Elemento reta;
    criarRetaPorDoisPontos(p1, p2, reta);
    anexarElemento(perfil, reta);
    anexarElemento(perfil, arco(centroArco, p2, p3));
    reta = Elemento{};
    criarRetaPorDoisPontos(p3, p4, reta);
    anexarElemento(perfil, reta);
    anexarElemento(perfil, arco(-centroArco, p4, p1));
    return 0;
}

CodigoMensagem executarPFCIR(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double base = 0, diametro = 0, angulo = 0, x = valorAusente, y = valorAusente;
    Elemento centro;
    const CodigoMensagem r = lerArgumentosForma(linha, {
        {kw::ELEM_C, [&](Token& t) -> CodigoMensagem {
             const Elemento c = obterElementoPLC(tipoCirculo, inteiro(t.valor), false);
             if (c.tipo == tipoVazio) return falhar(mensagemElementoInexistente, t.texto, "");
             centro = c;
             base = 0;
             diametro = 2 * std::fabs(c.raio);
             return 0;
         }},
        {kw::PONTO_X, valorEm(x)},
        {kw::PONTO_Y, valorEm(y)},
        {kw::ELEM_P, pontoEm(centro)},
        {kw::MEDIDA_B, valorEm(base)},
        {kw::PFENT_D, valorEm(diametro)},
        {kw::ENT_A, anguloEm(angulo)},
    });
    if (r != 0) return r;
    if (x != valorAusente && y != valorAusente) centro = transformarPonto(x, y);
    Perfil perfil;
    construirCirculoOblongo(centro, base + diametro, diametro, angulo, perfil, numero);
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaPFCIR(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    return r[0] + ", " + palavraChave(kw::FORMA_CIR) + ", " + palavraChave(kw::PFENT_D) + r[1] + ", " + r[2];
}

std::string comporLinhaPFOBL(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    if (r[3].empty()) r[3].assign(1, '0');
    return r[0] + ", " + palavraChave(kw::OBL) + ", " + palavraChave(kw::MEDIDA_B) + r[1] + ", " +
           palavraChave(kw::PFENT_D) + r[2] + ", " + palavraChave(kw::ENT_A) + r[3] + ", " + r[4];
}

std::vector<std::string> lerRespostasPFCIR(const std::string& texto) {
    return lerRespostasForma(texto, {{kw::PFENT_D, 1}}, 2, false);
}

std::vector<std::string> lerRespostasPFOBL(const std::string& texto) {
    return lerRespostasForma(texto, {{kw::MEDIDA_B, 1}, {kw::PFENT_D, 2}, {kw::ENT_A, 3}}, 4, false);
}

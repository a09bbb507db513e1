// The regular polygon shape (POLIG): n sides about a centre, from the
// diameter of its circle or from the side length, corners optionally rounded.
#include <cmath>
#include <string>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/parametros.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/formas_poligono.h"
#include "texts/codigo_mensagem.h"

using namespace formas;

namespace {
constexpr CodigoMensagem mensagemPoligonoImpossivel{111};
}  // namespace

CodigoMensagem executarPOLIGONO(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double diametro = valorAusente, lado = 0, angulo = 0, raioCanto = 0;
    double lados = 0;
    bool circunscrito = false;
    Elemento centro = criarPontoXYZ(0, 0, 0);
    // L is also the line prefix: it is a length here, not a reference.
    const auto validar = [](Token& t, kw::Celula c) {
        int32_t coluna = kw::coluna(c);
        return validarParametro(t, coluna, kw::linha(c), c == kw::POLIG_L);
    };
    const CodigoMensagem lidos = lerArgumentosForma(linha, {
        {kw::PFENT_D, absolutoEm(diametro)},
        {kw::POLIG_L, absolutoEm(lado)},
        {kw::MEDIDA_NL, absolutoEm(lados)},
        {kw::ELEM_P, pontoEm(centro)},
        {kw::ENT_A, anguloEm(angulo)},
        {kw::CIRC_R, absolutoEm(raioCanto)},
        {kw::POLIG_CC, [&](Token&) {
             circunscrito = true;
             return 0;
         }},
    }, validar);
    if (lidos != 0) return lidos;
    // The side count bounds the element list: a count far beyond any drawing
    // would exhaust the memory before the chain closed.
    constexpr double ladosMaximo = 100000;
    const int32_t n = lados > ladosMaximo ? inteiro(ladosMaximo) + 1 : inteiro(lados);
    if (n < 3 || n > ladosMaximo) return falhar(mensagemPoligonoImpossivel, linha.texto, "");
    const double passo = doisPiSistema / n;
    if (diametro == valorAusente) {
        if (lado == 0) return falhar(mensagemPoligonoImpossivel, linha.texto, "");
        diametro = lado / std::sin(piSistema / n);
    } else if (circunscrito) {
        diametro /= std::cos(passo / 2);
    }
    const double r = diametro / 2;
    // A rounding radius beyond the inscribed circle makes neighbouring arcs
    // overlap and the sides run backwards.
    if (!(r * std::cos(passo / 2) >= raioCanto)) return falhar(mensagemPoligonoImpossivel, linha.texto, "");
    const double e = r - raioCanto / std::cos(passo / 2);
    const double base = angulo + meioPiSistema + anguloOrigemAtual();
    auto ponto = [&](double raio, double f) {
        return criarPontoXYZ(centro.x + raio * std::cos(f), centro.y + raio * std::sin(f), 0);
    };
    // The point at the corner radius from the corner centre `de` in the direction f.
    auto aoLado = [&](const Elemento& de, double f) {
        return criarPontoXYZ(de.x + raioCanto * std::cos(f), de.y + raioCanto * std::sin(f), 0);
    };
    auto centroDoCanto = [&](int32_t k) { return ponto(e, base + k * passo); };
    Perfil perfil;
    iniciarElementos(perfil);
    Elemento atual = aoLado(centroDoCanto(0), base + passo / 2);
    CodigoMensagem codigo;
    for (int32_t k = 1; k <= n; ++k) {
        const Elemento canto = centroDoCanto(k);
        const Elemento inicioCanto = aoLado(canto, base + k * passo - passo / 2);
        codigo = acrescentarRetaTangente(atual, inicioCanto, perfil);
        const Elemento fimCanto = aoLado(canto, base + k * passo + passo / 2);
        if (raioCanto > 0) codigo = acrescentarArcoPorCentro(canto, inicioCanto, fimCanto, perfil);
        atual = fimCanto;
    }
    // A polygon of no size has no sides; one whose sides could not be built
    // although it has a size lies beyond the range of the numbers.
    if (codigo != 0 && r > 0) return falhar(mensagemValoresImpossiveis, linha.texto, "");
    if (codigo != 0) return codigo;
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaPOLIGONO(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    std::string texto = r[0] + ", " + palavraChave(kw::POLIG) + ", ";
    texto += r[1].empty() ? palavraChave(kw::POLIG_L) + r[8] : palavraChave(kw::PFENT_D) + r[1];
    texto += ", " + palavraChave(kw::MEDIDA_NL) + r[2] + ", " + r[3];
    texto += r[4].empty() ? ", " + palavraChave(kw::ENT_A) + "0" : ", " + palavraChave(kw::ENT_A) + r[4];
    if (!r[5].empty()) texto += ", " + palavraChave(kw::CIRC_R) + r[5];
    if (r[6] == "1") texto += ", " + palavraChave(kw::POLIG_CC);
    return texto;
}

std::vector<std::string> lerRespostasPOLIGONO(const std::string& texto) {
    std::vector<std::string> r = lerRespostasForma(
        texto, {{kw::PFENT_D, 1}, {kw::POLIG_L, 8}, {kw::MEDIDA_NL, 2}, {kw::ENT_A, 4}, {kw::CIRC_R, 5}}, 3, false);
    if (r.empty()) return r;
    LinhaPrograma linha;
    linha.texto = texto;
    analisarLinha(linha, false);
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k)
        if (ehPalavraChave(linha.token(k), kw::POLIG_CC)) r[6].assign(1, '1');
    return r;
}

// The multiarc, spline and polyline statements: the point list from the P and
// CONJ items, and the profile built through it.
#include "profiles/formas_curvas.h"

#include <cmath>
#include <string>
#include <vector>

#include "geometry/nucleo.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/palavras_chave.h"
#include "language/parametros.h"
#include "profiles/curvas_pontos.h"
#include "profiles/formas_internas.h"
#include "texts/erros.h"
#include "texts/texto.h"

using namespace formas;

namespace {
// Reads the items from the third token on into `pontos`. With `filtrar`, a
// set point within 0.001 of the point before it is left out; `aceitaFT`
// allows the tolerance item. False after a reported error.
bool lerPontos(LinhaPrograma& linha, bool filtrar, bool aceitaFT, std::vector<Elemento>& pontos) {
    for (int32_t k = 3; k <= linha.numTokens && static_cast<size_t>(k) < linha.tokens.size(); ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (ehPalavraChave(t, 106, 1)) {
            int32_t coluna = 1;
            if (!validarParametro(t, coluna, 106, false)) return false;
            const Elemento p = obterElementoPLC(tipoPonto, std::abs(inteiro(t.valor)), true);
            if (p.tipo == tipoVazio) return false;
            pontos.push_back(p);
        } else if (ehPalavraChave(t, 106, 7)) {
            int32_t coluna = 7;
            if (!validarParametro(t, coluna, 106, false)) return false;
            const std::vector<Elemento>* conjunto =
                servicosExpressao::pontosDoConjunto ? servicosExpressao::pontosDoConjunto(inteiro(t.valor)) : nullptr;
            if (!conjunto) {
                falhar(mensagemElementoInexistente, t.texto, "");
                return false;
            }
            for (const Elemento& p : *conjunto) {
                if (filtrar && !pontos.empty() && calcularDistanciaEntrePontos(pontos.back(), p) < 0.001) continue;
                pontos.push_back(p);
            }
        } else if (aceitaFT && ehPalavraChave(t, 132, 8)) {
            int32_t coluna = 8;
            if (!validarParametro(t, coluna, 132, false)) return false;
        } else {
            falhar(mensagemErroSintaxe, t.texto, "");
            return false;
        }
    }
    return true;
}
}  // namespace

int32_t executarCCT(LinhaPrograma& linha, int32_t variante) {
    const int32_t numero = inteiro(linha.token(1).valor);
    std::vector<Elemento> pontos;
    if (!lerPontos(linha, true, true, pontos)) return 1;
    if (pontos.size() < 3) return falhar(mensagemErroSintaxe, linha.texto, "");
    const std::string nome = maiusculas(linha.token(2).texto);
    const int32_t m = static_cast<int32_t>(pontos.size());
    Perfil perfil;
    float r = 0;
    if (variante == 2) r = static_cast<float>(construirPoliarc(pontos, m, numero, nome, perfil));
    else if (variante == 3) r = construirSpline(pontos, m, numero, nome, perfil);
    else return instrucaoNaoDisponivel(linha);
    if (r != 0) return falhar(r, linha.texto, "");
    return 0;
}

int32_t criarPerfilPorPontos(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    std::vector<Elemento> pontos;
    if (!lerPontos(linha, false, false, pontos)) return 1;
    Perfil perfil;
    iniciar(perfil);
    // A repeated point would give a line of length 0: it is passed over.
    for (size_t i = 1; i < pontos.size(); ++i) {
        if (calcularDistanciaEntrePontos(pontos[i - 1], pontos[i]) == 0) continue;
        Elemento r;
        if (criarRetaPorDoisPontos(pontos[i - 1], pontos[i], r) == 0) anexar(perfil, r);
    }
    if (perfil.numElementos == 0) return 0;
    return guardarForma(numero, perfil, maiusculas(linha.token(2).texto), linha.texto);
}

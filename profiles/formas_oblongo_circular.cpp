// The circular oblong shape (OBLCIR): a slot of constant width along an arc,
// its executor and geometry builder.
#include <cmath>

#include "geometry/angulos.h"
#include "geometry/nucleo.h"
#include "language/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/palavras_chave.h"
#include "language/parametros.h"
#include "profiles/formas_circulares.h"
#include "profiles/formas_internas.h"

using namespace formas;

// Builds a closed chain of four arcs, each starting where the last ended; angles are in radians.
// With centre (0, 0), mean radius 50, width 10, opening 90 degrees and t = 0, the outer arc runs
// from (55, 0) to (0, 55), a cap leads to (0, 45), the inner arc returns to (45, 0) and the second
// cap closes at (55, 0).
int32_t construirOBLCIR(const Elemento& centro, double raioMedio, double largura, double abertura, double angulo,
                        Perfil& perfil, int32_t) {
    const double pi = piSistema;
    const double t = angulo + anguloOrigemAtual();
    const double meia = largura / 2;
    auto arco = [&](const Elemento& base, double x, double y, double r, double inicio, double fim) {
        Elemento e = base;
        e.tipo = tipoCirculo;
        e.x = x;
        e.y = y;
        e.raio = r;
        e.inicio = inicio;
        e.fim = fim;
        // The base may be a user's point; its definition text must not carry over to the arc.
        e.definicao.clear();
        return e;
    };
    iniciar(perfil);
    const double tf = t + abertura;
    anexar(perfil, arco(centro, centro.x, centro.y, raioMedio + meia, t, tf));
    anexar(perfil, arco(Elemento{}, centro.x + raioMedio * std::cos(tf), centro.y + raioMedio * std::sin(tf), meia,
                         tf, tf + pi));
    // The inner arc runs backwards, from tf to t, and its radius is negative while the mean radius
    // exceeds half the width: 5 - 50 = -45.
    anexar(perfil, arco(centro, centro.x, centro.y, meia - raioMedio, tf, t));
    anexar(perfil, arco(Elemento{}, centro.x + raioMedio * std::cos(t), centro.y + raioMedio * std::sin(t), meia,
                         t + pi, t + 2 * pi));
    return 0;
}

int32_t executarOBLCIR(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    // Arguments may come in any order, and an omitted one keeps its value from here: 0, or the
    // origin for the centre.
    double raio = 0, largura = 0, abertura = 0, angulo = 0;
    Elemento centro = criarPontoXYZ(0, 0, 0);
    for (int32_t k = 3; k <= linha.numTokens && static_cast<size_t>(k) < linha.tokens.size(); ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (t.texto.empty() && t.nome.empty()) continue;
        int32_t linhaTabela = 0, coluna = 0;
        if (!localizarCelula(t, {{106, 1}, {121, 1}, {135, 7}, {153, 7}, {133, 2}}, linhaTabela, coluna))
            return falhar(mensagemErroSintaxe, linha.texto, t.texto);
        if (!validarParametro(t, coluna, linhaTabela, false)) return 1;
        switch (kw::celula(linhaTabela, coluna)) {
            case kw::ELEM_P: {
                const Elemento p = obterElementoPLC(tipoPonto, inteiro(t.valor), false);
                if (p.tipo == tipoVazio) return falhar(mensagemPontoInexistente, t.texto, "");
                centro = p;
                break;
            }
            case kw::CIRC_R:
                // R written without a value would make the absent marker a radius.
                if (t.valor == valorAusente) return falhar(mensagemValoresImpossiveis, linha.texto, t.texto);
                raio = std::fabs(t.valor);
                break;
            case kw::PFENT_D: largura = std::fabs(t.valor); break;
            // Degrees become radians here, as the builder expects: 90 gives about 1.5708. The
            // default case is the one remaining cell of the list above.
            case kw::AB: abertura = t.valor / 180 * piSistema; break;
            default: angulo = t.valor / 180 * piSistema;
        }
    }
    Perfil perfil;
    construirOBLCIR(centro, raio, largura, abertura, angulo, perfil, numero);
    // Storing comes last, so a rejected argument leaves no profile behind.
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

// Needs six entries in r: name, radius, width, opening, angle and a final argument copied as it
// stands. A blank opening becomes 90 and a blank angle 0.
std::string comporLinhaOBLCIR(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    if (r[3].empty()) r[3] = "90";
    if (r[4].empty()) r[4] = "0";
    return r[0] + ", " + palavraChave(kw::OBLCIR) + ", " + palavraChave(kw::CIRC_R) + r[1] + ", " + palavraChave(kw::PFENT_D) +
           r[2] + ", " + palavraChave(kw::AB) + r[3] + ", " + palavraChave(kw::ENT_A) + r[4] + ", " + r[5];
}

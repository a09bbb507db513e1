// The circular oblong shape (OBLCIR): a slot of constant width along an arc,
// its executor and geometry builder.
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

// Builds a slot along an arc from a PF statement and converts that statement to and from dialog
// answers. The executor reads the arguments, has the builder chain four arcs into a closed
// outline, and passes the result to guardarForma, which refuses unusable sizes and stores the
// rest. The composer and the reader share one index layout, so a change in either must be matched
// in the other.
CodigoMensagem construirOBLCIR(const Elemento& centro, double raioMedio, double largura, double abertura, double angulo,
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
        // The concentric arcs start as copies of the centre point, whose definition would not
        // describe the arc.
        e.definicao.clear();
        return e;
    };
    iniciarElementos(perfil);
    const double tf = t + abertura;
    // Each arc starts where the previous one ends; with mean radius 50 and width 10 the radii are
    // 55, 5, -45 and 5.
    anexarElemento(perfil, arco(centro, centro.x, centro.y, raioMedio + meia, t, tf));
    anexarElemento(perfil, arco(Elemento{}, centro.x + raioMedio * std::cos(tf), centro.y + raioMedio * std::sin(tf), meia,
                         tf, tf + pi));
    // The negative radius marks the inner arc as travelled backwards, from tf to t, so areaEmOrdem
    // subtracts its segment.
    anexarElemento(perfil, arco(centro, centro.x, centro.y, meia - raioMedio, tf, t));
    anexarElemento(perfil, arco(Elemento{}, centro.x + raioMedio * std::cos(t), centro.y + raioMedio * std::sin(t), meia,
                         t + pi, t + 2 * pi));
    return 0;
}

CodigoMensagem executarOBLCIR(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    // Sizes left out stay 0 and are judged only in guardarForma.
    double raio = 0, largura = 0, abertura = 0, angulo = 0;
    Elemento centro = criarPontoXYZ(0, 0, 0);
    const CodigoMensagem r = lerArgumentosForma(linha, {
        {kw::ELEM_P, pontoEm(centro)},
        {kw::CIRC_R, [&](Token& t) -> CodigoMensagem {
             // R written without a value would make the absent marker a radius.
             if (t.valor == valorAusente) return falhar(mensagemValoresImpossiveis, linha.texto, t.texto);
             raio = std::fabs(t.valor);
             return 0;
         }},
        {kw::PFENT_D, absolutoEm(largura)},
        {kw::AB, anguloEm(abertura)},
        {kw::ENT_A, anguloEm(angulo)},
    });
    if (r != 0) return r;
    Perfil perfil;
    construirOBLCIR(centro, raio, largura, abertura, angulo, perfil, numero);
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaOBLCIR(std::vector<std::string>& r) {
    // Must run first: it grows the array to 21 entries, which makes the indexes below valid.
    aplicarRegraDoNome(r);
    if (r[3].empty()) r[3] = "90";
    if (r[4].empty()) r[4] = "0";
    return r[0] + ", " + palavraChave(kw::OBLCIR) + ", " + palavraChave(kw::CIRC_R) + r[1] + ", " +
           palavraChave(kw::PFENT_D) + r[2] + ", " + palavraChave(kw::AB) + r[3] + ", " + palavraChave(kw::ENT_A) +
           r[4] + ", " + r[5];
}

std::vector<std::string> lerRespostasOBLCIR(const std::string& texto) {
    // Index 5 receives the whole point token, keyword included, so the composer adds none.
    return lerRespostasForma(texto, {{kw::CIRC_R, 1}, {kw::PFENT_D, 2}, {kw::AB, 3}, {kw::ENT_A, 4}}, 5, false);
}

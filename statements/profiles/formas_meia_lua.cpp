// The half moon (MEIALUA) and sector (SETOR) shapes: a circle cut by one chord
// or by two chords symmetric about its centre; executor and geometry builder.
#include <cmath>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "language/linha.h"
#include "language/parametros.h"
#include "statements/profiles/formas_circulares.h"
#include "statements/profiles/formas_internas.h"

using namespace formas;

namespace {

constexpr CodigoMensagem erroValoresImpossiveis{51};

// One chord across the circle of radius `rho` about (cx, cy), at distance `d`
// from the centre along direction `tau`, running along tau + 90°, its two
// corners rounded by `raio` (0: sharp). `antes` and `depois` are the points
// where the circle meets the corner before and after the chord.
struct Corte {
    Elemento filete1, reta, filete2;
    double xAntes = 0, yAntes = 0, xDepois = 0, yDepois = 0;
};

bool cortar(double cx, double cy, double rho, double d, double tau, double raio, Corte& corte) {
    const double ux = std::cos(tau), uy = std::sin(tau), vx = -uy, vy = ux;
    const double rc = rho - raio, dc = d - raio;  // the fillet centres' circle and chord
    // The chord must cross the circle, and the fillets fit inside both.
    if (!(rho > 0) || !(raio >= 0) || !(rc > 0) || !(std::fabs(dc) < rc) || !(std::fabs(d) < rho)) return false;
    const double h = std::sqrt(rc * rc - dc * dc);
    auto px = [&](double a, double b) { return cx + a * ux + b * vx; };
    auto py = [&](double a, double b) { return cy + a * uy + b * vy; };
    const double escala = rho / rc;
    corte.xAntes = px(dc * escala, -h * escala), corte.yAntes = py(dc * escala, -h * escala);
    corte.xDepois = px(dc * escala, h * escala), corte.yDepois = py(dc * escala, h * escala);
    const Elemento pe1 = criarPontoXYZ(px(d, -h), py(d, -h), 0), pe2 = criarPontoXYZ(px(d, h), py(d, h), 0);
    criarRetaPorDoisPontos(pe1, pe2, corte.reta);
    auto filete = [&](double b, double inicio, double fim) {
        Elemento e;
        e.tipo = tipoCirculo;
        e.x = px(dc, b);
        e.y = py(dc, b);
        e.raio = raio;
        e.inicio = inicio;
        e.fim = fim;
        normalizarAngulosArco(e);
        return e;
    };
    corte.filete1 = filete(-h, std::atan2(corte.yAntes - cy, corte.xAntes - cx), tau);
    corte.filete2 = filete(h, tau, std::atan2(corte.yDepois - cy, corte.xDepois - cx));
    return true;
}

Elemento arcoDoCirculo(const Elemento& centro, double rho, double xDe, double yDe, double xAte, double yAte) {
    Elemento k = centro;
    k.tipo = tipoCirculo;
    k.raio = rho;
    k.inicio = std::atan2(yDe - centro.y, xDe - centro.x);
    k.fim = std::atan2(yAte - centro.y, xAte - centro.x);
    k.definicao.clear();
    normalizarAngulosArco(k);
    return k;
}

void anexarCorte(const Corte& c, double raio, Perfil& perfil) {
    if (raio > 0) anexarElemento(perfil, c.filete1);
    anexarElemento(perfil, c.reta);
    if (raio > 0) anexarElemento(perfil, c.filete2);
}

}  // namespace

CodigoMensagem construirMEIALUA(const Elemento& centro, double diametro, double comprimento, double raio, double angulo,
                         Perfil& perfil, int32_t, bool setor) {
    const double t = angulo + anguloOrigemAtual();
    const double rho = diametro / 2;
    Corte c1, c2;
    iniciarElementos(perfil);
    if (!cortar(centro.x, centro.y, rho, setor ? comprimento / 2 : comprimento - rho, t, raio, c1))
        return erroValoresImpossiveis;
    if (!setor) {
        anexarElemento(perfil, arcoDoCirculo(centro, rho, c1.xDepois, c1.yDepois, c1.xAntes, c1.yAntes));
    } else {
        if (!cortar(centro.x, centro.y, rho, comprimento / 2, t + piSistema, raio, c2)) return erroValoresImpossiveis;
        anexarElemento(perfil, arcoDoCirculo(centro, rho, c1.xDepois, c1.yDepois, c2.xAntes, c2.yAntes));
        anexarCorte(c2, raio, perfil);
        anexarElemento(perfil, arcoDoCirculo(centro, rho, c2.xDepois, c2.yDepois, c1.xAntes, c1.yAntes));
    }
    anexarCorte(c1, raio, perfil);
    return 0;
}

CodigoMensagem executarMeiaLua(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    const bool setor = ehPalavraChave(linha.token(2), kw::FORMA_SETOR);
    double diametro = 0, comprimento = 0, raio = 0, angulo = 0;
    Elemento centro;
    bool temPonto = false;
    const CodigoMensagem r = lerArgumentosForma(linha, {
        {kw::ELEM_P, pontoEm(centro, &temPonto)},
        {kw::PFENT_D, valorEm(diametro)},
        {kw::MEDIDA_B, valorEm(comprimento)},
        {kw::CIRC_R, [&](Token& t) {
             raio = t.valor == valorAusente ? 0 : t.valor;
             return 0;
         }},
        {kw::ENT_A, anguloEm(angulo)},
    });
    if (r != 0) return r;
    if (!temPonto) return falhar(mensagemPontoInexistente, linha.texto, "");
    Perfil perfil;
    // A chord that misses the circle, or fillets that do not fit, leave no
    // closed outline to build.
    if (construirMEIALUA(centro, diametro, comprimento, raio, angulo, perfil, numero, setor) != 0)
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

std::string comporLinhaMeiaLua(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    std::string texto =
        r[0] + ", " + r[6] + ", " + palavraChave(kw::PFENT_D) + r[1] + ", " + palavraChave(kw::MEDIDA_B) + r[2];
    if (!r[3].empty()) texto += ", " + palavraChave(kw::CIRC_R) + r[3];
    if (!r[4].empty()) texto += ", " + palavraChave(kw::ENT_A) + r[4];
    if (!r[5].empty()) texto += ", " + r[5];
    return texto;
}

std::vector<std::string> lerRespostasMeiaLua(const std::string& texto) {
    std::vector<std::string> r =
        lerRespostasForma(texto, {{kw::PFENT_D, 1}, {kw::MEDIDA_B, 2}, {kw::CIRC_R, 3}, {kw::ENT_A, 4}}, 5, false);
    if (r.empty()) return r;
    LinhaPrograma linha;
    linha.texto = texto;
    analisarLinha(linha, false);
    r[6] = maiusculas(linha.token(2).nome);
    return r;
}

// The rectangle shapes PFRET (reference point in the corner) and RET
// (reference point in the centre): executor, geometry builder and the
// composition of their statement.
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/origens.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"
#include "model/parametros_sistema.h"

using namespace formas;

namespace {

Elemento ponto(double x, double y) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    return p;
}

// Ends closer than this are one point: the edge between them is left out,
// also when rounding in a turned frame leaves a crumb of length between them.
constexpr double comprimentoNulo = 1e-9;

// A side shorter than comprimentoNulo adds nothing to `perfil` and only answers with a code;
// construirRetangulo goes on to the next piece regardless.
CodigoMensagem acrescentarLado(const Elemento& a, const Elemento& b, Perfil& perfil) {
    if (std::hypot(b.x - a.x, b.y - a.y) < comprimentoNulo) return erroTangenciaImpossivel;
    return acrescentarRetaTangente(a, b, perfil);
}

// A chamfer joins `a` to `b` directly and ignores `centro`; the arc needs all three points.
CodigoMensagem acrescentarCanto(const Elemento& centro, const Elemento& a, const Elemento& b, bool chanfro,
                         Perfil& perfil) {
    if (chanfro) return acrescentarLado(a, b, perfil);
    return acrescentarArcoPorCentro(centro, a, b, perfil);
}

}  // namespace

// Walks p0, p1, p2, p3 and back to p0, each side followed by the corner at its end. Sides stop
// `raio` short of the corners: from (0, 0) with base 40, altura 20, raio 5 and no turn, the first
// side is (5, 0) to (35, 0) and the next corner ends at (40, 5). The result is the code of the
// last step alone, so an earlier side dropped for having no length does not fail the shape.
CodigoMensagem construirRetangulo(const Elemento& canto, double base, double altura, double raio, double angulo,
                           Perfil& perfil, bool chanfro) {
    // u runs along the base and v is u turned by 90 degrees. The turn of the current origin is
    // added here, so callers pass `angulo` without it.
    const double phi = angulo + anguloOrigemAtual();
    const double ux = std::cos(phi), uy = std::sin(phi), vx = -std::sin(phi), vy = std::cos(phi);
    // The signs keep the insets inside the rectangle when a measure is negative: base -40 with
    // raio 5 starts the first side at -5 along u.
    const double sB = sinal(base), sH = sinal(altura), r = raio;
    auto p = [&](double x, double y, double a, double b) { return ponto(x + a * ux + b * vx, y + a * uy + b * vy); };
    const double x0 = canto.x, y0 = canto.y;
    const Elemento p1 = p(x0, y0, base, 0), p2 = p(x0, y0, base, altura), p3 = p(x0, y0, 0, altura);
    // Offsets r·sB·u and r·sH·v from a corner.
    auto d = [&](const Elemento& c, double a, double b) { return p(c.x, c.y, a * r * sB, b * r * sH); };
    const Elemento p0 = ponto(x0, y0);
    iniciarElementos(perfil);
    CodigoMensagem codigo = acrescentarLado(d(p0, 1, 0), d(p1, -1, 0), perfil);
    if (r > 0) codigo = acrescentarCanto(d(p1, -1, 1), d(p1, -1, 0), d(p1, 0, 1), chanfro, perfil);
    codigo = acrescentarLado(d(p1, 0, 1), d(p2, 0, -1), perfil);
    if (r > 0) codigo = acrescentarCanto(d(p2, -1, -1), d(p2, 0, -1), d(p2, -1, 0), chanfro, perfil);
    codigo = acrescentarLado(d(p2, -1, 0), d(p3, 1, 0), perfil);
    if (r > 0) codigo = acrescentarCanto(d(p3, 1, -1), d(p3, 1, 0), d(p3, 0, -1), chanfro, perfil);
    codigo = acrescentarLado(d(p3, 0, -1), d(p0, 0, 1), perfil);
    if (r > 0) codigo = acrescentarCanto(d(p0, 1, 1), d(p0, 0, 1), d(p0, 1, 0), chanfro, perfil);
    return codigo;
}

CodigoMensagem executarPFRET(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    double base = 0, altura = 0, angulo = 0, raio = 0, x = valorAusente, y = valorAusente;
    bool chanfro = false, temPonto = false;
    Elemento referencia;
    const CodigoMensagem r = lerArgumentosForma(linha, {
        {kw::MEDIDA_B, valorEm(base)},
        {kw::MEDIDA_H, valorEm(altura)},
        {kw::ENT_A, anguloEm(angulo)},
        {kw::ELEM_P, pontoEm(referencia, &temPonto)},
        {kw::PONTO_X, valorEm(x)},
        {kw::PONTO_Y, [&](Token& t) {
             y = t.valor * parametrosSistema.fatorRaioDiametro;
             return 0;
         }},
        {kw::CIRC_R, absolutoEm(raio)},
        {kw::PFEL_CH, [&](Token& t) {
             // R and CH share `raio`, and nothing clears `chanfro`, so a line with a CH item gets
             // chamfers even if it also has an R item.
             raio = std::fabs(t.valor);
             chanfro = true;
             return 0;
         }},
    });
    if (r != 0) return r;
    // Magnitudes are compared and equality passes: base 10 with raio 5 leaves sides of no length,
    // which acrescentarLado omits.
    if (std::fabs(base) < 2 * raio || std::fabs(altura) < 2 * raio)
        return falhar(mensagemValoresImpossiveis, linha.texto, "");
    Elemento canto;
    // X and Y count only as a pair; if either is absent the P item decides, then (0, 0).
    if (x != valorAusente && y != valorAusente)
        canto = transformarPonto(x, y);
    else if (temPonto)
        canto = referencia;
    else
        canto = ponto(0, 0);
    if (ehPalavraChave(linha.token(2), kw::FORMA_RET)) {
        // From centre to corner: half the base back along u and half the height back along v.
        // Centre (0, 0), base 40 and altura 20 give (-20, -10) at phi 0 and (10, -20) at 90
        // degrees. This phi must equal the one construirRetangulo computes, or the shape is off
        // centre.
        const double phi = angulo + anguloOrigemAtual();
        const double c = std::cos(phi), s = std::sin(phi);
        canto = ponto(canto.x - base / 2 * c + altura / 2 * s, canto.y - base / 2 * s - altura / 2 * c);
    }
    Perfil perfil;
    const CodigoMensagem codigo = construirRetangulo(canto, base, altura, raio, angulo, perfil, chanfro);
    if (codigo != 0) return codigo;
    return guardarForma(numero, perfil, linha.token(2).nome, linha.texto);
}

// r[4] holds the whole reference point text, keyword included. An empty angle is written as 0, and
// a radius takes precedence over a chamfer.
std::string comporLinhaPFRET(std::vector<std::string>& r, int32_t variante) {
    aplicarRegraDoNome(r);
    std::string texto = r[0] + ", " + (variante == 13 ? palavraChave(kw::FORMA_RET) : palavraChave(kw::PFRET));
    texto += ", " + palavraChave(kw::MEDIDA_B) + r[1] + ", " + palavraChave(kw::MEDIDA_H) + r[2];
    texto += ", " + palavraChave(kw::ENT_A) + (r[3].empty() ? std::string("0") : r[3]) + ", " + r[4];
    if (!r[5].empty())
        texto += ", " + palavraChave(kw::CIRC_R) + r[5];
    else if (!r[6].empty())
        texto += ", " + palavraChave(kw::PFEL_CH) + r[6];
    return texto;
}

// The indexes mirror those comporLinhaPFRET writes from, so both must change together.
std::vector<std::string> lerRespostasPFRET(const std::string& texto) {
    return lerRespostasForma(
        texto, {{kw::MEDIDA_B, 1}, {kw::MEDIDA_H, 2}, {kw::ENT_A, 3}, {kw::CIRC_R, 5}, {kw::PFEL_CH, 6}}, 4, true);
}

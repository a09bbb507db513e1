// The I, T and L catalogue sections: one vertex list per section, each vertex
// marked with the radius that rounds it, and one builder that walks it.
#include "statements/profiles/secoes_catalogo.h"

#include <cmath>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_padrao.h"

using namespace formas;

namespace {

// Ends closer than this are one point: the edge between them is left out.
constexpr double comprimentoNulo = 1e-9;

// A vertex in the section's own frame and the radius that rounds it.
struct Vertice {
    double x, y;
    bool externo;  // rounded by the outer radius, else by the inner one
};

// The direction of an edge as it runs in a well-formed section of positive
// base and height: along the base (dx ±1) or along the height (dy ±1). The
// signs of the base and height turn it into the real frame, so that a
// mirrored section is rounded the same way.
struct Direcao {
    double dx, dy;
};

CodigoMensagem construirSecao(const Elemento& p0, const MedidasSecao& m, const std::vector<Vertice>& vertices,
                       const std::vector<Direcao>& direcoes, Perfil& perfil) {
    const double phi = m.angulo + anguloOrigemAtual();
    const double ux = std::cos(phi), uy = std::sin(phi), vx = -uy, vy = ux;
    const double sB = sinal(m.base), sH = sinal(m.altura);
    const double re = std::fabs(m.raioExterno), ri = std::fabs(m.raioInterno);
    auto ponto = [&](double x, double y) {
        return criarPontoXYZ(p0.x + x * ux + y * vx, p0.y + x * uy + y * vy, 0);
    };
    const size_t n = vertices.size();
    auto raio = [&](size_t i) { return vertices[i].externo ? re : ri; };
    // Vertex i moved by r along the (real-frame) direction d.
    auto deslocado = [&](size_t i, const Direcao& d, double r) {
        return ponto(vertices[i].x + r * sB * d.dx, vertices[i].y + r * sH * d.dy);
    };
    iniciarElementos(perfil);
    CodigoMensagem codigo;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const Direcao& d = direcoes[i];
        const Elemento a = deslocado(i, d, raio(i)), b = deslocado(j, d, -raio(j));
        if (std::hypot(b.x - a.x, b.y - a.y) < comprimentoNulo)
            codigo = erroTangenciaImpossivel;
        else
            codigo = acrescentarRetaTangente(a, b, perfil);
        const double r = raio(j);
        if (!(r > 0)) continue;
        // The rounding of vertex j: its centre lies r away from both edges.
        const Direcao& e = direcoes[j];
        const Elemento centro = ponto(vertices[j].x + r * sB * (e.dx - d.dx), vertices[j].y + r * sH * (e.dy - d.dy));
        codigo = acrescentarArcoPorCentro(centro, b, deslocado(j, e, r), perfil);
    }
    return codigo;
}

// The directions of the edges, taken from the same vertex rule with
// well-formed positive measures.
std::vector<Direcao> direcoesDe(const std::vector<Vertice>& modelo) {
    std::vector<Direcao> d;
    for (size_t i = 0; i < modelo.size(); ++i) {
        const Vertice& a = modelo[i];
        const Vertice& b = modelo[(i + 1) % modelo.size()];
        d.push_back({sinal(b.x - a.x), sinal(b.y - a.y)});
    }
    return d;
}

std::vector<Vertice> verticesI(double B, double H, double LB, double LH) {
    return {{0, 0, true},
            {B, 0, true},
            {B, LH, true},
            {(B + LB) / 2, LH, false},
            {(B + LB) / 2, H - LH, false},
            {B, H - LH, true},
            {B, H, true},
            {0, H, true},
            {0, H - LH, true},
            {(B - LB) / 2, H - LH, false},
            {(B - LB) / 2, LH, false},
            {0, LH, true}};
}

std::vector<Vertice> verticesT(double B, double H, double LB, double LH) {
    return {{(B - LB) / 2, 0, true}, {(B + LB) / 2, 0, true}, {(B + LB) / 2, H - LH, false},
            {B, H - LH, true},       {B, H, true},            {0, H, true},
            {0, H - LH, true},       {(B - LB) / 2, H - LH, false}};
}

std::vector<Vertice> verticesL(double B, double H, double LB, double LH) {
    return {{0, 0, true}, {B, 0, true}, {B, LH, true}, {LB, LH, false}, {LB, H, true}, {0, H, true}};
}

using Regra = std::vector<Vertice> (*)(double, double, double, double);

CodigoMensagem construir(Regra regra, const Elemento& ponto, const MedidasSecao& m, Perfil& perfil) {
    static const double modelo[] = {10, 10, 2, 2};
    return construirSecao(ponto, m, regra(m.base, m.altura, m.largura, m.espessura),
                          direcoesDe(regra(modelo[0], modelo[1], modelo[2], modelo[3])), perfil);
}

}  // namespace

CodigoMensagem construirPerfilI(const Elemento& ponto, const MedidasSecao& m, Perfil& perfil) {
    return construir(verticesI, ponto, m, perfil);
}

CodigoMensagem construirPerfilT(const Elemento& ponto, const MedidasSecao& m, Perfil& perfil) {
    return construir(verticesT, ponto, m, perfil);
}

CodigoMensagem construirPerfilL(const Elemento& ponto, const MedidasSecao& m, Perfil& perfil) {
    return construir(verticesL, ponto, m, perfil);
}

CodigoMensagem executarPfCat(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    MedidasSecao m;
    Elemento ponto = criarPontoXYZ(0, 0, 0);
    const CodigoMensagem r = lerArgumentosForma(linha, {
        {kw::ELEM_P, pontoEm(ponto)},
        {kw::MEDIDA_RE, absolutoEm(m.raioExterno)},
        {kw::MEDIDA_RI, absolutoEm(m.raioInterno)},
        {kw::MEDIDA_B, valorEm(m.base)},
        {kw::MEDIDA_H, valorEm(m.altura)},
        {kw::MEDIDA_LB, valorEm(m.largura)},
        {kw::MEDIDA_LH, valorEm(m.espessura)},
        {kw::ENT_A, anguloEm(m.angulo)},
    });
    if (r != 0) return r;
    if (m.espessura == 0) m.espessura = m.largura;
    const Token& forma = linha.token(2);
    Perfil perfil;
    CodigoMensagem codigo;
    if (ehPalavraChave(forma, kw::FORMA_PFI))
        codigo = construirPerfilI(ponto, m, perfil);
    else if (ehPalavraChave(forma, kw::PFT))
        codigo = construirPerfilT(ponto, m, perfil);
    else
        codigo = construirPerfilL(ponto, m, perfil);
    if (codigo != 0) return codigo;
    return guardarForma(numero, perfil, forma.nome, linha.texto);
}

std::string comporLinhaPfCat(std::vector<std::string>& r, int32_t coluna) {
    aplicarRegraDoNome(r);
    const kw::Celula forma = coluna == 6 ? kw::PFT : (coluna == 7 ? kw::PFL : kw::FORMA_PFI);
    std::string texto = r[0] + ", " + palavraChave(forma) + ", " + palavraChave(kw::MEDIDA_B) + r[1] + ", " +
                        palavraChave(kw::MEDIDA_H) + r[2] + ", " + palavraChave(kw::MEDIDA_LB) + r[3];
    if (!r[4].empty()) texto += ", " + palavraChave(kw::MEDIDA_LH) + r[4];
    if (!r[5].empty()) texto += ", " + palavraChave(kw::MEDIDA_RE) + r[5];
    if (!r[6].empty()) texto += ", " + palavraChave(kw::MEDIDA_RI) + r[6];
    if (!r[7].empty()) texto += ", " + palavraChave(kw::ENT_A) + r[7];
    if (!r[8].empty()) texto += ", " + r[8];
    return texto;
}

std::vector<std::string> lerRespostasPfCat(const std::string& texto) {
    return formas::lerRespostasForma(texto,
                                     {{kw::MEDIDA_B, 1},
                                      {kw::MEDIDA_H, 2},
                                      {kw::MEDIDA_LB, 3},
                                      {kw::MEDIDA_LH, 4},
                                      {kw::MEDIDA_RE, 5},
                                      {kw::MEDIDA_RI, 6},
                                      {kw::ENT_A, 7}},
                                     8, false);
}

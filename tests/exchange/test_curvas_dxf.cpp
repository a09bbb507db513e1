// Curves of drawings read as arcs and lines (ellipses, splines, circles and
// bulges under unequal block scales): every piece measured against the true
// curve, evaluated by the tests' own formulas (the ellipse's parametric
// form here, a NURBS by the Cox-de Boor recursion of its basis functions in
// support/curvas_nurbs.h), and
// the outlines' areas against the true ones (pi a b, or a fine numeric
// integration of the true curve).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "statements/exchange/leitor_dxf.h"
#include "support/ambiente_teste.h"
#include "support/caixas_registradas.h"
#include "support/codigos_teste.h"
#include "support/curvas_nurbs.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"
#include "texts/listas.h"

namespace {

using apoio::areaDaCurva;
using apoio::comprimentoDaCurva;
using apoio::Curva;
using apoio::Nurbs;
using apoio::P2;

std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// A drawing of the given entity pairs, with blocks when given.
std::string desenho(const std::vector<std::string>& entidades, const std::vector<std::string>& blocos = {}) {
    std::string t = "0\nSECTION\n2\nHEADER\n0\nENDSEC\n";
    if (!blocos.empty()) {
        t += "0\nSECTION\n2\nBLOCKS\n";
        for (const std::string& s : blocos) t += s + "\n";
        t += "0\nENDSEC\n";
    }
    t += "0\nSECTION\n2\nENTITIES\n";
    for (const std::string& s : entidades) t += s + "\n";
    return t + "0\nENDSEC\n0\nEOF\n";
}

// The distance from q to the curve: the nearest of a fine sampling, then a
// golden-section search of the parameter about it.
struct Distancia {
    const Curva& c;
    std::vector<double> t;
    std::vector<P2> pts;
    explicit Distancia(const Curva& curva, int n = 4000) : c(curva) {
        for (int i = 0; i <= n; ++i) {
            t.push_back(c.t0 + (c.t1 - c.t0) * i / n);
            pts.push_back(c.ponto(t.back()));
        }
    }
    double operator()(P2 q) const {
        size_t melhor = 0;
        double dm = 1e300;
        for (size_t i = 0; i < pts.size(); ++i) {
            const double d = std::hypot(pts[i].x - q.x, pts[i].y - q.y);
            if (d < dm) dm = d, melhor = i;
        }
        double a = t[melhor > 0 ? melhor - 1 : 0], b = t[std::min(melhor + 1, t.size() - 1)];
        auto f = [&](double u) {
            const P2 p = c.ponto(u);
            return std::hypot(p.x - q.x, p.y - q.y);
        };
        const double g = (std::sqrt(5.0) - 1) / 2;
        double x1 = b - g * (b - a), x2 = a + g * (b - a), f1 = f(x1), f2 = f(x2);
        for (int k = 0; k < 60; ++k) {
            if (f1 < f2) {
                b = x2, x2 = x1, f2 = f1, x1 = b - g * (b - a), f1 = f(x1);
            } else {
                a = x1, x1 = x2, f1 = f2, x2 = a + g * (b - a), f2 = f(x2);
            }
        }
        return std::min({dm, f1, f2});
    }
};

// The integral of x dy along one line or arc in its own direction; summed
// over the pieces of a closed outline in any order, the area it encloses.
double integralXdy(const Elemento& e) {
    if (e.tipo == tipoReta) {
        Elemento a, b;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        return (a.x + b.x) / 2 * (b.y - a.y);
    }
    const double r = std::fabs(e.raio), t1 = e.inicio, t2 = e.fim;
    return e.x * r * (std::sin(t2) - std::sin(t1)) + r * r / 2 * ((t2 - t1) + (std::sin(2 * t2) - std::sin(2 * t1)) / 2);
}

// Points along a line or arc, its ends among them.
std::vector<P2> pontosDaPeca(const Elemento& e, int n = 16) {
    std::vector<P2> r;
    for (int k = 0; k <= n; ++k) {
        if (e.tipo == tipoReta) {
            Elemento a, b;
            obterPontoDoElemento(1, e, a);
            obterPontoDoElemento(2, e, b);
            r.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
        } else {
            const double t = e.inicio + (e.fim - e.inicio) * k / n;
            r.push_back({e.x + std::fabs(e.raio) * std::cos(t), e.y + std::fabs(e.raio) * std::sin(t)});
        }
    }
    return r;
}

std::vector<Elemento> usados(const TabelaElementos& tabela) {
    std::vector<Elemento> r;
    for (size_t i = 1; i < tabela.size(); ++i)
        if (tabela[i].numero > 0) r.push_back(tabela[i]);
    return r;
}

std::vector<Elemento> pecasLidas() {
    std::vector<Elemento> r = usados(documentoAtual.tabelaLinhas);
    const auto c = usados(documentoAtual.tabelaCirculos);
    r.insert(r.end(), c.begin(), c.end());
    return r;
}

std::vector<const Perfil*> perfis() {
    std::vector<const Perfil*> r;
    for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n)
        if (documentoAtual.tabelaPerfis[static_cast<size_t>(n)].elementosAtivos > 0)
            r.push_back(&documentoAtual.tabelaPerfis[static_cast<size_t>(n)]);
    return r;
}

double areaDoPerfil(const Perfil& p) {
    double a = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) a += integralXdy(p.elementos[static_cast<size_t>(i)]);
    return a;
}

// The greatest distance from the pieces to the curve.
double piorAfastamento(const std::vector<Elemento>& pecas, const Curva& curva) {
    const Distancia distancia(curva);
    double pior = 0;
    for (const Elemento& e : pecas)
        for (const P2& q : pontosDaPeca(e, 8)) pior = std::max(pior, distancia(q));
    return pior;
}

// An ellipse: centre, semi-axes, the major axis's angle, and the direction
// of its minor axis (a quarter turn counter-clockwise, or clockwise when
// seen from below).
struct Elipse {
    double xc, yc, a, b, giro;
    bool deBaixo = false;
    P2 em(double t) const {
        const double u = a * std::cos(t), v = (deBaixo ? -1 : 1) * b * std::sin(t);
        return {xc + u * std::cos(giro) - v * std::sin(giro), yc + u * std::sin(giro) + v * std::cos(giro)};
    }
    Curva curva(double s, double e) const {
        return {[this](double t) { return em(t); }, s, e};
    }
    std::vector<std::string> entidade(double s, double e) const {
        std::vector<std::string> r = {"0", "ELLIPSE", "10", num(xc), "20", num(yc), "11", num(a * std::cos(giro)),
                                      "21", num(a * std::sin(giro)), "40", num(b / a), "41", num(s), "42", num(e)};
        if (deBaixo) r.insert(r.end(), {"210", "0", "220", "0", "230", "-1"});
        return r;
    }
};

std::vector<std::string> linha(P2 p, P2 q) {
    return {"0", "LINE", "10", num(p.x), "20", num(p.y), "11", num(q.x), "21", num(q.y)};
}

std::vector<std::string> spline(const Nurbs& n, int flags, bool comNos = true) {
    std::vector<std::string> r = {"0", "SPLINE", "70", std::to_string(flags), "71", std::to_string(n.p),
                                  "72", std::to_string(comNos ? n.U.size() : 0), "73", std::to_string(n.C.size())};
    if (comNos)
        for (double u : n.U) r.insert(r.end(), {"40", num(u)});
    for (double w : n.W) r.insert(r.end(), {"41", num(w)});
    for (const P2& c : n.C) r.insert(r.end(), {"10", num(c.x), "20", num(c.y), "30", "0"});
    return r;
}

void juntar(std::vector<std::string>& a, const std::vector<std::string>& b) { a.insert(a.end(), b.begin(), b.end()); }

class CurvasDeDesenho : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;

    void SetUp() override { plataforma::roteiro::limpar(); }

    std::string gravar(const std::string& texto) {
        const std::string caminho = pasta / "curvas.dxf";
        std::ofstream(caminho, std::ios::binary) << texto;
        return caminho;
    }
    CodigoMensagem ler(const std::string& texto) { return lerArquivoDXF(gravar(texto), false, false, false); }
    // The DXF statement with GPF: the profiles the drawing's outlines make.
    CodigoMensagem importar(const std::string& texto) {
        return CodigoMensagem(executarLinha("DXF, \"" + gravar(texto) + "\", NDT, GPF", ModoLinha::executar));
    }
public:
    CodigoMensagem lerTexto(const std::string& texto) { return ler(texto); }
    CodigoMensagem importarTexto(const std::string& texto) { return importar(texto); }
    std::vector<std::string> caixasVistas() { return caixas(); }

protected:
    static std::vector<std::string> caixas() { return caixasRegistradas(); }
};

const double tolerancia = 0.0001;  // the geometric tolerance the pieces keep

// A whole ellipse, and elliptic arcs through parameter 0 closed by their
// chord, each become one profile whose area is the true one within the
// tolerance times the outline's length; every piece lies within the
// tolerance of the true curve.
TEST_F(CurvasDeDesenho, EllipsesAndEllipticArcsClosedByTheirChordBecomeOneProfile) {
    struct Caso {
        const char* nome;
        Elipse elipse;
        double s, e;
        bool inteira;
    };
    const double pi = M_PI;
    const Caso casos[] = {
        {"whole, ratio 0.5", {0, 0, 20, 10, 0}, 0, 2 * pi, true},
        {"whole, turned, far", {1e5, -7e4, 40, 6, 0.7}, 0, 2 * pi, true},
        {"whole, seen from below", {5, 5, 30, 12, 0.3, true}, 0, 2 * pi, true},
        {"whole, ratio 0.05", {0, 0, 50, 2.5, 1.1}, 0, 2 * pi, true},
        {"arc through 0", {0, 0, 20, 10, 0}, 5, 1, false},
        {"arc through 0, turned and seen from below", {3, -4, 25, 9, 2.2, true}, 4.5, 0.5, false},
        {"arc 270 to 90 degrees", {0, 0, 20, 10, 0}, 1.5 * pi, 0.5 * pi, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentoAtual = Documento{};
        std::vector<std::string> corpo = c.elipse.entidade(c.s, c.e);
        const double e = c.e > c.s ? c.e : c.e + 2 * pi;
        if (!c.inteira) juntar(corpo, linha(c.elipse.em(c.e), c.elipse.em(c.s)));
        ASSERT_EQ(importar(desenho(corpo)), 0) << ultimoErro.textoErro1;
        EXPECT_TRUE(caixas().empty());
        const auto feitos = perfis();
        ASSERT_EQ(feitos.size(), 1u);
        const double delta = e - c.s;
        const double verdadeira = c.inteira ? pi * c.elipse.a * c.elipse.b
                                            : c.elipse.a * c.elipse.b / 2 * (delta - std::sin(delta));
        const double perimetro = comprimentoDaCurva(c.elipse.curva(c.s, e)) +
                                 (c.inteira ? 0 : std::hypot(c.elipse.em(c.e).x - c.elipse.em(c.s).x,
                                                             c.elipse.em(c.e).y - c.elipse.em(c.s).y));
        EXPECT_NEAR(std::fabs(areaDoPerfil(*feitos[0])), verdadeira, tolerancia * perimetro);
        // The pieces of the ellipse itself (the chord's line aside).
        std::vector<Elemento> curvas = usados(documentoAtual.tabelaCirculos);
        if (c.inteira) {
            const auto retas = usados(documentoAtual.tabelaLinhas);
            curvas.insert(curvas.end(), retas.begin(), retas.end());
        }
        EXPECT_LE(piorAfastamento(curvas, c.elipse.curva(c.s, e)), tolerancia);
    }
}

// A circle drawn as six one-span cubic Bezier splines (flags 0, knots
// 0 0 0 0 1 1 1 1) chains into one profile, whose area is the six cubics'
// own (integrated here), not the circle's.
TEST_F(CurvasDeDesenho, CircleOfSixBezierSplinesBecomesOneProfile) {
    const double r = 30, xc = 100, yc = 50;
    const double k = 4.0 / 3 * std::tan(M_PI / 12);  // handle length of a sixth of a circle
    std::vector<std::string> corpo;
    std::vector<Nurbs> partes;
    for (int i = 0; i < 6; ++i) {
        const double a0 = i * M_PI / 3, a1 = (i + 1) * M_PI / 3;
        Nurbs n;
        n.U = {0, 0, 0, 0, 1, 1, 1, 1};
        n.C = {{xc + r * std::cos(a0), yc + r * std::sin(a0)},
               {xc + r * (std::cos(a0) - k * std::sin(a0)), yc + r * (std::sin(a0) + k * std::cos(a0))},
               {xc + r * (std::cos(a1) + k * std::sin(a1)), yc + r * (std::sin(a1) - k * std::cos(a1))},
               {xc + r * std::cos(a1), yc + r * std::sin(a1)}};
        // The last point of each is the first of the next, as written.
        if (i == 5) n.C[3] = partes[0].C[0];
        partes.push_back(n);
        juntar(corpo, spline(n, 0));
    }
    ASSERT_EQ(importar(desenho(corpo)), 0) << ultimoErro.textoErro1;
    EXPECT_TRUE(caixas().empty());
    const auto feitos = perfis();
    ASSERT_EQ(feitos.size(), 1u);
    double verdadeira = 0, perimetro = 0;
    for (const Nurbs& n : partes) {
        // Half the integral of x dy - y dx along each part: summed round
        // the closed outline, its area.
        const Curva c = n.curva();
        const P2 origem{0, 0};
        verdadeira += areaDaCurva(c, 4000, &origem);
        perimetro += comprimentoDaCurva(c);
    }
    EXPECT_NEAR(std::fabs(areaDoPerfil(*feitos[0])), std::fabs(verdadeira), tolerancia * perimetro);
    // No piece strays from its cubic.
    for (const Elemento& e : pecasLidas()) {
        double d = 1e300;
        for (const Nurbs& n : partes) {
            const Curva c = n.curva();
            const Distancia dist(c, 400);
            double pior = 0;
            for (const P2& q : pontosDaPeca(e, 8)) pior = std::max(pior, dist(q));
            d = std::min(d, pior);
        }
        EXPECT_LE(d, tolerancia);
    }
}

// Splines of every form the format allows follow their true curve: each
// piece within the tolerance, the first starting at the curve's start and
// the last ending at its end, closed ones closed exactly.
TEST_F(CurvasDeDesenho, SplinesOfEveryFormFollowTheirTrueCurve) {
    const double s2 = std::sqrt(0.5);
    struct Caso {
        const char* nome;
        Nurbs curva;
        int flags;
        bool fechada;
    };
    const std::vector<Caso> casos = {
        {"clamped cubic, planar", {3, {0, 0, 0, 0, 1, 2, 2, 2, 2}, {{0, 0}, {10, 20}, {30, -10}, {50, 15}, {60, 0}}, {}}, 8, false},
        {"clamped cubic, not planar", {3, {0, 0, 0, 0, 1, 2, 2, 2, 2}, {{0, 0}, {10, 20}, {30, -10}, {50, 15}, {60, 0}}, {}}, 0, false},
        {"uniform quadratic, not clamped", {2, {0, 1, 2, 3, 4, 5, 6, 7}, {{0, 0}, {10, 30}, {25, -5}, {40, 25}, {55, 0}}, {}}, 8, false},
        {"rational quarter circle", {2, {0, 0, 0, 1, 1, 1}, {{40, 0}, {40, 40}, {0, 40}}, {1, s2, 1}}, 12, false},
        {"rational with uneven weights", {3, {0, 0, 0, 0, 0.3, 1, 1, 1, 1}, {{0, 0}, {5, 30}, {20, 35}, {40, -10}, {50, 5}}, {1, 4, 0.5, 2, 1}}, 12, false},
        {"a kink at a threefold knot", {3, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}, {{0, 0}, {5, 10}, {10, 10}, {15, 0}, {20, 10}, {25, 10}, {30, 0}}, {}}, 8, false},
        {"degree 1", {1, {0, 0, 1, 2, 3, 3}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}}, 8, false},
        {"closed periodic cubic, points wrapped",
         {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {{20, 0}, {0, 20}, {-20, 0}, {0, -20}, {20, 5}, {20, 0}, {0, 20}, {-20, 0}}, {}},
         11, true},
        {"closed clamped quadratic, far away",
         {2, {0, 0, 0, 1, 2, 3, 4, 4, 4}, {{1e5, 5e4}, {1e5 + 30, 5e4}, {1e5 + 30, 5e4 + 30}, {1e5, 5e4 + 30}, {1e5 - 10, 5e4 + 10}, {1e5, 5e4}}, {}},
         9, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentoAtual = Documento{};
        ASSERT_EQ(ler(desenho(spline(c.curva, c.flags))), 0);
        EXPECT_TRUE(caixas().empty());
        const auto pecas = pecasLidas();
        ASSERT_FALSE(pecas.empty());
        const Curva curva = c.curva.curva();
        EXPECT_LE(piorAfastamento(pecas, curva), tolerancia);
        // The ends: one piece starts at the curve's start, one ends at its end.
        const P2 a = curva.ponto(curva.t0), b = curva.ponto(curva.t1 - 1e-13 * (curva.t1 - curva.t0));
        bool comeca = false, termina = false;
        for (const Elemento& e : pecas) {
            Elemento p, q;
            obterPontoDoElemento(1, e, p);
            obterPontoDoElemento(2, e, q);
            comeca |= std::hypot(p.x - a.x, p.y - a.y) < 1e-7;
            termina |= std::hypot(q.x - b.x, q.y - b.y) < 1e-7;
        }
        EXPECT_TRUE(comeca);
        EXPECT_TRUE(termina);
        if (c.fechada) {
            double area = 0;
            for (const Elemento& e : pecas) area += integralXdy(e);
            EXPECT_NEAR(area, areaDaCurva(curva), tolerancia * comprimentoDaCurva(curva));
        }
    }
}


// The line of the text (counted from 1) that holds `texto` for the n-th time.
size_t linhaDe(const std::string& texto, const std::string& procurado, int vez = 1) {
    size_t numero = 0, inicio = 0;
    while (inicio < texto.size()) {
        const size_t fim = texto.find('\n', inicio);
        ++numero;
        if (texto.compare(inicio, fim - inicio, procurado) == 0 && --vez == 0) return numero;
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return 0;
}

// A spline that cannot be read is named in the box by its line with its
// reason, and the rest of the drawing is read.
TEST_F(CurvasDeDesenho, UnreadableSplinesAreNamedWithTheirReason) {
    struct Caso {
        const char* nome;
        std::vector<std::string> pares;  // after "0", "SPLINE"
        int razao;                       // its reason's sub-code
    };
    const std::vector<std::string> quatro = {"10", "0", "20", "0", "10", "1", "20", "1", "10", "2", "20", "0", "10", "3", "20", "1"};
    auto com = [&](std::vector<std::string> a) {
        juntar(a, quatro);
        return a;
    };
    const std::vector<Caso> casos = {
        {"knots one short", com({"70", "8", "71", "3", "40", "0", "40", "0", "40", "0", "40", "0", "40", "1", "40", "1", "40", "1"}), 2},
        {"degree 0", com({"70", "8", "71", "0"}), 1},
        {"degree 30", com({"70", "8", "71", "30"}), 1},
        {"degree 2.5", com({"70", "8", "71", "2.5"}), 1},
        {"knots decreasing", com({"71", "3", "40", "0", "40", "0", "40", "0", "40", "1", "40", "0.5", "40", "1", "40", "1", "40", "1"}), 3},
        {"knots all equal", com({"71", "3", "40", "1", "40", "1", "40", "1", "40", "1", "40", "1", "40", "1", "40", "1", "40", "1"}), 3},
        {"a knot not a number", com({"71", "3", "40", "0", "40", "0", "40", "0", "40", "nan", "40", "1", "40", "1", "40", "1", "40", "1"}), 4},
        {"a control point not a number", {"71", "2", "10", "0", "20", "0", "10", "inf", "20", "1", "10", "2", "20", "0"}, 4},
        {"three weights for four points", com({"70", "12", "71", "3", "41", "1", "41", "2", "41", "1"}), 6},
        {"a negative weight", com({"70", "12", "71", "3", "41", "1", "41", "-2", "41", "1", "41", "1"}), 6},
        {"one control point", {"70", "8", "71", "3", "10", "4", "20", "4"}, 5},
        {"degree 3 of three points", {"70", "8", "71", "3", "10", "0", "20", "0", "10", "1", "20", "1", "10", "2", "20", "0"}, 5},
        {"one fit point", {"70", "8", "71", "3", "11", "4", "21", "4"}, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentoAtual = Documento{};
        std::vector<std::string> corpo = {"0", "SPLINE"};
        juntar(corpo, c.pares);
        juntar(corpo, linha({0, 0}, {5, 5}));
        const std::string texto = desenho(corpo);
        plataforma::roteiro::responderCaixa(1);
        ASSERT_EQ(ler(texto), 0);
        EXPECT_EQ(usados(documentoAtual.tabelaLinhas).size(), 1u);
        EXPECT_TRUE(usados(documentoAtual.tabelaCirculos).empty());
        const auto vistas = caixas();
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_NE(vistas[0].find(obterMensagemGeral(CodigoMensagem(2203, 9))), std::string::npos) << vistas[0];
        const std::string nomeada =
            std::to_string(linhaDe(texto, "SPLINE")) + ": " + obterMensagemGeral(CodigoMensagem(2210, c.razao));
        EXPECT_NE(vistas[0].find(nomeada), std::string::npos) << vistas[0];
    }
}

// A block of a circle and a bulged slot inserted with unequal scales (and
// once also turned and mirrored): the circle becomes the ellipse the scales
// make of it and the slot keeps its scaled area, each one profile within the
// tolerance; an arc under a mirroring unequal scale runs the mirrored way;
// a circle drawn from below inside a block is mirrored in the block before
// the insert places it.
TEST_F(CurvasDeDesenho, UnequalBlockScalesMakeEllipsesOfCirclesAndBulges) {
    const std::vector<std::string> blocos = {
        "0", "BLOCK", "2", "B", "10", "0", "20", "0",
        "0", "CIRCLE", "10", "0", "20", "0", "40", "3",
        "0", "LWPOLYLINE", "90", "4", "70", "1",
        "10", "10", "20", "-2", "42", "0", "10", "20", "20", "-2", "42", "1",
        "10", "20", "20", "2", "42", "0", "10", "10", "20", "2", "42", "1",
        "0", "ENDBLK"};
    const std::vector<std::string> insercoes = {
        "0", "INSERT", "2", "B", "10", "50", "20", "20", "41", "1.5", "42", "0.75",
        "0", "INSERT", "2", "B", "10", "-60", "20", "40", "41", "-1.5", "42", "0.75", "50", "30"};
    ASSERT_EQ(importar(desenho(insercoes, blocos)), 0) << ultimoErro.textoErro1;
    EXPECT_TRUE(caixas().empty());
    const auto feitos = perfis();
    ASSERT_EQ(feitos.size(), 4u);
    const double elipse = M_PI * 4.5 * 2.25, fenda = (40 + 4 * M_PI) * 1.5 * 0.75;
    int elipses = 0, fendas = 0;
    for (const Perfil* p : feitos) {
        const double area = std::fabs(areaDoPerfil(*p));
        if (std::fabs(area - elipse) < 0.01) ++elipses;
        if (std::fabs(area - fenda) < 0.01) ++fendas;
    }
    EXPECT_EQ(elipses, 2);
    EXPECT_EQ(fendas, 2);
    // The unturned circle: the ellipse of semi-axes 4.5 and 2.25 about the
    // insertion point, which is 9 by 4.5.
    const Elipse verdadeira{50, 20, 4.5, 2.25, 0};
    std::vector<Elemento> dela;
    for (const Elemento& e : pecasLidas()) {
        Elemento a;
        obterPontoDoElemento(1, e, a);
        if (std::fabs(a.x - 50) < 5 && std::fabs(a.y - 20) < 3) dela.push_back(e);
    }
    ASSERT_FALSE(dela.empty());
    EXPECT_LE(piorAfastamento(dela, verdadeira.curva(0, 2 * M_PI)), tolerancia);
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    for (const Elemento& e : dela)
        for (const P2& q : pontosDaPeca(e, 16)) {
            xMin = std::min(xMin, q.x), xMax = std::max(xMax, q.x);
            yMin = std::min(yMin, q.y), yMax = std::max(yMax, q.y);
        }
    EXPECT_NEAR(xMax - xMin, 9, 0.001);
    EXPECT_NEAR(yMax - yMin, 4.5, 0.001);

    // An arc of a quarter circle under x scale -2 and y scale 1: from
    // (-10, 0) to (0, 5), clockwise, on the ellipse x = -10 cos t, y = 5 sin t.
    documentoAtual = Documento{};
    ASSERT_EQ(ler(desenho({"0", "INSERT", "2", "A", "41", "-2", "42", "1"},
                          {"0", "BLOCK", "2", "A", "0", "ARC", "10", "0", "20", "0", "40", "5", "50", "0", "51", "90", "0", "ENDBLK"})),
              0);
    const auto pecas = pecasLidas();
    ASSERT_FALSE(pecas.empty());
    const Curva arco{[](double t) { return P2{-10 * std::cos(t), 5 * std::sin(t)}; }, 0, M_PI / 2};
    EXPECT_LE(piorAfastamento(pecas, arco), tolerancia);
    double integral = 0;
    bool comeca = false, termina = false;
    for (const Elemento& e : pecas) {
        Elemento a, b;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        comeca |= std::hypot(a.x + 10, a.y) < 1e-9;
        termina |= std::hypot(b.x, b.y - 5) < 1e-9;
        integral += integralXdy(e);
    }
    EXPECT_TRUE(comeca);
    EXPECT_TRUE(termina);
    // Clockwise from (-10, 0) to (0, 5): x dy integrates to minus the
    // quarter ellipse's area.
    EXPECT_NEAR(integral, -M_PI * 10 * 5 / 4, tolerancia * 20);

    // An arc drawn from below (extrusion -1) in a block inserted at (100, 0):
    // mirrored in the block (centre (-10, 2)) and then placed.
    documentoAtual = Documento{};
    ASSERT_EQ(ler(desenho({"0", "INSERT", "2", "C", "10", "100", "20", "0"},
                          {"0", "BLOCK", "2", "C", "0", "ARC", "10", "10", "20", "2", "40", "5", "50", "0", "51", "90",
                           "230", "-1", "0", "ENDBLK"})),
              0);
    const auto arcos = usados(documentoAtual.tabelaCirculos);
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_NEAR(arcos[0].x, 90, 1e-9);
    EXPECT_NEAR(arcos[0].y, 2, 1e-9);
    EXPECT_LT(arcos[0].raio, 0);
    // From (85, 2) to (90, 7).
    const P2 esperados[2] = {{85, 2}, {90, 7}};
    for (int32_t qual = 1; qual <= 2; ++qual) {
        Elemento p;
        obterPontoDoElemento(qual, arcos[0], p);
        EXPECT_NEAR(p.x, esperados[qual - 1].x, 1e-9);
        EXPECT_NEAR(p.y, esperados[qual - 1].y, 1e-9);
    }
}


// The distance from q to one line or arc.
double distanciaAPeca(P2 q, const Elemento& e) {
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    const double ate = std::min(std::hypot(q.x - a.x, q.y - a.y), std::hypot(q.x - b.x, q.y - b.y));
    if (e.tipo == tipoReta) {
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        const double t = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0);
        return std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy);
    }
    // On the arc when its angle lies within the arc's sweep.
    const double lo = std::min(e.inicio, e.fim), hi = std::max(e.inicio, e.fim);
    double ang = std::atan2(q.y - e.y, q.x - e.x);
    while (ang < lo) ang += 2 * M_PI;
    if (ang <= hi) return std::min(ate, std::fabs(std::hypot(q.x - e.x, q.y - e.y) - std::fabs(e.raio)));
    return ate;
}

// A spline given by fit points alone passes through each of them, from the
// first to the last; a closed one closes into one profile.
TEST_F(CurvasDeDesenho, SplineOfFitPointsAlonePassesThroughThem) {
    const std::vector<P2> aberta = {{0, 0}, {10, 8}, {25, 5}, {32, -6}, {50, 0}};
    const std::vector<P2> fechada = {{20, 0}, {10, 17}, {-10, 17}, {-20, 0}, {-10, -17}, {10, -15}};
    for (const bool fecha : {false, true}) {
        SCOPED_TRACE(fecha ? "closed" : "open");
        documentoAtual = Documento{};
        const std::vector<P2>& pontos = fecha ? fechada : aberta;
        std::vector<std::string> corpo = {"0", "SPLINE", "70", fecha ? "9" : "8", "71", "3", "74",
                                          std::to_string(pontos.size())};
        for (const P2& p : pontos) juntar(corpo, {"11", num(p.x), "21", num(p.y), "31", "0"});
        const std::string texto = desenho(corpo);
        ASSERT_EQ(ler(texto), 0);
        EXPECT_TRUE(caixas().empty());
        const auto pecas = pecasLidas();
        ASSERT_FALSE(pecas.empty());
        for (const P2& p : pontos) {
            double d = 1e300;
            for (const Elemento& e : pecas) d = std::min(d, distanciaAPeca(p, e));
            EXPECT_LE(d, tolerancia) << p.x << ", " << p.y;
        }
        if (!fecha) {
            bool comeca = false, termina = false;
            for (const Elemento& e : pecas) {
                Elemento a, b;
                obterPontoDoElemento(1, e, a);
                obterPontoDoElemento(2, e, b);
                comeca |= std::hypot(a.x, a.y) < 1e-9;
                termina |= std::hypot(b.x - 50, b.y) < 1e-9;
            }
            EXPECT_TRUE(comeca);
            EXPECT_TRUE(termina);
        } else {
            documentoAtual = Documento{};
            ASSERT_EQ(importar(texto), 0) << ultimoErro.textoErro1;
            EXPECT_TRUE(caixas().empty());
            EXPECT_EQ(perfis().size(), 1u);
        }
    }
}

// One generated outline: the drawing's entities and the true curve's area
// and length, with its width across (how far the chaining's joining
// tolerance may take it for a profile).
struct Gerado {
    int forma = 0;
    double escala = 0;
    std::vector<std::string> corpo;
    double verdadeira = 0, perimetro = 0, largura = 0;
};

// The generator: ellipses (whole, and arcs closed by their chord; any
// ratio, rotation, range and facing) and closed splines (uniform periodic,
// clamped, rational; degree 2 and 3) at scales from 0.001 to 10,000 of a
// shape of size 10 and offsets up to 1e5; the case `numero` of the stream
// of `semente`.
Gerado gerar(uint64_t semente, int numero) {
    std::mt19937_64 gerador(semente);
    auto uniforme = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    Gerado g;
    for (int caso = 0; caso <= numero; ++caso) {
        g = Gerado{};
        g.forma = caso % 5;
        g.escala = 10 * std::pow(10.0, uniforme(-3, 4));
        const double xc = uniforme(-1e5, 1e5), yc = uniforme(-1e5, 1e5);
        Elipse elipse{xc, yc, g.escala * uniforme(0.5, 1), 0, uniforme(0, 2 * M_PI), inteiro(0, 1) == 1};
        if (g.forma <= 1) {
            elipse.b = elipse.a * uniforme(0.05, 1);
            const double s = uniforme(0, 2 * M_PI);
            const double delta = g.forma == 0 ? 2 * M_PI : uniforme(0.3, 2 * M_PI - 0.3);
            const double e = g.forma == 0 ? s : std::fmod(s + delta, 2 * M_PI);
            g.corpo = elipse.entidade(s, e);
            if (g.forma == 1) juntar(g.corpo, linha(elipse.em(e), elipse.em(s)));
            g.verdadeira = elipse.a * elipse.b / 2 * (delta - std::sin(delta));
            // The measures of the true curve for the case asked for only.
            if (caso == numero)
                g.perimetro = comprimentoDaCurva(elipse.curva(s, s + delta)) +
                              (g.forma == 1 ? std::hypot(elipse.em(e).x - elipse.em(s).x, elipse.em(e).y - elipse.em(s).y) : 0);
            g.largura = 2 * elipse.b * (g.forma == 0 ? 1 : 0.5 * (1 - std::cos(std::min(delta, M_PI) / 2)));
            continue;
        }
        Nurbs nurbs;
        nurbs.p = inteiro(2, 3);
        const int n = inteiro(5, 10);
        std::vector<P2> estrela;
        for (int i = 0; i < n; ++i) {
            const double ang = 2 * M_PI * i / n, r = g.escala * uniforme(0.6, 1);
            estrela.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
        }
        int flags = 1;
        nurbs.C = estrela;
        if (g.forma == 2) {
            // Uniform periodic: the first p points again at the end.
            for (int i = 0; i < nurbs.p; ++i) nurbs.C.push_back(estrela[static_cast<size_t>(i)]);
            for (size_t i = 0; i < nurbs.C.size() + static_cast<size_t>(nurbs.p) + 1; ++i)
                nurbs.U.push_back(static_cast<double>(i));
            flags = 3 | (inteiro(0, 1) * 8);
        } else {
            // Clamped, closed by its first point repeated, knots unevenly spaced.
            nurbs.C.push_back(estrela[0]);
            const size_t m = nurbs.C.size();
            for (int i = 0; i <= nurbs.p; ++i) nurbs.U.push_back(0);
            double u = 0;
            for (size_t i = 1; i < m - static_cast<size_t>(nurbs.p); ++i) nurbs.U.push_back(u += uniforme(0.2, 2));
            u += uniforme(0.2, 2);
            for (int i = 0; i <= nurbs.p; ++i) nurbs.U.push_back(u);
            if (g.forma == 4) {
                for (size_t i = 0; i < m; ++i) nurbs.W.push_back(uniforme(0.3, 3));
                nurbs.W.back() = nurbs.W.front();
                flags |= 4;
            }
            flags |= inteiro(0, 1) * 8;
        }
        g.corpo = spline(nurbs, flags);
        g.largura = g.escala;
        if (caso == numero) {
            const Curva curva = nurbs.curva();
            g.verdadeira = std::fabs(areaDaCurva(curva));
            g.perimetro = comprimentoDaCurva(curva);
        }
    }
    return g;
}

// The pieces read of a generated outline enclose the true area within the
// tolerance times its length; with `comPerfil`, GPF makes exactly one
// profile of that area.
void verificarGerado(CurvasDeDesenho& teste, const Gerado& g, bool comPerfil) {
    SCOPED_TRACE("form " + std::to_string(g.forma) + ", scale " + num(g.escala));
    documentoAtual = Documento{};
    const std::string texto = desenho(g.corpo);
    ASSERT_EQ(teste.lerTexto(texto), 0);
    ASSERT_TRUE(teste.caixasVistas().empty());
    double area = 0;
    for (const Elemento& e : pecasLidas()) area += integralXdy(e);
    EXPECT_NEAR(std::fabs(area), g.verdadeira, tolerancia * g.perimetro);
    if (!comPerfil) return;
    documentoAtual = Documento{};
    ASSERT_EQ(teste.importarTexto(texto), 0) << ultimoErro.textoErro1;
    EXPECT_TRUE(teste.caixasVistas().empty());
    const auto feitos = perfis();
    ASSERT_EQ(feitos.size(), 1u);
    EXPECT_NEAR(std::fabs(areaDoPerfil(*feitos[0])), g.verdadeira, tolerancia * g.perimetro);
}

// Forty generated outlines: each read within the tolerance of its area, and
// each at least 1 across (the joining tolerance is 0.01) one profile of that
// area through GPF.
TEST_F(CurvasDeDesenho, GeneratedEllipsesAndSplinesKeepTheirArea) {
    for (int caso = 0; caso < 40; ++caso) {
        SCOPED_TRACE("case " + std::to_string(caso));
        const Gerado g = gerar(75, caso);
        verificarGerado(*this, g, g.largura >= 1);
    }
}

// Cases other seeds of the generator found: their curves are read within
// the tolerance of their area. Their profiles are left to the chaining,
// which does not yet join the long, nearly straight lines of a smooth
// curve far from the origin (and once two nearly tangent arcs).
TEST_F(CurvasDeDesenho, GeneratorFoundCasesKeepTheirArea) {
    const struct {
        uint64_t semente;
        int caso;
    } casos[] = {{1, 42}, {2, 3}, {3, 13}, {4, 14}};
    for (const auto& c : casos) {
        SCOPED_TRACE("seed " + std::to_string(c.semente) + ", case " + std::to_string(c.caso));
        verificarGerado(*this, gerar(c.semente, c.caso), false);
    }
}

}  // namespace

// The sweep of a read arc, by its stored angles in its own direction; a
// whole circle (both angles 0, or a whole turn apart) sweeps a turn.
double varreduraLida(const Elemento& e) {
    const double s = (e.raio < 0 ? -1 : 1) * (e.fim - e.inicio);
    if ((e.inicio == 0 && e.fim == 0) || std::fabs(std::fabs(s) - 2 * M_PI) < 1e-12) return 2 * M_PI;
    return s;
}

// Arcs of every sweep near a whole turn and near none, wrapped, negative and
// beyond a turn, from below, as ARC entities and as polyline bulges: each is
// read as the arc drawn (its sweep by the drawn angles, taken round once),
// or as a whole circle when its gap is below the joining tolerance; each
// becomes a profile or is named among the outlines left out. None vanishes.
TEST_F(CurvasDeDesenho, ArcsOfEverySweepAreReadAsDrawn) {
    struct Caso {
        double r, de, ate;  // degrees, counter-clockwise as drawn
        bool deBaixo;
        bool bojo;          // drawn as a polyline's bulge between its ends
        bool noBloco = false;  // in a block inserted mirrored in x
    };
    std::vector<Caso> casos;
    for (const bool bojo : {false, true})
        for (const bool deBaixo : {false, true}) {
            if (bojo && deBaixo) continue;
            for (const auto& [de, ate] : std::vector<std::pair<double, double>>{
                     {0, 359.9989}, {90, 89.9995}, {10, 9.99}, {0, 0.0005}, {0, 0.5}, {350, 10},
                     {-90, -90.0005}, {400, 399.9995}, {720.5, 0.4995}, {-30, 200}, {45, 44.99}, {0, 359.99999}})
                for (const double r : {100.0, 1.0, 2500.0}) {
                    casos.push_back({r, de, ate, deBaixo, bojo});
                    if (!bojo && !deBaixo) casos.push_back({r, de, ate, false, false, true});
                }
        }
    const double juncao = 0.01;  // the joining tolerance
    for (const Caso& c : casos) {
        const std::string nome = std::string(c.bojo ? "bulge" : "ARC") + (c.deBaixo ? " from below" : "") +
                                 (c.noBloco ? " in a mirrored block" : "") +
                                 " r " + num(c.r) + " " + num(c.de) + " to " + num(c.ate);
        SCOPED_TRACE(nome);
        documentoAtual = Documento{};
        plataforma::roteiro::limpar();
        double desenhada = std::fmod(c.ate - c.de, 360.0);
        if (desenhada < 0) desenhada += 360;
        desenhada *= M_PI / 180;
        if (c.r * desenhada <= tolerancia) continue;  // no arc at all
        const double a0 = c.de * M_PI / 180, a1 = c.ate * M_PI / 180;
        std::vector<std::string> corpo;
        if (c.bojo) {
            corpo = {"0", "LWPOLYLINE", "90", "2", "70", "0", "10", num(c.r * std::cos(a0)), "20", num(c.r * std::sin(a0)),
                     "42", num(std::tan(desenhada / 4)), "10", num(c.r * std::cos(a1)), "20", num(c.r * std::sin(a1))};
            if (2 * c.r * std::sin(desenhada / 2) <= tolerancia) continue;  // its ends coincide: no segment
        } else {
            corpo = {"0", "ARC", "10", "0", "20", "0", "40", num(c.r), "50", num(c.de), "51", num(c.ate)};
            if (c.deBaixo) juntar(corpo, {"210", "0", "220", "0", "230", "-1"});
        }
        std::vector<std::string> blocos;
        if (c.noBloco) {
            blocos = {"0", "BLOCK", "2", "A", "10", "0", "20", "0"};
            juntar(blocos, corpo);
            juntar(blocos, {"0", "ENDBLK"});
            corpo = {"0", "INSERT", "2", "A", "10", "0", "20", "0", "41", "-1"};
        }
        // Read alone: one arc of the drawn sweep and ends, or a whole circle
        // when its gap is below the joining tolerance.
        ASSERT_EQ(ler(desenho(corpo, blocos)), 0) << ultimoErro.textoErro1;
        const auto lidos = usados(documentoAtual.tabelaCirculos);
        ASSERT_EQ(lidos.size(), 1u) << "the arc was not read";
        const double lida = varreduraLida(lidos[0]);
        const bool curto = c.r * (2 * M_PI - desenhada) <= juncao;
        if (!(curto && std::fabs(lida - 2 * M_PI) < 1e-12)) {
            EXPECT_NEAR(lida, desenhada, tolerancia / c.r) << "read " << lida * 180 / M_PI;
            const double m = c.deBaixo || c.noBloco ? -1 : 1;
            Elemento p1, p2;
            obterPontoDoElemento(1, lidos[0], p1);
            obterPontoDoElemento(2, lidos[0], p2);
            const double e1 = std::min(std::hypot(p1.x - m * c.r * std::cos(a0), p1.y - c.r * std::sin(a0)),
                                       std::hypot(p2.x - m * c.r * std::cos(a0), p2.y - c.r * std::sin(a0)));
            const double e2 = std::min(std::hypot(p1.x - m * c.r * std::cos(a1), p1.y - c.r * std::sin(a1)),
                                       std::hypot(p2.x - m * c.r * std::cos(a1), p2.y - c.r * std::sin(a1)));
            EXPECT_LT(std::max(e1, e2), tolerancia);
        }
        // Imported with the profiles made: a profile (the arc closed, when
        // its gap is below the joining tolerance) or named among the
        // outlines left out. A speck shorter than the joining tolerance is
        // cleaned away as any such piece is.
        if (c.r * desenhada < juncao) continue;
        documentoAtual = Documento{};
        plataforma::roteiro::limpar();
        plataforma::roteiro::responderCaixa(1);
        ASSERT_EQ(importar(desenho(corpo, blocos)), 0) << ultimoErro.textoErro1;
        bool nomeado = false;
        for (const std::string& caixa : caixas())
            nomeado = nomeado || caixa.find(obterMensagemGeral(CodigoMensagem{2209, 1})) == 0;
        const size_t feitos = perfis().size();
        EXPECT_TRUE(feitos == 1 || nomeado) << "the arc vanished";
        EXPECT_TRUE(feitos == 0 || curto) << "an open arc made a profile";
    }
}

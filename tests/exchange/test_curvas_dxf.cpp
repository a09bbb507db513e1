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

// The least value of f over [a, b] (where it has one dip) by a
// golden-section search.
double minimoDourado(const std::function<double(double)>& f, double a, double b) {
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - g * (b - a), x2 = a + g * (b - a), f1 = f(x1), f2 = f(x2);
    for (int k = 0; k < 60; ++k) {
        if (f1 < f2) {
            b = x2, x2 = x1, f2 = f1, x1 = b - g * (b - a), f1 = f(x1);
        } else {
            a = x1, x1 = x2, f1 = f2, x2 = a + g * (b - a), f2 = f(x2);
        }
    }
    return std::min(f1, f2);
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
        const double a = t[melhor > 0 ? melhor - 1 : 0], b = t[std::min(melhor + 1, t.size() - 1)];
        return std::min(dm, minimoDourado(
                                [&](double u) {
                                    const P2 p = c.ponto(u);
                                    return std::hypot(p.x - q.x, p.y - q.y);
                                },
                                a, b));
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
    // No piece strays from the cubics. Each cubic leaves its ends along
    // its end legs, so the pieces at a join of two (which meet there along
    // one tangent) may lie on one circle and be made one arc across it:
    // each point is measured against the nearest cubic.
    std::vector<Distancia> distancias;
    std::vector<Curva> curvas;
    for (const Nurbs& n : partes) curvas.push_back(n.curva());
    for (const Curva& c : curvas) distancias.emplace_back(c, 400);
    for (const Elemento& e : pecasLidas()) {
        double pior = 0;
        for (const P2& q : pontosDaPeca(e, 8)) {
            double d = 1e300;
            for (const Distancia& dist : distancias) d = std::min(d, dist(q));
            pior = std::max(pior, d);
        }
        EXPECT_LE(pior, tolerancia);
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


// The distance from q to one line or arc, the arc taken from its start
// angle to its end angle in its own direction.
double distanciaAPeca(P2 q, const Elemento& e) {
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    const double ate = std::min(std::hypot(q.x - a.x, q.y - a.y), std::hypot(q.x - b.x, q.y - b.y));
    if (e.tipo == tipoReta) {
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        if (!(l2 > 0)) return ate;
        const double t = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0);
        return std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy);
    }
    // How far round from the start, in the arc's direction, q lies.
    const double varre = std::fabs(e.fim - e.inicio), sentido = e.fim >= e.inicio ? 1 : -1;
    double giro = sentido * (std::atan2(q.y - e.y, q.x - e.x) - e.inicio);
    giro = std::fmod(giro, 2 * M_PI);
    if (giro < 0) giro += 2 * M_PI;
    if (giro <= varre) return std::min(ate, std::fabs(std::hypot(q.x - e.x, q.y - e.y) - std::fabs(e.raio)));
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

namespace {

// The distance from a point to a NURBS curve: sampled along each knot
// span, then a golden-section search of the parameter about every sample
// that is nearest among its neighbours and within a sample's spacing of
// the nearest (a closed curve passes its start twice).
struct DistanciaNurbs {
    const Nurbs& n;
    std::vector<double> u;
    std::vector<P2> pts;
    double passo = 0;
    explicit DistanciaNurbs(const Nurbs& curva, int porVao = 64) : n(curva) {
        for (size_t k = static_cast<size_t>(n.p); k < n.C.size(); ++k) {
            const double u0 = n.U[k], u1 = n.U[k + 1];
            if (!(u1 > u0)) continue;
            for (int i = 0; i <= porVao; ++i) {
                u.push_back(u0 + (u1 - u0) * i / porVao);
                pts.push_back(n.em(u.back()));
                if (pts.size() > 1)
                    passo = std::max(passo, std::hypot(pts.back().x - pts[pts.size() - 2].x, pts.back().y - pts[pts.size() - 2].y));
            }
        }
    }
    double operator()(P2 q) const {
        // Squared distances first: the search needs only their order.
        std::vector<double> d(pts.size());
        double dm = 1e300;
        for (size_t i = 0; i < pts.size(); ++i) {
            const double dx = pts[i].x - q.x, dy = pts[i].y - q.y;
            dm = std::min(dm, d[i] = dx * dx + dy * dy);
        }
        double melhor = std::sqrt(dm);
        const double alcance = (melhor + passo) * (melhor + passo);
        for (size_t i = 0; i < pts.size(); ++i) {
            if (d[i] > alcance || (i > 0 && d[i - 1] < d[i]) || (i + 1 < d.size() && d[i + 1] < d[i])) continue;
            const double a = u[i > 0 ? i - 1 : 0], b = u[std::min(i + 1, u.size() - 1)];
            melhor = std::min(melhor, minimoDourado(
                                          [&](double t) {
                                              const P2 p = n.em(t);
                                              return std::hypot(p.x - q.x, p.y - q.y);
                                          },
                                          a, b));
        }
        return melhor;
    }
};

// The greatest distance between the pieces and the curve, both ways: every
// point of every piece to the curve, and every point of the curve (finely
// along each knot span) to the nearest piece.
double afastamentoNosDoisSentidos(const std::vector<Elemento>& pecas, const Nurbs& n) {
    const DistanciaNurbs distancia(n, 32);
    double pior = 0;
    // Each piece's box (from points along it, widened by what an arc may
    // bulge between them): pieces whose box lies farther than the nearest
    // found are not measured.
    struct Caixa {
        double x0, y0, x1, y1;
    };
    std::vector<Caixa> caixas;
    for (const Elemento& e : pecas) {
        Caixa c{1e300, 1e300, -1e300, -1e300};
        for (const P2& q : pontosDaPeca(e, 8)) {
            pior = std::max(pior, distancia(q));
            c = {std::min(c.x0, q.x), std::min(c.y0, q.y), std::max(c.x1, q.x), std::max(c.y1, q.y)};
        }
        const double folga = e.tipo == tipoReta ? 0 : std::fabs(e.raio) * (1 - std::cos(std::fabs(e.fim - e.inicio) / 16));
        caixas.push_back({c.x0 - folga, c.y0 - folga, c.x1 + folga, c.y1 + folga});
    }
    for (size_t k = static_cast<size_t>(n.p); k < n.C.size(); ++k) {
        const double u0 = n.U[k], u1 = n.U[k + 1];
        if (!(u1 > u0)) continue;
        for (int i = 0; i <= 100; ++i) {
            const P2 q = n.em(u0 + (u1 - u0) * i / 100);
            double d = 1e300;
            for (size_t j = 0; j < pecas.size(); ++j) {
                const Caixa& c = caixas[j];
                const double fx = std::max({c.x0 - q.x, q.x - c.x1, 0.0}), fy = std::max({c.y0 - q.y, q.y - c.y1, 0.0});
                if (fx >= d || fy >= d || fx * fx + fy * fy >= d * d) continue;
                d = std::min(d, distanciaAPeca(q, pecas[j]));
            }
            pior = std::max(pior, d);
        }
    }
    return pior;
}

// A spline with degenerate spans: control points repeated, or bunched within
// a hair of each other (at its start, in its middle, at its end), and knots
// repeated; open or closed, clamped or periodic, degree 2 or 3, at scales
// from 0.1 to 1000 far from the origin. The case `numero` of `semente`.
struct SplineDegenerada {
    Nurbs curva;
    int flags = 8;
    std::string descricao;
};

SplineDegenerada gerarDegenerada(uint64_t semente, int numero) {
    std::mt19937_64 gerador(semente * 7919 + static_cast<uint64_t>(numero));
    auto uniforme = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    SplineDegenerada s;
    Nurbs& n = s.curva;
    n.p = inteiro(2, 3);
    const int forma = numero % 3;  // 0 open clamped, 1 closed clamped, 2 periodic
    const int onde = (numero / 3) % 3;  // where the degenerate points are: start, middle, end
    const int como = (numero / 9) % 3;  // repeated exactly, bunched within a hair, or knots repeated
    const double escala = std::pow(10.0, uniforme(-1, 3));
    const double xc = uniforme(-1e4, 1e4), yc = uniforme(-1e4, 1e4);
    const int m = inteiro(8, 36);
    std::vector<P2> pontos;
    for (int i = 0; i < m; ++i) {
        const double ang = 2 * M_PI * i / m, r = escala * uniforme(0.6, 1);
        pontos.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    // A closed clamped curve's end is its start: its end's copies bunch
    // about the point that closes it.
    const bool noFecho = forma == 1 && onde == 2;
    const size_t lugar = onde == 0 ? 1 : (onde == 1 ? pontos.size() / 2 : (noFecho ? pontos.size() : pontos.size() - 1));
    const int repetidos = inteiro(1, n.p + 1);
    if (como < 2) {
        // Copies of one point, exact or within 1.4e-4 of it (the hair a
        // drawing program leaves), so that a whole span or more hardly moves.
        const P2 base = pontos[noFecho ? 0 : lugar];
        const double fio = como == 0 ? 0 : uniforme(1e-7, 1.4e-4);
        for (int i = 0; i < repetidos; ++i) {
            const double a = uniforme(0, 2 * M_PI);
            pontos.insert(pontos.begin() + static_cast<std::ptrdiff_t>(lugar), P2{base.x + fio * std::cos(a), base.y + fio * std::sin(a)});
        }
    }
    s.descricao = std::string(forma == 0 ? "open clamped" : (forma == 1 ? "closed clamped" : "periodic")) +
                  ", degree " + std::to_string(n.p) + ", " + (como == 0 ? "points repeated" : (como == 1 ? "points bunched" : "knots repeated")) +
                  " at the " + (onde == 0 ? "start" : (onde == 1 ? "middle" : "end")) + ", scale " + num(escala);
    n.C = pontos;
    if (forma == 2) {
        for (int i = 0; i < n.p; ++i) n.C.push_back(pontos[static_cast<size_t>(i)]);
        for (size_t i = 0; i < n.C.size() + static_cast<size_t>(n.p) + 1; ++i) n.U.push_back(static_cast<double>(i));
        s.flags = 3 | 8;
    } else {
        if (forma == 1) n.C.push_back(pontos[0]);
        const size_t c = n.C.size();
        for (int i = 0; i <= n.p; ++i) n.U.push_back(0);
        double u = 0;
        for (size_t i = 1; i < c - static_cast<size_t>(n.p); ++i) n.U.push_back(u += uniforme(0.2, 2));
        u += uniforme(0.2, 2);
        for (int i = 0; i <= n.p; ++i) n.U.push_back(u);
        s.flags = forma == 1 ? 9 : 8;
    }
    if (como == 2) {
        // An inner knot taken again up to the degree (a corner at most),
        // the control points kept in number by the one the knot repeats.
        const size_t p = static_cast<size_t>(n.p);
        // A periodic curve keeps its evenly spaced ends, which close it: its
        // repeat goes in the middle.
        const size_t meio = n.C.size() / 2;
        const size_t k = forma == 2 ? meio : std::clamp(onde == 0 ? p + 1 : (onde == 1 ? meio : n.C.size() - 1), p + 1, n.C.size() - 1);
        const int vezes = std::min(repetidos, n.p - 1);
        for (int i = 0; i < vezes; ++i) {
            n.U.insert(n.U.begin() + static_cast<std::ptrdiff_t>(k), n.U[k]);
            n.C.insert(n.C.begin() + static_cast<std::ptrdiff_t>(k - 1), n.C[k - 1]);
        }
    }
    return s;
}

}  // namespace

// Splines whose spans degenerate (control points repeated or bunched within
// a hair, knots repeated, at the start, middle or end; open, closed and
// periodic) are read within the tolerance of the true curve everywhere, both
// ways: no piece strays from the curve and no part of the curve is left
// without a piece beside it; the pieces run end to end, closed ones round.
TEST_F(CurvasDeDesenho, DegenerateSpansAddNothingToTheCurve) {
    for (int caso = 0; caso < 54; ++caso) {
        const SplineDegenerada s = gerarDegenerada(83, caso);
        SCOPED_TRACE("case " + std::to_string(caso) + ": " + s.descricao);
        documentoAtual = Documento{};
        ASSERT_EQ(ler(desenho(spline(s.curva, s.flags))), 0);
        ASSERT_TRUE(caixas().empty());
        const auto pecas = pecasLidas();
        ASSERT_FALSE(pecas.empty());
        EXPECT_LE(afastamentoNosDoisSentidos(pecas, s.curva), tolerancia);
        // Every piece's end is another's start, but for the open curve's last.
        int soltas = 0;
        for (const Elemento& e : pecas) {
            Elemento fim;
            obterPontoDoElemento(2, e, fim);
            bool segue = false;
            for (const Elemento& f : pecas) {
                Elemento inicio;
                obterPontoDoElemento(1, f, inicio);
                segue |= &f != &e && std::hypot(fim.x - inicio.x, fim.y - inicio.y) < 1e-7;
            }
            soltas += segue ? 0 : 1;
        }
        EXPECT_EQ(soltas, s.flags & 1 ? 0 : 1);
    }
}

namespace {

// A plane of the format by its extrusion direction, worked out here by the
// format's arbitrary-axis rule, and a point of it (x, y at height z) as the
// drawing sees it from above.
struct PlanoOCS {
    double ax[3], ay[3], n[3];
    explicit PlanoOCS(double nx, double ny, double nz) {
        const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
        n[0] = nx / l, n[1] = ny / l, n[2] = nz / l;
        const double w[3] = {std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64 ? 0.0 : 0.0,
                             std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64 ? 1.0 : 0.0,
                             std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64 ? 0.0 : 1.0};
        auto vetorial = [](const double* a, const double* b, double* r) {
            r[0] = a[1] * b[2] - a[2] * b[1], r[1] = a[2] * b[0] - a[0] * b[2], r[2] = a[0] * b[1] - a[1] * b[0];
            const double m = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
            for (int i = 0; i < 3; ++i) r[i] /= m;
        };
        vetorial(w, n, ax);
        vetorial(n, ax, ay);
    }
    P2 visto(double x, double y, double z) const {
        return {x * ax[0] + y * ay[0] + z * n[0], x * ax[1] + y * ay[1] + z * n[1]};
    }
    std::vector<std::string> pares() const { return {"210", num(n[0]), "220", num(n[1]), "230", num(n[2])}; }
};

// The tilted plane of a real drawing's 2D polylines.
const PlanoOCS inclinado(0.0207461631753607, 0.3239633267477399, 0.9458421430852181);

// A closed outline of the plane: vertices with bulges, its sides as curves
// of the drawing (each a point per parameter from 0 to 1) and its area in
// the plane (polygon and circular segments).
struct ContornoOCS {
    std::vector<P2> v;
    std::vector<double> bojo;
    double z = 0;

    std::vector<Curva> lados(const PlanoOCS& plano) const {
        std::vector<Curva> r;
        for (size_t i = 0; i < v.size(); ++i) {
            const P2 a = v[i], b = v[(i + 1) % v.size()];
            const double bj = bojo[i], z0 = z;
            if (bj == 0) {
                r.push_back({[=, &plano](double t) { return plano.visto(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, z0); }, 0, 1});
                continue;
            }
            // The arc bulges right of the chord by the sagitta s = b c / 2
            // (left for a negative bulge); its centre lies r - s from the
            // chord's middle on the other side, r = (c^2 / 4 + s^2) / (2 s).
            const double teta = 4 * std::atan(bj), corda = std::hypot(b.x - a.x, b.y - a.y);
            const double s = bj * corda / 2, rs = (corda * corda / 4 + s * s) / (2 * s), raio = std::fabs(rs);
            const double nx = -(b.y - a.y) / corda, ny = (b.x - a.x) / corda;
            const double cx = (a.x + b.x) / 2 + nx * (rs - s), cy = (a.y + b.y) / 2 + ny * (rs - s);
            const double a0 = std::atan2(a.y - cy, a.x - cx);
            r.push_back({[=, &plano](double t) {
                             const double ang = a0 + teta * t;
                             return plano.visto(cx + raio * std::cos(ang), cy + raio * std::sin(ang), z0);
                         },
                         0, 1});
        }
        return r;
    }
    double area() const {
        double s = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            const P2 a = v[i], b = v[(i + 1) % v.size()];
            s += (a.x * b.y - b.x * a.y) / 2;
            if (bojo[i] != 0) {
                const double teta = 4 * std::atan(bojo[i]), corda = std::hypot(b.x - a.x, b.y - a.y);
                const double raio = corda / (2 * std::sin(std::fabs(teta) / 2));
                s += (teta > 0 ? 1 : -1) * raio * raio / 2 * (std::fabs(teta) - std::sin(std::fabs(teta)));
            }
        }
        return s;
    }
};

// The greatest distance between the pieces and the curves, both ways.
double afastamentoDasCurvas(const std::vector<Elemento>& pecas, const std::vector<Curva>& curvas) {
    std::vector<Distancia> medidas;
    for (const Curva& c : curvas) medidas.emplace_back(c, 1000);
    double pior = 0;
    for (const Elemento& e : pecas)
        for (const P2& q : pontosDaPeca(e, 8)) {
            double d = 1e300;
            for (const Distancia& m : medidas) d = std::min(d, m(q));
            pior = std::max(pior, d);
        }
    for (const Curva& c : curvas)
        for (int i = 0; i <= 400; ++i) {
            const P2 q = c.ponto(c.t0 + (c.t1 - c.t0) * i / 400);
            double d = 1e300;
            for (const Elemento& e : pecas) d = std::min(d, distanciaAPeca(q, e));
            pior = std::max(pior, d);
        }
    return pior;
}

}  // namespace

// Entities drawn in a tilted plane (their extrusion direction away from the
// drawing's normal, at a height along it) are seen from above, as drawing
// programs show them: a 2D POLYLINE, an LWPOLYLINE, a CIRCLE, an ARC and a
// SOLID of the tilted plane of a real drawing, and an INSERT placed in that
// plane, each measured both ways against its outline worked out here by the
// format's arbitrary-axis rule; arcs become elliptic arcs. The outlines'
// areas are the plane's times the normal's z; each closed outline is one
// profile. A text's insertion point is carried the same way.
TEST_F(CurvasDeDesenho, TiltedPlanesAreSeenFromAbove) {
    const ContornoOCS placa{{{0, 0}, {40, 0}, {40, 25}, {20, 32}, {0, 25}}, {0, 0.4, 0, -0.3, 0}, 4.2};
    auto vertices = [&](bool leve) {
        std::vector<std::string> r;
        for (size_t i = 0; i < placa.v.size(); ++i) {
            if (!leve) juntar(r, {"0", "VERTEX", "8", "0"});
            juntar(r, {"10", num(placa.v[i].x), "20", num(placa.v[i].y)});
            if (!leve) juntar(r, {"30", num(placa.z)});
            juntar(r, {"42", num(placa.bojo[i])});
        }
        return r;
    };
    std::vector<std::string> polilinha = {"0", "POLYLINE", "66", "1", "10", "0", "20", "0", "30", num(placa.z), "70", "1"};
    juntar(polilinha, inclinado.pares());
    juntar(polilinha, vertices(false));
    juntar(polilinha, {"0", "SEQEND"});
    std::vector<std::string> leve = {"0", "LWPOLYLINE", "90", "5", "70", "1", "38", num(placa.z)};
    juntar(leve, inclinado.pares());
    juntar(leve, vertices(true));
    // A circle of radius 6 about (10, 12) at height 3.6; an arc of it from
    // 30 to 250 degrees closed by its chord.
    const double r = 6, xc = 10, yc = 12, zc = 3.6;
    auto circulo = [&](double de, double ate) {
        return Curva{[=](double t) { return inclinado.visto(xc + r * std::cos(t), yc + r * std::sin(t), zc); }, de, ate};
    };
    std::vector<std::string> corpoCirculo = {"0", "CIRCLE", "10", num(xc), "20", num(yc), "30", num(zc), "40", num(r)};
    juntar(corpoCirculo, inclinado.pares());
    const double a0 = 30 * M_PI / 180, a1 = 250 * M_PI / 180;
    std::vector<std::string> corpoArco = {"0", "ARC", "10", num(xc), "20", num(yc), "30", num(zc), "40", num(r), "50", "30", "51", "250"};
    juntar(corpoArco, inclinado.pares());
    const P2 pa = inclinado.visto(xc + r * std::cos(a0), yc + r * std::sin(a0), zc);
    const P2 pb = inclinado.visto(xc + r * std::cos(a1), yc + r * std::sin(a1), zc);
    juntar(corpoArco, linha(pb, pa));
    const Curva corda{[=](double t) { return P2{pb.x + (pa.x - pb.x) * t, pb.y + (pa.y - pb.y) * t}; }, 0, 1};
    // A SOLID of four corners at height 5.
    const ContornoOCS quadra{{{2, 2}, {12, 2}, {12, 9}, {2, 9}}, {0, 0, 0, 0}, 5};
    std::vector<std::string> solido = {"0", "SOLID", "10", "2", "20", "2", "30", "5", "11", "12", "21", "2", "31", "5",
                                       "12", "2", "22", "9", "32", "5", "13", "12", "23", "9", "33", "5"};
    juntar(solido, inclinado.pares());
    const double nz = inclinado.n[2];
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<Curva> contorno;
        double area;
    };
    const std::vector<Caso> casos = {
        {"2D POLYLINE", polilinha, placa.lados(inclinado), placa.area() * nz},
        {"LWPOLYLINE", leve, placa.lados(inclinado), placa.area() * nz},
        {"CIRCLE", corpoCirculo, {circulo(0, 2 * M_PI)}, M_PI * r * r * nz},
        {"ARC closed by its chord", corpoArco, {circulo(a0, a1), corda},
         r * r / 2 * ((a1 - a0) - std::sin(a1 - a0)) * nz},
        {"SOLID", solido, quadra.lados(inclinado), -quadra.area() * nz},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentoAtual = Documento{};
        ASSERT_EQ(ler(desenho(c.corpo)), 0);
        EXPECT_TRUE(caixas().empty());
        const auto pecas = pecasLidas();
        ASSERT_FALSE(pecas.empty());
        EXPECT_LE(afastamentoDasCurvas(pecas, c.contorno), tolerancia);
        double area = 0, perimetro = 0;
        for (const Elemento& e : pecas) area += integralXdy(e);
        for (const Curva& k : c.contorno) perimetro += comprimentoDaCurva(k);
        EXPECT_NEAR(std::fabs(area), std::fabs(c.area), tolerancia * perimetro);
        documentoAtual = Documento{};
        ASSERT_EQ(importar(desenho(c.corpo)), 0) << ultimoErro.textoErro1;
        EXPECT_TRUE(caixas().empty());
        EXPECT_EQ(perfis().size(), 1u);
    }

    // A block of a line and a circle, inserted in the tilted plane at
    // (20, 10, 3), turned 30 degrees and scaled by 2: a block point P lands
    // at the insertion point + R S (P - base) of that plane.
    const std::vector<std::string> bloco = {"0", "BLOCK", "2", "T", "10", "1", "20", "1", "30", "0",
                                            "0", "LINE", "10", "1", "20", "1", "30", "0", "11", "11", "21", "1", "31", "0",
                                            "0", "CIRCLE", "10", "5", "20", "5", "40", "2", "0", "ENDBLK"};
    std::vector<std::string> insercao = {"0", "INSERT", "2", "T", "10", "20", "20", "10", "30", "3", "41", "2", "42", "2", "50", "30"};
    juntar(insercao, inclinado.pares());
    auto noBloco = [&](double x, double y) {
        const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), dx = 2 * (x - 1), dy = 2 * (y - 1);
        return inclinado.visto(20 + dx * c - dy * s, 10 + dx * s + dy * c, 3);
    };
    documentoAtual = Documento{};
    ASSERT_EQ(ler(desenho(insercao, bloco)), 0);
    EXPECT_TRUE(caixas().empty());
    std::vector<Curva> doBloco = {{[&](double t) { return noBloco(5 + 2 * std::cos(t), 5 + 2 * std::sin(t)); }, 0, 2 * M_PI},
                                  {[&](double t) { return noBloco(1 + 10 * t, 1); }, 0, 1}};
    EXPECT_LE(afastamentoDasCurvas(pecasLidas(), doBloco), tolerancia);

    // A text of the tilted plane: its insertion point seen from above.
    std::vector<std::string> texto = {"0", "TEXT", "10", "3", "20", "4", "30", "2", "40", "2.5", "1", "A"};
    juntar(texto, inclinado.pares());
    documentoAtual = Documento{};
    ASSERT_EQ(ler(desenho(texto)), 0);
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 1);
    const P2 t = inclinado.visto(3, 4, 2);
    EXPECT_NEAR(documentoAtual.tabelaCotas[1].elemento1.x, t.x, 1e-9);
    EXPECT_NEAR(documentoAtual.tabelaCotas[1].elemento1.y, t.y, 1e-9);
}

// An entity whose plane the drawing sees edge-on (its extrusion direction
// lies in the drawing's plane) or that has no extrusion direction cannot be
// seen from above, and a polyface mesh is a surface with no outline: each
// is left out and named, and the rest is read.
TEST_F(CurvasDeDesenho, EntitiesSeenEdgeOnAndMeshesAreNamed) {
    struct Caso {
        std::vector<std::string> pares;
        int razao;  // the sub-code of message 2211
    };
    const std::vector<Caso> casos = {
        {{"0", "CIRCLE", "10", "1", "20", "1", "40", "3", "210", "1", "220", "0", "230", "0"}, 1},
        {{"0", "LWPOLYLINE", "90", "2", "10", "0", "20", "0", "10", "5", "20", "0", "210", "0", "220", "0", "230", "0"}, 1},
        {{"0", "INSERT", "2", "B", "210", "0", "220", "-1", "230", "0"}, 1},
        {{"0", "POLYLINE", "66", "1", "70", "64", "71", "3", "72", "1",
          "0", "VERTEX", "10", "0", "20", "0", "30", "0", "70", "192", "0", "VERTEX", "10", "9", "20", "0", "30", "0", "70", "192",
          "0", "VERTEX", "10", "0", "20", "9", "30", "1", "70", "192", "0", "VERTEX", "10", "0", "20", "0", "30", "0", "70", "128",
          "71", "1", "72", "2", "73", "3", "0", "SEQEND"},
         2},
    };
    const std::vector<std::string> bloco = {"0", "BLOCK", "2", "B", "0", "CIRCLE", "10", "0", "20", "0", "40", "1", "0", "ENDBLK"};
    for (const Caso& caso : casos) {
        const std::string& nome = caso.pares[1];
        SCOPED_TRACE(nome);
        documentoAtual = Documento{};
        std::vector<std::string> corpo = caso.pares;
        juntar(corpo, linha({0, 0}, {5, 5}));
        plataforma::roteiro::responderCaixa(1);
        const std::string texto = desenho(corpo, bloco);
        ASSERT_EQ(ler(texto), 0);
        EXPECT_EQ(usados(documentoAtual.tabelaLinhas).size(), 1u);
        EXPECT_TRUE(usados(documentoAtual.tabelaCirculos).empty());
        const auto vistas = caixas();
        ASSERT_EQ(vistas.size(), 1u);
        const std::string nomeada = obterMensagemGeral(CodigoMensagem(2211, caso.razao)) + ": 1, " +
                                    std::to_string(linhaDe(texto, nome, nome == "CIRCLE" ? 2 : 1));  // the block's circle comes first
        EXPECT_NE(vistas[0].find(nomeada), std::string::npos) << vistas[0];
    }
}

namespace {

struct P3 {
    double x = 0, y = 0, z = 0;
};

// The curve drawing programs draw through fit points, worked out here as
// the global interpolation with end derivatives of Piegl and Tiller (the
// reading ezdxf documents for CAD programs): a cubic B-spline whose knots
// are the fit points' chord-length parameters in space (normalised, the
// ends fourfold), passing through every point, its end derivatives the end
// tangents (given, or else estimated from five points by Akima's rule)
// times the total chord length; its control points solved by Gaussian
// elimination over its basis functions. Seen from above.
Nurbs curvaDeAjuste(const std::vector<P3>& q, std::optional<P3> t0, std::optional<P3> t1) {
    const size_t n = q.size() - 1;
    auto menos = [](P3 a, P3 b) { return P3{a.x - b.x, a.y - b.y, a.z - b.z}; };
    auto comp = [](P3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); };
    auto vet = [&](P3 a, P3 b) { return comp({a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}); };
    std::vector<double> t(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) t[i] = t[i - 1] + comp(menos(q[i], q[i - 1]));
    const double total = t[n];
    for (double& x : t) x /= total;
    // Akima: the steps d1..dn, two more each way as the end ones go on.
    auto akima = [&](const std::vector<P3>& p) {
        const P3 d1 = menos(p[1], p[0]), d2 = menos(p[2], p[1]);
        const P3 d0{2 * d1.x - d2.x, 2 * d1.y - d2.y, 2 * d1.z - d2.z};
        const P3 dm{2 * d0.x - d1.x, 2 * d0.y - d1.y, 2 * d0.z - d1.z};
        const double w1 = vet(dm, d0), w2 = vet(d1, d2), a = w1 + w2 > 0 ? w1 / (w1 + w2) : 0.5;
        return P3{(1 - a) * d0.x + a * d1.x, (1 - a) * d0.y + a * d1.y, (1 - a) * d0.z + a * d1.z};
    };
    std::vector<P3> inversa(q.rbegin(), q.rend());
    P3 ti = t0 ? *t0 : akima(q), tf = t1 ? *t1 : akima(inversa);
    if (!t1) tf = {-tf.x, -tf.y, -tf.z};
    const double li = comp(ti), lf = comp(tf);
    ti = {ti.x / li * total, ti.y / li * total, ti.z / li * total};
    tf = {tf.x / lf * total, tf.y / lf * total, tf.z / lf * total};
    Nurbs r;
    r.p = 3;
    r.U = {0, 0, 0, 0};
    for (size_t i = 1; i < n; ++i) r.U.push_back(t[i]);
    r.U.insert(r.U.end(), {1, 1, 1, 1});
    const size_t m = n + 3;
    r.C.assign(m, P2{});
    std::vector<std::vector<double>> A(m, std::vector<double>(m, 0));
    std::vector<P3> b(m);
    // Rows: the point at each parameter, and the derivatives at the ends.
    size_t linha = 0;
    for (size_t k = 0; k <= n; ++k) {
        for (size_t i = 0; i < m; ++i) A[linha][i] = k == n ? (i == m - 1 ? 1 : 0) : r.base(i, 3, t[k]);
        b[linha++] = q[k];
        if (k == 0) {
            A[linha][0] = -3 / r.U[4], A[linha][1] = 3 / r.U[4];
            b[linha++] = ti;
        }
        if (k + 1 == n) {
            const double h = 1 - r.U[m - 1];
            A[linha][m - 2] = -3 / h, A[linha][m - 1] = 3 / h;
            b[linha++] = tf;
        }
    }
    for (size_t c = 0; c < m; ++c) {
        size_t piv = c;
        for (size_t l = c + 1; l < m; ++l)
            if (std::fabs(A[l][c]) > std::fabs(A[piv][c])) piv = l;
        std::swap(A[c], A[piv]);
        std::swap(b[c], b[piv]);
        for (size_t l = 0; l < m; ++l) {
            if (l == c || A[l][c] == 0) continue;
            const double f = A[l][c] / A[c][c];
            for (size_t k = c; k < m; ++k) A[l][k] -= f * A[c][k];
            b[l] = {b[l].x - f * b[c].x, b[l].y - f * b[c].y, b[l].z - f * b[c].z};
        }
    }
    for (size_t i = 0; i < m; ++i) r.C[i] = {b[i].x / A[i][i], b[i].y / A[i][i]};
    return r;
}

std::vector<std::string> splineDeAjuste(const std::vector<P3>& q, std::optional<P3> t0, std::optional<P3> t1) {
    std::vector<std::string> r = {"0", "SPLINE", "70", "8", "71", "3", "74", std::to_string(q.size())};
    if (t0) juntar(r, {"12", num(t0->x), "22", num(t0->y), "32", num(t0->z)});
    if (t1) juntar(r, {"13", num(t1->x), "23", num(t1->y), "33", num(t1->z)});
    for (const P3& p : q) juntar(r, {"11", num(p.x), "21", num(p.y), "31", num(p.z)});
    return r;
}

}  // namespace

// A spline given by fit points alone is the curve drawing programs draw
// through them, measured both ways against the interpolation worked out
// here: with its end tangents, without them (estimated at each end), with
// points close and far apart, and through points in a tilted plane (its
// chord lengths taken in space); and a few points ezdxf 0.18.1
// (fit_points_to_cad_cv) computes on the first of them.
TEST_F(CurvasDeDesenho, SplineOfFitPointsFollowsTheCurveCadProgramsDraw) {
    const std::vector<P3> onda = {{0, 0, 0}, {10, 8, 0}, {25, 5, 0}, {32, -6, 0}, {50, 0, 0}, {53, 12, 0}};
    const std::vector<P3> desigual = {{0, 0, 0}, {1, 0.5, 0}, {30, 20, 0}, {31, 19, 0}, {60, -5, 0}};
    std::vector<P3> inclinada;
    for (const P3& p : onda) {
        const P2 v = inclinado.visto(p.x, p.y, 4);
        inclinada.push_back({v.x, v.y, p.x * inclinado.ax[2] + p.y * inclinado.ay[2] + 4 * inclinado.n[2]});
    }
    struct Caso {
        const char* nome;
        std::vector<P3> pontos;
        std::optional<P3> t0, t1;
    };
    const std::vector<Caso> casos = {
        {"end tangents given", onda, P3{1, 2, 0}, P3{0.2, 1, 0}},
        {"no end tangents", onda, std::nullopt, std::nullopt},
        {"one end tangent", onda, P3{0, 1, 0}, std::nullopt},
        {"points close and far apart", desigual, std::nullopt, std::nullopt},
        {"three points", {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, std::nullopt, std::nullopt},
        {"points in a tilted plane", inclinada, std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentoAtual = Documento{};
        ASSERT_EQ(ler(desenho(splineDeAjuste(c.pontos, c.t0, c.t1))), 0);
        EXPECT_TRUE(caixas().empty());
        const auto pecas = pecasLidas();
        ASSERT_FALSE(pecas.empty());
        const Nurbs verdadeira = curvaDeAjuste(c.pontos, c.t0, c.t1);
        EXPECT_LE(afastamentoNosDoisSentidos(pecas, verdadeira), tolerancia);
        if (c.pontos.size() == onda.size() && c.pontos[1].z == 0 && (c.t0.has_value() == c.t1.has_value())) {
            // ezdxf's reading of the same spline, at parameters 0.25, 0.5 and 0.75.
            const P2 comTangentes[] = {{15.698086802587314, 8.7559217483340124},
                                       {29.140552667099183, -2.3918194416294143},
                                       {45.328832752734549, -4.3789676786842717}};
            const P2 semTangentes[] = {{15.65293894538482, 8.7701487695429226},
                                       {29.221529780354494, -2.3907895045275711},
                                       {44.858461777468342, -4.4002334968036516}};
            const P2* deEzdxf = c.t0 ? comTangentes : semTangentes;
            for (int k = 0; k < 3; ++k) {
                const P2 q = verdadeira.em(0.25 * (k + 1));
                EXPECT_NEAR(q.x, deEzdxf[k].x, 1e-9);
                EXPECT_NEAR(q.y, deEzdxf[k].y, 1e-9);
            }
        }
    }
}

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
        // An arc of half a turn at most that rises from its chord less than
        // the tolerance ((chord / 2) tan(sweep / 4)) is read as that chord.
        if (desenhada <= M_PI && c.r * std::sin(desenhada / 2) * std::tan(desenhada / 4) < tolerancia) {
            EXPECT_TRUE(lidos.empty());
            EXPECT_EQ(usados(documentoAtual.tabelaLinhas).size(), 1u) << "the chord was not read";
            continue;
        }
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

// Reversal of profiles, their mirror images about the axes and about one of
// their own lines, and the INV, MIRROR and MX / MY forms of the PF statement.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/profiles/inversao.h"
#include "kernel/profiles/transformacoes.h"
#include "support/codigos_teste.h"

using plataforma::roteiro::responderCaixa;

namespace {

struct Ponto {
    double x, y;
};

Ponto inicio(const Elemento& e) {
    Ponto p{};
    obterCoordenadasDoElemento(1, e, p.x, p.y);
    return p;
}
Ponto fim(const Elemento& e) {
    Ponto p{};
    obterCoordenadasDoElemento(2, e, p.x, p.y);
    return p;
}

void esperarPonto(const Ponto& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

void esperarIguais(const Elemento& a, const Elemento& b) {
    EXPECT_EQ(a.tipo, b.tipo);
    EXPECT_NEAR(a.x, b.x, 1e-12);
    EXPECT_NEAR(a.y, b.y, 1e-12);
    EXPECT_NEAR(a.raio, b.raio, 1e-12);
    EXPECT_NEAR(a.inicio, b.inicio, 1e-12);
    EXPECT_NEAR(a.fim, b.fim, 1e-12);
    EXPECT_EQ(a.linhaOrigem, b.linhaOrigem);
    EXPECT_EQ(a.marca, b.marca);
    EXPECT_EQ(a.numero, b.numero);
}

Perfil encadeado(Perfil p) {
    encadearElementosPerfil(p, distanciaEncadeamento);
    return p;
}

class Inversao : public AmbientePerfis {};

struct CasoInversao {
    const char* nome;
    Perfil perfil;
    bool fechado;
};

TEST_F(Inversao, ReversalTurnsOrderSensesLinksAreaAndColour) {
    const auto& cores = parametrosSistema.coresSistema;
    // A slot: two lines joined by half circles, counter-clockwise.
    const Perfil rasgo = encadeado(perfilDe({reta(0, 0, 10, 0), arco(10, 5, 5, -90, 90), reta(10, 10, 0, 10),
                                             arco(0, 5, 5, 90, 270)}));
    const std::vector<CasoInversao> casos = {
        {"closed square", encadeado(quadrado(0, 0, 10)), true},
        {"closed slot of lines and arcs", rasgo, true},
        {"open line, arc, line", encadeado(perfilDe({reta(0, 0, 10, 0), arco(10, 5, 5, -90, 0), reta(15, 5, 15, 20)})),
         false},
    };
    for (const CasoInversao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Perfil original = caso.perfil;
        const int32_t n = original.elementosAtivos;
        const double area = calcularAreaPerfil(original);
        Perfil p = original;
        ASSERT_EQ(inverterSentidoPerfil(p), 0);
        ASSERT_EQ(p.elementosAtivos, n);
        for (int32_t i = 0; i < n; ++i) {
            const Elemento& novo = p.elementos[static_cast<size_t>(i)];
            const Elemento& velho = original.elementos[static_cast<size_t>(n - 1 - i)];
            // Element i is the old element n - 1 - i run the other way.
            esperarPonto(inicio(novo), fim(velho).x, fim(velho).y);
            esperarPonto(fim(novo), inicio(velho).x, inicio(velho).y);
            EXPECT_EQ(novo.raio, -velho.raio);
            // The links run forward again through the new order.
            if (i + 1 < n) EXPECT_EQ(novo.marca, i + 1);
            if (i > 0) EXPECT_EQ(novo.linhaOrigem, i - 1);
        }
        EXPECT_NEAR(calcularAreaPerfil(p), -area, 1e-9);
        EXPECT_EQ(p.cor, caso.fechado ? cores[1] : cores[4]);
        ASSERT_EQ(inverterSentidoPerfil(p), 0);
        for (int32_t i = 0; i < n; ++i) esperarIguais(p.elementos[static_cast<size_t>(i)], original.elementos[static_cast<size_t>(i)]);
        EXPECT_EQ(p.cor, cores[4]);
    }
}

// One arc as the test reads it: centre, radius, start angle and signed
// sweep (positive counter-clockwise), in radians.
struct ArcoMedido {
    double cx, cy, r, a0, s;
    double xy(double t, int32_t eixo) const {
        const double a = a0 + t * s;
        return eixo == 0 ? cx + r * std::cos(a) : cy + r * std::sin(a);
    }
    Elemento elemento() const {
        Elemento e;
        e.tipo = tipoCirculo;
        e.x = cx;
        e.y = cy;
        e.raio = s >= 0 ? r : -r;
        e.inicio = a0;
        e.fim = a0 + s;
        return e;
    }
};

// A piece of a closed outline as the test reads it: an arc, or a line by its
// two ends.
struct PecaMedida {
    bool arco;
    ArcoMedido a;
    double x1, y1, x2, y2;
    double ponto(double t, int32_t eixo) const {
        if (arco) return a.xy(t, eixo);
        return eixo == 0 ? x1 + t * (x2 - x1) : y1 + t * (y2 - y1);
    }
    // The signed area this piece adds going round (Green's theorem).
    double area() const {
        if (!arco) return (x1 * y2 - x2 * y1) / 2;
        const double b = a.a0 + a.s;
        return (a.r * a.r * a.s + a.cx * a.r * (std::sin(b) - std::sin(a.a0)) -
                a.cy * a.r * (std::cos(b) - std::cos(a.a0))) / 2;
    }
};

TEST_F(Inversao, ReversalKeepsTheAreaPointsAndBoxOfArcsOfEverySweep) {
    // Sectors and circles of two arcs at every radius, with sweeps near none,
    // near a whole turn and between, each way round. Each is measured by the
    // formulas above before reversal, and the reversed profile as the kernel
    // reads it must give the same area (negated), the same points run the
    // other way and the same box.
    const double v = doisPiSistema;
    const std::vector<double> raios = {0.01, 0.5, 3, 250, 1e5};
    const std::vector<double> varreduras = {1e-9, 1e-6, 1e-4, 1e-2, 0.5, meioPiSistema, piSistema, 4,
                                           v - 1e-2, v - 1e-4, v - 3e-5, v - 1e-5, v - 1e-7, v - 1e-9, v};
    const std::vector<double> partidas = {0, -v + 1e-7, -piSistema, -0.3, 1, piSistema, v - 1e-7, v};
    int32_t casos = 0, falhas = 0;
    for (const double r : raios)
        for (const double varredura : varreduras)
            for (const double a0 : partidas)
                for (const double sentido : {1.0, -1.0})
                    for (int32_t forma = 0; forma < 3; ++forma) {
                        const double cx = 1e3 * r / 7, cy = -r / 3, s = sentido * varredura;
                        // An arc of less sweep than the tolerance that ends
                        // within it of a whole turn is moved to 0 by the rule
                        // of the angles, its ends by up to r times the
                        // tolerance: no shape to keep.
                        const auto aUmaVolta = [v](double a) { return std::fabs(std::fabs(a) - v) < 1.0001e-4; };
                        if (varredura < 1.0001e-4 && (aUmaVolta(a0) || aUmaVolta(a0 + s))) continue;
                        std::vector<PecaMedida> pecas;
                        if (forma == 0) {
                            // A sector: centre to the start, the arc, back to the centre.
                            const ArcoMedido a{cx, cy, r, a0, s};
                            pecas.push_back({false, {}, cx, cy, a.xy(0, 0), a.xy(0, 1)});
                            pecas.push_back({true, a, 0, 0, 0, 0});
                            pecas.push_back({false, {}, a.xy(1, 0), a.xy(1, 1), cx, cy});
                        } else if (forma == 2) {
                            // A whole circle alone, from 0.
                            if (varredura != v || a0 != 0) continue;
                            pecas.push_back({true, {cx, cy, r, 0, s}, 0, 0, 0, 0});
                        } else {
                            // A circle of two arcs split at this sweep.
                            if (varredura >= v) continue;
                            pecas.push_back({true, {cx, cy, r, a0, s}, 0, 0, 0, 0});
                            pecas.push_back({true, {cx, cy, r, a0 + s, sentido * v - s}, 0, 0, 0, 0});
                        }
                        std::vector<Elemento> elementos;
                        double area = 0;
                        for (const PecaMedida& p : pecas) {
                            elementos.push_back(p.arco ? p.a.elemento() : reta(p.x1, p.y1, p.x2, p.y2));
                            area += p.area();
                        }
                        // Areas about the kernel's floor of 0.001 say nothing here.
                        if (std::fabs(std::fabs(area) - 0.001) < 2e-4) continue;
                        SCOPED_TRACE(::testing::Message() << "r " << r << " sweep " << s << " from " << a0 << " form "
                                                          << forma);
                        ++casos;
                        Perfil p = encadeado(perfilDe(elementos));
                        ASSERT_EQ(inverterSentidoPerfil(p), 0);
                        const double escala = std::max(1.0, r * r);
                        // An arc short of a whole turn by less than the
                        // geometric tolerance, or of less sweep than that at a
                        // whole turn, may be tidied by the rule of the angles
                        // into an arc of no sweep: where the kernel reads the
                        // original so, the reversal may read as the formulas
                        // or as the kernel reads the original (below). The
                        // whole circle from 0 is always the whole turn.
                        const bool arrumado = std::any_of(pecas.begin(), pecas.end(), [](const PecaMedida& q) {
                            if (!q.arco) return false;
                            double i = q.a.a0, f = q.a.a0 + q.a.s;
                            normalizarAngulos(i, f, q.a.s >= 0 ? q.a.r : -q.a.r);
                            return q.a.s != 0 && f == i;
                        });
                        Perfil original = encadeado(perfilDe(elementos));
                        // A tidied arc's ends stand up to r times the
                        // tolerance apart, the area it closes up to r² times it.
                        const double folgaArea = 1e-9 * escala + 1e-9 + (arrumado ? 1e-4 * r * r : 0);
                        const double esperada = std::fabs(area) < 0.001 ? 0 : -area;
                        const bool areaCerta =
                            std::fabs(calcularAreaExataPerfil(p) - esperada) < folgaArea ||
                            (arrumado && std::fabs(calcularAreaExataPerfil(p) + calcularAreaExataPerfil(original)) < folgaArea);
                        EXPECT_TRUE(areaCerta) << calcularAreaExataPerfil(p) << " for " << esperada;
                        // The sampled area of the reversed outline, against
                        // the same sampling of the original.
                        EXPECT_NEAR(calcularAreaPerfil(p), -calcularAreaPerfil(original), 2 * folgaArea);
                        // Points: reversed element i runs the test's piece
                        // n - 1 - i backwards, through the same middle.
                        const size_t n = pecas.size();
                        const double perto = 1e-4 + 1e-12 * r;
                        std::string erroPontos;
                        for (size_t i = 0; i < n; ++i) {
                            Elemento e = p.elementos[i];
                            const PecaMedida& q = pecas[n - 1 - i];
                            for (const auto& [qual, t] : {std::pair{1, 1.0}, std::pair{2, 0.0}, std::pair{3, 0.5}}) {
                                double x = 0, y = 0;
                                obterCoordenadasDoElemento(qual, e, x, y);
                                if (!(std::hypot(x - q.ponto(t, 0), y - q.ponto(t, 1)) < perto) && erroPontos.empty())
                                    erroPontos = "element " + std::to_string(i) + " point " + std::to_string(qual);
                            }
                            Elemento velho = original.elementos[n - 1 - i];
                            const double comprimento = q.arco ? r * std::fabs(q.a.s) : std::hypot(q.x2 - q.x1, q.y2 - q.y1);
                            const double lido = calcularComprimentoDoElemento(e);
                            const bool comprimentoCerto =
                                std::fabs(lido - comprimento) < perto ||
                                (arrumado && std::fabs(lido - calcularComprimentoDoElemento(velho)) < perto);
                            if (!comprimentoCerto && erroPontos.empty())
                                erroPontos = "element " + std::to_string(i) + " length " +
                                             std::to_string(calcularComprimentoDoElemento(e)) + " for " +
                                             std::to_string(comprimento);
                        }
                        const bool pontosCertos = erroPontos.empty();
                        EXPECT_TRUE(pontosCertos) << erroPontos;
                        // The box: the pieces' ends and every quarter point
                        // an arc passes.
                        double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
                        auto incluir = [&](double x, double y) {
                            xMin = std::min(xMin, x), xMax = std::max(xMax, x);
                            yMin = std::min(yMin, y), yMax = std::max(yMax, y);
                        };
                        for (const PecaMedida& q : pecas) {
                            incluir(q.ponto(0, 0), q.ponto(0, 1));
                            incluir(q.ponto(1, 0), q.ponto(1, 1));
                            if (!q.arco) continue;
                            const double de = std::min(q.a.a0, q.a.a0 + q.a.s), ate = std::max(q.a.a0, q.a.a0 + q.a.s);
                            for (int32_t k = -12; k <= 12; ++k)
                                if (k * meioPiSistema > de && k * meioPiSistema < ate)
                                    incluir(q.a.cx + r * std::cos(k * meioPiSistema), q.a.cy + r * std::sin(k * meioPiSistema));
                        }
                        calcularCaixaPerfil(p);
                        calcularCaixaPerfil(original);
                        const double folga = 1e-4 + 1e-12 * r;
                        const auto mesmaCaixa = [&](double a, double b, double c, double d) {
                            return std::fabs(p.xMin - a) < folga && std::fabs(p.yMin - b) < folga &&
                                   std::fabs(p.xMax - c) < folga && std::fabs(p.yMax - d) < folga;
                        };
                        const bool caixaCerta =
                            mesmaCaixa(xMin, yMin, xMax, yMax) ||
                            (arrumado && mesmaCaixa(original.xMin, original.yMin, original.xMax, original.yMax));
                        EXPECT_TRUE(caixaCerta) << p.xMin << " " << p.yMin << " " << p.xMax << " " << p.yMax << " for "
                                                << xMin << " " << yMin << " " << xMax << " " << yMax;
                        if (!areaCerta || !pontosCertos || !caixaCerta) ++falhas;
                        if (falhas > 20) return;  // enough shown
                    }
    EXPECT_GT(casos, 1000);
}

TEST_F(Inversao, ReversalOfNothingChangesNothing) {
    Perfil vazio;
    vazio.cor = 7;
    EXPECT_EQ(inverterSentidoPerfil(vazio), 1);
    EXPECT_EQ(vazio.cor, 7);
    // A count beyond the array it claims is bounded by the array.
    Perfil falso = perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 10)});
    falso.elementosAtivos = 50;
    EXPECT_EQ(inverterSentidoPerfil(falso), 0);
    esperarPonto(inicio(falso.elementos[0]), 10, 10);
}

TEST_F(Inversao, ParallelAuxiliaryListTurnsWithTheElementsOthersStay) {
    Perfil base = encadeado(perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 10), reta(10, 10, 20, 10)}));
    base.auxiliares = {reta(0, 1, 10, 1), reta(11, 0, 11, 10), reta(10, 11, 20, 11)};
    base.auxiliaresAtivos = 3;
    for (int32_t flags : {0, 1, 2}) {
        SCOPED_TRACE(flags);
        Perfil p = base;
        p.flags = flags;
        ASSERT_EQ(inverterSentidoPerfil(p), 0);
        if (flags == 0) {
            for (int32_t i = 0; i < 3; ++i) esperarIguais(p.auxiliares[static_cast<size_t>(i)], base.auxiliares[static_cast<size_t>(i)]);
        } else {
            esperarPonto(inicio(p.auxiliares[0]), 20, 11);
            esperarPonto(fim(p.auxiliares[2]), 0, 1);
        }
    }
    // A list shorter than the elements cannot run parallel: it stays.
    Perfil corto = base;
    corto.flags = 1;
    corto.auxiliaresAtivos = 2;
    ASSERT_EQ(inverterSentidoPerfil(corto), 0);
    esperarPonto(inicio(corto.auxiliares[0]), 0, 1);
}

TEST_F(Inversao, AxisMirrorFlipsCoordinatesAndTurns) {
    Perfil p = perfilDe({pontoPerfil(1, 2), reta(0, 0, 10, 5), arco(3, 4, 5, 0, 90)});
    Perfil x = p;
    espelharPerfilNoEixo(x, 1);
    EXPECT_NEAR(x.elementos[0].y, -2, 1e-12);
    esperarPonto(inicio(x.elementos[1]), 0, 0);
    esperarPonto(fim(x.elementos[1]), 10, -5);
    EXPECT_NEAR(x.elementos[2].y, -4, 1e-12);
    EXPECT_NEAR(x.elementos[2].raio, -5, 1e-12);
    esperarPonto(inicio(x.elementos[2]), 8, -4);
    esperarPonto(fim(x.elementos[2]), 3, -9);
    Perfil y = p;
    espelharPerfilNoEixo(y, 2);
    EXPECT_NEAR(y.elementos[0].x, -1, 1e-12);
    esperarPonto(fim(y.elementos[1]), -10, 5);
    EXPECT_NEAR(y.elementos[2].raio, -5, 1e-12);
    Perfil quadro = quadrado(0, 0, 10);
    espelharPerfilNoEixo(quadro, 1);
    EXPECT_NEAR(calcularAreaPerfil(quadro), -100, 1e-9);
}

// Statements on the 20 x 10 rectangle L1..L4, counter-clockwise.
class InversaoInstrucoes : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* linha : {"P1 = X0, Y0", "P2 = X20, Y0", "P3 = X20, Y10", "P4 = X0, Y10", "L1 = P1, P2",
                                  "L2 = P2, P3", "L3 = P3, P4", "L4 = P4, P1", "PF3, PFC, L1, L2, L3, L4",
                                  "PF4, L1, L2"})
            ASSERT_EQ(executar(linha), 0) << linha;
    }
    static double area(int32_t n) { return calcularAreaPerfil(perfil(n)); }
};

TEST_F(InversaoInstrucoes, InvReversesInPlaceAndKeepsOrDropsTheName) {
    documentoAtual.tabelaPerfis[3].nome = "FRAME";
    ASSERT_EQ(executar("PF3, INV"), 0);
    EXPECT_NEAR(area(3), -200, 1e-9);
    EXPECT_EQ(perfil(3).nome, "FRAME");
    EXPECT_EQ(perfil(3).cor, parametrosSistema.coresSistema[1]);
    ASSERT_EQ(executar("INV, PF3, PF4"), 0);
    EXPECT_NEAR(area(3), 200, 1e-9);
    EXPECT_EQ(perfil(3).nome, "PF");
    EXPECT_EQ(perfil(4).nome, "PF");
    esperarPonto(inicio(perfil(4).elementos[0]), 20, 10);
    esperarPonto(fim(perfil(4).elementos[1]), 0, 0);
}

// A circle drawn as two half arcs is merged into one arc of a whole turn;
// reversed by either form it keeps its area, negated, at every radius.
TEST_F(InversaoInstrucoes, ACircleOfTwoHalvesReversedKeepsItsArea) {
    for (const char* raio : {"0.1", "3", "100000"}) {
        SCOPED_TRACE(raio);
        const std::string r = raio;
        const std::vector<std::string> linhas = {"C1 = X10, Y10, R" + r + ", A0, A180",
                                                 "C2 = X10, Y10, R" + r + ", A180, A360", "PF5, C1, C2", "PF6, -PF5",
                                                 "PF7, C1, C2", "PF7, INV"};
        for (const std::string& linha : linhas)
            ASSERT_EQ(executar(linha), 0) << linha;
        const double a = area(5);
        ASSERT_GT(a, 3.1 * std::stod(r) * std::stod(r));
        EXPECT_NEAR(area(6), -a, 1e-9 * a);
        EXPECT_NEAR(area(7), -a, 1e-9 * a);
    }
}

TEST_F(InversaoInstrucoes, InvReportsMissingProfilesAndGoesOn) {
    struct Caso {
        const char* instrucao;
        const char* palavra;
        int32_t mensagem = 61;
    };
    // A number no count holds is refused as every such number is (51).
    for (const Caso& caso : {Caso{"PF9, INV", "PF9"}, Caso{"PF0, INV", "PF0"}, Caso{"PF-3, INV", "PF-3"},
                             Caso{"PF99999999999, INV", "PF99999999999", 51}}) {
        SCOPED_TRACE(caso.instrucao);
        responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(caso.instrucao), 0);
        EXPECT_EQ(ultimoErro.numeroErro, caso.mensagem);
        EXPECT_EQ(ultimoErro.textoErro2, caso.palavra);
        EXPECT_NEAR(area(3), 200, 1e-9);
        EXPECT_FALSE(existePerfil(9));
    }
    // The list form reports the missing one and still reverses the others.
    responderCaixa(1);
    limparErro("");
    EXPECT_NE(executar("INV, PF3, PF9, PF4"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 61);
    EXPECT_EQ(ultimoErro.textoErro2, "PF9");
    EXPECT_NEAR(area(3), -200, 1e-9);
    esperarPonto(inicio(perfil(4).elementos[0]), 20, 10);
    EXPECT_FALSE(existePerfil(9));
}

TEST_F(InversaoInstrucoes, AxisMirrorsStoreNewProfiles) {
    ASSERT_EQ(executar("PF10, MX, PF3, -PF4"), 0);
    EXPECT_NEAR(area(10), -200, 1e-9);
    EXPECT_NEAR(perfil(10).yMin, -10, 1e-9);
    EXPECT_NEAR(perfil(10).yMax, 0, 1e-9);
    EXPECT_EQ(perfil(10).nome, "PF");
    // Profile 4 mirrored about the X axis, then reversed: from (20, -10)
    // back to the origin.
    ASSERT_TRUE(existePerfil(11));
    esperarPonto(inicio(perfil(11).elementos[0]), 20, -10);
    esperarPonto(fim(perfil(11).elementos[1]), 0, 0);
    ASSERT_EQ(executar("PF-12, MY, PF3"), 0);
    EXPECT_NEAR(perfil(12).xMin, -20, 1e-9);
    EXPECT_NEAR(perfil(12).xMax, 0, 1e-9);
    EXPECT_NEAR(area(12), -200, 1e-9);
    EXPECT_NEAR(area(3), 200, 1e-9);
}

TEST_F(InversaoInstrucoes, AxisMirrorFailuresStopAtTheirArgument) {
    struct Caso {
        const char* instrucao;
        int32_t mensagem;
        const char* palavra;
        bool primeiroGuardado;
    };
    for (const Caso& caso : {Caso{"PF10, MY, L1", 113, "L1", false}, Caso{"PF10, MX, PF3, PF9", 1, "PF9", true},
                             Caso{"PF10, MX, PF0", 1, "PF0", false}, Caso{"PF10, MX, PF3, L2", 113, "L2", true},
                             Caso{"PF2000000, MX, PF3", 2, nullptr, false}}) {
        SCOPED_TRACE(caso.instrucao);
        cancelarPerfil(10);
        responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(caso.instrucao), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(caso.mensagem));
        if (caso.palavra) EXPECT_EQ(ultimoErro.textoErro2, caso.palavra);
        EXPECT_EQ(existePerfil(10), caso.primeiroGuardado);
        EXPECT_FALSE(existePerfil(11));
    }
}

// A half profile of six lines, the third one (number 4) on x = 10.
class EspelhoLinha : public InversaoInstrucoes {
protected:
    void SetUp() override {
        InversaoInstrucoes::SetUp();
        Perfil p = perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 5), reta(10, 5, 10, 15), reta(10, 15, 10, 20),
                             reta(10, 20, 0, 20), reta(0, 20, 0, 10)});
        p.zTopo = 5;
        p.zBase = -3;
        ASSERT_EQ(guardarPerfil(5, p, "HALF"), 5);
    }
};

TEST_F(EspelhoLinha, MirrorAboutOwnLineCompletesTheProfile) {
    for (const char* instrucao : {"PF5, MIRROR, E4", "PF5, MIRROR, E2, E4"}) {
        SCOPED_TRACE(instrucao);
        ASSERT_EQ(executar(instrucao), 0);
        const Perfil& p = perfil(5);
        ASSERT_EQ(p.elementosAtivos, 10);
        EXPECT_EQ(p.nome, "PFESP");
        EXPECT_EQ(p.zTopo, 5);
        EXPECT_EQ(p.zBase, -3);
        // Kept 0, 1; images of 1, 0; images of 5, 4, 3; kept 3, 4, 5.
        const std::vector<std::pair<Ponto, Ponto>> esperados = {
            {{0, 0}, {10, 0}},   {{10, 0}, {10, 5}},   {{10, 5}, {10, 0}},   {{10, 0}, {20, 0}},
            {{20, 10}, {20, 20}}, {{20, 20}, {10, 20}}, {{10, 20}, {10, 15}}, {{10, 15}, {10, 20}},
            {{10, 20}, {0, 20}},  {{0, 20}, {0, 10}}};
        for (size_t i = 0; i < esperados.size(); ++i) {
            SCOPED_TRACE(i);
            const auto [a, b] = std::minmax({inicio(p.elementos[i]).x * 1000 + inicio(p.elementos[i]).y,
                                             fim(p.elementos[i]).x * 1000 + fim(p.elementos[i]).y});
            const auto [c, d] = std::minmax({esperados[i].first.x * 1000 + esperados[i].first.y,
                                             esperados[i].second.x * 1000 + esperados[i].second.y});
            EXPECT_NEAR(a, c, 1e-6);
            EXPECT_NEAR(b, d, 1e-6);
        }
        // Restore the half profile for the second form.
        Perfil metade = perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 5), reta(10, 5, 10, 15), reta(10, 15, 10, 20),
                                  reta(10, 20, 0, 20), reta(0, 20, 0, 10)});
        metade.zTopo = 5;
        metade.zBase = -3;
        guardarPerfil(5, metade, "HALF");
    }
}

TEST_F(EspelhoLinha, MirrorFailuresLeaveTheProfile) {
    Perfil comArco = perfilDe({reta(0, 0, 10, 0), arco(10, 5, 5, -90, 90)});
    ASSERT_EQ(guardarPerfil(6, comArco, "ARC"), 6);
    struct Caso {
        const char* instrucao;
        int32_t mensagem;
        const char* palavra;
    };
    for (const Caso& caso : {Caso{"PF9, MIRROR, E4", 61, "PF9"}, Caso{"PF0, MIRROR, E4", 61, "PF0"},
                             Caso{"PF5, MIRROR, L4", 113, "L4"}, Caso{"PF5, MIRROR, E40", 70, "E40"},
                             Caso{"PF5, MIRROR, E1", 70, "E1"}, Caso{"PF6, MIRROR, E3", 70, "E3"},
                             Caso{"PF5, MIRROR, E4, E-7", 70, "E-7"}, Caso{"PF5, MIRROR", 113, "MIRROR"}}) {
        SCOPED_TRACE(caso.instrucao);
        responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(caso.instrucao), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(caso.mensagem));
        EXPECT_EQ(ultimoErro.textoErro2, caso.palavra);
        EXPECT_EQ(perfil(5).elementosAtivos, 6);
        EXPECT_EQ(perfil(5).nome, "HALF");
        EXPECT_EQ(perfil(6).elementosAtivos, 2);
        EXPECT_FALSE(existePerfil(9));
    }
}

TEST_F(InversaoInstrucoes, ReversedProfileItemsRunBackwards) {
    ASSERT_EQ(executar("PF7, -PF4"), 0);
    esperarPonto(inicio(perfil(7).elementos[0]), 20, 10);
    ASSERT_EQ(executar("PF8, PFC, -PF3"), 0);
    EXPECT_NEAR(area(8), -200, 1e-9);
}

}  // namespace

namespace {

TEST_F(InversaoInstrucoes, InteractiveToolReversesEachPickUntilAnEmptyOne) {
    std::vector<std::string> picks = {"PF3", "PF4", ""};
    std::vector<int32_t> mascaras;
    int32_t limpezas = 0;
    servicosInversao::apontarReferencia = [&](int32_t mascara) {
        mascaras.push_back(mascara);
        const std::string r = picks.front();
        picks.erase(picks.begin());
        return r;
    };
    servicosInversao::limparSelecao = [&] { ++limpezas; };
    referenciaSelecionada = "PF3";
    inverterPerfisSelecionados();
    servicosInversao::apontarReferencia = nullptr;
    servicosInversao::limparSelecao = nullptr;
    EXPECT_EQ(mascaras, (std::vector<int32_t>{16, 16, 16}));
    EXPECT_EQ(limpezas, 2);
    EXPECT_TRUE(referenciaSelecionada.empty());
    EXPECT_NEAR(area(3), -200, 1e-9);
    EXPECT_EQ(perfil(3).nome, "PF");
    esperarPonto(inicio(perfil(4).elementos[0]), 20, 10);
    // Without a pick the tool ends at once.
    inverterPerfisSelecionados();
    EXPECT_NEAR(area(3), -200, 1e-9);
}

}  // namespace

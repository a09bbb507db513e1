// Profile repetition: chained copies along X, the REP shape word, a star
// turned and closed, the failures 45 (no step) and 43 (copies that do not
// meet), which store nothing, and closed outlines repeated.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/transformacoes.h"
#include "platform/roteiro.h"
#include "statements/profiles/repeticao.h"
#include "support/codigos_teste.h"

class Repeticao : public AmbientePerfis {
protected:
    void definir(std::initializer_list<const char*> linhas) {
        for (const char* linha : linhas) ASSERT_EQ(executar(linha), 0) << linha;
    }
    static Elemento ponto(int32_t qual, const Elemento& e) {
        Elemento p;
        obterPontoDoElemento(qual, e, p);
        return p;
    }
};

TEST_F(Repeticao, FourCopiesAlongXAreOneChainAndTheShapeWordGivesTheSame) {
    definir({"P1 = X0, Y0", "P2 = X50, Y50", "P3 = X100, Y0", "L1 = P1, P2", "L2 = P2, P3", "PF3, L1, L2",
             "PF5, PF3, RP4, DX100", "PF6, REP, PF3, RP4, DX100"});
    for (int32_t n : {5, 6}) {
        const Perfil& p = perfil(n);
        ASSERT_EQ(p.elementosAtivos, 8);
        for (int32_t i = 0; i + 1 < p.elementosAtivos; ++i) {
            const Elemento fim = ponto(2, p.elementos[static_cast<size_t>(i)]);
            const Elemento inicio = ponto(1, p.elementos[static_cast<size_t>(i) + 1]);
            EXPECT_NEAR(std::hypot(fim.x - inicio.x, fim.y - inicio.y), 0, 1e-9);
        }
        EXPECT_NEAR(ponto(2, p.elementos[7]).x, 400, 1e-9);
    }
    EXPECT_EQ(perfil(5).nome, "PF");
    EXPECT_EQ(perfil(6).nome, "REP");
}

TEST_F(Repeticao, TurnedCopiesCloseIntoAStar) {
    definir({"P4 = X10, Y0", "P5 = X3, Y3", "P6 = X5, Y8.660254037844386", "L3 = P4, P5", "L4 = P5, P6",
             "PF7, L3, L4", "PF8, PF7, RP6, A60, PFC"});
    Perfil p = perfil(8);
    EXPECT_EQ(p.elementosAtivos, 12);
    EXPECT_TRUE(testarPerfilFechado(p));
    // Six kites of the triangle (0,0)-(10,0)-(3,3) and (0,0)-(3,3)-(5,8.66).
    const double kite = (10 * 3) / 2.0 + std::fabs(3 * 8.660254037844386 - 3 * 5) / 2;
    EXPECT_NEAR(areaExata(p), 6 * kite, 1e-9);
}

TEST_F(Repeticao, NoStepFailsWith45AndCopiesThatDoNotMeetWith43) {
    definir({"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "P4 = X20, Y10", "L1 = P1, P2", "L2 = P2, P3",
             "L3 = P3, P4", "PF3, L1, L2, L3"});
    struct Caso {
        const char* linha;
        int32_t mensagem;
    };
    for (const Caso& c : {Caso{"PF5, PF3, RP4", 45}, Caso{"PF5, PF3, RP4, DY100", 43}, Caso{"PF5, PF9, RP4, DX5", 61},
                          Caso{"PF5, PF3, RP4, DX5, ZZ", 113}}) {
        SCOPED_TRACE(c.linha);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executar(c.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        EXPECT_FALSE(existePerfil(5));
    }
}

// Long chains, also ones that wind twice round their start (an inner element
// then ends on the chain's start): element k is the source's element k mod 2
// moved by k div 2 steps, computed here by the rotation and shift formulas.
TEST_F(Repeticao, LongAndTwiceWoundChainsHoldEveryCopyInPlace) {
    definir({"P1 = X0, Y0", "P2 = X10, Y10", "P3 = X20, Y0", "L1 = P1, P2", "L2 = P2, P3", "PF1, L1, L2",
             "P4 = X10, Y0", "P5 = X3, Y3", "P6 = X5, Y8.660254037844386", "L3 = P4, P5", "L4 = P5, P6",
             "PF2, L3, L4"});
    struct Caso {
        const char* linha;
        int32_t numero, copias;
        double base[2][4];  // the source's two lines: x1 y1 x2 y2
        double dx, graus;
    };
    const Caso casos[] = {
        {"PF5, PF1, RP300, DX20", 5, 300, {{0, 0, 10, 10}, {10, 10, 20, 0}}, 20, 0},
        {"PF6, PF2, RP12, A60", 6, 12, {{10, 0, 3, 3}, {3, 3, 5, 8.660254037844386}}, 0, 60},
        {"PF7, PF2, RP19, A60", 7, 19, {{10, 0, 3, 3}, {3, 3, 5, 8.660254037844386}}, 0, 60},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        definir({c.linha});
        const Perfil& p = perfil(c.numero);
        ASSERT_EQ(p.elementosAtivos, 2 * c.copias);
        for (int32_t k = 0; k < p.elementosAtivos; ++k) {
            const double* b = c.base[k % 2];
            const double a = (k / 2) * c.graus * M_PI / 180, d = (k / 2) * c.dx;
            const double esperado[4] = {b[0] * std::cos(a) - b[1] * std::sin(a) + d,
                                        b[0] * std::sin(a) + b[1] * std::cos(a),
                                        b[2] * std::cos(a) - b[3] * std::sin(a) + d,
                                        b[2] * std::sin(a) + b[3] * std::cos(a)};
            const Elemento inicio = ponto(1, p.elementos[static_cast<size_t>(k)]);
            const Elemento fim = ponto(2, p.elementos[static_cast<size_t>(k)]);
            EXPECT_NEAR(inicio.x, esperado[0], 1e-9) << "element " << k + 1;
            EXPECT_NEAR(inicio.y, esperado[1], 1e-9) << "element " << k + 1;
            EXPECT_NEAR(fim.x, esperado[2], 1e-9) << "element " << k + 1;
            EXPECT_NEAR(fim.y, esperado[3], 1e-9) << "element " << k + 1;
        }
    }
}

// Closed outlines repeated, the copies meeting each other at their joins
// (moved along X less, or more, than their width, or turned about a point):
// the chain is the one the join of copy after copy gives when the whole chain
// is cleaned and chained from scratch before each join (juntarPerfilRepetido,
// measured here copy by copy), element by element, links included. Seeded
// outlines of three to seven lines, some drawn the other way round, some
// with an arc.
TEST_F(Repeticao, ClosedOutlinesRepeatedChainAsCleaningTheWholeChainDoes) {
    std::mt19937 gerador(53);
    std::uniform_real_distribution<double> u(0, 1);
    for (int caso = 0; caso < 24; ++caso) {
        SCOPED_TRACE("case " + std::to_string(caso));
        // A star-shaped polygon round (0, 0): its vertices by angle.
        const int lados = 3 + static_cast<int>(u(gerador) * 5);
        std::vector<Elemento> vertices;
        for (int i = 0; i < lados; ++i) {
            const double a = 2 * M_PI * (i + 0.2 + 0.6 * u(gerador)) / lados, r = 5 + 10 * u(gerador);
            vertices.push_back(criarPontoXYZ(r * std::cos(a), r * std::sin(a), 0));
        }
        Perfil fonte;
        fonte.elementos.clear();
        for (int i = 0; i < lados; ++i) {
            const Elemento& a = vertices[static_cast<size_t>(i)];
            const Elemento& b = vertices[static_cast<size_t>((i + 1) % lados)];
            Elemento e;
            if (i == 0 && caso % 3 == 2) {
                // An arc bulging out from the first side.
                ASSERT_EQ(criarCirculoPorTresPontos(a, criarPontoXYZ((a.x + b.x) * 0.6, (a.y + b.y) * 0.6, 0), b, e), 0);
            } else {
                ASSERT_EQ(criarRetaPorDoisPontos(a, b, e), 0);
            }
            fonte.elementos.push_back(e);
        }
        fonte.elementosAtivos = lados;
        if (caso % 4 == 1) std::reverse(fonte.elementos.begin(), fonte.elementos.end());
        if (caso % 4 == 1)
            for (Elemento& e : fonte.elementos) inverterElemento(e);
        Perfil guardado = fonte;
        ASSERT_EQ(guardarPerfil(1, guardado, ""), 1);
        const int copias = 2 + static_cast<int>(u(gerador) * 40);
        const bool girar = caso % 2 == 1;
        const double passo = girar ? 360.0 / copias * (0.5 + u(gerador)) : 5 + u(gerador) * 40;
        const std::string linha = "PF2, PF1, RP" + std::to_string(copias) + (girar ? ", A" : ", DX") +
                                  std::to_string(passo);
        SCOPED_TRACE(linha);
        // Copy after copy, the whole chain cleaned before each join.
        Perfil origem = perfil(1);
        origem.elementos.resize(static_cast<size_t>(emUso(origem)));
        const double graus = std::stod(std::to_string(passo)), angulo = graus / 180 * piSistema;
        Perfil esperado;
        CodigoMensagem r = 0;
        for (int i = 0; i < copias && r == 0; ++i) {
            Perfil copia = origem;
            transformarPerfil(copia, girar ? i * angulo : 0, girar ? 0 : i * graus, 0, 1, 1, 1);
            if (i == 0) esperado = std::move(copia);
            else r = juntarPerfilRepetido(esperado, std::move(copia));
        }
        plataforma::roteiro::responderCaixa(1);
        const CodigoMensagem obtido = executar(linha);
        ASSERT_EQ(obtido != 0, r != 0);
        if (r != 0) continue;
        for (int32_t i = 0; i < emUso(esperado); ++i) esperado.elementos[static_cast<size_t>(i)].nome.clear();
        ASSERT_EQ(guardarPerfil(3, esperado, ""), 3);
        const Perfil& a = perfil(2);
        const Perfil& b = perfil(3);
        ASSERT_EQ(a.elementosAtivos, b.elementosAtivos);
        for (int32_t i = 0; i < a.elementosAtivos; ++i) {
            const Elemento& x = a.elementos[static_cast<size_t>(i)];
            const Elemento& y = b.elementos[static_cast<size_t>(i)];
            EXPECT_EQ(x.tipo, y.tipo) << i;
            EXPECT_EQ(x.x, y.x) << i;
            EXPECT_EQ(x.y, y.y) << i;
            EXPECT_EQ(x.raio, y.raio) << i;
            EXPECT_EQ(x.inicio, y.inicio) << i;
            EXPECT_EQ(x.fim, y.fim) << i;
            EXPECT_EQ(x.linhaOrigem, y.linhaOrigem) << i;
            EXPECT_EQ(x.marca, y.marca) << i;
        }
    }
}

// Containment, crossing and box tests of profiles, the clean-up removers and
// the names of the meeting points of two elements, as case tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/profiles/comando_pf.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/lado_perfil.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/pontos_intersecao.h"

namespace {

class Contencao : public AmbientePerfis {
protected:
    void TearDown() override {
        toleranciaSistema = 0.01;
        AmbientePerfis::TearDown();
    }
    static Perfil comCaixa(Perfil p) {
        atualizarCaixasPerfil(p);
        return p;
    }
};

TEST_F(Contencao, ProfileInProfileStrictAndPartial) {
    struct Caso {
        const char* nome;
        Perfil a, b;
        bool estrito, parcial;
    };
    const Caso casos[] = {
        {"nested", quadrado(10, 10, 20), quadrado(0, 0, 100), true, true},
        {"outer in inner", quadrado(0, 0, 100), quadrado(10, 10, 20), false, false},
        {"half overlap", quadrado(50, 0, 100), quadrado(0, 0, 100), false, true},
        {"shared edge inside", quadrado(0, 0, 50), quadrado(0, 0, 100), true, true},
        {"apart", quadrado(200, 0, 10), quadrado(0, 0, 100), false, false},
        {"inside a clockwise outline", quadrado(10, 10, 20), quadrado(0, 0, 100, true), true, true},
        {"inside a circle", quadrado(-2, -2, 4), perfilDe({arco(0, 0, 10, 0, 360)}), true, true},
        // Crossings far from the ends of a long side, and one that only the
        // bulge of an arc makes: found whatever the elements' boxes.
        {"across a long side", quadrado(490, -5, 10), quadrado(0, 0, 1000), false, true},
        {"a circle bulging through a side", perfilDe({arco(50, 95, 10, 0, 360)}), quadrado(0, 0, 100), false, true},
        {"a half circle bulging through a side", perfilDe({arco(50, 95, 10, 0, 180), reta(40, 95, 60, 95)}),
         quadrado(0, 0, 100), false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Perfil a = caso.a, b = caso.b;
        EXPECT_EQ(testarPerfilDentroDePerfil(a, b, false, true), caso.estrito);
        EXPECT_EQ(testarPerfilDentroDePerfil(a, b, true, true), caso.parcial);
        // The outline's corners made once answer the same.
        const CantosDoContorno cantos = prepararCantosDoContorno(b, 1);
        EXPECT_EQ(testarPerfilDentroDePerfil(a, b, false, true, &cantos), caso.estrito);
        EXPECT_EQ(testarPerfilDentroDePerfil(a, b, true, true, &cantos), caso.parcial);
    }
    // An empty outline holds nothing.
    Perfil a = quadrado(10, 10, 20), vazio;
    EXPECT_FALSE(testarPerfilDentroDePerfil(a, vazio, false, true));
}

TEST_F(Contencao, PointInProfileByAnglesAndByRay) {
    struct Caso {
        const char* nome;
        Perfil perfil;
        double x, y;
        bool angulos, raio, contorno;
    };
    // Points whose ray at -15 degrees passes exactly through a corner of the
    // square: leaving it at (100, 0), entering it at (0, 100), touching it
    // at (100, 100) and at the closing corner (0, 0).
    const double t = std::tan(15 * piSistema / 180);
    const Caso casos[] = {
        {"inside", quadrado(0, 0, 100), 50, 50, true, true, false},
        {"outside", quadrado(0, 0, 100), 150, 50, false, false, false},
        {"on an edge", quadrado(0, 0, 100), 100, 50, false, true, true},
        {"clockwise", quadrado(0, 0, 100, true), 50, 50, true, true, false},
        {"in a full circle", perfilDe({arco(0, 0, 10, 0, 360)}), 1, 2, true, true, false},
        {"out of a full circle", perfilDe({arco(0, 0, 10, 0, 360)}), 9, 9, false, false, false},
        {"ray leaving through a corner", quadrado(0, 0, 100), 100 - 20 / t, 20, true, true, false},
        {"ray entering through a corner", quadrado(0, 0, 100), -10 / t, 110, false, false, false},
        {"ray touching a corner", quadrado(0, 0, 100), 100 - 10 / t, 110, false, false, false},
        {"ray touching the closing corner", quadrado(0, 0, 100), -10 / t, 10, false, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Perfil p = comCaixa(caso.perfil);
        const Elemento ponto = criarPontoXYZ(caso.x, caso.y, 0);
        EXPECT_EQ(testarPontoDentroDoPerfil(ponto, p), caso.angulos);
        bool noContorno = !caso.contorno;
        EXPECT_EQ(testarPontoNoPerfilPorRaio(ponto, p, noContorno), caso.raio);
        EXPECT_EQ(noContorno, caso.contorno);
        // The ray's index, over the whole plane and over a box of origins
        // round the point, gives the same answers.
        const double origens[4] = {caso.x - 1, caso.y - 1, caso.x + 1, caso.y + 1};
        for (const double* caixa : {static_cast<const double*>(nullptr), origens}) {
            IndiceRaio indice(p, caixa);
            noContorno = !caso.contorno;
            EXPECT_EQ(testarPontoNoPerfilPorRaio(ponto, p, noContorno, &indice), caso.raio);
            EXPECT_EQ(noContorno, caso.contorno);
        }
    }
}

// A star of 60 points with arcs on its tips, asked at a grid of points
// through and round it: the ray's index answers as the ray over every
// element does, its bands reaching every element a ray meets.
TEST_F(Contencao, RayIndexAnswersAsTheWholeOutline) {
    std::vector<Elemento> elementos;
    const int32_t pontas = 60;
    auto canto = [&](int32_t k) {
        const double a = 2 * piSistema * k / (2 * pontas), r = k % 2 == 0 ? 100 : 60;
        return std::pair<double, double>{r * std::cos(a), r * std::sin(a)};
    };
    for (int32_t k = 0; k < 2 * pontas; ++k) {
        const auto [x0, y0] = canto(k);
        const auto [x1, y1] = canto(k + 1);
        elementos.push_back(reta(x0, y0, x1, y1));
    }
    elementos.push_back(arco(0, 0, 30, 10, 350));
    const Perfil estrela = comCaixa(perfilDe(elementos));
    IndiceRaio inteiro(estrela);
    int32_t dentro = 0;
    for (double x = -110; x <= 110; x += 3.7)
        for (double y = -110; y <= 110; y += 4.3) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const Elemento ponto = criarPontoXYZ(x, y, 0);
            bool semIndice = false, comIndice = true, naCaixa = true;
            const bool esperado = testarPontoNoPerfilPorRaio(ponto, estrela, semIndice);
            const double origens[4] = {x - 0.5, y - 0.5, x + 0.5, y + 0.5};
            IndiceRaio perto(estrela, origens);
            EXPECT_EQ(testarPontoNoPerfilPorRaio(ponto, estrela, comIndice, &inteiro), esperado);
            EXPECT_EQ(testarPontoNoPerfilPorRaio(ponto, estrela, naCaixa, &perto), esperado);
            EXPECT_EQ(comIndice, semIndice);
            EXPECT_EQ(naCaixa, semIndice);
            dentro += esperado;
        }
    // The grid meets both sides of the outline.
    EXPECT_GT(dentro, 100);
    EXPECT_LT(dentro, 2500);
}

TEST_F(Contencao, RayPastAJointOfShortSidesCrossesOnce) {
    // A disc of 2,000 short sides and points 1 inside it at every 1/200 of
    // a turn: some rays pass a joint within the kernel's tolerance, where it
    // finds a crossing with both sides a hair apart; every point is inside,
    // and every point 1 outside is not.
    std::vector<std::pair<double, double>> cantos;
    for (int32_t k = 0; k < 2000; ++k)
        cantos.emplace_back(100 + 50 * std::cos(2 * piSistema * k / 2000), 100 + 50 * std::sin(2 * piSistema * k / 2000));
    Perfil disco = comCaixa(poligonoFechado(cantos));
    encadearElementosPerfil(disco, distanciaEncadeamento);
    int32_t errados = 0;
    for (int32_t k = 0; k < 200; ++k)
        for (const double r : {49.0, 51.0}) {
            const double a = 2 * piSistema * k / 200;
            bool sobre = false;
            const bool dentro =
                testarPontoNoPerfilPorRaio(criarPontoXYZ(100 + r * std::cos(a), 100 + r * std::sin(a), 0), disco, sobre);
            if (dentro != (r < 50)) ++errados;
        }
    EXPECT_EQ(errados, 0);
}

TEST_F(Contencao, RayJudgesOutlinesWhosePiecesMissByTheirTurns) {
    // A finger-jointed panel of lines drawn small (fingers 0.3 long), each
    // corner's ends apart by just under the joining tolerance: one side runs
    // on past the corner, stops short of it or passes it sideways. A ray
    // through such a corner counts a crossing too many or too few; every
    // point farther than the miss from the outline is judged as the outline
    // meant, at every turn of the panel and every kind of miss.
    std::vector<std::pair<double, double>> cantos;
    for (int32_t k = 0; k < 10; ++k) {
        const double x = 0.3 * k, y = k % 2 == 0 ? 0 : -0.15;
        cantos.insert(cantos.end(), {{x, y}, {x + 0.3, y}});
    }
    cantos.insert(cantos.end(), {{3, 0}, {3, 1.5}, {0, 1.5}});
    const auto dentroMeant = [&](double x, double y) {
        bool impar = false;
        for (size_t i = 0, j = cantos.size() - 1; i < cantos.size(); j = i++) {
            const auto [xi, yi] = cantos[i];
            const auto [xj, yj] = cantos[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) impar = !impar;
        }
        return impar;
    };
    const auto longe = [&](double x, double y) {
        for (size_t i = 0, j = cantos.size() - 1; i < cantos.size(); j = i++) {
            const auto [ax, ay] = cantos[j];
            const auto [bx, by] = cantos[i];
            const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0;
            if (std::hypot(ax + t * dx - x, ay + t * dy - y) < 0.015) return false;
        }
        return true;
    };
    const double falha = 0.00985;
    int32_t errados = 0, pontos = 0;
    for (const int32_t modo : {0, 1, 2}) {
        for (double giro = 0; giro < 360; giro += 15) {
            SCOPED_TRACE("miss " + std::to_string(modo) + ", turned " + std::to_string(giro));
            const double c = std::cos(giro * piSistema / 180), s = std::sin(giro * piSistema / 180);
            const auto girar = [c, s](double x, double y) { return std::pair<double, double>{x * c - y * s, x * s + y * c}; };
            std::vector<Elemento> lados;
            for (size_t i = 0; i < cantos.size(); ++i) {
                auto [ax, ay] = cantos[i];
                auto [bx, by] = cantos[(i + 1) % cantos.size()];
                const double l = std::hypot(bx - ax, by - ay), ux = (bx - ax) / l, uy = (by - ay) / l;
                // Run on, stop short or pass sideways at the end of the side.
                if (modo == 0) bx += ux * falha, by += uy * falha;
                if (modo == 1) bx -= ux * falha, by -= uy * falha;
                if (modo == 2) bx -= uy * falha, by += ux * falha;
                const auto [x0, y0] = girar(ax, ay);
                const auto [x1, y1] = girar(bx, by);
                lados.push_back(reta(x0, y0, x1, y1));
            }
            Perfil painel = comCaixa(perfilDe(lados));
            encadearElementosPerfil(painel, distanciaEncadeamento);
            for (double x = -0.1; x <= 3.1; x += 0.0531)
                for (double y = -0.25; y <= 1.6; y += 0.0613) {
                    if (!longe(x, y)) continue;
                    const auto [px, py] = girar(x, y);
                    bool sobre = false;
                    ++pontos;
                    if (testarPontoNoPerfilPorRaio(criarPontoXYZ(px, py, 0), painel, sobre) != dentroMeant(x, y)) ++errados;
                }
        }
    }
    EXPECT_EQ(errados, 0) << "of " << pontos;
}

TEST_F(Contencao, PointInPartHonoursHolesAndExclusions) {
    GeometriaPeca peca;
    peca.numPerfis = 2;
    peca.perfis.push_back(comCaixa(quadrado(0, 0, 100)));
    peca.perfis.push_back(comCaixa(quadrado(40, 40, 20, true)));
    peca.perfis[1].chave = "PF3";
    peca.perfis[2].chave = "PF4";
    struct Caso {
        double x, y;
        const char* exclusao;
        bool dentro;
    };
    for (const Caso& caso : {Caso{10, 10, "", true}, Caso{50, 50, "", false}, Caso{150, 50, "", false},
                             Caso{10, 10, ",PF3,", false}, Caso{10, 10, "PF3", true}, Caso{10, 10, ",PF9,", true}}) {
        SCOPED_TRACE(std::to_string(caso.x) + " " + caso.exclusao);
        EXPECT_EQ(testarPontoDentroDaPeca(criarPontoXYZ(caso.x, caso.y, 0), peca, caso.exclusao), caso.dentro);
    }
}

TEST_F(Contencao, SideOfAPointNearTheOutlineKeepsTheIncomingFlag) {
    const Perfil p = quadrado(0, 0, 100);
    for (const bool entrada : {false, true}) {
        bool flag = entrada;
        double d = 0;
        EXPECT_EQ(calcularLadoPontoPerfil(criarPontoXYZ(100.00005, 50, 0), p, flag, 0, d), entrada);
        EXPECT_TRUE(flag);
    }
    bool flag = true;
    double d = 0;
    EXPECT_TRUE(calcularLadoPontoPerfil(criarPontoXYZ(50, 50, 0), p, flag, 0, d));
    EXPECT_FALSE(flag);
    EXPECT_NEAR(std::fabs(d), 50, 1e-9);
}

TEST_F(Contencao, CrossingsAreOrderedAlongTheFirstProfile) {
    // A line across a square: two crossings, in order along the line.
    const Perfil linha = perfilDe({reta(150, 50, -50, 50)});
    int32_t n = 0;
    std::vector<Elemento> cruzamentos;
    calcularIntersecoesPerfis(linha, quadrado(0, 0, 100), n, cruzamentos, 0);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(cruzamentos[0].x, 100, 1e-9);
    EXPECT_NEAR(cruzamentos[1].x, 0, 1e-9);
    // A line tangent to a circle: no crossing.
    n = 0;
    cruzamentos.clear();
    calcularIntersecoesPerfis(perfilDe({reta(-20, 10, 20, 10)}), perfilDe({arco(0, 0, 10, 0, 360)}), n, cruzamentos, 0);
    EXPECT_EQ(n, 0);
}

TEST_F(Contencao, BoxesAndCrossingProfiles) {
    struct CasoCaixa {
        Elemento e;
        double xMin, xMax, yMin, yMax;
    };
    for (const CasoCaixa& caso : {CasoCaixa{arco(0, 0, 10, 0, 90), 0, 10, 0, 10},
                                  CasoCaixa{arco(0, 0, 10, 0, 180), -10, 10, 0, 10},
                                  CasoCaixa{arco(1, 1, 5, 0, 360), -4, 6, -4, 6},
                                  CasoCaixa{arco(0, 0, -10, 90, 0), 0, 10, 0, 10},
                                  CasoCaixa{reta(3, 7, -1, 2), -1, 3, 2, 7}}) {
        Elemento e = caso.e;
        calcularCaixaElemento(e);
        EXPECT_NEAR(e.xMin, caso.xMin, 1e-9);
        EXPECT_NEAR(e.xMax, caso.xMax, 1e-9);
        EXPECT_NEAR(e.yMin, caso.yMin, 1e-9);
        EXPECT_NEAR(e.yMax, caso.yMax, 1e-9);
        // A copy without the texts and heights gets the same box, bit for bit.
        Elemento nomeado = caso.e;
        nomeado.nome = "(e12345678,PF98765432)";
        nomeado.definirZ(3);
        Elemento c = copiarGeometriaElemento(nomeado);
        calcularCaixaElemento(c);
        EXPECT_EQ(std::bit_cast<uint64_t>(c.xMin), std::bit_cast<uint64_t>(e.xMin));
        EXPECT_EQ(std::bit_cast<uint64_t>(c.yMin), std::bit_cast<uint64_t>(e.yMin));
        EXPECT_EQ(std::bit_cast<uint64_t>(c.xMax), std::bit_cast<uint64_t>(e.xMax));
        EXPECT_EQ(std::bit_cast<uint64_t>(c.yMax), std::bit_cast<uint64_t>(e.yMax));
    }
    struct Caso {
        const char* nome;
        Perfil a, b;
        bool sobrepostas, cruzam;
    };
    const Caso casos[] = {
        {"crossing", quadrado(50, 50, 100), quadrado(0, 0, 100), true, true},
        {"sharing only an edge", quadrado(100, 0, 100), quadrado(0, 0, 100), true, false},
        {"nested", quadrado(10, 10, 20), quadrado(0, 0, 100), true, false},
        {"apart", quadrado(300, 0, 10), quadrado(0, 0, 100), false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Perfil a = comCaixa(caso.a), b = comCaixa(caso.b);
        EXPECT_EQ(testarCaixasSobrepostas(a, b), caso.sobrepostas);
        EXPECT_EQ(testarPerfisSeCruzam(a, b), caso.cruzam);
    }
    const Perfil b = comCaixa(quadrado(0, 0, 100));
    Elemento e = reta(50, 50, 50, 150);
    calcularCaixaElemento(e);
    int32_t indice = -1;
    EXPECT_TRUE(testarElementoCruzaPeca(e, b, indice));
    EXPECT_EQ(indice, 2);
    Elemento dentro = reta(10, 10, 20, 20);
    calcularCaixaElemento(dentro);
    indice = -1;
    EXPECT_FALSE(testarElementoCruzaPeca(dentro, b, indice));
    EXPECT_EQ(indice, -1);
    EXPECT_FALSE(testarElementoCruzaPeca(e, comCaixa(Perfil{}), indice));
}

TEST_F(Contencao, CleanUpRebuildsTheRecordFromItsElements) {
    Perfil p = quadrado(0, 0, 10);
    p.elementos.insert(p.elementos.begin() + 2, pontoPerfil(10, 10));
    p.elementos.push_back(pontoPerfil(0, 0));
    p.elementosAtivos = 6;
    p.nome = "PFX";
    p.zTopo = 3;
    removerPontosPerfil(p);
    ASSERT_EQ(p.elementosAtivos, 4);
    EXPECT_EQ(p.nome, "");
    EXPECT_EQ(p.zTopo, 0);
    Perfil chain = p;
    EXPECT_TRUE(testarPerfilFechado(chain));

    Perfil m = perfilDe({reta(0, 0, 10, 0), arco(10, 0.0001, 0.0001, -90, 0), arco(10, 0.0002, 0.0002, -90, 0),
                         reta(10, 0, 10, 10)});
    removerCirculosMarcadores(m);
    EXPECT_EQ(m.elementosAtivos, 3);
    EXPECT_DOUBLE_EQ(m.elementos[1].raio, 0.0002);

    Perfil c = perfilDe({reta(0, 0, 10, 0), pontoPerfil(10, 0), reta(10, 0, 10, 10)});
    c.nome = "keep?";
    limparCantosPerfil(c);
    EXPECT_EQ(c.elementosAtivos, 2);
    EXPECT_EQ(c.nome, "");
}

TEST_F(Contencao, MeetingPointsAreNamedByHowTheElementsMeet) {
    auto nomeado = [](Elemento e, const char* nome) {
        e.nome = nome;
        return e;
    };
    const Elemento l1 = nomeado(reta(-20, 0, 20, 0), "L1");
    const Elemento l2 = nomeado(reta(0, -20, 0, 20), "L2");
    const Elemento c2 = nomeado(arco(0, 3, 5, 0, 360), "C2");
    const Elemento c3 = nomeado(arco(6, 3, 5, 0, 360), "C3");
    const Elemento tangente = nomeado(reta(-20, 8, 20, 8), "L4");
    const Elemento perto = nomeado(reta(-20, 8.005, 20, 8.005), "L5");
    const Elemento longe = nomeado(reta(-20, 8.02, 20, 8.02), "L6");
    const Elemento pequeno = nomeado(arco(0, 0.001, 0.005, 0, 360), "C7");
    struct Caso {
        Elemento a, b;
        int32_t quantos;
        const char* nome1;
        const char* nome2;
    };
    const Caso casos[] = {
        {l1, l2, 1, "(i0,L1,L2)", ""},
        {l1, c2, 2, "(s1,L1,C2)", "(s2,-L1,C2)"},
        {c2, l1, 2, "(s1,C2,L1)", "(s2,-L1,C2)"},
        {c2, c3, 2, "(s1,C2,C3)", "(s2,C2,C3)"},
        {tangente, c2, 1, "(t0,L4,C2)", ""},
        {perto, c2, 1, "(t1,L5,C2)", ""},
        {longe, c2, 0, "", ""},
        {l1, pequeno, 2, "(s1,L1,C7)", "(s2,-L1,C7)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.a.nome + " " + caso.b.nome);
        Elemento p1, p2;
        ASSERT_EQ(calcularPontosIntersecao(caso.a, caso.b, p1, p2, false), caso.quantos);
        if (caso.quantos >= 1) EXPECT_EQ(p1.nome, caso.nome1);
        if (caso.quantos >= 2) EXPECT_EQ(p2.nome, caso.nome2);
        if (caso.quantos >= 1) EXPECT_EQ(p1.tipo, tipoPonto);
    }
    // The crossing points of a short line lie beyond its end: only without
    // the extent test.
    const Elemento curta = nomeado(reta(-20, 3, -10, 3), "L8");
    Elemento p1, p2;
    EXPECT_EQ(calcularPontosIntersecao(curta, c2, p1, p2, false), 0);
    EXPECT_EQ(calcularPontosIntersecao(curta, c2, p1, p2, true), 2);
    EXPECT_NEAR(p1.x, -5, 1e-9);
    EXPECT_NEAR(p2.x, 5, 1e-9);
}

TEST_F(Contencao, AdjustRefitsANearTangentUTurnAndStoresIt) {
    // A U-turn between lines 10 apart whose arc of radius 4.995 falls 0.005
    // short of both: the fillet grows to radius 5 and the stored profile's
    // box follows.
    Perfil p = perfilDe({reta(0, 0, 20, 0), arco(20, 5, 4.995, -90, 90), reta(20, 10, 0, 10)});
    ASSERT_EQ(guardarPerfil(1, p, "U"), 1);
    EXPECT_NEAR(perfil(1).xMax, 24.995, 1e-9);
    ASSERT_EQ(executar("ADJUST, PF1"), 0);
    EXPECT_NEAR(perfil(1).elementos[1].raio, 5, 1e-9);
    EXPECT_NEAR(perfil(1).xMax, 25, 1e-9);
    EXPECT_EQ(perfil(1).nome, "U");
    // Numbers that name no profile fail with message 61.
    for (const char* linha : {"ADJUST, PF7", "ADJUST, PF0", "ADJUST, PF-1", "ADJUST, PF99999999999", "ADJUST, L1"}) {
        SCOPED_TRACE(linha);
        plataforma::roteiro::responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, 61);
    }
}

}  // namespace

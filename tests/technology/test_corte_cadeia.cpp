// The chain cut's pieces: the order of the holes, and the chain profile walked
// from split contours and bridges, checked for continuity and bridge radii.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "apoio_tecnologia.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/documento.h"
#include "kernel/nucleo/nucleo_compostas.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/perfis.h"
#include "language/interrupcao.h"
#include "platform/widgets/teclado.h"
#include "statements/technology/corte_cadeia.h"
#include "support/interacao_teste.h"

namespace {

Elemento ponto(double x, double y, const std::string& definicao = "") {
    Elemento p = criarPontoXY(x, y);
    p.definicao = definicao;
    return p;
}

// A counter-clockwise rectangle from (x, y): bottom, right, top, left.
Perfil retangulo(double x, double y, double largura, double altura) {
    const double xs[] = {x, x + largura, x + largura, x};
    const double ys[] = {y, y, y + altura, y + altura};
    Perfil p;
    p.elementos.resize(4);
    for (int i = 0; i < 4; ++i)
        criarRetaPorDoisPontos(ponto(xs[i], ys[i]), ponto(xs[(i + 1) % 4], ys[(i + 1) % 4]),
                               p.elementos[static_cast<size_t>(i)]);
    p.elementosAtivos = 4;
    return p;
}

Perfil quadrado(double x, double y, double lado) { return retangulo(x, y, lado, lado); }

class CorteCadeia : public TecnologiaTeste {};

TEST_F(CorteCadeia, HolesComeBeforeTheProfilesThatHoldThem) {
    // 1 holds 2, which holds 3; 4 stands apart.
    const struct { int n; double x, y, lado; } perfis[] = {{1, 0, 0, 100}, {2, 10, 10, 50}, {3, 20, 20, 10}, {4, 200, 0, 10}};
    for (const auto& p : perfis) {
        Perfil q = quadrado(p.x, p.y, p.lado);
        ASSERT_EQ(guardarPerfil(p.n, q, ""), p.n);
    }
    std::string lista = ", PF1, PF4, PF2 , PF3";
    formatarListaCadeia(lista);
    EXPECT_EQ(lista, ", PF3, PF4, PF2, PF1");
}

// Seeded lists of squares nested up to four deep, apart, overlapping and
// named twice, in any order: each comes out as the passes of every pair
// against every pair would put it.
TEST_F(CorteCadeia, TheHolesOrderIsThatOfComparingEveryPair) {
    for (uint32_t semente = 1; semente <= 6; ++semente) {
        SCOPED_TRACE(semente);
        std::mt19937 gerador(semente);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<int32_t> numeros;
        int32_t n = 0;
        for (int grupo = 0; grupo < 25; ++grupo) {
            const double x = 120.0 * (grupo % 5) + 20 * u(gerador), y = 120.0 * (grupo / 5) + 20 * u(gerador);
            const int profundidade = 1 + static_cast<int>(u(gerador) * 4);
            for (int k = 0; k < profundidade; ++k) {
                // Each inside the one before, or, one time in five, beside it overlapping.
                const double lado = 90.0 - 20 * k, recuo = u(gerador) < 0.2 ? 15.0 + 10 * k : 10.0 * k;
                Perfil q = quadrado(x + recuo, y + 10.0 * k, lado);
                ASSERT_EQ(guardarPerfil(++n, q, ""), n);
                numeros.push_back(n);
                if (u(gerador) < 0.05) numeros.push_back(n);
            }
        }
        std::shuffle(numeros.begin(), numeros.end(), gerador);
        std::vector<int32_t> esperados = numeros;
        auto& tabela = documentoAtual.tabelaPerfis;
        for (size_t passe = 0; passe <= esperados.size(); ++passe) {
            bool trocou = false;
            for (size_t a = 0; a < esperados.size(); ++a)
                for (size_t b = a + 1; b < esperados.size(); ++b)
                    if (testarPerfilDentroDePerfil(tabela[static_cast<size_t>(esperados[b])],
                                                   tabela[static_cast<size_t>(esperados[a])], false, false)) {
                        std::swap(esperados[a], esperados[b]);
                        trocou = true;
                    }
            if (!trocou) break;
        }
        ordenarListaCadeia(numeros);
        EXPECT_EQ(numeros, esperados);
    }
}

// Two squares 10 apart and an entry point 5 left of the first: the chain runs
// from the entry round both squares and back without a gap, and every bridge
// arc has the given radius or, where the gap is too short for it, just under
// half the gap.
TEST_F(CorteCadeia, TheChainIsOneClosedPathThroughEveryContour) {
    const struct { double parametro; std::vector<double> raios; } casos[] = {
        {-1, {1}}, {-20, {2.499, 4.999}}};
    for (const auto& caso : casos) {
        std::vector<ContornoCadeia> contornos(2);
        contornos[0].perfil = quadrado(0, 0, 10);
        contornos[1].perfil = quadrado(20, 0, 10);
        // Points 1 and 2 on the left and right sides of the first square, 3 on
        // the left side of the second.
        std::vector<Elemento> pontos = {ponto(-5, 5), ponto(0, 5, "(e3, PF0)"), ponto(10, 5, "(e1, PF0)"),
                                        ponto(20, 5, "(e3, PF1)")};
        contornos[0].perfil.elementos[3].definicao = "1";
        contornos[0].perfil.elementos[1].definicao = "2";
        contornos[1].perfil.elementos[3].definicao = "3";
        montarCadeiasDeCorte(contornos, pontos);
        EXPECT_EQ(contornos[0].perfil.elementosAtivos, 6);
        EXPECT_EQ(contornos[1].perfil.elementosAtivos, 5);
        EXPECT_EQ(pontos[1].definicao, "(e5, PF0)");
        EXPECT_EQ(pontos[2].definicao, "(e2, PF0)");
        EXPECT_EQ(pontos[3].definicao, "(e4, PF1)");

        Perfil cadeia;
        ligarContornosEmCadeia(cadeia, contornos, pontos, 0, caso.parametro);
        ASSERT_GT(cadeia.elementosAtivos, 11);
        Elemento inicio, fim, anterior;
        obterPontoDoElemento(1, cadeia.elementos[0], inicio);
        obterPontoDoElemento(2, cadeia.elementos[static_cast<size_t>(cadeia.elementosAtivos - 1)], fim);
        EXPECT_NEAR(inicio.x, -5, 1e-9);
        EXPECT_NEAR(inicio.y, 5, 1e-9);
        EXPECT_NEAR(fim.x, -5, 1e-9);
        EXPECT_NEAR(fim.y, 5, 1e-9);
        double comprimentoLados = 0;
        for (int32_t i = 0; i < cadeia.elementosAtivos; ++i) {
            const Elemento& e = cadeia.elementos[static_cast<size_t>(i)];
            Elemento a, b;
            obterPontoDoElemento(1, e, a);
            obterPontoDoElemento(2, e, b);
            if (i > 0) {
                EXPECT_NEAR(a.x, anterior.x, 1e-6) << "element " << i << " parameter " << caso.parametro;
                EXPECT_NEAR(a.y, anterior.y, 1e-6) << "element " << i << " parameter " << caso.parametro;
            }
            anterior = b;
            if (e.tipo == tipoCirculo) {
                bool conhecido = false;
                for (double r : caso.raios) conhecido = conhecido || std::fabs(std::fabs(e.raio) - r) < 1e-9;
                EXPECT_TRUE(conhecido) << "radius " << e.raio;
                EXPECT_LT(e.raio, 0);
            }
            // Pieces of the squares' sides: horizontal or vertical at a side.
            const bool horizontal = std::fabs(a.y - b.y) < 1e-9 && (std::fabs(a.y) < 1e-9 || std::fabs(a.y - 10) < 1e-9);
            const bool vertical = std::fabs(a.x - b.x) < 1e-9 &&
                                  (std::fabs(a.x) < 1e-9 || std::fabs(a.x - 10) < 1e-9 ||
                                   std::fabs(a.x - 20) < 1e-9 || std::fabs(a.x - 30) < 1e-9);
            if (e.tipo == tipoReta && (horizontal || vertical)) comprimentoLados += std::hypot(b.x - a.x, b.y - a.y);
        }
        // Both perimeters, each piece once.
        EXPECT_NEAR(comprimentoLados, 80, 1e-6) << "parameter " << caso.parametro;
    }
}

// A part with a hole that holds an island, and a second part, cut as one
// chain: the holes are cut first, island before hole, and every hole cut
// keeps its kerf in the scrap (inside the hole, outside the island) at the
// offset's distance from the drawn contour, with its approach point in the
// scrap beyond the kerf, whether the statement names the right side or not.
TEST_F(CorteCadeia, HoleCutsKeepTheirKerfInTheScrap) {
    const struct {
        int lingua;
        const char* corte;
        double d;
    } casos[] = {
        {2, "CUT1 = PF1, PF2, PF3, PF4, EP1, OFF2, CCUT", 2},
        {2, "CUT1 = PF1, PF2, PF3, PF4, EP1, OFF1, RGT, CCUT", 1},
        {2, "CUT1 = PF1, PF2, PF3, PF4, EP1, CCUT", 0},
        {0, "CORTE1 = PF1, PF2, PF3, PF4, PE1, OFFSET2, CCONT", 2},
    };
    struct Retangulo { double x0, y0, x1, y1; };
    const Retangulo furo{110, 110, 170, 140}, ilha{120, 115, 130, 125};
    // Signed distance to the scrap's edge: positive inside the scrap.
    const auto sucata = [&](double x, double y) {
        return std::min(-apoio::distanciaAoRetangulo(x, y, furo.x0, furo.y0, furo.x1, furo.y1),
                        apoio::distanciaAoRetangulo(x, y, ilha.x0, ilha.y0, ilha.x1, ilha.y1));
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.corte);
        TearDown();
        iniciar(caso.lingua);
        const bool pt = caso.lingua == 0;
        for (const char* linha : {"P1 = X100, Y100", "P2 = X300, Y100", "P3 = X110, Y110", "P4 = X120, Y115",
                                  "P9 = X50, Y50", "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B100, H50, P2",
                                  "PF3, PFRET, B60, H30, P3", "PF4, PFRET, B10, H10, P4",
                                  pt ? "CHAPA, COMP1000, LARG500, ESP5" : "BLANK, W1000, H500, DP5",
                                  pt ? "FERR, DIAM2, LASER" : "TOOL, D2, LASER",
                                  pt ? "PE1, P9, PF1, R2, OFFSET0" : "EP1, P9, PF1, R2, OFF0", caso.corte})
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        const auto cortes = registros(1);
        ASSERT_EQ(cortes.size(), 3u);  // the island, the hole, the chain
        for (size_t k = 0; k < 2; ++k) {
            const Retangulo& r = k == 0 ? ilha : furo;
            const double lado = k == 0 ? 1 : -1;  // the kerf outside the island, inside the hole
            int aproximacoes = 0, lados = 0;
            for (const RegistroElementoPRF3& e : caminho(cortes[k])) {
                if (e.marcaEntrada == 'G') {
                    if (e.tipoA != 1) continue;
                    ++aproximacoes;
                    const double x = e.inicioA[0], y = e.inicioA[1];
                    EXPECT_GT(lado * apoio::distanciaAoRetangulo(x, y, r.x0, r.y0, r.x1, r.y1), caso.d + 1e-3)
                        << "approach of cut " << k << " at " << x << ", " << y;
                    EXPECT_GT(sucata(x, y), 0) << "approach of cut " << k << " at " << x << ", " << y;
                    continue;
                }
                ASSERT_EQ(e.tipoA, 2) << "cut " << k;
                ++lados;
                for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                    const double x = e.inicioA[0] + t * (e.fimA[0] - e.inicioA[0]);
                    const double y = e.inicioA[1] + t * (e.fimA[1] - e.inicioA[1]);
                    // On the drawn rectangle grown (island) or shrunk
                    // (hole) by the offset, sharp corners included: inside
                    // the hole every point is the offset away from it,
                    // outside the island at least that.
                    const double g = lado * caso.d;
                    EXPECT_NEAR(apoio::distanciaAoRetangulo(x, y, r.x0 - g, r.y0 - g, r.x1 + g, r.y1 + g), 0, 2e-4)
                        << "cut " << k << " at " << x << ", " << y;
                    const double dist = lado * apoio::distanciaAoRetangulo(x, y, r.x0, r.y0, r.x1, r.y1);
                    if (lado < 0) EXPECT_NEAR(dist, caso.d, 2e-4) << "cut " << k << " at " << x << ", " << y;
                    EXPECT_GE(dist, caso.d - 2e-4) << "cut " << k << " at " << x << ", " << y;
                    EXPECT_GE(sucata(x, y), -2e-4) << "cut " << k << " at " << x << ", " << y;
                }
            }
            EXPECT_EQ(aproximacoes, 1) << "cut " << k;
            EXPECT_GE(lados, 4) << "cut " << k;
        }
    }
}

// A part whose kerf path parts into two loops (a keyhole whose neck is
// narrower than the kerf) is chained like any other: the chamber, which the
// chain cannot reach, is cut first as a contour of its own with its own lead
// and pierce, inside the chamber and 1.6 off its walls; then the chain. The
// statement takes every part the plain cut takes.
TEST_F(CorteCadeia, APartWhoseKerfPathSplitsIsChainedWithItsPocketCutFirst) {
    for (const char* linha : {"P1 = X0, Y0", "P2 = X100, Y0", "P3 = X100, Y50", "P4 = X51.5, Y50", "P5 = X51.5, Y45",
                              "P6 = X53, Y45", "P7 = X53, Y41", "P8 = X47, Y41", "P9 = X47, Y45", "P10 = X48.5, Y45",
                              "P11 = X48.5, Y50", "P12 = X0, Y50", "P20 = X-10, Y-10", "P21 = X300, Y0"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    for (int i = 1; i <= 12; ++i) {
        const std::string l = "L" + std::to_string(i) + " = P" + std::to_string(i) + ", P" + std::to_string(i % 12 + 1);
        ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
    }
    for (const char* linha : {"PF1, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12", "PF2, PFRET, B20, H20, P21",
                              "BLANK, W1000, H500, DP5", "TOOL, D3.2, PLASMA", "EP1, P20, PF1, R2, OFF0"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    // A lead of 0.3 has room in the chamber's loop (2.8 x 0.8).
    for (const char* corte : {"CUT1 = PF1, EP1, OFF1.6, LINE0.3, CCUT", "CUT2 = PF2, PF1, EP1, OFF1.6, LINE0.3, CCUT"}) {
        SCOPED_TRACE(corte);
        for (int32_t j = 1; j <= 2; ++j) documentoAtual.tabelaPerfis[static_cast<size_t>(j)].marcaTecnologia = 0;
        const size_t antes = registros(1).size();
        ASSERT_EQ(executarLinha(corte, ModoLinha::executar), 0) << ultimaCaixa();
        const auto cortes = registros(1);
        ASSERT_EQ(cortes.size() - antes, 2u);  // the chamber, the chain
        int leads = 0;
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
        for (const RegistroElementoPRF3& e : caminho(cortes[antes])) {
            if (e.marcaEntrada == 'G') {
                ++leads;
                continue;
            }
            for (const double* p : {e.inicioA, e.fimA}) {
                xMin = std::min(xMin, p[0]), xMax = std::max(xMax, p[0]);
                yMin = std::min(yMin, p[1]), yMax = std::max(yMax, p[1]);
            }
        }
        EXPECT_GT(leads, 0);
        EXPECT_NEAR(xMin, 48.6, 1e-6);
        EXPECT_NEAR(xMax, 51.4, 1e-6);
        EXPECT_NEAR(yMin, 42.6, 1e-6);
        EXPECT_LT(yMax, 45 - 1.6 + 0.01);
        EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 1);
        // The loops and the chain stored for the cut hold nothing after it.
        for (int32_t j = 3; j < static_cast<int32_t>(documentoAtual.tabelaPerfis.size()); ++j)
            EXPECT_EQ(documentoAtual.tabelaPerfis[static_cast<size_t>(j)].elementosAtivos, 0) << j;
    }
}

// A listed part that lies outside the sheet is left out of the chain and
// named once; the parts on the sheet are chained.
TEST_F(CorteCadeia, APartOutsideTheSheetIsNamedAndLeftOut) {
    for (const char* linha : {"P1 = X100, Y100", "P2 = X300, Y100", "P3 = X950, Y100", "P9 = X50, Y50",
                              "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B100, H50, P2", "PF3, PFRET, B100, H50, P3",
                              "BLANK, W1000, H500, DP5", "TOOL, D2, LASER", "EP1, P9, PF1, R2, OFF0"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    const size_t antes = caixas();
    ASSERT_EQ(executarLinha("CUT1 = PF1, PF2, PF3, EP1, CCUT", ModoLinha::executar), 0) << ultimaCaixa();
    EXPECT_EQ(caixas() - antes, 1u);
    EXPECT_EQ(ultimaCaixa(), "Profiles not cut:\noutside the sheet: PF3");
    EXPECT_EQ(registros(1).size(), 1u);  // the chain
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 1);
    EXPECT_EQ(documentoAtual.tabelaPerfis[2].marcaTecnologia, 1);
    EXPECT_EQ(documentoAtual.tabelaPerfis[3].marcaTecnologia, 0);
}

// A hole the kerf leaves no path round is left out of the holes' cut and
// named once; the plate and its other hole are cut and the chain goes on.
TEST_F(CorteCadeia, AHoleWithoutKerfPathIsNamedAndTheRestIsCut) {
    for (const char* linha : {"P1 = X100, Y100", "P2 = X120, Y120", "P3 = X150, Y110", "P9 = X50, Y50",
                              "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B2, H2, P2", "PF3, PFRET, B20, H20, P3",
                              "BLANK, W1000, H500, DP5", "TOOL, D3.2, LASER", "EP1, P9, PF1, R2, OFF0"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    const size_t antes = caixas();
    ASSERT_EQ(executarLinha("CUT1 = PF1, PF2, PF3, EP1, OFF1.6, CCUT", ModoLinha::executar), 0) << ultimaCaixa();
    EXPECT_EQ(caixas() - antes, 1u);
    EXPECT_EQ(ultimaCaixa(), "Profiles not cut:\nthe kerf leaves no path round it: PF2");
    EXPECT_EQ(registros(1).size(), 2u);  // the hole PF3, then the chain
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 1);
    EXPECT_EQ(documentoAtual.tabelaPerfis[2].marcaTecnologia, 0);
    EXPECT_EQ(documentoAtual.tabelaPerfis[3].marcaTecnologia, 1);
}

// The stop key during the chain statement ends it as a failure of its line,
// storing no chain; released, the same statement runs whole afterwards.
TEST_F(CorteCadeia, TheStopKeyEndsTheChainStatementCleanly) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    for (const char* linha : {"P1 = X100, Y100", "P2 = X300, Y100", "P3 = X120, Y110", "P9 = X50, Y50",
                              "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B100, H50, P2", "PF3, PFRET, B20, H20, P3",
                              "BLANK, W1000, H500, DP5", "TOOL, D2, LASER", "EP1, P9, PF1, R2, OFF0"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    const auto cadeias = [] {
        int n = 0;
        for (int32_t j = 1; j <= documentoAtual.maiorNumeroPerfil; ++j)
            n += documentoAtual.tabelaPerfis[static_cast<size_t>(j)].nome == "CCONT";
        return n;
    };
    const size_t antes = saidaCL().size();
    interpretador.executandoLinha = true;
    plataforma::definirTecla(plataforma::teclaF10, true);
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    EXPECT_NE(executarLinha("CUT1 = PF1, PF2, PF3, EP1, CCUT", ModoLinha::executar), 0);
    EXPECT_EQ(cadeias(), 0);
    EXPECT_EQ(saidaCL().size(), antes);
    plataforma::definirTecla(plataforma::teclaF10, false);
    estadoParada = EstadoParada{};
    EXPECT_EQ(executarLinha("CUT1 = PF1, PF2, PF3, EP1, CCUT", ModoLinha::executar), 0);
    EXPECT_EQ(cadeias(), 1);
    EXPECT_GT(saidaCL().size(), antes);
}

// The linking rounds read as the simplest program that can hold them: every
// round reads every contour for the nearest one waiting, then every used
// contour, in order, for the nearest one a straight line reaches without
// crossing any other contour.
std::vector<Elemento> ligacoesDeReferencia(std::vector<ContornoCadeia> contornos, int32_t atual, int& passados) {
    const auto maisProximo = [](const Elemento& p, const Perfil& perfil, double& d, int32_t& e) {
        Elemento q = procurarPontoMaisProximo(
            p, {perfil.elementos.data(), static_cast<size_t>(perfil.elementosAtivos)}, d, e);
        q.tipo = tipoPonto;
        return q;
    };
    std::vector<Elemento> pontos;
    std::vector<size_t> excluidos;
    const size_t n = contornos.size();
    for (size_t rodada = 0; rodada < (n + 1) * (n + 1); ++rodada) {
        int32_t candidato = -1;
        double melhor = valorAusente;
        for (size_t c = 0; c < n; ++c) {
            if (contornos[c].usado || std::count(excluidos.begin(), excluidos.end(), c)) continue;
            double d = 0;
            int32_t e = -1;
            maisProximo(contornos[static_cast<size_t>(atual)].centro, contornos[c].perfil, d, e);
            if (d < melhor) {
                melhor = d;
                candidato = static_cast<int32_t>(c);
            }
        }
        if (candidato < 0) break;
        const ContornoCadeia& cand = contornos[static_cast<size_t>(candidato)];
        int32_t ligacao = -1;
        melhor = valorAusente;
        for (size_t u = 0; u < n; ++u) {
            if (!contornos[u].usado) continue;
            double d = 0;
            int32_t e = -1;
            const Elemento q = maisProximo(cand.centro, contornos[u].perfil, d, e);
            if (d >= melhor) continue;
            Elemento reta;
            criarRetaPorDoisPontos(cand.centro, q, reta);
            calcularCaixaElemento(reta);
            bool cruza = false;
            for (size_t o = 0; o < n; ++o) {
                int32_t indice = 0;
                if (o != u && o != static_cast<size_t>(candidato))
                    cruza = cruza || testarElementoCruzaPeca(reta, contornos[o].perfil, indice);
            }
            if (!cruza) {
                ligacao = static_cast<int32_t>(u);
                melhor = d;
            }
        }
        if (ligacao < 0) {
            excluidos.push_back(static_cast<size_t>(candidato));
            ++passados;
            continue;
        }
        excluidos.clear();
        Elemento pa, pb;
        calcularMenorDistanciaPerfis(contornos[static_cast<size_t>(ligacao)].perfil, cand.perfil, pa, pb);
        double d = 0;
        int32_t ea = -1, eb = -1;
        pa = maisProximo(pa, contornos[static_cast<size_t>(ligacao)].perfil, d, ea);
        pb = maisProximo(pb, cand.perfil, d, eb);
        pa.definicao = "(e" + std::to_string(ea) + ", PF" + std::to_string(ligacao) + ")";
        pb.definicao = "(e" + std::to_string(eb) + ", PF" + std::to_string(candidato) + ")";
        pontos.push_back(pa);
        pontos.push_back(pb);
        contornos[static_cast<size_t>(candidato)].usado = true;
        atual = candidato;
    }
    return pontos;
}

// Seeded sheets of contours: squares on an exact grid (equal distances
// everywhere, so the order of equal answers shows), squares scattered with
// gaps of every width, and either kind with long bars laid across, which
// block the straight lines and leave contours passed over until a later
// link; the first contour starts the chain. The rounds link the same pairs
// at the same points in the same order as a reading of every contour.
TEST_F(CorteCadeia, TheLinksAreThoseOfAReadingOfEveryContour) {
    int passados = 0;
    for (uint32_t semente = 1; semente <= 12; ++semente) {
        SCOPED_TRACE(semente);
        std::mt19937 gerador(semente);
        std::uniform_real_distribution<double> u(0, 1);
        const bool grade = semente % 2 == 1, barras = semente % 3 != 0;
        const int colunas = 6 + static_cast<int>(semente % 5), linhas = 5 + static_cast<int>(semente % 4);
        std::vector<ContornoCadeia> contornos;
        for (int i = 0; i < colunas; ++i)
            for (int j = 0; j < linhas; ++j) {
                ContornoCadeia c;
                if (grade) c.perfil = quadrado(30.0 * i, 20.0 * j, 10);
                else c.perfil = quadrado(30.0 * i + 15 * u(gerador), 20.0 * j + 8 * u(gerador), 2 + 9 * u(gerador));
                contornos.push_back(c);
            }
        if (barras)
            for (int b = 0; b < 3; ++b) {
                // A bar 1 high and several columns long, in the gap between two rows.
                ContornoCadeia c;
                const double x = 30.0 * static_cast<int>(u(gerador) * colunas / 2), y = 20.0 * (1 + b) - 4.5;
                c.perfil = retangulo(x, y, 61 + 40 * u(gerador), 1);
                contornos.push_back(c);
            }
        for (ContornoCadeia& c : contornos) {
            calcularCaixaPerfil(c.perfil);
            c.centro = criarPontoXY((c.perfil.xMin + c.perfil.xMax) / 2, (c.perfil.yMin + c.perfil.yMax) / 2);
        }
        const int32_t primeiro = static_cast<int32_t>(u(gerador) * static_cast<double>(contornos.size()));
        contornos[static_cast<size_t>(primeiro)].usado = true;
        const std::vector<Elemento> esperados = ligacoesDeReferencia(contornos, primeiro, passados);
        std::vector<Elemento> pontos;
        ligarContornosSeguintes(contornos, pontos, primeiro);
        ASSERT_EQ(pontos.size(), esperados.size());
        for (size_t k = 0; k < pontos.size(); ++k) {
            EXPECT_EQ(pontos[k].definicao, esperados[k].definicao) << "point " << k;
            EXPECT_EQ(pontos[k].x, esperados[k].x) << "point " << k;
            EXPECT_EQ(pontos[k].y, esperados[k].y) << "point " << k;
        }
    }
    EXPECT_GT(passados, 0);  // some contours were passed over behind a bar
}

}  // namespace

// The PF statement: its dispatch, profiles from element lists, the join code
// of two elements and the contour levels of nested profiles.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "apoio_perfis.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/linha.h"
#include "language/servicos_janelas.h"
#include "statements/profiles/comando_pf.h"
#include "kernel/profiles/juncao.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/poligonos.h"
#include "support/codigos_teste.h"
#include "support/gerador_contornos.h"

using plataforma::roteiro::responderCaixa;

namespace {

class ComandoPF : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        // A 20 x 10 rectangle L1..L4 counter-clockwise from the origin, a
        // vertical line left of it, a line parallel to L1, a line reaching
        // L1 from below, and a circle across L1.
        for (const char* linha :
             {"P1 = X0, Y0", "P2 = X20, Y0", "P3 = X20, Y10", "P4 = X0, Y10", "L1 = P1, P2", "L2 = P2, P3",
              "L3 = P3, P4", "L4 = P4, P1", "P5 = X-5, Y-5", "P6 = X-5, Y5", "L5 = P5, P6", "P7 = X0, Y20",
              "P8 = X20, Y20", "L6 = P7, P8", "P9 = X5, Y-5", "P10 = X5, Y0", "L7 = P9, P10",
              "C1 = X10, Y0, R3"})
            ASSERT_EQ(executar(linha), 0) << linha;
    }
    void TearDown() override {
        servicosEsboco::redesenhar = nullptr;
        AmbientePerfis::TearDown();
    }
    static double inicioX(const Elemento& e) {
        double x = 0, y = 0;
        obterCoordenadasDoElemento(1, e, x, y);
        return x;
    }
    static double fimX(const Elemento& e) {
        double x = 0, y = 0;
        obterCoordenadasDoElemento(2, e, x, y);
        return x;
    }
};

struct CasoLista {
    const char* instrucao;
    std::vector<int32_t> tipos;    // kind of each element, in order
    std::vector<int32_t> numeros;  // signed source numbers (0 for inserted elements)
    bool fechado;
    double area;
};

TEST_F(ComandoPF, ElementListsBuildTheChainedProfile) {
    const std::vector<CasoLista> casos = {
        {"PF1, PFC, L1, L2, L3, L4", {2, 2, 2, 2}, {1, 2, 3, 4}, true, 200},
        {"PF1, L1, L2, L3", {2, 2, 2}, {1, 2, 3}, false, 0},
        {"PF1, PFC, L1, TO, L4", {2, 2, 2, 2}, {1, 2, 3, 4}, true, 200},
        {"PF1, PFC, L-4, L-3, L-2, L-1", {2, 2, 2, 2}, {-4, -3, -2, -1}, true, -200},
        {"PF1, L1, R2, L2", {2, 3, 2}, {1, 0, 2}, false, 0},
        {"PF1, PFC, L1, CH2, L2, L3, L4", {2, 2, 2, 2, 2}, {1, 0, 2, 3, 4}, true, 198},
        // A fillet still pending at the end rounds the closing corner.
        {"PF1, PFC, L1, L2, L3, L4, R1", {2, 2, 2, 2, 3}, {1, 2, 3, 4, 0}, true, 200 - (1 - piSistema / 4)},
        // Clockwise, the fillet radius carries the turn's sign.
        {"PF1, PFC, L-4, L-3, L-2, L-1, R-1", {2, 2, 2, 2, 3}, {-4, -3, -2, -1, 0}, true, -(200 - (1 - piSistema / 4))},
        // A connecting line from a point; the point itself is not written.
        {"PF1, P1, S, L2, L3", {2, 2, 2}, {0, 2, 3}, false, 0},
    };
    for (const CasoLista& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        ASSERT_EQ(executar(caso.instrucao), 0);
        Perfil p = perfil(1);
        ASSERT_EQ(p.elementosAtivos, static_cast<int32_t>(caso.tipos.size()));
        for (size_t i = 0; i < caso.tipos.size(); ++i) {
            EXPECT_EQ(p.elementos[i].tipo, caso.tipos[i]) << i;
            EXPECT_EQ(p.elementos[i].numero, caso.numeros[i]) << i;
        }
        EXPECT_EQ(testarPerfilFechado(p), caso.fechado);
        EXPECT_NEAR(calcularAreaPerfil(p), caso.area, 1e-3);
        // Consecutive elements meet.
        for (int32_t i = 0; i + 1 < p.elementosAtivos; ++i) {
            double xa, ya, xb, yb;
            obterCoordenadasDoElemento(2, p.elementos[static_cast<size_t>(i)], xa, ya);
            obterCoordenadasDoElemento(1, p.elementos[static_cast<size_t>(i + 1)], xb, yb);
            EXPECT_NEAR(xa, xb, 1e-6) << i;
            EXPECT_NEAR(ya, yb, 1e-6) << i;
        }
    }
}

TEST_F(ComandoPF, TheFilletEndsAreTheTangentPoints) {
    ASSERT_EQ(executar("PF1, L1, R2, L2"), 0);
    const Perfil& p = perfil(1);
    EXPECT_NEAR(fimX(p.elementos[0]), 18, 1e-9);
    EXPECT_NEAR(p.elementos[1].raio, 2, 1e-9);
    EXPECT_NEAR(p.elementos[1].x, 18, 1e-9);
    EXPECT_NEAR(p.elementos[1].y, 2, 1e-9);
}

TEST_F(ComandoPF, SecondIntersectionTakesTheOtherCrossing) {
    // L1 meets C1 at x = 7 and x = 13: the two statements keep the two
    // different lengths of L1.
    ASSERT_EQ(executar("PF1, L1, C1"), 0);
    ASSERT_EQ(executar("PF2, L1, SI, C1"), 0);
    auto comprimentoReta = [](const Perfil& p) {
        for (int32_t i = 0; i < p.elementosAtivos; ++i)
            if (p.elementos[static_cast<size_t>(i)].tipo == tipoReta)
                return p.elementos[static_cast<size_t>(i)].fim - p.elementos[static_cast<size_t>(i)].inicio;
        return 0.0;
    };
    const double primeiro = comprimentoReta(perfil(1));
    const double segundo = comprimentoReta(perfil(2));
    EXPECT_TRUE(std::fabs(primeiro - 7) < 1e-9 || std::fabs(primeiro - 13) < 1e-9) << primeiro;
    EXPECT_NEAR(primeiro + segundo, 20, 1e-9);
}

TEST_F(ComandoPF, SubProfilesAreCopiedWholeReversedOrBetweenElementBounds) {
    ASSERT_EQ(executar("PF2, PFC, L1, L2, L3, L4"), 0);
    ASSERT_EQ(executar("PF3, PF2"), 0);
    EXPECT_EQ(perfil(3).elementosAtivos, 4);
    EXPECT_NEAR(calcularAreaPerfil(perfil(3)), 200, 1e-6);

    ASSERT_EQ(executar("PF4, -PF2"), 0);
    EXPECT_EQ(perfil(4).elementosAtivos, 4);
    EXPECT_NEAR(calcularAreaPerfil(perfil(4)), -200, 1e-6);
    EXPECT_EQ(perfil(2).elementosAtivos, 4);  // the source stays
    EXPECT_NEAR(calcularAreaPerfil(perfil(2)), 200, 1e-6);

    // L7 comes up to L1 at x = 5; elements 2 to 4 of PF2 are L1, L2, L3.
    ASSERT_EQ(executar("PF5, L7, EL2, PF2, EL4"), 0);
    const Perfil& p = perfil(5);
    ASSERT_EQ(p.elementosAtivos, 4);
    EXPECT_EQ(p.elementos[0].numero, 7);
    EXPECT_NEAR(inicioX(p.elementos[1]), 5, 1e-9);
    EXPECT_EQ(p.elementos[3].numero, 3);
}

TEST_F(ComandoPF, DeleteWordRemovesTheSourceLinesAfterStoring) {
    ASSERT_EQ(executar("PF3, PFC, L1, L2, L3, L4, DEL"), 0);
    EXPECT_EQ(perfil(3).elementosAtivos, 4);
    for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(documentoAtual.tabelaLinhas[k].numero, 0) << k;
    EXPECT_EQ(documentoAtual.tabelaLinhas[5].numero, 5);
}

TEST_F(ComandoPF, ProfileListedWithDeleteIsNotItsOwnVictim) {
    ASSERT_EQ(executar("PF2, PFC, L1, L2, L3, L4"), 0);
    ASSERT_EQ(executar("PF2, PF2, DEL"), 0);
    EXPECT_EQ(perfil(2).elementosAtivos, 4);
}

TEST_F(ComandoPF, FullCircleBecomesTheCircleShape) {
    // A list of one whole circle is the circle shape about that circle.
    ASSERT_EQ(executar("PF4, C1"), 0);
    ASSERT_EQ(executar("PF6, CIR, C1"), 0);
    ASSERT_EQ(perfil(4).elementosAtivos, perfil(6).elementosAtivos);
    for (int32_t i = 0; i < perfil(4).elementosAtivos; ++i) {
        const Elemento& a = perfil(4).elementos[static_cast<size_t>(i)];
        const Elemento& b = perfil(6).elementos[static_cast<size_t>(i)];
        EXPECT_EQ(a.tipo, b.tipo) << i;
        EXPECT_DOUBLE_EQ(a.x, b.x) << i;
        EXPECT_DOUBLE_EQ(a.y, b.y) << i;
        EXPECT_DOUBLE_EQ(a.raio, b.raio) << i;
        EXPECT_DOUBLE_EQ(a.inicio, b.inicio) << i;
        EXPECT_DOUBLE_EQ(a.fim, b.fim) << i;
    }
}

TEST_F(ComandoPF, FullCircleBecomesACircleProfile) {
    ASSERT_EQ(executar("PF4, C1"), 0);
    ASSERT_TRUE(existePerfil(4));
    EXPECT_EQ(perfil(4).elementosAtivos, 4);
    EXPECT_EQ(perfil(4).nome, "CIR");
    EXPECT_NEAR(perfil(4).xMax, 13, 1e-3);
}

// The signed area a profile record encloses, by Green's theorem over its
// elements as stored (arcs from their start to their end angle).
double areaDoRegistro(const Perfil& p) {
    double soma = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo) {
            const double r = std::fabs(e.raio), t0 = e.inicio, t1 = e.fim;
            soma += (r * (e.x * (std::sin(t1) - std::sin(t0)) - e.y * (std::cos(t1) - std::cos(t0))) +
                     r * r * (t1 - t0)) / 2;
        } else if (e.tipo == tipoReta) {
            const double x0 = e.raio * e.x + e.inicio * e.y, y0 = -e.raio * e.y + e.inicio * e.x;
            const double x1 = e.raio * e.x + e.fim * e.y, y1 = -e.raio * e.y + e.fim * e.x;
            soma += (x0 * y1 - x1 * y0) / 2;
        }
    }
    return soma;
}

TEST_F(ComandoPF, ArcsOfOneCircleMakeTheWholeCircleWhereverSplitAndHoweverRun) {
    // Chains of 2 to 4 arcs of one circle of radius 5 about (30, 40), split
    // at seeded angles from a start every 15 degrees (and odd ones) over
    // three turns, written counter-clockwise, clockwise (also, in halves,
    // with the angles ascending), and listed reversed; and arcs of a whole turn from
    // any angle. Each profile encloses the circle: area pi r^2 with the sign
    // of its turn (a whole circle alone: the circle shape's), perimeter
    // 2 pi r through (CPF,PF..).
    ASSERT_EQ(executar("P20 = X30, Y40"), 0);
    std::vector<double> inicios;
    for (double a = -360; a < 720; a += 15) inicios.push_back(a);
    for (const double a : {1.0, 7.0, 101.0, 233.5, 359.0, -0.5}) inicios.push_back(a);
    std::mt19937 sorteio(20261217);
    const double area = piSistema * 25, perimetro = 10 * piSistema;
    int32_t arco = 10, numero = 10, casos = 0, falhas = 0;
    auto conferir = [&](const std::string& linha, double sinal) {
        ++casos;
        const int32_t k = numero++;
        const std::string texto = "PF" + std::to_string(k) + ", " + linha;
        if (executar(texto) != 0 || !existePerfil(k)) {
            ++falhas;
            ADD_FAILURE() << texto << ": no profile";
            return;
        }
        const double a = areaDoRegistro(perfil(k));
        EXPECT_TRUE(executar("P21 = X(CPF,PF" + std::to_string(k) + "), Y0") == 0);
        const double c = documentoAtual.tabelaPontos[21].x;
        const double esperada = sinal == 0 ? std::fabs(a) : sinal * area;
        if (std::fabs(a - esperada) > 1e-6 * area || std::fabs(esperada) < area * (1 - 1e-6) ||
            std::fabs(c - perimetro) > 1e-6 * perimetro) {
            ++falhas;
            if (falhas <= 20) ADD_FAILURE() << texto << ": area " << a << ", perimeter " << c;
        }
    };
    for (const int32_t pecas : {2, 3, 4})
        for (const double a0 : inicios)
            for (int32_t forma = 0; forma < 4; ++forma) {
                // Clockwise written with the angles ascending runs from each
                // start the long way down to its end: two such halves make
                // the circle, more would wind round it again.
                if (forma == 2 && pecas > 2) continue;
                std::vector<double> cortes{0, 360};
                for (int32_t i = 1; i < pecas; ++i)
                    cortes.push_back(std::uniform_int_distribution<int32_t>(1, 358)(sorteio) + 0.25 * i);
                std::sort(cortes.begin(), cortes.end());
                std::vector<std::string> nomes;
                for (int32_t i = 0; i < pecas; ++i) {
                    const double s = a0 + cortes[static_cast<size_t>(i)], e = a0 + cortes[static_cast<size_t>(i + 1)];
                    char def[120];
                    if (forma == 1) std::snprintf(def, sizeof def, "A%d = P20, R-5, A%.10g, A%.10g", arco, -s, -e);
                    else if (forma == 2) std::snprintf(def, sizeof def, "A%d = P20, R-5, A%.10g, A%.10g", arco, s, e);
                    else std::snprintf(def, sizeof def, "A%d = P20, R5, A%.10g, A%.10g", arco, s, e);
                    ASSERT_EQ(executar(def), 0) << def;
                    nomes.push_back((forma == 3 ? "C-" : "C") + std::to_string(arco++));
                }
                if (forma == 3) std::reverse(nomes.begin(), nomes.end());
                std::string linha;
                for (const std::string& n : nomes) linha += (linha.empty() ? "" : ", ") + n;
                conferir(linha, forma == 0 ? 1 : -1);
            }
    for (const double a0 : {0.0, 90.0, -90.0, 45.0, 180.0, 270.0, 400.0, -725.0})
        for (const double r : {5.0, -5.0}) {
            char def[120];
            std::snprintf(def, sizeof def, "A%d = P20, R%g, A%g, A%g", arco, r, a0, a0 + (r > 0 ? 360 : -360));
            ASSERT_EQ(executar(def), 0) << def;
            // A list of one whole circle is the circle shape, which runs
            // counter-clockwise whichever way the circle was written.
            conferir("C" + std::to_string(arco++), 0);
        }
    EXPECT_EQ(falhas, 0) << "of " << casos << " profiles";
}

// Every split of a circle into equal arcs (two halves, three thirds, four
// quarters) from starts every 45 degrees, written as circle statements
// either way round, listed with and without the closing word: each profile
// is the whole circle (area pi r^2 by the record's own arcs, the sign of
// its turn) or is refused with a message; never an empty profile.
TEST_F(ComandoPF, EqualSplitsOfACircleWithOrWithoutTheClosingWordMakeTheCircle) {
    const double r = 6, area = piSistema * r * r;
    int32_t arco = 30, numero = 30, casos = 0, feitos = 0;
    for (const int32_t pecas : {2, 3, 4})
        for (double a0 = -180; a0 < 360; a0 += 45)
            for (const bool horario : {false, true})
                for (const bool fechado : {false, true}) {
                    std::string linha = "PF" + std::to_string(numero) + (fechado ? ", PFC" : "");
                    for (int32_t i = 0; i < pecas; ++i) {
                        // The angles as a user writes them, within a turn:
                        // the second half of a circle from 0 is A180, A0.
                        auto umaVolta = [](double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); };
                        const double s = umaVolta(a0 + 360.0 * i / pecas), e = umaVolta(a0 + 360.0 * (i + 1) / pecas);
                        char def[120];
                        if (horario) std::snprintf(def, sizeof def, "C%d = X50, Y50, R%g, A%.10g, A%.10g", arco, -r, -s, -e);
                        else std::snprintf(def, sizeof def, "C%d = X50, Y50, R%g, A%.10g, A%.10g", arco, r, s, e);
                        ASSERT_EQ(executar(def), 0) << def;
                        linha += ", C" + std::to_string(arco++);
                    }
                    SCOPED_TRACE(linha);
                    ++casos;
                    for (int i = 0; i < 3; ++i) responderCaixa(1);
                    limparErro("");
                    const CodigoMensagem resultado = executar(linha);
                    if (resultado != 0) {
                        EXPECT_NE(ultimoErro.numeroErro, 0);
                        EXPECT_FALSE(existePerfil(numero));
                    } else {
                        ASSERT_TRUE(existePerfil(numero));
                        EXPECT_NEAR(areaDoRegistro(perfil(numero)), horario ? -area : area, 1e-6 * area);
                        // And as the system measures it for the cut and the
                        // offset (a lone arc of a whole turn measured nothing).
                        // (its arcs sampled by chords there: within 1 %)
                        EXPECT_NEAR(std::fabs(calcularAreaPerfilEmEscala(perfil(numero))), area, 1e-2 * area);
                        ++feitos;
                    }
                    ++numero;
                }
    // The pieces of a circle drawn whole make it; none is refused.
    EXPECT_EQ(feitos, casos);
}

// A profile closed round no area (one line with the closing word, a line
// and its way back) is refused with "Profile impossible." and nothing is
// stored, however it is written; open profiles and closed ones with an area
// are stored as before.
TEST_F(ComandoPF, ClosedProfileWithNoAreaIsRefused) {
    ASSERT_EQ(executar("L20 = X0, Y-10, X10, Y-10"), 0);
    ASSERT_EQ(executar("L21 = X10, Y-10, X0, Y-10"), 0);
    for (const char* instrucao : {"PF9, PFC, L1", "PF9, PFC, -L1", "PF9, PFC, L20, L21", "PF9, L20, L21"}) {
        SCOPED_TRACE(instrucao);
        for (int i = 0; i < 3; ++i) responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(instrucao), 0);
        EXPECT_EQ(ultimoErro.numeroErro, CodigoMensagem{65});
        EXPECT_FALSE(existePerfil(9));
    }
    for (const char* instrucao : {"PF9, L1", "PF9, L1, L2", "PF9, PFC, L1, L2, L3, L4"}) {
        SCOPED_TRACE(instrucao);
        limparErro("");
        EXPECT_EQ(executar(instrucao), 0);
        EXPECT_TRUE(existePerfil(9));
    }
}

TEST_F(ComandoPF, MirroredCopyRunsTheMirrorStatement) {
    ASSERT_EQ(executar("PF2, PFC, L1, L2, L3, L4"), 0);
    ASSERT_EQ(executar("PF5, PF2, ESP"), 0);
    // The mirror image about the vertical line through the origin.
    bool achado = false;
    for (int32_t k = 1; k <= documentoAtual.maiorNumeroPerfil; ++k)
        if (k != 2 && existePerfil(k) && std::fabs(perfil(k).xMin + 20) < 1e-9 && std::fabs(perfil(k).xMax) < 1e-9)
            achado = true;
    EXPECT_TRUE(achado);
    EXPECT_TRUE(existePerfil(2));
}

struct CasoFalha {
    const char* instrucao;
    CodigoMensagem mensagem;  // the record's, sub-code included
};

TEST_F(ComandoPF, FailuresReportTheirMessageAndStoreNothing) {
    ASSERT_EQ(executar("PF2, PFC, L1, L2, L3, L4"), 0);
    const std::vector<CasoFalha> casos = {
        {"PF1, L1, Q5", 113},
        {"PF1, L1, L2, PFC", 113},        // the closing word counts only first
        {"PF1, L1, L9", 1},               // no such line
        {"PF1, L1, L6", 27},              // parallel: no junction
        {"PF1, L1, L5, L2", 49},          // L1 trimmed back beyond its start
        {"PF1, -PF9", 50},
        {"PF1, R5", 113},                 // options only: nothing to store
        {"PF1, L7, PF2, EL9", 113},       // element bound beyond the profile
        {"PF1, L7, EL0, PF2", CodigoMensagem{120, 2}},  // the type check of EL
        {"PF1, L1, R0, L2", CodigoMensagem{120, 8}},    // the type check of R
    };
    const auto linhas = documentoAtual.tabelaLinhas;
    for (const CasoFalha& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        for (int i = 0; i < 3; ++i) responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(caso.instrucao), 0);
        EXPECT_EQ(ultimoErro.numeroErro, caso.mensagem);
        EXPECT_FALSE(existePerfil(1));
        EXPECT_EQ(perfil(2).elementosAtivos, 4);
        ASSERT_EQ(documentoAtual.tabelaLinhas.size(), linhas.size());
        for (size_t k = 1; k < linhas.size(); ++k) EXPECT_EQ(documentoAtual.tabelaLinhas[k].tipo, linhas[k].tipo);
    }
}

// A slot 1.5 wide and 30 long whose round ends are arcs through three
// points, each end built both ways round. Profiles whose arcs run with them
// (written reversed where built the other way) close, round both ends, in
// either sense, open or with the closing word; an arc running against the
// profile is refused as a backward line is, and nothing is stored.
TEST_F(ComandoPF, SlotEndsThroughThreePointsCloseWhenTheyRunWithTheProfile) {
    for (const char* linha :
         {"P21 = X0.75, Y0.75", "P22 = X0, Y0", "P23 = X0.75, Y-0.75", "P24 = X29.25, Y-0.75", "P25 = X30, Y0",
          "P26 = X29.25, Y0.75", "L21 = P23, P24", "L22 = P26, P21",
          "A21 = P21, P22, P23", "A22 = P24, P25, P26",    // counter-clockwise: with the profile
          "A23 = P23, P22, P21", "A24 = P26, P25, P24"})   // clockwise: against it
        ASSERT_EQ(executar(linha), 0) << linha;
    const double area = 28.5 * 1.5 + piSistema * 0.75 * 0.75;
    struct Caso {
        const char* instrucao;
        double area;  // signed; 0 for a refused statement (message 49, no profile 12)
    } casos[] = {
        {"PF11, L21, C22, L22, C21", area},
        {"PF11, PFC, L21, C22, L22, C21", area},
        {"PF11, C21, L21, C22, L22", area},
        {"PF11, L21, C-24, L22, C-23", area},
        {"PF11, PFC, C-23, L21, C-24, L22", area},
        {"PF11, PFC, L-22, C-22, L-21, C-21", -area},
        {"PF11, L-22, C24, L-21, C23", -area},
        {"PF12, L21, C24, L22, C21", 0},
        {"PF12, L21, C22, L22, C23", 0},
        {"PF12, PFC, L21, C22, L22, C23", 0},
        {"PF12, C23, L21, C22, L22", 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        if (caso.area == 0) {
            for (int i = 0; i < 3; ++i) responderCaixa(1);
            limparErro("");
            EXPECT_NE(executar(caso.instrucao), 0);
            EXPECT_EQ(ultimoErro.numeroErro, CodigoMensagem{49});
            EXPECT_FALSE(existePerfil(12));
            continue;
        }
        ASSERT_EQ(executar(caso.instrucao), 0);
        Perfil p = perfil(11);
        ASSERT_EQ(p.elementosAtivos, 4);
        EXPECT_TRUE(testarPerfilFechado(p));
        // Each arc keeps its half turn; its polygon is within a hundredth of the true area.
        for (const Elemento& e : p.elementos)
            if (e.tipo == tipoCirculo) EXPECT_NEAR(std::fabs(e.fim - e.inicio), piSistema, 1e-9);
        EXPECT_NEAR(calcularAreaPerfil(p), caso.area, 0.01);
        for (int32_t i = 0; i < 4; ++i) {
            double xa, ya, xb, yb;
            obterCoordenadasDoElemento(2, p.elementos[static_cast<size_t>(i)], xa, ya);
            obterCoordenadasDoElemento(1, p.elementos[static_cast<size_t>((i + 1) % 4)], xb, yb);
            EXPECT_NEAR(xa, xb, 1e-9) << i;
            EXPECT_NEAR(ya, yb, 1e-9) << i;
        }
    }
}

// Neighbours so nearly collinear that their carriers cross far from where
// they meet, their ends a little apart as rounding leaves the sides of a
// finely flattened curve, and far enough from the origin that their carriers
// are not taken for one: the statement joins them where their ends meet,
// each keeps its direction and its length, and nothing is refused as
// running backwards. Trimmed at the crossing, the first line ran back past
// its start (message 49), or the second lost most of itself.
TEST_F(ComandoPF, NearlyCollinearNeighboursJoinWhereTheirEndsMeet) {
    // The lines turn by 0.00025 where they meet at x = 400, 0.002 apart: the
    // carriers cross 8 away. An arc of radius 1000 nearly tangent to the
    // line it follows, its start 0.002 below the line's end: its circle
    // crosses the line's carrier 1.5 behind the joint and 2.5 ahead.
    const double r = 1000, cx = 400.5, cy = r - 0.002;
    const auto pontoArco = [&](double x) {
        return "X" + gerador::numero(x) + ", Y" + gerador::numero(cy - std::sqrt(r * r - (x - cx) * (x - cx)));
    };
    for (const std::string& linha : std::vector<std::string>{
             "P31 = X399, Y0", "P32 = X400, Y0", "P33 = X400.004, Y0.002", "P34 = X402.004, Y0.0025",
             "P35 = X402.004, Y0.0015", "P36 = X398, Y0", "L31 = P31, P32", "L32 = P33, P34", "L33 = P33, P35",
             "L34 = P36, P32", "P37 = " + pontoArco(400.003), "P38 = " + pontoArco(402), "P39 = " + pontoArco(404),
             "A31 = P37, P38, P39"})
        ASSERT_EQ(executar(linha), 0) << linha;
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    const struct {
        const char* instrucao;
        std::vector<double> comprimentos;  // of the elements as drawn
    } casos[] = {
        {"PF13, L31, L32", {1, 2}},      // the carriers cross behind L31's start
        {"PF13, L34, L33", {2, 2}},      // beyond L33's end
        {"PF13, L31, C31", {1, 3.997}},  // the circle crosses the line's carrier behind it
        {"PF13, L-32, L-31", {2, 1}},    // the same joins run the other way
        {"PF13, C-31, L-31", {3.997, 1}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        limparErro("");
        EXPECT_EQ(executar(caso.instrucao), 0) << ultimoErro.textoErro1;
        if (!existePerfil(13) || perfil(13).elementosAtivos != 2) {
            ADD_FAILURE() << "no profile of two elements";
            continue;
        }
        const Perfil& p = perfil(13);
        for (size_t i = 0; i < 2; ++i) {
            Elemento e = p.elementos[i];
            if (e.tipo == tipoReta) EXPECT_LT(e.inicio, e.fim) << i;
            EXPECT_NEAR(calcularComprimentoDoElemento(e), caso.comprimentos[i], 0.01) << i;
        }
        double xa, ya, xb, yb;
        obterCoordenadasDoElemento(2, p.elementos[0], xa, ya);
        obterCoordenadasDoElemento(1, p.elementos[1], xb, yb);
        EXPECT_LE(std::hypot(xb - xa, yb - ya), 0.01);
        EXPECT_NEAR(xa, 400, 0.01);
    }
}

TEST_F(ComandoPF, WithoutProfileNumberFailsNamingTheSecondWord) {
    limparErro("");
    LinhaPrograma linha;
    linha.texto = "PF, L1, L2";
    ASSERT_EQ(analisarLinha(linha, true), 0);
    responderCaixa(1);
    EXPECT_EQ(definirPerfilListaElementos(linha), 1);
    EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(113));
    EXPECT_EQ(ultimoErro.textoErro2, "L1");
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
}

TEST_F(ComandoPF, FormsOfOtherOperationsFailOnMissingProfilesAndRedrawWhenTheySay) {
    // The sum changes the drawing and redraws whatever its result; the hatch
    // and the offset leave that to their own statements. A missing profile is
    // message 61; the offset says it is impossible (40).
    int32_t redesenhos = 0;
    servicosEsboco::redesenhar = [&] { ++redesenhos; };
    EXPECT_EQ(executar("PF5"), 0);
    struct Caso {
        const char* instrucao;
        int32_t mensagem;
        int32_t redesenhos;
    };
    for (const Caso& caso : {Caso{"PF5, SUM, PF3, PF4", 61, 1}, Caso{"PF5, HACH, PF3", 61, 0},
                             Caso{"PF5, OFF2, PF3", 40, 0}}) {
        SCOPED_TRACE(caso.instrucao);
        redesenhos = 0;
        for (int i = 0; i < 3; ++i) responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(caso.instrucao), 0);
        EXPECT_EQ(ultimoErro.numeroErro, caso.mensagem);
        EXPECT_EQ(redesenhos, caso.redesenhos);
        EXPECT_FALSE(existePerfil(5));
    }
}

TEST_F(ComandoPF, WithEnglishKeywordsEXIsNoMirrorWord) {
    responderCaixa(1);
    limparErro("");
    EXPECT_NE(executar("PF5, EX"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
}

TEST_F(ComandoPF, FailedOffsetReportsOffsetImpossibleWithItsCode) {
    // Inwards by more than half the height of the 20 x 10 rectangle, nothing
    // is left.
    ASSERT_EQ(executar("PF2, PFC, L1, L2, L3, L4"), 0);
    for (int i = 0; i < 3; ++i) responderCaixa(1);
    limparErro("");
    EXPECT_NE(executar("PF5, OFF-6, PF2"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 40);
    EXPECT_EQ(ultimoErro.textoErro1, "PF5, OFF-6, PF2");
    EXPECT_EQ(ultimoErro.textoErro2, "OFF");
    EXPECT_FALSE(existePerfil(5));
}

TEST_F(ComandoPF, FilletShortcutIsTheFilletOfTheProfile) {
    // PF n, PF n, RC r rounds profile n as PF n, RC r does.
    ASSERT_EQ(executar("PF2, PFC, L1, L2, L3, L4"), 0);
    ASSERT_EQ(executar("PF6, PFC, L1, L2, L3, L4"), 0);
    EXPECT_EQ(executar("PF2, PF2, RC3"), 0);
    EXPECT_EQ(executar("PF6, RC3"), 0);
    ASSERT_EQ(perfil(2).elementosAtivos, 8);
    ASSERT_EQ(perfil(6).elementosAtivos, 8);
    for (int32_t i = 0; i < 8; ++i) {
        const Elemento& a = perfil(2).elementos[static_cast<size_t>(i)];
        const Elemento& b = perfil(6).elementos[static_cast<size_t>(i)];
        EXPECT_EQ(a.tipo, b.tipo) << i;
        EXPECT_DOUBLE_EQ(a.x, b.x) << i;
        EXPECT_DOUBLE_EQ(a.y, b.y) << i;
        EXPECT_DOUBLE_EQ(a.raio, b.raio) << i;
    }
    // Four quarter circles of radius 3 take their corners off the area (the
    // area sums the arcs as chords, hence the looser bound).
    int32_t arcos = 0;
    for (int32_t i = 0; i < 8; ++i) {
        const Elemento& e = perfil(2).elementos[static_cast<size_t>(i)];
        if (e.tipo != tipoCirculo) continue;
        ++arcos;
        EXPECT_NEAR(std::fabs(e.raio), 3, 1e-9) << i;
    }
    EXPECT_EQ(arcos, 4);
    EXPECT_NEAR(calcularAreaPerfil(perfil(2)), 200 - 4 * 9 + 9 * piSistema, 0.05);
}

TEST_F(ComandoPF, PortugueseKeywords) {
    sistema.reset();
    sistema = std::make_unique<SistemaTeste>(0);
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    for (const char* linha : {"P1 = X0, Y0", "P2 = X20, Y0", "P3 = X20, Y10", "P4 = X0, Y10", "L1 = P1, P2",
                              "L2 = P2, P3", "L3 = P3, P4", "L4 = P4, P1"})
        ASSERT_EQ(executar(linha), 0) << linha;
    ASSERT_EQ(executar("PF1, PFF, L1, ATE, L4"), 0);
    EXPECT_EQ(perfil(1).elementosAtivos, 4);
    EXPECT_NEAR(calcularAreaPerfil(perfil(1)), 200, 1e-6);
    // EX is the mirror word here: the image about the X axis.
    EXPECT_EQ(executar("PF2, EX, PF1"), 0);
    ASSERT_TRUE(existePerfil(2));
    EXPECT_NEAR(perfil(2).yMin, -10, 1e-9);
    EXPECT_NEAR(perfil(2).yMax, 0, 1e-9);
    EXPECT_NEAR(perfil(2).xMax, 20, 1e-9);
}

// The join code of two elements.
TEST(JuncaoElementos, CodesOfTheWaysTwoElementsMeet) {
    const Elemento a = reta(0, 0, 10, 0);
    Elemento p1, p2;
    Elemento mesmoNome = reta(5, -5, 5, 5);
    Elemento copia = a;
    copia.nome = mesmoNome.nome = "L1";
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, copia, mesmoNome, p1, p2), 0);
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, arco(0, 0, 5, 0, 90), arco(0, 0, 5, 90, 180), p1, p2), 5);
    const Elemento ponto = pontoPerfil(4, 0);
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, ponto, a, p1, p2), 1);
    EXPECT_DOUBLE_EQ(p1.x, 4);
    EXPECT_DOUBLE_EQ(p2.x, 4);
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, pontoPerfil(4, 1), a, p1, p2), 0);
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, a, reta(10, 0, 10, 5), p1, p2), 1);
    const int32_t invertida = calcularIntersecaoConcordancia(0.01, a, reta(10, 5, 10, 0), p1, p2);
    EXPECT_TRUE(invertida == -1 || invertida == -2) << invertida;
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, a, reta(5, -5, 5, 5), p1, p2), 3);
    EXPECT_DOUBLE_EQ(p1.x, 5);
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, a, reta(15, -5, 15, 5), p1, p2), 0);  // outside a
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, a, reta(0, 5, 10, 5), p1, p2), 0);    // parallel
}

// The pieces of a small flattened curve as an import joins them (by their
// ends): pieces that follow each other join where they meet, pieces apart
// do not join, however closely their circles agree.
TEST(JuncaoElementos, PiecesOfASmallCurveJoinWhereTheyMeetInAnImport) {
    Elemento p1, p2;
    // The two pieces about a sharp end: one circle, each piece shorter than
    // the tolerance (they were taken for one arc drawn twice).
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, arco(0, 0, 0.01, 150, 180), arco(0, 0, 0.01, 180, 210), p1, p2, true), 1);
    EXPECT_NEAR(p1.x, -0.01, 1e-12);
    EXPECT_NEAR(p1.y, 0, 1e-12);
    // Two pieces with a third between them: their circles agree within the
    // tolerance, but they neither meet nor lie over each other. A pick still
    // takes them for one circle.
    const Elemento a = arco(0, 0, 1, 0, 10), b = arco(0.002, 0, 1.001, 30, 40);
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, a, b, p1, p2, true), 0);
    EXPECT_EQ(calcularIntersecaoConcordancia(0.01, a, b, p1, p2, false), 5);
    // Circles of radius 0.005, 0.004 apart, cross at P = (0.002, 0.00458)
    // and at its mirror 0.0092 away, both within the tolerance of the ends:
    // the pieces join at P, where they meet, whichever way they turn.
    const double py = std::sqrt(0.005 * 0.005 - 0.002 * 0.002);
    const double graus = 180 / piSistema, emC1 = std::atan2(py, 0.002) * graus, emC2 = std::atan2(py, -0.002) * graus;
    for (const double lado : {1.0, -1.0}) {
        SCOPED_TRACE(lado);
        Elemento c1 = lado > 0 ? arco(0, 0, 0.005, 0, emC1) : arco(0, 0, -0.005, 0, -emC1);
        Elemento c2 = lado > 0 ? arco(0.004, 0, 0.005, emC2, 200) : arco(0.004, 0, -0.005, -emC2, -200);
        normalizarAngulosArco(c1);
        normalizarAngulosArco(c2);
        const int32_t codigo = calcularIntersecaoConcordancia(0.01, c1, c2, p1, p2, true);
        EXPECT_TRUE(codigo == 1 || codigo == 2) << codigo;
        const Elemento& juncao = codigo == 2 ? p2 : p1;
        EXPECT_NEAR(juncao.x, 0.002, 1e-9);
        EXPECT_NEAR(juncao.y, lado * py, 1e-9);
    }
}

// A piece shorter than the tolerance has both ends within it of the first
// element's end: it follows from the end that lies nearer, whichever end
// that is, as the end pieces of a small flattened curve must.
TEST(JuncaoElementos, APieceShorterThanTheToleranceFollowsFromItsNearerEnd) {
    // Each piece has one end on a's end ((10, 0) for the line) and the other
    // up to 0.009 off it.
    const struct {
        const char* nome;
        Elemento b;
        bool invertida;
        Elemento a = reta(0, 0, 10, 0);
        bool soPelasPontas = false;  // a pick takes two such arcs for one circle
    } casos[] = {
        // Two pieces about the sharp end of a small flattened ellipse, met
        // backwards (a runs from its end back to its start): their circles
        // agree within the tolerance, and an import joins them by their ends.
        {"arc on a's circle within the tolerance, ending on a's end",
         arco(0.002991696, 0.005589139, 0.00373977838, -28.946755292, 26.634132112), true,
         arco(0.00157188, 0.003923384, -0.00581847004, 76.220034136, 35.059270921), true},
        {"arc on a's circle within the tolerance, starting on a's end",
         arco(0.002991696, 0.005589139, -0.00373977838, 26.634132112, -28.946755292), false,
         arco(0.00157188, 0.003923384, -0.00581847004, 76.220034136, 35.059270921), true},
        {"line ending on a's end", reta(10.0045, 0.0078, 10, 0), true},
        {"line starting on a's end", reta(10, 0, 10.0045, 0.0078), false},
        {"arc ending on a's end", arco(10.009, 0, 0.009, 120, 180), true},
        {"arc starting on a's end", arco(10.009, 0, -0.009, 180, 120), false},
        {"arc ending on a's end, crossing a", arco(10, -0.0045, 0.0045, 270, 90), true},
    };
    for (const auto& caso : casos)
        for (const bool pelasPontas : {false, true}) {
            if (caso.soPelasPontas && !pelasPontas) continue;
            SCOPED_TRACE(std::string(caso.nome) + (pelasPontas ? ", by the ends" : ""));
            Elemento p1, p2;
            const int32_t codigo = calcularIntersecaoConcordancia(0.01, caso.a, caso.b, p1, p2, pelasPontas);
            if (caso.invertida) EXPECT_TRUE(codigo == -1 || codigo == -2) << codigo;
            else EXPECT_TRUE(codigo == 1 || codigo == 2) << codigo;
        }
}

// Contour levels of nested profiles: an outer square, two holes, an island
// in the first hole.
class NiveisContornos : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        Perfil externo = quadrado(0, 0, 100);
        Perfil furo = quadrado(10, 10, 30);  // counter-clockwise: to be reversed
        Perfil ilha = quadrado(20, 20, 10, true);
        Perfil furo2 = quadrado(60, 60, 30, true);
        ASSERT_EQ(guardarPerfil(1, externo, ""), 1);
        ASSERT_EQ(guardarPerfil(2, furo, ""), 2);
        ASSERT_EQ(guardarPerfil(3, ilha, ""), 3);
        ASSERT_EQ(guardarPerfil(4, furo2, ""), 4);
    }
    const std::vector<int32_t> numeros = {0, 1, 2, 3, 4};
};

TEST_F(NiveisContornos, PolygonLevelsCountTheContainers) {
    calcularNivelContornos(numeros, 4);
    EXPECT_EQ(perfil(1).nivel, 0);
    EXPECT_EQ(perfil(2).nivel, 1);
    EXPECT_EQ(perfil(3).nivel, 2);
    EXPECT_EQ(perfil(4).nivel, 1);
    EXPECT_NEAR(calcularAreaPerfil(perfil(2)), 900, 1e-6);  // nothing else changes
}

TEST_F(NiveisContornos, PartLevelsOrientContoursShiftHolesAndGiveTheExtent) {
    documentoAtual.tabelaPecas.resize(2);
    calcularNiveisPerfisPeca(numeros, 4, true, 1);
    const std::vector<int32_t> niveis = {0, 1, 2, 1};
    for (int32_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(perfil(k).nivel, niveis[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(perfil(k).marca, 1);
        const double area = calcularAreaPerfil(perfil(k));
        if (niveis[static_cast<size_t>(k - 1)] % 2 == 0) EXPECT_GT(area, 0);
        else EXPECT_LT(area, 0);
    }
    EXPECT_FLOAT_EQ(perfil(2).ordem, 0.1f);
    EXPECT_FLOAT_EQ(perfil(1).ordem, 0.0f);
    const Peca& peca = documentoAtual.tabelaPecas[1];
    EXPECT_DOUBLE_EQ(peca.dxMin, -50);
    EXPECT_DOUBLE_EQ(peca.dyMax, 50);
    // A second call shifts the holes once more.
    calcularNiveisPerfisPeca(numeros, 4, true, 1);
    EXPECT_FLOAT_EQ(perfil(4).ordem, 0.2f);
    // A number that names nothing and a count beyond the list are passed over.
    calcularNiveisPerfisPeca({0, 1, 77}, 9, true, 99);
    EXPECT_EQ(perfil(1).nivel, 0);
}

TEST_F(NiveisContornos, ClassificationMergesHolesIntoTheirOuterContour) {
    std::vector<Perfil> copias = {perfil(1), perfil(2), perfil(3), perfil(4), quadrado(200, 0, 10)};
    for (size_t i = 0; i < copias.size(); ++i) copias[i].chave = "PF" + std::to_string(i + 1);
    int32_t n = 5;
    classificarContornosPeca(copias, n, 0);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(copias[0].nome, "f");
    EXPECT_EQ(copias[0].elementosAtivos, 16);
    EXPECT_EQ(copias[0].chave, "PF1, PF2, PF3, PF4");
    EXPECT_EQ(copias[1].elementosAtivos, 4);
    EXPECT_EQ(copias[1].chave, "PF5");
}

TEST_F(NiveisContornos, ClassificationOfManyPartsKeepsEachHoleWithItsOwnOuterContour) {
    // A row of parts, each an outer square holding a hole holding an island,
    // listed out of order: every hole and island joins its own part only.
    std::vector<Perfil> copias;
    const int partes = 40;
    for (int k = partes - 1; k >= 0; --k) {
        const double x = 150.0 * k;
        copias.push_back(quadrado(x + 20, 20, 10, true));  // island
        copias.push_back(quadrado(x, 0, 100));               // outer
        copias.push_back(quadrado(x + 10, 10, 30));          // hole
    }
    for (size_t i = 0; i < copias.size(); ++i) copias[i].chave = "PF" + std::to_string(i + 1);
    int32_t n = static_cast<int32_t>(copias.size());
    classificarContornosPeca(copias, n, 0);
    ASSERT_EQ(n, partes);
    for (int32_t i = 0; i < n; ++i) {
        // The outer square of the part listed (k-th from the end) is entry 3k+2,
        // its island 3k+1 and its hole 3k+3.
        const int j = 3 * i;
        EXPECT_EQ(copias[static_cast<size_t>(i)].chave,
                  "PF" + std::to_string(j + 2) + ", PF" + std::to_string(j + 1) + ", PF" + std::to_string(j + 3));
        EXPECT_EQ(copias[static_cast<size_t>(i)].elementosAtivos, 12);
    }
}

TEST_F(NiveisContornos, ClassificationOffsetsEachContourByTheDistance) {
    std::vector<Perfil> copias = {perfil(1), perfil(2), perfil(3)};
    for (size_t i = 0; i < copias.size(); ++i) copias[i].chave = "PF" + std::to_string(i + 1);
    int32_t n = 3;
    classificarContornosPeca(copias, n, 2);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(copias[0].nome, "f");
    EXPECT_EQ(copias[0].chave, "PF1, PF2, PF3");
    // The outer square (side 100) moved by 2 on every side: its extent is
    // 100 +- 4 wide and high, about the same centre.
    const Perfil& externo = copias[0];
    EXPECT_NEAR(std::fabs((externo.xMax - externo.xMin) - 100), 4, 1e-3);
    EXPECT_NEAR(std::fabs((externo.yMax - externo.yMin) - 100), 4, 1e-3);
    EXPECT_NEAR(externo.xMin + externo.xMax, 100, 1e-3);
}

}  // namespace

namespace {

// V-shaped outlines whose top is the arc of a circle across the two sides,
// bowing in (the circle's centre above the top) or out, stored from the
// lines and the circle as a user types them, counter-clockwise and
// clockwise, at coordinates of four to six decimals: each offset of the one
// is made exactly where the offset of the other is, and encloses the same
// area, grown and shrunk by small and large distances.
class ComandoPFVes : public AmbientePerfis {};

TEST_F(ComandoPFVes, OffsetsOfAVWithAnArcTopAgreeWhicheverWayItRuns) {
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    std::mt19937 sorteio(20261220);
    auto entre = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(sorteio); };
    // A number as a user types it, with four to six decimals.
    auto texto = [&](double v) {
        char b[40];
        std::snprintf(b, sizeof b, "%.*f", static_cast<int>(entre(4, 7)), v);
        return std::string(b);
    };
    int32_t casos = 0, falhas = 0;
    for (int32_t caso = 0; caso < 700; ++caso) {
        const double altura = entre(2, 40), meia = altura * entre(0.1, 1.2), inclinacao = entre(-0.3, 0.3) * meia;
        const bool paraDentro = caso % 4 != 3;
        // The sides from the tip at the origin to P2 and P3; the circle
        // crosses them at fractions f2 and f3 of their length, its arc
        // between the crossings bowing in (its centre above the chord) or
        // out, sweeping 5 to 170 degrees.
        const double x2 = meia + inclinacao, x3 = -meia + inclinacao;
        const double f2 = entre(0.6, 0.9), f3 = entre(0.6, 0.9);
        const double ax = x2 * f2, ay = altura * f2, bx = x3 * f3, by = altura * f3;
        const double varredura = entre(5, 170) * piSistema / 180, corda = std::hypot(bx - ax, by - ay);
        const double raio = corda / 2 / std::sin(varredura / 2), recuo = corda / 2 / std::tan(varredura / 2);
        // From a to b the centre lies left of the chord for an arc bowing
        // out (counter-clockwise), right of it for one bowing in.
        const double lado = paraDentro ? -1 : 1;
        const double cx = (ax + bx) / 2 - lado * (by - ay) / corda * recuo;
        const double cy = (ay + by) / 2 + lado * (bx - ax) / corda * recuo;
        // Each side must meet the circle once: its other crossing beyond
        // the side's top (bowing in) or behind the tip (bowing out).
        bool umaVez = true;
        for (const auto& [px, py, f] : {std::tuple{x2, altura, f2}, std::tuple{x3, altura, f3}}) {
            // The crossings t of the line t (px, py) with the circle: their
            // product is (|c|² - r²) / |p|².
            const double outra = (cx * cx + cy * cy - raio * raio) / (px * px + py * py) / f;
            umaVez = umaVez && (paraDentro ? outra > 1.05 : outra < -0.05);
        }
        if (!umaVez) continue;
        const std::vector<std::string> linhas = {
            "P1 = X0, Y0",
            "P2 = X" + texto(x2) + ", Y" + texto(altura),
            "P3 = X" + texto(x3) + ", Y" + texto(altura),
            "L1 = P1, P2",
            "L3 = P3, P1",
            "C2 = X" + texto(cx) + ", Y" + texto(cy) + ", R" + texto(raio)};
        bool pronto = true;
        for (const std::string& l : linhas) pronto = pronto && executar(l) == 0;
        if (!pronto) continue;
        limparErro("");
        if (executar("PF1, PFC, L1, " + std::string(paraDentro ? "-" : "") + "C2, L3") != 0) continue;
        if (executar("PF5, PFC, L-3, " + std::string(paraDentro ? "" : "-") + "C2, L-1") != 0) continue;
        if (perfil(1).elementosAtivos != 3 || perfil(5).elementosAtivos != 3) continue;
        const double area = calcularAreaPerfil(perfil(1));
        if (std::fabs(area) < 0.01 * altura * meia) continue;
        for (const double d : {0.0023, -0.0023, 0.5, -0.5, 0.05 * meia, -0.05 * meia}) {
            // The sign of the distance takes each the same way, inwards or
            // outwards, however the outline runs.
            ++casos;
            limparErro("");
            const bool direto = executar("PF2, OFF" + gerador::numero(d) + ", PF1") == 0;
            limparErro("");
            const bool inverso = executar("PF6, OFF" + gerador::numero(-d) + ", PF5") == 0;
            // A grown outline, and one shrunk by a hair, always exist.
            bool iguais = direto == inverso && (direto || (d < 0 && d != -0.0023));
            if (iguais && direto)
                iguais = std::fabs(std::fabs(calcularAreaPerfil(perfil(2))) - std::fabs(calcularAreaPerfil(perfil(6)))) <=
                         1e-3 * (1 + std::fabs(area));
            if (!iguais && ++falhas <= 10)
                ADD_FAILURE() << linhas[1] << "; " << linhas[2] << "; " << linhas[5] << (paraDentro ? " in" : " out")
                              << ", OFF" << d << ": counter-clockwise " << (direto ? "made" : "refused")
                              << ", clockwise " << (inverso ? "made" : "refused");
        }
    }
    EXPECT_GT(casos, 1000);
    EXPECT_EQ(falhas, 0) << "of " << casos;
}

}  // namespace

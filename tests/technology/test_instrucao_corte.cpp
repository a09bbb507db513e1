// Cut and mark statements with working copies, run as program lines: the cut
// path of a copy checked against the drawn rectangle, what is left behind,
// profiles dropped with one warning, refusals, entry points used up by the
// approach move, and the program file saved once per typed statement.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "apoio_tecnologia.h"
#include "kernel/geometry/formatacao.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "model/documento.h"
#include "platform/widgets/aplicacao.h"
#include "language/sistema.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/ini_sistema.h"

namespace {

class InstrucaoCorte : public TecnologiaTeste {
protected:
    void executar(std::initializer_list<const char*> linhas) {
        for (const char* linha : linhas) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    }
    // An empty plain-text program in `pasta` and, not stored in it, two
    // rectangles on a sheet with a tool.
    void programaComDuasPecas(const PastaTemporaria& pasta) {
        arquivosSessao().nomePROG = pasta / "prog.kvc";
        arquivosSessao().tipoDoArquivo = 1;
        editorPrograma().rtb.definirTexto("");
        executar({"P1 = X0, Y0", "P2 = X300, Y0", "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B100, H50, P2",
                  "DEL, P1", "DEL, P2", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER"});
    }
};

// Distance from (x, y) to the outline of the rectangle [0, 100] x [0, 50],
// positive outside.
double distanciaAoRetangulo(double x, double y) { return apoio::distanciaAoRetangulo(x, y, 0, 0, 100, 50); }

// An arc entry outside the kerf: the cut range runs as one continuous path
// from the approach point, every side keeps the kerf 1 outside the drawn
// rectangle and meets the next at a sharp corner (1, 1) off the drawn one,
// and nothing of the copy stays in the profile or polygon tables.
TEST_F(InstrucaoCorte, TheArcEntryPathKeepsTheKerfAndLeavesNoCopyBehind) {
    executar({"P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "DEL, P1", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER",
              "CUT1 = PF1, RGT, OFF1, ARC3, NE"});
    const auto cortes = registros(1);
    ASSERT_EQ(cortes.size(), 1u);
    double x = 0, y = 0;
    int contorno = 0, entrada = 0, cantos = 0, r = 0;
    for (const RegistroElementoPRF3& e : caminho(cortes[0])) {
        ++r;
        x = e.fimA[0], y = e.fimA[1];
        if (e.marcaEntrada == 'G') {
            ++entrada;
            EXPECT_GT(distanciaAoRetangulo(e.inicioA[0], e.inicioA[1]), 1 - 2e-4) << r;
            continue;
        }
        ++contorno;
        // A side: its middle at the kerf distance, its ends on the side's
        // line or at a sharp corner, (1, 1) off the drawn corner.
        ASSERT_EQ(e.tipoA, 2) << r;
        EXPECT_NEAR(distanciaAoRetangulo((e.inicioA[0] + e.fimA[0]) / 2, (e.inicioA[1] + e.fimA[1]) / 2), 1, 2e-4) << r;
        for (const double* p : {e.inicioA, e.fimA}) {
            const double d = distanciaAoRetangulo(p[0], p[1]);
            EXPECT_TRUE(std::fabs(d - 1) < 2e-4 || std::fabs(d - std::sqrt(2.0)) < 2e-4) << r << ": " << d;
            if (p == e.fimA && std::fabs(d - std::sqrt(2.0)) < 2e-4) ++cantos;
        }
    }
    EXPECT_EQ(x, valor(registros(4).back(), 1));
    EXPECT_EQ(entrada, 4);  // the approach point, its line and its arc; the exit arc
    EXPECT_EQ(contorno, 5);  // four sides, the entry side in two halves
    EXPECT_EQ(cantos, 4);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
    for (size_t j = 2; j < documentoAtual.tabelaPerfis.size(); ++j)
        EXPECT_EQ(documentoAtual.tabelaPerfis[j].elementosAtivos, 0) << j;
    // Nor its polygon, which a cut of many parts would otherwise keep.
    for (size_t j = 2; j < documentoAtual.tabelaPoligonosPerfis.size(); ++j)
        EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis[j].numPontos, 0) << j;
    EXPECT_GT(documentoAtual.tabelaPoligonosPerfis[1].numPontos, 0);
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].elementosAtivos, 4);
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 1);
}

// Whatever way a statement with working copies ends, the tables hold no
// entry of its copies afterwards, not even an empty one: a cut of many parts
// would otherwise keep a record per part in each table.
TEST_F(InstrucaoCorte, WorkingCopiesLeaveNoTableEntryBehind) {
    const struct {
        const char* linha;
        bool feito;
    } casos[] = {
        {"CUT1 = ALL, OFF1, RGT", true},
        {"CUT1 = -PF2, PF1, OFF1, RGT, LINE2", true},
        {"POCK1 = PF1, OFF5", true},
        {"CUT1 = PF2, PF3, OFF2, LINE3, NE", true},  // PF3 leaves no kerf path: PF2 alone is cut
        {"POCK1 = PF3, OFF21", false},
    };
    for (const auto& caso : casos) {
        iniciar(2);
        executar({"P1 = X0, Y0", "P2 = X300, Y0", "P3 = X500, Y0", "PF1, PFRET, B100, H60, P1",
                  "PF2, PFRET, B100, H50, P2", "PF3, PFRET, B2, H2, P3", "DEL, P1", "DEL, P2", "DEL, P3",
                  "BLANK, W1000, H500, DP5", "TOOL, D10, LASER"});
        EXPECT_EQ(executarLinha(caso.linha, ModoLinha::executar) == 0, caso.feito) << caso.linha;
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 3) << caso.linha;
        for (const auto& [j, p] : std::as_const(documentoAtual.tabelaPerfis).presentes())
            EXPECT_LE(j, 3) << caso.linha;
        for (const auto& [j, p] : std::as_const(documentoAtual.tabelaPoligonosPerfis).presentes())
            EXPECT_LE(j, 3) << caso.linha;
        EXPECT_EQ(registros(1).empty(), !caso.feito) << caso.linha;
    }
}

// Plain statements are cut on working copies too: the kerf offset lies on
// the side the statement asks for, with sharp corners (inner corners at the
// kerf distance, outer ones (d, d) off the drawn corner); the contour is one
// closed path after its lead, which comes first unless CCUT is given or the
// statement marks; the entry written back belongs to the profile, also when
// it is cut backwards.
TEST_F(InstrucaoCorte, PlainStatementsKeepTheKerfOnTheirSide) {
    const struct {
        const char* linha;
        double lado;  // +1 outside the drawn rectangle, -1 inside
        bool comEntrada;
        int lingua = 2;
    } casos[] = {
        {"CUT1 = PF1, OFF1", -1, true},
        {"CUT1 = PF1, OFF1, RGT", 1, true},
        {"CUT1 = -PF1, OFF1", 1, true},  // clockwise: its left is outside
        // In English CCUT is the chain word; the literal is reached in Portuguese.
        {"CORTE1 = PF1, OFFSET1, CCUT", -1, false, 0},
        {"TRACE1 = PF1, OXI, OFF1", -1, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        TearDown();
        iniciar(caso.lingua);
        if (caso.lingua == 0)
            executar({"P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "CHAPA, COMP1000, LARG500, ESP5", "FERR, DIAM2, LASER"});
        else
            executar({"P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "DEL, P1", "BLANK, W1000, H500, DP5",
                      "TOOL, D2, LASER"});
        const size_t antes = caixas();
        ASSERT_EQ(executarLinha(caso.linha, ModoLinha::executar), 0);
        EXPECT_EQ(caixas(), antes) << ultimaCaixa();
        const auto cortes = registros(1);
        ASSERT_EQ(cortes.size(), 1u);
        // The cut names the working copy, stored above the profile count.
        EXPECT_GT(std::fabs(std::stod(cortes[0].substr(18, 16))), 1);
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
        int lead = 0, lados = 0, r = 0;
        double xi = 0, yi = 0, x = 0, y = 0;
        for (const RegistroElementoPRF3& e : caminho(cortes[0])) {
            ++r;
            x = e.fimA[0], y = e.fimA[1];
            if (e.marcaEntrada == 'G') {
                ++lead;
                // The approach point lies on the kerf side, past the kerf.
                if (e.tipoA == 1) EXPECT_GT(caso.lado * distanciaAoRetangulo(x, y), 1) << r;
                continue;
            }
            ASSERT_EQ(e.tipoA, 2) << r;
            if (lados++ == 0) xi = e.inicioA[0], yi = e.inicioA[1];
            const double meio = distanciaAoRetangulo((e.inicioA[0] + e.fimA[0]) / 2, (e.inicioA[1] + e.fimA[1]) / 2);
            EXPECT_NEAR(meio, caso.lado, 2e-4) << r;
            const double fim = distanciaAoRetangulo(x, y) * caso.lado;
            EXPECT_TRUE(std::fabs(fim - 1) < 2e-4 || std::fabs(fim - std::sqrt(2.0)) < 3e-4) << r << ": " << fim;
        }
        EXPECT_NEAR(x, xi, 2e-4);
        EXPECT_NEAR(y, yi, 2e-4);
        EXPECT_GE(lados, 4);
        EXPECT_EQ(lead > 0, caso.comEntrada) << lead;
        EXPECT_EQ(documentoAtual.numPontosEntrada(), caso.comEntrada ? 1 : 0);
        if (caso.comEntrada) EXPECT_EQ(documentoAtual.pontosEntrada[1].perfil, 1);
    }
}

// A pocket is cleared inside the kerf its offset asks for: its outermost pass
// lies 5 inside the drawn rectangle and no pass comes nearer to it.
TEST_F(InstrucaoCorte, APocketTakesItsOffsetFromItsWorkingCopy) {
    executar({"P1 = X0, Y0", "PF1, PFRET, B100, H60, P1", "DEL, P1", "BLANK, W1000, H500, DP5", "TOOL, D10, LASER",
              "POCK1 = PF1, OFF5"});
    const auto cortes = registros(1);
    ASSERT_EQ(cortes.size(), 1u);
    double maisPerto = -1e9;
    for (const RegistroElementoPRF3& e : caminho(cortes[0])) {
        for (const double* p : {e.inicioA, e.fimA}) {
            const double dx = std::max({-p[0], 0.0, p[0] - 100}), dy = std::max({-p[1], 0.0, p[1] - 60});
            const double d = dx > 0 || dy > 0 ? std::hypot(dx, dy) : -std::min({p[0], 100 - p[0], p[1], 60 - p[1]});
            maisPerto = std::max(maisPerto, d);
        }
    }
    EXPECT_NEAR(maisPerto, -5, 2e-4);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 0);
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 0);
}

// A profile the kerf leaves no path round (a hole narrower than the kerf) is
// dropped and named once among the profiles not cut; the others are cut and
// marked, the dropped one is not marked, and no copy stays behind. So it is
// whether the statement names the profiles, takes them all, or names many.
// A statement left with nothing to cut fails (the cut names no profile).
TEST_F(InstrucaoCorte, AProfileWithoutKerfPathIsDroppedAndTheOthersAreCut) {
    const struct {
        const char* linha;
        size_t cortes;
        const char* caixa;
    } casos[] = {
        {"CUT1 = PF1, PF2, OFF1.6", 1, "Profiles not cut:\nthe kerf leaves no path round it: PF2"},
        {"CUT1 = PF2, PF1, OFF1.6, RGT, LINE3, NE", 1, "Profiles not cut:\nthe kerf leaves no path round it: PF2"},
        {"CUT1 = ALL, OFF1.6, RGT", 2, "Profiles not cut:\nthe kerf leaves no path round it: PF2, PF4"},
        {"CUT1 = ALL, OFF1.6, RGT, NOT", 2, "Profiles not cut:\nthe kerf leaves no path round it: PF2, PF4"},
        {"CUT1 = ALL, OFF1.6, RGT, FPART", 2, "Profiles not cut:\nthe kerf leaves no path round it: PF2, PF4"},
        {"CUT1 = PF2, OFF1.6", 0, "Profiles not cut:\nthe kerf leaves no path round it: PF2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        TearDown();
        iniciar(2);
        // A 100 x 50 plate with a 2 x 2 hole, and a second plate with a
        // 3 x 3 hole: a kerf of 3.2 fits round neither hole.
        executar({"P1 = X0, Y0", "P2 = X49, Y24", "P3 = X300, Y0", "P4 = X348.5, Y23.5", "PF1, PFRET, B100, H50, P1",
                  "PF2, PFRET, B2, H2, P2", "PF3, PFRET, B100, H50, P3", "PF4, PFRET, B3, H3, P4",
                  "BLANK, W1000, H500, DP5", "TOOL, D3.2, LASER"});
        const size_t antes = caixas();
        EXPECT_EQ(executarLinha(caso.linha, ModoLinha::executar) == 0, caso.cortes > 0) << ultimaCaixa();
        EXPECT_EQ(caixas() - antes, 1u);
        EXPECT_EQ(ultimaCaixa(), caso.caixa);
        EXPECT_EQ(registros(1).size(), caso.cortes);
        EXPECT_EQ(documentoAtual.tabelaPerfis[2].marcaTecnologia, 0);
        EXPECT_EQ(documentoAtual.tabelaPerfis[4].marcaTecnologia, 0);
        EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, caso.cortes > 0 ? 1 : 0);
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 4);
        // Every cut goes round a plate, 1.6 outside or inside its sides (its
        // sharp corners 1.6 across each side).
        for (const auto& corte : registros(1))
            for (const RegistroElementoPRF3& e : caminho(corte)) {
                if (e.marcaEntrada == 'G') continue;
                const double x0 = e.fimA[0] < 200 ? 0 : 300;
                const double d = std::fabs(apoio::distanciaAoRetangulo(e.fimA[0], e.fimA[1], x0, 0, x0 + 100, 50));
                EXPECT_TRUE(d > 1.6 - 2e-4 && d < 1.6 * std::sqrt(2.0) + 2e-4) << d;
            }
    }
}

// Every reason a cut gives is in the line's one box, each list under its
// own heading: a hole the kerf leaves no path round beside a hole cut
// without its lead; outlines nearer each other than the kerf (plates 0.4
// apart; an island touching its hole) left out, each naming the outline it
// comes too near, a plate going with its hole, and the rest cut.
TEST_F(InstrucaoCorte, EveryReasonOfACutReachesTheUserInItsOneBox) {
    const struct {
        std::vector<const char*> desenho;
        const char* linha;
        size_t cortes;
        const char* caixa;
    } casos[] = {
        {{"P1 = X0, Y0", "P2 = X20, Y20", "P3 = X60, Y20", "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B0.5, H0.5, P2",
          "PF3, PFRET, B3, H3, P3"},
         "CUT1 = PF2, PF3, PF1, OFF1, RGT, LINE10",
         2,
         "Profiles not cut:\nthe kerf leaves no path round it: PF2\nLead too long for the contour; cut without a "
         "lead:\nPF3"},
        {{"P1 = X0, Y0", "P2 = X100.4, Y0", "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B100, H50, P2"},
         "CUT1 = ALL, OFF0.5, RGT",
         0,
         "Profiles not cut:\ncloser to the outline beside it than the kerf allows: PF1 (PF2), PF2 (PF1)"},
        {{"P1 = X0, Y0", "P2 = X40, Y15", "P3 = X40, Y20", "P4 = X300, Y0", "PF1, PFRET, B100, H50, P1",
          "PF2, PFRET, B20, H20, P2", "PF3, PFRET, B10, H10, P3", "PF4, PFRET, B100, H50, P4"},
         "CUT1 = PF1, PF2, PF3, PF4, OFF0.5, RGT, NOT",
         1,
         "Profiles not cut:\ncloser to the outline beside it than the kerf allows: PF2 (PF3), PF3 (PF2)\nthe hole "
         "beside it is not cut: PF1 (PF2)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        TearDown();
        iniciar(2);
        for (const char* linha : caso.desenho) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        executar({"BLANK, W1000, H500, DP5", "TOOL, D2, LASER"});
        const size_t antes = caixas();
        EXPECT_EQ(executarLinha(caso.linha, ModoLinha::executar) == 0, caso.cortes > 0) << ultimaCaixa();
        EXPECT_EQ(caixas() - antes, 1u);
        EXPECT_EQ(ultimaCaixa(), caso.caixa);
        EXPECT_EQ(registros(1).size(), caso.cortes);
    }
}

// Two plates one above the other with a web of 1.85 between them, cut with
// a kerf of 1: no lead of either (its approach point, lead-in and lead-out,
// every kind and length that fits) comes nearer than half the kerf to the
// other plate, so no pierce or lead cuts into the neighbour; the lead of the
// upper plate, which would have entered from the web, enters elsewhere.
TEST_F(InstrucaoCorte, LeadsKeepHalfTheKerfFromTheNeighbouringPart) {
    for (const char* entrada : {"ARC1", "ARC0.8", "LINE1", "DROP1", "HALFDROP1", "LINE0.3"}) {
        SCOPED_TRACE(entrada);
        TearDown();
        iniciar(2);
        executar({"P1 = X0, Y0", "P2 = X0, Y51.85", "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B100, H50, P2",
                  "BLANK, W1000, H500, DP5", "TOOL, D1, LASER"});
        const std::string linha = std::string("CUT1 = PF1, PF2, OFF0.5, RGT, ") + entrada;
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << ultimaCaixa();
        const auto cortes = registros(1);
        ASSERT_EQ(cortes.size(), 2u);
        for (const auto& corte : cortes) {
            // The plate this contour goes round, and the other one.
            const auto c = caminho(corte);
            ASSERT_FALSE(c.empty());
            const bool superior = c.back().fimA[1] > 50.925;
            const double y0 = superior ? 0 : 51.85;
            double perto = 1e9;
            int leads = 0;
            for (const RegistroElementoPRF3& e : c) {
                if (e.marcaEntrada != 'G') continue;
                ++leads;
                for (int k = 0; k <= 64; ++k) {
                    double x = e.inicioA[0] + (e.fimA[0] - e.inicioA[0]) * k / 64.0;
                    double y = e.inicioA[1] + (e.fimA[1] - e.inicioA[1]) * k / 64.0;
                    if (e.tipoA == 3) {
                        // An arc: from its start angle the way its radius turns.
                        const double r = e.geometriaA[2], a = e.geometriaA[3];
                        double varredura = e.geometriaA[4] - a;
                        while (r > 0 && varredura < 0) varredura += 2 * 3.14159265358979;
                        while (r < 0 && varredura > 0) varredura -= 2 * 3.14159265358979;
                        x = e.geometriaA[0] + std::fabs(r) * std::cos(a + varredura * k / 64.0);
                        y = e.geometriaA[1] + std::fabs(r) * std::sin(a + varredura * k / 64.0);
                    }
                    perto = std::min(perto, apoio::distanciaAoRetangulo(x, y, 0, y0, 100, y0 + 50));
                }
            }
            EXPECT_GT(leads, 0) << superior;
            EXPECT_GE(perto, 0.5 - 0.001) << (superior ? "upper plate" : "lower plate");
        }
    }
}

// A kerf wider than the neck of a keyhole parts the kerf path: the chamber and
// the outline are cut as two contours, the chamber first, each a closed path
// of its own; the profile is named once in the statement and is cut.
TEST_F(InstrucaoCorte, ASplitKerfPathIsCutAsOneContourPerLoop) {
    executar({"P1 = X0, Y0", "P2 = X100, Y0", "P3 = X100, Y50", "P4 = X51.5, Y50", "P5 = X51.5, Y45",
              "P6 = X53, Y45", "P7 = X53, Y41", "P8 = X47, Y41", "P9 = X47, Y45", "P10 = X48.5, Y45",
              "P11 = X48.5, Y50", "P12 = X0, Y50"});
    for (int i = 1; i <= 12; ++i) {
        const std::string l = "L" + std::to_string(i) + " = P" + std::to_string(i) + ", P" + std::to_string(i % 12 + 1);
        ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
    }
    executar({"PF1, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12", "BLANK, W1000, H500, DP5",
              "TOOL, D3.2, PLASMA"});
    ASSERT_EQ(executarLinha("CUT1 = PF1, OFF1.6, RGT", ModoLinha::executar), 0) << ultimaCaixa();
    const auto cortes = registros(1);
    ASSERT_EQ(cortes.size(), 2u);
    // Each contour closes on itself and keeps 1.6 from every side of the
    // keyhole plate: its ends lie in the chamber (first) or round the plate.
    for (size_t k = 0; k < cortes.size(); ++k) {
        const auto c = caminho(cortes[k]);
        ASSERT_FALSE(c.empty());
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
        for (const RegistroElementoPRF3& e : c)
            for (const double* p : {e.inicioA, e.fimA}) {
                xMin = std::min(xMin, p[0]), xMax = std::max(xMax, p[0]);
                yMin = std::min(yMin, p[1]), yMax = std::max(yMax, p[1]);
            }
        if (k == 0) {
            EXPECT_NEAR(xMin, 48.6, 1e-9);
            EXPECT_NEAR(xMax, 51.4, 1e-9);
            EXPECT_NEAR(yMin, 42.6, 1e-9);
            EXPECT_LT(yMax, 45 - 1.6 + 0.01);
        } else {
            EXPECT_NEAR(xMin, -1.6, 1e-9);
            EXPECT_NEAR(yMax, 51.6, 1e-9);
        }
    }
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 1);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
}

// Statements that cannot do what they ask fail with their message and cut
// nothing.
TEST_F(InstrucaoCorte, RefusedStatementsSayWhyAndCutNothing) {
    const struct { const char* linha; const char* mensagem; const char* palavra = ""; } casos[] = {
        {"TRACE1 = PF1", "Mark type missing."},
        // A pocket would clear a profile of its own statement lying over it.
        {"POCK1 = PF1, PF1, LINE2", "Islands are not considered", "\nPF1, PF1"},
        // The copy of a profile that does not exist is empty: nothing is left to cut.
        {"CUT1 = PF7, ARC2", "Element not existent."},
    };
    for (const auto& caso : casos) {
        executar({"P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "TOOL, D2, LASER"});
        const size_t antes = registros(1).size();
        EXPECT_NE(executarLinha(caso.linha, ModoLinha::executar), 0) << caso.linha;
        EXPECT_NE(ultimaCaixa().find(caso.mensagem), std::string::npos) << caso.linha << ": " << ultimaCaixa();
        EXPECT_NE(ultimaCaixa().find(caso.palavra), std::string::npos) << caso.linha << ": " << ultimaCaixa();
        EXPECT_EQ(registros(1).size(), antes) << caso.linha;
        EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 0) << caso.linha;
    }
}

// Two entry points at the contour's start: the first approach move carries
// the pierce values and uses both up, so the second cut's approach has none.
TEST_F(InstrucaoCorte, EntryPointsServeOneApproachMove) {
    executar({"P1 = X0, Y0", "P5 = X-10, Y25", "PF1, PFRET, B100, H50, P1", "BLANK, W1000, H500, DP5",
              "TOOL, D2, LASER", "EP1, P5, PF1, R5, OFF0", "EP2, P5, PF1, R5, OFF0",
              "CUT1 = PF1, RGT, LINE10, DRIL1.5, TAQUE3", "CUT2 = PF1, RGT, LINE10, DRIL1.5, TAQUE3"});
    std::vector<std::string> aproximacoes;
    for (const std::string& r : registros(4))
        if (valor(r, 1) == -10) aproximacoes.push_back(r);
    ASSERT_EQ(aproximacoes.size(), 2u);
    EXPECT_EQ(valor(aproximacoes[0], 4), 1.5);
    EXPECT_EQ(valor(aproximacoes[0], 5), 3);
    EXPECT_EQ(valor(aproximacoes[1], 4), 999999);
    EXPECT_EQ(valor(aproximacoes[1], 5), 999999);
}

// The cut's reference record lies where its first move goes. Under a drawing
// origin at (100, 50) both are the ones of the same cut without the origin
// moved by (100, 50) once: the origin placed the drawing, and the reference
// is not moved by it a second time.
// The approach move uses up every entry point nearer than 1.0 to its start,
// whichever profile it was given to and on whichever side of a whole
// coordinate it lies, and none farther.
TEST_F(InstrucaoCorte, AnApproachUsesUpTheEntryPointsNearerThanOne) {
    auto cortar = [this](const std::string& outra) {
        TearDown();
        iniciar(2);
        executar({"P1 = X0, Y0", "P2 = X300, Y0", "P5 = X-10.5, Y25.5", "PF1, PFRET, B100, H50, P1",
                  "PF2, PFRET, B100, H50, P2", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER",
                  "EP1, P5, PF1, R5, OFF0"});
        // Another profile's entry point, which the cut of PF1 does not write.
        if (!outra.empty()) executar({outra.c_str(), "EP2, P6, PF2, R5, OFF0"});
        executar({"CUT1 = PF1, RGT, LINE10, DRIL1.5, TAQUE3"});
    };
    // Where the approach goes: the move that carries the pierce values.
    cortar("");
    double x0 = 0, y0 = 0;
    int pierces = 0;
    for (const std::string& r : registros(4))
        if (valor(r, 4) == 1.5) x0 = valor(r, 1), y0 = valor(r, 2), ++pierces;
    ASSERT_EQ(pierces, 1);
    struct Caso {
        double dx, dy;
        bool usado;
    };
    const Caso casos[] = {{0.99, 0, true},     {-0.99, 0, true},   {0, 0.999, true},     {0, -0.999, true},
                          {0.7, -0.7, true},   {1.001, 0, false},  {-0.71, 0.71, false}, {0, -1.5, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.dx) + ", " + std::to_string(caso.dy));
        const double x = x0 + caso.dx, y = y0 + caso.dy;
        cortar("P6 = X" + formatarNumero(x, "...9..") + ", Y" + formatarNumero(y, "...9.."));
        ASSERT_GE(documentoAtual.pontosEntrada.size(), 3u);
        EXPECT_EQ(documentoAtual.pontosEntrada[1].ponto.definicao, "#");
        EXPECT_EQ(documentoAtual.pontosEntrada[2].ponto.definicao == "#", caso.usado);
    }
}

TEST_F(InstrucaoCorte, TheReferenceOfACutUnderAnOriginIsWhereItsFirstMoveGoes) {
    struct Ponto {
        double x, y;
    };
    const auto cortar = [&](const char* origem) {
        plataforma::fecharTodosArquivosNumerados();
        sistema.reset();
        iniciar(2);
        executar({origem, "P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER",
                  "CUT1 = PF1, RGT"});
        const auto referencias = registros(20);
        const auto movimentos = registros(4);
        EXPECT_EQ(referencias.size(), 1u) << origem;
        if (referencias.empty() || movimentos.empty()) return Ponto{999999, 999999};
        const Ponto r{valor(referencias[0], 1), valor(referencias[0], 2)};
        EXPECT_EQ(r.x, valor(movimentos[0], 1)) << origem;
        EXPECT_EQ(r.y, valor(movimentos[0], 2)) << origem;
        return r;
    };
    const Ponto sem = cortar("O1 = X0, Y0");
    const Ponto com = cortar("O1 = X100, Y50");
    EXPECT_NEAR(com.x - sem.x, 100, 1e-9);
    EXPECT_NEAR(com.y - sem.y, 50, 1e-9);
}

// Pre-piercing: a rapid move with the pierce and taque values over the entry
// point of every profile cut, in entry-point order, before any contour; the
// approach moves then pierce no more. A statement whose profiles have no
// stored entry point (NE writes none) pre-pierces nothing.
TEST_F(InstrucaoCorte, PrePiercingVisitsEveryEntryPointFirst) {
    executar({"P1 = X0, Y0", "P5 = X-10, Y25", "P2 = X200, Y0", "P6 = X310, Y25", "PF1, PFRET, B100, H50, P1",
              "PF2, PFRET, B100, H50, P2", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER", "EP1, P5, PF1, R10, OFF0",
              "EP2, P6, PF2, R10, OFF0", "CUT1 = PF2, PF1, NOT, RGT, LINE10, PREPIERC, DRIL1.5, TAQUE3"});
    // The moves with the pierce values, and whether each came before every cut.
    std::vector<std::string> furos;
    std::vector<bool> antesDoCorte;
    bool cortou = false;
    for (const std::string& r : saidaCL()) {
        if (r.empty()) continue;
        const int tipo = static_cast<unsigned char>(r[0]);
        if (tipo == 1) cortou = true;
        if (tipo == 4 && valor(r, 4) != 999999) {
            furos.push_back(r);
            antesDoCorte.push_back(!cortou);
        }
    }
    ASSERT_EQ(furos.size(), 2u);
    const double esperados[2][2] = {{-10, 25}, {310, 25}};
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(antesDoCorte[k]) << k;
        EXPECT_EQ(valor(furos[k], 1), esperados[k][0]) << k;
        EXPECT_EQ(valor(furos[k], 2), esperados[k][1]) << k;
        EXPECT_EQ(valor(furos[k], 4), 1.5) << k;
        EXPECT_EQ(valor(furos[k], 5), 3) << k;
    }
    EXPECT_EQ(registros(1).size(), 2u);

    const size_t antes = saidaCL().size();
    executar({"P7 = X0, Y300", "PF3, PFRET, B10, H10, P7", "CUT2 = PF3, LINE2, NE, PREPIERC, DRIL1, TAQUE1"});
    size_t rapidos = 0;
    const auto depois = saidaCL();
    for (size_t k = antes; k < depois.size(); ++k)
        if (!depois[k].empty() && static_cast<unsigned char>(depois[k][0]) == 4 && valor(depois[k], 4) == 1) ++rapidos;
    EXPECT_EQ(rapidos, 0u);
}

// A typed cut stores the entry statement each profile writes back, then
// itself: the program file is written once, atomically, with every line in
// order and equal to the editor's text. A statement that fails after its
// entries were stored keeps them in the file (they ran and hold the entry
// table) and leaves itself out.
TEST_F(InstrucaoCorte, ATypedCutSavesTheProgramOnce) {
    const struct {
        const char* linha;
        int32_t resultado;
    } casos[] = {
        {"CUT1 = PF1, PF2, OFF1", 0},
        {"CUT1 = PF1, PF2, OFF1, XYZ3", 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        TearDown();
        iniciar(2);
        PastaTemporaria pasta;
        programaComDuasPecas(pasta);
        // Every file that takes the program's name, by rename or by a write
        // closed on it, is one save.
        const int aviso = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(aviso, 0);
        ASSERT_GE(inotify_add_watch(aviso, pasta.caminho().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
        EXPECT_EQ(executarLinha(caso.linha, ModoLinha::gravarComando) != 0, caso.resultado != 0);
        int gravacoes = 0;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = read(aviso, buffer, sizeof buffer)) > 0;)
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
                if (e->len > 0 && std::string(e->name) == "prog.kvc") ++gravacoes;
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        close(aviso);
        EXPECT_EQ(gravacoes, 1);
        const std::string texto = lerArquivo(pasta / "prog.kvc");
        EXPECT_EQ(texto, editorPrograma().rtb.texto());
        // One entry statement per profile, in cut order, then the statement.
        const size_t ep1 = texto.find("EP1, "), ep2 = texto.find("EP2, "), corte = texto.find(caso.linha);
        ASSERT_NE(ep1, std::string::npos) << texto;
        ASSERT_NE(ep2, std::string::npos) << texto;
        EXPECT_EQ(texto.find("EP3"), std::string::npos) << texto;
        EXPECT_LT(ep1, ep2) << texto;
        EXPECT_NE(texto.find("PF1", ep1), std::string::npos) << texto;
        if (caso.resultado == 0) {
            ASSERT_NE(corte, std::string::npos) << texto;
            EXPECT_LT(ep2, corte) << texto;
        } else {
            EXPECT_EQ(corte, std::string::npos) << texto;
        }
    }
}

// The end statement ends the program within its typed line: the entry
// statements a cut stored earlier in the line are in the file by then.
TEST_F(InstrucaoCorte, TheEndStatementFindsTheEntriesOfItsLineInTheFile) {
    PastaTemporaria pasta;
    programaComDuasPecas(pasta);
    std::string noFim;
    plataforma::substituirEncerramento([&](int codigo) {
        noFim = lerArquivo(pasta / "prog.kvc");
        throw plataforma::ProgramaEncerrado{codigo};
    });
    EXPECT_THROW(executarLinha("CUT1 = PF1, PF2, OFF1; END", ModoLinha::gravarComando), plataforma::ProgramaEncerrado);
    plataforma::substituirEncerramento([](int codigo) { throw plataforma::ProgramaEncerrado{codigo}; });
    EXPECT_NE(noFim.find("EP1, "), std::string::npos) << noFim;
    EXPECT_NE(noFim.find("EP2, "), std::string::npos) << noFim;
}

// A hole of a cut, whichever way it was drawn or named, is cut with its kerf
// inside it, and an island in the hole with its kerf outside it; the
// outermost profile keeps its kerf on the side the statement names. The
// plate (10, 10)-(110, 70) holds the hole (30, 30)-(50, 50), which holds the
// island (36, 36)-(44, 44); every end and middle of each contour's sides is
// measured against the drawn rectangles. A hole named twice is cut twice,
// and is a hole both times: it is not held by its own twin. The same drawing
// in metres (every length a thousandth, the hole's area below 0.001) is cut
// the same way: a small hole is still a hole.
TEST_F(InstrucaoCorte, AHoleIsCutWithItsKerfInsideIt) {
    const struct {
        const char* linha;
        double ladoPlaca;  // +1 the plate's kerf outside it, -1 inside
        int vezesFuro = 1;  // how many times the hole is named
    } casos[] = {
        {"CUT1 = PF2, PF1, PF3, OFF1, RGT", 1},
        {"CUT1 = -PF2, PF1, -PF3, OFF1, RGT", 1},
        {"CUT1 = PF1, PF2, PF3, OFF1, RGT, NOT", 1},
        {"CUT1 = ALL, OFF1, RGT", 1},
        {"CUT1 = PF2, PF3, PF1, OFF1", -1},
        {"CUT1 = -PF1, -PF2, PF3, OFF1, NOT", 1},
        {"CUT1 = PF2, PF1, PF2, PF3, OFF1, RGT, NOT", 1, 2},
        {"CUT1 = PF2, PF1, -PF2, PF3, PF2, OFF1, RGT, NOT", 1, 3},
    };
    struct Retangulo { double x0, y0, x1, y1; };
    for (const double k : {1.0, 0.001})
    for (const auto& caso : casos) {
        const auto n = [k](double v) {
            char texto[32];
            std::snprintf(texto, sizeof texto, "%.9g", v * k);
            return std::string(texto);
        };
        std::string linha = caso.linha;
        linha.replace(linha.find("OFF1"), 4, "OFF" + n(1));
        SCOPED_TRACE(linha);
        const Retangulo placa{10 * k, 10 * k, 110 * k, 70 * k}, furo{30 * k, 30 * k, 50 * k, 50 * k},
            ilha{36 * k, 36 * k, 44 * k, 44 * k};
        TearDown();
        iniciar(2);
        for (const std::string& l : std::vector<std::string>{"P1 = X" + n(10) + ", Y" + n(10), "P2 = X" + n(30) + ", Y" + n(30), "P3 = X" + n(36) + ", Y" + n(36),
                  "PF1, PFRET, B" + n(100) + ", H" + n(60) + ", P1", "PF2, PFRET, B" + n(20) + ", H" + n(20) + ", P2",
                  "PF3, PFRET, B" + n(8) + ", H" + n(8) + ", P3", "BLANK, W1000, H500, DP5", "TOOL, D" + n(2) + ", LASER"})
            ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << ultimaCaixa();
        const auto cortes = registros(1);
        ASSERT_EQ(cortes.size(), static_cast<size_t>(2 + caso.vezesFuro));
        std::vector<int> vistos(3, 0);
        for (const std::string& corte : cortes) {
            const auto c = caminho(corte);
            double xMin = 1e9;
            for (const RegistroElementoPRF3& e : c)
                if (e.marcaEntrada != 'G') xMin = std::min({xMin, e.inicioA[0], e.fimA[0]});
            // Told apart by where their paths start on the left: round the
            // plate, in the hole, round the island.
            const int qual = xMin < 20 * k ? 0 : xMin < 32 * k ? 1 : 2;
            ++vistos[static_cast<size_t>(qual)];
            const Retangulo& r = qual == 0 ? placa : qual == 1 ? furo : ilha;
            const double lado = qual == 0 ? caso.ladoPlaca : qual == 1 ? -1 : 1;
            for (const RegistroElementoPRF3& e : c) {
                if (e.marcaEntrada == 'G') continue;
                for (double t : {0.0, 0.5}) {
                    const double x = e.inicioA[0] + t * (e.fimA[0] - e.inicioA[0]);
                    const double y = e.inicioA[1] + t * (e.fimA[1] - e.inicioA[1]);
                    // Every point lies the kerf away; round a sharp outer
                    // corner up to (1, 1) off the drawn corner.
                    const double d = lado * apoio::distanciaAoRetangulo(x, y, r.x0, r.y0, r.x1, r.y1) / k;
                    EXPECT_GE(d, 1 - 2e-4) << qual << ": " << x << ", " << y;
                    EXPECT_LE(d, (lado > 0 ? std::sqrt(2.0) : 1) + 2e-4) << qual << ": " << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(vistos, (std::vector<int>{1, caso.vezesFuro, 1}));
    }
}

// A stored entry point is entered where the contour comes nearest to it,
// however far it lies; the default entry is used, and said, only where that
// place leaves no sound lead. The rectangle (100, 100)-(200, 150) is cut
// outside without kerf with a straight lead of 2 (5 in the notch case); the
// approach point is the lead's first point.
TEST_F(InstrucaoCorte, AStoredEntryComesInAtTheNearestPointOfItsContour) {
    const char* const retangulo = "PF1, PFRET, B100, H50, P1";
    // The rectangle with a notch 2 wide and 20 deep in its top edge.
    const char* const entalhe = "PF1, L1, L2, L3, L4, L5, L6, L7, L8";
    const struct {
        const char* desenho;
        const char* ponto;
        const char* corte;
        double ax, ay;           // the approach point
        const char* caixa;       // the one box shown, or none
    } casos[] = {
        {retangulo, "P5 = X150, Y155", "CUT1 = PF1, RGT, LINE2", 150, 152, ""},
        {retangulo, "P5 = X150, Y160", "CUT1 = PF1, RGT, LINE2", 150, 152, ""},
        {retangulo, "P5 = X150, Y400", "CUT1 = PF1, RGT, LINE2", 150, 152, ""},
        {retangulo, "P5 = X80, Y125", "CUT1 = PF1, RGT, LINE2", 98, 125, ""},
        {retangulo, "P5 = X210, Y125", "CUT1 = PF1, RGT, LINE2", 202, 125, ""},
        {retangulo, "P5 = X120, Y40", "CUT1 = PF1, RGT, LINE2", 120, 98, ""},
        // Nearest to a corner: the lead comes in at the corner.
        {retangulo, "P5 = X50, Y50", "CUT1 = PF1, RGT, LINE2", 98, 98, ""},
        {retangulo, "P5 = X250, Y300", "CUT1 = PF1, RGT, LINE2", 202, 152, ""},
        // Inside the notch no lead of 5 keeps off its other side: the
        // default entry, at the first side's start corner, and one word.
        {entalhe, "P5 = X150, Y140", "CUT1 = PF1, RGT, LINE5", 95, 95,
         "Entry point would cut through the part; the default entry is used:\nPF1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ponto);
        TearDown();
        iniciar(2);
        executar({"P1 = X100, Y100", "P2 = X200, Y100", "P3 = X200, Y150", "P4 = X151, Y150", "P6 = X151, Y130",
                  "P7 = X149, Y130", "P8 = X149, Y150", "P9 = X100, Y150", "L1 = P1, P2", "L2 = P2, P3",
                  "L3 = P3, P4", "L4 = P4, P6", "L5 = P6, P7", "L6 = P7, P8", "L7 = P8, P9", "L8 = P9, P1",
                  caso.desenho, caso.ponto, "BLANK, W1000, H500, DP5", "TOOL, D2, LASER", "EP1, P5, PF1, R2, OFF0"});
        const size_t antes = caixas();
        ASSERT_EQ(executarLinha(caso.corte, ModoLinha::executar), 0) << ultimaCaixa();
        EXPECT_EQ(caixas() - antes, *caso.caixa ? 1u : 0u) << ultimaCaixa();
        if (*caso.caixa) EXPECT_EQ(ultimaCaixa(), caso.caixa);
        const auto cortes = registros(1);
        ASSERT_EQ(cortes.size(), 1u);
        const auto c = caminho(cortes[0]);
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(c[0].marcaEntrada, 'G');
        EXPECT_NEAR(c[0].inicioA[0], caso.ax, 1e-6);
        EXPECT_NEAR(c[0].inicioA[1], caso.ay, 1e-6);
        // The entry stays the user's: nothing is written back.
        EXPECT_EQ(documentoAtual.numPontosEntrada(), 1);
    }
}

// A lead with no room in its hole (round holes of 8 with a kerf of 2 and a
// lead of 10) is left out, and the statement says so once, naming the holes;
// the plate, with room, keeps its lead.
TEST_F(InstrucaoCorte, ALeadWithoutRoomIsSaidOncePerStatement) {
    executar({"P1 = X0, Y0", "PF1, PFRET, B100, H60, P1", "C1 = X30, Y30, R4", "C2 = X70, Y30, R4", "PF2 = PFC, C1",
              "PF3 = PFC, C2", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER"});
    const size_t antes = caixas();
    ASSERT_EQ(executarLinha("CUT1 = PF2, PF3, PF1, OFF1, RGT, LINE10", ModoLinha::executar), 0) << ultimaCaixa();
    EXPECT_EQ(caixas() - antes, 1u);
    EXPECT_EQ(ultimaCaixa(), "Lead too long for the contour; cut without a lead:\nPF2, PF3");
    const auto cortes = registros(1);
    ASSERT_EQ(cortes.size(), 3u);
    for (size_t k = 0; k < cortes.size(); ++k) {
        int leads = 0;
        for (const RegistroElementoPRF3& e : caminho(cortes[k])) leads += e.marcaEntrada == 'G';
        EXPECT_EQ(leads > 0, k == 2) << k;
    }
    // Many such holes: the box names the first 20 and says how many in all.
    for (int i = 0; i < 25; ++i) {
        const std::string n = std::to_string(10 + i), x = std::to_string(200 + 20 * i);
        executar({("C" + n + " = X" + x + ", Y30, R4").c_str(), ("PF" + n + " = PFC, C" + n).c_str()});
    }
    const size_t depois = caixas();
    ASSERT_EQ(executarLinha("CUT2 = ALL, OFF1, RGT, LINE10, NOT", ModoLinha::executar), 0) << ultimaCaixa();
    EXPECT_EQ(caixas() - depois, 1u);
    std::string esperado = "Lead too long for the contour; cut without a lead:\nPF10";
    for (int i = 11; i < 30; ++i) esperado += ", PF" + std::to_string(i);
    EXPECT_EQ(ultimaCaixa(), esperado + ", ... (25)");
}

// Messages name profiles as the user writes them, without the sign that
// turns them; ALL names the profiles it leaves out for lying outside the
// sheet, once, and cuts the others.
TEST_F(InstrucaoCorte, MessagesNameProfilesAsTheUserWritesThem) {
    const struct {
        const char* linha;
        int32_t resultado;
        const char* caixa;
        size_t cortes;
    } casos[] = {
        {"CUT1 = -PF1, OFF2, RGT, LINE3, NE", 1, "Profiles not cut:\nthe kerf leaves no path round it: PF1", 0},
        {"CUT1 = ALL, OFF1, RGT", 0, "Profiles not cut:\noutside the sheet: PF3, PF4", 2},
        {"CUT1 = -PF9, OFF1", 1, "PF9", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        TearDown();
        iniciar(2);
        // PF3 sticks out of the sheet, PF4 lies beyond it.
        executar({"P1 = X10, Y10", "P2 = X300, Y10", "P3 = X950, Y100", "P4 = X1200, Y100", "PF1, PFRET, B2, H2, P1",
                  "PF2, PFRET, B100, H50, P2", "PF3, PFRET, B100, H50, P3", "PF4, PFRET, B10, H10, P4",
                  "BLANK, W1000, H500, DP5", "TOOL, D2, LASER"});
        const size_t antes = caixas();
        EXPECT_EQ(executarLinha(caso.linha, ModoLinha::executar) != 0, caso.resultado != 0);
        EXPECT_EQ(caixas() - antes, 1u);
        EXPECT_NE(ultimaCaixa().find(caso.caixa), std::string::npos) << ultimaCaixa();
        EXPECT_EQ(ultimaCaixa().find("PF-"), std::string::npos) << ultimaCaixa();
        EXPECT_EQ(registros(1).size(), caso.cortes);
    }
}

// What a cut leaves out and why, from the program lines to the box and the
// contours in the CL output: a chain whose only hole the kerf cannot go round
// names the hole and cuts the rest; a named profile with no elements is left
// out and named while the others are cut, and a number no profile reaches
// still refuses the line; ALL names each part it leaves out with its reason
// (off the sheet, in its margin, no kerf path round it) and leaves the holes
// of a part it does not cut with it (not a part lying in such a hole), in a
// plain cut and in a chain. A contour
// counts as cut when a point of a cut path (leads left aside) lies within the
// kerf's corner reach (1.5 for the kerf 1) of its outline; every outline lies
// at least 10 from every other one.
TEST_F(InstrucaoCorte, EachProfileLeftOutIsNamedWithItsReasonAndTheRestIsCut) {
    struct Contorno {
        const char* nome;
        double x0, y0, x1, y1;
        bool circulo = false;
    };
    // A plate, and a round hole of radius 1 in it.
    const std::vector<std::string> placaComFuroRedondo = {
        "P1 = X100, Y100", "P9 = X50, Y50", "PF1, PFRET, B100, H50, P1", "C1 = X150, Y125, R1", "PF4 = PFC, C1",
        "BLANK, W1000, H500, DP5", "TOOL, D2, LASER", "EP1, P9, PF1, R2, OFF0"};
    const std::vector<Contorno> contornosRedondo = {{"PF1", 100, 100, 200, 150}, {"PF4", 149, 124, 151, 126, true}};
    // Two plates; the second is deleted by the offset that makes PF12 from it.
    const std::vector<std::string> placaApagada = {"P1 = X10, Y10",
                                                   "P3 = X300, Y10",
                                                   "P9 = X5, Y5",
                                                   "PF1, PFRET, B100, H50, P1",
                                                   "PF3, PFRET, B100, H50, P3",
                                                   "PF12, OFF5, PF3, DEL",
                                                   "BLANK, W1000, H500, DP5",
                                                   "TOOL, D2, LASER",
                                                   "EP1, P9, PF1, R2, OFF0"};
    const std::vector<Contorno> contornosApagada = {{"PF1", 10, 10, 110, 60}, {"PF12", 295, 5, 405, 65}};
    // On a 1000 x 500 sheet with a margin of 10: PF1 reaches into the
    // margin, PF3 past it, each holding a hole on the sheet (PF2, PF4); a
    // second hole of PF1 (PF8) holds a part of its own (PF9); PF5 on the
    // sheet holds a hole PF6 and a hole PF7 narrower than two kerfs.
    const std::vector<std::string> chapaComMargem = {
        "P1 = X-5, Y20",  "P2 = X60, Y40",    "P3 = X-50, Y200", "P4 = X20, Y220", "P5 = X300, Y100",
        "P6 = X340, Y120", "P7 = X320, Y110", "P8 = X10, Y25",   "P10 = X17, Y32",  "P9 = X250, Y50",
        "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B10, H10, P2", "PF3, PFRET, B100, H50, P3",
        "PF4, PFRET, B10, H10, P4", "PF5, PFRET, B100, H50, P5", "PF6, PFRET, B10, H10, P6",
        "PF7, PFRET, B1.5, H1.5, P7", "PF8, PFRET, B25, H40, P8", "PF9, PFRET, B10, H25, P10",
        "BLANK, W1000, H500, DP5, M10", "TOOL, D2, LASER", "EP1, P9, PF5, R2, OFF0"};
    const std::vector<Contorno> contornosChapa = {
        {"PF1", -5, 20, 95, 70},     {"PF2", 60, 40, 70, 50},     {"PF3", -50, 200, 50, 250},
        {"PF4", 20, 220, 30, 230},   {"PF5", 300, 100, 400, 150}, {"PF6", 340, 120, 350, 130},
        {"PF7", 320, 110, 321.5, 111.5}, {"PF8", 10, 25, 35, 65}, {"PF9", 17, 32, 27, 57}};
    const struct {
        const std::vector<std::string>* desenho;
        const std::vector<Contorno>* contornos;
        const char* linha;
        bool feito;
        const char* caixa;
        std::vector<std::string> cortados;
    } casos[] = {
        {&placaComFuroRedondo, &contornosRedondo, "CUT1 = PF1, PF4, EP1, CCUT, OFF1", true,
         "Profiles not cut:\nthe kerf leaves no path round it: PF4", {"PF1"}},
        {&placaApagada, &contornosApagada, "CUT1 = PF1, PF3, OFF1, RGT", true,
         "Profiles not cut:\nit has no elements: PF3", {"PF1"}},
        {&placaApagada, &contornosApagada, "CUT1 = PF3, PF1, OFF1, LINE2", true,
         "Profiles not cut:\nit has no elements: PF3", {"PF1"}},
        {&placaApagada, &contornosApagada, "CUT1 = PF1, PF3, EP1, CCUT, OFF1", true,
         "Profiles not cut:\nit has no elements: PF3", {"PF1"}},
        // Nothing left to cut fails the line.
        {&placaApagada, &contornosApagada, "CUT1 = PF3, OFF1", false, "Profiles not cut:\nit has no elements: PF3", {}},
        // A number beyond every profile of the drawing refuses the line.
        {&placaApagada, &contornosApagada, "CUT1 = PF1, PF13, OFF1", false, "PF13", {}},
        {&chapaComMargem, &contornosChapa, "CUT1 = ALL, OFF1, RGT", true,
         "Profiles not cut:\noutside the sheet: PF3\nin the sheet's margin: PF1\n"
         "the kerf leaves no path round it: PF7\nthe part round it is not cut: PF2, PF4, PF8",
         {"PF5", "PF6", "PF9"}},
        {&chapaComMargem, &contornosChapa, "CUT1 = PF1, PF2, PF5, PF6, EP1, CCUT, OFF1", true,
         "Profiles not cut:\nin the sheet's margin: PF1\nthe part round it is not cut: PF2", {"PF5", "PF6"}},
        // A chain left with nothing to chain fails, naming why.
        {&chapaComMargem, &contornosChapa, "CUT1 = PF3, PF4, EP1, CCUT, OFF1", false,
         "\noutside the sheet: PF3\nthe part round it is not cut: PF4", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        TearDown();
        iniciar(2);
        for (const std::string& l : *caso.desenho) ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
        const size_t antes = caixas();
        EXPECT_EQ(executarLinha(caso.linha, ModoLinha::executar) == 0, caso.feito) << ultimaCaixa();
        EXPECT_EQ(caixas() - antes, 1u);
        if (caso.feito || caso.cortados.empty())
            EXPECT_NE(ultimaCaixa().find(caso.caixa), std::string::npos) << ultimaCaixa();
        if (caso.feito) EXPECT_EQ(ultimaCaixa(), caso.caixa);
        std::vector<std::string> cortados;
        for (const Contorno& c : *caso.contornos) {
            const auto distancia = [&c](double x, double y) {
                if (!c.circulo) return std::fabs(apoio::distanciaAoRetangulo(x, y, c.x0, c.y0, c.x1, c.y1));
                return std::fabs(std::hypot(x - (c.x0 + c.x1) / 2, y - (c.y0 + c.y1) / 2) - (c.x1 - c.x0) / 2);
            };
            bool perto = false;
            for (const std::string& corte : registros(1))
                for (const RegistroElementoPRF3& e : caminho(corte))
                    if (e.marcaEntrada != 'G')
                        for (double t : {0.0, 0.5, 1.0})
                            perto = perto || distancia(e.inicioA[0] + t * (e.fimA[0] - e.inicioA[0]),
                                                       e.inicioA[1] + t * (e.fimA[1] - e.inicioA[1])) < 1.5;
            if (perto) cortados.push_back(c.nome);
        }
        EXPECT_EQ(cortados, caso.cortados);
        for (const Contorno& c : *caso.contornos) {
            const int32_t n = std::stoi(c.nome + 2);
            const bool cortado = std::find(cortados.begin(), cortados.end(), c.nome) != cortados.end();
            EXPECT_EQ(documentoAtual.tabelaPerfis[static_cast<size_t>(n)].marcaTecnologia != 0, cortado) << c.nome;
        }
    }
}

// Seeded sheets of plates on a grid, those of the border columns and rows
// placed across the sheet's edge (within its margin or past it) or inside
// it, each plate with a hole and some holes with a part of their own inside:
// ALL cuts every plate on the sheet with its hole, names each profile it
// leaves out with its reason in one box (a profile off the sheet by where it
// lies, a hole on the sheet whose plate is left out by that), and cuts a part
// on the sheet lying in a hole of a plate left out. The reasons and the cut
// outlines are worked out from the rectangles alone; a contour counts as cut
// as in the table above.
TEST_F(InstrucaoCorte, AllNamesEveryPlateItLeavesOutWithItsHoleOnAnyEdge) {
    struct Retangulo {
        int32_t numero;
        double x0, y0, x1, y1;
    };
    constexpr double largura = 1000, altura = 500, margem = 10;
    for (uint32_t semente = 1; semente <= 4; ++semente) {
        SCOPED_TRACE(semente);
        std::mt19937 gerador(semente);
        const auto entre = [&gerador](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
        TearDown();
        iniciar(2);
        std::vector<Retangulo> retangulos;
        std::vector<std::string> linhas;
        // The profiles left out by reason (its text), and those cut.
        std::map<std::string, std::vector<std::string>> motivos;
        std::vector<std::string> cortados;
        // Where a rectangle lies: 0 on the sheet, 1 across its edge within
        // the margin, 2 past the margin.
        const auto lugar = [&](double x0, double y0, double x1, double y1) {
            if (x0 >= 0 && y0 >= 0 && x1 <= largura && y1 <= altura) return 0;
            return x0 >= -margem && y0 >= -margem && x1 <= largura + margem && y1 <= altura + margem ? 1 : 2;
        };
        // Stores the rectangle; cut unless it lies off the sheet or is the
        // hole of a plate that is not cut.
        const auto guardar = [&](double x0, double y0, double w, double h, bool furoDeDeixada) {
            const int32_t n = static_cast<int32_t>(retangulos.size()) + 1;
            retangulos.push_back({n, x0, y0, x0 + w, y0 + h});
            const auto numero = [](double v) { return formatarNumero(v, "...3.."); };
            linhas.push_back("P" + std::to_string(n) + " = X" + numero(x0) + ", Y" + numero(y0));
            linhas.push_back("PF" + std::to_string(n) + ", PFRET, B" + numero(w) + ", H" + numero(h) + ", P" +
                             std::to_string(n));
            const std::string nome = "PF" + std::to_string(n);
            const int onde = lugar(x0, y0, x0 + w, y0 + h);
            if (onde != 0) motivos[onde == 1 ? "in the sheet's margin" : "outside the sheet"].push_back(nome);
            else if (furoDeDeixada) motivos["the part round it is not cut"].push_back(nome);
            else cortados.push_back(nome);
            return onde == 0 && !furoDeDeixada;
        };
        for (int coluna = 0; coluna < 10; ++coluna)
            for (int linha = 0; linha < 5; ++linha) {
                if (entre(0, 4) == 0) continue;
                const double w = entre(60, 85), h = entre(60, 85);
                double x0 = coluna * 100 + entre(2, 100 - static_cast<int>(w) - 2);
                double y0 = linha * 100 + entre(2, 100 - static_cast<int>(h) - 2);
                // A plate of a border column or row may lie across the
                // sheet's edge: within the margin or past it.
                const int onde = coluna == 0 || coluna == 9 || linha == 0 || linha == 4 ? entre(0, 2) : 0;
                const double fora = onde == 1 ? entre(1, 18) / 2.0 : entre(11, 40);
                if (onde != 0) {
                    if (coluna == 0) x0 = -fora;
                    else if (coluna == 9) x0 = largura - w + fora;
                    else if (linha == 0) y0 = -fora;
                    else y0 = altura - h + fora;
                }
                const bool placaCortada = guardar(x0, y0, w, h, false);
                const double wf = entre(26, static_cast<int>(w) - 20), hf = entre(26, static_cast<int>(h) - 20);
                const double xf = x0 + entre(8, static_cast<int>(w - wf) - 8), yf = y0 + entre(8, static_cast<int>(h - hf) - 8);
                guardar(xf, yf, wf, hf, !placaCortada);
                // A part in the hole is cut where it lies on the sheet,
                // whether or not its plate is.
                if (entre(0, 1) == 0) guardar(xf + 6, yf + 6, wf - 12, hf - 12, false);
            }
        linhas.push_back("BLANK, W1000, H500, DP5, M" + formatarNumero(margem, "...3.."));
        linhas.push_back("TOOL, D2, LASER");
        for (const std::string& l : linhas) ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
        const size_t antes = caixas();
        ASSERT_EQ(executarLinha("CUT1 = ALL, OFF1, RGT", ModoLinha::executar), 0) << ultimaCaixa();
        std::string caixa = "Profiles not cut:";
        for (const char* motivo : {"outside the sheet", "in the sheet's margin", "the part round it is not cut"}) {
            if (motivos[motivo].empty()) continue;
            // A line names the first 20 and says how many there are.
            const std::vector<std::string>& nomes = motivos[motivo];
            caixa += std::string("\n") + motivo + ": ";
            for (size_t k = 0; k < nomes.size() && k < 20; ++k) caixa += (k > 0 ? ", " : "") + nomes[k];
            if (nomes.size() > 20) caixa += ", ... (" + std::to_string(nomes.size()) + ")";
        }
        EXPECT_EQ(caixas() - antes, motivos.empty() ? 0u : 1u);
        if (!motivos.empty()) EXPECT_EQ(ultimaCaixa(), caixa);
        std::vector<std::string> vistos;
        const auto cortes = registros(1);
        for (const Retangulo& r : retangulos) {
            bool perto = false;
            for (const std::string& corte : cortes)
                for (const RegistroElementoPRF3& e : caminho(corte))
                    if (e.marcaEntrada != 'G')
                        for (double t : {0.0, 0.5, 1.0})
                            perto = perto || std::fabs(apoio::distanciaAoRetangulo(
                                                 e.inicioA[0] + t * (e.fimA[0] - e.inicioA[0]),
                                                 e.inicioA[1] + t * (e.fimA[1] - e.inicioA[1]), r.x0, r.y0, r.x1, r.y1)) < 1.5;
            if (perto) vistos.push_back("PF" + std::to_string(r.numero));
        }
        std::sort(vistos.begin(), vistos.end());
        std::sort(cortados.begin(), cortados.end());
        EXPECT_EQ(vistos, cortados);
        EXPECT_EQ(cortes.size(), cortados.size());
    }
}

}  // namespace

namespace {

class RastroCorte : public TecnologiaTeste {
protected:
    void TearDown() override {
        logAtivo = false;
        TecnologiaTeste::TearDown();
    }
};

// While a trace runs (TRON) the log lists, after a cut statement, every
// statement the cut makes as the language writes it: the reference, the
// approach and exit moves, the marking tool, the technology repetition, the
// passes, the hole and chain cuts of a chain, and the cut of each working copy.
TEST_F(RastroCorte, TheTraceListsTheStatementsACutMakes) {
    struct Caso {
        std::vector<const char*> programa;  // the last line is the cut
        std::vector<std::string> depois;    // the log from the cut's line on
    };
    const std::vector<const char*> retangulo = {"P1 = X0, Y0", "P5 = X-10, Y25", "PF1, PFRET, B100, H50, P1",
                                                "BLANK, W1000, H500, DP5", "TOOL, D2, LASER"};
    auto com = [&retangulo](std::initializer_list<const char*> mais) {
        std::vector<const char*> p = retangulo;
        p.insert(p.end(), mais);
        return p;
    };
    const Caso casos[] = {
        {com({"CUT1 = PF1, SP5, OFF1"}),
         {"CUT1 = PF1, SP5, OFF1", "EP1, (3,3), PF1, R0, OFF-1", "PREF,PXY(X-10,Y25)", "GOR,X-10,Y25", "CUT1,PF2",
          "GO,X1,Y1"}},
        {com({"TRACE1 = PF1, OXI, PNEU"}),
         {"TRACE1 = PF1, OXI, PNEU", "EXT,PNEU", "PREF,PXY(X0,Y0)", "GOR,X0,Y0", "TRACE1,PF2", "GO,X0,Y0"}},
        {com({"CUT1 = PF1, NP2"}),
         {"CUT1 = PF1, NP2", "EP1, (2,2), PF1, R0, OFF0", "PREF,PXY(X2,Y2)", "GOR,X2,Y2", "CUT1,PF2", "GO,X0,Y0",
          "GOR,X2,Y2", "CUT1,-PF2,RGT", "GO,X0,Y0"}},
        {com({"CUT1 = PF1, NRTEC3, XRTEC200, YRTEC0"}),
         {"CUT1 = PF1, NRTEC3, XRTEC200, YRTEC0", "EP1, (2,2), PF1, R0, OFF0", "TRON, NP3, X 200, Y 0",
          "PREF,PXY(X2,Y2)", "GOR,X2,Y2", "CUT1,PF2", "GO,X0,Y0", "TROF"}},
        {{"P1 = X100, Y100", "P2 = X300, Y100", "P3 = X200, Y250", "P4 = X120, Y110", "P9 = X50, Y50",
          "PF1, PFRET, B100, H50, P1", "PF2, PFRET, B100, H50, P2", "PF3, PFRET, B100, H50, P3",
          "PF4, PFRET, B20, H20, P4", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER", "EP1, P9, PF1, R2, OFF0",
          "CUT1 = PF1, PF2, PF3, PF4, EP1, CCUT"},
         {"CUT1 = PF1, PF2, PF3, PF4, EP1, CCUT", "CUT1, PF4, RGT, NOT", "EP2, (122,112), PF4, R0, OFF0",
          "PREF,PXY(X122,Y112)", "GOR,X122,Y112", "CUT1,RGT,PF6", "GO,X120,Y110", "CUT1 = PF5, RGT, CCUT",
          "GOR,X50,Y50", "CUT1,RGT,PF6", "GO,X50,Y50"}},
    };
    for (const Caso& c : casos) {
        iniciar(2);
        ASSERT_EQ(executarLinha("TRON", ModoLinha::executar), 0);
        for (const char* linha : c.programa) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        const auto linhas = plataforma::separarLinhas(lerArquivo(plataforma::caminhoNativo(arquivoLog)));
        const auto inicio = std::find(linhas.begin(), linhas.end(), c.programa.back());
        ASSERT_NE(inicio, linhas.end()) << c.programa.back();
        EXPECT_EQ(std::vector<std::string>(inicio, linhas.end()), c.depois) << c.programa.back();
        logAtivo = false;
    }
}

// The tool, end and parameter-set statements close and call the open cycle
// and open the next one; the machine texts kept before the first tool follow
// its cycle's opening. The trace lists each statement the expansions make,
// after the typed line, as the language writes it.
TEST_F(RastroCorte, TheTraceListsTheCyclesThatToolEndAndParameterSetsImply) {
    iniciar(2);
    ASSERT_EQ(executarLinha("TRON", ModoLinha::executar), 0);
    for (const char* linha : {"P1 = X10, Y20", "P2 = X0, Y0", "BLANK, W1000, H500, DP5", "RE, START", "RE, SECOND",
                              "PDEF2, A45", "PDEF3", "TOOL, D1.5, FR2000, PLASMA", "GO, X10, Y20, FR1500",
                              "GO, X40, Y50, FA2", "GO, X50, FA3", "M3", "TOOL, D2", "GO, X60, FA3", "TOOL, D3",
                              "TOOL, D4, FA2", "GO, X70"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    EXPECT_THROW(executarLinha("END", ModoLinha::executar), plataforma::ProgramaEncerrado);
    const auto linhas = plataforma::separarLinhas(lerArquivo(plataforma::caminhoNativo(arquivoLog)));
    const auto inicio = std::find(linhas.begin(), linhas.end(), "TOOL, D1.5, FR2000, PLASMA");
    ASSERT_NE(inicio, linhas.end());
    const std::vector<std::string> esperado = {
        "TOOL, D1.5, FR2000, PLASMA", "TOOL, D1.5, FR2000, PLASMA", "CYCLE1", "RE, START", "RE, SECOND",
        "GO, X10, Y20, FR1500", "GO, X10, Y20, FR1500", "PREF,PXY(X10,Y20)",
        "GO, X40, Y50, FA2", "GO, X40, Y50",
        "GO, X50, FA3", "ENDC", "PRI50,CYCLE1,FA2", "CYCLE2", "GO, X50",
        "M3", "M3",
        "TOOL, D2", "ENDC", "PRI50,CYCLE2,FA3", "TOOL, D2", "CYCLE3",
        "GO, X60, FA3", "GO, X60",
        "TOOL, D3", "ENDC", "PRI50,CYCLE3,FA3", "TOOL, D3", "CYCLE4",
        "TOOL, D4, FA2", "ENDC", "TOOL, D4", "CYCLE4",
        "GO, X70", "GO, X70",
        "END", "ENDC", "PRI50,CYCLE4,FA2", "END"};
    std::vector<std::string> obtido(inicio, linhas.end());
    ASSERT_GE(obtido.size(), esperado.size());
    obtido.resize(esperado.size());  // the closing line carries the time
    EXPECT_EQ(obtido, esperado);
}

}  // namespace

// Pocket statements run as program lines, their paths read back from the
// element file and measured by plain distance formulas of this file: round
// pockets, the first pass set by the offset, corner arcs, loops left out, the
// lead-in of the path, the records' own geometry, and the refusals that name
// their profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "apoio_tecnologia.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/esvaziamento.h"
#include "statements/technology/estado_cl.h"

namespace {

constexpr double pi = std::numbers::pi;

using Ponto = std::array<double, 2>;

// Points every `passo` along a record's upper element, both ends included.
std::vector<Ponto> amostrar(const RegistroElementoPRF3& r, double passo = 0.05) {
    std::vector<Ponto> p;
    if (r.tipoA == 1) return {{r.inicioA[0], r.inicioA[1]}};
    if (r.tipoA == 2) {
        const double l = std::hypot(r.fimA[0] - r.inicioA[0], r.fimA[1] - r.inicioA[1]);
        const int n = std::max(1, static_cast<int>(l / passo));
        for (int k = 0; k <= n; ++k) {
            const double t = static_cast<double>(k) / n;
            p.push_back({r.inicioA[0] + t * (r.fimA[0] - r.inicioA[0]), r.inicioA[1] + t * (r.fimA[1] - r.inicioA[1])});
        }
    } else if (r.tipoA == 3) {
        const double raio = std::fabs(r.geometriaA[2]), a0 = r.geometriaA[3], a1 = r.geometriaA[4];
        const int n = std::max(2, static_cast<int>(std::fabs(a1 - a0) * raio / passo));
        for (int k = 0; k <= n; ++k) {
            const double a = a0 + (a1 - a0) * k / n;
            p.push_back({r.geometriaA[0] + raio * std::cos(a), r.geometriaA[1] + raio * std::sin(a)});
        }
    }
    return p;
}

// Signed distance to a closed polygon: negative inside.
double distanciaPoligono(const std::vector<Ponto>& v, double x, double y) {
    double melhor = 1e300;
    bool dentro = false;
    for (size_t i = 0; i < v.size(); ++i) {
        const Ponto& a = v[i];
        const Ponto& b = v[(i + 1) % v.size()];
        const double dx = b[0] - a[0], dy = b[1] - a[1], l2 = dx * dx + dy * dy;
        const double t = std::clamp(l2 > 0 ? ((x - a[0]) * dx + (y - a[1]) * dy) / l2 : 0.0, 0.0, 1.0);
        melhor = std::min(melhor, std::hypot(x - a[0] - t * dx, y - a[1] - t * dy));
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * dx / dy) dentro = !dentro;
    }
    return dentro ? -melhor : melhor;
}

class Esvaziamento : public TecnologiaTeste {
protected:
    void executar(const std::vector<std::string>& linhas) {
        for (const std::string& linha : linhas) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha << ": " << ultimaCaixa();
    }
    // The path of the one pocket the last statement cut.
    std::vector<RegistroElementoPRF3> percurso() {
        const auto cortes = registros(1);
        EXPECT_FALSE(cortes.empty());
        return cortes.empty() ? std::vector<RegistroElementoPRF3>{} : caminho(cortes.back());
    }
    // The path's passes, innermost first: each closed run of elements; the
    // link lines between them (from where one pass ended to where the next
    // begins) close nothing and are left out.
    static std::vector<std::vector<RegistroElementoPRF3>> passes(const std::vector<RegistroElementoPRF3>& c) {
        std::vector<std::vector<RegistroElementoPRF3>> lista;
        std::vector<RegistroElementoPRF3> atual;
        for (const RegistroElementoPRF3& r : c) {
            if (r.tipoA == 1 || r.marcaEntrada == 'G') continue;
            atual.push_back(r);
            for (size_t j = 0; j < atual.size(); ++j)
                if (std::hypot(r.fimA[0] - atual[j].inicioA[0], r.fimA[1] - atual[j].inicioA[1]) < 2e-4) {
                    lista.emplace_back(atual.begin() + static_cast<std::ptrdiff_t>(j), atual.end());
                    atual.clear();
                    break;
                }
        }
        return lista;
    }
    static const char* linhaNeck(int i) {
        static const char* const l[] = {"P1 = X0, Y0",   "P2 = X40, Y0",  "P3 = X40, Y18", "P4 = X60, Y18",
                                        "P5 = X60, Y0",  "P6 = X100, Y0", "P7 = X100, Y40", "P8 = X60, Y40",
                                        "P9 = X60, Y22", "P10 = X40, Y22", "P11 = X40, Y40", "P12 = X0, Y40"};
        return l[i];
    }
};

// A round pocket with the tool radius as its offset: every pass a full
// circle about the centre, 5 inside the outline and then 7.5 apart (0.75 of
// the diameter), the innermost first; no point of the path comes nearer the
// material than the tool radius, and the path begins and ends with a point.
TEST_F(Esvaziamento, ARoundPocketIsClearedByConcentricCircles) {
    executar({"P1 = X100, Y100", "C1 = P1, R30", "PF1 = C1", "BLANK, W1000, H500, DP5", "TOOL, D10, LASER"});
    // A step of 999999 is no step given: 0.75 of the diameter.
    for (const char* linha : {"POCK1 = PF1, OFF5", "POCK2 = PF1, OFF5, OVT999999"}) {
        SCOPED_TRACE(linha);
        executar({linha});
        const auto c = percurso();
        ASSERT_GE(c.size(), 3u);
        EXPECT_EQ(c.front().tipoA, 1);
        EXPECT_EQ(c.back().tipoA, 1);
        std::vector<double> raios;
        for (const RegistroElementoPRF3& r : c) {
            for (const Ponto& p : amostrar(r)) EXPECT_LE(std::hypot(p[0] - 100, p[1] - 100), 25 + 1e-4) << p[0] << " " << p[1];
            const double raio = std::hypot(r.inicioA[0] - 100, r.inicioA[1] - 100);
            if (r.tipoA == 3 && (raios.empty() || std::fabs(raios.back() - raio) > 1e-3)) raios.push_back(raio);
            // Each pass is whole circles about the centre, or a link between them.
            if (r.tipoA == 3) {
                EXPECT_NEAR(r.geometriaA[0], 100, 2e-4);
                EXPECT_NEAR(r.geometriaA[1], 100, 2e-4);
            }
        }
        const std::vector<double> esperados = {2.5, 10, 17.5, 25};
        ASSERT_EQ(raios.size(), esperados.size());
        for (size_t k = 0; k < raios.size(); ++k) EXPECT_NEAR(raios[k], esperados[k], 2e-4) << k;
        // Each pass goes the whole way round and closes; the path ends where
        // the outermost one does.
        EXPECT_EQ(passes(c).size(), esperados.size());
        EXPECT_NEAR(c.back().inicioA[0], c[c.size() - 2].fimA[0], 2e-4);
        EXPECT_NEAR(c.back().inicioA[1], c[c.size() - 2].fimA[1], 2e-4);
    }
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
}

// The first pass lies where the offset and the side put it, whatever the
// outline's direction: on the outline without an offset, inside it by the
// offset on the left (the default), outside it on the right, where its
// convex corners get arcs of the offset's radius about the outline's
// corners. Later passes always go inwards.
TEST_F(Esvaziamento, TheFirstPassFollowsTheOffsetAndTheSide) {
    const struct Caso {
        const char* linha;
        double distancia;  // of the outermost pass, positive outside
        int arcos;         // arcs of that pass
    } casos[] = {
        {"POCK1 = PF1", 0, 0},
        {"POCK1 = PF1, OFF5", -5, 0},
        {"POCK1 = -PF1, OFF5", -5, 0},
        {"POCK1 = PF1, OFF5, RGT", 5, 4},
        {"POCK1 = -PF1, OFF5, RGT", 5, 4},
    };
    const std::vector<Ponto> retangulo = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        TearDown();
        iniciar(2);
        executar({"P1 = X0, Y0", "PF1, PFRET, B100, H60, P1", "DEL, P1", "BLANK, W1000, H500, DP5", "TOOL, D10, LASER",
                  caso.linha});
        const auto lista = passes(percurso());
        ASSERT_GE(lista.size(), 2u);
        const auto& externo = lista.back();
        int arcos = 0;
        for (const RegistroElementoPRF3& r : externo) {
            for (const Ponto& p : amostrar(r)) EXPECT_NEAR(distanciaPoligono(retangulo, p[0], p[1]), caso.distancia, 2e-4);
            if (r.tipoA != 3) continue;
            ++arcos;
            EXPECT_NEAR(std::fabs(r.geometriaA[2]), 5, 2e-4);
            const double cx = r.geometriaA[0], cy = r.geometriaA[1];
            EXPECT_TRUE((std::fabs(cx) < 2e-4 || std::fabs(cx - 100) < 2e-4) && (std::fabs(cy) < 2e-4 || std::fabs(cy - 60) < 2e-4))
                << cx << " " << cy;
        }
        EXPECT_EQ(arcos, caso.arcos);
        // Every inner pass lies inside the one outside it.
        for (size_t k = 0; k + 1 < lista.size(); ++k)
            for (const RegistroElementoPRF3& r : lista[k])
                for (const Ponto& p : amostrar(r, 1))
                    EXPECT_LT(distanciaPoligono(retangulo, p[0], p[1]), caso.distancia - 7.5 + 2e-4) << k;
    }
}

// A square offset inwards keeps sharp corners: its first pass 2 inside is
// four lines meeting at the inner corners. An outline with a slot narrower
// than twice the tool radius leaves the slot alone: the loops the offset
// makes there are left out, so no pass comes nearer the outline than the
// offset, and each pass is one closed contour.
TEST_F(Esvaziamento, InwardPassesKeepSharpCornersAndLeaveLoopsOut) {
    executar({"P1 = X0, Y0", "PF1, PFRET, B20, H20, P1", "DEL, P1", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER",
              "POCK1 = PF1, OFF2"});
    auto lista = passes(percurso());
    ASSERT_FALSE(lista.empty());
    const auto& quadrado = lista.back();
    ASSERT_EQ(quadrado.size(), 4u);
    std::vector<Ponto> cantos;
    for (const RegistroElementoPRF3& r : quadrado) {
        EXPECT_EQ(r.tipoA, 2);
        cantos.push_back({r.inicioA[0], r.inicioA[1]});
    }
    std::sort(cantos.begin(), cantos.end());
    const std::vector<Ponto> esperados = {{2, 2}, {2, 18}, {18, 2}, {18, 18}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(cantos[k][0], esperados[k][0], 2e-4) << k;
        EXPECT_NEAR(cantos[k][1], esperados[k][1], 2e-4) << k;
    }

    // A plate 60 x 40 with a slot 3 wide and 15 deep in its bottom edge,
    // drawn where the square was: the square goes first, as a pocket mills
    // no outline lying inside it.
    executar({"DEL, PF1"});
    const std::vector<Ponto> placa = {{0, 0}, {28.5, 0}, {28.5, 15}, {31.5, 15}, {31.5, 0}, {60, 0}, {60, 40}, {0, 40}};
    std::vector<std::string> linhas = {"P11 = X0, Y0",   "P12 = X28.5, Y0", "P13 = X28.5, Y15", "P14 = X31.5, Y15",
                                       "P15 = X31.5, Y0", "P16 = X60, Y0",   "P17 = X60, Y40",   "P18 = X0, Y40",
                                       "PF2 = POL, P11, P12, P13, P14, P15, P16, P17, P18, P11",
                                       "TOOL, D10, LASER", "POCK2 = PF2, OFF5"};
    executar(linhas);
    const auto c = percurso();
    ASSERT_FALSE(c.empty());
    double perto = 1e300;
    for (const RegistroElementoPRF3& r : c)
        if (r.marcaEntrada != 'G')
            for (const Ponto& p : amostrar(r)) {
                const double d = distanciaPoligono(placa, p[0], p[1]);
                EXPECT_LT(d, 0) << p[0] << " " << p[1];
                perto = std::min(perto, -d);
            }
    EXPECT_NEAR(perto, 5, 1e-3);
    lista = passes(c);
    EXPECT_GE(lista.size(), 2u);
}

// A contour of one long arc closed by a line shorter than 0.001 comes down to
// its arc: it is pocketed like a round pocket, and no element of the path is
// shorter than 0.001.
TEST_F(Esvaziamento, AnArcClosedByAHairlineIsPocketedAsItsArc) {
    Perfil p;
    p.elementos.clear();
    Elemento arco;
    arco.tipo = tipoCirculo;
    arco.x = 100, arco.y = 100, arco.raio = 30, arco.inicio = 2e-5, arco.fim = 2 * pi;
    Elemento fio;
    ASSERT_EQ(criarRetaPorDoisPontos(criarPontoXYZ(130, 100, 0),
                                     criarPontoXYZ(100 + 30 * std::cos(2e-5), 100 + 30 * std::sin(2e-5), 0), fio),
              0);
    p.elementos = {arco, fio};
    p.elementosAtivos = 2;
    ASSERT_EQ(guardarPerfil(1, p, "PF"), 1);
    executar({"BLANK, W1000, H500, DP5", "TOOL, D10, LASER", "POCK1 = PF1, OFF5"});
    const auto c = percurso();
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(passes(c).size(), 4u);
    for (const RegistroElementoPRF3& r : c) {
        if (r.tipoA == 2) EXPECT_GT(std::hypot(r.fimA[0] - r.inicioA[0], r.fimA[1] - r.inicioA[1]), 0.001);
        if (r.tipoA == 3) EXPECT_GT(std::fabs((r.geometriaA[4] - r.geometriaA[3]) * r.geometriaA[2]), 0.001);
        for (const Ponto& q : amostrar(r)) EXPECT_LE(std::hypot(q[0] - 100, q[1] - 100), 25 + 1e-3);
    }
}

// Every record of a pocket path carries its own geometry: a line's start and
// end abscissae and an arc's angles are those of its end points, and the
// lower element repeats the upper one; no element is shorter than 0.001.
TEST_F(Esvaziamento, PathRecordsAgreeWithTheirEndPoints) {
    executar({"P1 = X0, Y0", "PF1, PFRET, B100, H60, P1", "P2 = X200, Y30", "C1 = P2, R20", "PF2 = C1",
              "BLANK, W1000, H500, DP5", "TOOL, D8, LASER", "POCK1 = PF1, OFF4, RGT", "POCK2 = PF2, OFF4"});
    const auto cortes = registros(1);
    ASSERT_EQ(cortes.size(), 2u);
    for (const std::string& corte : cortes)
        for (const RegistroElementoPRF3& r : caminho(corte)) {
            EXPECT_EQ(r.tipoA, r.tipoB);
            for (int k = 0; k < 5; ++k) EXPECT_EQ(r.geometriaA[k], r.geometriaB[k]) << k;
            if (r.tipoA == 2) {
                const double s = r.geometriaA[0], co = r.geometriaA[1];
                EXPECT_NEAR(r.geometriaA[3], r.inicioA[0] * co + r.inicioA[1] * s, 1e-6);
                EXPECT_NEAR(r.geometriaA[4], r.fimA[0] * co + r.fimA[1] * s, 1e-6);
                // The point lies on the line: its distance is P3 along the normal (s, -c).
                EXPECT_NEAR(r.inicioA[0] * s - r.inicioA[1] * co, r.geometriaA[2], 1e-6);
                EXPECT_GT(std::hypot(r.fimA[0] - r.inicioA[0], r.fimA[1] - r.inicioA[1]), 0.001);
            } else if (r.tipoA == 3) {
                const double raio = std::fabs(r.geometriaA[2]);
                for (const auto& [a, p] : {std::pair{r.geometriaA[3], r.inicioA}, std::pair{r.geometriaA[4], r.fimA}}) {
                    EXPECT_NEAR(r.geometriaA[0] + raio * std::cos(a), p[0], 1e-6);
                    EXPECT_NEAR(r.geometriaA[1] + raio * std::sin(a), p[1], 1e-6);
                }
                EXPECT_GT(std::fabs((r.geometriaA[4] - r.geometriaA[3]) * r.geometriaA[2]), 0.001);
            }
        }
}

// A lead-in word enters the path: the lead (its elements marked as the
// entry's) ends where the innermost pass begins and lies inside that pass,
// far from the outline; the pocket is cut as before behind it. A pass too
// small for it (the circle's innermost pass has a radius of 2.5) takes it
// from outside, among the passes around it; one that fits nowhere inside the
// outermost pass is left out with a warning naming the profile.
TEST_F(Esvaziamento, ALeadInEntersTheInnermostPassFromInside) {
    executar({"P1 = X0, Y0", "PF1, PFRET, B100, H60, P1", "DEL, P1", "P2 = X200, Y100", "C1 = P2, R30", "PF2 = C1",
              "BLANK, W1000, H500, DP5", "TOOL, D10, LASER"});
    for (const char* linha : {"POCK1 = PF1, OFF5, LINE2", "POCK1 = PF1, OFF5, ARC1.5", "POCK1 = -PF1, OFF5, LINE2, NE"}) {
        SCOPED_TRACE(linha);
        const size_t antes = caixas();
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << ultimaCaixa();
        EXPECT_EQ(caixas(), antes) << ultimaCaixa();
        const auto c = percurso();
        ASSERT_FALSE(c.empty());
        size_t lead = 0;
        while (lead + 1 < c.size() && (c[lead].tipoA == 1 || c[lead + 1].marcaEntrada == 'G')) ++lead;
        ASSERT_GE(lead, 1u);
        const auto lista = passes(c);
        ASSERT_FALSE(lista.empty());
        // The innermost pass, 27.5 inside: the lead stays within it.
        const std::vector<Ponto> interno = {{27.5, 27.5}, {72.5, 27.5}, {72.5, 32.5}, {27.5, 32.5}};
        for (size_t k = 0; k <= lead; ++k)
            if (c[k].marcaEntrada == 'G' || c[k].tipoA == 1)
                for (const Ponto& p : amostrar(c[k])) EXPECT_LE(distanciaPoligono(interno, p[0], p[1]), 2e-4);
        EXPECT_NEAR(c[lead].fimA[0], lista.front().front().inicioA[0], 2e-4);
        EXPECT_NEAR(c[lead].fimA[1], lista.front().front().inicioA[1], 2e-4);
        for (const RegistroElementoPRF3& r : c)
            for (const Ponto& p : amostrar(r, 0.5))
                EXPECT_LE(apoio::distanciaAoRetangulo(p[0], p[1], 0, 0, 100, 60), -5 + 2e-4);
    }
    // An entry stored for the profile places the passes: the outermost
    // begins on the side beside it, 5 in from the outline's right side (the
    // offset joins the side's two halves, so at its end).
    executar({"P9 = X100, Y30", "EP1, P9, PF1, R5, OFF0"});
    ASSERT_EQ(executarLinha("POCK1 = PF1, OFF5, LINE2", ModoLinha::executar), 0) << ultimaCaixa();
    const auto lista = passes(percurso());
    ASSERT_FALSE(lista.empty());
    EXPECT_NEAR(lista.back().front().inicioA[0], 95, 2e-4);
    EXPECT_GE(lista.back().front().inicioA[1], 5 - 2e-4);
    EXPECT_LE(lista.back().front().inicioA[1], 55 + 2e-4);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 1);
    // The circle's innermost pass has a radius of 2.5: a lead of 12 fits
    // only outside it, among the passes around it; one of 30 fits nowhere.
    ASSERT_EQ(executarLinha("POCK2 = PF2, OFF5, LINE12", ModoLinha::executar), 0) << ultimaCaixa();
    double longe = 0;
    for (const RegistroElementoPRF3& r : percurso())
        if (r.marcaEntrada == 'G')
            for (const Ponto& p : amostrar(r)) longe = std::max(longe, std::hypot(p[0] - 200, p[1] - 100));
    EXPECT_NEAR(longe, 14.5, 1e-3);
    const size_t antes = caixas();
    ASSERT_EQ(executarLinha("POCK2 = PF2, OFF5, LINE30", ModoLinha::executar), 0) << ultimaCaixa();
    ASSERT_EQ(caixas(), antes + 1);
    EXPECT_EQ(ultimaCaixa(), "The lead-in does not fit inside the pocket's innermost pass; the pocket is entered without it:\nPF2");
    for (const RegistroElementoPRF3& r : percurso()) {
        EXPECT_NE(r.marcaEntrada, 'G');
        for (const Ponto& p : amostrar(r)) EXPECT_LE(std::hypot(p[0] - 200, p[1] - 100), 25 + 1e-4);
    }
}

// What the pocketing cannot clear is refused naming the profile as the
// statement names it, and nothing is cut: a neck that parts a pass, an open
// profile, an offset wider than the pocket, and a statement whose profiles
// overlap (islands are not considered: the outer pocket would clear the
// island away), also when ALL brings the island in. Separate pockets named
// together are each cleared.
TEST_F(Esvaziamento, RefusalsNameTheirProfile) {
    std::vector<std::string> linhas;
    for (int i = 0; i < 12; ++i) linhas.push_back(linhaNeck(i));
    for (const char* l : {"PF1 = POL, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P1", "PF2 = POL, P1, P2, P7",
                          "C1 = P1, R20", "PF3 = C1", "P20 = X300, Y0", "PF4, PFRET, B50, H50, P20", "P21 = X310, Y10",
                          "PF5, PFRET, B10, H10, P21", "P22 = X345, Y20", "PF6, PFRET, B20, H10, P22",
                          "BLANK, W1000, H500, DP5", "TOOL, D10, LASER"})
        linhas.push_back(l);
    executar(linhas);
    const std::string ilhas = "Islands are not considered: a pocket would cut away the profile inside it or over it:\n";
    const struct {
        const char* linha;
        std::string caixa;
    } casos[] = {
        {"POCK1 = PF1", "Emptying impossible.\nPOCK1 = PF1\nPF1"},
        {"POCK1 = -PF1, OFF1", "Emptying impossible.\nPOCK1 = -PF1, OFF1\n-PF1"},
        {"POCK1 = PF2", "Emptying impossible.\nPOCK1 = PF2\nPF2"},
        {"POCK1 = PF3, OFF21", "Emptying impossible.\nPOCK1 = PF3, OFF21\nPF3"},
        {"POCK1 = PF5, PF4", ilhas + "POCK1 = PF5, PF4\nPF4, PF5"},
        {"POCK1 = PF6, -PF4", ilhas + "POCK1 = PF6, -PF4\n-PF4, PF6"},
        // ALL takes every profile on the sheet, PF1 and PF2 on its edges
        // too (PF2's box reaches -3.6e-15 below it, within the geometric
        // tolerance), and the first overlapping pair is theirs.
        {"POCK1 = PF4, ALL", ilhas + "POCK1 = PF4, ALL\nPF1, PF2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        const int32_t antes = estadoCorte.proximoRegistroCL;
        EXPECT_NE(executarLinha(caso.linha, ModoLinha::executar), 0);
        EXPECT_EQ(ultimaCaixa(), caso.caixa);
        EXPECT_EQ(estadoCorte.proximoRegistroCL, antes);
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 6);
    }
    const size_t cortes = registros(1).size();
    ASSERT_EQ(executarLinha("POCK1 = PF3, PF5", ModoLinha::executar), 0) << ultimaCaixa();
    EXPECT_EQ(registros(1).size(), cortes + 2);
    // Among separate pockets, the one that cannot be cleared is the one named.
    EXPECT_NE(executarLinha("POCK1 = PF5, NOT, PF1", ModoLinha::executar), 0);
    EXPECT_EQ(ultimaCaixa(), "Emptying impossible.\nPOCK1 = PF5, NOT, PF1\nPF1");
}

// The pocketing reached without a profile number says so (47) before it
// refuses the pocket; one that names no stored profile says it does not
// exist. Both leave the cutting error set.
TEST_F(Esvaziamento, APocketWithoutItsProfileSaysWhich) {
    executar({"TOOL, D10, LASER"});
    const struct {
        int32_t perfil;
        std::vector<std::string> caixas;
    } casos[] = {
        {0, {"Profile number missing.\nPOCK1\n", "Emptying impossible.\nPOCK1\nPF0"}},
        {999999, {"Profile number missing.\nPOCK1\n", "Emptying impossible.\nPOCK1\nPF999999"}},
        {4000, {"Element not existent.\nPOCK1\nPF4000", "Emptying impossible.\nPOCK1\nPF4000"}},
    };
    linhaCorrente.linhaAtual.texto = "POCK1";
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.perfil);
        estadoErroTecnologia = {};
        const size_t antes = plataforma::roteiro::registros().size();
        int32_t perfil = caso.perfil;
        esvaziarPocket(perfil, 0, 0);
        EXPECT_EQ(perfil, caso.perfil);
        EXPECT_NE(estadoErroTecnologia.erroTecnologia, 0);
        std::vector<std::string> vistas;
        const auto& r = plataforma::roteiro::registros();
        for (size_t k = antes; k < r.size(); ++k)
            if (r[k].tipo == "caixa") vistas.push_back(r[k].texto);
        EXPECT_EQ(vistas, caso.caixas);
    }
}

}  // namespace

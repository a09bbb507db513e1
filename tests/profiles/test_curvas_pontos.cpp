// The multiarc curve and the spline through points: the chains they build
// (joined, through the points, tangent where they should be), the counts that
// fail, and whether they store.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/curvas_pontos.h"
#include "texts/erros.h"
#include "support/codigos_teste.h"
#include "texts/codigo_mensagem.h"

using plataforma::roteiro::responderCaixa;

namespace {

// Adds to the shared fixture only the emptying of the profile table, for tests that run several
// cases in one document and store each result as PF1 again.
class CurvasPontos : public AmbientePerfis {
protected:
    // Leaves one entry at index 0 because profile numbers start at 1, and puts the highest number
    // back to 0 so that it agrees with the emptied table. Points are not touched, so P1 onwards
    // defined before a loop stay usable in every case.
    void limparPerfis() {
        documentoAtual.tabelaPerfis.clear();
        documentoAtual.tabelaPerfis.resize(1);
        documentoAtual.maiorNumeroPerfil = 0;
    }
};

// Builds the points in the plane z = 0, in the order given; repeated pairs are kept, which the
// tests on repeated points rely on.
std::vector<Elemento> pontosXY(const std::vector<std::pair<double, double>>& xy) {
    std::vector<Elemento> r;
    for (auto [x, y] : xy) r.push_back(criarPontoXYZ(x, y, 0));
    return r;
}

Elemento extremo(const Elemento& e, int32_t qual) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return p;
}

// Unit direction of travel at the start (1) or end (2) of an element.
std::pair<double, double> direcao(const Elemento& e, int32_t qual) {
    // A line's direction is read with its fields swapped: y is the horizontal component and x the
    // vertical one. A line running along +x is therefore expected to hold x = 0, y = 1, giving (1,
    // 0).
    if (e.tipo == tipoReta) return {e.y, e.x};
    const double a = qual == 1 ? e.inicio : e.fim;
    // The sign of the radius carries the sense of rotation: positive runs counterclockwise,
    // negative clockwise. At angle 0 a radius of 5 gives (0, 1) and a radius of -5 gives (0, -1).
    const double s = e.raio > 0 ? 1 : -1;
    return {-std::sin(a) * s, std::cos(a) * s};
}

// Arcs through points of a cubic follow its tangents only roughly: `folga`
// bounds the cosine lost at a join (no corner), 1e-3 where the join is exact.
void esperarCadeiaTangente(const Perfil& p, bool fechado, double folga = 1e-3) {
    // Walks the active count, not the size of the element array, and compares each element with
    // its successor; a chain of one element has no inner join to check.
    for (int32_t i = 0; i + 1 < p.elementosAtivos; ++i) {
        const Elemento& a = p.elementos[static_cast<size_t>(i)];
        const Elemento& b = p.elementos[static_cast<size_t>(i) + 1];
        EXPECT_LT(calcularDistanciaEntrePontos(extremo(a, 2), extremo(b, 1)), 1e-6) << i;
        auto [ax, ay] = direcao(a, 2);
        auto [bx, by] = direcao(b, 1);
        // Both directions are unit vectors, so their dot product is the cosine of the turn at the
        // join. A slack of 1e-3 lets through about 2.6 degrees, 0.05 about 18 degrees; a reversal
        // gives -1 and fails either way.
        EXPECT_NEAR(ax * bx + ay * by, 1, folga) << "join " << i;
    }
    // A closed chain has one more join, from the last element back to the first. It needs at least
    // one active element, since with none the index of the last would wrap round.
    if (fechado) {
        const Elemento& u = p.elementos[static_cast<size_t>(p.elementosAtivos) - 1];
        EXPECT_LT(calcularDistanciaEntrePontos(extremo(u, 2), extremo(p.elementos[0], 1)), 1e-6);
        auto [ax, ay] = direcao(u, 2);
        auto [bx, by] = direcao(p.elementos[0], 1);
        EXPECT_NEAR(ax * bx + ay * by, 1, folga);
    }
}

// Looks only at the ends of the elements, so it holds for points that became joins or chain ends;
// a point in the middle of an arc does not count.
bool passaPor(const Perfil& p, const Elemento& ponto) {
    for (int32_t i = 0; i < p.elementosAtivos; ++i)
        for (int32_t q : {1, 2})
            if (calcularDistanciaEntrePontos(extremo(p.elementos[static_cast<size_t>(i)], q), ponto) < 1e-6) return true;
    return false;
}

// Measures to the elements rather than to their ends, with a wider limit, for curves that may pass
// a point somewhere along an arc.
bool passaPorPerto(const Perfil& p, const Elemento& ponto) {
    for (int32_t i = 0; i < p.elementosAtivos; ++i)
        if (calcularDistanciaPontoElemento(ponto, p.elementos[static_cast<size_t>(i)]) < 1e-3) return true;
    return false;
}

TEST_F(CurvasPontos, MultiarcPassesThroughEveryPointWithTangentJoins) {
    struct Caso {
        std::vector<std::pair<double, double>> xy;
        bool fechado;
        // Range of element counts. n points make n - 1 spans of one or two arcs each, so five
        // points give 4 to 8, whether or not the last repeats the first; the symmetric three-point
        // case must give exactly 2.
        int32_t minimo, maximo;
    } casos[] = {
        {{{0, 0}, {10, 10}, {20, 0}}, false, 2, 2},
        {{{0, 0}, {10, 5}, {20, -3}, {30, 4}, {40, 0}}, false, 4, 8},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true, 4, 8},
    };
    for (const Caso& c : casos) {
        std::vector<Elemento> pts = pontosXY(c.xy);
        // The size is taken beforehand because the builder receives the vector itself and may
        // append to it; the count passed in and the loop over the points below must cover the
        // original points only.
        const size_t antes = pts.size();
        Perfil p;
        // With number -1 the chain is only handed back in p and not stored, which the check that
        // the highest profile number is still 0 confirms.
        ASSERT_EQ(construirPoliarc(pts, static_cast<int32_t>(antes), -1, "", p), 0);
        EXPECT_GE(p.elementosAtivos, c.minimo);
        EXPECT_LE(p.elementosAtivos, c.maximo);
        // A closed list comes back one point longer, 5 becoming 6 here, while an open list keeps
        // its length.
        EXPECT_EQ(pts.size(), antes + (c.fechado ? 1 : 0));
        for (size_t i = 0; i < antes; ++i) EXPECT_TRUE(passaPor(p, pts[i])) << i;
        EXPECT_LT(calcularDistanciaEntrePontos(extremo(p.elementos[0], 1), pts[0]), 1e-6);
        // Only the three-point case is held to the strict slack; the longer lists get the loose
        // one.
        esperarCadeiaTangente(p, c.fechado, c.xy.size() == 3 ? 1e-3 : 0.05);
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    }
}

TEST_F(CurvasPontos, MultiarcOnALineGivesLinesAndStoresWithANumber) {
    std::vector<Elemento> pts = pontosXY({{0, 0}, {5, 0}, {12, 0}, {20, 0}});
    Perfil p;
    // With number 999999 the profile is stored under the next free number. The table is empty
    // here, so it becomes profile 1 and the highest number rises to 1, not to 999999.
    ASSERT_EQ(construirPoliarc(pts, 4, 999999, "CCT", p), 0);
    // Four points in a row have three spans, hence at least three elements, each of which must
    // come out as a line and not as an arc of huge radius.
    ASSERT_GE(p.elementosAtivos, 3);
    for (int32_t i = 0; i < p.elementosAtivos; ++i) EXPECT_EQ(p.elementos[static_cast<size_t>(i)].tipo, tipoReta) << i;
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
}

TEST_F(CurvasPontos, TooFewOrRepeatedPointsFailAndStoreNothing) {
    Perfil p;
    std::vector<Elemento> dois = pontosXY({{0, 0}, {5, 5}});
    // Two points are one short of the three a multiarc needs.
    EXPECT_EQ(construirPoliarc(dois, 2, 999999, "", p), 47);
    // Repeated points are passed over: no division by a zero chord.
    std::vector<Elemento> repetidos = pontosXY({{0, 0}, {0, 0}, {5, 5}, {5, 5}});
    // Four points with two doubled leave only two distinct ones, so the result is the same error
    // as for a plain pair.
    EXPECT_EQ(construirPoliarc(repetidos, 4, 999999, "", p), 47);
    // Here three distinct points remain after the repeat is passed over, just enough to build a
    // chain.
    std::vector<Elemento> comRepeticao = pontosXY({{0, 0}, {5, 5}, {5, 5}, {10, 0}});
    ASSERT_EQ(construirPoliarc(comRepeticao, 4, -1, "", p), 0);
    esperarCadeiaTangente(p, false, 0.05);
    // A count beyond the array is held to it.
    std::vector<Elemento> tres = pontosXY({{0, 0}, {5, 5}, {10, 0}});
    EXPECT_EQ(construirPoliarc(tres, 1000, -1, "", p), 0);
    std::vector<Elemento> quatro = pontosXY({{0, 0}, {1, 1}, {2, 1}, {3, 0}});
    // The array has four points but the count admits three, one short of a cubic segment; the
    // error carries sub-code 1, unlike the multiarc's.
    EXPECT_EQ(construirSpline(quatro, 3, 999999, "", p), (CodigoMensagem{47, 1}));
    // The count is cut down to the four points present, which make exactly one segment.
    EXPECT_EQ(construirSpline(quatro, 1000000, 999999, "", p), 0);
    // Four calls asked for storage and only the last spline succeeded, so a highest number of 1
    // shows that the failed calls used up no number.
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
}

// Control points are taken in fours that share their ends: segment s uses points 3s to 3s + 3.
// Seven points make two segments; with five, the fifth completes no segment and is ignored.
TEST_F(CurvasPontos, SplineFollowsItsSegmentsWithinTolerance) {
    struct Caso {
        std::vector<std::pair<double, double>> xy;
        int32_t segmentos;
    } casos[] = {
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {20, 0}}, 1},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}}, 2},
        {{{0, 0}, {5, 10}, {15, -10}, {20, 0}}, 1},  // S shape
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 1},       // straight
    };
    for (const Caso& c : casos) {
        const std::vector<Elemento> pts = pontosXY(c.xy);
        Perfil p;
        ASSERT_EQ(construirSpline(pts, static_cast<int32_t>(pts.size()), -1, "", p), 0);
        ASSERT_GE(p.elementosAtivos, 1);
        EXPECT_LT(p.elementosAtivos, 200);
        for (int32_t i = 0; i + 1 < p.elementosAtivos; ++i)
            EXPECT_LT(calcularDistanciaEntrePontos(extremo(p.elementos[static_cast<size_t>(i)], 2),
                                                   extremo(p.elementos[static_cast<size_t>(i) + 1], 1)),
                      1e-6);
        EXPECT_LT(calcularDistanciaEntrePontos(extremo(p.elementos[0], 1), pts[0]), 1e-6);
        // The chain ends at the last control point of the last whole segment. For the five-point
        // case that is index 3, (10, 0), and not the leftover (20, 0).
        const Elemento fim = pts[static_cast<size_t>(3 * c.segmentos)];
        EXPECT_LT(calcularDistanciaEntrePontos(extremo(p.elementos[static_cast<size_t>(p.elementosAtivos) - 1], 2), fim),
                  1e-6);
        for (int32_t s = 0; s < c.segmentos; ++s)
            for (double t = 0.05; t < 1; t += 0.1) {
                const size_t b = static_cast<size_t>(3 * s);
                // Samples the exact cubic at t = 0.05, 0.15 and so on up to 0.95, ten points per
                // segment; the ends of the whole chain were checked above. The nearest element of
                // the chain must lie within 0.01 of each sample.
                const Elemento q = calcularPontoBezier(t, pts[b], pts[b + 1], pts[b + 2], pts[b + 3]);
                double melhor = 1e9;
                for (int32_t i = 0; i < p.elementosAtivos; ++i)
                    melhor = std::min(melhor, calcularDistanciaPontoElemento(q, p.elementos[static_cast<size_t>(i)]));
                EXPECT_LT(melhor, 0.01) << t;
            }
    }
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
}

TEST_F(CurvasPontos, PlainEllipseIsAClosedMultiarcChainMirroredAboutItsAxis) {
    struct Caso {
        const char* instrucao;
        int32_t elementos;
        // Half-axes, that is half of B and half of H in the statement: B100, H50 gives 50 and 25,
        // so 8 * 50 / 25 = 16 elements at least.
        double a, b;
    } casos[] = {
        // N = 8 a / b raised to a multiple of 4; two arcs per span at most.
        {"PF1, ELIP, B100, H50, A0", 16, 50, 25},
        {"PF1, ELIP, B40, H40, A30", 8, 20, 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instrucao);
        limparPerfis();
        ASSERT_EQ(executar(c.instrucao), 0);
        ASSERT_TRUE(existePerfil(1));
        Perfil p = perfil(1);
        EXPECT_EQ(p.nome, "PF");
        EXPECT_GE(p.elementosAtivos, c.elementos);
        EXPECT_LE(p.elementosAtivos, 4 * c.elementos);
        // The two mirrored halves have equally many elements, so an odd total would mean a half
        // was lost or gained an element.
        EXPECT_EQ(p.elementosAtivos % 2, 0);
        EXPECT_TRUE(testarPerfilFechado(p));
        // Compared with the exact ellipse area to within 1 percent: for 50 and 25 that is about
        // 3927, give or take 39.
        EXPECT_NEAR(calcularAreaPerfil(p), piSistema * c.a * c.b, piSistema * c.a * c.b * 0.01);
        esperarCadeiaTangente(p, true, 0.05);
    }
}

TEST_F(CurvasPontos, PointStatementsBuildTheirProfiles) {
    // P5 lies on P4 on purpose, for the case with a repeated point.
    for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y10", "P3 = X20, Y0", "P4 = X30, Y10", "P5 = X30, Y10"})
        ASSERT_EQ(executar(linha), 0) << linha;
    struct Caso {
        const char* instrucao;
        int32_t minimo, maximo;
        const char* nome;
        bool tudoRetas;
    } casos[] = {
        {"PF1, POLIARC, P1, P2, P3, P4", 4, 6, "POLIARC", false},
        {"PF1, POLIARC, P1, P2, P3, P4, TI0.05", 4, 6, "POLIARC", false},
        {"PF1, SPLINE, P1, P2, P3, P4", 1, 100, "SPLINE", false},
        {"PF1, POLILINE, P1, P2, P3, P4", 3, 3, "POLILINE", true},
        {"PF1, POL, P1, P2, P3, P4", 3, 3, "POL", true},
        // A repeated point adds no line of length 0.
        {"PF1, POLILINE, P1, P2, P4, P5", 2, 2, "POLILINE", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instrucao);
        // Each case stores PF1 afresh, so the previous case's profile must be gone or it could
        // satisfy the checks below.
        limparPerfis();
        ASSERT_EQ(executar(c.instrucao), 0);
        ASSERT_TRUE(existePerfil(1));
        Perfil p = perfil(1);
        EXPECT_EQ(p.nome, c.nome);
        EXPECT_GE(p.elementosAtivos, c.minimo);
        EXPECT_LE(p.elementosAtivos, c.maximo);
        for (int32_t i = 0; i < p.elementosAtivos; ++i)
            if (c.tudoRetas) EXPECT_EQ(p.elementos[static_cast<size_t>(i)].tipo, tipoReta);
        EXPECT_LT(calcularDistanciaEntrePontos(extremo(p.elementos[0], 1), criarPontoXYZ(0, 0, 0)), 1e-6);
    }
}

TEST_F(CurvasPontos, PointStatementFailuresReportAndStoreNothing) {
    for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y10", "P3 = X20, Y0", "P4 = X30, Y10"})
        ASSERT_EQ(executar(linha), 0) << linha;
    struct Caso {
        const char* instrucao;
        float mensagem;  // the message with its sub-code; -1 any
        const char* texto1;
        const char* texto2;
    } casos[] = {
        {"PF1, POLIARC, P1, P2", 113, "PF1, POLIARC, P1, P2", ""},
        {"PF1, SPLINE, P1, P2, P3", 47.1f, "PF1, SPLINE, P1, P2, P3", nullptr},
        {"PF1, POLILINE, P1, P2, P3, TI0.05", 113, "PF1, POLILINE, P1, P2, P3, TI0.05", "TI0.05"},
        {"PF1, POLIARC, P1, P2, R5", 113, "PF1, POLIARC, P1, P2, R5", "R5"},
        {"PF1, POLIARC, P1, P2, P99", -1, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instrucao);
        responderCaixa(1);
        // Clears the error left by the previous case, so that the checks below see only what this
        // statement reported.
        limparErro("");
        EXPECT_NE(executar(c.instrucao), 0);
        if (c.mensagem > 0) EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        else EXPECT_NE(ultimoErro.numeroErro, 0);
        // A null text in a case means that text is not compared.
        if (c.texto1) EXPECT_EQ(ultimoErro.textoErro1, c.texto1);
        if (c.texto2) EXPECT_EQ(ultimoErro.textoErro2, c.texto2);
        // Profiles are not cleared between cases, so this also shows that no earlier failure
        // stored anything.
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    }
    // Fewer than two points: nothing stored, nothing reported.
    limparErro("");
    EXPECT_EQ(executar("PF1, POLILINE, P1"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
}

TEST_F(CurvasPontos, TangentCircleCurvesJoinTangentlyAndCloseWithAFillet) {
    for (const char* linha : {"P1 = X10, Y0", "P2 = X0, Y10", "P3 = X-10, Y0", "P4 = X0, Y-10", "P5 = X5, Y0",
                              "P6 = X20, Y0", "P7 = X20, Y7"})
        ASSERT_EQ(executar(linha), 0) << linha;
    // Four points on a circle: one arc continued by tangent arcs.
    ASSERT_EQ(executar("PF1, TCC, P1, P2, P3, P4"), 0);
    // Taken by value because its element count is compared again at the end, after PF2 to PF4 have
    // been stored.
    Perfil p = perfil(1);
    EXPECT_EQ(p.nome, "TCC");
    ASSERT_GE(p.elementosAtivos, 2);
    for (int32_t i = 0; i < p.elementosAtivos; ++i) EXPECT_EQ(p.elementos[static_cast<size_t>(i)].tipo, tipoCirculo);
    esperarCadeiaTangente(p, false);
    EXPECT_LT(calcularDistanciaEntrePontos(extremo(p.elementos[0], 1), criarPontoXYZ(10, 0, 0)), 1e-6);
    EXPECT_LT(calcularDistanciaEntrePontos(extremo(p.elementos[static_cast<size_t>(p.elementosAtivos) - 1], 2),
                                           criarPontoXYZ(0, -10, 0)),
              1e-6);
    // The same list closed: a closed profile, its last element a fillet.
    ASSERT_EQ(executar("PF2, TCC, P1, P2, P3, P4, P1"), 0);
    Perfil q = perfil(2);
    EXPECT_TRUE(testarPerfilFechado(q));
    esperarCadeiaTangente(q, true, 0.01);
    // Checks P1, P2 and P3: x = 0 selects (0, 10), the other two lie on y = 0. Nearness to an
    // element is enough, as the joins of the closed curve need not fall on the points.
    for (double x : {10.0, 0.0, -10.0}) EXPECT_TRUE(passaPorPerto(q, criarPontoXYZ(x, x == 0 ? 10 : 0, 0))) << x;
    // Three points in a row: one line from the first to the third.
    ASSERT_EQ(executar("PF3, TCC, P5, P1, P6"), 0);
    Perfil r = perfil(3);
    ASSERT_EQ(r.elementosAtivos, 1);
    EXPECT_EQ(r.elementos[0].tipo, tipoReta);
    EXPECT_LT(calcularDistanciaEntrePontos(extremo(r.elementos[0], 2), criarPontoXYZ(20, 0, 0)), 1e-6);
    // A tolerance item changes nothing.
    ASSERT_EQ(executar("PF4, TCC, P1, P2, P3, P4, TI0.05"), 0);
    EXPECT_EQ(perfil(4).elementosAtivos, p.elementosAtivos);
}

// Direction of travel where an element passes through the point `p`, from
// the element's carrier alone: the chord of a line, the perpendicular of the
// radius of an arc turned by the radius's sign.
std::pair<double, double> direcaoNoPonto(const Elemento& e, const Elemento& p) {
    if (e.tipo == tipoReta) {
        const Elemento a = extremo(e, 1), b = extremo(e, 2);
        const double n = std::hypot(b.x - a.x, b.y - a.y);
        return {(b.x - a.x) / n, (b.y - a.y) / n};
    }
    // The turn is taken at the actual point and not from the stored start and end angles. With
    // centre (0, 0), point (10, 0) and a positive radius the result is (0, 1). The point must not
    // coincide with the centre, or the division has no meaning.
    const double vx = p.x - e.x, vy = p.y - e.y, n = std::hypot(vx, vy), s = e.raio > 0 ? 1 : -1;
    return {-vy / n * s, vx / n * s};
}

TEST_F(CurvasPontos, ClosedTangentCircleCurvesHaveNoCornerAtAnyJoin) {
    // Four or five points on no common circle: consecutive arcs run on in one
    // direction, and the closing fillet meets the last and the first element
    // where it touches them.
    const std::vector<std::vector<std::pair<double, double>>> listas = {
        {{50, -20}, {120, 50}, {40, 90}, {-30, 40}},
        {{0, 0}, {80, -20}, {110, 40}, {40, 100}, {-30, 60}},
        // Clockwise: circles through three points turn their own way, and
        // each one must still run on in the direction of the one before.
        {{0, 0}, {10, 10}, {20, 0}, {0, -10}},
    };
    for (const auto& xy : listas) {
        // Each list defines its points again from P1, so the point table is put back to its single
        // entry at index 0 and the count to 0; no point of a longer list can then linger into a
        // shorter one.
        documentoAtual.tabelaPontos.assign(1, Elemento{});
        documentoAtual.numPontos = 0;
        std::string linha = "PF5, TCC";
        for (size_t i = 0; i < xy.size(); ++i) {
            // The coordinates are whole numbers; the cast makes the statement read X50 instead of
            // X50.000000.
            ASSERT_EQ(executar("P" + std::to_string(i + 1) + " = X" + std::to_string(static_cast<int>(xy[i].first)) +
                               ", Y" + std::to_string(static_cast<int>(xy[i].second))),
                      0);
            linha += ", P" + std::to_string(i + 1);
        }
        // Repeating P1 at the end is what makes the curve closed, as in PF5, TCC, P1, P2, P3, P4,
        // P1.
        linha += ", P1";
        SCOPED_TRACE(linha);
        ASSERT_EQ(executar(linha), 0);
        const Perfil& q = perfil(5);
        ASSERT_GE(q.elementosAtivos, 3);
        // The closure check gets its own copy, so the elements measured below stay as they were
        // stored.
        Perfil copia = q;
        EXPECT_TRUE(testarPerfilFechado(copia));
        for (int32_t i = 0; i < q.elementosAtivos; ++i) {
            const Elemento& a = q.elementos[static_cast<size_t>(i)];
            // The modulo pairs the last element with element 0, so n elements give n joins and the
            // closing one is checked like the rest.
            const Elemento& b = q.elementos[static_cast<size_t>((i + 1) % q.elementosAtivos)];
            const Elemento fimA = extremo(a, 2), inicioB = extremo(b, 1);
            EXPECT_LT(calcularDistanciaEntrePontos(fimA, inicioB), 1e-9) << "join " << i;
            // Each end lies on its own element's carrier.
            if (a.tipo == tipoCirculo) EXPECT_NEAR(std::hypot(fimA.x - a.x, fimA.y - a.y), std::fabs(a.raio), 1e-9);
            if (b.tipo == tipoCirculo)
                EXPECT_NEAR(std::hypot(inicioB.x - b.x, inicioB.y - b.y), std::fabs(b.raio), 1e-9);
            auto [ax, ay] = direcaoNoPonto(a, fimA);
            auto [bx, by] = direcaoNoPonto(b, inicioB);
            // Far stricter than the chain helper: a cosine within 1e-9 of 1 allows a turn of only
            // about 4.5e-5 radians.
            EXPECT_NEAR(ax * bx + ay * by, 1, 1e-9) << "join " << i;
        }
    }
}

}  // namespace

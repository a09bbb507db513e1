// The standard shapes of PF: rectangles, circles and oblongs built from their
// statements, the failures that leave the tables as they were, the routines
// that append to a profile under construction and the composed statements.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/funcoes_formula.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/formas_padrao.h"

using plataforma::roteiro::responderCaixa;

namespace {

// Runs PF statements as text and compares the profiles they leave in the document with numbers
// worked out by hand. The fixture first defines two points and a circle, which the statements name
// as centre, corner or source of a diameter. Most expectations sit in tables of cases handed to
// shared checkers, while the circle, origin and unit tests read elements and extents directly.
// Origin, unit and diameter factor are global state that outlives a statement, so a test that
// changes one sets it back before the next expectation that depends on it. The later tests turn
// dialog answers into statements and stored statements back into answers.
class Formas : public AmbientePerfis {
protected:
    // A fatal failure here makes the test framework skip the test body, so no case runs against
    // missing geometry. P1 lies on the origin and P3 off it, so a shape that ignores its point
    // shows up with P3.
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* linha : {"P1 = X0, Y0", "P3 = X10, Y5", "C7 = X5, Y5, R12"})
            ASSERT_EQ(executar(linha), 0) << linha;
    }
    void TearDown() override {
        AmbientePerfis::TearDown();
    }
};

TEST_F(Formas, StatementsBuildTheirProfiles) {
    // Each corner rounded with radius r loses (4 - pi) / 4 * r^2, so four of them with r = 10 take
    // 85.84 from 100 x 50 and leave 4914.16.
    const double r10 = 5000 - (4 - piSistema) * 100;
    // Element types in chain order: 2 is a straight line and 3 an arc.
    const std::vector<int32_t> quatroRetas{2, 2, 2, 2}, oblongo{2, 3, 2, 3};
    // After the types come the start and end of the first element, then the signed area: B-100
    // runs clockwise and gives -5000. PFRET puts its corner on the point, RET its centre. With
    // both R5 and CH3 the chamfer wins, and four triangles of 4.5 take 18 away. SLOT, C7, B30
    // takes diameter 24 from C7: 30 * 24 = 720 plus the circle's 144 pi, with the first edge from
    // 5 - 15 to 5 + 15.
    const CasoForma casos[] = {
        {"PF1, PFRET, B100, H50, P3", 1, quatroRetas, 10, 5, 110, 5, 5000, "PFRET"},
        {"PF1, PFRET, B100, H50, A0, P3, R10", 1, {2, 3, 2, 3, 2, 3, 2, 3}, 20, 5, 100, 5, r10, "PFRET"},
        {"PF1, PFRET, B100, H50, P3, CH10", 1, {2, 2, 2, 2, 2, 2, 2, 2}, 20, 5, 100, 5, 4800, "PFRET"},
        // The short edges have no length: two half circles and the long edges.
        {"PF1, PFRET, B20, H50, R10, P3", 1, {3, 2, 3, 3, 2, 3}, 20, 5, 30, 15, 1000 - (4 - piSistema) * 100, "PFRET"},
        {"PF1, PFRET, B20, H50, R10, A30, P3", 1, {3, 2, 3, 3, 2, 3}, 18.660254, 10, 22.320508, 23.660254,
         1000 - (4 - piSistema) * 100, "PFRET"},
        {"PF1, PFRET, B-100, H50, P3", 1, quatroRetas, 10, 5, -90, 5, -5000, "PFRET"},
        {"PF1, PFRET, B100, H50, R5, CH3, P3", 1, {2, 2, 2, 2, 2, 2, 2, 2}, 13, 5, 107, 5, 5000 - 18, "PFRET"},
        {"PF7, pfret, b10, h10, A0, , R2", 7, {2, 3, 2, 3, 2, 3, 2, 3}, 2, 0, 8, 0, 100 - (4 - piSistema) * 4, "PFRET"},
        {"PF7, pfret, b10, h10", 7, quatroRetas, 0, 0, 10, 0, 100, "PFRET"},
        {"PF2, RET, B100, H50, X0, Y0, A30", 2, quatroRetas, -30.801270, -46.650635, 55.801270, 3.349365, 5000,
         "RET"},
        // A circle is two half circles on its centre joined by chords 0.00008
        // long: the area of the circle itself.
        {"PF1, CIR, D20, ", 1, oblongo, -0.00004, -10, 0.00004, -10, piSistema * 100, "CIR"},
        {"PF1, CIR, D20, P1", 1, oblongo, -0.00004, -10, 0.00004, -10, piSistema * 100, "CIR"},
        {"PF2, SLOT, B30, D10, A0, P1", 2, oblongo, -15, -5, 15, -5, 300 + piSistema * 25, "SLOT"},
        {"PF3, CIR, C7", 3, oblongo, 4.99996, -7, 5.00004, -7, piSistema * 144, "CIR"},
        {"PF3, CIR, C7, D10", 3, oblongo, 4.99996, 0, 5.00004, 0, piSistema * 25, "CIR"},
        // C resets the base; a base written after it counts.
        {"PF4, SLOT, B30, C7", 4, oblongo, 4.99996, -7, 5.00004, -7, piSistema * 144, "SLOT"},
        {"PF4, SLOT, C7, B30", 4, oblongo, -10, -7, 20, -7, 720 + piSistema * 144, "SLOT"},
        {"PF5, SLOT, B30, D10, X100, Y50", 5, oblongo, 85, 45, 115, 45, 300 + piSistema * 25, "SLOT"},
        {"PF5, SLOT, B30, D10, X100", 5, oblongo, -15, -5, 15, -5, 300 + piSistema * 25, "SLOT"},
        {"PF6, SLOT, B-5, D10, P1", 6, oblongo, -0.00004, -5, 0.00004, -5, piSistema * 25, "SLOT"},
        {"PF6, SLOT, B20, D10, A90, P1", 6, oblongo, 5, -10, 5, 10, 200 + piSistema * 25, "SLOT"},
    };
    for (const CasoForma& caso : casos) conferirForma(caso);
}

// A circle's four elements measured against the circle itself: both half
// circles on its centre with its radius, every element's ends on the circle
// and meeting the next element's, the joining chords 0.00008 long and the
// first one starting 0.00004 behind the axis of the shape's direction (its
// angle plus the origin's). A circle narrower than the chord keeps the
// oblong's form of two halves apart, still closed.
TEST_F(Formas, ACircleHasBothHalvesOnItsCentreAndEveryEndOnTheCircle) {
    struct Caso {
        std::vector<const char*> linhas;
        double cx, cy, r, direcaoGraus;
    };
    // The fourth case places its centre through the origin: X10 turned by 90 degrees becomes 10
    // along Y from (100, 0), which gives (100, 10). Its closing O0 keeps that origin from moving
    // the circles after it.
    const Caso casos[] = {
        {{"PF1, CIR, D20, P1"}, 0, 0, 10, 0},
        {{"PF2, CIR, C7"}, 5, 5, 12, 0},
        {{"PF3, SLOT, B-5, D10, A30, X100, Y50"}, 100, 50, 5, 30},
        {{"O1 = X100, Y0, A90", "PF4, CIR, D30, X10, Y0", "O0"}, 100, 10, 15, 90},
        {{"PF5, CIR, D0.002, X-3, Y7"}, -3, 7, 0.001, 0},
        {{"PF6, CIR, D2000, X0, Y0"}, 0, 0, 1000, 0},
    };
    // Half of the 0.00008 chord, the same offset as the -0.00004 and 0.00004 in the table of the
    // previous test.
    constexpr double meiaCorda = 0.00004;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linhas.back());
        for (const char* linha : caso.linhas) ASSERT_EQ(executar(linha), 0) << linha;
        // The highest number is the profile just built only because the cases number theirs in
        // rising order. A new case with a lower number would check an older profile again.
        const int32_t n = documentoAtual.maiorNumeroPerfil;
        Perfil p = perfil(n);
        ASSERT_EQ(p.elementosAtivos, 4);
        // Ends on the circle to a few units of the last place of the coordinates.
        const double precisao = 1e-14 * (std::fabs(caso.cx) + std::fabs(caso.cy) + caso.r) * 8;
        for (int32_t i = 0; i < 4; ++i) {
            const Elemento& e = p.elementos[static_cast<size_t>(i)];
            EXPECT_EQ(e.tipo, i % 2 == 0 ? tipoReta : tipoCirculo) << i;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            obterCoordenadasDoElemento(1, e, x1, y1);
            obterCoordenadasDoElemento(2, e, x2, y2);
            // The tolerance grows with the coordinates: for C7 it is 1e-14 * (5 + 5 + 12) * 8,
            // about 1.8e-12, and for D2000 8e-11.
            EXPECT_NEAR(std::hypot(x1 - caso.cx, y1 - caso.cy), caso.r, precisao) << i;
            EXPECT_NEAR(std::hypot(x2 - caso.cx, y2 - caso.cy), caso.r, precisao) << i;
            double xs = 0, ys = 0;
            // The modulo compares the last element with the first, so this also proves that the
            // chain closes.
            obterCoordenadasDoElemento(1, p.elementos[static_cast<size_t>((i + 1) % 4)], xs, ys);
            EXPECT_NEAR(std::hypot(xs - x2, ys - y2), 0, precisao) << i;
            if (e.tipo == tipoCirculo) {
                EXPECT_NEAR(e.x, caso.cx, precisao) << i;
                EXPECT_NEAR(e.y, caso.cy, precisao) << i;
                // The sign of the radius holds the turning sense, so only its size is compared.
                EXPECT_NEAR(std::fabs(e.raio), caso.r, precisao) << i;
            } else {
                EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 2 * meiaCorda, 1e-10) << i;
            }
        }
        double x = 0, y = 0;
        obterCoordenadasDoElemento(1, p.elementos[0], x, y);
        const double t = caso.direcaoGraus * piSistema / 180;
        // The dot product with the direction (cos t, sin t) gives the start's position along the
        // shape's axis. For the first case the start (-0.00004, -10) with t = 0 gives -0.00004.
        EXPECT_NEAR((x - caso.cx) * std::cos(t) + (y - caso.cy) * std::sin(t), -meiaCorda, 1e-10);
        // The allowance follows the square of the radius, about 0.001 for r = 1000, and the added
        // 1 keeps it from vanishing for r = 0.001.
        EXPECT_NEAR(areaExataPerfil(p), piSistema * caso.r * caso.r, 1e-9 * (1 + caso.r * caso.r));
    }
    // Too small to be stored, but the sketch's preview builds it while the
    // cursor passes the centre.
    Perfil pequeno;
    construirCirculoOblongo(criarPontoXYZ(1, 1, 0), 0.00005, 0.00005, 0, pequeno, 0);
    ASSERT_EQ(pequeno.elementosAtivos, 4);
    // A chain of four elements could still hold a NaN, so every stored coordinate, radius and
    // angle is tested.
    for (const Elemento& e : pequeno.elementos)
        for (double v : {e.x, e.y, e.raio, e.inicio, e.fim}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(testarPerfilFechado(pequeno));
}

TEST_F(Formas, ShapesFollowTheOriginAndTheUnit) {
    ASSERT_EQ(executar("O1 = X100, Y0, A90"), 0);
    ASSERT_EQ(executar("PF1, RET, B20, H10, X0, Y0"), 0);
    // The 20 x 10 rectangle is centred on (100, 0) and turned by 90 degrees, so its width runs
    // along Y: X spans 100 - 5 to 100 + 5 and Y -10 to 10.
    EXPECT_NEAR(perfil(1).xMin, 95, 1e-9);
    EXPECT_NEAR(perfil(1).yMin, -10, 1e-9);
    EXPECT_NEAR(perfil(1).xMax, 105, 1e-9);
    EXPECT_NEAR(perfil(1).yMax, 10, 1e-9);
    // With the origin still turned, B would run along Y and xMax would no longer show the scaled
    // width.
    ASSERT_EQ(executar("O0"), 0);
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("PF2, PFRET, B2, H1, R0.25, P1"), 0);
    // Widths, heights and corner radii all scale: 2 * 25.4 = 50.8, 1 * 25.4 = 25.4 and 0.25 * 25.4
    // = 6.35.
    EXPECT_NEAR(perfil(2).xMax, 50.8, 1e-9);
    EXPECT_NEAR(perfil(2).yMax, 25.4, 1e-9);
    EXPECT_NEAR(perfil(2).elementos[1].raio, 6.35, 1e-9);
    ASSERT_EQ(executar("PF3, CIR, D1, X1, Y1"), 0);
    EXPECT_NEAR(perfil(3).elementos[1].x, 25.4, 1e-4);
    EXPECT_NEAR(perfil(3).elementos[1].raio, 12.7, 1e-9);
    // Left at 25.4, the unit would also scale the measures of the statements below.
    parametrosSistema.fatorUnidade = 1;
    // Diameter programming halves the rectangle's Y; the circle reads Y as written.
    parametrosSistema.fatorRaioDiametro = 0.5;
    ASSERT_EQ(executar("PF4, PFRET, B10, H10, X0, Y20"), 0);
    // The rectangle's corner moves to 20 * 0.5 = 10, while the circle of radius 1 below keeps its
    // centre at 20 and so starts at 19.
    EXPECT_NEAR(perfil(4).yMin, 10, 1e-9);
    ASSERT_EQ(executar("PF5, CIR, D2, X0, Y20"), 0);
    EXPECT_NEAR(perfil(5).yMin, 19, 1e-9);
    parametrosSistema.fatorRaioDiametro = 1;
}

TEST_F(Formas, WithoutNumberTheFirstFreeNumberAndWithZeroLooseElements) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10"), 0);
    // PF1 is taken, so the statement without a number gets 2.
    ASSERT_EQ(executar("PF, PFRET, B100, H50"), 0);
    ASSERT_TRUE(existePerfil(2));
    EXPECT_EQ(perfil(2).nome, "PFRET");
    EXPECT_NEAR(calcularAreaPerfil(perfil(2)), 5000, 1e-6);

    ASSERT_EQ(executar("PF0, CIR, D4, P3"), 0);
    EXPECT_FALSE(existePerfil(3));
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 2);
    // The fixture defines only C7 and the two rectangles have no arcs, so circle 1 must come from
    // the loose elements of PF0.
    const Elemento c = obterElementoPLC(tipoCirculo, 1, false);
    EXPECT_EQ(c.tipo, tipoCirculo);
    EXPECT_NEAR(std::fabs(c.raio), 2, 1e-9);
}

TEST_F(Formas, FailuresReportAndLeaveTheTablesUnchanged) {
    // PF1 exists beforehand, so most cases below aim at a profile that a failed statement could
    // overwrite.
    ASSERT_EQ(executar("PF1, PFRET, B10, H10"), 0);
    // B19 with R10 fails because two corners need 20 along the short edge, while B20 is just
    // enough in the table of built shapes. An unknown word is reported as it was written. In the
    // last case the area alone would be 1e400, beyond the largest double of about 1.8e308.
    const CasoFalhaForma casos[] = {
        {"PF1, PFRET, B19, H50, R10, P3", 51, ""},
        {"PF1, PFRET, B100, H50, K5", 113, "K5"},
        {"PF1, PFRET, B100, H50, P99", 1, nullptr},
        {"PF1, PFRET, B100, H50, R0", -1, nullptr},
        {"PF1, PFRET, B100, H0", 51, ""},
        {"PF1, CIR, D20, C99", 1, nullptr},
        {"PF1, CIR, D20, P99", 1, nullptr},
        {"PF1, SLOT, B30, H5", 113, "H5"},
        {"PF1, hiperbole, B10", 113, "hiperbole"},
        {"PF1, ELIP, B10", 51, ""},
        {"PF2000000, PFRET, B10, H10", 2, nullptr},
        // Measures beyond the range of the numbers give no profile.
        {"PF1, SLOT, B1e308, D1e308, A45", 51, nullptr},
        {"PF1, RET, B1e200, H1e200, R1e199", 51, nullptr},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
}

TEST_F(Formas, AppendedArcsTakeTheShortWayAndFailedAppendsAddNothing) {
    Perfil p;
    // The centre comes first, then start and end. From (10, 0) to (0, -10) the short way is a
    // clockwise quarter, hence radius -10; towards (0, 10) it is counter-clockwise and positive.
    EXPECT_EQ(acrescentarArcoPorCentro(pontoPerfil(0, 0), pontoPerfil(10, 0), pontoPerfil(0, -10), p), 0);
    ASSERT_EQ(p.elementosAtivos, 1);
    EXPECT_NEAR(p.elementos[0].raio, -10, 1e-9);
    EXPECT_TRUE(p.elementos[0].definicao.empty());
    EXPECT_EQ(acrescentarArcoPorCentro(pontoPerfil(0, 0), pontoPerfil(10, 0), pontoPerfil(0, 10), p), 0);
    ASSERT_EQ(p.elementosAtivos, 2);
    EXPECT_NEAR(p.elementos[1].raio, 10, 1e-9);

    // Coinciding ends give a line no direction (27) and three points in a row have no circle
    // through them (26). The count must stay at 2 after both.
    EXPECT_EQ(acrescentarRetaTangente(pontoPerfil(1, 1), pontoPerfil(1, 1), p), 27);
    EXPECT_EQ(acrescentarArcoTresPontos(pontoPerfil(0, 0), pontoPerfil(1, 1), pontoPerfil(2, 2), p), 26);
    EXPECT_EQ(p.elementosAtivos, 2);
    // An append does not ask for a joined chain: this line starts at (0, 0) although the arc
    // before it ended at (0, 10).
    EXPECT_EQ(acrescentarRetaTangente(pontoPerfil(0, 0), pontoPerfil(5, 0), p), 0);
    EXPECT_EQ(acrescentarArcoTresPontos(pontoPerfil(10, 0), pontoPerfil(0, 10), pontoPerfil(-10, 0), p), 0);
    ASSERT_EQ(p.elementosAtivos, 4);
    double x = 0, y = 0;
    obterCoordenadasDoElemento(2, p.elementos[3], x, y);
    EXPECT_NEAR(x, -10, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(p.elementos[3].raio, 10, 1e-9);
}

TEST_F(Formas, ComposedStatementsRunAsTheyRead) {
    // Slots 1 to 6 hold width, height, angle, point, radius and chamfer. The empty name becomes
    // the first free number, and the empty angle is written as A0.
    std::vector<std::string> r{"", "100", "50", "", "P3", "", "5"};
    const std::string ret = comporLinhaPFRET(r, 1);
    EXPECT_EQ(ret, "PF1, PFRET, B100, H50, A0, P3, CH5");
    // The chamfer 5 stays in slot 6, yet the line below has only R4: a radius takes precedence
    // over a chamfer.
    r[5] = "4";
    r.resize(21);
    // The mark in slot 20 asks for loose geometry, so the line begins with PF0. The array has to
    // be resized first, as it had only seven slots.
    r[20] = "#";
    EXPECT_EQ(comporLinhaPFRET(r, 13), "PF0, RET, B100, H50, A0, P3, R4");
    std::vector<std::string> c{"", "20", "P1"};
    EXPECT_EQ(comporLinhaPFCIR(c), "PF1, CIR, D20, P1");
    std::vector<std::string> o{"PF9", "30", "10", "", "P1"};
    EXPECT_EQ(comporLinhaPFOBL(o), "PF9, SLOT, B30, D10, A0, P1");
    // Composing stores nothing, which is why the circle line above also got PF1. Only here do
    // profiles 1 and 9 come into being.
    for (const std::string& linha : {ret, comporLinhaPFOBL(o)}) EXPECT_EQ(executar(linha), 0) << linha;
    EXPECT_TRUE(existePerfil(1));
    EXPECT_TRUE(existePerfil(9));
}

}  // namespace

namespace {

TEST_F(Formas, StoredLinesFillTheAnswerArraysOfTheirDialogs) {
    const auto ret = lerRespostasPFRET("PF0, RET, B40, H20, P7, R2");
    ASSERT_EQ(ret.size(), 21u);
    EXPECT_EQ(ret[1], "40");
    EXPECT_EQ(ret[2], "20");
    EXPECT_EQ(ret[4], "P7");
    EXPECT_EQ(ret[5], "2");
    EXPECT_EQ(ret[20], "#");
    // The reader passes over the unknown K4, although running a statement with such a word fails
    // with error 113.
    const auto xy = lerRespostasPFRET("PF12, PFRET, b10, h5, x-2.5, y3, ch1, K4");
    EXPECT_EQ(xy[0], "PF12");
    // X and Y are joined into one point answer, where a minus sign takes the place of the leading
    // blank. A missing Y is read as 0, as the X7 line below shows.
    EXPECT_EQ(xy[4], "(-2.5,  3)");
    EXPECT_EQ(xy[6], "1");
    EXPECT_TRUE(xy[20].empty());
    const auto x = lerRespostasPFRET("PF12, PFRET, B10, H5, X7");
    EXPECT_EQ(x[4], "( 7,  0)");
    const auto cir = lerRespostasPFCIR("PF3, CIR, D20, P1, X5, Y5");
    EXPECT_EQ(cir[1], "20");
    // The named point is kept even though X5 and Y5 follow it.
    EXPECT_EQ(cir[2], "P1");
    const auto obl = lerRespostasPFOBL("PF4, SLOT, B30, D10, A45, P3");
    EXPECT_EQ(obl[1], "30");
    EXPECT_EQ(obl[2], "10");
    EXPECT_EQ(obl[3], "45");
    EXPECT_EQ(obl[4], "P3");
    // What the dialog shows is what the builder writes back.
    auto volta = lerRespostasPFOBL("PF4, SLOT, B30, D10, A45, P3");
    EXPECT_EQ(comporLinhaPFOBL(volta), "PF4, SLOT, B30, D10, A45, P3");
}

}  // namespace

namespace {

TEST_F(Formas, LinkStatementListsTheProfilesWithItsOptions) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10"), 0);
    // The new profile gets the first free number, 2. The list is not checked against the tables:
    // PF3 does not exist, and PF2 is the result itself.
    EXPECT_EQ(comporLinhaCONCPF("PF1,PF2,PF3", true, true, true), "PF2, PFC, PF1, SI,PF2, SI,PF3, DEL");
    // SI is placed at the commas of the list, so a list separated by blanks passes through
    // unchanged even with the second option on.
    EXPECT_EQ(comporLinhaCONCPF("PF1 PF2", false, true, false), "PF2, PF1 PF2");
}

}  // namespace

// Booleans of profiles: areas of unions, differences and intersections
// against analytic values measured by an independent formula, and the SUM
// form of PF with its numbering, deletions and failures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/inversao.h"
#include "support/codigos_teste.h"

namespace {

// Exercises the combination of profiles at three levels: one pair through combinarDoisPerfis, a
// whole list through combinarListaBooleana, and the SUM statement that stores its result in the
// document. The signs of the operands choose the operation, and each operand must run in the sense
// of its sign before it is combined. Results are judged by signed area, by bounds, by loop count
// and, for lists, by the distance between outlines. The list results are held to passoAPasso,
// which folds the same operands one by one.
constexpr double pi = 3.14159265358979323846;

// Turns the copy so that its area has the sign of sinal: a clockwise square of area -100 asked for
// with 1 gives a negative product and is reversed. An empty profile, with area 0, passes through
// unchanged.
Perfil orientado(Perfil p, int32_t sinal) {
    if (calcularAreaPerfil(p) * sinal < 0) inverterSentidoPerfil(p);
    return p;
}

Perfil circulo(double cx, double cy, double r) { return perfilDe({arco(cx, cy, r, 0, 360)}); }

struct CasoBooleana {
    const char* nome;
    Perfil a, b;
    double uniao, diferenca, intersecao;  // absolute areas; 0 = empty
    int32_t lacosDiferenca;
};

}  // namespace

class Booleanas : public AmbientePerfis {};

TEST_F(Booleanas, AreasMatchTheAnalyticValuesForSquaresArcsAndTouchingEdges) {
    // The common area of two circles of radius 10 with centres 10 apart: 2 r² acos(d / 2r) - (d /
    // 2) sqrt(4r² - d²), about 209.44 - 86.60 = 122.84.
    const double lente = 2 * 100 * std::acos(0.5) - 5 * std::sqrt(300.0);
    const std::vector<CasoBooleana> casos = {
        {"overlapping squares", quadrado(0, 0, 10), quadrado(5, 5, 10), 175, 75, 25, 1},
        {"squares sharing an edge", quadrado(0, 0, 10), quadrado(10, 0, 10), 200, 100, 0, 1},
        {"square on part of an edge, inside",
         poligonoFechado({{0, 0}, {20, 0}, {20, 10}, {0, 10}}), quadrado(10, 0, 10), 200, 100, 100, 1},
        {"square inside square", quadrado(0, 0, 10), quadrado(4, 4, 2), 100, 96, 4, 2},
        {"disjoint squares", quadrado(0, 0, 10), quadrado(20, 0, 10), 200, 100, 0, 1},
        {"circle on a square corner", quadrado(0, 0, 10), circulo(0, 0, 5), 100 + 25 * pi * 3 / 4,
         100 - 25 * pi / 4, 25 * pi / 4, 1},
        {"two circles", circulo(0, 0, 10), circulo(10, 0, 10), 200 * pi - lente, 100 * pi - lente, lente, 1},
        {"circle touching a square from outside", quadrado(0, 0, 10), circulo(15, 5, 5), 100 + 25 * pi, 100, 0, 1},
    };
    for (const CasoBooleana& c : casos) {
        SCOPED_TRACE(c.nome);
        struct Passo {
            int32_t sa, sb;
            double area;
            int32_t lacos;
        };
        // Signs 1,1 give the union, 1,-1 the first less the second, and -1,-1 the common part. A
        // loop count of 0 means the count is not checked.
        for (const Passo& passo : {Passo{1, 1, c.uniao, 0}, Passo{1, -1, c.diferenca, c.lacosDiferenca},
                                   Passo{-1, -1, c.intersecao, 1}}) {
            SCOPED_TRACE(std::to_string(passo.sa) + "," + std::to_string(passo.sb));
            const Perfil r = combinarDoisPerfis(orientado(c.a, passo.sa), orientado(c.b, passo.sb), passo.sa, passo.sb);
            std::vector<Perfil> lacos;
            // An empty result may have no elements at all or leave a remainder whose area cancels
            // out, so the total is checked instead of splitting it into loops.
            if (passo.area == 0) {
                double total = 0;
                if (r.elementosAtivos > 0) total = areaExata(r);
                EXPECT_NEAR(total, 0, 1e-6);
                continue;
            }
            ASSERT_TRUE(separarLacos(r, lacos));
            if (passo.lacos > 0) EXPECT_EQ(static_cast<int32_t>(lacos.size()), passo.lacos);
            double total = 0;
            // Loops are summed with their signs, so a hole takes its area away: the square inside
            // a square gives 100 - 4 = 96.
            for (const Perfil& laco : lacos) total += areaExata(laco);
            // The union and the difference keep the first operand's sense,
            // the intersection (both negative) runs clockwise.
            EXPECT_NEAR(total, passo.sa > 0 ? passo.area : -passo.area, 1e-3);
        }
    }
}

TEST_F(Booleanas, StatementStoresUnionDifferenceHoleAndIntersection) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B10, H10, X5, Y5",
                              "PF3, PFRET, B2, H2, X4, Y4"})
        ASSERT_EQ(executar(linha), 0) << linha;
    // The squares overlap in a 5 by 5 corner, hence 100 + 100 - 25 = 175 here, 100 - 25 = 75 for
    // the difference, and 25 for the common part, which is stored clockwise and so measures -25.
    ASSERT_EQ(executar("PF5, SUM, PF1, PF2"), 0);
    EXPECT_NEAR(areaExata(perfil(5)), 175, 1e-9);
    ASSERT_EQ(executar("PF6 = SUM, PF1, -PF2"), 0);
    EXPECT_NEAR(areaExata(perfil(6)), 75, 1e-9);
    ASSERT_EQ(executar("PF7, SUM, -PF1, -PF2"), 0);
    EXPECT_NEAR(areaExata(perfil(7)), -25, 1e-9);
    // A hole: the last loop (the hole, clockwise) takes the target, the
    // outline the first free number.
    ASSERT_EQ(executar("PF8, SUM, PF1, PFI3"), 0);
    EXPECT_NEAR(areaExata(perfil(8)), -4, 1e-9);
    EXPECT_NEAR(areaExata(perfil(4)), 100, 1e-9);
    // Disjoint: both loops.
    ASSERT_EQ(executar("PF20, PFRET, B10, H10, X50, Y50"), 0);
    ASSERT_EQ(executar("PF21, SUM, PF1, PF20"), 0);
    // Numbers 1 to 8 are taken by now, so the second loop goes to 9. Only the sum of the two areas
    // is checked, which leaves open which square gets which number.
    EXPECT_TRUE(existePerfil(9));
    EXPECT_NEAR(areaExata(perfil(9)) + areaExata(perfil(21)), 200, 1e-9);
}

TEST_F(Booleanas, DeletionFailuresAndNothingStoredOnFailure) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B10, H10, X5, Y5",
                              "PF3, PFRET, B10, H10, X50, Y5", "PF4, PFRET, B10, H10, X60, Y60"})
        ASSERT_EQ(executar(linha), 0) << linha;
    // DEL removes the operands named before it: PF1 goes and PF2, named after it, stays. In the
    // next statement it stands last, so both operands go.
    ASSERT_EQ(executar("PF9, SUM, PF1, DEL, PF2"), 0);
    EXPECT_FALSE(existePerfil(1));
    EXPECT_TRUE(existePerfil(2));
    ASSERT_EQ(executar("PF10, SUM, PF9, PF2, DEL"), 0);
    EXPECT_FALSE(existePerfil(9));
    EXPECT_FALSE(existePerfil(2));
    struct Falha {
        const char* linha;
        int32_t mensagem;
    };
    // The last two lines are well formed but leave nothing: PF3 and PF4 lie apart, and PF3 less
    // itself is empty. They get two box answers, the others one.
    for (const Falha& f : {Falha{"PF11, SUM, PF3", 2}, Falha{"PF11, SUM, PF3, PF99", 61}, Falha{"PF11, SUM, PF3, XX4", 113},
                           Falha{"PF11, SUM, -PF3, -PF4", 107}, Falha{"PF11, SUM, PF3, -PF3", 107}}) {
        SCOPED_TRACE(f.linha);
        plataforma::roteiro::responderCaixa(1);
        if (f.mensagem == 107) plataforma::roteiro::responderCaixa(1);
        // The target's absence alone would miss a loop stored under another number, so the highest
        // number in use is compared as well.
        const int32_t antes = documentoAtual.maiorNumeroPerfil;
        EXPECT_NE(executar(f.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(f.mensagem));
        EXPECT_FALSE(existePerfil(11));
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes);
    }
}

// A profile whose elements are gone is an empty operand: the step gives the
// other operand as it stands (turned by its sign); two empty operands give
// nothing, and a number past the profiles in use still names nothing.
TEST_F(Booleanas, AnEmptiedOperandGivesTheOtherOperand) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B10, H10, X5, Y5",
                              "PF3, PFRET, B4, H4, X20, Y20"})
        ASSERT_EQ(executar(linha), 0) << linha;
    // PF3 still exists, so 2 stays within the numbers in use and names an empty operand. PF40 at
    // the end lies past them and fails with 61.
    ASSERT_EQ(executar("DEL, PF2"), 0);
    ASSERT_FALSE(existePerfil(2));
    struct Caso {
        const char* linha;
        int32_t alvo;
        double area;  // of the result, signed: counter-clockwise positive
        double xMin, yMin, xMax, yMax;
    };
    // The empty operand is passed over even between two negatives: -PF1 with -PF2 gives PF1
    // clockwise, area -100, not an empty common part. The bounds show that the surviving square
    // also kept its place.
    for (const Caso& c : {Caso{"PF5, SUM, PF1, PF2", 5, 100, 0, 0, 10, 10},
                          Caso{"PF6, SUM, PF2, PF3", 6, 16, 20, 20, 24, 24},
                          Caso{"PF7, SUM, PF2, -PF3", 7, -16, 20, 20, 24, 24},
                          Caso{"PF8, SUM, -PF1, -PF2", 8, -100, 0, 0, 10, 10}}) {
        SCOPED_TRACE(c.linha);
        ASSERT_EQ(executar(c.linha), 0);
        const Perfil& p = perfil(c.alvo);
        EXPECT_NEAR(areaExata(p), c.area, 1e-9);
        EXPECT_NEAR(p.xMin, c.xMin, 1e-9);
        EXPECT_NEAR(p.yMin, c.yMin, 1e-9);
        EXPECT_NEAR(p.xMax, c.xMax, 1e-9);
        EXPECT_NEAR(p.yMax, c.yMax, 1e-9);
    }
    EXPECT_TRUE(existePerfil(1));
    EXPECT_TRUE(existePerfil(3));
    plataforma::roteiro::responderCaixa(1);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF9, SUM, PF2, PF2"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 107);
    EXPECT_FALSE(existePerfil(9));
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF9, SUM, PF1, PF40"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 61);
}

namespace {

// The distance from (x, y) to an element, from its end points, centre and
// radius alone.
double distanciaAoElemento(double x, double y, const Elemento& e) {
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    // The nearer end is the answer for an arc when the point's direction falls outside its sweep,
    // and for a line of no length, where the projection would divide by zero.
    const double ate = std::min(std::hypot(x - a.x, y - a.y), std::hypot(x - b.x, y - b.y));
    if (e.tipo != tipoCirculo) {
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        if (l2 == 0) return ate;
        const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0);
        return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
    }
    // On the arc when the angle lies between the ends in the arc's sense.
    const double r = std::fabs(e.raio);
    const double a1 = std::atan2(a.y - e.y, a.x - e.x), a2 = std::atan2(b.y - e.y, b.x - e.x);
    const double t = std::atan2(y - e.y, x - e.x);
    auto giro = [](double de, double ate2) { return std::fmod(ate2 - de + 4 * pi, 2 * pi); };
    // giro measures the counter-clockwise turn from one angle to another, so a clockwise arc is
    // tested with its ends swapped. For one running from 90 to 0 degrees, a point at 45 gives a
    // turn of 45 against 90 and lies on it. The small margin keeps points at the very end inside
    // despite rounding.
    const bool dentro = e.raio > 0 ? giro(a1, t) <= giro(a1, a2) + 1e-12 : giro(t, a1) <= giro(a2, a1) + 1e-12;
    return dentro ? std::fabs(std::hypot(x - e.x, y - e.y) - r) : ate;
}

// The largest distance from points sampled along p's outline to q's outline.
double afastamento(const Perfil& p, const Perfil& q) {
    double maior = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        Elemento a, b;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        // The end itself is not sampled, because in a closed outline it is the start of the next
        // element.
        for (double f : {0.0, 0.25, 0.5, 0.75}) {
            double x = a.x + f * (b.x - a.x), y = a.y + f * (b.y - a.y);
            if (e.tipo == tipoCirculo) {
                const double a1 = std::atan2(a.y - e.y, a.x - e.x), a2 = std::atan2(b.y - e.y, b.x - e.x);
                // The sweep carries the sign of the radius. Adding 4 pi keeps the argument of fmod
                // positive, since two atan2 angles differ by at most 2 pi. Coinciding ends would
                // give 0 and are taken as a full turn.
                double v = e.raio > 0 ? std::fmod(a2 - a1 + 4 * pi, 2 * pi) : -std::fmod(a1 - a2 + 4 * pi, 2 * pi);
                if (std::fabs(v) < 1e-12) v = e.raio > 0 ? 2 * pi : -2 * pi;
                x = e.x + std::fabs(e.raio) * std::cos(a1 + f * v);
                y = e.y + std::fabs(e.raio) * std::sin(a1 + f * v);
            }
            double menor = 1e300;
            for (int32_t j = 0; j < q.elementosAtivos; ++j)
                menor = std::min(menor, distanciaAoElemento(x, y, q.elementos[static_cast<size_t>(j)]));
            maior = std::max(maior, menor);
        }
    }
    return maior;
}

// The list combined the old way, one operand at a time onto what came
// before: 0, or the message of the step that left nothing.
int32_t passoAPasso(const std::vector<OperandoBooleano>& lista, Perfil& acumulado) {
    acumulado = lista[0].perfil;
    for (size_t k = 1; k < lista.size(); ++k) {
        Perfil r;
        // The accumulated profile keeps the sign of the first operand in every step, whatever
        // signs came in between.
        const CodigoMensagem codigo = aplicarOperacaoBooleana(acumulado, lista[k].perfil, r, lista[0].sinal, lista[k].sinal, false);
        // Emptiness is looked at before the code, because it is an expected outcome here. The
        // message follows from the two signs of the step: 107 for two positives, 108 for one, 109
        // for none.
        if (r.elementosAtivos <= 0) {
            const int32_t s0 = lista[0].sinal, s = lista[k].sinal;
            return (s0 > 0 && s > 0) ? 107 : (s0 > 0 || s > 0) ? 108 : 109;
        }
        EXPECT_EQ(codigo, 0);
        acumulado = std::move(r);
    }
    return 0;
}

// The slot opens to the right. The arc runs counter-clockwise from 20 to 340 degrees, then three
// lines go in to cx + 1, up, and back out to the arc's start. yb is an offset from cy, about 1.71,
// while xb is a full coordinate, about cx + 4.70.
Perfil circuloComRanhura(double cx, double cy) {
    const double a = 20.0;
    const double xb = cx + 5 * std::cos(a * pi / 180), yb = 5 * std::sin(a * pi / 180);
    return perfilDe({arco(cx, cy, 5, a, 360 - a), reta(xb, cy - yb, cx + 1, cy - yb), reta(cx + 1, cy - yb, cx + 1, cy + yb),
                     reta(cx + 1, cy + yb, xb, cy + yb)});
}

}  // namespace

// A long list is combined in a tree of pairs, not one operand at a time: the
// region (area and outline, sampled both ways) is that of the steps one by
// one, for unions, differences, intersections and runs of mixed signs, and a
// list that leaves nothing fails with the message of the same step.
TEST_F(Booleanas, ListsGiveTheRegionOfTheStepsOneByOne) {
    // Sense and sign are set together, so an operand cannot enter a list turned against its sign.
    auto com = [](Perfil p, int32_t sinal) { return OperandoBooleano{orientado(std::move(p), sinal), sinal}; };
    struct Caso {
        const char* nome;
        std::vector<OperandoBooleano> lista;
        int32_t mensagem;
    };
    std::vector<Caso> casos;
    {
        Caso c{"a row of 13 slotted circles", {}, 0};
        // Centres about 7 apart with radius 5 overlap, and each circle closes the slot of the one
        // before it. The union therefore has 12 small holes, and only the last slot stays open.
        for (int k = 0; k < 13; ++k) c.lista.push_back(com(circuloComRanhura(7.0 * k, 0.3 * k), 1));
        casos.push_back(std::move(c));
    }
    {
        Caso c{"a plate less 11 squares, two overlapping and one across its edge", {com(quadrado(0, 0, 60), 1)}, 0};
        for (int k = 0; k < 10; ++k) c.lista.push_back(com(quadrado(3 + 5.5 * k, 10 + (k % 3) * 12, 4), -1));
        // This square spans x 55 to 65 and y 50 to 60: it cuts a 5 by 10 notch out of the plate
        // and shares part of its top edge.
        c.lista.push_back(com(quadrado(55, 50, 10), -1));
        casos.push_back(std::move(c));
    }
    {
        Caso c{"the common part of 5 squares", {}, 0};
        // The common part is x 4 to 10 and y 2 to 10, an area of 48 that runs clockwise.
        for (int k = 0; k < 5; ++k) c.lista.push_back(com(quadrado(k, 0.5 * k, 10), -1));
        casos.push_back(std::move(c));
    }
    {
        Caso c{"runs of mixed signs", {}, 0};
        for (int k = 0; k < 4; ++k) c.lista.push_back(com(quadrado(8.0 * k, 0, 10), 1));
        for (int k = 0; k < 4; ++k) c.lista.push_back(com(circulo(4 + 8.0 * k, 5, 2), -1));
        for (int k = 0; k < 3; ++k) c.lista.push_back(com(quadrado(8.0 * k, 8, 10), 1));
        casos.push_back(std::move(c));
    }
    {
        Caso c{"a negative first operand: the others less it, then their common part",
               {com(quadrado(4, 4, 2), -1), com(quadrado(0, 0, 10), 1), com(quadrado(3, 3, 10), 1), com(circulo(5, 5, 5), 1)}, 0};
        casos.push_back(std::move(c));
    }
    // The first two squares share x 5 to 10 and the third starts at 20, so the fold stops there
    // with 109 before it reaches the fourth.
    casos.push_back({"disjoint squares have no common part",
                     {com(quadrado(0, 0, 10), -1), com(quadrado(5, 0, 10), -1), com(quadrado(20, 0, 10), -1),
                      com(quadrado(2, 0, 10), -1)},
                     109});
    casos.push_back({"a square less itself", {com(quadrado(0, 0, 10), 1), com(quadrado(0, 0, 10), -1), com(quadrado(1, 1, 3), -1)}, 108});
    // The first step already leaves nothing, so the list fails although the last operand is a full
    // square.
    casos.push_back({"two empty operands first", {{Perfil{}, 1}, {Perfil{}, 1}, com(quadrado(0, 0, 10), 1)}, 107});
    // The empty operands change nothing, even in first place: the union of 175 less the 2 by 2
    // square inside it leaves 171.
    casos.push_back({"empty operands inside runs",
                     {{Perfil{}, 1}, com(quadrado(0, 0, 10), 1), {Perfil{}, 1}, com(quadrado(5, 5, 10), 1), {Perfil{}, -1},
                      com(quadrado(2, 2, 2), -1)},
                     0});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Perfil esperado, obtido;
        ASSERT_EQ(passoAPasso(c.lista, esperado), c.mensagem);
        ASSERT_EQ(combinarListaBooleana(c.lista, obtido), c.mensagem);
        // A failing list must also hand back an empty profile, not a partial result.
        if (c.mensagem != 0) {
            EXPECT_EQ(obtido.elementosAtivos, 0);
            continue;
        }
        std::vector<Perfil> lacos;
        ASSERT_TRUE(separarLacos(obtido, lacos));
        EXPECT_NEAR(areaExata(obtido), areaExata(esperado), 1e-6);
        // Equal areas could still belong to different shapes. Measuring both ways catches outlines
        // that are missing as well as ones that are extra.
        EXPECT_LT(afastamento(obtido, esperado), 1e-7);
        EXPECT_LT(afastamento(esperado, obtido), 1e-7);
    }
}

// The statement over a long list: the union of a row of 40 overlapping
// squares is one outline round their common rectangle.
TEST_F(Booleanas, StatementJoinsARowOfSquaresIntoOneOutline) {
    std::string linha = "PF100, SUM";
    for (int k = 1; k <= 40; ++k) {
        ASSERT_EQ(executar("PF" + std::to_string(k) + ", PFRET, B10, H10, X" + std::to_string(7 * k) + ", Y0"), 0);
        linha += ", PF" + std::to_string(k);
    }
    ASSERT_EQ(executar(linha), 0);
    // Neighbours overlap by 3, so the row runs without a gap from x = 7 to 290: 283 wide and 10
    // high, 2830 in all.
    EXPECT_NEAR(areaExata(perfil(100)), 10 * (7 * 39 + 10), 1e-9);
    const Perfil& p = perfil(100);
    EXPECT_NEAR(p.xMin, 7, 1e-9);
    EXPECT_NEAR(p.xMax, 7 * 40 + 10, 1e-9);
    std::vector<Perfil> lacos;
    ASSERT_TRUE(separarLacos(p, lacos));
    EXPECT_EQ(lacos.size(), 1u);
    EXPECT_FALSE(existePerfil(101));
}

// Kernel intersections, tangents and fillets: solutions, their order,
// tolerance boundaries and failure codes.
#include <gtest/gtest.h>

#include <cmath>

#include "construtores_nucleo.h"
#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "model/documento.h"

using namespace teste_nucleo;

// Lines are stored as a unit direction and a signed distance: x holds the sine of the direction, y
// the cosine, and raio is px\*x - py\*y for a point p on the line. Points on the left give a
// smaller value than raio, which is why the offsets and tangent radii below are positive on the
// left.
TEST(NucleoIntersecoes, LinesWithOffset) {
    const Elemento l1 = reta(0, 0, 10, 0), l2 = reta(0, 0, 0, 10);
    struct Caso {
        double r, x, y;
    } casos[] = {{0, 0, 0}, {5, -5, 5}, {-5, 5, -5}};  // left of both, right of both
    for (const auto& c : casos) {
        Elemento centro;
        // The radius is an input: both lines are shifted by it before they are intersected. With
        // 5, the line along +x moves up to y = 5 and the line along +y moves left to x = -5, so
        // they meet at (-5, 5).
        centro.raio = c.r;
        double tol = 0;
        ASSERT_EQ(calcularIntersecaoRetas(l1, l2, centro, tol), 0);
        EXPECT_EQ(tol, toleranciaGeometrica);  // 0 is replaced in the caller's variable
        EXPECT_NEAR(centro.x, c.x, 1e-12);
        EXPECT_NEAR(centro.y, c.y, 1e-12);
        EXPECT_EQ(centro.tipo, tipoCirculo);
        EXPECT_EQ(centro.raio, c.r);
    }
}

TEST(NucleoIntersecoes, ParallelAndCoincidentLines) {
    Elemento c;
    double tol = 0;
    EXPECT_EQ(calcularIntersecaoRetas(reta(0, 0, 10, 0), reta(0, 1, 10, 1), c, tol), erroRetasParalelas);
    // Only the carriers are compared, not the ends: 0 to 10 and 3 to 7 on y = 0 count as
    // coincident.
    EXPECT_EQ(calcularIntersecaoRetas(reta(0, 0, 10, 0), reta(3, 0, 7, 0), c, tol), erroRetasCoincidentes);
    // the same carrier run the other way has the opposite distance: parallel
    EXPECT_EQ(calcularIntersecaoRetas(reta(0, 1, 10, 1), reta(10, 1, 0, 1), c, tol), erroRetasParalelas);
    // Keep this declaration ahead of the assignment to the global. LineTangentAtTheToleranceLimit
    // builds its rows from the same variable, and a leftover 0 would make all three rows y = 5.
    const ParametrosGuardados guardados;
    toleranciaGeometrica = 0;  // TOL 0 must not divide by zero either
    // An intersection call can write the default tolerance back into tol, so it is zeroed again
    // here. Otherwise this call could run with the earlier value and never meet the zero global.
    tol = 0;
    EXPECT_EQ(calcularIntersecaoRetas(reta(0, 0, 10, 0), reta(0, 1, 10, 1), c, tol), erroRetasParalelas);
}

TEST(NucleoIntersecoes, LineCircleOrderOfSolutions) {
    const Elemento c = circulo(0, 0, 5);
    Elemento p;
    double tol = 0;
    ASSERT_EQ(calcularIntersecaoRetaCirculo(1, reta(-10, 0, 10, 0), c, p, tol), 0);
    EXPECT_NEAR(p.x, -5, 1e-12);  // met first along the line
    ASSERT_EQ(calcularIntersecaoRetaCirculo(-1, reta(-10, 0, 10, 0), c, p, tol), 0);
    EXPECT_NEAR(p.x, 5, 1e-12);
    // The order follows the line's direction, not the x axis. At y = 3 the crossings are at x = 4
    // and x = -4 (sqrt(25 - 9) = 4), and a line running towards -x meets 4 first.
    ASSERT_EQ(calcularIntersecaoRetaCirculo(1, reta(10, 3, -10, 3), c, p, tol), 0);
    EXPECT_NEAR(p.x, 4, 1e-12);
    EXPECT_NEAR(p.y, 3, 1e-12);
    EXPECT_EQ(p.tipo, tipoPonto);
}

TEST(NucleoIntersecoes, LineTangentAtTheToleranceLimit) {
    const double t = toleranciaGeometrica;
    const Elemento c = circulo(0, 0, 5);
    struct Caso {
        double y;
        CodigoMensagem codigo;
    } casos[] = {{5, 0}, {5 + 0.5 * t, 0}, {5 + 2 * t, erroRetaNaoCortaCirculo}};
    for (const auto& k : casos) {
        const Elemento l = reta(-10, k.y, 10, k.y);
        Elemento p1, p2;
        double tol = 0;
        EXPECT_EQ(calcularIntersecaoRetaCirculo(1, l, c, p1, tol), k.codigo) << k.y;
        EXPECT_EQ(calcularIntersecaoRetaCirculo(-1, l, c, p2, tol), k.codigo) << k.y;
        if (k.codigo == 0) {  // one point: both selectors agree
            EXPECT_EQ(p1.x, p2.x);
            EXPECT_NEAR(p1.x, 0, 1e-12);
            // The touching point is expected at the line's own height, so in the second row it
            // lies on the line, half a tolerance outside the circle.
            EXPECT_NEAR(p1.y, k.y, 1e-12);
        }
    }
}

TEST(NucleoIntersecoes, Circles) {
    Elemento p;
    double tol = 0;
    // touching outside: one point
    ASSERT_EQ(calcularIntersecaoCirculos(1, circulo(0, 0, 5), circulo(8, 0, 3), p, tol), 0);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    // crossing: +1 on the right of the line of centres, -1 on its left
    ASSERT_EQ(calcularIntersecaoCirculos(1, circulo(0, 0, 5), circulo(6, 0, 5), p, tol), 0);
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, -4, 1e-12);
    ASSERT_EQ(calcularIntersecaoCirculos(-1, circulo(0, 0, 5), circulo(6, 0, 5), p, tol), 0);
    EXPECT_NEAR(p.y, 4, 1e-12);
    // the radius sign does not change the crossings
    ASSERT_EQ(calcularIntersecaoCirculos(1, circulo(0, 0, -5), circulo(6, 0, 5), p, tol), 0);
    EXPECT_NEAR(p.y, -4, 1e-12);

    EXPECT_EQ(calcularIntersecaoCirculos(1, circulo(1, 1, 5), circulo(1, 1, 3), p, tol), erroCirculosConcentricos);
    EXPECT_EQ(calcularIntersecaoCirculos(1, circulo(0, 0, 5), circulo(20, 0, 3), p, tol), erroCirculosNaoSecantes);
    // Here the smaller circle lies wholly inside the other: 1 + 2 is less than 5. It shares its
    // code with circles too far apart.
    EXPECT_EQ(calcularIntersecaoCirculos(1, circulo(0, 0, 5), circulo(1, 0, 2), p, tol), erroCirculosNaoSecantes);
    // two points of radius 0 at one place
    EXPECT_EQ(calcularIntersecaoCirculos(1, circulo(0, 0, 0), circulo(0, 0, 0), p, tol), erroCirculosConcentricos);
}

TEST(NucleoIntersecoes, FormsInCoordinates) {
    double x1, y1, x2, y2;
    // A start value that is not a success code, so the check for 0 further down proves that the
    // function writes it.
    CodigoMensagem codigo = -1;
    EXPECT_EQ(calcularIntersecaoCirculosCoord(1, 0, 0, 5, 8, 0, 3, x1, y1, x2, y2, codigo), 1);
    // With one solution the second pair of outputs is filled with the same point, so x2 and y2 are
    // usable whenever the count is 1 or 2.
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    EXPECT_EQ(calcularIntersecaoCirculosCoord(1, 0, 0, 5, 6, 0, 5, x1, y1, x2, y2, codigo), 2);
    EXPECT_NEAR(y1, -4, 1e-12);
    EXPECT_NEAR(y2, 4, 1e-12);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(calcularIntersecaoCirculosCoord(1, 0, 0, 5, 60, 0, 5, x1, y1, x2, y2, codigo), 0);
    EXPECT_EQ(codigo, erroCirculosNaoSecantes);
    // The line is passed as sine, cosine and distance. The selector decides which solution comes
    // first, so -1 swaps the pair and x1 is the far crossing.
    EXPECT_EQ(calcularIntersecaoRetaCirculoCoord(-1, 0, 1, 0, 0, 0, 5, x1, y1, x2, y2, codigo), 2);
    EXPECT_NEAR(x1, 5, 1e-12);
    EXPECT_NEAR(x2, -5, 1e-12);
    // Distance -9 with sine 0 and cosine 1 is the line y = 9, which clears the circle of radius 5.
    EXPECT_EQ(calcularIntersecaoRetaCirculoCoord(1, 0, 1, -9, 0, 0, 5, x1, y1, x2, y2, codigo), 0);
    EXPECT_EQ(codigo, erroRetaNaoCortaCirculo);

    double x, y;
    EXPECT_EQ(calcularIntersecaoRetasCoord(5, 0, 1, 0, 1, 0, 0, x, y, codigo), 1);
    EXPECT_NEAR(x, -5, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_EQ(calcularIntersecaoRetasCoord(0, 0, 1, 0, 0, 1, 3, x, y, codigo), 0);
    EXPECT_EQ(codigo, erroRetasParalelas);
    double s, c, d;
    // Two circles of radius 0 reduce the tangent to the line through two points; from (0, 0) to
    // (0, 5) it runs along +y, so its sine is 1.
    EXPECT_EQ(calcularRetaTangenteCoord(0, 0, 0, 0, 5, 0, s, c, d, codigo), 1);
    EXPECT_NEAR(s, 1, 1e-12);
    EXPECT_EQ(calcularRetaTangenteCoord(0, 0, 1, 0, 0, 2, s, c, d, codigo), 0);
    EXPECT_EQ(codigo, erroTangenciaImpossivel);
}

// Distance from a fillet's centre to an element's carrier, for the tangency checks.
static double folga(const Elemento& filete, const Elemento& e) {
    if (e.tipo == tipoReta) return std::fabs(filete.x * e.x - filete.y * e.y - e.raio);
    // For circles and points this is the distance between centres, so the caller still has to
    // allow for the element's own radius.
    return std::hypot(filete.x - e.x, filete.y - e.y);
}

TEST(NucleoIntersecoes, FilletBetweenLines) {
    Elemento r;
    ASSERT_EQ(criarCirculoTangenteDoisElementos(reta(-10, 0, 0, 0), reta(0, 0, 0, 10), r, 5, 1), 0);
    EXPECT_EQ(r.tipo, tipoCirculo);
    // The centre is 5 to the left of both lines. The arc touches them at (-5, 0) and (0, 5), which
    // seen from the centre are the angles -pi/2 and 0.
    EXPECT_NEAR(r.x, -5, 1e-12);
    EXPECT_NEAR(r.y, 5, 1e-12);
    EXPECT_EQ(r.raio, 5);
    // from the tangent point on the first line to the one on the second
    EXPECT_NEAR(r.inicio, -meioPiSistema, 1e-12);
    EXPECT_NEAR(r.fim, 0, 1e-12);
    // radius 0: the common point
    ASSERT_EQ(criarCirculoTangenteDoisElementos(reta(-10, 0, 0, 0), reta(0, 0, 0, 10), r, 0, 1), 0);
    EXPECT_EQ(r.tipo, tipoPonto);
    // r still held the start angle -pi/2 from the previous fillet, so this shows that the angle is
    // reset.
    EXPECT_EQ(r.inicio, 0);
    EXPECT_EQ(criarCirculoTangenteDoisElementos(reta(0, 0, 1, 0), reta(0, 3, 1, 3), r, 1, 1),
              erroRetasParalelas);
}

TEST(NucleoIntersecoes, FilletBetweenCircles) {
    // a clockwise fillet of radius 8 between two counter-clockwise circles
    Elemento r;
    ASSERT_EQ(criarCirculoTangenteDoisElementos(circulo(0, 0, 5), circulo(20, 0, 5), r, -8, 1), 0);
    // Opposite senses touch from outside, so the centre is 5 + 8 = 13 from both centres: x = 10
    // and y = -sqrt(169 - 100). Selector -1 gives the mirrored centre.
    EXPECT_NEAR(r.x, 10, 1e-9);
    EXPECT_NEAR(r.y, -std::sqrt(69.0), 1e-9);
    EXPECT_EQ(r.raio, -8);
    ASSERT_EQ(criarCirculoTangenteDoisElementos(circulo(0, 0, 5), circulo(20, 0, 5), r, -8, -1), 0);
    EXPECT_NEAR(r.y, std::sqrt(69.0), 1e-9);
    double x, y;
    CodigoMensagem codigo;
    ASSERT_EQ(calcularConcordanciaCirculosCoord(-8, 0, 0, 5, 20, 0, 5, x, y, codigo), 1);
    EXPECT_NEAR(y, -std::sqrt(69.0), 1e-9);

    // failures: every unreachable circle pair reads "Tangence impossible."
    struct Caso {
        Elemento a, b;
        double raio;
        CodigoMensagem codigo;
    } casos[] = {
        {ponto(1, 1), ponto(1, 1), 3, erroPontosCoincidentes},
        {ponto(1, 1), circulo(1, 1, 4), 3, erroTangenciaImpossivel},
        {circulo(1, 1, 2), circulo(1, 1, 4), 3, erroCirculosConcentricos},
        {circulo(0, 0, 2), circulo(50, 0, 2), -3, erroTangenciaImpossivel},
    };
    // For inputs sharing a centre the code depends on their kinds: two points, a point with a
    // circle and two circles each give a different one. The last row fails by distance, as 5 + 5
    // cannot span 50.
    for (const auto& c : casos) {
        // Cleared on each pass, since r still holds x = 10 from the fillet above and the check for
        // an unchanged centre needs a known start.
        r = Elemento{};
        EXPECT_EQ(criarCirculoTangenteDoisElementos(c.a, c.b, r, c.raio, 1), c.codigo);
        EXPECT_EQ(r.x, 0);  // the centre is left unchanged
    }
}

TEST(NucleoIntersecoes, TangentFillets) {
    // every fillet found touches both elements: line-circle, circle-line,
    // point-line and circle-circle, both selectors, both fillet senses
    const Elemento l = reta(-20, 0, 20, 0);
    const Elemento elementos[] = {circulo(0, 6, 4), circulo(0, 6, -4), ponto(3, 4),
                                  circulo(3, 2, 5)};
    int encontrados = 0;
    for (const auto& e : elementos) {
        for (double raio : {3.0, -3.0}) {
            for (double sel : {1.0, -1.0}) {
                for (int ordem = 0; ordem < 2; ++ordem) {
                    const Elemento& a = ordem == 0 ? l : e;
                    const Elemento& b = ordem == 0 ? e : l;
                    Elemento r;
                    // Combinations without a solution are skipped, so the final count is what
                    // keeps this test from passing when nothing is found.
                    if (criarCirculoTangenteDoisElementos(a, b, r, raio, sel) != 0) continue;
                    ++encontrados;
                    EXPECT_NEAR(folga(r, l), 3, 1e-9);
                    const double d = folga(r, e);
                    // The fillet may touch from outside, with the centres |R| + 3 apart, or from
                    // inside, with them ||R| - 3| apart. For a point both distances are 3.
                    EXPECT_TRUE(std::fabs(d - std::fabs(e.raio) - 3) < 1e-9 ||
                                std::fabs(d - std::fabs(std::fabs(e.raio) - 3)) < 1e-9)
                        << d << " sel " << sel << " raio " << raio;
                }
            }
        }
    }
    // a counter-clockwise circle above a line running +x admits no fillet of
    // either sense, the others one sense with both selectors' solutions (the
    // circle crossing the line both senses)
    EXPECT_EQ(encontrados, 16);
    Elemento r;
    EXPECT_EQ(criarCirculoTangenteDoisElementos(l, circulo(0, 100, 5), r, 3, 1), erroRetaNaoCortaCirculo);
    Elemento vazio;
    EXPECT_EQ(criarCirculoTangenteDoisElementos(l, vazio, r, 3, 1), erroTangenciaImpossivel);
}

TEST(NucleoIntersecoes, LineCircleFilletReturnsTheSelector) {
    const Elemento l = reta(-20, 0, 20, 0);
    // a circle of the fillet's sense that crosses the line: the selector comes back negated
    int32_t sel = 1;
    Elemento r;
    // The fillet radius goes in through the result record, and the selector is passed by reference
    // because the call may change it.
    r.raio = 3;
    ASSERT_EQ(calcularConcordanciaRetaCirculo(sel, l, circulo(3, 2, 5), r), 0);
    EXPECT_EQ(sel, -1);
    // The centre is at height 3 and, with equal senses, 5 - 3 = 2 from (3, 2), so it is sqrt(4 -
    // 1) to the side.
    EXPECT_NEAR(r.x, 3 + std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(r.y, 3, 1e-9);
    EXPECT_EQ(r.tipo, tipoCirculo);
    // clear of the line it is negated twice: a large fillet enclosing the circle
    sel = 1;
    double x, y;
    CodigoMensagem codigo;
    ASSERT_EQ(calcularConcordanciaRetaCirculoCoord(sel, 20, 0, 1, 0, 0, 10, 4, x, y, codigo), 1);
    EXPECT_EQ(sel, 1);
    // The centre is at height 20 and 20 - 4 = 16 from (0, 10), which gives sqrt(256 - 100) to the
    // side.
    EXPECT_NEAR(x, -std::sqrt(156.0), 1e-9);
    EXPECT_NEAR(y, 20, 1e-9);
    // With radius 3 the centre would have to be at height 3 yet only 1 away from (0, 10), so no
    // solution exists.
    EXPECT_EQ(calcularConcordanciaRetaCirculoCoord(sel, 3, 0, 1, 0, 0, 10, 4, x, y, codigo), 0);
    EXPECT_EQ(codigo, erroRetaNaoCortaCirculo);
}

TEST(NucleoIntersecoes, CentredCircleTangentToLine) {
    Elemento c;
    criarCirculoCentroTangenteReta(ponto(2, 5, "P1"), reta(0, 0, 10, 0), c);
    EXPECT_EQ(c.tipo, tipoCirculo);
    EXPECT_EQ(c.raio, 5);  // above a line running +x: counter-clockwise
    EXPECT_EQ(c.x, 2);
    criarCirculoCentroTangenteReta(ponto(2, 5), reta(10, 0, 0, 0), c);
    // Reversing the line puts the same point on its right, so the radius keeps its size and turns
    // negative.
    EXPECT_EQ(c.raio, -5);
}

TEST(NucleoIntersecoes, CircleTangentToThreeLines) {
    Elemento r;
    // The lines run along the bottom, up the right side and back along the top, so the circle on
    // the left of all three has radius 5.
    ASSERT_EQ(criarCirculoTangenteTresRetas(reta(0, 0, 10, 0), reta(10, 0, 10, 10), reta(10, 10, 0, 10), r), 0);
    EXPECT_NEAR(r.x, 5, 1e-9);
    EXPECT_NEAR(r.y, 5, 1e-9);
    EXPECT_NEAR(r.raio, 5, 1e-9);
    EXPECT_EQ(r.tipo, tipoCirculo);
    EXPECT_EQ(criarCirculoTangenteTresRetas(reta(0, 0, 10, 0), reta(0, 3, 10, 3), reta(10, 10, 0, 10), r),
              erroRetasParalelas);
}

TEST(NucleoIntersecoes, ReferencePoints) {
    // The lookups read this global document, so it is emptied before the tables are filled. Tables
    // are indexed by element number, so each is sized one larger than its highest number.
    documentoAtual = Documento{};
    documentoAtual.tabelaPontos.resize(3);
    documentoAtual.tabelaPontos[2] = ponto(7, 8, "P2");
    documentoAtual.numPontos = 2;
    documentoAtual.tabelaLinhas.resize(4);
    documentoAtual.tabelaLinhas[3] = reta(0, 0, 10, 0, "L3");
    documentoAtual.numLinhas = 3;
    documentoAtual.tabelaCirculos.resize(2);
    documentoAtual.tabelaCirculos[1] = circulo(4, 4, 1, "C1");
    documentoAtual.numCirculos = 1;
    // Stored elements carry their number; a slot without one is deleted.
    documentoAtual.tabelaPontos[2].numero = 2;
    documentoAtual.tabelaLinhas[3].numero = 3;
    documentoAtual.tabelaCirculos[1].numero = 1;
    // This slot has valid geometry but no number, so the L2 lookup below shows that the number
    // decides whether an element exists.
    documentoAtual.tabelaLinhas[2] = reta(0, 0, 10, 0, "");

    Elemento p = obterPontoCentralDoElemento("L3");
    EXPECT_EQ(p.tipo, tipoPonto);
    EXPECT_NEAR(p.x, 5, 1e-12);
    // Names are matched regardless of surrounding spaces and letter case, and the result carries
    // the stored name.
    p = obterPontoCentralDoElemento(" p2 ");
    EXPECT_EQ(p.nome, "P2");
    p = obterPontoCentralDoElemento("C1");
    EXPECT_EQ(p.tipo, tipoPonto);
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(obterPontoCentralDoElemento("A3").tipo, 0);
    EXPECT_EQ(obterPontoCentralDoElemento("L9").tipo, 0);  // beyond the table
    EXPECT_EQ(obterPontoCentralDoElemento("L-3").tipo, 0);
    EXPECT_EQ(obterPontoCentralDoElemento("L2").tipo, 0);  // deleted
    EXPECT_EQ(obterPontoCentralDoElemento("").tipo, 0);

    Elemento ref = obterPontoDeReferencia(reta(0, -2, 10, -2, "L1"));
    EXPECT_NEAR(ref.x, 0, 1e-12);
    EXPECT_NEAR(ref.y, -2, 1e-12);
    EXPECT_EQ(ref.nome, "(pref,L1)");
    ref = obterPontoDeReferencia(circulo(3, 4, 1, "C2"));
    EXPECT_EQ(ref.nome, "(pref,C2)");
    EXPECT_EQ(ref.x, 3);
    EXPECT_EQ(obterPontoDeReferencia(ponto(1, 2, "P4")).nome, "P4");
}

// The SVG picture of a drawing: its circles and arcs, read back by an
// independent reader, are the ones drawn, in the surface's own pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/widgets/imagem_svg.h"
#include "support/ambiente_teste.h"
#include "support/curvas_svg.h"

constexpr double pi = 3.14159265358979323846;


// Circles and arcs of either sense and size come out as circles and arcs
// with their centres, radii and ends; an arc drawn with the invisible pen
// leaves nothing and takes none of the others' places, and lines stay lines.
TEST(ImagemSvg, CirclesAndArcsAreWrittenAsTheyWereDrawn) {
    PastaTemporaria pasta;
    const std::string svg = pasta / "arcos.svg";
    const plataforma::ArcoTela arcos[] = {
        {100.5, 80.25, 40, 0, 2 * pi},         // a circle
        {200, 100, 30, -pi / 4, pi / 2},       // counter-clockwise across 0
        {60, 150, 25.5, pi, -3 * pi / 2},      // clockwise past a half turn
        {250, 40, 12, pi / 3, 0.01},           // a sliver
    };
    ASSERT_TRUE(plataforma::gravarDesenhoSvg(svg, 320, 200, "arcs", [&](plataforma::Superficie& s) {
        ASSERT_TRUE(s.tomaArcos());
        s.definirCaneta({plataforma::modoCopiar, 1, 0, 0x0000FF});
        s.linha(0, 0, 50, 50);
        for (const auto& a : arcos) {
            s.arco(a);
            s.definirCaneta({plataforma::modoCopiar, 1, 5, 0});  // then one arc unseen
            s.arco({a.cx, a.cy, a.raio + 3, a.inicio + 0.5, a.varredura});
            s.definirCaneta({plataforma::modoCopiar, 2, 0, 0x00FF00});
        }
    }));
    std::vector<CurvaSvg> lidas;
    std::string erro;
    ASSERT_TRUE(lerCurvasSvg(svg, lidas, erro)) << erro;
    ASSERT_EQ(lidas.size(), std::size(arcos));
    for (size_t i = 0; i < lidas.size(); ++i) {
        const auto& a = arcos[i];
        SCOPED_TRACE(i);
        compararCurva(lidas[i],
                      {i == 0, a.cx, a.cy, a.raio, a.cx + a.raio * std::cos(a.inicio), a.cy - a.raio * std::sin(a.inicio),
                       a.cx + a.raio * std::cos(a.inicio + a.varredura),
                       a.cy - a.raio * std::sin(a.inicio + a.varredura), a.varredura > 0},
                      1e-9);
    }
    // The line is there too.
    EXPECT_NE(lerArquivo(svg).find("<polyline"), std::string::npos);
}

// Arcs of ellipses (a circle seen at a slant) come out as SVG elliptical
// arcs: the reader's ellipse has the drawn centre and ends, every point of
// the drawn arc lies on it, and it turns the drawn way; a whole ellipse is
// two halves round to its start. Conjugate half-diameters of either
// handedness, and a circle given as an ellipse, are among them.
TEST(ImagemSvg, ArcsOfEllipsesAreWrittenAsEllipticalArcs) {
    PastaTemporaria pasta;
    const std::string svg = pasta / "elipses.svg";
    const plataforma::ArcoElipticoTela arcos[] = {
        {150, 100, 60, 0, 0, -30, 0.2, 2},                // axes along x and y, counter-clockwise
        {150, 100, 50, 20, -10, 35, -0.5, -4},            // slanted, mirrored, clockwise past a half turn
        {80, 60, 40, -25, 30, 20, 1, 2 * pi},              // a whole ellipse
        {240, 140, 30, 0, 0, -30, pi / 2, -pi / 3},        // a circle's arc, as an ellipse
    };
    ASSERT_TRUE(plataforma::gravarDesenhoSvg(svg, 320, 200, "ellipses", [&](plataforma::Superficie& s) {
        s.definirCaneta({plataforma::modoCopiar, 1, 0, 0});
        for (const auto& a : arcos) s.arcoEliptico(a);
    }));
    std::vector<CurvaSvg> lidas;
    std::string erro;
    ASSERT_TRUE(lerCurvasSvg(svg, lidas, erro)) << erro;
    // The whole ellipse is read as its two halves.
    ASSERT_EQ(lidas.size(), std::size(arcos) + 1);
    const CurvaSvg* curvas[] = {&lidas[0], &lidas[1], &lidas[2], &lidas[4]};
    for (size_t i = 0; i < std::size(arcos); ++i) {
        SCOPED_TRACE(i);
        const auto& a = arcos[i];
        const CurvaSvg& c = *curvas[i];
        EXPECT_EQ(c.elipse, i != 3);
        EXPECT_NEAR(c.cx, a.cx, 1e-9);
        EXPECT_NEAR(c.cy, a.cy, 1e-9);
        const double rx = c.raio, ry = c.elipse ? c.raio2 : c.raio, rot = c.rotacao * pi / 180;
        // On the read ellipse: its own equation, in its axes.
        const auto naElipse = [&](double x, double y) {
            const double dx = x - c.cx, dy = y - c.cy;
            const double u = dx * std::cos(rot) + dy * std::sin(rot), v = -dx * std::sin(rot) + dy * std::cos(rot);
            return u * u / (rx * rx) + v * v / (ry * ry);
        };
        for (int k = 0; k <= 64; ++k) {
            const auto [x, y] = a.ponto(a.inicio + a.varredura * k / 64);
            EXPECT_NEAR(naElipse(x, y), 1, 1e-9) << k;
        }
        const auto [x0, y0] = a.ponto(a.inicio);
        EXPECT_NEAR(c.x0, x0, 1e-9);
        EXPECT_NEAR(c.y0, y0, 1e-9);
        if (i != 2) {
            const auto [x1, y1] = a.ponto(a.inicio + a.varredura);
            EXPECT_NEAR(c.x1, x1, 1e-9);
            EXPECT_NEAR(c.y1, y1, 1e-9);
        } else {
            EXPECT_NEAR(lidas[3].x1, x0, 1e-9);
            EXPECT_NEAR(lidas[3].y1, y0, 1e-9);
        }
        // The sense as seen: from the start, a small step along the sweep
        // turns about the centre counter-clockwise (y down) or not.
        const auto [xs, ys] = a.ponto(a.inicio + a.varredura * 1e-3);
        const double giro = (x0 - a.cx) * (ys - a.cy) - (y0 - a.cy) * (xs - a.cx);
        EXPECT_EQ(c.antiHorario, giro < 0);
    }
}

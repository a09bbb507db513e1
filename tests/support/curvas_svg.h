// The circles and arcs of an SVG picture as an independent reader
// (tests/tools/arcos_svg.py) finds them, and their check against the curves
// a test drew.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/leitor_externo.h"

// One curve of the picture, in its coordinates (y down). A circle has no
// ends; an arc of an ellipse has a second radius and the turn of its first
// axis (degrees, from +x towards +y).
struct CurvaSvg {
    bool circulo = false;
    double cx = 0, cy = 0, raio = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool antiHorario = false;  // turning counter-clockwise as seen
    bool elipse = false;
    double raio2 = 0, rotacao = 0;
};

// The curves in the picture's order; false, with the reader's words in
// `erro`, when it could not read them.
inline bool lerCurvasSvg(const std::string& svg, std::vector<CurvaSvg>& curvas, std::string& erro) {
    return lerLinhasDoLeitor("arcos_svg.py", svg, erro, [&](std::istringstream& campos) {
        std::string tipo, sentido;
        CurvaSvg c;
        campos >> tipo >> c.cx >> c.cy >> c.raio;
        c.circulo = tipo == "circle";
        c.elipse = tipo == "ellipse";
        if (c.elipse) campos >> c.raio2 >> c.rotacao;
        if (!c.circulo) campos >> c.x0 >> c.y0 >> c.x1 >> c.y1 >> sentido;
        c.antiHorario = sentido == "ccw";
        if (!campos || (tipo != "circle" && tipo != "arc" && tipo != "ellipse")) return false;
        curvas.push_back(c);
        return true;
    });
}

// The curve read against the one drawn, each number within `tolerancia`.
inline void compararCurva(const CurvaSvg& lida, const CurvaSvg& desenhada, double tolerancia) {
    EXPECT_EQ(lida.circulo, desenhada.circulo);
    EXPECT_EQ(lida.elipse, desenhada.elipse);
    EXPECT_NEAR(lida.cx, desenhada.cx, tolerancia);
    EXPECT_NEAR(lida.cy, desenhada.cy, tolerancia);
    EXPECT_NEAR(lida.raio, desenhada.raio, tolerancia);
    if (lida.circulo || desenhada.circulo) return;
    EXPECT_NEAR(lida.x0, desenhada.x0, tolerancia);
    EXPECT_NEAR(lida.y0, desenhada.y0, tolerancia);
    EXPECT_NEAR(lida.x1, desenhada.x1, tolerancia);
    EXPECT_NEAR(lida.y1, desenhada.y1, tolerancia);
    EXPECT_EQ(lida.antiHorario, desenhada.antiHorario);
}

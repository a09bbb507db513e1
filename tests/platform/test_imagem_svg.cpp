// The SVG picture of a drawing: its circles and arcs, read back by an
// independent reader, are the ones drawn, in the surface's own pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/imagem_svg.h"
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

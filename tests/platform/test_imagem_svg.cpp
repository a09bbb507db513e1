// The SVG picture of a drawing: its circles and arcs, read back by an
// independent reader, are the ones drawn, in the surface's own pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/imagem_svg.h"
#include "support/ambiente_teste.h"
#include "support/dados_teste.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The lines arcos_svg.py reads out of the picture.
std::vector<std::string> lerArcos(const std::string& svg) {
    const std::string comando = "python3 " + std::string(ORVANE_FONTES) + "/tests/tools/arcos_svg.py " + svg;
    FILE* saida = popen(comando.c_str(), "r");
    if (!saida) return {"no reader"};
    std::string lido;
    char bloco[4096];
    for (size_t n; (n = fread(bloco, 1, sizeof bloco, saida)) > 0;) lido.append(bloco, n);
    if (pclose(saida) != 0) return {"reader failed: " + lido};
    std::vector<std::string> linhas;
    std::istringstream texto(lido);
    for (std::string l; std::getline(texto, l);) linhas.push_back(l);
    return linhas;
}

}  // namespace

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
    const auto linhas = lerArcos(svg);
    ASSERT_EQ(linhas.size(), std::size(arcos)) << (linhas.empty() ? "" : linhas[0]);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const auto& a = arcos[i];
        SCOPED_TRACE(linhas[i]);
        std::istringstream campos(linhas[i]);
        std::string tipo;
        double cx, cy, r;
        campos >> tipo >> cx >> cy >> r;
        EXPECT_NEAR(cx, a.cx, 1e-9);
        EXPECT_NEAR(cy, a.cy, 1e-9);
        EXPECT_NEAR(r, a.raio, 1e-9);
        if (i == 0) {
            EXPECT_EQ(tipo, "circle");
            continue;
        }
        ASSERT_EQ(tipo, "arc");
        double x0, y0, x1, y1;
        std::string sentido;
        campos >> x0 >> y0 >> x1 >> y1 >> sentido;
        EXPECT_NEAR(x0, a.cx + a.raio * std::cos(a.inicio), 1e-9);
        EXPECT_NEAR(y0, a.cy - a.raio * std::sin(a.inicio), 1e-9);
        EXPECT_NEAR(x1, a.cx + a.raio * std::cos(a.inicio + a.varredura), 1e-9);
        EXPECT_NEAR(y1, a.cy - a.raio * std::sin(a.inicio + a.varredura), 1e-9);
        EXPECT_EQ(sentido, a.varredura > 0 ? "ccw" : "cw");
    }
    // The line is there too.
    EXPECT_NE(lerArquivo(svg).find("<polyline"), std::string::npos);
}

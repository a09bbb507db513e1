// The chain cut's working drawing through the real road: the started system's
// statements draw on the sketch's recording surface, over the picture shown
// only, the offset contours and the chain in red and each contour in yellow
// as it joins the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "language/interpretador.h"
#include "model/vistas.h"
#include "platform/arquivos_numerados.h"
#include "platform/widgets/caixas.h"
#include "platform/cores.h"
#include "platform/roteiro.h"
#include "platform/widgets/superficie.h"
#include "support/sistema_esboco.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"

namespace {

// The parts and the entry point well inside the surface.
class MarcasCorte : public SistemaComEsboco {
protected:
    MarcasCorte() : SistemaComEsboco(1000, 800, 0, 0, 500, 300) {}
    // The corners of the rectangle (x1, y1)-(x2, y2) on the surface.
    static std::vector<Pixel> cantos(double x1, double y1, double x2, double y2) {
        return {pixel(x1, y1), pixel(x2, y1), pixel(x2, y2), pixel(x1, y2)};
    }
    // The ends of the lines drawn in a colour, in drawing order.
    std::vector<std::pair<Pixel, Pixel>> linhasDaCor(int32_t cor) const {
        std::vector<std::pair<Pixel, Pixel>> r;
        for (const auto& l : superficie.linhas())
            if (l.caneta.cor == cor) r.push_back({{l.x1, l.y1}, {l.x2, l.y2}});
        return r;
    }
};

// Two 100 x 50 parts and an entry point left of the first: each part's
// outline grown by half the 2 mm tool is drawn in red, then in yellow as it
// joins, the one nearest the entry first; the chain's pieces in red.
TEST_F(MarcasCorte, TheChainCutShowsItsContoursAndChainOnTheSketch) {
    for (const char* linha : {"P1 = X100, Y100", "P2 = X300, Y100", "P9 = X50, Y50", "PF1, PFRET, B100, H50, P1",
                              "PF2, PFRET, B100, H50, P2", "BLANK, W1000, H500, DP5", "TOOL, D2, LASER",
                              "EP1, P9, PF1, R2, OFF0"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    superficie.limpar();
    ASSERT_EQ(executarLinha("CUT1 = PF1, PF2, EP1, CCUT", ModoLinha::executar), 0);

    const int32_t vermelho = plataforma::corRGB(255, 0, 0), amarelo = plataforma::corRGB(255, 255, 0);
    // Every mark is drawn over the picture shown, never into the drawing.
    for (const auto& p : superficie.primitivas())
        if (p.caneta.cor == vermelho || p.caneta.cor == amarelo) EXPECT_FALSE(p.persistente);
    EXPECT_TRUE(superficie.autoRedraw());

    const std::vector<Pixel> primeiro = cantos(99, 99, 201, 151), segundo = cantos(299, 99, 401, 151);
    const auto amarelas = linhasDaCor(amarelo);
    ASSERT_EQ(amarelas.size(), 8u);
    for (size_t i = 0; i < amarelas.size(); ++i) {
        const std::vector<Pixel>& contorno = i < 4 ? primeiro : segundo;
        EXPECT_TRUE(perto(amarelas[i].first, contorno) && perto(amarelas[i].second, contorno)) << i;
    }
    // Red: both grown outlines first, then the chain, which runs from the
    // entry point round both parts.
    const auto vermelhas = linhasDaCor(vermelho);
    ASSERT_GT(vermelhas.size(), 8u);
    std::vector<Pixel> todos = primeiro;
    todos.insert(todos.end(), segundo.begin(), segundo.end());
    for (size_t i = 0; i < 8; ++i)
        EXPECT_TRUE(perto(vermelhas[i].first, todos) && perto(vermelhas[i].second, todos)) << i;
    EXPECT_TRUE(perto(vermelhas[8].first, {pixel(50, 50)}));
    EXPECT_TRUE(perto(vermelhas.back().second, {pixel(50, 50)}));
    int maiorX = -(1 << 30);
    for (size_t i = 8; i < vermelhas.size(); ++i) maiorX = std::max({maiorX, vermelhas[i].first.first, vermelhas[i].second.first});
    EXPECT_LE(std::abs(maiorX - pixel(401, 0).first), 1);
}

}  // namespace

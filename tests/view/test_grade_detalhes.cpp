// Grid and axes in millimetres and inches, a turned origin, the limits that
// hide them; detail insets; the coloured fill of the sheet's parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "platform/widgets/superficie.h"
#include "model/parametros_sistema.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/exibicao.h"
#include "drawing/grade.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/vistas.h"

namespace {

using Tipo = plataforma::SuperficieGravacao::Tipo;

class GradeTeste : public ::testing::Test {
protected:
    SistemaTeste sistema;
    plataforma::SuperficieGravacao superficie{800, 600};
    void SetUp() override {
        botoesExibicao = BotoesExibicao{};
        contextoDesenho().superficie = &superficie;
        vistaAtual = 0;
        vistas[0] = Vista{};
        vistas[0].altura = 0;
        prepararVista();
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        estadoCorte.contornosChapa.clear();
    }
    // Lines drawn in the colour of the grid and of the axes.
    std::pair<int, int> contarLinhas() {
        int grade = 0, eixos = 0;
        for (const auto& p : superficie.linhas()) {
            if (p.caneta.cor == parametrosSistema.coresSistema[6]) ++grade;
            if (p.caneta.cor == parametrosSistema.coresSistema[7]) ++eixos;
        }
        return {grade, eixos};
    }
};

TEST_F(GradeTeste, DefaultViewInMillimetresAndInInches) {
    // Height 240 on 800x600: the view circle has radius 200 about the origin.
    // Grid lines every 10 out to 200 on each side of each axis: 20 per side,
    // every tenth in the axes colour; 2 axes and 40 ticks per axis.
    desenharGrade();
    auto [grade, eixos] = contarLinhas();
    EXPECT_EQ(grade, 4 * 18);
    EXPECT_EQ(eixos, 4 * 2 + 2 + 4 * 20);
    superficie.limpar();
    parametrosSistema.fatorUnidade = 25.4;  // steps of 10 inches: 254 units, beyond the circle
    desenharGrade();
    std::tie(grade, eixos) = contarLinhas();
    EXPECT_EQ(grade, 0);
    EXPECT_EQ(eixos, 2);
    parametrosSistema.fatorUnidade = 1;
}

TEST_F(GradeTeste, MajorTicksCarryValueLabelsTurnedWithTheOrigin) {
    auto rotulos = [this] {
        std::vector<std::pair<std::string, double>> lista;
        for (const auto& p : superficie.primitivas())
            if (p.tipo == Tipo::texto) lista.push_back({p.texto, p.angulo});
        return lista;
    };
    desenharGrade();
    // Height 240, view circle of radius 200: labels at -100, -200, 100 and
    // 200 on each axis, X-axis labels standing.
    auto lista = rotulos();
    ASSERT_EQ(lista.size(), 8u);
    EXPECT_EQ(lista[0].first, "-100");
    EXPECT_EQ(lista[1].first, "-200");
    EXPECT_NEAR(lista[0].second, 90, 1e-9);
    EXPECT_EQ(lista[2].first, "100");
    EXPECT_NEAR(lista[4].second, 0, 1e-9);
    superficie.limpar();
    ASSERT_EQ(executarLinha("O1 = X0, Y0, A30", ModoLinha::executar), 0);
    desenharGrade();
    lista = rotulos();
    ASSERT_EQ(lista.size(), 8u);
    EXPECT_NEAR(lista[0].second, -60, 1e-6);
    EXPECT_NEAR(lista[7].second, 30, 1e-6);
}

TEST_F(GradeTeste, ZeroStepHidesTheGridButNotTheAxes) {
    parametrosSistema.passoGradeX = 0;
    desenharGrade();
    auto [grade, eixos] = contarLinhas();
    EXPECT_EQ(grade, 0);
    EXPECT_EQ(eixos, 2 + 4 * 20);  // ticks fall back to 10
    parametrosSistema.passoGradeX = 1e-12;  // absurdly fine: that run is not drawn, no endless loop
    superficie.limpar();
    desenharGrade();
    EXPECT_EQ(contarLinhas().first, 2 * 18);  // the lines of the other step only
    parametrosSistema.passoGradeX = 10;
}

TEST_F(GradeTeste, ZoomedOutTicksFollowTheDecadeAndFarOrTiltedViewsShowNothing) {
    vistas[0].altura = 2500;  // decade factor 10: ticks every 100
    prepararVista();
    botoesExibicao.grade = false;
    desenharGrade();
    EXPECT_EQ(contarLinhas().second, 2 + 4 * 20);
    superficie.limpar();
    vistas[0].centroX = vistas[0].centroY = 5000;  // far from the origin in x and y
    prepararVista();
    desenharGrade();
    EXPECT_TRUE(superficie.linhas().empty());
    vistas[0].centroX = vistas[0].centroY = 0;
    vistas[0].anguloB = 81;
    prepararVista();
    desenharGrade();
    EXPECT_TRUE(superficie.linhas().empty());
}

TEST_F(GradeTeste, AxesTurnWithTheOriginInForce) {
    ASSERT_EQ(executarLinha("O1 = X0, Y0, A30", ModoLinha::executar), 0);
    ASSERT_EQ(documentoAtual.origemAtual, 1);
    botoesExibicao.grade = false;
    desenharGrade();
    const auto linhas = superficie.linhas();
    ASSERT_FALSE(linhas.empty());
    // The first axis runs at 30 degrees (rows grow downwards).
    const double angulo = std::atan2(-(linhas[0].y2 - linhas[0].y1), linhas[0].x2 - linhas[0].x1) * 180 / 3.14159265358979;
    EXPECT_NEAR(angulo, 30, 0.5);
}

TEST_F(GradeTeste, DetailInsetShowsTheZoneMagnifiedInsideItsEllipse) {
    Documento& d = documentoAtual;
    d.detalhes.resize(2);
    d.detalhes[1].circulo.x = 50, d.detalhes[1].circulo.raio = 20;
    d.detalhes[1].ponto.x = 0, d.detalhes[1].ponto.y = 0;
    d.detalhes[1].ampliacao = 2;
    retanguloDesenho = {0, 0, 800, 600};
    desenharDetalhes();
    EXPECT_EQ(vistaAtual, 0);
    EXPECT_FLOAT_EQ(vistas[6].altura, 120);
    EXPECT_FLOAT_EQ(vistas[6].centroX, -25);  // the source falls where the inset's centre lies
    bool elipse = false, limpo = false;
    for (const auto& p : superficie.primitivas()) {
        if (p.tipo == Tipo::recorte && p.elipse) {
            elipse = true;
            // 20 units at 0.4 per pixel about column 525 (the scale a 32-bit
            // float, so 75 pixels round down to 74), 2 taken off at the left.
            EXPECT_EQ(p.x1, 476);
            EXPECT_EQ(p.x2, 574);
        }
        if (p.tipo == Tipo::recorte && !p.elipse && p.x2 == 800) limpo = true;
    }
    EXPECT_TRUE(elipse);
    EXPECT_TRUE(limpo);  // the clip goes back to the whole surface
    // Zero magnification or zero distance never divides by zero.
    d.detalhes[1].ampliacao = 0;
    desenharDetalhes();
    d.detalhes[1].ampliacao = 2;
    d.detalhes[1].ponto.x = 50;
    desenharDetalhes();
    EXPECT_EQ(vistaAtual, 0);
}

TEST_F(GradeTeste, PartsBeyondTheColourListAreLeftUnfilled) {
    plataforma::SuperficieRaster raster(400, 300);
    contextoDesenho().superficie = &raster;
    vistas[0] = Vista{};
    for (const char* linha : {"PF1, PFRET, B200, H150, X-100, Y-75", "PF2, PFRET, B40, H40, X-60, Y-20",
                              "PF3, PFRET, B40, H40, X20, Y-20"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    Documento& d = documentoAtual;
    estadoCorte.contornosChapa = {d.tabelaPerfis[1], d.tabelaPerfis[1]};
    d.geometriasPecas.resize(2);  // one part statement run
    d.tabelaPerfis[2].ordem = 1;  // part 1: has a colour
    d.tabelaPerfis[3].ordem = 7;  // part 7: no colour in the list
    d.tabelaPerfis[1].nome = "BLANK";
    colorirPecasDaChapa();
    raster.atualizar();
    const int32_t folha = 0x442222;
    // 0.8 units per pixel about (200, 150).
    EXPECT_EQ(raster.corPixel(200, 90), folha);   // the sheet outside the parts
    EXPECT_NE(raster.corPixel(150, 150), folha);  // part 1 filled in its colour
    EXPECT_EQ(raster.corPixel(250, 150), folha);  // part 7 keeps the sheet colour
}

}  // namespace

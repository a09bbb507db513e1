// The text writers of the drawing: lines one text height apart, the
// tolerance part of a dimension text at half height, the frame of the
// measuring pass, the print preview's sizes, and texts painted on the
// raster sketch where their alignment puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/fontes_texto.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "support/leitor_ttf.h"
#include "support/sistema_teste.h"
#include "drawing/caneta.h"
#include "drawing/textos_vista.h"
#include "drawing/transformacoes.h"

namespace {

using Tipo = plataforma::SuperficieGravacao::Tipo;
using Primitiva = plataforma::SuperficieGravacao::Primitiva;

class TextosVista : public ::testing::Test {
protected:
    SistemaTeste sistema;
    plataforma::SuperficieGravacao superficie{800, 600};
    Fonte fonte;
    void SetUp() override {
        if (!teste::LeitorTtf(teste::caminhoDejaVuSans).valido()) GTEST_SKIP() << "DejaVu Sans is not installed";
        contextoDesenho().superficie = &superficie;
        vistaAtual = 0;
        vistas[0] = Vista{};
        vistas[0].altura = 0;
        prepararVista();  // height 240 on 600 pixels: 0.4 units per pixel
        fonte.nome = "DejaVu Sans";
        contextoDesenho().corCaneta = 0x0000FF;
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        contextoDesenho().previaImpressao = false;
        contextoDesenho().calculandoLimites = false;
        liberarFonte();
    }
    std::vector<Primitiva> textos() const {
        std::vector<Primitiva> r;
        for (const Primitiva& p : superficie.primitivas())
            if (p.tipo == Tipo::texto) r.push_back(p);
        return r;
    }
    // The width in pixels of a text in the font of that height.
    double largura(const std::string& texto, double altura) {
        EXPECT_TRUE(criarFonte(altura, 0, fonte, vistas[0].escala));
        return calcularLarguraTexto(texto) / vistas[0].escala;
    }
    static int celula(double altura) { return static_cast<int>(std::nearbyint(altura / 0.4 / 15 * 20)); }
};

TEST_F(TextosVista, LinesOneTextHeightApartWithOneAlignment) {
    ASSERT_FLOAT_EQ(vistas[0].escala, 0.4f);
    escreverTextoNaVista(8, -4, 0, 6, 0, "AB\r\nCD\r\nE", fonte, true, 0, 1);
    const auto t = textos();
    ASSERT_EQ(t.size(), 3u);
    const int x = converterXParaTela(8), y = converterYParaTela(-4);
    for (size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].x1, x);
        EXPECT_EQ(t[i].y1, y + static_cast<int>(std::nearbyint(i * 6 / 0.4)));
        EXPECT_EQ(t[i].estilo.alinhamentoH, 0);
        EXPECT_EQ(t[i].estilo.alinhamentoV, 1);
        EXPECT_EQ(t[i].estilo.alturaCelula, celula(6));
        EXPECT_EQ(t[i].estilo.fonte, "DejaVu Sans");
        EXPECT_EQ(t[i].caneta.cor, 0x0000FF);
    }
    EXPECT_EQ(t[0].texto, "AB");
    EXPECT_EQ(t[2].texto, "E");
    // Turned a quarter: the lines step along x.
    superficie.limpar();
    escreverTextoNaVista(0, 0, 0, 6, std::acos(-1) / 2, "AB\r\nCD", fonte, true, 1, -1);
    const auto g = textos();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[1].x1 - g[0].x1, 15);
    EXPECT_EQ(g[1].y1, g[0].y1);
    EXPECT_NEAR(g[0].angulo, 90, 1e-9);
    // A tolerance mark in a text of several lines is plain text.
    superficie.limpar();
    escreverTextoNaVista(0, 0, 0, 6, 0, "A\r\n1^2", fonte, true, 1, 0);
    EXPECT_EQ(textos().at(1).texto, "1^2");
    EXPECT_EQ(alinhamentoTexto.horizontal, 1);
    EXPECT_EQ(alinhamentoTexto.vertical, -1);
}

TEST_F(TextosVista, ToleranceAtHalfHeightAfterTheMainText) {
    const double w = largura("12", 8);
    const double p2 = 4 / 0.4;  // the half-height font's line step in pixels
    const int x = converterXParaTela(0), y = converterYParaTela(0);
    struct Caso {
        const char* texto;
        int32_t alinhamentoH;
        std::vector<std::string> pintados;
    };
    for (const Caso& c : {Caso{"12^0.1,-0.2", 1, {"12", "0.1", "-0.2"}}, Caso{"12^0.1", 1, {"12", "0.1", "0.1"}},
                          Caso{"12^,-0.2", 1, {"12"}}, Caso{"12^0.1,-0.2", -1, {"12", "0.1", "-0.2"}},
                          Caso{"12^0.1,-0.2", 0, {"12", "0.1", "-0.2"}}}) {
        SCOPED_TRACE(::testing::Message() << c.texto << " " << c.alinhamentoH);
        superficie.limpar();
        escreverTextoNaVista(0, 0, 0, 8, 0, c.texto, fonte, true, c.alinhamentoH, 0);
        const auto t = textos();
        ASSERT_EQ(t.size(), c.pintados.size());
        for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].texto, c.pintados[i]);
        // Right and centre: the main text moves back by a third of its width.
        const int xPrincipal = c.alinhamentoH < 1 ? static_cast<int>(std::nearbyint(x - w / 3)) : x;
        EXPECT_EQ(t[0].x1, xPrincipal);
        EXPECT_EQ(t[0].estilo.alinhamentoH, c.alinhamentoH);
        EXPECT_EQ(t[0].estilo.alturaCelula, celula(8));
        if (t.size() < 3) continue;
        // The tolerance starts where the main text ends, left aligned.
        const double f = c.alinhamentoH == -1 ? 0 : c.alinhamentoH == 0 ? 0.5 : 1;
        const int xTolerancia = static_cast<int>(std::nearbyint(xPrincipal + w * f));
        EXPECT_EQ(t[1].x1, xTolerancia);
        EXPECT_EQ(t[2].x1, xTolerancia);
        EXPECT_EQ(t[1].y1, static_cast<int>(std::nearbyint(y - p2)));
        EXPECT_EQ(t[2].y1, y);
        EXPECT_EQ(t[1].estilo.alinhamentoH, 1);
        EXPECT_EQ(t[1].estilo.alturaCelula, celula(4));
    }
}

TEST_F(TextosVista, FrameOnlyAndInTheMeasuringPassAndThePrintPreview) {
    const double l = largura("WIDE", 5) * 0.4;  // world units
    auto caixa = [this] {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
        for (const Primitiva& p : superficie.linhas()) {
            x0 = std::min({x0, p.x1, p.x2}), x1 = std::max({x1, p.x1, p.x2});
            y0 = std::min({y0, p.y1, p.y2}), y1 = std::max({y1, p.y1, p.y2});
        }
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    // Left and top: the frame runs right of the anchor and down by the
    // number of lines times the height, in the pen colour XOR the background.
    escreverTextoNaVista(0, 0, 0, 5, 0, "ab\r\nWIDE", fonte, false, 1, -1);
    EXPECT_TRUE(textos().empty());
    ASSERT_EQ(superficie.linhas().size(), 4u);
    EXPECT_EQ(superficie.linhas()[0].caneta.cor, 0x0000FF ^ corDeFundo());
    EXPECT_EQ(contextoDesenho().corCaneta, 0x0000FF);
    auto b = caixa();
    const int x = converterXParaTela(0), y = converterYParaTela(0);
    EXPECT_EQ(b[0], x);
    EXPECT_EQ(b[1], y);
    EXPECT_NEAR(b[2] - b[0], l / 0.4, 1);
    EXPECT_NEAR(b[3] - b[1], 2 * 5 / 0.4, 1);
    // Right and base line: the frame ends at the anchor and stands three
    // quarters of the height above it; the measuring pass draws frames too.
    superficie.limpar();
    contextoDesenho().calculandoLimites = true;
    escreverTextoNaVista(0, 0, 0, 5, 0, "WIDE", fonte, true, -1, 0);
    contextoDesenho().calculandoLimites = false;
    EXPECT_TRUE(textos().empty());
    // The print preview: frames 30 % wider, fonts at 80 % of the height.
    superficie.limpar();
    contextoDesenho().previaImpressao = true;
    escreverTextoNaVista(0, 0, 0, 5, 0, "WIDE", fonte, false, 1, 1);
    const double l8 = largura("WIDE", 4) * 0.4;
    b = caixa();
    EXPECT_NEAR(b[2] - b[0], 1.3 * l8 / 0.4, 1);
    EXPECT_NEAR(b[1], y - 5 / 0.4, 1);  // bottom alignment: the frame stands one height above
    superficie.limpar();
    escreverTextoNaVista(0, 0, 0, 5, 0, "WIDE", fonte, true, 1, 1);
    EXPECT_EQ(textos().at(0).estilo.alturaCelula, celula(4));
    contextoDesenho().previaImpressao = false;
    // Below one pixel nothing is drawn.
    superficie.limpar();
    escreverTextoNaVista(0, 0, 0, 0.1, 0, "WIDE", fonte, true, 1, 1);
    escreverTextoNaVista(0, 0, 0, 0.1, 0, "WIDE", fonte, false, 1, 1);
    EXPECT_TRUE(superficie.primitivas().empty());
}

TEST_F(TextosVista, PixelTextInTheSettingsFont) {
    parametrosSistema.fonteTexto.nome = "DejaVu Sans";
    escreverTextoRotacionado(30, 40, 12, 0, "Orvane", true);
    const auto t = textos();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 30);
    EXPECT_EQ(t[0].y1, 40);
    EXPECT_TRUE(t[0].estilo.negrito);
    EXPECT_EQ(t[0].estilo.alturaCelula, 16);
    EXPECT_EQ(t[0].estilo.alinhamentoV, -1);
    EXPECT_FALSE(parametrosSistema.fonteTexto.negrito);
    parametrosSistema.fonteTexto = FonteTexto{};
}

// The ink of a text painted on the raster sketch: its box in pixels.
std::array<int, 4> tinta(const plataforma::SuperficieRaster& s, int32_t cor) {
    std::array<int, 4> b{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x)
            if (s.corPixel(x, y) == cor) {
                b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
                b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
            }
    return b;
}

TEST_F(TextosVista, PaintedOnTheSketchWhereTheAlignmentPutsIt) {
    plataforma::SuperficieRaster raster(800, 600);
    contextoDesenho().superficie = &raster;
    const int x = converterXParaTela(0), y = converterYParaTela(0);
    const double w = largura("HH", 20);
    // Left on the base line: the ink runs right of the anchor and above it
    // by about the capital height (0.73 of the em, the cell being 1.16 em).
    escreverTextoNaVista(0, 0, 0, 20, 0, "HH", fonte, true, 1, 0);
    raster.atualizar();
    auto b = tinta(raster, 0x0000FF);
    ASSERT_GE(b[2], 0);
    EXPECT_NEAR(b[0], x, 8);
    EXPECT_NEAR(b[2], x + w, 8);
    EXPECT_NEAR(b[3], y, 1);
    const double alturaMaiuscula = celula(20) / 1.164 * 0.729;
    EXPECT_NEAR(y - b[1], alturaMaiuscula, 3);
    // Centred and top: the ink is centred on the anchor and hangs below it.
    plataforma::SuperficieRaster centro(800, 600);
    contextoDesenho().superficie = &centro;
    escreverTextoNaVista(0, 0, 0, 20, 0, "HH", fonte, true, 0, -1);
    centro.atualizar();
    b = tinta(centro, 0x0000FF);
    ASSERT_GE(b[2], 0);
    EXPECT_NEAR((b[0] + b[2]) / 2.0, x, 3);
    EXPECT_GT(b[1], y);
    EXPECT_LT(b[3], y + celula(20));
}

}  // namespace

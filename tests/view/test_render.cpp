// Render tests: a fixture drawing run through the interpreter and drawn on a
// raster surface, compared with reference pictures (support/imagem_referencia.h).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "language/interpretador.h"
#include "platform/widgets/superficie.h"
#include "support/imagem_referencia.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/desenho_cotas.h"
#include "model/parametros_sistema.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/vistas.h"
#include "drawing/zoom.h"

namespace {

const char* const programa[] = {
    "P1 = X0, Y0",        "P2 = X40, Y-10",      "P3 = X-20, Y30",   "L1 = P1, P2",
    "L2 = P2, X60, Y20",  "C1 = X-10, Y-10, R8", "C2 = X70, Y50, R-12",
    "PF1, PFRET, B60, H40, X0, Y10, R6",             "PF2, CIR, D12, X30, Y30",
    "SET1 = LIN, X5, Y-25, NP4, A0, D12",     "PF3, CIR, D16, X-25, Y50",
};

class RenderTeste : public ::testing::Test {
protected:
    SistemaTeste sistema;
    plataforma::SuperficieRaster superficie{320, 240};

    void SetUp() override {
        botoesExibicao = BotoesExibicao{};
        for (const char* linha : programa) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        // The sheet: its frame and outline, as the sheet statement leaves them.
        Perfil chapa;
        chapa.nome = "BLANK";
        chapa.elementosAtivos = 4;
        chapa.elementos.clear();
        const double cantos[5][2] = {{-40, -40}, {100, -40}, {100, 70}, {-40, 70}, {-40, -40}};
        for (int k = 0; k < 4; ++k) {
            Elemento l;
            l.tipo = tipoReta;
            const double dx = cantos[k + 1][0] - cantos[k][0], dy = cantos[k + 1][1] - cantos[k][1];
            const double comprimento = std::hypot(dx, dy);
            l.x = dy / comprimento;
            l.y = dx / comprimento;
            l.raio = cantos[k][0] * l.x - cantos[k][1] * l.y;
            l.inicio = cantos[k][0] * l.y + cantos[k][1] * l.x;
            l.fim = l.inicio + comprimento;
            chapa.elementos.push_back(l);
        }
        estadoCorte.contornosChapa = {chapa, chapa};
        Documento& documento = documentoAtual;
        // Holes in the set, drilled from its top to its base.
        ConjuntoPontos& furos = documento.tabelaConjuntos[1];
        furos.raioFuro = 2;
        furos.zBase = -8;
        // A two-contour profile: the circle PF3 with a smaller one at its base.
        Perfil& duplo = documento.tabelaPerfis[3];
        duplo.flags = 1;
        duplo.zBase = -8;
        duplo.auxiliares = duplo.elementos;
        duplo.auxiliaresAtivos = duplo.elementosAtivos;
        for (Elemento& e : duplo.auxiliares)
            if (e.tipo == tipoCirculo) e.raio *= 0.6;
        // A detail inset magnifying the circle PF2 twice.
        Documento& d = documento;
        d.detalhes.resize(2);
        d.detalhes[1].circulo.tipo = tipoCirculo;
        d.detalhes[1].circulo.x = 75;
        d.detalhes[1].circulo.y = 5;
        d.detalhes[1].circulo.raio = 18;
        d.detalhes[1].ponto.tipo = tipoPonto;
        d.detalhes[1].ponto.x = 30;
        d.detalhes[1].ponto.y = 30;
        d.detalhes[1].ampliacao = 2;
        contextoDesenho().superficie = &superficie;
        vistaAtual = 0;
        vistas[0] = Vista{};
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        estadoCorte.contornosChapa.clear();
    }

    void comparar(const std::string& nome) { compararComReferencia(superficie, nome); }
};

TEST_F(RenderTeste, TopViewOfTheFixtureDrawing) {
    enquadrarTudo();
    redesenhar();
    comparar("planta");
}

TEST_F(RenderTeste, TurnedAndTiltedViewShowsTheThickness) {
    // Profiles with a thickness show their base outline and edges when tilted.
    for (Perfil& p : documentoAtual.tabelaPerfis) p.zBase = -8;
    vistas[0].anguloA = 20;
    vistas[0].anguloB = 50;
    enquadrarTudo();
    redesenhar();
    comparar("inclinada");
}

TEST_F(RenderTeste, DetailWhoseSourceIsItsCentreDrawsWithoutFailing) {
    Detalhe& d = documentoAtual.detalhes[1];
    d.ponto.x = d.circulo.x;
    d.ponto.y = d.circulo.y;
    enquadrarTudo();
    redesenhar();
    // The inset is painted in the lightened background at its centre.
    vistaAtual = 0;
    double x, y, z;
    rotacionarParaVista(d.circulo.x + 3, d.circulo.y + 3, 0, x, y, z, 1);
    const int32_t fundo = corDeFundo() | 1118481;
    EXPECT_EQ(superficie.corPixel(converterXParaTela(x), converterYParaTela(y)), fundo);
}

TEST_F(RenderTeste, MarksOfTheScreenVanishAtTheNextRefresh) {
    enquadrarTudo();
    redesenhar();
    superficie.definirAutoRedraw(false);
    contextoDesenho().corCaneta = 0x00FF00;
    aplicarCaneta(1);
    desenharSegmento(-30, 60, 0, 90, 60, 0);
    superficie.definirAutoRedraw(true);
    double x, y, z;
    rotacionarParaVista(30, 60, 0, x, y, z, 1);
    const int px = converterXParaTela(x), py = converterYParaTela(y);
    EXPECT_EQ(superficie.corPixel(px, py), 0x00FF00);
    EXPECT_NE(superficie.corPixel(px, py, true), 0x00FF00);
    superficie.atualizar();
    EXPECT_NE(superficie.corPixel(px, py), 0x00FF00);
}

TEST_F(RenderTeste, DimensionsOnTheFixtureDrawing) {
    // A linear, an angle, a radius and a diameter dimension and a note; the
    // texts are short so that the picture hangs on the lines and arcs.
    for (const char* linha : {"DIM1, PP1, P1, P2, TH-20, TL0.5", "DIM2, ANG1, L1, L2, TH-6, TL-6, \"A\"",
                              "DIM3, RADIUS, C1, A-135, D16, \"R\"", "DIM4, DIAM, C2, A30, D4, \"D\"",
                              "DIM5, NOTE, P3, TH10, TL8, \"N\"", "DIM6, PP2, P3, P2, TH12, TL1.4, \"\""})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    enquadrarTudo();
    redesenhar();
    comparar("cotas");
    // The mark of a selected dimension is drawn on the screen only.
    superficie.atualizar();
    evidenciarCota(1);
    const Cota& c = documentoAtual.tabelaCotas[1];
    double x, y, z;
    rotacionarParaVista(c.pontoTexto.x - 10, c.pontoTexto.y, 0, x, y, z, 1);
    const int px = converterXParaTela(x), py = converterYParaTela(y);
    EXPECT_EQ(superficie.corPixel(px, py), parametrosSistema.coresSistema[8]);
    EXPECT_EQ(superficie.corPixel(px, py, true), parametrosSistema.coresSistema[10]);
    superficie.atualizar();
    EXPECT_EQ(superficie.corPixel(px, py), parametrosSistema.coresSistema[10]);
}

}  // namespace

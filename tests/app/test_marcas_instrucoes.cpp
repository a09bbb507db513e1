// What statements typed in the main window leave on it besides the drawing:
// the split point of a division at a crossing emphasised on the sketch until
// the next point or line, and the timing comments of a program in the
// information grid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "janela_teste.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/superficie.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"

namespace {

class MarcasInstrucoes : public JanelaTeste {
protected:
    void TearDown() override {
        elementosDestacados.clear();
        JanelaTeste::TearDown();
    }
    static plataforma::SuperficieRaster& esboco() {
        return dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie);
    }
    // The pixels within `raio` of the drawing point (x, y) in colour `cor`,
    // on the picture shown or on the persistent drawing.
    static int pixelsDaCor(double x, double y, int32_t cor, int raio, bool persistente) {
        double vx = 0, vy = 0, vz = 0;
        rotacionarParaVista(x, y, 0, vx, vy, vz, 1);
        const int px = converterXParaTela(vx), py = converterYParaTela(vy);
        int n = 0;
        for (int dy = -raio; dy <= raio; ++dy)
            for (int dx = -raio; dx <= raio; ++dx)
                if (esboco().corPixel(px + dx, py + dy, persistente) == cor) ++n;
        return n;
    }
};

// Two lines crossing at (30, 20) split there: the crossing is marked in the
// selection colour on the picture shown, never in the drawing itself, and it
// stays marked across a redraw until the next point statement.
TEST_F(MarcasInstrucoes, SplitPointOfACrossingIsEmphasisedUntilTheNextPoint) {
    JanelaPrincipal& j = iniciar(escreverPrograma("cruz.kvc", "P1, X0, Y0\r\nP2, X60, Y40\r\nP3, X0, Y40\r\nP4, X60, Y0\r\n"
                                                            "L1, P1, P2\r\nL2, P3, P4\r\n"));
    ajustarVistaDeTeste(30, 20);
    const int32_t selecao = parametrosSistema.coresSistema[8];
    ASSERT_EQ(pixelsDaCor(30, 20, selecao, 3, false), 0);
    j.janela.caixaTeclado().digitarEConfirmar("CLIP3, L1, L2");
    ASSERT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    // Each line now ends at the crossing: four pieces.
    EXPECT_EQ(documentoAtual.numLinhas, 4);
    ASSERT_EQ(elementosDestacados.size(), 1u);
    EXPECT_NEAR(elementosDestacados[0].x, 30, 1e-9);
    EXPECT_NEAR(elementosDestacados[0].y, 20, 1e-9);
    EXPECT_GT(pixelsDaCor(30, 20, selecao, 3, false), 0);
    EXPECT_EQ(pixelsDaCor(30, 20, selecao, 3, true), 0);
    redesenhar();
    EXPECT_GT(pixelsDaCor(30, 20, selecao, 3, false), 0);
    if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) esboco().salvarPng(std::string(pasta) + "/destaque.png");

    j.janela.caixaTeclado().digitarEConfirmar("P9, X50, Y35");
    ASSERT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    EXPECT_TRUE(elementosDestacados.empty());
    EXPECT_EQ(pixelsDaCor(30, 20, selecao, 3, false), 0);
}

// A program timed by its comments: "'<" writes the time of day into the
// information grid's cell (1, 1), "'>" the seconds since then into (2, 1).
TEST_F(MarcasInstrucoes, TimingCommentsWriteTheTimeOfDayAndTheSecondsSpent) {
    JanelaPrincipal& j = iniciar(escreverPrograma("tempo.kvc", "'< start\r\nP1, X1, Y1\r\nP2, X2, Y2\r\n'> end\r\n"));
    ASSERT_EQ(documentoAtual.numPontos, 2);
    plataforma::Grade& grade = j.janela.grade();
    const std::string hora = grade.texto(1, 1), segundos = grade.texto(2, 1);
    EXPECT_TRUE(std::regex_match(hora, std::regex(R"(\d\d:\d\d:\d\d)"))) << hora;
    ASSERT_FALSE(segundos.empty());
    char* fim = nullptr;
    const double s = std::strtod(segundos.c_str(), &fim);
    EXPECT_EQ(*fim, '\0') << segundos;
    EXPECT_GE(s, 0);
    EXPECT_LT(s, 30);  // a two-line program, however slow the machine
}

}  // namespace

// A text's outline shown and not stored (PF-1 with PFTXT) in the real main
// window: the statement box opened by its button and the statement typed
// into it key by key, as the user types, then Enter. The stored line is the
// typed one, no profile is made, and the sketch shows every edge of the
// character at the points the tests' own TrueType reader takes from the
// font file, in the lines' colour, until the drawing is made again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QWidget>

#include "app/janela_teste.h"
#include "app/teclado_teste.h"
#include "kernel/geometry/fontes_texto.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "support/leitor_ttf.h"

namespace {

class PreviaTextoJanela : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        if (!teste::LeitorTtf(teste::caminhoDejaVuSans).valido()) GTEST_SKIP() << "DejaVu Sans is not installed";
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        liberarFonte();
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
};

TEST_F(PreviaTextoJanela, TheTypedPreviewIsStoredAsTypedAndShowsTheOutlineAtTheFontsPoints) {
    const std::string programa = escreverPrograma("texto.kvc", "P1, X10, Y20\r\n");
    JanelaPrincipal& j = iniciar(programa);
    ajustarVistaDeTeste(16, 28);
    const int32_t perfisAntes = documentoAtual.maiorNumeroPerfil;

    // The midpoints of the L's edges, placed at P1 (10, 20): the height 20
    // is spread over the font's ascent and descent scaled to 1333 units.
    teste::LeitorTtf ttf(teste::caminhoDejaVuSans);
    const std::vector<teste::PontoTtf> pontos = ttf.glifo(ttf.indice('L')).contornos.at(0);
    ASSERT_GE(pontos.size(), 6u);
    const double k = 1333.0 / (ttf.ascendente() - ttf.descendente()) * 20 * 0.001;
    std::vector<std::pair<double, double>> meios;
    for (size_t i = 0; i < pontos.size(); ++i) {
        const teste::PontoTtf& a = pontos[i];
        const teste::PontoTtf& b = pontos[(i + 1) % pontos.size()];
        meios.emplace_back(10 + (a.x + b.x) / 2 * k, 20 + (a.y + b.y) / 2 * k);
    }
    const int32_t cor = parametrosSistema.coresSistema[2];
    // The sketch's image is made anew when the window's layout changes: asked each time.
    const auto tracado = [&j, cor](double x, double y) { return corPerto(*j.j0(0), x, y, cor, 1); };
    for (const auto& [x, y] : meios) ASSERT_FALSE(tracado(x, y)) << x << ", " << y;

    // The statement box's button, clicked; the statement typed into the box.
    plataforma::BarraFerramentas& barra = j.tb(21);
    barra.definirVisivel(true);
    plataforma::processarEventos();
    ASSERT_TRUE(barra.simularClique(barra.indice("r22")));
    plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
    ASSERT_TRUE(caixa.visivel());
    const std::string linha = "PF-1, PFTXT, \"L\", TH20, P1, FN\"DejaVu Sans\"";
    digitarLinha(*static_cast<QWidget*>(caixa.widget()), linha);

    EXPECT_EQ(caixasMostradas(), std::vector<std::string>{});
    EXPECT_EQ(caixa.texto(), "");
    const Programa& p = documentoAtual.programa;
    ASSERT_EQ(p.ultimaLinha, 2);
    EXPECT_EQ(p.linhas[2].texto.vista(), linha);
    EXPECT_EQ(lerArquivo(programa), "P1, X10, Y20\r\n" + linha + "\r\n");
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfisAntes);
    for (const auto& [x, y] : meios) EXPECT_TRUE(tracado(x, y)) << x << ", " << y;

    // Shown, not stored: the drawing made again has no trace of it.
    redesenhar();
    for (const auto& [x, y] : meios) EXPECT_FALSE(tracado(x, y)) << x << ", " << y;
}

}  // namespace

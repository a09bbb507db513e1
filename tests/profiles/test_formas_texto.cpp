// The text shape PFTXT through the interpreter: contours as profiles of
// their own with the right orientation, loose elements with PF0, the preview
// of PF-1 drawn once when its line is published, the bases (point with an
// angle, arc with the characters centred on it) and the refusals that store
// nothing.
#include <cmath>
#include <iomanip>
#include <string>

#include "apoio_perfis.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/fontes_texto.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "support/leitor_ttf.h"
#include "support/codigos_teste.h"

using plataforma::roteiro::responderCaixa;

namespace {

class FormasTexto : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        if (!teste::LeitorTtf(teste::caminhoDejaVuSans).valido()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    void TearDown() override {
        liberarFonte();
        AmbientePerfis::TearDown();
    }
    struct Caixa {
        double xMin = 1e9, yMin = 1e9, xMax = -1e9, yMax = -1e9;
    };
    static Caixa caixaDosExtremos(const Perfil& p) {
        Caixa c;
        for (const Elemento& e : p.elementos) {
            double x, y;
            obterCoordenadasDoElemento(1, e, x, y);
            c.xMin = std::min(c.xMin, x), c.xMax = std::max(c.xMax, x);
            c.yMin = std::min(c.yMin, y), c.yMax = std::max(c.yMax, y);
        }
        return c;
    }
};

TEST_F(FormasTexto, EachContourIsAProfileNumberedFromTheNextFree) {
    ASSERT_EQ(executar("PF1, PFRET, B5, H5, X-50, Y0"), 0);
    ASSERT_EQ(executar("PF9, PFTXT, \"Oi\", TH20, FN\"DejaVu Sans\""), 0);
    // O has an outer and an inner contour; i a stem and a dot.
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, 5);
    double area = 0;
    ASSERT_TRUE(areaDoPerfil(2, area));
    EXPECT_GT(area, 0);
    ASSERT_TRUE(areaDoPerfil(3, area));
    EXPECT_LT(area, 0);
    for (int32_t n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(perfil(n).nome, "PFTXT");
        const Perfil& p = perfil(n);
        // Closed chains: every element starts where the one before ends.
        for (size_t i = 0; i < p.elementos.size(); ++i) {
            double x1, y1, x0, y0;
            obterCoordenadasDoElemento(1, p.elementos[i], x1, y1);
            obterCoordenadasDoElemento(2, p.elementos[(i + p.elementos.size() - 1) % p.elementos.size()], x0, y0);
            EXPECT_NEAR(x1, x0, 1e-6);
            EXPECT_NEAR(y1, y0, 1e-6);
        }
    }
    EXPECT_FALSE(existePerfil(9));

    // PF0: the outlines stay loose lines and arcs.
    auto retas = [] {
        return std::count_if(documentoAtual.tabelaLinhas.begin(), documentoAtual.tabelaLinhas.end(),
                             [](const Elemento& e) { return e.tipo == tipoReta; });
    };
    EXPECT_EQ(retas(), 0);
    ASSERT_EQ(executar("PF0, PFTXT, \"L\", TH20, FN\"DejaVu Sans\""), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 5);
    EXPECT_EQ(retas(), 6);
}

// PF-1 only shows the outline: nothing is stored, and the drawing is handed
// each element once, when the line is published, in the lines' colour (the
// L is all straight), at the font file's points; while nobody attends to the
// journal (a run without windows) nothing is recorded and the line still runs.
TEST_F(FormasTexto, APreviewIsDrawnOnceWhenItsLineIsPublished) {
    struct EsbocoElementos : EsbocoPerfis {
        std::vector<std::pair<Elemento, int32_t>> elementos;
        void desenharElemento(const Elemento& e, int32_t cor) override { elementos.emplace_back(e, cor); }
    } desenho;
    usarEsbocoDoTeste(&desenho);
    ASSERT_EQ(executar("PF-1, PFTXT, \"L\", TH20, FN\"DejaVu Sans\""), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_TRUE(std::none_of(documentoAtual.tabelaLinhas.begin(), documentoAtual.tabelaLinhas.end(),
                             [](const Elemento& e) { return e.tipo == tipoReta; }));
    EXPECT_TRUE(desenho.perfis.empty());

    teste::LeitorTtf ttf(teste::caminhoDejaVuSans);
    const std::vector<teste::PontoTtf> pontos = ttf.glifo(ttf.indice('L')).contornos.at(0);
    const double k = 1333.0 / (ttf.ascendente() - ttf.descendente()) * 20 * 0.001;
    ASSERT_EQ(desenho.elementos.size(), pontos.size());
    // In the font's order: each element from one point of the file's
    // contour to the next, the last back to the first.
    size_t primeiro = pontos.size();
    for (size_t j = 0; j < pontos.size(); ++j) {
        double x, y;
        obterCoordenadasDoElemento(1, desenho.elementos[0].first, x, y);
        if (std::hypot(x - pontos[j].x * k, y - pontos[j].y * k) < 1e-3) primeiro = j;
    }
    ASSERT_LT(primeiro, pontos.size());
    for (size_t i = 0; i < desenho.elementos.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [e, cor] = desenho.elementos[i];
        EXPECT_EQ(e.tipo, tipoReta);
        EXPECT_EQ(cor, parametrosSistema.coresSistema[2]);
        const teste::PontoTtf& a = pontos[(primeiro + i) % pontos.size()];
        const teste::PontoTtf& b = pontos[(primeiro + i + 1) % pontos.size()];
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, e, x1, y1);
        obterCoordenadasDoElemento(2, e, x2, y2);
        EXPECT_NEAR(x1, a.x * k, 1e-3);
        EXPECT_NEAR(y1, a.y * k, 1e-3);
        EXPECT_NEAR(x2, b.x * k, 1e-3);
        EXPECT_NEAR(y2, b.y * k, 1e-3);
    }

    esquecerObservadoresAlteracoes();
    desenho.elementos.clear();
    ASSERT_EQ(executar("PF-1, PFTXT, \"L\", TH20, FN\"DejaVu Sans\""), 0);
    EXPECT_EQ(alteracoesPendentes(), 0u);
    EXPECT_TRUE(desenho.elementos.empty());
}

TEST_F(FormasTexto, PointBaseTurnsByTheAngleAndMovesByTheBaseLineDistance) {
    ASSERT_EQ(executar("P1 = X100, Y50"), 0);
    ASSERT_EQ(executar("PF1, PFTXT, \"I\", TH20, P1, A90, BH5, FN\"DejaVu Sans\""), 0);
    ASSERT_EQ(executar("PF2, PFTXT, \"I\", TH20, FN\"DejaVu Sans\""), 0);
    const Caixa em0 = caixaDosExtremos(perfil(2));
    const Caixa girado = caixaDosExtremos(perfil(1));
    // Turned a quarter: x becomes y, y becomes -x; the base line is moved 5
    // to the left of the text's direction, that is towards -x.
    EXPECT_NEAR(girado.yMin, 50 + em0.xMin, 1e-9);
    EXPECT_NEAR(girado.yMax, 50 + em0.xMax, 1e-9);
    EXPECT_NEAR(girado.xMax, 100 - 5 - em0.yMin, 1e-9);
    EXPECT_NEAR(girado.xMin, 100 - 5 - em0.yMax, 1e-9);
}

TEST_F(FormasTexto, ArcBaseCentresEachCharacterOnItsPlace) {
    ASSERT_EQ(executar("C1 = X0, Y0, R50"), 0);
    ASSERT_EQ(executar("PF1, PFTXT, \"I\", TH10, C1, ID20, FN\"DejaVu Sans\""), 0);
    // The character's place: its advance (whole pixels of the font) centred
    // on the arc at the leading distance plus half the advance, the base
    // line on the tangent there. The foot of the I is the middle of its box
    // in the font file, a little off that point along the tangent.
    const double w = largurasCaracteres['I'] * 10 * 0.001;
    const double f = (20 + w / 2) / 50;
    teste::LeitorTtf ttf(teste::caminhoDejaVuSans);
    const teste::GlifoTtf i = ttf.glifo(ttf.indice('I'));
    const double k = 1333.0 / (ttf.ascendente() - ttf.descendente()) * 10 * 0.001;
    const double desvio = (i.xMin + i.xMax) / 2.0 * k - w / 2;
    const Perfil& p = perfil(1);
    ASSERT_EQ(p.elementos.size(), 4u);
    // The foot is the side nearest the circle: the two points farthest from
    // the centre.
    std::vector<std::pair<double, double>> pontos;
    for (const Elemento& e : p.elementos) {
        double x, y;
        obterCoordenadasDoElemento(1, e, x, y);
        pontos.push_back({x, y});
    }
    std::sort(pontos.begin(), pontos.end(), [](auto a, auto b) { return std::hypot(a.first, a.second) > std::hypot(b.first, b.second); });
    const double mx = (pontos[0].first + pontos[1].first) / 2, my = (pontos[0].second + pontos[1].second) / 2;
    SCOPED_TRACE(::testing::Message() << std::setprecision(17) << mx << " " << my);
    EXPECT_NEAR(mx, 50 * std::cos(f) - desvio * std::sin(f), 1e-4);
    EXPECT_NEAR(my, 50 * std::sin(f) + desvio * std::cos(f), 1e-4);
}

TEST_F(FormasTexto, RefusalsStoreNothing) {
    struct Caso {
        const char* linha;
        int32_t mensagem;
    };
    for (const Caso& c : {Caso{"PF1, PFTXT, \"L\", FN\"DejaVu Sans\"", 114}, Caso{"PF1, PFTXT, \"L\", TH0", 114},
                          Caso{"PF1, PFTXT, TH10", 114}, Caso{"PF1, PFTXT, \"L\", TH10, X5", 113},
                          Caso{"PF1, PFTXT, \"L\", TH10, P7", 86}, Caso{"PF1, PFTXT, \"L\", TH10, L7", 1},
                          Caso{"PF1, PFTXT, \"L\", TH10, PF7", 50}}) {
        SCOPED_TRACE(c.linha);
        responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(c.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    }
}

}  // namespace

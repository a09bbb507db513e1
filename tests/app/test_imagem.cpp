// The picture export of a marked sketch window from the file menu: to a
// bitmap file (its header read back by hand), to the clipboard, to a
// placeable metafile (read by an independent reader), and a choice cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "windows/app/printing/imagem_exportada.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "platform/widgets/area_transferencia.h"
#include "platform/widgets/caixas.h"
#include "texts/listas.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"

#include "janela_teste.h"
#include "support/leitor_wmf.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

class ImagemTeste : public JanelaTeste {
protected:
    // The views outlive the window: a test turns the sketch's, a failing
    // export may leave another in use.
    void TearDown() override {
        vistas = {};
        vistaAtual = 0;
        JanelaTeste::TearDown();
    }
    // Marks the window from (300, 40) to (60, 200) on the sketch (or from
    // `de` to `ate`), then answers the target menu with `destino`.
    // `arquivo` answers the save dialog when not empty.
    void exportar(JanelaPrincipal& j, int destino, const std::string& arquivo = "",
                  const char* dialogo = "arquivoComum", std::pair<double, double> de = {300, 40},
                  std::pair<double, double> ate = {60, 200}) {
        marcar(j, de, ate);
        roteiro::acrescentar({"menu", destino, "", nullptr});
        if (!arquivo.empty()) roteiro::acrescentar({dialogo, plataforma::respostaOk, arquivo, nullptr});
        j.janela.escolherMenu(j.itemMenuDaLinha("ARQ", 6));
    }
    // The window from pixel `de` to pixel `ate` clicked on the sketch at the
    // rectangle request's two waits.
    void marcar(JanelaPrincipal& j, std::pair<double, double> de, std::pair<double, double> ate) {
        dicas.clear();
        auto clique = [this, &j](double x, double y) {
            return [this, &j, x, y] {
                dicas.push_back(j.janela.textoStatus(3));
                j.janela.superficie().simularMouse(Evento::mover, 0, 0, x, y);
                j.janela.superficie().simularMouse(Evento::pressionar, 1, 0, x, y);
                j.janela.superficie().simularMouse(Evento::soltar, 1, 0, x, y);
            };
        };
        roteiro::acrescentar({"retangulo", 0, "", clique(de.first, de.second)});
        roteiro::acrescentar({"retangulo", 0, "", clique(ate.first, ate.second)});
    }
    // The status bar's hint while each corner was awaited.
    std::vector<std::string> dicas;
};

int32_t inteiroLE(const std::string& bytes, size_t posicao) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(posicao + i))) << (8 * i);
    return static_cast<int32_t>(v);
}

}  // namespace

// The bitmap has the pixel size of the marked window; the sketch is then
// fitted to the box of its last extents pass, whatever it showed before.
TEST_F(ImagemTeste, BitmapFileHasTheMarkedWindowsSize) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    // The whole drawing (its box found), then zoomed in on a corner, as a
    // user marks a small window.
    j.janela.superficie().simularTecla('V', 0, "v");
    for (int i = 0; i < 5; ++i) j.janela.superficie().simularTecla('Z', 0, "z");
    const Vista antes = vistas[0];
    ASSERT_GT(antes.xMax, antes.xMin);
    const std::string bmp = pasta_ / "janela.bmp";
    exportar(j, 2, bmp);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    // Each corner click was prompted; the prompt goes with the command.
    EXPECT_EQ(dicas, (std::vector<std::string>{obterMensagemGeral(CodigoMensagem{1500, 2}),
                                               obterMensagemGeral(CodigoMensagem{1500, 3})}));
    EXPECT_EQ(j.janela.textoStatus(3), "");
    const std::string bytes = lerArquivo(bmp);
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_NEAR(inteiroLE(bytes, 18), 240, 1);
    EXPECT_NEAR(std::abs(inteiroLE(bytes, 22)), 160, 1);
    // The box centred, in the surface's proportions, with a fifth more height.
    const double w = j.j0(0)->largura(), h = j.j0(0)->altura();
    const double dx = antes.xMax - antes.xMin, dy = antes.yMax - antes.yMin;
    EXPECT_NEAR(vistas[0].centroX, (antes.xMin + antes.xMax) / 2, 1e-3);
    EXPECT_NEAR(vistas[0].centroY, (antes.yMin + antes.yMax) / 2, 1e-3);
    EXPECT_NEAR(vistas[0].altura, 1.2 * std::max(dy, dx * h / w), 1e-3);
    EXPECT_NE(vistas[0].altura, antes.altura);
    EXPECT_EQ(vistaAtual, 0);
}

// A picture into a surface that fails half-way through the drawing (at its
// first line, after the fit and the white background): the failure reaches
// the caller, and the view in use, the sketch's view, its drawing rectangle,
// the pick tolerance, the grid and axes and the sketch's drawing context are
// as they were.
TEST_F(ImagemTeste, AnExportThatFailsHalfWayLeavesTheSketchAsItWas) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    struct ImagemQueFalha : plataforma::SuperficieRaster {
        ImagemQueFalha() : SuperficieRaster(200, 150) {}
        void linha(int, int, int, int) override {
            EXPECT_EQ(vistaAtual, 6);
            throw std::runtime_error("the picture went away");
        }
    } imagem;
    ASSERT_EQ(contextoDesenho().superficie, j.j0(0));
    botoesExibicao.grade = botoesExibicao.eixos = true;
    const Vista esboco = vistas[0];
    const int32_t vistaAntes = vistaAtual;
    const std::array<int32_t, 4> retangulo = retanguloDesenho;
    const double tolerancia = toleranciaSelecao;
    const ContextoDesenho* const contexto = &contextoDesenho();
    const ContextoDesenho antes = contextoDesenho();
    marcar(j, {300, 40}, {60, 200});
    int32_t modo = 5;
    EXPECT_THROW(exportarImagem(j.estadoProprio.interacao, modo, &imagem), std::runtime_error);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(vistaAtual, vistaAntes);
    EXPECT_EQ(vistas[0], esboco);
    EXPECT_EQ(retanguloDesenho, retangulo);
    EXPECT_EQ(toleranciaSelecao, tolerancia);
    EXPECT_TRUE(botoesExibicao.grade);
    EXPECT_TRUE(botoesExibicao.eixos);
    ASSERT_EQ(&contextoDesenho(), contexto);
    EXPECT_EQ(contextoDesenho().superficie, antes.superficie);
    EXPECT_EQ(contextoDesenho().previaImpressao, antes.previaImpressao);
}

TEST_F(ImagemTeste, ClipboardReceivesThePicture) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    exportar(j, 1);
    const plataforma::Imagem copia = plataforma::imagemDaAreaTransferencia();
    EXPECT_NEAR(copia.largura, 240, 1);
    EXPECT_NEAR(copia.altura, 160, 1);
    EXPECT_TRUE(caixasMostradas().empty());
}

// Circles about the origin, every 10 units out to 400, cross any window.
std::string programaCirculos() {
    std::string programa = "P1, X0, Y0\r\n";
    for (int i = 1; i <= 40; ++i) programa += "C" + std::to_string(i) + ", P1, R" + std::to_string(10 * i) + "\r\n";
    return programa;
}

// The vector picture (the table's "Metafile") is a placeable metafile: read
// by an independent reader, it has the window's size and its strokes lie on
// the drawing the bitmap of the same window shows. The sketch keeps its view.
TEST_F(ImagemTeste, VectorPictureIsAMetafileOfTheMarkedWindow) {
    JanelaPrincipal& j = iniciar(escreverPrograma("circulos.kvc", programaCirculos()));
    const Vista antes = vistas[0];
    // A window of 4 wide by 3 high, which the vector picture keeps.
    const std::pair<double, double> de{300, 40}, ate{60, 220};
    const std::string bmp = pasta_ / "janela.bmp";
    exportar(j, 2, bmp, "arquivoComum", de, ate);
    const std::string wmf = pasta_ / "janela";
    exportar(j, 3, wmf + ".wmf", "arquivoTipo", de, ate);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(vistas[0], antes);
    EXPECT_EQ(vistaAtual, 0);
    const std::string comando = "python3 " + std::string(ORVANE_FONTES) + "/tests/tools/verificar_wmf.py " + wmf +
                                ".wmf " + bmp + " 240 180";
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    if (const char* copia = std::getenv("ORVANE_CAPTURA_DIR"))
        for (const std::string& f : {wmf + ".wmf", bmp})
            std::filesystem::copy_file(f, std::string(copia) + "/" + std::filesystem::path(f).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
}

// The vector picture's window is widened about its centre to 4 wide by 3
// high: a square of 100 pixels is drawn as the window of 133 by 100 pixels
// about the same centre (its strokes lie on the bitmap of that window), and
// a window of 200 by 60 pixels as one of 200 by 150.
TEST_F(ImagemTeste, VectorPictureWidensTheWindowToFourByThree) {
    JanelaPrincipal& j = iniciar(escreverPrograma("circulos.kvc", programaCirculos()));
    const struct {
        std::pair<double, double> de, ate;      // the marked window
        std::pair<double, double> deL, ateL;    // the widened one, by hand
        const char* tamanho;
    } casos[] = {
        // (133.33 pixels drawn as 133: the bitmap's window is marked on
        // whole pixels, within the half pixel the reader allows.)
        {{150, 100}, {250, 200}, {134, 100}, {267, 200}, " 133 100"},
        {{100, 120}, {300, 180}, {100, 75}, {300, 225}, " 200 150"},
    };
    int k = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const std::string bmp = pasta_ / ("largo" + std::to_string(k) + ".bmp");
        exportar(j, 2, bmp, "arquivoComum", c.deL, c.ateL);
        const std::string wmf = pasta_ / ("largo" + std::to_string(k++) + ".wmf");
        exportar(j, 3, wmf, "arquivoTipo", c.de, c.ate);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixasMostradas().empty());
        const std::string comando =
            "python3 " + std::string(ORVANE_FONTES) + "/tests/tools/verificar_wmf.py " + wmf + " " + bmp + c.tamanho;
        EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    }
}

// A file that cannot be written is reported and nothing is left half written;
// a closed menu does nothing.
TEST_F(ImagemTeste, AnUnwritableMetafileIsReportedAndAClosedMenuDoesNothing) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const Vista antes = vistas[0];
    const std::string wmf = (pasta_ / "falta") + "/janela.wmf";
    exportar(j, 3, wmf, "arquivoTipo");
    auto caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find(wmf), std::string::npos) << caixas[0];
    EXPECT_FALSE(std::filesystem::exists(wmf));
    roteiro::limpar();
    exportar(j, 0);
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(vistas[0], antes);
}

// A save dialog cancelled says nothing, but the export
// has drawn its window: the sketch is fitted to its drawing's box as after
// a picture saved, whichever picture file was asked for.
TEST_F(ImagemTeste, ACancelledSaveStillFitsTheSketch) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    for (const auto& [destino, dialogo] : {std::pair{2, "arquivoComum"}, std::pair{3, "arquivoTipo"}}) {
        SCOPED_TRACE(destino);
        j.janela.superficie().simularTecla('V', 0, "v");
        for (int i = 0; i < 5; ++i) j.janela.superficie().simularTecla('Z', 0, "z");
        const Vista antes = vistas[0];
        ASSERT_GT(antes.xMax, antes.xMin);
        roteiro::limpar();
        responderComoUsuario();
        marcar(j, {300, 40}, {60, 200});
        roteiro::acrescentar({"menu", destino, "", nullptr});
        roteiro::acrescentar({dialogo, plataforma::respostaCancelar, "", nullptr});
        j.janela.escolherMenu(j.itemMenuDaLinha("ARQ", 6));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixasMostradas().empty());
        const double w = j.j0(0)->largura(), h = j.j0(0)->altura();
        const double dx = antes.xMax - antes.xMin, dy = antes.yMax - antes.yMin;
        EXPECT_NEAR(vistas[0].centroX, (antes.xMin + antes.xMax) / 2, 1e-3);
        EXPECT_NEAR(vistas[0].centroY, (antes.yMin + antes.yMax) / 2, 1e-3);
        EXPECT_NEAR(vistas[0].altura, 1.2 * std::max(dy, dx * h / w), 1e-3);
        EXPECT_EQ(vistaAtual, 0);
    }
}

namespace {

// A pixel of a view as its record defines it (a view not turned).
std::pair<double, double> pixelDaVista(const Vista& v, double x, double y) {
    return {v.larguraPixels / 2 + (x - v.centroX) / v.escala, v.alturaPixels / 2 - (y - v.centroY) / v.escala};
}

}  // namespace

// The metafile keeps circles and arcs as curves: read back by an independent
// reader, which works each arc's centre and radius out of its box and its
// ends out of the rays the format gives, every circle and arc of the drawing
// is there with its centre, radius, ends and sense (the format turns every
// arc counter-clockwise, so a clockwise one runs from its end), arcs across
// 0 degrees and past a half turn included, within the whole pixels of the
// format's records.
TEST_F(ImagemTeste, VectorPictureDrawsCirclesAndArcsAsCurves) {
    struct Curva {
        double x, y, r, a1, a2;  // degrees; a circle has no angles
        bool circulo;
    };
    const Curva curvas[] = {
        {0, 0, 40, 0, 0, true},
        {10, 5, 25, 30, 150, false},     // counter-clockwise
        {-20, -10, 15, -60, 45, false},  // counter-clockwise across 0
        {15, -15, -12, 20, -40, false},  // clockwise across 0
        {-15, 20, -10, 160, 100, false}, // clockwise
        {0, 0, 30, -100, 170, false},    // counter-clockwise, three quarters round
    };
    std::string programa;
    int numero = 1;
    for (const Curva& e : curvas) {
        std::ostringstream linha;
        linha << (e.circulo ? "C" : "A") << numero++ << " = X" << e.x << ", Y" << e.y << ", R" << e.r;
        if (!e.circulo) linha << ", A" << e.a1 << ", A" << e.a2;
        programa += linha.str() + "\r\n";
    }
    JanelaPrincipal& j = iniciar(escreverPrograma("arcos.kvc", programa));
    const auto de = pixelDaVista(vistas[0], -60, 50), ate = pixelDaVista(vistas[0], 60, -50);
    const std::string wmf = pasta_ / "arcos.wmf";
    exportar(j, 3, wmf, "arquivoTipo", de, ate);
    ASSERT_TRUE(roteiro::vazio());
    ASSERT_TRUE(caixasMostradas().empty());
    const Vista& v = vistas[6];  // the export's own view
    ASSERT_EQ(v.senA, 0);

    MetarquivoLido m;
    std::string erro;
    ASSERT_TRUE(lerMetarquivo(wmf, m, erro)) << erro;
    std::vector<MetarquivoLido::Arco> lidas;
    for (const auto& a : m.arcos)
        if (a.raio > 3) lidas.push_back(a);
    ASSERT_EQ(lidas.size(), std::size(curvas));
    constexpr double grau = 3.14159265358979323846 / 180;
    for (size_t i = 0; i < lidas.size(); ++i) {
        const Curva& e = curvas[i];
        SCOPED_TRACE(i);
        const double ra = std::fabs(e.r);
        const auto [cx, cy] = pixelDaVista(v, e.x, e.y);
        auto p0 = pixelDaVista(v, e.x + ra * std::cos(e.a1 * grau), e.y + ra * std::sin(e.a1 * grau));
        auto p1 = pixelDaVista(v, e.x + ra * std::cos(e.a2 * grau), e.y + ra * std::sin(e.a2 * grau));
        if (e.r < 0) std::swap(p0, p1);
        const MetarquivoLido::Arco& l = lidas[i];
        // Centre and radius whole: within half a pixel; the ends within a
        // pixel and a fifth (the centre's and the radius' halves).
        EXPECT_EQ(l.circulo, e.circulo);
        EXPECT_NEAR(l.cx, cx, 0.5);
        EXPECT_NEAR(l.cy, cy, 0.5);
        EXPECT_NEAR(l.raio, ra / v.escala, 0.5);
        if (e.circulo) continue;
        EXPECT_NEAR(l.x0, p0.first, 1.2);
        EXPECT_NEAR(l.y0, p0.second, 1.2);
        EXPECT_NEAR(l.x1, p1.first, 1.2);
        EXPECT_NEAR(l.y1, p1.second, 1.2);
    }
    if (const char* copia = std::getenv("ORVANE_CAPTURA_DIR"))
        std::filesystem::copy_file(wmf, std::string(copia) + "/arcos.wmf", std::filesystem::copy_options::overwrite_existing);
}

// Seen from a view tilted out of the plan, the picture's circles and arcs
// are ellipses, which the format draws only along its axes: each is a chain
// whose every vertex lies on the ellipse the view's projection (worked out
// here from its record) makes of the circle, its axes across (the radius)
// and up (the radius foreshortened by the tilt), a chain's ends where the
// projection puts the arc's ends and its sense kept; a whole circle is one
// chain round, back to its start.
TEST_F(ImagemTeste, ATiltedViewsPictureDrawsEllipses) {
    JanelaPrincipal& j = iniciar(escreverPrograma("inclinada.kvc", "C1 = X0, Y0, R40\r\nA2 = X10, Y5, R-25, A150, A30\r\n"));
    const auto de = pixelDaVista(vistas[0], -80, 80), ate = pixelDaVista(vistas[0], 80, -80);
    vistas[0].anguloB = 50;
    const std::string wmf = pasta_ / "inclinada.wmf";
    exportar(j, 3, wmf, "arquivoTipo", de, ate);
    ASSERT_TRUE(roteiro::vazio());
    ASSERT_TRUE(caixasMostradas().empty());
    const Vista& v = vistas[6];
    ASSERT_EQ(v.senA, 0);
    ASSERT_NEAR(v.cosB, std::cos(50 * 3.14159265358979323846 / 180), 1e-6);
    const auto pixel = [&](double x, double y) {
        return std::pair<double, double>{v.larguraPixels / 2 + (x - v.centroX) / v.escala,
                                         v.alturaPixels / 2 - ((y - v.centroY) * v.cosB - (0 - v.centroZ) * v.senB) / v.escala};
    };
    MetarquivoLido m;
    std::string erro;
    ASSERT_TRUE(lerMetarquivo(wmf, m, erro)) << erro;
    std::vector<std::vector<std::pair<int, int>>> cadeias;
    for (const auto& p : m.polilinhas)
        if (p.size() >= 8) cadeias.push_back(p);
    ASSERT_EQ(cadeias.size(), 2u);
    struct Esperada {
        double x, y, r;
        std::pair<double, double> inicio, fim;
        bool antiHorario;
    };
    constexpr double grau = 3.14159265358979323846 / 180;
    const Esperada esperadas[] = {
        {0, 0, 40, pixel(40, 0), pixel(40, 0), true},
        {10, 5, 25, pixel(10 + 25 * std::cos(150 * grau), 5 + 25 * std::sin(150 * grau)),
         pixel(10 + 25 * std::cos(30 * grau), 5 + 25 * std::sin(30 * grau)), false},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Esperada& e = esperadas[i];
        const auto& c = cadeias[i];
        const auto [cx, cy] = pixel(e.x, e.y);
        // The axis across is the radius, the one up foreshortened; a whole
        // vertex is within half a pixel of the curve.
        const double across = e.r / v.escala, up = e.r * v.cosB / v.escala;
        for (const auto& [x, y] : c) {
            const double u = (x - cx) / across, w = (y - cy) / up;
            EXPECT_NEAR(std::hypot(u, w), 1, 0.75 / up) << x << ", " << y;
        }
        EXPECT_NEAR(c.front().first, e.inicio.first, 0.5);
        EXPECT_NEAR(c.front().second, e.inicio.second, 0.5);
        EXPECT_NEAR(c.back().first, e.fim.first, 0.5);
        EXPECT_NEAR(c.back().second, e.fim.second, 0.5);
        // Counter-clockwise as seen turns from +x towards -y (y grows down).
        const double giro = (c[0].first - cx) * (c[2].second - cy) - (c[0].second - cy) * (c[2].first - cx);
        EXPECT_EQ(giro < 0, e.antiHorario) << giro;
    }
}

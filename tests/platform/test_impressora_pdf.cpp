// A drawing page sent to a PDF file through the desktop printer, read back by
// an independent renderer (Ghostscript): a page holding a fill up to a border
// and a stretched picture still goes as lines, areas, pictures and texts; and
// by an independent reader of its paths: circles and arcs go as curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "platform/bitmap.h"
#include "platform/widgets/impressora.h"
#include "platform/widgets/superficie.h"
#include "support/caminhos_pdf.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t branco = 0xFFFFFF, preto = 0, borda = 0x010101;
constexpr int32_t tinta = 0x2020C0;                      // red, as the page's colours pack it
constexpr int32_t verde = 0x00C000, azul = 0xC00000;     // the picture's two pixels

struct Caixa {
    int esquerda = 1 << 30, topo = 1 << 30, direita = -1, base = -1;
    int largura() const { return direita - esquerda + 1; }
    int altura() const { return base - topo + 1; }
};

bool perto(int32_t cor, int32_t alvo) {
    for (int k = 0; k < 24; k += 8)
        if (std::abs(((cor >> k) & 0xFF) - ((alvo >> k) & 0xFF)) > 24) return false;
    return true;
}

// The box round every pixel of (about) one colour.
Caixa caixaDaCor(const plataforma::SuperficieRaster& s, int32_t cor) {
    Caixa c;
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x)
            if (perto(s.corPixel(x, y), cor)) {
                c.esquerda = std::min(c.esquerda, x), c.direita = std::max(c.direita, x);
                c.topo = std::min(c.topo, y), c.base = std::max(c.base, y);
            }
    return c;
}

std::string rodar(const std::string& comando) {
    EXPECT_EQ(std::system(comando.c_str()), 0) << "Ghostscript (package ghostscript) reads the PDF: " << comando;
    return comando;
}

// A 40 mm square drawn in the border colour and filled up to it, a grid of
// one-pixel lines every 5 mm drawn over the whole page afterwards, a picture
// of two pixels (green, blue) stretched over 30 by 10 mm, and a text.
TEST(ImpressoraPdf, AFilledAreaAndAPictureLeaveThePageInVectors) {
    const fs::path pasta = fs::path(::testing::TempDir()) / "impressora_pdf";
    fs::create_directories(pasta);
    const std::string pdf = (pasta / "pagina.pdf").string(), png = (pasta / "pagina.png").string();
    const std::string txt = (pasta / "pagina.txt").string();
    fs::remove(pdf);
    constexpr double pontosPorMm = 8;
    auto impressora = plataforma::criarImpressoraDesenhoQt("orvane-teste", pdf, pontosPorMm);
    ASSERT_NE(impressora, nullptr);
    plataforma::Superficie& p = impressora->pagina();
    auto mm = [](double v) { return static_cast<int>(std::lround(v * pontosPorMm)); };
    p.preencherForma(0, 0, p.largura(), p.altura(), false, branco);
    p.definirCaneta({plataforma::modoCopiar, 1, 0, borda});
    p.linha(mm(20), mm(20), mm(60), mm(20));
    p.linha(mm(60), mm(20), mm(60), mm(60));
    p.linha(mm(60), mm(60), mm(20), mm(60));
    p.linha(mm(20), mm(60), mm(20), mm(20));
    p.preencherAteBorda(mm(40), mm(40), tinta, borda);
    p.definirCaneta({plataforma::modoCopiar, 1, 0, preto});
    for (int x = mm(2.5); x < p.largura(); x += mm(5)) p.linha(x, 0, x, p.altura() - 1);
    const plataforma::Bitmap figura{2, 1, {verde, azul}};
    p.esticarImagem(mm(80), mm(20), mm(30), mm(10), figura, 0, 0, 2, 1, plataforma::OperacaoImagem::copiar);
    p.texto(mm(80), mm(50), 0, mm(6), "DejaVu Sans", "VECTORPAGE");
    ASSERT_TRUE(impressora->terminar()) << impressora->erro();

    // At a screen's 72 dots an inch, where a picture of the page would lose
    // most of its one-pixel lines.
    rodar("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=png16m -r72 -sOutputFile='" + png + "' '" + pdf + "'");
    const auto pagina = plataforma::SuperficieRaster::carregarPng(png);
    ASSERT_NE(pagina, nullptr);
    if (const char* destino = std::getenv("ORVANE_CAPTURA_DIR")) pagina->salvarPng(std::string(destino) + "/impressora_pdf.png");
    const double px = 72 / 25.4;  // page pixels per millimetre

    // The fill: the square inside its border, 40 mm less the border's line.
    const Caixa area = caixaDaCor(*pagina, tinta);
    ASSERT_GT(area.direita, 0) << "no filled area on the page";
    EXPECT_NEAR(area.largura(), 40 * px, 2.5);
    EXPECT_NEAR(area.altura(), 40 * px, 2.5);
    // Across its middle, the fill between the grid lines and every grid line
    // over it (5 mm apart, 8 in 40 mm), each line's run one or two pixels.
    const int y = (area.topo + area.base) / 2;
    int linhas = 0, naTinta = 0, outros = 0;
    bool emLinha = false;
    for (int x = area.esquerda + 2; x <= area.direita - 2; ++x) {
        const int32_t c = pagina->corPixel(x, y);
        const bool escuro = (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60;
        if (escuro && !emLinha) ++linhas;
        emLinha = escuro;
        if (perto(c, tinta)) ++naTinta;
        else if (!escuro) ++outros;
    }
    EXPECT_EQ(linhas, 8);
    EXPECT_EQ(outros, 0) << "pixels neither fill nor line inside the area";
    EXPECT_GT(naTinta, area.largura() * 3 / 4);
    // Outside the square the page stays white between the lines.
    EXPECT_TRUE(perto(pagina->corPixel(area.direita + static_cast<int>(7 * px), y), branco));

    // The picture at its place and size: each pixel 15 by 10 mm, the green
    // one 60 mm right of the square's inner edge.
    const Caixa g = caixaDaCor(*pagina, verde), b = caixaDaCor(*pagina, azul);
    ASSERT_GT(g.direita, 0);
    ASSERT_GT(b.direita, 0);
    EXPECT_NEAR(g.largura(), 15 * px, 1.5);
    EXPECT_NEAR(b.largura(), 15 * px, 1.5);
    EXPECT_NEAR(g.altura(), 10 * px, 1.5);
    EXPECT_NEAR(b.esquerda, g.direita + 1, 1.5);
    EXPECT_NEAR(g.esquerda - area.esquerda, 60 * px, 2.5);
    EXPECT_NEAR(g.topo - area.topo, 0, 2.5);

    // The text is text: a reader of the PDF finds it.
    rodar("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile='" + txt + "' '" + pdf + "'");
    std::ifstream arquivo(txt);
    std::stringstream lido;
    lido << arquivo.rdbuf();
    EXPECT_NE(lido.str().find("VECTORPAGE"), std::string::npos) << lido.str();
}

// A full circle, an arc turning counter-clockwise and one turning clockwise,
// about the middle of a cross of two lines: on paper each is one path of
// curves, every point of it on the true circle (a chord's middle strays an
// eighth of a millimetre at this page's 8 pixels a millimetre), from its
// start to its end, through the angles its sweep covers.
TEST(ImpressoraPdf, CirclesAndArcsLeaveThePageAsCurves) {
    const fs::path pasta = fs::path(::testing::TempDir()) / "impressora_pdf_arcos";
    fs::create_directories(pasta);
    const std::string pdf = (pasta / "arcos.pdf").string();
    fs::remove(pdf);
    auto impressora = plataforma::criarImpressoraDesenhoQt("orvane-teste", pdf, 8);
    ASSERT_NE(impressora, nullptr);
    plataforma::Superficie& p = impressora->pagina();
    ASSERT_TRUE(p.tomaArcos());
    const int cx = 800, cy = 900, meio = 160;
    p.definirCaneta({plataforma::modoCopiar, 1, 0, preto});
    p.linha(cx - meio, cy, cx + meio, cy);
    p.linha(cx, cy - meio, cx, cy + meio);
    constexpr double pi = std::numbers::pi;
    const plataforma::ArcoTela arcos[] = {{cx, cy, 240, 0.3, 2 * pi}, {cx, cy, 160.5, pi / 6, 2 * pi / 3},
                                          {cx, cy, 80.25, 10 * pi / 9, -pi / 2}};
    for (const auto& a : arcos) p.arco(a);
    ASSERT_TRUE(impressora->terminar()) << impressora->erro();

    std::vector<CaminhoPdf> caminhos;
    std::string erro;
    ASSERT_TRUE(lerCaminhosPdf(pdf, caminhos, erro)) << erro;
    // The cross: two straight paths; its middle is the arcs' centre on paper.
    std::vector<CaminhoPdf> retas, curvas;
    for (const CaminhoPdf& c : caminhos) (c.cubicas == 0 ? retas : curvas).push_back(c);
    ASSERT_EQ(retas.size(), 2u);
    ASSERT_EQ(curvas.size(), 3u);
    // Millimetres of paper per pixel of the page, across and down (the page
    // is stretched to the paper each way on its own).
    const auto comprimento = [](const CaminhoPdf& c) {
        return std::hypot(c.pontos.front().first - c.pontos.back().first, c.pontos.front().second - c.pontos.back().second);
    };
    const double sx = comprimento(retas[0]) / (2 * meio), sy = comprimento(retas[1]) / (2 * meio);
    EXPECT_NEAR(sx, 1 / 8.0, 1e-3);
    EXPECT_NEAR(sy, 1 / 8.0, 1e-3);
    const double x0 = (retas[0].pontos.front().first + retas[0].pontos.back().first) / 2;
    const double y0 = (retas[1].pontos.front().second + retas[1].pontos.back().second) / 2;
    for (size_t i = 0; i < 3; ++i) {
        const auto& a = arcos[i];
        const CaminhoPdf& c = curvas[i];
        EXPECT_EQ(c.retas, 0) << i;
        // A point of the path in the page's pixels about the centre, y up.
        const auto pixel = [&](const std::pair<double, double>& q) {
            return std::pair<double, double>{(q.first - x0) / sx, (y0 - q.second) / sy};
        };
        // Angles as the arc gives them: counter-clockwise as seen.
        const auto angulo = [&](const std::pair<double, double>& q) {
            const auto [x, y] = pixel(q);
            return std::atan2(y, x);
        };
        const auto naVarredura = [&](double t) {
            // How far along the sweep the angle lies, 0 at the start (a
            // hair before it reads as a hair below 0, not a whole turn).
            const double d = (t - a.inicio) * (a.varredura > 0 ? 1 : -1);
            return d - 2 * pi * std::floor((d + 0.01) / (2 * pi));
        };
        double maisLonge = 0;
        for (const auto& q : c.pontos) {
            const auto [x, y] = pixel(q);
            // Within a hundredth of a millimetre of the true circle.
            EXPECT_NEAR(std::hypot(x, y), a.raio, 0.08) << i << ": " << q.first << " " << q.second;
            maisLonge = std::max(maisLonge, naVarredura(angulo(q)));
            if (std::fabs(a.varredura) < 2 * pi) EXPECT_LE(naVarredura(angulo(q)), std::fabs(a.varredura) + 1e-3) << i;
        }
        EXPECT_NEAR(naVarredura(angulo(c.pontos.front())), 0, 1e-3) << i;
        if (std::fabs(a.varredura) < 2 * pi) {
            EXPECT_NEAR(naVarredura(angulo(c.pontos.back())), std::fabs(a.varredura), 1e-3) << i;
        } else {
            // Round the whole circle and back to its start.
            EXPECT_GT(maisLonge, 2 * pi - 0.1) << i;
            EXPECT_NEAR(c.pontos.back().first, c.pontos.front().first, 0.01) << i;
            EXPECT_NEAR(c.pontos.back().second, c.pontos.front().second, 0.01) << i;
        }
    }
}

}  // namespace

// A drawing page sent to a PDF file through the desktop printer, read back by
// an independent renderer (Ghostscript): a page holding a fill up to a border
// and a stretched picture still goes as lines, areas, pictures and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/bitmap.h"
#include "platform/impressora.h"
#include "platform/superficie.h"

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

}  // namespace

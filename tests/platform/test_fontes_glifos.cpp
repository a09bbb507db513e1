// Glyph outlines and widths of the installed fonts, checked against the font
// file read by the tests' own TrueType reader: the native outline bytes hold
// the file's points at the cell's scale, y up, and the widths its advances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>

#include "platform/fontes_glifos.h"
#include "support/leitor_ttf.h"

namespace {

using plataforma::DescricaoFonte;

// A point in pixels, y up, already converted from the fixed-point numbers of the native bytes.
struct PontoLido {
    double x, y;
};
// One closed contour: each record continues from the last point before it, the first one from
// inicio, so the start belongs to the outline although no record need repeat it.
struct ContornoLido {
    PontoLido inicio;
    std::vector<std::pair<int, std::vector<PontoLido>>> registros;  // kind and points
};

// The native layout read byte by byte here, apart from the program's reader.
bool lerNativo(const std::vector<uint8_t>& b, std::vector<ContornoLido>& contornos) {
    // Low byte first, put together by hand so that neither alignment nor the machine's byte order
    // matters.
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(b[p] | b[p + 1] << 8); };
    auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
    // Signed 16.16 numbers: 0x00018000 reads as 1.5, and through the signed cast 0xFFFF8000 reads
    // as -0.5 instead of a huge positive value.
    auto fixo = [&](size_t p) { return static_cast<int32_t>(u32(p)) / 65536.0; };
    size_t p = 0;
    while (p < b.size()) {
        // The 16 header bytes must be there before any of them is read.
        if (b.size() - p < 16) return false;
        // The stored length counts from the start of the header, so it leads straight to the next
        // contour.
        const size_t fim = p + u32(p);
        if (u32(p + 4) != 24 || fim > b.size()) return false;
        ContornoLido c{{fixo(p + 8), fixo(p + 12)}, {}};
        p += 16;
        while (p < fim) {
            const int tipo = static_cast<int>(u16(p));
            // A record is two 16-bit numbers, kind and point count, then 8 bytes a point. A
            // contour with one record of 2 points therefore takes 16 + 4 + 16 = 36 bytes.
            const size_t n = u16(p + 2);
            p += 4;
            std::vector<PontoLido> pontos;
            for (size_t k = 0; k < n; ++k, p += 8) pontos.push_back({fixo(p), fixo(p + 4)});
            c.registros.emplace_back(tipo, pontos);
        }
        // The records must fill the declared length exactly; overshooting it means the counts and
        // the length disagree.
        if (p != fim) return false;
        contornos.push_back(c);
    }
    // No bytes at all also count as well formed, with no contours.
    return true;
}

// Opens the font file with the tests' own reader and asks the platform for the same font by name,
// so both sides can be compared through escala. Without the font the tests are skipped, not
// failed.
class FontesGlifos : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ttf.valido()) GTEST_SKIP() << "DejaVu Sans is not installed";
        fonte.nome = "DejaVu Sans";
        fonte.alturaCelula = 1333;
        // The cell height covers the distance from descender to ascender, not the em square: if
        // that distance were 2000 units, one unit would be 0.6665 pixels.
        escala = 1333.0 / (ttf.ascendente() - ttf.descendente());
    }
    teste::LeitorTtf ttf{teste::caminhoDejaVuSans};
    DescricaoFonte fonte;
    double escala = 0;  // pixels per font unit
};

TEST_F(FontesGlifos, StraightGlyphHoldsTheFilePointsAtTheCellScale) {
    const teste::GlifoTtf l = ttf.glifo(ttf.indice('L'));
    ASSERT_EQ(l.contornos.size(), 1u);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plataforma::obterContornoGlifoNativo(fonte, 'L', bytes));
    std::vector<ContornoLido> lido;
    ASSERT_TRUE(lerNativo(bytes, lido));
    ASSERT_EQ(lido.size(), 1u);
    // The start is added by hand, since the records hold only the points after it.
    std::vector<PontoLido> pontos{lido[0].inicio};
    for (const auto& [tipo, ps] : lido[0].registros) {
        EXPECT_EQ(tipo, 1);
        pontos.insert(pontos.end(), ps.begin(), ps.end());
    }
    // Every point of the file is a corner of the outline, and nothing else.
    for (const teste::PontoTtf& q : l.contornos[0]) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << q.x << " " << q.y);
        EXPECT_TRUE(q.naCurva);
        const bool achado = std::any_of(pontos.begin(), pontos.end(), [&](const PontoLido& p) {
            return std::fabs(p.x - q.x * escala) < 0.01 && std::fabs(p.y - q.y * escala) < 0.01;
        });
        EXPECT_TRUE(achado);
    }
    // The same comparison the other way round catches points the file does not have; a start point
    // repeated at the end still passes.
    for (const PontoLido& p : pontos) {
        const bool achado = std::any_of(l.contornos[0].begin(), l.contornos[0].end(), [&](const teste::PontoTtf& q) {
            return std::fabs(p.x - q.x * escala) < 0.01 && std::fabs(p.y - q.y * escala) < 0.01;
        });
        EXPECT_TRUE(achado) << std::setprecision(17) << p.x << " " << p.y;
    }
}

TEST_F(FontesGlifos, CurvedGlyphKeepsItsContoursAndBox) {
    for (const char c : {'O', 'e', '8'}) {
        SCOPED_TRACE(std::string(1, c));
        const teste::GlifoTtf g = ttf.glifo(ttf.indice(static_cast<uint8_t>(c)));
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(plataforma::obterContornoGlifoNativo(fonte, static_cast<uint8_t>(c), bytes));
        std::vector<ContornoLido> lido;
        ASSERT_TRUE(lerNativo(bytes, lido));
        EXPECT_EQ(lido.size(), g.contornos.size());
        // The box starts inside out, so the first point sets all four sides.
        double xMin = 1e9, yMin = 1e9, xMax = -1e9, yMax = -1e9;
        bool temEspline = false;
        auto somar = [&](const PontoLido& p) {
            xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
        };
        for (const ContornoLido& contorno : lido) {
            somar(contorno.inicio);
            for (const auto& [tipo, ps] : contorno.registros) {
                // Kind 2 must turn up at least once, or the curves were flattened into straight
                // pieces.
                temEspline = temEspline || tipo == 2;
                for (const PontoLido& p : ps) somar(p);
            }
        }
        EXPECT_TRUE(temEspline);
        // The control points of the quadratic pieces are the file's own.
        EXPECT_NEAR(xMin, g.xMin * escala, 0.02);
        EXPECT_NEAR(xMax, g.xMax * escala, 0.02);
        EXPECT_NEAR(yMin, g.yMin * escala, 0.02);
        EXPECT_NEAR(yMax, g.yMax * escala, 0.02);
    }
}

// The signed area of a contour's polygon of points (start, controls, ends).
double areaDoContorno(const ContornoLido& c) {
    // Control points count as corners too; the area is only approximate, but its sign and relative
    // size are what the caller needs.
    std::vector<PontoLido> pts{c.inicio};
    for (const auto& r : c.registros) pts.insert(pts.end(), r.second.begin(), r.second.end());
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const PontoLido& a = pts[i];
        const PontoLido& b = pts[(i + 1) % pts.size()];
        // Shoelace formula, negative for clockwise with y up: the unit square (0,0), (0,1), (1,1),
        // (1,0) adds 0 - 0.5 - 0.5 + 0 = -1. The modulo above closes the polygon.
        area += (a.x * b.y - b.x * a.y) / 2;
    }
    return area;
}

TEST(FontesGlifosOrientacao, OuterContoursRunClockwiseInTrueTypeAndPostScriptFonts) {
    // The outer contour of O runs clockwise (y up), its hole the other way,
    // whatever the font's own convention: PostScript outlines are turned.
    struct Caso {
        const char* arquivo;
        const char* nome;
    };
    int testados = 0;
    for (const Caso& c : {Caso{teste::caminhoDejaVuSans, "DejaVu Sans"},
                          Caso{"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", "Nimbus Sans"}}) {
        SCOPED_TRACE(c.nome);
        // A font that is not installed is passed over; the test is skipped only when neither was
        // found.
        if (!std::ifstream(c.arquivo)) continue;
        ++testados;
        DescricaoFonte fonte{c.nome, false, false, 1333};
        for (const char letra : {'O', 'a', 'e', 'S', 'I'}) {
            SCOPED_TRACE(std::string(1, letra));
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(plataforma::obterContornoGlifoNativo(fonte, static_cast<uint8_t>(letra), bytes));
            std::vector<ContornoLido> lido;
            ASSERT_TRUE(lerNativo(bytes, lido));
            ASSERT_FALSE(lido.empty());
            std::vector<double> areas;
            for (const ContornoLido& contorno : lido) areas.push_back(areaDoContorno(contorno));
            // Largest area first whatever its sign, so the outer contour comes at 0 and the hole,
            // if the letter has one, at 1.
            std::sort(areas.begin(), areas.end(), [](double a, double b) { return std::fabs(a) > std::fabs(b); });
            EXPECT_LT(areas[0], 0);
            if (letra == 'O' || letra == 'a' || letra == 'e') {
                ASSERT_EQ(areas.size(), 2u);
                EXPECT_GT(areas[1], 0);
            }
        }
    }
    if (testados == 0) GTEST_SKIP() << "no test font installed";
}

TEST_F(FontesGlifos, WidthsAreTheFileAdvancesAtTheCellScale) {
    std::array<int32_t, 256> larguras{};
    ASSERT_TRUE(plataforma::medirLargurasFonte(fonte, larguras));
    EXPECT_EQ(larguras[0], 0);
    for (const char c : {'L', 'O', 'i', 'W', ' ', '1'}) {
        SCOPED_TRACE(std::string(1, c));
        const double esperado = ttf.glifo(ttf.indice(static_cast<uint8_t>(c))).avanco * escala;
        // Widths are whole pixels while the scaled advance is not, hence the tolerance of one
        // pixel.
        EXPECT_LE(std::fabs(larguras[static_cast<uint8_t>(c)] - esperado), 1.0) << std::setprecision(17) << esperado;
    }
    // Code page 1252: 0xE9 is U+00E9, 0x80 the euro sign.
    EXPECT_LE(std::fabs(larguras[0xE9] - ttf.glifo(ttf.indice(0xE9)).avanco * escala), 1.0);
    EXPECT_LE(std::fabs(larguras[0x80] - ttf.glifo(ttf.indice(0x20AC)).avanco * escala), 1.0);
}

TEST_F(FontesGlifos, BlankGlyphsAndFontsThatCannotBeMade) {
    // Filled beforehand, so the empty result below proves that the call cleared it. A blank glyph
    // is a success with no contours, not a failure.
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(plataforma::obterContornoGlifoNativo(fonte, ' ', bytes));
    EXPECT_TRUE(bytes.empty());
    // A cell of no height makes no font; an outline too large for the
    // fixed-point numbers is refused, not wrapped round.
    DescricaoFonte vazia = fonte;
    vazia.alturaCelula = 0;
    std::array<int32_t, 256> larguras{};
    EXPECT_FALSE(plataforma::medirLargurasFonte(vazia, larguras));
    EXPECT_FALSE(plataforma::obterContornoGlifoNativo(vazia, 'L', bytes));
    DescricaoFonte enorme = fonte;
    // Signed 16.16 numbers end just below 32768, and the points of an L in a cell this high go
    // beyond that.
    enorme.alturaCelula = 100000;
    EXPECT_FALSE(plataforma::obterContornoGlifoNativo(enorme, 'L', bytes));
    EXPECT_TRUE(bytes.empty());
}

}  // namespace

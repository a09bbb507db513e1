// Glyph outlines into geometry: the readers of the native outline layout, the
// outline list with broken outlines refused, the conversion of polylines and
// quadratic pieces into lines and arcs (edge cases on hand-made outlines),
// and real characters of DejaVu Sans checked against the font file.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <vector>

#include "kernel/geometry/contornos_glifo.h"
#include "kernel/geometry/fontes_texto.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "model/vistas.h"
#include "support/leitor_ttf.h"

namespace {

// The native layout written by hand: one contour per call.
struct Escritor {
    std::vector<uint8_t> b;
    void palavra(uint32_t v) {
        b.push_back(static_cast<uint8_t>(v & 0xFF));
        b.push_back(static_cast<uint8_t>(v >> 8 & 0xFF));
    }
    void longo(uint32_t v) {
        palavra(v & 0xFFFF);
        palavra(v >> 16);
    }
    void ponto(double x, double y) {
        longo(static_cast<uint32_t>(converterParaFixo(x)));
        longo(static_cast<uint32_t>(converterParaFixo(y)));
    }
    // A contour from (x0, y0) with records of (kind, points).
    void contorno(double x0, double y0, const std::vector<std::pair<int, std::vector<std::pair<double, double>>>>& rs) {
        size_t tamanho = 16;
        for (const auto& r : rs) tamanho += 4 + 8 * r.second.size();
        longo(static_cast<uint32_t>(tamanho));
        longo(24);
        ponto(x0, y0);
        for (const auto& [tipo, pontos] : rs) {
            palavra(static_cast<uint32_t>(tipo));
            palavra(static_cast<uint32_t>(pontos.size()));
            for (const auto& [x, y] : pontos) ponto(x, y);
        }
    }
};

struct Extremos {
    double x1, y1, x2, y2;
};
Extremos extremos(const Elemento& e) {
    Extremos r{};
    obterCoordenadasDoElemento(1, e, r.x1, r.y1);
    obterCoordenadasDoElemento(2, e, r.x2, r.y2);
    return r;
}

// The element list of a profile in order, after a conversion.
Perfil converter(const std::vector<uint8_t>& bytes, double fator = 1, double angulo = 0,
                 Elemento origem = criarPontoXY(0, 0)) {
    std::vector<ContornoGlifo> contornos;
    int32_t total = 0;
    EXPECT_EQ(lerContornosDoBuffer(bytes, contornos, total), 0);
    Perfil p;
    p.elementosAtivos = 0;
    converterContornosEmGeometria(contornos, fator, angulo, origem, DestinoContornos::perfil, p);
    return p;
}

TEST(LeitoresBuffer, LittleEndianWordsLongsAndSignedFixedPoint) {
    const std::vector<uint8_t> b{0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0x00, 0x80, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0x00};
    size_t p = 0;
    EXPECT_EQ(lerWordDoBuffer(b, p), 0x1234u);
    EXPECT_EQ(lerLongDoBuffer(b, p), 0x12345678u);
    EXPECT_EQ(p, 6u);
    EXPECT_DOUBLE_EQ(lerFixoDoBuffer(b, p), -0.5);  // 0xFFFF8000
    EXPECT_DOUBLE_EQ(lerFixoDoBuffer(b, p), 2.0);   // 0x00020000
    // Past the end: 0, and the position says so.
    EXPECT_EQ(lerWordDoBuffer(b, p), 0u);
    EXPECT_GT(p, b.size());
    struct Caso {
        double v;
        int32_t fixo;
    };
    for (const Caso& c : {Caso{1, 65536}, Caso{0, 0}, Caso{-1.5, -98304}, Caso{0.99999999, 65535},
                          Caso{-0.99999999, -65535}, Caso{1e12, 2147483647}}) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.v);
        EXPECT_EQ(converterParaFixo(c.v), c.fixo);
    }
}

TEST(ListaContornos, ContourStartsCurveRecordsAndTheClosingRecord) {
    Escritor e;
    e.contorno(0, 0, {{1, {{10, 0}, {10, 10}}}, {2, {{5, 15}, {0, 10}}}});
    e.contorno(2, 2, {{1, {{3, 2}}}});
    std::vector<ContornoGlifo> c;
    int32_t total = 0;
    ASSERT_EQ(lerContornosDoBuffer(e.b, c, total), 0);
    ASSERT_EQ(total, 5);
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].tipo, 0);
    EXPECT_EQ(c[0].quantidade, 16 + 4 + 16 + 4 + 16);
    EXPECT_EQ(c[1].tipo, 1);
    EXPECT_EQ(c[1].quantidade, 2);
    EXPECT_DOUBLE_EQ(c[2].pontos[0].y, 15);
    EXPECT_EQ(c[3].tipo, 0);
    EXPECT_DOUBLE_EQ(c[3].pontos[0].x, 2);
    EXPECT_EQ(c[5].tipo, -1);

    // Broken outlines: a size past the end, a record past its contour, a
    // size smaller than the header, a curve record of kind 0. Nothing kept.
    std::vector<std::vector<uint8_t>> quebrados;
    std::vector<uint8_t> b = e.b;
    b[0] = 200;
    quebrados.push_back(b);
    b = e.b;
    b[0] = 16 + 4 + 8;  // cuts the polyline record in two
    quebrados.push_back(b);
    b = e.b;
    b[0] = 8;
    quebrados.push_back(b);
    b = e.b;
    b[16] = 0;
    quebrados.push_back(b);
    quebrados.push_back(std::vector<uint8_t>(e.b.begin(), e.b.end() - 3));
    for (size_t i = 0; i < quebrados.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lerContornosDoBuffer(quebrados[i], c, total), 1);
        EXPECT_TRUE(c.empty());
        EXPECT_EQ(total, 0);
    }
}

TEST(ConversaoContornos, PolylinesClosingLinesAndTheReversedOrder) {
    // An open square: four lines, the last being the closing one. The list
    // ends reversed: the first element is the closing line turned round.
    Escritor aberto;
    aberto.contorno(0, 0, {{1, {{0, 10}, {10, 10}, {10, 0}}}});
    Perfil p = converter(aberto.b);
    ASSERT_EQ(p.elementosAtivos, 4);
    Extremos e = extremos(p.elementos[0]);
    EXPECT_NEAR(e.x1, 0, 1e-12);
    EXPECT_NEAR(e.y1, 0, 1e-12);
    EXPECT_NEAR(e.x2, 10, 1e-12);
    EXPECT_NEAR(e.y2, 0, 1e-12);
    // Clockwise outlines come out counter-clockwise.
    double area = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Extremos s = extremos(p.elementos[static_cast<size_t>(i)]);
        area += (s.x1 * s.y2 - s.x2 * s.y1) / 2;
    }
    EXPECT_NEAR(area, 100, 1e-9);

    // Back at its start: no closing line; a repeated point gives no line.
    Escritor fechado;
    fechado.contorno(0, 0, {{1, {{0, 10}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}}});
    EXPECT_EQ(converter(fechado.b).elementosAtivos, 4);
}

TEST(ConversaoContornos, QuadraticPiecesBecomeThreeArcsOrThreeLines) {
    // A curved piece: three arcs through the points at sixths of the curve,
    // each arc's ends on the curve and its circle through the middle point.
    Escritor curva;
    curva.contorno(0, 0, {{2, {{5, 10}, {10, 0}}}});
    const Perfil p = converter(curva.b);
    ASSERT_EQ(p.elementosAtivos, 4);  // the closing line and three arcs
    auto q = [](double t) { return std::pair{2 * t * (1 - t) * 5 + t * t * 10, 2 * t * (1 - t) * 10}; };
    // Reversed: elements 1, 2, 3 are the arcs from the end back to the start.
    for (int32_t k = 0; k < 3; ++k) {
        const Elemento& arco = p.elementos[static_cast<size_t>(3 - k)];
        ASSERT_EQ(arco.tipo, tipoCirculo);
        const Extremos s = extremos(arco);
        const auto [ax, ay] = q((2 * k + 2) / 6.0);  // the reversed arc starts at the far end
        const auto [bx, by] = q((2 * k) / 6.0);
        const auto [mx, my] = q((2 * k + 1) / 6.0);
        EXPECT_NEAR(s.x1, ax, 1e-9);
        EXPECT_NEAR(s.y1, ay, 1e-9);
        EXPECT_NEAR(s.x2, bx, 1e-9);
        EXPECT_NEAR(s.y2, by, 1e-9);
        EXPECT_NEAR(std::hypot(mx - arco.x, my - arco.y), std::fabs(arco.raio), 1e-9);
    }
    // A control point on the chord, or a curve so flat that the radius is
    // above 10000: lines instead of arcs.
    Escritor reta;
    reta.contorno(0, 0, {{2, {{5, 0}, {10, 0}}}, {1, {{10, 5}}}});
    Escritor plana;
    plana.contorno(0, 0, {{2, {{5, 0.001}, {10, 0}}}, {1, {{10, 5}}}});
    for (const Escritor* e : {&reta, &plana}) {
        const Perfil r = converter(e->b);
        ASSERT_EQ(r.elementosAtivos, 5);
        for (int32_t i = 0; i < r.elementosAtivos; ++i) EXPECT_EQ(r.elementos[static_cast<size_t>(i)].tipo, tipoReta);
    }
    // A spline of three points: two pieces joined at the midpoint of the
    // control points, six arcs.
    Escritor dupla;
    dupla.contorno(0, 0, {{2, {{0, 10}, {10, 10}, {10, 0}}}});
    EXPECT_EQ(converter(dupla.b).elementosAtivos, 7);
}

TEST(ConversaoContornos, ScaleTurnMoveAndThePreviewInTheFontsOrder) {
    Escritor e;
    e.contorno(0, 0, {{1, {{0, 10}, {10, 10}, {10, 0}}}});
    const Perfil p = converter(e.b, 0.5, std::acos(-1) / 2, criarPontoXY(100, 50));
    // (10, 0) scaled to (5, 0), turned to (0, 5), moved to (100, 55).
    const Extremos s = extremos(p.elementos[0]);
    EXPECT_NEAR(s.x2, 100, 1e-9);
    EXPECT_NEAR(s.y2, 55, 1e-9);

    // A preview keeps the font's own order and direction: the profile's
    // elements read backwards, each one run the other way.
    std::vector<ContornoGlifo> c;
    int32_t total = 0;
    ASSERT_EQ(lerContornosDoBuffer(e.b, c, total), 0);
    Perfil previa;
    previa.elementosAtivos = 0;
    converterContornosEmGeometria(c, 1, 0, criarPontoXY(0, 0), DestinoContornos::previa, previa);
    const Perfil perfil = converter(e.b);
    ASSERT_EQ(previa.elementosAtivos, 4);
    ASSERT_EQ(perfil.elementosAtivos, 4);
    // The font's contour: from its start (0, 0) up to (0, 10) first.
    const Extremos primeiro = extremos(previa.elementos[0]);
    EXPECT_NEAR(primeiro.x1, 0, 1e-12);
    EXPECT_NEAR(primeiro.y1, 0, 1e-12);
    EXPECT_NEAR(primeiro.x2, 0, 1e-12);
    EXPECT_NEAR(primeiro.y2, 10, 1e-12);
    for (size_t i = 0; i < 4; ++i) {
        const Extremos a = extremos(previa.elementos[i]);
        const Extremos b = extremos(perfil.elementos[3 - i]);
        EXPECT_NEAR(a.x1, b.x2, 1e-12);
        EXPECT_NEAR(a.y1, b.y2, 1e-12);
        EXPECT_NEAR(a.x2, b.x1, 1e-12);
        EXPECT_NEAR(a.y2, b.y1, 1e-12);
    }
}

class CaracteresReais : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ttf.valido()) GTEST_SKIP() << "DejaVu Sans is not installed";
        fonte.nome = "DejaVu Sans";
        fonte.altura = 20;
        ASSERT_TRUE(criarFonte(1, 0, fonte, 0.001));
        // World units per font unit: the cell is 1333 pixels per unit of
        // height, each pixel 0.001 of the height.
        k = 1333.0 / (ttf.ascendente() - ttf.descendente()) * fonte.altura * 0.001;
    }
    void TearDown() override { liberarFonte(); }
    teste::LeitorTtf ttf{teste::caminhoDejaVuSans};
    Fonte fonte;
    double k = 0;
};

TEST_F(CaracteresReais, TheLetterLIsTheFilePolygonCounterClockwise) {
    const teste::GlifoTtf l = ttf.glifo(ttf.indice('L'));
    double areaArquivo = 0;
    const auto& pts = l.contornos.at(0);
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        areaArquivo += (a.x * b.y - b.x * a.y) / 2;
    }
    Perfil p;
    p.elementosAtivos = 0;
    ASSERT_EQ(converterTextoEmGeometria(fonteCriada, "Lx", fonte, 0, criarPontoXY(0, 0), DestinoContornos::perfil, p,
                                        0.001),
              0);
    ASSERT_EQ(p.elementosAtivos, static_cast<int32_t>(pts.size()));
    double area = 0, xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Extremos s = extremos(p.elementos[static_cast<size_t>(i)]);
        area += (s.x1 * s.y2 - s.x2 * s.y1) / 2;
        xMin = std::min(xMin, s.x1), xMax = std::max(xMax, s.x1);
        yMin = std::min(yMin, s.y1), yMax = std::max(yMax, s.y1);
        // Closed: each element starts where the one before ends.
        const Extremos antes = extremos(p.elementos[static_cast<size_t>((i + p.elementosAtivos - 1) % p.elementosAtivos)]);
        EXPECT_NEAR(antes.x2, s.x1, 1e-9);
        EXPECT_NEAR(antes.y2, s.y1, 1e-9);
    }
    // TrueType outer contours run clockwise: the file's area is negative,
    // the profile's positive and of the same size.
    EXPECT_NEAR(area, -areaArquivo * k * k, 1e-4 * std::fabs(areaArquivo * k * k));
    EXPECT_NEAR(xMin, l.xMin * k, 1e-3);
    EXPECT_NEAR(xMax, l.xMax * k, 1e-3);
    EXPECT_NEAR(yMin, l.yMin * k, 1e-3);
    EXPECT_NEAR(yMax, l.yMax * k, 1e-3);
}

TEST_F(CaracteresReais, BlankEmptyAndWithoutFont) {
    Perfil p;
    p.elementosAtivos = 0;
    auto converterTexto = [&](const char* texto) {
        return converterTextoEmGeometria(fonteCriada, texto, fonte, 0, criarPontoXY(0, 0), DestinoContornos::perfil, p,
                                         0.001);
    };
    EXPECT_EQ(converterTexto(" "), 0);
    EXPECT_EQ(p.elementosAtivos, 0);
    EXPECT_EQ(converterTexto(""), 1);
    liberarFonte();
    EXPECT_EQ(converterTexto("L"), 1);
    EXPECT_EQ(p.elementosAtivos, 0);
}

TEST_F(CaracteresReais, FontHeightsWidthsAndTextWidths) {
    EXPECT_EQ(fonteCriada.descricao.alturaCelula, 1333);
    // Cells round halves to even; below one pixel there is no font.
    struct Caso {
        double altura, escala;
        bool feita;
        int32_t celula;
    };
    for (const Caso& c : {Caso{1.5, 0.2, true, 10}, Caso{0.3, 1, false, 0}, Caso{0.375, 1, false, 0},
                          Caso{1.125, 1, true, 2}, Caso{1e9, 1, false, 0}}) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.altura);
        EXPECT_EQ(criarFonte(c.altura, 0, fonte, c.escala), c.feita);
        EXPECT_EQ(fonteCriada.existe, c.feita);
        if (c.feita) EXPECT_EQ(fonteCriada.descricao.alturaCelula, c.celula);
    }
    ASSERT_TRUE(criarFonte(10, std::acos(-1) / 4, fonte, 1));
    EXPECT_EQ(fonteCriada.escapamento, 450);
    const auto vistas0 = vistas;
    const int32_t vistaAntes = vistaAtual;
    vistaAtual = 6;
    vistas[6].escala = 0.5;
    const double l = largurasCaracteres['L'], o = largurasCaracteres['O'];
    EXPECT_GT(l, 0);
    EXPECT_DOUBLE_EQ(calcularLarguraTexto("LO"), (l + o) * 0.5);
    EXPECT_DOUBLE_EQ(calcularLarguraSemTolerancia("LO^0.1,-0.2"), (l + o) * 0.5);
    EXPECT_DOUBLE_EQ(calcularLarguraSemTolerancia("L"), l * 0.5);
    vistas = vistas0;
    vistaAtual = vistaAntes;
}

}  // namespace

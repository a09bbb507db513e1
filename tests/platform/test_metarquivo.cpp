// The placeable metafile of a drawing, read back by an independent reader:
// its header as the format defines it, and the lines, circles and arcs drawn,
// of every size and sense, in the surface's own pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/metarquivo.h"
#include "platform/widgets/superficie.h"
#include "support/ambiente_teste.h"
#include "support/leitor_wmf.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The surface's header: bounds one beyond its size, 1000 units to the inch,
// its size as the window in the anisotropic mapping (the reader checks the
// key, the checksum and the records' sizes).
TEST(Metarquivo, TheHeaderGivesTheSurfaceAndTheChecksumHolds) {
    PastaTemporaria pasta;
    for (const auto& [largura, altura] : {std::pair{640, 480}, std::pair{1, 1}, std::pair{1601, 999}}) {
        const std::string arquivo = pasta / ("vazio" + std::to_string(largura) + ".wmf");
        ASSERT_TRUE(plataforma::gravarDesenhoMetarquivo(arquivo, largura, altura, [](plataforma::Superficie&) {}));
        MetarquivoLido m;
        std::string erro;
        ASSERT_TRUE(lerMetarquivo(arquivo, m, erro)) << erro;
        EXPECT_EQ(std::tie(m.esquerda, m.topo, m.direita, m.base, m.polegada),
                  std::make_tuple(0, 0, largura + 1, altura + 1, 1000));
        EXPECT_EQ(std::tie(m.largura, m.altura, m.mapeamento), std::make_tuple(largura, altura, 8));
    }
    // 640 x 480: the checksum of the format's own example.
    const std::string arquivo = pasta / "vazio640.wmf";
    std::string bytes = lerArquivo(arquivo);
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[20]) | static_cast<uint8_t>(bytes[21]) << 8, 0x5799);
}

// A seeded drawing of lines (of every pen) and arcs and circles (of either
// sense, from a sliver to a whole turn, small and large, partly off the
// surface) reads back as it was drawn: each line's ends exactly, each arc's
// centre and radius within the half pixel a whole-number record allows, and
// its ends on the rays through the drawn ends. Lines and arcs drawn with the
// invisible pen leave nothing. Coordinates beyond a record's 16 bits are
// held at its limits.
TEST(Metarquivo, SeededLinesAndArcsReadBackAsDrawn) {
    PastaTemporaria pasta;
    std::mt19937 gerador(20261217);
    std::uniform_int_distribution<int> coordenada(-200, 1800), estilo(0, 6), espessura(1, 4);
    std::uniform_real_distribution<double> real(0, 1);
    struct Linha {
        int x0, y0, x1, y1;
        plataforma::Caneta caneta;
    };
    std::vector<Linha> linhas;
    std::vector<std::pair<plataforma::ArcoTela, int32_t>> arcos;
    for (int i = 0; i < 300; ++i) {
        plataforma::Caneta c{plataforma::modoCopiar, espessura(gerador), estilo(gerador),
                             static_cast<int32_t>(gerador() & 0xFFFFFF)};
        if (i % 3 == 0) {
            // Every other line starts where the one before ended.
            const int x0 = !linhas.empty() && i % 2 ? linhas.back().x1 : coordenada(gerador);
            const int y0 = !linhas.empty() && i % 2 ? linhas.back().y1 : coordenada(gerador);
            linhas.push_back({x0, y0, coordenada(gerador), coordenada(gerador), c});
        } else {
            const double raio = i % 7 == 0 ? 0.5 + real(gerador) * 3 : 2 + real(gerador) * 900;
            double varredura = (real(gerador) * 2 - 1) * 2 * pi;
            if (i % 11 == 0) varredura = 2 * pi;
            if (i % 13 == 0) varredura = 0.01;
            arcos.push_back({{coordenada(gerador) + real(gerador), coordenada(gerador) + real(gerador), raio,
                              (real(gerador) * 2 - 1) * 2 * pi, varredura},
                             c.estilo == 5 ? -1 : c.cor});
            linhas.push_back({0, 0, 0, 0, c});  // the arc's pen, in its turn
        }
    }
    linhas.push_back({-40000, 50000, 70000, -33000, {plataforma::modoCopiar, 1, 0, 0x123456}});
    const std::string arquivo = pasta / "semeado.wmf";
    ASSERT_TRUE(plataforma::gravarDesenhoMetarquivo(arquivo, 1600, 1000, [&](plataforma::Superficie& s) {
        ASSERT_TRUE(s.tomaArcos());
        size_t a = 0;
        for (const Linha& l : linhas) {
            s.definirCaneta(l.caneta);
            if (l.x0 == 0 && l.y0 == 0 && l.x1 == 0 && l.y1 == 0) s.arco(arcos[a++].first);
            else s.linha(l.x0, l.y0, l.x1, l.y1);
        }
    }));
    MetarquivoLido m;
    std::string erro;
    ASSERT_TRUE(lerMetarquivo(arquivo, m, erro)) << erro;

    const auto limite = [](int v) { return std::clamp(v, -32768, 32767); };
    std::vector<std::tuple<int, int, int, int, int32_t, int, int>> esperadas, lidas;
    for (const Linha& l : linhas)
        if (!(l.x0 == 0 && l.y0 == 0 && l.x1 == 0 && l.y1 == 0) && l.caneta.estilo != 5)
            esperadas.emplace_back(limite(l.x0), limite(l.y0), limite(l.x1), limite(l.y1), l.caneta.cor,
                                   l.caneta.estilo, l.caneta.largura);
    for (const auto& l : m.linhas) lidas.emplace_back(l.x0, l.y0, l.x1, l.y1, l.cor, l.estilo, l.espessura);
    EXPECT_EQ(lidas, esperadas);

    std::vector<std::pair<plataforma::ArcoTela, int32_t>> visiveis;
    for (const auto& a : arcos)
        if (a.second >= 0) visiveis.push_back(a);
    ASSERT_EQ(m.arcos.size(), visiveis.size());
    for (size_t i = 0; i < visiveis.size(); ++i) {
        SCOPED_TRACE(i);
        const plataforma::ArcoTela& a = visiveis[i].first;
        const MetarquivoLido::Arco& lido = m.arcos[i];
        EXPECT_EQ(lido.cor, visiveis[i].second);
        EXPECT_NEAR(lido.cx, a.cx, 0.5 + 1e-9);
        EXPECT_NEAR(lido.cy, a.cy, 0.5 + 1e-9);
        EXPECT_NEAR(lido.raio, a.raio, 0.5 + 1e-9);
        const bool inteiro = std::fabs(a.varredura) >= 2 * pi - 1e-12;
        ASSERT_EQ(lido.circulo, inteiro);
        if (inteiro) continue;
        // Counter-clockwise as seen: a clockwise arc is read from its end.
        // Screen angles: y grows downwards.
        const double inicio = a.varredura > 0 ? a.inicio : a.inicio + a.varredura;
        const double fim = a.varredura > 0 ? a.inicio + a.varredura : a.inicio;
        const auto angulo = [&](double x, double y) { return std::atan2(-(y - lido.cy), x - lido.cx); };
        // The ray's point lies 1000 pixels out, whole, as is the centre:
        // within two thousandths of a radian of the drawn end's angle.
        EXPECT_NEAR(std::remainder(angulo(lido.x0, lido.y0) - inicio, 2 * pi), 0, 2e-3);
        EXPECT_NEAR(std::remainder(angulo(lido.x1, lido.y1) - fim, 2 * pi), 0, 2e-3);
    }
}

// Texts keep their characters (in the metafile's character set), place,
// height and turn; an arc of a turned ellipse is a chain on its curve.
TEST(Metarquivo, TextsAndTurnedEllipses) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "textos.wmf";
    const plataforma::ArcoElipticoTela elipse{300, 200, 80, 30, -15, 40, 0.3, 4.0};
    ASSERT_TRUE(plataforma::gravarDesenhoMetarquivo(arquivo, 640, 480, [&](plataforma::Superficie& s) {
        s.definirCaneta({plataforma::modoCopiar, 1, 0, 0x00FF00});
        s.texto(10, 20, 90, 14, "Sans", "Flange \xc3\xb8" "120");
        s.arcoEliptico(elipse);
    }));
    MetarquivoLido m;
    std::string erro;
    ASSERT_TRUE(lerMetarquivo(arquivo, m, erro)) << erro;
    ASSERT_EQ(m.textos.size(), 1u);
    EXPECT_EQ(m.textos[0].x, 10);
    EXPECT_EQ(m.textos[0].y, 20);
    EXPECT_EQ(m.textos[0].escape, 900);
    EXPECT_EQ(std::abs(m.textos[0].altura), 14);
    EXPECT_EQ(m.textos[0].cor, 0x00FF00);
    EXPECT_EQ(m.textos[0].texto, "Flange \xc3\xb8" "120");
    ASSERT_EQ(m.polilinhas.size(), 1u);
    const auto& p = m.polilinhas[0];
    ASSERT_GE(p.size(), 20u);
    // Each vertex on the ellipse: its parameter from the conjugate
    // half-diameters, the point it gives within a pixel.
    const double det = elipse.ux * elipse.vy - elipse.uy * elipse.vx;
    for (const auto& [x, y] : p) {
        const double dx = x - elipse.cx, dy = y - elipse.cy;
        const double c = (dx * elipse.vy - dy * elipse.vx) / det, s = (elipse.ux * dy - elipse.uy * dx) / det;
        EXPECT_NEAR(std::hypot(c, s), 1, 1.0 / 30) << x << ", " << y;
    }
    const auto [x0, y0] = elipse.ponto(elipse.inicio);
    const auto [x1, y1] = elipse.ponto(elipse.inicio + elipse.varredura);
    EXPECT_NEAR(p.front().first, x0, 0.5);
    EXPECT_NEAR(p.front().second, y0, 0.5);
    EXPECT_NEAR(p.back().first, x1, 0.5);
    EXPECT_NEAR(p.back().second, y1, 0.5);
}

}  // namespace

// A picture stretched onto the surface (a background image on the sketch:
// 7 x 5 pixels of distinct colours, partly beyond the surface's left and
// bottom edges, copied and merged) is one bitmap record: where it lands, its
// bitmap's header and its pixels are those the raster surface shows for the
// same call, read pixel by pixel.
TEST(Metarquivo, AStretchedPictureIsABitmapOfThePixelsTheSurfaceShows) {
    PastaTemporaria pasta;
    plataforma::Bitmap bitmap;
    bitmap.largura = 7;
    bitmap.altura = 5;
    for (int y = 0; y < bitmap.altura; ++y)
        for (int x = 0; x < bitmap.largura; ++x) bitmap.pixels.push_back((x * 30 + 10) | (y * 40 + 5) << 8 | 0x40 << 16);
    constexpr int largura = 64, altura = 48;
    struct Caso {
        int x, y, l, a, xo, yo, lo, ao;
        plataforma::OperacaoImagem operacao;
        uint32_t rop;
    };
    using Op = plataforma::OperacaoImagem;
    const Caso casos[] = {{10, 6, 40, 30, 0, 0, 7, 5, Op::copiar, 0x00CC0020},
                          {-9, 20, 45, 41, 1, 0, 6, 5, Op::copiar, 0x00CC0020},
                          {5, 5, 23, 17, 0, 0, 7, 5, Op::ou, 0x00EE0086},
                          {5, 5, 23, 17, 0, 0, 7, 5, Op::ouInvertido, 0x00BB0226}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " op " + std::to_string(static_cast<int>(c.operacao)));
        const auto desenhar = [&](plataforma::Superficie& s) {
            s.preencherForma(0, 0, largura, altura, false, 0x102030);
            s.esticarImagem(c.x, c.y, c.l, c.a, bitmap, c.xo, c.yo, c.lo, c.ao, c.operacao);
        };
        plataforma::SuperficieRaster raster(largura, altura);
        desenhar(raster);
        raster.atualizar();
        const std::string arquivo = pasta / "figura.wmf";
        ASSERT_TRUE(plataforma::gravarDesenhoMetarquivo(arquivo, largura, altura, desenhar));
        MetarquivoLido m;
        std::string erro;
        ASSERT_TRUE(lerMetarquivo(arquivo, m, erro)) << erro;
        ASSERT_EQ(m.figuras.size(), 1u);
        const MetarquivoLido::Imagem& f = m.figuras[0];
        // Where the picture lies on the raster: the pixels it changed.
        int e = largura, d = -1, t = altura, b = -1;
        for (int y = 0; y < altura; ++y)
            for (int x = 0; x < largura; ++x)
                if (raster.corPixel(x, y) != 0x102030) e = std::min(e, x), d = std::max(d, x), t = std::min(t, y), b = std::max(b, y);
        EXPECT_EQ(std::tie(f.x, f.y, f.largura, f.altura), std::make_tuple(e, t, d - e + 1, b - t + 1));
        EXPECT_EQ(f.operacao, c.rop);
        EXPECT_EQ(std::tie(f.cabecalho, f.bits, f.larguraDib, f.alturaDib), std::make_tuple(40, 24, f.largura, f.altura));
        ASSERT_EQ(f.pixels.size(), static_cast<size_t>(f.largura) * static_cast<size_t>(f.altura));
        int diferentes = 0;
        for (int y = 0; y < f.altura; ++y)
            for (int x = 0; x < f.largura; ++x) {
                const uint32_t rgb = f.pixels[static_cast<size_t>(y * f.largura + x)];
                // The record's pixels merged with the paint under them as
                // its raster operation says, against the raster's pixel.
                uint32_t fonte = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
                if (c.operacao == Op::ou) fonte |= 0x102030;
                if (c.operacao == Op::ouInvertido) fonte = (~fonte & 0xFFFFFF) | 0x102030;
                diferentes += static_cast<int32_t>(fonte) != raster.corPixel(f.x + x, f.y + y);
            }
        EXPECT_EQ(diferentes, 0);
    }
}

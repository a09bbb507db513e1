// Picture files read into plain pixels, and pictures stretched onto a raster
// surface with the three raster operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/bitmap.h"
#include "platform/widgets/superficie.h"
#include "support/ambiente_teste.h"

namespace {

using plataforma::Bitmap;
using plataforma::OperacaoImagem;
using plataforma::ResultadoBitmap;

TEST(Bitmap, ReadsPixelsAndRefusesWhatIsNoPictureOrTooLarge) {
    PastaTemporaria pasta;
    // A 3 by 2 picture with known colours, written as PNG.
    plataforma::SuperficieRaster s(3, 2);
    const int32_t cores[2][3] = {{0x0000FF, 0x00FF00, 0xFF0000}, {0x123456, 0xFFFFFF, 0x000000}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) s.preencherForma(x, y, x + 1, y + 1, false, cores[y][x]);
    s.atualizar();
    ASSERT_TRUE(s.salvarPng(pasta / "p.png"));
    Bitmap b;
    ASSERT_EQ(plataforma::carregarBitmap(pasta / "p.png", b), ResultadoBitmap::lido);
    ASSERT_EQ(b.largura, 3);
    ASSERT_EQ(b.altura, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.pixels[static_cast<size_t>(y * 3 + x)], cores[y][x]) << x << "," << y;

    // A text file and a missing file are no pictures; the bitmap stays.
    std::ofstream(pasta / "t.bmp") << "not a picture";
    EXPECT_EQ(plataforma::carregarBitmap(pasta / "t.bmp", b), ResultadoBitmap::ilegivel);
    EXPECT_EQ(plataforma::carregarBitmap(pasta / "nada.png", b), ResultadoBitmap::ilegivel);
    EXPECT_EQ(b.largura, 3);

    // A picture whose header says 20000 x 20000 is refused before decoding,
    // and says its size.
    std::ofstream(pasta / "g.ppm", std::ios::binary) << "P6\n20000 20000\n255\n";
    int largura = 0, altura = 0;
    EXPECT_EQ(plataforma::carregarBitmap(pasta / "g.ppm", b, plataforma::limitePixelsBitmap, &largura, &altura),
              ResultadoBitmap::grandeDemais);
    EXPECT_EQ(largura, 20000);
    EXPECT_EQ(altura, 20000);
    EXPECT_EQ(b.largura, 3);
    // The limit is the caller's: the small picture is too large for 5 pixels.
    EXPECT_EQ(plataforma::carregarBitmap(pasta / "p.png", b, 5), ResultadoBitmap::grandeDemais);
}

TEST(SuperficieRaster, StretchedPictureWithEachRasterOperation) {
    // A 2 by 1 bitmap stretched 5 times onto (10, 20): each source pixel
    // covers 10 x 5 surface pixels.
    Bitmap b;
    b.largura = 2;
    b.altura = 1;
    b.pixels = {0x0000F0, 0x00FF0F};
    const int32_t fundo = 0x30000F;
    struct Caso {
        OperacaoImagem operacao;
        int32_t esperado0, esperado1;
    };
    const Caso casos[] = {
        {OperacaoImagem::copiar, 0x0000F0, 0x00FF0F},
        {OperacaoImagem::ou, 0x0000F0 | fundo, 0x00FF0F | fundo},
        {OperacaoImagem::ouInvertido, (~0x0000F0 & 0xFFFFFF) | fundo, (~0x00FF0F & 0xFFFFFF) | fundo},
    };
    for (const Caso& c : casos) {
        plataforma::SuperficieRaster s(40, 40);
        s.preencherForma(0, 0, 40, 40, false, fundo);
        s.esticarImagem(10, 20, 20, 5, b, 0, 0, 2, 1, c.operacao);
        s.atualizar();
        const int op = static_cast<int>(c.operacao);
        EXPECT_EQ(s.corPixel(10, 20), c.esperado0) << op;
        EXPECT_EQ(s.corPixel(19, 24), c.esperado0) << op;
        EXPECT_EQ(s.corPixel(20, 20), c.esperado1) << op;
        EXPECT_EQ(s.corPixel(29, 24), c.esperado1) << op;
        // Outside the target rectangle the surface is untouched.
        EXPECT_EQ(s.corPixel(9, 20), fundo) << op;
        EXPECT_EQ(s.corPixel(30, 20), fundo) << op;
        EXPECT_EQ(s.corPixel(10, 25), fundo) << op;
    }
    // A target far beyond the surface and a source past the bitmap draw only
    // what lies on both; sizes of 0 or less draw nothing.
    plataforma::SuperficieRaster s(10, 10);
    s.preencherForma(0, 0, 10, 10, false, fundo);
    s.esticarImagem(-1000000, -1000000, 2000000, 2000000, b, 1, 0, 1, 1, OperacaoImagem::copiar);
    s.esticarImagem(0, 0, -5, 5, b, 0, 0, 2, 1, OperacaoImagem::copiar);
    s.atualizar();
    EXPECT_EQ(s.corPixel(0, 0), 0x00FF0F);
    EXPECT_EQ(s.corPixel(9, 9), 0x00FF0F);
    plataforma::SuperficieRaster t(10, 10);
    t.preencherForma(0, 0, 10, 10, false, fundo);
    t.esticarImagem(0, 0, 10, 10, b, 1, 0, 4, 1, OperacaoImagem::copiar);
    t.atualizar();
    // Source columns 1 to 4 of a 2-pixel bitmap: only column 1 exists, under
    // the first quarter of the target (the pixels whose centres lie there).
    EXPECT_EQ(t.corPixel(0, 5), 0x00FF0F);
    EXPECT_EQ(t.corPixel(1, 5), 0x00FF0F);
    EXPECT_EQ(t.corPixel(2, 5), fundo);
    EXPECT_EQ(t.corPixel(9, 5), fundo);
}

}  // namespace

// Pictures read from files into plain pixels: the background picture of the
// sketch is held this way, so nothing above the platform meets the toolkit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plataforma {

// A picture of `largura` by `altura` pixels, row by row from the top, RGB
// with red in the low byte.
struct Bitmap {
    int largura = 0;
    int altura = 0;
    std::vector<int32_t> pixels;
};

enum class ResultadoBitmap { lido, ilegivel, grandeDemais };

// The most pixels a picture read from a file may have: a larger one would
// take memory by the gigabyte (a scan at 300 points per inch of an A0 sheet
// stays below it).
inline constexpr int64_t limitePixelsBitmap = 160'000'000;

// Reads a picture file of any format the platform knows (BMP, PNG, JPEG, GIF
// ...). A file that is no readable picture, or one without pixels, gives
// `ilegivel`; one above `limitePixels` gives `grandeDemais` without being
// decoded, with its size in `largura` and `altura`. `bitmap` changes only
// when the file was read.
ResultadoBitmap carregarBitmap(const std::string& caminho, Bitmap& bitmap, int64_t limitePixels = limitePixelsBitmap,
                               int* largura = nullptr, int* altura = nullptr);

}  // namespace plataforma

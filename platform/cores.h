// Colour values as the system writes them: RGB packed with red in the low
// byte (0x00BBGGRR), in the 32-bit Long the settings and files keep.
#pragma once
#include <cstdint>

namespace plataforma {

constexpr int32_t corRGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace plataforma

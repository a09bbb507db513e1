// Colour values as the system writes them: RGB packed with red in the low
// byte (0x00BBGGRR), in the 32-bit Long the settings and files keep.
#pragma once
#include <cstdint>

namespace plataforma {

constexpr int32_t corRGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// A colour value split into its three components; a high byte (a system
// colour flag, or a negative value) is ignored.
struct ComponentesCor {
    uint8_t vermelho = 0, verde = 0, azul = 0;
    bool operator==(const ComponentesCor&) const = default;
};
constexpr ComponentesCor decomporCor(int32_t cor) {
    return {static_cast<uint8_t>(cor & 0xFF), static_cast<uint8_t>((cor >> 8) & 0xFF),
            static_cast<uint8_t>((cor >> 16) & 0xFF)};
}

}  // namespace plataforma

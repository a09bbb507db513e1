// The system settings record `parametrosSistema`: unit and radius/diameter
// factors, geometric tolerance and the colour table.
#pragma once
#include <array>
#include <cstdint>

// Colours are RGB values packed as the platform packs them (red in the low byte).
constexpr int32_t corRGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct ParametrosSistema {
    double fatorUnidade = 1.0;          // 1 millimetres, 25.4 inches: typed lengths are multiplied by it
    double fatorRaioDiametro = 1.0;     // 1 or 0.5: Y values are multiplied by it
    double toleranciaGeometrica = 0.0001;
    // 1 points, 2 lines, 3 circles, 4 profiles, 5 new sets, 8 selection, ...
    std::array<int32_t, 21> coresSistema = [] {
        std::array<int32_t, 21> cores{};
        cores[1] = corRGB(255, 0, 0);
        cores[4] = corRGB(128, 0, 128);
        return cores;
    }();
};

// Written by the settings dialog and the settings file; the new-session reset
// puts the unit and radius factors back to 1.
extern ParametrosSistema parametrosSistema;

// The system settings record `parametrosSistema`: unit and radius/diameter
// factors, geometric tolerance, text and dimension styles, grid steps and the
// colour table.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/cores.h"

using plataforma::corRGB;

// The font of the texts drawn on the sketch.
struct FonteTexto {
    std::string nome = "Verdana";
    bool negrito = false;
    bool italico = false;
    double altura = 3.5;  // millimetres
};

// The style of dimensions.
struct EstiloCota {
    std::string nome = "Verdana";
    bool negrito = false;
    bool italico = false;
    double alturaTexto = 3.5;     // millimetres
    double comprimentoSeta = 3.5; // the settings file's "ws"
    double larguraSeta = 3.5 / 6; // the settings file's "hs"
    double afastamento = 2;       // the third length of the style
    int32_t decimais = 3;
    int32_t alinhamento = 1;
    bool unidirecional = false;
};

struct ParametrosSistema {
    double fatorUnidade = 1.0;          // 1 millimetres, 25.4 inches: typed lengths are multiplied by it
    double fatorRaioDiametro = 1.0;     // 1 or 0.5: Y values are multiplied by it
    double toleranciaGeometrica = 0.0001;
    EstiloCota estiloCota;
    FonteTexto fonteTexto;
    double passoGradeX = 10;            // grid steps of the sketch, millimetres
    double passoGradeY = 10;
    // 1 points, 2 lines, 3 circles, 4 profiles, 5 new sets, 8 selection, 9 texts, 10 dimensions, ...
    // The default colours; start-up puts them back.
    std::array<int32_t, 21> coresSistema = {
        corRGB(192, 192, 192), corRGB(255, 0, 0), corRGB(0, 96, 0),     corRGB(0, 96, 0),
        corRGB(128, 0, 128),   corRGB(0, 0, 128), corRGB(160, 160, 160), corRGB(128, 128, 128),
        corRGB(255, 255, 0),   corRGB(128, 64, 0), corRGB(0, 0, 128),    corRGB(128, 128, 128),
        corRGB(0, 255, 255)};
    // Pen widths in pixels by the same index (1 points ... 5 sets, 6 grid, 7 axes).
    std::array<int32_t, 21> largurasSistema = [] {
        std::array<int32_t, 21> larguras{};
        larguras.fill(1);
        return larguras;
    }();
    // Colour of each layer (0 to 15 used): the standard palette's entries 1
    // to 6, repeating.
    std::array<int32_t, 21> coresLayers = [] {
        constexpr std::array<int32_t, 6> paleta{corRGB(0, 0, 128),   corRGB(0, 128, 0),   corRGB(0, 128, 128),
                                                corRGB(128, 0, 0),   corRGB(128, 0, 128), corRGB(128, 128, 0)};
        std::array<int32_t, 21> cores{};
        for (size_t n = 0; n < cores.size(); ++n) cores[n] = paleta[n % 6];
        return cores;
    }();
};

// Written by the settings dialog, the settings file and the SIST statement;
// the new-session reset puts the unit and radius factors back to 1 and the
// grid steps back to 10.
extern ParametrosSistema parametrosSistema;

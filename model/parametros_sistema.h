// The system settings record `parametrosSistema`: unit and radius/diameter
// factors, geometric tolerance, text and dimension styles, grid steps and the
// colour, width and layer tables.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/cores.h"

using plataforma::corRGB;

// A font description: the texts drawn on the sketch and the dimension texts.
struct Fonte {
    std::string nome = "Verdana";
    bool negrito = false;
    bool italico = false;
    double altura = 3.5;  // millimetres
};
using FonteTexto = Fonte;

// The style of dimensions.
struct EstiloCota {
    std::string nome = "Verdana";
    bool negrito = false;
    bool italico = false;
    double alturaTexto = 3.5;     // millimetres
    double comprimentoSeta = 3.5; // the settings file's "ws"
    double larguraSeta = 3.5 / 6; // the settings file's "hs": the arrow's height
    double afastamento = 2;       // the third length of the style, set by nothing but its default
    int32_t decimais = 3;
    int32_t alinhamento = 1;      // 0 or 1
    bool unidirecional = false;   // dimension texts always horizontal
};

inline constexpr size_t numCoresSistema = 21;
// Entries of the colour table that carry a setting (0 to 12) and the layers
// that have a colour (0 to 15).
inline constexpr int32_t ultimaCorSistema = 12;
inline constexpr int32_t ultimoLayerComCor = 15;

// The default colour of entry i of the colour table (0 to 12; black beyond).
int32_t corSistemaPadrao(int32_t i);
// The default colour of layer n: six colours in turn.
int32_t corLayerPadrao(int32_t n);

struct ParametrosSistema {
    double fatorUnidade = 1.0;          // 1 millimetres, 25.4 inches: typed lengths are multiplied by it
    double fatorRaioDiametro = 1.0;     // 1 or 0.5: Y values are multiplied by it
    double toleranciaGeometrica = 0.0001;
    EstiloCota estiloCota;
    FonteTexto fonteTexto;
    double passoGradeX = 10;            // grid steps of the sketch, in the user's unit
    double passoGradeY = 10;
    // The angle step of the line tools' Ctrl snapping and of the placing
    // tools' turning keys, in degrees.
    double passoAngular = 15;
    // How far a corner relief's result is offset outwards afterwards, in
    // millimetres; 0 leaves it as the union made it.
    double offsetAlivio = 0;
    // 0 background, 1 points, 2 lines, 3 circles, 4 profiles, 5 new sets,
    // 6 grid, 7 axes, 8 selection, 9 texts, 10 dimensions, 11 inactive
    // layers, 12 machined profiles.
    std::array<int32_t, numCoresSistema> coresSistema = [] {
        std::array<int32_t, numCoresSistema> cores{};
        for (int32_t i = 0; i <= ultimaCorSistema; ++i) cores[static_cast<size_t>(i)] = corSistemaPadrao(i);
        return cores;
    }();
    // Pen width in pixels of what is drawn in each colour entry.
    std::array<int32_t, numCoresSistema> largurasSistema = [] {
        std::array<int32_t, numCoresSistema> larguras{};
        for (int32_t i = 0; i <= ultimaCorSistema; ++i) larguras[static_cast<size_t>(i)] = 1;
        return larguras;
    }();
    // Colour of layers 0 to 15.
    std::array<int32_t, numCoresSistema> coresLayers = [] {
        std::array<int32_t, numCoresSistema> cores{};
        for (int32_t n = 0; n <= ultimoLayerComCor; ++n) cores[static_cast<size_t>(n)] = corLayerPadrao(n);
        return cores;
    }();
    // Path colours read by the path drawing (entries 0 to 3); nothing sets them.
    std::array<int32_t, numCoresSistema> coresEdicao{};
    std::array<int32_t, numCoresSistema> largurasEdicao{};
};

// Written by the settings dialog, the settings file and the SIST statement;
// the new-session reset puts the unit and radius factors back to 1 and the
// grid steps back to 10; definirCoresEFontes puts back the defaults of the
// rest.
extern ParametrosSistema parametrosSistema;

// The safety distance of the cutting technology: the lead length of an entry
// that names none (2 unless the settings file says otherwise). Set to 2 and
// then read by every reading of the settings file.
extern double distanciaSeguranca;

// The view records of the sketch and the other drawing surfaces: the view
// state that program runs keep across a run.
#pragma once
#include <array>
#include <cstdint>

// One view: where the drawing is seen from and at what scale. Fields in the
// order of the record; only the sketch's drawing code derives the dependent
// ones (cosines, near/far, scale) from the centre, height and angles.
struct Vista {
    float centroX = 0, centroY = 0, centroZ = 0;
    float largura = 0;
    float altura = 240;  // visible height in world units; 0: not set up
    float perto = 0, longe = 0, distanciaOlho = 0, aspecto = 0;
    float anguloA = 0, cosA = 1, senA = 0;
    float anguloB = 0, cosB = 1, senB = 0;
    float perspectiva = 0;
    float escala = 0;
    float cosMenosA = 1, senMenosA = 0, cosMenosB = 1, senMenosB = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double larguraPixels = 0, alturaPixels = 0;
    double limiteXMin = 0, limiteYMin = 0, limiteXMax = 0, limiteYMax = 0;

    bool operator==(const Vista&) const = default;
};

// The seven views: 0 the sketch, 5 print preview and printing, 6 every other
// window that draws the document. Written by zooms and view statements; kept
// until exit.
extern std::array<Vista, 7> vistas;

// The shaded picture of the cutting torch that the 2D simulation moves over
// the sheet: a half profile turned about the tool axis, rendered once per
// simulation at the sketch's scale and orientation with a depth buffer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/perfil.h"

// The depth buffers of the torch picture: four arrays of (altura + 1) rows
// by (largura + 1) columns: front depth, back depth, front colour, back
// colour. A back depth of 0 marks a cell no segment has reached.
struct BufferImagemFerramenta {
    int32_t largura = 0, altura = 0;
    std::vector<int32_t> profundidadeSuperior, profundidadeInferior, identificadorSuperior, identificadorInferior;
    // Emptied to the given size (every cell 0).
    void recriar(int32_t novaLargura, int32_t novaAltura);
    size_t indice(int32_t linha, int32_t coluna) const {
        return static_cast<size_t>(linha) * static_cast<size_t>(largura + 1) + static_cast<size_t>(coluna);
    }
};
extern BufferImagemFerramenta bufferImagemFerramenta;

// The half profile of the torch (distance from the axis, height above the
// tip, millimetres), rebuilt by every preparation.
extern Perfil perfilFerramenta;

// The finished picture, row by row, (larguraImagemFerramenta by
// alturaImagemFerramenta pixels): the torch's colours, -1 (transparent)
// around it. `marca` is "OK" once a preparation finished it.
struct ImagemFerramenta {
    std::vector<int32_t> pixels;
    std::string marca;
};
extern ImagemFerramenta imagemFerramenta;
// The tip's pixel inside the picture, and the picture's size.
extern int32_t pontaImagemX, pontaImagemY, larguraImagemFerramenta, alturaImagemFerramenta;
// Cleared by the plot command and at the start of a preparation.
extern bool imagemFerramentaPronta;

// Rasterises the segment from (x0, y0) at depth z0 by (dx, dy, dz) into the
// buffer: a selector not negative keeps the highest depth met per pixel with
// its colour (front), a negative one the lowest (back). Pixels outside
// 0 <= x < largura, 0 <= y < altura are skipped; a segment without extent in
// the plane draws nothing.
void tracarSegmentoProfundidade(int32_t x0, int32_t y0, int32_t z0, int32_t dx, int32_t dy, int32_t dz,
                                int32_t cor, double seletor, BufferImagemFerramenta& buffer);

// Appends the straight line from (x1, y1) to (x2, y2) to the torch profile;
// two equal points append nothing.
void acrescentarSegmentoSimulacao(double x1, double y1, double x2, double y2);

// Renders the torch picture for view 0 as it is now (view 0 becomes the
// current view).
void prepararImagemFerramenta();

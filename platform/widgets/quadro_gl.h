// One picture of the 3D view described as plain data: the projection, the
// clear colour, the lights, the gradient behind the scene, the viewports with
// their model-view matrices and the vertex lists to draw. The scene is built
// above without a display; the OpenGL view (platform/vista_opengl.h) carries
// a description out with OpenGL 1.1 calls.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plataforma {

// One light, as OpenGL takes it: on or off, its position (w 0: a direction
// towards the light, in eye coordinates) and its three colour terms (RGBA).
struct LuzGL {
    bool ligada = false;
    std::array<float, 4> posicao{};
    std::array<float, 4> ambiente{}, difusa{}, especular{};
};

// A vertex list: triangles (lit, with a normal per vertex) or line segments
// (two vertices each, unlit). Colours are RGBA bytes per vertex.
struct MalhaGL {
    enum class Tipo { triangulos, linhas };
    Tipo tipo = Tipo::triangulos;
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<float> normais;   // x, y, z per vertex (triangles)
    std::vector<uint8_t> cores;   // r, g, b, a per vertex
    float larguraLinha = 1;
    // Drawn without writing depth, so what is drawn after it stays in front
    // (the sheet under its cuts).
    bool semProfundidade = false;
    size_t numVertices() const { return vertices.size() / 3; }
};

// A mesh and how many of its first vertices this picture draws.
struct DesenhoMalhaGL {
    std::shared_ptr<const MalhaGL> malha;
    size_t vertices = 0;
};

// One viewport: its rectangle in pixels (origin bottom left, as OpenGL has
// it) and the model-view matrix, column by column.
struct ViewportGL {
    int x = 0, y = 0, largura = 0, altura = 0;
    std::array<double, 16> modelo{};
};

struct QuadroGL {
    // gluPerspective's four values.
    double perspectiva = 45, aspecto = 1, perto = 1, longe = 10;
    std::array<float, 3> corLimpeza{1, 1, 1};
    bool transparencia = false;  // the model multiplied onto what lies behind
    // The faces shaded by the lights; without it they show their own colours flat.
    bool sombreado = true;
    // The gradient behind the scene: four corner colours as bytes (upper
    // left, upper right, lower left, lower right) on a rectangle of half
    // width `larguraDegrade` and half height `alturaDegrade` at depth `zDegrade`.
    bool degrade = false;
    std::array<std::array<uint8_t, 3>, 4> coresDegrade{};
    double larguraDegrade = 0, alturaDegrade = 0, zDegrade = 0;
    std::array<LuzGL, 5> luzes{};
    std::vector<ViewportGL> viewports;
    std::vector<DesenhoMalhaGL> malhas;
};

}  // namespace plataforma

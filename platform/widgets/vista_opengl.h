// The 3D view: a drawing area with an OpenGL 1.1 context that carries out a
// picture described as plain data (platform/quadro_gl.h), with the mouse,
// wheel and keys of the area reported to its owner. Every paint asks the
// owner for the picture at the area's size.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/controles.h"
#include "platform/widgets/quadro_gl.h"

namespace plataforma {

class VistaOpenGL {
public:
    VistaOpenGL();
    ~VistaOpenGL();
    VistaOpenGL(const VistaOpenGL&) = delete;
    VistaOpenGL& operator=(const VistaOpenGL&) = delete;

    // Whether the display offers OpenGL for the view (a window system that
    // composes it and a context that can be made). Without it the view stays
    // an empty area and draws nothing.
    bool disponivel() const;
    bool visivel() const;
    void definirVisivel(bool visivel);
    int largura() const;  // pixels
    int altura() const;
    // The area's top left corner on the screen (pixels).
    void origemNaTela(int& x, int& y) const;
    // The size of a view that stands alone as its own window (benchmarks).
    void redimensionar(int largura, int altura);
    void darFoco();

    // The picture of the area at its size (the render event); none leaves
    // the area white.
    std::function<QuadroGL(int largura, int altura)> montarQuadro;
    // After the one-time state of a new context (depth test, lighting model,
    // colour material, culling, client arrays): the initialisation event.
    std::function<void()> aoInicializar;
    // Asks for a paint: the context made current, the picture drawn, the
    // back buffer presented and the context released.
    void renderizar();

    // The picture as OpenGL draws it now (a paint run for it); empty when
    // there is no context.
    Imagem capturar();
    bool gravarCaptura(const std::string& arquivo);
    // The renderer's name ("llvmpipe ..."), empty before the first paint.
    std::string renderizador() const;

    // Mouse events as on the sketch (buttons 1 left, 2 right, 4 middle; for a
    // move the buttons held; shift 1 Shift, 2 Ctrl, 4 Alt), pixels.
    std::function<void(SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y)> aoMouse;
    std::function<void(double passos, int shift, double x, double y)> aoRoda;
    std::function<void(int codigo, int shift)> aoTecla;
    std::function<void(int caractere)> aoCaractere;
    std::function<void(int largura, int altura)> aoRedimensionar;
    // Events through the toolkit's own road, for tests.
    void simularMouse(SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y);
    void simularRoda(double passos, int shift, double x, double y);

    void* widget();

private:
    bool criar();
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

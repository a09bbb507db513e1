// The light-position dialog's window: a square top view with four markers
// placed by their left and top in a pixel scale whose origin is the centre
// of the client area, its mouse reported in that scale, shown modally.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/controles.h"

namespace plataforma {

class DialogoLuzOGL {
public:
    DialogoLuzOGL();
    ~DialogoLuzOGL();
    DialogoLuzOGL(const DialogoLuzOGL&) = delete;
    DialogoLuzOGL& operator=(const DialogoLuzOGL&) = delete;

    void definirTitulo(const std::string& titulo);
    std::string titulo() const;
    // The client area's size; the scale runs from -size / 2 to size / 2.
    int larguraEscala() const;
    int alturaEscala() const;

    // Markers 0 to 3 (the mirror, the centre, the light, the small one):
    // their side in pixels, and their left and top in the scale.
    int ladoMarcador(int indice) const;
    void moverMarcador(int indice, double esquerda, double topo);
    void posicaoMarcador(int indice, double& esquerda, double& topo) const;

    // Mouse events in the scale (buttons 1 left, 2 right; for a move the
    // buttons held).
    std::function<void(SuperficieImagem::EventoMouse evento, int botao, double x, double y)> aoMouse;
    std::function<void()> aoAtivar;
    std::function<void()> aoDesativar;
    std::function<void()> aoPedirFechar;  // the close box: never closes by itself

    // Shown modally (wait of kind "luz") until `fechar`.
    void mostrarModal();
    void fechar();
    bool visivel() const;

    // The mouse pointer: on the screen, and onto a point of the scale.
    static void posicaoPonteiro(int& x, int& y);
    static void moverPonteiroTela(int x, int y);
    void moverPonteiro(double x, double y);

    void simularMouse(SuperficieImagem::EventoMouse evento, int botao, double x, double y);
    void simularPedidoFechar();
    bool gravarCaptura(const std::string& arquivo) const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

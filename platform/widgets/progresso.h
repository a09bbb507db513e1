// A progress surface: the strip on which long work shows how far it got (a
// percentage text over a filled bar). The main window shows it; tests read it.
#pragma once
#include <functional>
#include <string>

namespace plataforma {

class SuperficieProgresso {
public:
    bool visivel() const { return visivel_; }
    const std::string& texto() const { return texto_; }
    double fracao() const { return fracao_; }  // filled part, 0..1 (may exceed 1)

    void mostrar();
    void ocultar();
    void limpar();  // no text, nothing filled
    // Prints `texto` over a bar filled to `fracao` of the width.
    void desenhar(const std::string& texto, double fracao);

    // The window that shows the surface is told when what it shows changed:
    // shown or hidden, another text, or the bar moved by a thousandth.
    std::function<void()> aoMudar;

private:
    void repintar();
    bool visivel_ = false;
    std::string texto_;
    double fracao_ = 0;
    // What the window was last told of; a long run updates the surface once
    // a line, and most updates change nothing it shows.
    bool visivelAvisado_ = false;
    std::string textoAvisado_;
    int milesimosAvisados_ = 0;
};

// The one progress surface of the main window.
SuperficieProgresso& superficieProgresso();

}  // namespace plataforma

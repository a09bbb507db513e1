// A progress surface: the strip on which long work shows how far it got (a
// percentage text over a filled bar). The main window shows it; tests read it.
#pragma once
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

private:
    void repintar();
    bool visivel_ = false;
    std::string texto_;
    double fracao_ = 0;
};

// The one progress surface of the main window.
SuperficieProgresso& superficieProgresso();

}  // namespace plataforma

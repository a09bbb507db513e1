// The progress surface; the main window paints it from this state.
#include "platform/progresso.h"

#include "platform/aplicacao.h"

namespace plataforma {

SuperficieProgresso& superficieProgresso() {
    static SuperficieProgresso superficie;
    return superficie;
}

void SuperficieProgresso::mostrar() {
    visivel_ = true;
    repintar();
}

void SuperficieProgresso::ocultar() {
    visivel_ = false;
    repintar();
}

void SuperficieProgresso::limpar() {
    texto_.clear();
    fracao_ = 0;
    repintar();
}

void SuperficieProgresso::desenhar(const std::string& texto, double fracao) {
    texto_ = texto;
    fracao_ = fracao;
    repintar();
}

void SuperficieProgresso::repintar() {
    // The window that shows this surface repaints on its next event; nothing
    // to do while no window shows it.
}

}  // namespace plataforma

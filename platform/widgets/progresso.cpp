// The progress surface; the main window paints it from this state.
#include "platform/widgets/progresso.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/aplicacao.h"

namespace plataforma {

// Keeps one shared progress state, created on first use; each change is stored first and then
// passed to repintar, which calls aoMudar only if the visible result differs.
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

// Visibility is left alone, so a shown strip stays shown, empty.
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
    // NaN or infinity counts as 0, since casting it to int would be undefined; 0.4567 gives 456.
    const int milesimos = std::isfinite(fracao_) ? static_cast<int>(std::clamp(fracao_, 0.0, 1.0) * 1000) : 0;
    if (visivel_ == visivelAvisado_ && milesimos == milesimosAvisados_ && texto_ == textoAvisado_) return;
    // Recorded before the callback, so a nested call with unchanged state returns at once.
    visivelAvisado_ = visivel_;
    milesimosAvisados_ = milesimos;
    textoAvisado_ = texto_;
    // The window repaints on its next event.
    if (aoMudar) aoMudar();
}

}  // namespace plataforma

// The display statements' hooks to the windows, unconnected, and the calls
// that ask them.
#include "statements/display/servicos_vista.h"

#include "language/servicos_janelas.h"

namespace servicosVista {
// Each hook starts empty, and calling an empty std::function throws, so the calls below test
// theirs first. The two picture hooks have no such call here: whoever uses them directly must make
// the same test.
std::function<void()> recalcularVista;
std::function<void()> enquadrarDesenho;
std::function<double()> proporcaoSuperficie;
std::function<void(const std::string&)> imagemFundoEscolhida;
std::function<void()> imagemFundoCarregada;
}  // namespace servicosVista

void prepararVistaDoEsboco() {
    if (servicosVista::recalcularVista) servicosVista::recalcularVista();
}

void enquadrarEsboco() {
    if (servicosVista::enquadrarDesenho) servicosVista::enquadrarDesenho();
}

double proporcaoDoEsboco() {
    if (servicosVista::proporcaoSuperficie) return servicosVista::proporcaoSuperficie();
    // Floating-point operands matter: 4 / 3 in integers would give 1.
    return 4.0 / 3.0;
}

void redesenharEsboco() {
    if (servicosEsboco::redesenhar) servicosEsboco::redesenhar();
}

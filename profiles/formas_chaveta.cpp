// The slot key shape (CHAVETA): a circle with a straight slot or tab on one
// side, its executor and geometry builder.
#include "language/despacho.h"
#include "profiles/formas_circulares.h"
#include "profiles/formas_internas.h"

using namespace formas;

int32_t construirPFCHAV(const Elemento&, double, double, double, double, double, double, Perfil& perfil, int32_t) {
    iniciar(perfil);
    return 0;
}

int32_t executarPFCHAV(LinhaPrograma& linha) { return instrucaoNaoDisponivel(linha); }

// The half moon (MEIALUA) and sector (SETOR) shapes: a circle cut by one chord
// or by two chords symmetric about its centre; executor and geometry builder.
#include "language/despacho.h"
#include "profiles/formas_circulares.h"
#include "profiles/formas_internas.h"

using namespace formas;

int32_t construirMEIALUA(const Elemento&, double, double, double, double, Perfil& perfil, int32_t, bool) {
    iniciar(perfil);
    return 0;
}

int32_t executarMeiaLua(LinhaPrograma& linha) { return instrucaoNaoDisponivel(linha); }

// The PF statement (first word PF or INV): the dispatch of its forms by the
// second word, the profile built from a list of elements, and the entry
// points of the forms that other profile operations implement.
#pragma once
#include <cstdint>
#include <functional>

#include "kernel/nucleo/tolerancias.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// The statement handler of PF and INV: 0 for success, otherwise the failing
// form's result. The word alone does nothing and succeeds.
int32_t executarComandoPF(LinhaPrograma& linha);

// PF n, followed by a list of points, lines, circles and profiles with their
// junction options (R, CH, S, SI, EL, EX/MX, EY/MY, CANC/DEL), or one of the
// special forms (ESP mirror, reversed copy PF n,-PF m, fillet shortcut,
// placed copy, repetition). 0 success, 1 after a reported failure; the tables
// are unchanged when it fails.
int32_t definirPerfilListaElementos(LinhaPrograma& linha);

// The forms of the PF statement that other profile operations implement. Each
// takes the parsed statement and returns 0 for success. Unconnected, each
// fails its statement with message 37 ("Instruction not enabled.").
namespace servicosComandoPF {
using FormaPF = std::function<int32_t(LinhaPrograma& linha)>;
extern FormaPF executarFormaPadrao;       // standard shapes (RET, OBL, CIR, PARABOLA ...)
extern FormaPF executarOffsetPerfis;      // OFFSET / OFF
extern FormaPF executarBooleanaPerfis;    // SOMA / SUM
extern FormaPF inverterPerfis;            // INV
extern FormaPF definirAtributosHachura;   // HACH
extern FormaPF arredondarCantosPerfil;    // RC, RE, RI, CH (also PF n, PF m, RC r)
extern FormaPF refletirPerfilXY;          // EX / MX, EY / MY
extern FormaPF executarEntradasPerfil;    // ARCO / ARC, GOTA / DROP, MEIAGOTA / HALFDROP, RETA / LINE
extern FormaPF criarPerfilPorPontos;      // POL
extern FormaPF espelharPerfilComando;     // ESPEL / MIRROR
extern FormaPF aplicarCopiaPerfil;        // PF n, APLICA / PUT, ...
extern FormaPF definirRepeticaoPerfil;    // a list holding RP
// Mirrors the working copy of a sub-profile item in place about the X axis
// (`eixo` 1) or the Y axis (2); 0 for success. Unconnected: the statement
// fails with message 37.
extern std::function<int32_t(Perfil& perfil, int32_t eixo)> espelharPerfilNoEixo;
// Puts every entry point back to its unconnected state.
void desligarTodos();
}  // namespace servicosComandoPF

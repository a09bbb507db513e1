// The one placement transform of profiles and single elements (move the
// reference point to the origin, scale and mirror, rotate, move to the
// target) and the APLICA statement that hands the apply-profile statement on.
#pragma once
#include <cstdint>
#include <functional>

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// A point P becomes Rot(angulo) * (espelhoX * escalaX * (Px - xReferencia),
// espelhoY * escalaY * (Py - yReferencia)) + (dx, dy); the element's box is
// recomputed. With all four factors exactly 1 the element is only moved and
// turned, never rebuilt from its end points.
void transformarElemento(Elemento& elemento, double angulo, double xReferencia, double yReferencia, double dx,
                         double dy, double escalaX, double escalaY, int32_t espelhoX, int32_t espelhoY);

// Transforms every element, and every named auxiliary element that has an
// element beside it, about the profile's own reference point (which stays
// as it is); then the box and `chave` (the reference point's coordinates).
// It does not chain, colour, store or draw.
void transformarPerfil(Perfil& perfil, double angulo, double dx, double dy, double escala, int32_t espelhoX,
                       int32_t espelhoY);

// The APLICA / PUT statement: a second word SUP / SUR does nothing here;
// every other line goes to the apply-profile statement of the banks.
int32_t executarAPLICA(LinhaPrograma& linha);

// PF n, APLICA / PUT, PF m with AP angle (degrees), PROFC scale, ANULA / OUT
// k (point k moved to the origin first) and POT x, PRI y (the displacement):
// a placed copy of profile m stored as profile n. 0, or 1 after message 50
// (no PF named), 1 (no such profile or point) or a refused store.
int32_t aplicarCopiaPerfil(LinhaPrograma& linha);

// What the statement needs of the profile banks, built later. Unconnected,
// the statement fails with message 37.
namespace servicosTransformacoes {
extern std::function<int32_t(LinhaPrograma& linha)> montarComandoAplicarPerfil;
}  // namespace servicosTransformacoes

// Connects the APLICA statement to the line interpreter. Called by
// the wiring at start-up.
void ligarTransformacoes();

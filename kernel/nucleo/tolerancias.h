// The tolerances of the geometric kernel: the fixed calculation tolerance,
// the geometric tolerance of the settings and the profiles' walk tolerance.
#pragma once

#include "model/parametros_sistema.h"

// The fixed calculation tolerance of the full-circle test, the CLIP trimming
// and the circle shape's joining lines. Set to 0.0001 by every new-session
// reset (iniciarNovaSessao); nothing else writes it.
extern double toleranciaCalculo;

// The geometric tolerance of the elementary intersections, tangents, fillets,
// three-point circles and arc normalisation (a tolerance argument of 0 stands
// for it). Written by the settings and the TOL statement, 0.0001 by default;
// it keeps its value across new-session resets. It is the settings record's
// field, named here as the kernel reads it.
inline double& toleranciaGeometrica = parametrosSistema.toleranciaGeometrica;

// The tolerance of the element-list walk of profiles (intersections,
// meeting points and coincidences). A system setting; 0.01 until the
// settings write it. Never reset.
extern double toleranciaSistema;

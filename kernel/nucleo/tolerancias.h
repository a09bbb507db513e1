// The tolerances of the geometric kernel: the fixed calculation tolerance,
// the geometric tolerance of the settings and the profiles' walk tolerance;
// the record the kernel's computing core takes them in.
#pragma once

// The tolerances the kernel's computing core (kernel/nucleo) works with. The
// core reads nothing but its arguments: each of its routines that needs a
// tolerance takes this record last, and its callers hand in the settings in
// force (`toleranciasEmVigor`, the default wherever a caller names none).
struct Tolerancias {
    // The fixed calculation tolerance (`toleranciaCalculo`).
    double calculo = 0.0001;
    // The geometric tolerance of the settings (`toleranciaGeometrica`).
    double geometrica = 0.0001;
    // The profiles' element-walk tolerance (`toleranciaSistema`).
    double sistema = 0.01;
};

// The core's own sources are built with ORVANE_NUCLEO defined: they do not
// see the settings, and their default is a record defined nowhere, so a call
// inside the core that does not hand its tolerances on does not link.
#ifndef ORVANE_NUCLEO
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

// The three tolerances as the settings hold them now.
inline Tolerancias toleranciasEmVigor() { return {toleranciaCalculo, toleranciaGeometrica, toleranciaSistema}; }

// The default of the core's tolerance parameter: the settings in force, read
// at the call.
#define TOLERANCIAS_EM_VIGOR = toleranciasEmVigor()
#else
extern const Tolerancias toleranciasNaoEntregues;
#define TOLERANCIAS_EM_VIGOR = toleranciasNaoEntregues
#endif

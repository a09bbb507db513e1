// The kernel's tolerance globals (declared in geometry/tolerancias.h).
#include "geometry/nucleo/tolerancias.h"

double toleranciaCalculo = 0.0001;

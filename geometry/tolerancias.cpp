// The kernel's tolerance globals (declared in geometry/tolerancias.h).
#include "geometry/tolerancias.h"

double toleranciaCalculo = 0.0001;

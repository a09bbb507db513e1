// The tolerance globals of the kernel and of the profiles' element walk.
#include "kernel/nucleo/tolerancias.h"

double toleranciaCalculo = 0.0001;
double toleranciaSistema = 0.01;

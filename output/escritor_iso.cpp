// The built-in ISO/DIN writer (being built).
#include "output/escritor_iso.h"

void escreverProgramaISO(int32_t) {}
void gerarProgramaISO(int32_t) {}

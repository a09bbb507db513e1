// The close of the cutting road (being built).
#include "output/fim_cl.h"

void finalizarProgramaTecnologia() {}
void encerrarSaidaCL() {}
void gravarNomeArquivoTemp() {}
void finalizarArquivosCL(int32_t) {}
void copiarCLFNparaCLFTMP() {}
void executarPosProcessador(const std::string&) {}

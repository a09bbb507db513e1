// The checkout's own paths, given by the build.
#include "support/dados_teste.h"

const char* orvanePastaDadosTeste() { return ORVANE_CAMINHO_DADOS; }
const char* orvanePastaFontes() { return ORVANE_CAMINHO_FONTES; }
const char* orvanePastaExemplos() { return ORVANE_CAMINHO_FONTES "/examples"; }
const char* orvaneProgramaDesktop() { return ORVANE_CAMINHO_PROGRAMA; }

// Where the test data, the source tree and the desktop program live. The
// paths are compiled into one file only, so every other test file compiles
// the same in any checkout and the compiler cache can serve them all.
#pragma once

const char* orvanePastaDadosTeste();
const char* orvanePastaFontes();
const char* orvanePastaExemplos();
const char* orvaneProgramaDesktop();

#define ORVANE_TEST_DATA (orvanePastaDadosTeste())
#define ORVANE_FONTES (orvanePastaFontes())
#define ORVANE_EXEMPLOS (orvanePastaExemplos())
#define ORVANE_PROGRAMA (orvaneProgramaDesktop())

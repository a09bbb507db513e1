// The document record: the one instance.
#include "model/documento.h"

Documento documentoAtual;

// The dimension the tools and the information display work on.
Cota cotaAtual;

// The document record.
#include "texts/documento.h"

Documento documentoAtual;

// The document record: the one instance.
#include "model/documento.h"

Documento documentoAtual;

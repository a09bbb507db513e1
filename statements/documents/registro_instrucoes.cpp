// The process sheet statement's handler in the statement table.
#include "statements/documents/registro_instrucoes.h"

#include "language/despacho.h"
#include "statements/documents/folha_processo.h"

void registrarInstrucoesDocumentos() { registrarInstrucao(kw::PROC, lerItemProcesso); }

// The cutting technology's handler in the statement table.
#include "statements/technology/registro_instrucoes.h"

#include "language/despacho.h"
#include "statements/technology/arvore_tecnologia.h"

void registrarInstrucoesTecnologia() { registrarOutrasPalavras(executarLinhaTecnologia); }

// The layer move and copy statements' handlers in the statement table.
#include "statements/language/registro_instrucoes.h"

#include "language/despacho.h"
#include "statements/language/camadas.h"

void registrarInstrucoesLinguagem() {
    registrarInstrucao(kw::MOVER, semModo<executarComandoMudarLayer>);
    registrarInstrucao(kw::COPIAR, semModo<executarComandoCopiar>);
}

// The nesting and bank statements' handlers in the statement table.
#include "statements/nesting/registro_instrucoes.h"

#include "language/despacho.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/repeticao.h"
#include "statements/nesting/sobra_chapa.h"

// Binds each nesting or profile-bank keyword to its handler; semModo adapts handlers such as
// aplicarPecaChapa, which take only the line.
void registrarInstrucoesEncaixe() {
    registrarInstrucao(kw::APLICA, semModo<executarAPLICA>);
    // Also serves NEST and NESTAPL: the handler tells them apart by the line's token 1.
    registrarInstrucao(kw::REPGEO, semModo<repetirEncaixarPecas>);
    registrarInstrucao(kw::APL, semModo<aplicarPecaChapa>);
    registrarInstrucao(kw::BANPF, carregarBancoPorComando);
    registrarInstrucao(kw::PFCAT, executarComandoAplicarPerfil);
    registrarInstrucao(kw::RODARSOBRA, semModo<rodarRebaterSobra>);
}

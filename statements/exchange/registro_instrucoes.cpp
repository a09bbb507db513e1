// The drawing exchange and annotation statements' handlers in the statement table.
#include "statements/exchange/registro_instrucoes.h"

#include "language/despacho.h"
#include "statements/exchange/cotas.h"
#include "statements/exchange/detalhes.h"
#include "statements/exchange/instrucao_dxf.h"
#include "statements/exchange/perfil_dxf.h"

void registrarInstrucoesIntercambio() {
    registrarInstrucao(kw::DXF, [](LinhaPrograma& linha, ModoLinha) {
        return codigoFalhaDXF(executarComandoDXF(linha));
    });
    // The profile import reads its statement's text alone.
    registrarInstrucao(kw::PFDXF, [](LinhaPrograma& linha, ModoLinha) { return lerPerfilDXF(linha.texto); });
    registrarInstrucao(kw::TEXTO_TXT, semModo<interpretarComandoCota>);
    registrarInstrucao(kw::DET, semModo<executarDET>);
}

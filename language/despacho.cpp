// The entry points of the statement handlers, unconnected until the wiring
// connects them, and the failure of an entry point nothing connected.
#include "language/despacho.h"

#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};

}  // namespace

ManipuladoresInstrucao manipuladores;

CodigoMensagem instrucaoNaoDisponivel(const LinhaPrograma& linha) {
    reportarErro(mensagemNaoHabilitada, linha.texto, linha.token(1).nome, "", true);
    return mensagemNaoHabilitada;
}

// The DXF statement's handler: options, the file name, and the read.
#include "statements/exchange/instrucao_dxf.h"

#include "statements/exchange/leitor_dxf.h"
#include "model/opcoes_cores.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {
constexpr CodigoMensagem mensagemFaltamParametros{114};  // "Parameters missing."
constexpr CodigoMensagem mensagemDesenhoInexistente{179};  // the reader's answer for a missing file
}

CodigoMensagem executarComandoDXF(LinhaPrograma& linha) {
    gerarPerfilDXF = false;
    bool semAnotacoes = false;
    const std::string& semCotas = palavraChave(kw::NCT);
    const std::string& perfis = palavraChave(kw::GPF);
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const std::string nome = maiusculas(linha.token(k).nome);
        if (!semCotas.empty() && nome == semCotas) semAnotacoes = true;
        if (!perfis.empty() && nome == perfis) gerarPerfilDXF = true;
    }
    // The file name: the second token's text without its surrounding quotes.
    std::string arquivo = aparar(linha.token(2).texto);
    if (arquivo.size() >= 2 && arquivo.front() == '"' && arquivo.back() == '"')
        arquivo = arquivo.substr(1, arquivo.size() - 2);
    if (arquivo.empty()) {
        // A statement naming no file would otherwise succeed without reading anything.
        reportarErro(mensagemFaltamParametros, linha.texto, "", "", true);
        gerarPerfilDXF = false;
        return mensagemFaltamParametros;
    }
    // The drawing's layers stand apart from the program's: the other layers
    // show in the inactive colour and the objects in the kind colours, as
    // after the import dialog.
    opcoesCores.layersInativos = true;
    opcoesCores.usarCoresSistema = true;
    const CodigoMensagem resultado = lerArquivoDXF(arquivo, false, semAnotacoes, false);
    gerarPerfilDXF = false;
    return resultado;
}

CodigoMensagem codigoFalhaDXF(CodigoMensagem mensagem) {
    if (mensagem == mensagemDesenhoInexistente) return 1;
    return mensagem;
}

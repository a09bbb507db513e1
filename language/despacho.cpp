// The entry points of other subsystems' statement handlers, in their state at
// start-up.
#include "language/despacho.h"

#include <vector>

#include "exchange/detalhes.h"
#include "exchange/importacao_iso.h"
#include "exchange/instrucao_dxf.h"
#include "exchange/perfil_dxf.h"
#include "geometry/instrucao_conjunto.h"
#include "geometry/instrucoes_geometria.h"
#include "geometry/operacoes_elementos.h"
#include "geometry/origens.h"
#include "language/camadas.h"
#include "language/celulas_palavras.h"
#include "language/controle.h"
#include "language/exec.h"
#include "language/interpretador.h"
#include "language/macro.h"
#include "language/palavras_chave.h"
#include "language/provisorios.h"
#include "language/sistema.h"
#include "profiles/comando_pf.h"
#include "profiles/pecas.h"
#include "texts/erros.h"
#include "view/camadas_esboco.h"
#include "view/redesenho.h"
#include "view/visibilidade.h"
#include "view/zoom.h"

namespace {

constexpr float mensagemNaoHabilitada = 37;

// The origin statement's handler takes the arguments in the geometry's form.
int32_t definirOrigemPelaLinha(LinhaPrograma& linha, int32_t) {
    std::vector<servicosGeometria::Argumento> argumentos;
    for (int32_t k = 1; k <= linha.numTokens; ++k) {
        const Token& token = linha.token(k);
        argumentos.push_back({token.nome, token.valor, token.texto});
    }
    return definirOrigem(linha.texto, std::move(argumentos));
}

// The cutting language's entry point until it is built.
int32_t tecnologiaAindaNaoDisponivel(LinhaPrograma& linha, int32_t) {
    // A barred statement is not executed by the cutting language either.
    if (interpretador.instrucaoBarrada) return 0;
    // The ISO import's statement is the cutting language's word but needs
    // none of it.
    if (ehPalavraChave(linha.token(1), kw::ISOPF)) return executarISOPF(linha);
    const std::string& fim = palavraChave(kw::FIM);
    if (!fim.empty() && linha.token(1).nome == fim) {
        // The end statement: inside a macro file it does nothing. Otherwise,
        // of finishing the work files and ending the program, only the log's
        // closing line exists so far: the line is written, and the statement
        // fails like every other cutting word, so that a run never goes on
        // as if the program had been finished.
        if (interpretador.executandoSubprograma) return 0;
        logAtivo = -1;
        escreverLog(horaDoDia() + std::string(43, '-'));
        return instrucaoNaoDisponivel(linha);
    }
    return instrucaoNaoDisponivel(linha);
}

}  // namespace

ManipuladoresInstrucao manipuladores;

int32_t instrucaoNaoDisponivel(const LinhaPrograma& linha) {
    reportarErro(mensagemNaoHabilitada, linha.texto, linha.token(1).nome, "", true);
    return static_cast<int32_t>(mensagemNaoHabilitada);
}

void restaurarManipuladores() {
    manipuladores = ManipuladoresInstrucao{};
    manipuladores.definirOrigem = definirOrigemPelaLinha;
    manipuladores.definirPonto = [](LinhaPrograma& linha, int32_t) {
        std::string nome;
        return static_cast<int32_t>(definirPonto(linha, nome));
    };
    manipuladores.definirReta = [](LinhaPrograma& linha, int32_t) {
        std::string nome;
        return static_cast<int32_t>(definirReta(linha, nome));
    };
    manipuladores.definirCirculo = [](LinhaPrograma& linha, int32_t) {
        std::string nome;
        return static_cast<int32_t>(definirCirculo(linha, nome));
    };
    manipuladores.executarCH = [](LinhaPrograma& linha, int32_t) { return executarCH(linha); };
    manipuladores.operarElementos = [](LinhaPrograma& linha, int32_t) { return operarElementos(linha); };
    manipuladores.definirTextoNumerado = [](LinhaPrograma& linha, int32_t) { return definirTextoNumerado(linha); };
    manipuladores.definirPecaOuSobra = [](LinhaPrograma& linha, int32_t) { return definirPecaOuSobra(linha); };
    manipuladores.executarCONJ = [](LinhaPrograma& linha, int32_t) { return executarCONJ(linha); };
    manipuladores.executarComandoLayerAtual = [](LinhaPrograma& linha, int32_t) {
        return executarComandoLayerAtual(linha);
    };
    manipuladores.executarComandoMudarLayer = [](LinhaPrograma& linha, int32_t) {
        return executarComandoMudarLayer(linha);
    };
    manipuladores.executarComandoCopiar = [](LinhaPrograma& linha, int32_t) { return executarComandoCopiar(linha); };
    manipuladores.executarComandoDXF = [](LinhaPrograma& linha, int32_t) {
        return static_cast<int32_t>(executarComandoDXF(linha));
    };
    manipuladores.lerPerfilDXF = [](LinhaPrograma& linha, int32_t) { return lerPerfilDXF(linha.texto); };
    manipuladores.executarDET = [](LinhaPrograma& linha, int32_t) { return executarDET(linha); };
    manipuladores.executarComandoPF = [](LinhaPrograma& linha, int32_t) { return executarComandoPF(linha); };
    manipuladores.executarTecnologia = tecnologiaAindaNaoDisponivel;
    manipuladores.executarControleMacro = [](LinhaPrograma& linha, int32_t) { return executarControleMacro(linha); };
    manipuladores.executarEXEC = [](LinhaPrograma& linha, int32_t) { return executarEXEC(linha); };
    manipuladores.executarProgramaExterno = [](LinhaPrograma& linha, int32_t) {
        return executarProgramaExterno(linha);
    };
    manipuladores.executarOPAG = [](LinhaPrograma& linha, int32_t) { return executarOPAG(linha); };
    manipuladores.definirLayersVisiveis = [](LinhaPrograma& linha, int32_t) { return definirLayersVisiveis(linha); };
    manipuladores.enquadrarTudo = [](LinhaPrograma&, int32_t) {
        enquadrarTudo();
        redesenhar();
        return 0;
    };
}

namespace {
const bool conectados = (restaurarManipuladores(), true);
}  // namespace

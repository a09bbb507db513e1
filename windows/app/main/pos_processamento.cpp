// The post-processing commands: the dispatch of their keys around the view
// bar's "Paint" button and the redraw that follows every one.
#include "windows/app/main/pos_processamento.h"

#include "windows/app/main/janela_principal.h"
#include "windows/app/printing/folha_processo_janela.h"
#include "windows/app/printing/plano_montagem_janela.h"
#include "windows/app/simulation/simulacao_2d.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/fim_cl.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "drawing/percursos_vista.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemSemPercurso{1500, 1};
constexpr CodigoMensagem mensagemCLFCriado{51, 3};
constexpr CodigoMensagem mensagemNadaACriar{51, 4};

// The plot: the program built afresh and read back, then the simulation
// window runs until it is closed. Without a move to show it says so.
void plotar(bool sombreado) {
    plataforma::definirCursor(plataforma::Cursor::ocupado);
    plotarPercursoFerramenta();
    plataforma::definirCursor(plataforma::Cursor::lapis);
    if (!programaISOTemMovimento()) {
        reportarErro(mensagemSemPercurso, "", "", "", true);
        return;
    }
    janelaPrincipal().redesenharEsboco();
    ativarSimulacao2D(sombreado);
}

// "Create CLF": the CL output closed so a post-processor can read it, and
// the user told where the files are, or that there was nothing to write.
void criarCLF() {
    if (!estadoCorte.clComConteudo && !estadoCorte.saidaCLAberta) {
        plataforma::mostrarCaixa(obterMensagemGeral(mensagemNadaACriar), plataforma::Botoes::ok,
                                 plataforma::Icone::informacao, tituloSistema);
        return;
    }
    // A failure has been reported with the file it could not write.
    if (!encerrarSaidaCL()) return;
    plataforma::mostrarCaixa(obterMensagemGeral(mensagemCLFCriado) + "\n" + diretoriosSistema[3],
                             plataforma::Botoes::ok, plataforma::Icone::informacao, tituloSistema);
}

}  // namespace

void executarBotaoPosProcessamento(const std::string& chave) {
    JanelaPrincipal& janela = janelaPrincipal();
    plataforma::BarraFerramentas& vista = janela.tb(20);
    const int pintar = vista.indice("r19");
    const bool pintado = pintar != 0 && vista.valor(pintar);
    if (pintar) vista.definirValor(pintar, false);
    if (chave == "r1" || chave == "r2") {
        plotar(chave == "r2");
    } else if (chave == "r16") {
        criarCLF();
    } else if (chave == "r17") {
        // The extra drawing has nothing to draw: the redraw below is all.
    } else if (chave == "r20") {
        if (estadoCorte.saidaCLAberta) encerrarSaidaCL();
        executarPosProcessador("");
    } else if (chave == "r15") {
        pedirListagemISO("");
    } else if (chave == "r18") {
        showProcesso();
    } else if (chave == "r19") {
        showPlano();
    }
    if (pintar) vista.definirValor(pintar, pintado);
    janela.redesenharEsboco();
}

// The ISO listing in the text window: a fresh program each time, never saved.
#include "windows/editor/listagem_iso.h"

#include "windows/editor/janela_texto.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/erros.h"
#include "texts/listas.h"

void mostrarListagemISO(const std::string& textoSelecionado) {
    estadoSaidaNC.linhasISO[0].numLinhas = 0;
    gerarProgramaISO(0);
    mostrarLinhasISO(textoSelecionado);
}

void mostrarLinhasISO(const std::string& textoSelecionado) {
    const GrupoLinhasISO& grupo = estadoSaidaNC.linhasISO[0];
    std::string texto;
    const int32_t n = grupo.contar();
    for (int32_t i = 0; i < n; ++i) {
        texto += grupo.texto(static_cast<size_t>(i));
        texto += "\r\n";
    }
    FrmTexto& janela = frmTexto();
    janela.rtb.definirTexto(texto);
    janela.modificado = false;
    janela.Tag = "listar";
    janela.preparar("MOSTRARDIN");
    // The listing is never saved: the caption says where the END statement
    // writes the ISO program.
    janela.Caption = std::string(tituloSistema) + " - " + obterMensagemGeral(CodigoMensagem{51, 2}) + " " +
                     caminhoArquivoTrabalho("EDM.ISO");
    if (!textoSelecionado.empty()) {
        const size_t p = janela.rtb.texto().find(textoSelecionado);
        if (p != std::string::npos) {
            janela.rtb.definirSelStart(static_cast<int32_t>(p));
            janela.rtb.definirSelLength(static_cast<int32_t>(textoSelecionado.size()));
        } else {
            janela.rtb.definirSelStart(0);
            janela.rtb.definirSelLength(0);
        }
    }
    janela.mostrarModal();
}


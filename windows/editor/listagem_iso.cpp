// The ISO listing in the text window: a fresh program each time, which the
// user may save under a name of his own.
#include "windows/editor/listagem_iso.h"

#include <filesystem>

#include "language/servicos_janelas.h"
#include "platform/arquivos.h"
#include "platform/widgets/dialogos_comuns.h"
#include "texts/ini_sistema.h"
#include "windows/editor/janela_texto.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/erros.h"
#include "texts/listas.h"

namespace {

constexpr CodigoMensagem legendaSalvarISO{51, 5};
constexpr CodigoMensagem erroGravacao{607};

// Where the listing is offered to be saved: the program's name with ".ISO",
// in the folder where the END statement writes its ISO program ("EDM.ISO"
// there while the session has no program file).
std::string nomeSugeridoISO() {
    const std::string programa = servicosJanelas::nomePrograma ? servicosJanelas::nomePrograma() : "";
    const std::string base = std::filesystem::path(programa).stem().string();
    return caminhoArquivoTrabalho(base.empty() ? "EDM.ISO" : base + ".ISO");
}

}  // namespace

std::string salvarListagemISO(const std::string& listagem) {
    std::string nome = nomeSugeridoISO();
    if (!plataforma::escolherArquivoDoTipo(true, obterMensagemGeral(legendaSalvarISO), diretoriosSistema[3], "ISO",
                                           nome))
        return "";
    // The bytes the END statement would write, whole or not at all: a
    // failed save leaves what the file held.
    if (!plataforma::gravarArquivoAtomico(nome, listagem)) {
        reportarErro(erroGravacao, nome, "", "", true);
        return "";
    }
    return nome;
}

void abrirListagemISO(const std::string& textoSelecionado) {
    estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
    gerarProgramaISO(DestinoISO::listagem);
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
    JanelaDeTexto& janela = janelaDeTexto();
    janela.rtb.definirTexto(texto);
    janela.modificado = false;
    janela.preparar("MOSTRARDIN");
    // Saved as generated, not as the text box holds it.
    // Saved, the caption names the file the listing now is; until then it
    // says where the END statement writes the ISO program.
    janela.salvarListagem = [texto] {
        const std::string salvo = salvarListagemISO(texto);
        if (!salvo.empty()) janelaDeTexto().definirLegenda(std::string(tituloSistema) + " - " + salvo);
    };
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


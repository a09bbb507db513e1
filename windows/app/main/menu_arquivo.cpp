// The main window's File menu and exit, its recent programs, and the
// drawing-exchange menu (imports and exports of drawings).
#include "windows/app/main/janela_principal.h"

#include <cctype>
#include <string>

#include "language/interpretador.h"
#include "language/sistema.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "platform/caixas.h"
#include "platform/inicio_programa.h"
#include "statements/exchange/conversao_dwg.h"
#include "statements/exchange/exportacao.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/erros.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/main/ambiente.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/printing/imagem_exportada.h"
#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/technology/dialogos_tecnologia.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemArquivoInexistente{744};

}  // namespace

// The drawing-exchange menu's items. A cancelled dialog ends the command
// without a word.
bool JanelaPrincipal::trocarDesenho(int32_t numero) {
    FrmFiles& arquivos = frmFiles();
    if (numero == 1 || numero == 6) {
        arquivos.ShowOpen(numero == 1 ? "3" : "5");
        if (arquivos.Tag != "OK" || arquivos.nomeDoFile.empty()) return true;
        std::string nome = arquivos.nomeDoFile;
        if (numero == 6) {
            arquivos.nomeISO = nome;
            executarLinha(palavraChave(kw::ISOPF) + " \"" + nome + "\"", -1);
            return true;
        }
        arquivos.nomeDXF = nome;
        const size_t ponto = plataforma::posicaoExtensao(nome);
        std::string extensao = ponto == std::string::npos ? "" : nome.substr(ponto);
        for (char& c : extensao) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (extensao == ".DWG") {
            // The converter reports its own failure; its answer comes quoted.
            if (!converterDWG(nome)) return true;
        } else {
            nome = "\"" + nome + "\"";
        }
        // As the import dialog's defaults: read at every run, without
        // dimensions and texts.
        executarLinha(palavraChave(kw::DXF) + ", " + nome + ", " + palavraChave(kw::NCT), -1);
        return true;
    }
    if (numero == 2 || numero == 3) {
        // The DXF export writes every visible profile of the current layer and
        // every visible line and circle; the drawing-program export (CADIN)
        // every visible profile of the current layer.
        // No to the overwrite question asks for another name.
        for (;;) {
            arquivos.showSave("3");
            if (arquivos.Tag != "OK" || arquivos.nomeDoFile.empty()) return true;
            const int32_t resultado =
                numero == 2 ? exportarDesenhoDXF(arquivos.nomeDoFile) : exportarCADIN(arquivos.nomeDoFile, "T");
            if (resultado != 7) return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- File menu and exit

void JanelaPrincipal::atualizarTitulo() { janela.definirTitulo(std::string(tituloSistema) + " - " + frmFiles().nomePROG); }

void JanelaPrincipal::arquivoClick(const std::string& chave) {
    janela.definirHabilitada(false);
    FrmEditor& editor = frmEditor();
    if (chave == "r1") {
        interpretador.unidadeRegistrada = false;
        // Only an untitled program asks: a program the user named is saved.
        const std::string nome = frmFiles().nomePROG;
        bool seguir = true;
        bool descartar = false;
        if (ehNomeSemNome(nome) && documentoAtual.programa.numLinhas > 0) {
            const int resposta = plataforma::mostrarCaixa(
                obterMensagemEditor(1) + "\n\"" + nome + "\"\n" + obterMensagemEditor(2),
                plataforma::Botoes::simNaoCancelar, plataforma::Icone::pergunta, tituloSistema);
            if (resposta == plataforma::respostaCancelar) seguir = false;
            else if (resposta == plataforma::respostaSim) abrirArquivoPrograma(1);
            else descartar = true;
        }
        if (seguir && !tagAbertura.empty()) {
            // No discards the untitled program: its file goes (a read-only one
            // stays). The new program takes an untitled name whose file holds
            // nothing, so no other program's lines are ever replaced.
            if (descartar && !plataforma::somenteLeitura(nome)) plataforma::removerArquivo(nome);
            editor.novoArquivo();
            numLinhasDesfeitas = 0;
            executarDoEditor(false);
        }
        // "Show at beginning": the technology of the new program, then its
        // sheet statement; a cancelled sheet asks for the technology again.
        while (seguir && mostrarTecnologiaNoInicio != 0) {
            botaoUsarPerfil().definirHabilitado(false);
            showTecnologia();
            if (etiquetaConfiguracao != "ok" || montarComandoPeca()) break;
        }
        redesenharEsboco();
    } else if (chave == "r2") {
        interpretador.unidadeRegistrada = false;
        std::string nome;
        editor.abrirArquivo(nome);
        if (editor.Tag == tagAbriuAgora || editor.modificado) executarDoEditor(false);
    } else if (chave == "r4") {
        abrirArquivoPrograma(1);
    } else if (chave == "r6") {
        janela.definirHabilitada(true);
        int32_t modo = 0;
        exportarImagem(modo);
    } else if (chave == "r5") {
        janela.definirHabilitada(true);
        editor.modificado = false;
        sincronizarEditor();
        if (editor.modificado) executarDoEditor(editor.Tag != tagAbriuAgora);
    } else {
        janela.definirHabilitada(true);
        reportarErro(mensagemNaoHabilitada, tb(11).dica(tb(11).indice(chave)), "", "", true);
    }
    atualizarTitulo();
    janela.definirHabilitada(true);
}

void JanelaPrincipal::fimClick() {
    // The end statement finishes the cutting output; the window then ends
    // the program, also while the cutting language that would end it is not
    // there. Inside a program called by MACRO the window stays.
    if (encerrando_) return;
    if (interpretador.executandoSubprograma) {
        executarFIM();
        return;
    }
    encerrando_ = true;
    executarFIM();
    plataforma::sairDoLaco(0);
}

void JanelaPrincipal::atualizarMenuRecentes() {
    atualizarMenuArquivosRecentes();
    const EstadoJanela& estado = estadoJanela();
    for (int i = 1; i <= 8; ++i) {
        const int item = itensRecentes_[static_cast<size_t>(i)];
        if (!item) continue;
        janela.definirMenuVisivel(item, estado.mnuRecentFile[static_cast<size_t>(i)].Visible);
        janela.definirLegendaMenu(item, estado.mnuRecentFile[static_cast<size_t>(i)].Caption);
    }
    if (separadorRecentes_) janela.definirMenuVisivel(separadorRecentes_, estado.s2.Visible);
}

void JanelaPrincipal::mnuRecentFileClick(int32_t indice) {
    atualizarMenuRecentes();
    if (indice < 1 || indice > 8) return;
    const std::string legenda = estadoJanela().mnuRecentFile[static_cast<size_t>(indice)].Caption;
    const std::string nome = aparar(legenda.size() > 4 ? legenda.substr(4) : std::string());
    if (nome.empty() || !plataforma::existeArquivo(nome)) {
        reportarErro(mensagemArquivoInexistente, nome, "", "", true);
        return;
    }
    std::string aberto = nome;
    if (frmEditor().abrirArquivo(aberto) == 0 && frmEditor().Tag == tagAbriuAgora) {
        atualizarTitulo();
        executarDoEditor(false);
    }
    atualizarAposComando();
}

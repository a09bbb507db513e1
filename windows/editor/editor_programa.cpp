// The program editor's state, open, save, new program and modal showing.
#include "windows/editor/editor_programa.h"
#include "windows/editor/texto_programa.h"

#include "windows/editor/impressao_programa.h"
#include "platform/widgets/dialogos_comuns.h"

#include "windows/app/main/arquivos_recentes.h"

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/janela_editor.h"
#include "windows/editor/procurar.h"
#include "windows/editor/regras_editor.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"

using plataforma::Botoes;
using plataforma::Icone;

// Keeps the state of the program editor and moves a program between its file and the text widget
// `rtb`. The name and form of the current program live in the shared ArquivosSessao, so opening,
// saving and starting a new program all change that object along with the editor's own flags.
// Edits reach textoMudou through the widget's callback, and the flags it sets decide in fechar,
// sair and SalvarArquivo whether the user is asked to save. Opening and starting a new program
// first flush the lines still held back, while the old text and name are in place. Searching and
// replacing share one dialog object, which also carries the search text from one call to the next.
EditorPrograma& editorPrograma() {
    static EditorPrograma janela;
    return janela;
}

// The callback captures `this`, so the editor must stay at one address; the static object in
// editorPrograma gives it that.
EditorPrograma::EditorPrograma() {
    rtb.aoMudar = [this] { textoMudou(); };
    int32_t lingua = idioma;
    initLegendasEditor(lingua);
}

// An edit ends both shortcuts: salvoSemMudanca, which lets SalvarArquivo return at once, and
// recemAberto, which lets fechar hide the editor without asking.
void EditorPrograma::textoMudou() {
    modificado = true;
    salvoSemMudanca = false;
    recemAberto = false;
}

// The caption is a copy of nomePROG, so this has to run again after the name changes.
void EditorPrograma::atualizarLegenda() { Caption = std::string(tituloSistema) + " - " + arquivosSessao().nomePROG; }

// Every program opened or saved under a name joins the recent files.
void EditorPrograma::lembrarArquivo(const std::string& nome) { gravarArquivoRecente(nome); }

void EditorPrograma::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

// The messages are loaded first because the caption and the untitled name are read from them. The
// flags are cleared after the text is emptied, so that a change reported by the widget does not
// leave the blank program marked as modified.
void EditorPrograma::initLegendasEditor(int32_t lingua) {
    iniciarMensagensEditor(lingua);
    Caption = obterMensagemEditor(0);
    rtb.definirTexto("");
    modificado = false;
    salvoSemMudanca = false;
    somenteLeitura = false;
    ArquivosSessao& arquivos = arquivosSessao();
    semNome = arquivos.diretorio0 + obterMensagemEditor(3);
    arquivos.nomePROG = nomeSemNomeLivre(pastaProgramasSemNome());
    arquivos.colocarNomeESufixo();
    atualizarLegenda();
}

// Without a script this runs the window once. Under a script it takes one "editor" step per turn
// until a close succeeds: a save question answered with Cancel leaves Visible true, and the next
// step is consumed.
void EditorPrograma::mostrarModal() {
    Visible = true;
    if (!plataforma::roteiro::ativo()) {
        // The desktop window runs until a closing command hides the editor.
        if (plataforma::aplicacaoIniciada()) mostrarJanelaEditor();
        // Still visible here means that no closing command hid the editor. The save question gets
        // its chance, and Visible is then cleared whatever fechar answers, so the call ends.
        if (Visible) {
            fechar();
            Visible = false;
        }
        return;
    }
    while (Visible) {
        const plataforma::roteiro::Passo passo =
            plataforma::roteiro::consumir("editor", {"editor", Caption, rtb.texto(), 0, 0});
        if (passo.resposta == passoEditorSair) sair();
        else fechar();
    }
}

// Returns false, with the editor still visible, when the save is cancelled or fails. The selection
// is noted first because SalvarArquivo moves the caret to the start of the text.
bool EditorPrograma::fechar() {
    ultimaPosicao = rtb.selStart();
    ultimoEvidenciado = rtb.selLength();
    // A program opened and not edited since closes without a question. Raising modificado
    // afterwards matters to sair, which does not look at recemAberto and will ask unless
    // salvoSemMudanca is set.
    if (!recemAberto && !SalvarArquivo(ModoSalvar::perguntarSeModificado)) return false;
    if (recemAberto) modificado = true;
    Visible = false;
    return true;
}

// The only value handed back is false, after a refused or failed save. There is no return after
// encerrarPrograma, so that call must not come back.
bool EditorPrograma::sair() {
    if (!SalvarArquivo(ModoSalvar::perguntarSeModificado)) return false;
    plataforma::encerrarPrograma(0);
}

// Asks nothing about the text it discards; a caller that wants it kept must save beforehand.
// Clearing Visible also ends the loop in mostrarModal.
void EditorPrograma::novoArquivo() {
    // Lines a save group still holds back belong to the program being left.
    salvarLinhasPendentes();
    registrarProgramaAberto();
    rtb.definirTexto("");
    Visible = false;
    modificado = true;
    somenteLeitura = false;
    ArquivosSessao& arquivos = arquivosSessao();
    // The new program goes beside the last one, whose folder took a file;
    // a folder gone since gives way to the untitled programs' own folder.
    const std::string caminho = arquivos.GetDirNome("1");
    const size_t barra = posicaoUltimaBarra(caminho);
    // Keeps the separator at the end: for "C:\prog\a.rtf" the last one is at 7, so eight
    // characters remain, "C:\prog\". A path without a separator gives an empty folder and falls to
    // the untitled programs' folder.
    std::string pasta = barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
    if (pasta.empty() || !existeDiretorioSistema(pasta)) pasta = pastaProgramasSemNome();
    // The new program takes an untitled name whose file holds nothing, so
    // that an untitled program left with lines is never overwritten.
    arquivos.nomePROG = nomeSemNomeLivre(pasta);
    // GetDirNome has put the old program's name in nomeDoFile; this brings it back in step with
    // the new nomePROG.
    arquivos.colocarNomeESufixo();
    atualizarLegenda();
    // A blank file of that name goes, so that the new program starts empty.
    if (plataforma::existeArquivo(arquivos.nomePROG) && !plataforma::removerArquivo(arquivos.nomePROG))
        reportarErro(607, arquivos.nomePROG, "", "", true);
}

// Returns 0 when the program was loaded or the dialog was cancelled, 1 when the file does not
// exist, and otherwise the widget's load error. `nome` is also an output: it loses its quotes, and
// it comes back empty after an access error.
int32_t EditorPrograma::abrirArquivo(std::string& nome) {
    // Lines a save group still holds back belong to the program being left.
    salvarLinhasPendentes();
    ArquivosSessao& arquivos = arquivosSessao();
    int32_t resultado = 0;
    const bool entreAspas = !nome.empty() && nome.front() == '"';
    // Only the opening quote is tested; the last character is dropped with it, so the seven
    // characters "a.rtf" with quotes become the five of a.rtf. A bare pair of quotes gives an
    // empty name, which does not open the dialog but ends in result 1.
    if (entreAspas) nome = nome.size() > 2 ? nome.substr(1, nome.size() - 2) : std::string();
    // Taken before the dialog runs, since its preview can set tipoDoArquivo; a failed load puts
    // this value back.
    const int32_t formatoAnterior = arquivos.tipoDoArquivo;

    if (nome.empty() && !entreAspas) {
        arquivos.ShowOpen("1");
    } else {
        arquivos.nomeDoFile = nome;
        arquivos.aceito = true;
    }
    // Rich text is tried first whatever the dialog left here; the load below falls back to plain
    // text when the widget rejects the format.
    arquivos.tipoDoArquivo = 0;

    if (arquivos.aceito) {
        if (arquivos.nomeDoFile.empty() || !plataforma::existeArquivo(arquivos.nomeDoFile)) {
            resultado = 1;
        } else {
            // What a failed load puts back. The text needs no copy: a failed
            // load leaves it as it was.
            const std::string nomeAnterior = arquivos.nomePROG;
            // The flags are copied because a change reported during the load would run textoMudou
            // and alter them.
            const bool modificadoAnterior = modificado;
            const bool salvoAnterior = salvoSemMudanca;
            const bool recemAbertoAntes = recemAberto;

            arquivos.nomePROG = arquivos.nomeDoFile;
            int erro = rtb.carregarArquivo(arquivos.nomePROG, arquivos.tipoDoArquivo);
            if (erro == plataforma::erroFormatoInvalido) {
                arquivos.tipoDoArquivo = plataforma::formatoTexto;
                erro = rtb.carregarArquivo(arquivos.nomePROG, arquivos.tipoDoArquivo);
            }
            if (erro != 0) {
                arquivos.nomePROG = nomeAnterior;
                arquivos.tipoDoArquivo = formatoAnterior;
                modificado = modificadoAnterior;
                salvoSemMudanca = salvoAnterior;
                recemAberto = recemAbertoAntes;
                const CodigoMensagem mensagem = erro == plataforma::erroAcessoArquivo ? 74 : 80;
                plataforma::mostrarCaixa(nome + "\n" + obterMensagemEditor(mensagem), Botoes::ok,
                                         Icone::informacao, tituloSistema);
                if (erro == plataforma::erroAcessoArquivo) nome.clear();
                return erro;
            }
            registrarProgramaAberto();
            // Reached only after a successful load, so a failed one changes neither the remembered
            // folder nor the recent files.
            arquivos.SetDir("1");
            atualizarLegenda();
            lembrarArquivo(arquivos.nomePROG);
            // Set after the load, because a change reported while loading would clear recemAberto
            // and raise modificado.
            recemAberto = true;
            modificado = false;
            // Said once, here: every statement stored into it would fail.
            somenteLeitura = plataforma::somenteLeitura(arquivos.nomePROG);
            if (somenteLeitura)
                plataforma::mostrarCaixa(arquivos.nomePROG + "\n" + obterMensagemGeral(608), Botoes::ok,
                                         Icone::informacao, tituloSistema);
        }
    }
    atualizarLegenda();
    return resultado;
}

// Matters only for a program kept as plain text, a form that cannot hold pictures or colours. Yes
// switches it to rich text; No and Cancel both keep plain text, and the save goes on either way.
void EditorPrograma::perguntarSeQuerMudarFormato() {
    ArquivosSessao& arquivos = arquivosSessao();
    if (arquivos.tipoDoArquivo != plataforma::formatoTexto) return;
    if (rtb.codigoRtf().find("{\\pict") == std::string::npos && !textoColorido) return;
    const std::string texto = obterMensagemEditor(68) + "\n\"" + arquivos.nomePROG + "\",\n" + obterMensagemEditor(69);
    if (plataforma::mostrarCaixa(texto, Botoes::simNaoCancelar, Icone::pergunta, tituloSistema) ==
        plataforma::respostaSim) {
        arquivos.tipoDoArquivo = plataforma::formatoRtf;
        arquivos.setarTipo();
    }
}

// True means that the caller may go on: the text was written, there was nothing to save, or the
// user chose No. False means a cancelled question or dialog, a refused overwrite or a failed
// write.
bool EditorPrograma::SalvarArquivo(ModoSalvar modo) {
    // Asking for a new name skips this shortcut, since unchanged text must still be written to the
    // new file.
    if (modo != ModoSalvar::pedirNome && salvoSemMudanca) return true;
    // Comes before the save dialog, so its format box already shows the form chosen here.
    perguntarSeQuerMudarFormato();
    ArquivosSessao& arquivos = arquivosSessao();
    const std::string nomeAnterior = arquivos.nomePROG;

    if (modo == ModoSalvar::perguntarSeModificado) {
        if (!modificado) return true;
        const std::string texto =
            obterMensagemEditor(1) + "\n\"" + arquivos.nomePROG + "\"\n" + obterMensagemEditor(2);
        const int resposta = plataforma::mostrarCaixa(texto, Botoes::simNaoCancelar, Icone::pergunta, tituloSistema);
        if (resposta == plataforma::respostaNao) {
            // No gives up the changes for saving purposes only: the text stays in the widget, and
            // the question is not repeated until modificado is raised again.
            modificado = false;
            return true;
        }
        if (resposta != plataforma::respostaSim) return false;
    } else if (modo == ModoSalvar::pedirNome) {
        arquivos.showSave("1");
        if (!arquivos.aceito) return false;
        if (plataforma::existeArquivo(arquivos.nomeDoFile)) {
            const std::string texto = obterMensagemEditor(4) + "\n\"" + arquivos.nomeDoFile + "\",\n" +
                                      obterMensagemEditor(5);
            if (plataforma::mostrarCaixa(texto, Botoes::simNao, Icone::pergunta, tituloSistema) !=
                plataforma::respostaSim)
                return false;
        }
        arquivos.nomePROG = arquivos.nomeDoFile;
    }

    // Each write starts by putting the caret at the beginning with nothing selected;
    // suspenderStatus is raised just for these two moves.
    suspenderStatus = true;
    rtb.definirSelStart(0);
    rtb.definirSelLength(0);
    suspenderStatus = false;
    const int erro = rtb.salvarArquivo(arquivos.nomePROG, arquivos.tipoDoArquivo);
    if (erro != 0) {
        reportarErro(erro == plataforma::erroAcessoArquivo ? 607 : 606, arquivos.nomePROG, "", "", true);
        // A new name that could not be written does not become the program's
        // name: the next run would load that other file in place of this text.
        if (modo == ModoSalvar::pedirNome) arquivos.nomePROG = nomeAnterior;
        atualizarLegenda();
        return false;
    }
    // Only a folder that took the file is remembered for the next dialog
    // and the next untitled program.
    arquivos.SetDir("1");
    lembrarArquivo(arquivos.nomePROG);
    // modificado stays as it was after a save. This flag is what stops the next question, until
    // textoMudou clears it.
    salvoSemMudanca = true;
    // Saved under a name that could be written: the program may change again.
    if (modo == ModoSalvar::pedirNome) somenteLeitura = false;
    atualizarLegenda();
    return true;
}

// Only prepares and shows the dialog. The selection becomes the search text; with no selection the
// former search text is dropped.
void EditorPrograma::procurar() {
    DialogoProcurar& dialogo = dialogoProcurar();
    dialogo.estado = EstadoProcura::procurar;
    dialogo.Caption = obterMensagemEditor(19);
    dialogo.textoProcurado = rtb.selLength() > 0 ? rtb.selText() : std::string();
    dialogo.proc2Habilitado = true;
    dialogo.mostrarModal();
}

// Makes one search step from the caret, forward for 1 and backward for -1. A hit is left selected,
// which the replace loop relies on; a negative result means that the user has already been told.
int32_t EditorPrograma::procurar1(int32_t direcao) {
    const DialogoProcurar& dialogo = dialogoProcurar();
    const ResultadoProcura r = passoProcura(rtb.texto(), rtb.selStart(), dialogo.textoProcurado, dialogo.opcoes(), direcao);
    if (r.posicao >= 0) {
        rtb.definirSelStart(r.posicao);
        rtb.definirSelLength(static_cast<int32_t>(dialogo.textoProcurado.size()));
    } else {
        // OK and Cancel act alike: the search simply found nothing.
        plataforma::mostrarCaixa(obterMensagemEditor(r.mensagem), Botoes::okCancelar, Icone::aviso, tituloSistema);
    }
    atualizarLegenda();
    return r.posicao;
}

// The dialog's estado works both ways: it goes in as substituir and comes back as the action
// chosen, where atras searches backward and fechadoSemAcao leaves the text alone.
void EditorPrograma::substituir() {
    DialogoProcurar& dialogo = dialogoProcurar();
    dialogo.textoProcurado = rtb.selLength() > 0 ? rtb.selText() : std::string();
    dialogo.Caption = obterMensagemEditor(21);
    dialogo.proc2Habilitado = false;
    dialogo.estado = EstadoProcura::substituir;
    dialogo.mostrarModal();
    if (dialogo.estado == EstadoProcura::fechadoSemAcao) return;
    const int32_t direcao = dialogo.estado == EstadoProcura::atras ? -1 : 1;
    // An empty replacement would delete the occurrences, so it needs an OK first.
    if (dialogo.textoSubstituto.empty() &&
        plataforma::mostrarCaixa(obterMensagemEditor(24) + "\n" + obterMensagemEditor(25), Botoes::okCancelar,
                                 Icone::aviso, tituloSistema) != plataforma::respostaOk)
        return;
    // An occurrence starting at the caret (the selected text) is offered first.
    if (rtb.selStart() > 0) rtb.definirSelStart(rtb.selStart() - 1);
    if (dialogo.todasOcorrencias) {
        substituirTodos();
        return;
    }
    // Yes replaces the selection procurar1 has just made. No steps past the start of the hit, from
    // 10 to 11, before the next search. The loop ends on Cancel or when nothing more is found.
    for (;;) {
        const int32_t posicao = procurar1(direcao);
        if (posicao < 0) return;
        const int resposta =
            plataforma::mostrarCaixa(obterMensagemEditor(26), Botoes::simNaoCancelar, Icone::pergunta, tituloSistema);
        if (resposta == plataforma::respostaSim) rtb.definirSelText(dialogo.textoSubstituto);
        else if (resposta == plataforma::respostaNao) rtb.definirSelStart(posicao + 1);
        else return;
    }
}

void EditorPrograma::substituirTodos() {
    const DialogoProcurar& dialogo = dialogoProcurar();
    // The caret counts by its line, not by its exact position within it.
    const int32_t linha = linhaDaPosicao(rtb.texto(), rtb.selStart());
    const std::optional<std::string> novo = substituirTodosNoTexto(rtb.texto(), linha, dialogo.textoProcurado, dialogo.textoSubstituto);
    // Reloaded as plain text, as the whole text is: the formatting goes.
    if (novo) rtb.definirTexto(*novo);
}

// The number is cast straight to AcaoBloco, so the enumerators must keep the values 1 to 4 in the
// order the callers use; other numbers do nothing.
void EditorPrograma::comentarBloco(int32_t item) {
    if (item < 1 || item > 4) return;
    aplicarAcaoBloco(rtb, static_cast<AcaoBloco>(item));
}

// Works on a copy, so a cancelled choice leaves the widget alone. The font goes to the whole
// widget, and textoMudou is called by hand so that the change counts for saving.
void EditorPrograma::atributoFonte() {
    plataforma::Fonte fonte = rtb.fonte;
    if (!plataforma::escolherFonte(fonte)) return;
    rtb.fonte = fonte;
    rtb.definirSelLength(0);
    textoMudou();
}

// The colour goes to the selection, unlike the font, and likewise counts as an edit.
void EditorPrograma::atributoCor() {
    uint32_t cor = rtb.selColor();
    if (!plataforma::escolherCor(cor)) return;
    rtb.definirSelColor(cor);
    textoMudou();
}

void EditorPrograma::imprimirFormatado(bool) { imprimirProgramaDoEditor(); }

void EditorPrograma::teclaDigitada(char caractere) {
    colorirAoDigitar(rtb, caractere, arquivosSessao().tipoDoArquivo == plataforma::formatoRtf, textoColorido);
}

void EditorPrograma::teclaAbaixo(int32_t codigo, int32_t shift) {
    constexpr int32_t teclaRetrocesso = 8, teclaDelete = 46, teclaF1 = 112, teclaF3 = 114, teclaF5 = 116;
    switch (codigo) {
        case teclaRetrocesso: descolorirAoApagar(rtb, true); break;
        case teclaDelete: descolorirAoApagar(rtb, false); break;
        case teclaF1: {
            const int32_t posicao = posicaoMarcaF1(rtb.texto());
            if (posicao >= 0) rtb.definirSelStart(posicao);
            break;
        }
        // A selection replaces the stored search text before the keys are told apart. Shift 0
        // searches forward, 1 backward, and 2 opens the dialog, as 0 and 1 also do while there is
        // nothing to search for.
        case teclaF3: {
            DialogoProcurar& dialogo = dialogoProcurar();
            if (rtb.selLength() > 0) dialogo.textoProcurado = rtb.selText();
            if (shift == 0 || shift == 1) {
                if (dialogo.textoProcurado.empty()) {
                    procurar();
                } else if (shift == 0) {
                    // Moves off the current hit first: from one at 10 the caret goes to 11, and
                    // the search continues from there.
                    rtb.definirSelStart(rtb.selStart() + 1);
                    procurar1(1);
                } else {
                    procurar1(-1);
                }
            } else if (shift == 2) {
                procurar();
            }
            break;
        }
        case teclaF5: fechar(); break;
        default: break;
    }
}

// The program editor: the rich-text box that holds the session's program text,
// its state flags, the opening and saving of program files and the modal
// showing the command language uses. The editor window is built on this.
#pragma once
#include <cstdint>
#include <string>

#include "platform/texto_rico.h"


// The closing commands a scripted "editor" step may give (its `resposta`).
inline constexpr int passoEditorFechar = 0;  // the close command (hides the editor)
inline constexpr int passoEditorSair = 1;    // the exit command (ends the program)

// How a save goes about it.
enum class ModoSalvar {
    salvar,                 // under the program's name, without a question
    perguntarSeModificado,  // asks first when the text is modified (No counts as done)
    pedirNome,              // asks for a new name, confirming an overwrite
};

class EditorPrograma {
public:
    // The one-time load: captions and the untitled program (initLegendasEditor
    // with the system's language).
    EditorPrograma();
    EditorPrograma(const EditorPrograma&) = delete;
    EditorPrograma& operator=(const EditorPrograma&) = delete;

    // The program text. Every change of it, typed or made by code, sets
    // `modificado`, clears `salvoSemMudanca` and `recemAberto`.
    plataforma::TextoRico rtb;

    // The text changed and the caller has not taken the change over yet. Set
    // by every change of the text, by novoArquivo and by closing the editor
    // right after a file was opened; cleared by a successful open, by the
    // answer No to the save question, and by the command language after
    // storing a line and around runs.
    bool modificado = false;
    // Caret position and selection length kept when the editor closes; a
    // negative position restores nothing.
    int32_t ultimaPosicao = 0;
    int32_t ultimoEvidenciado = 0;
    // The untitled program name: the dialog's start folder and "NoName".
    std::string semNome;
    // A program file was opened and its text not changed since; cleared by
    // every change of the text and when a caller prepares a modal showing.
    bool recemAberto = false;
    std::string Caption;
    int32_t WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;  // twips
    bool Visible = false;

    // Window state: the status bar is not refreshed while `suspenderStatus`
    // is set; `textoColorido` is set for good once a typed comment was
    // coloured; `salvoSemMudanca` holds from a successful save to the next
    // change of the text.
    bool suspenderStatus = false;
    bool textoColorido = false;
    bool salvoSemMudanca = false;
    // The program file may not be written (its read-only mark, or the user's
    // rights): set when such a file is opened, cleared by a new program and
    // by a save under a new name. While it is set no statement is stored.
    bool somenteLeitura = false;

    void Move(int32_t left, int32_t top, int32_t width, int32_t height);

    // Shows the editor modally and returns when it hides. Under the test
    // script each round takes a step "editor" (recorded with the caption and
    // the text) whose `acao` may edit rtb and whose `resposta` is the closing
    // command, passoEditorFechar or passoEditorSair; while a close is refused
    // (Cancel or a failed save) the editor stays and takes the next step.
    // Until the window exists an unscripted showing closes at once.
    void mostrarModal();

    // The close command: keeps the caret and selection, saves through the
    // save question unless `recemAberto`, marks an untouched freshly opened
    // file as modified, hides. False when the editor stays open.
    bool fechar();
    // The exit command: save question, then the end of the program. Returns
    // (false) only when the editor stays open.
    bool sair();

    // Empties the text and starts the untitled program (hides the editor).
    void novoArquivo();

    // Loads a program file, RTF first and plain text after error 321. An
    // empty `nome` asks through the file dialog; a quoted `nome` loses its
    // quotes. 0: loaded or dialog cancelled; 1: no such file; else the error
    // number, after a message box (75 also empties `nome`). A failed load
    // leaves the text, the program name and the format as they were. A
    // read-only file is opened with the read-only state, said once in a box.
    int32_t abrirArquivo(std::string& nome);

    // Saves the text under arquivosSessao().nomePROG in arquivosSessao().tipoDoArquivo,
    // as `modo` says. True: the caller may go on (saved, nothing to save, or
    // the user declined); False: cancelled or failed (a failure is reported).
    bool SalvarArquivo(ModoSalvar modo);

    // For a plain-text program whose text holds rich content, asks whether to
    // switch the file to RTF.
    void perguntarSeQuerMudarFormato();

    // Find and replace. `procurar` and `substituir` open the find dialog;
    // `procurar1` is one search step (`direcao` >= 1 forward, else backward)
    // that selects the occurrence and returns its position, or -1 after its
    // message box; `substituirTodos` replaces every occurrence from the
    // caret's line on, in memory (no scratch file).
    void procurar();
    int32_t procurar1(int32_t direcao);
    void substituir();
    void substituirTodos();

    // The Edit menu's block commands: 1 comment, 2 uncomment, 3 indent,
    // 4 unindent the selected lines.
    void comentarBloco(int32_t item);

    // The Attributes menu. `atributoFonte`: the font dialog, preset with the
    // text's font; the choice becomes the font of the whole text (the text is
    // shown and written in one font) and the selection collapses.
    // `atributoCor`: the colour dialog; the choice colours the selection. A
    // cancelled dialog changes nothing; a change counts as a change of the
    // text, so that the next save writes it.
    void atributoFonte();
    void atributoCor();
    // The Print menu: the text to the printer chosen in the printer dialog
    // (`f` is kept for the callers, which pass False).
    void imprimirFormatado(bool f);

    // Keys of the text box, before it handles them: `teclaAbaixo` with the key
    // code and shift mask (1 Shift, 2 Ctrl, 4 Alt), `teclaDigitada` with the
    // typed character. Neither cancels the key.
    void teclaAbaixo(int32_t codigo, int32_t shift);
    void teclaDigitada(char caractere);

    // Loads the editor messages of `lingua` and sets the window up for the
    // untitled program.
    void initLegendasEditor(int32_t lingua);

private:
    void textoMudou();
    void atualizarLegenda();
    void lembrarArquivo(const std::string& nome);
};

// The one program editor, created (and loaded) on first use.
EditorPrograma& editorPrograma();
